// AudioListener: master volume and pause, kept across backend changes.
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/engine/base/Statics.h"

namespace wl {
namespace {

struct ListenerState {
    float volume = 1;
    bool paused = false;
};

ListenerState& L() {
    static ListenerState state;
    return state;
}

StaticReset resetListener{[] {
    L() = ListenerState{};
    AudioListener::SetPause(false);
}};

}  // namespace

float AudioListener::volume() { return L().volume; }
void AudioListener::SetVolume(float volume) {
    L().volume = std::clamp(volume, 0.0f, 1.0f);
    Apply();
}
bool AudioListener::pause() { return L().paused; }
void AudioListener::SetPause(bool paused) {
    L().paused = paused;
    Apply();
}
void AudioListener::Apply() { Audio::Backend().SetListener(L().volume, L().paused); }

}  // namespace wl
