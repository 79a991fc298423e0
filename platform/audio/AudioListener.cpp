// AudioListener: master volume and pause, kept across backend changes.
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/base/Statics.h"

namespace wl {
namespace {

struct ListenerState {
    float volume = 1;
    bool paused = false;             // the game's own pause
    bool applicationPaused = false;  // the window hidden, the app in the background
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

// Sound stops with the application's pause and goes on where it was after it; the game's own pause
// stays as the game left it.
struct SoundFollowsThePause final : ApplicationPauseListener {
    SoundFollowsThePause() { Engine::AddPauseListener(this); }
    void OnApplicationPause(bool paused) override {
        L().applicationPaused = paused;
        AudioListener::Apply();
    }
};
namespace {
SoundFollowsThePause soundFollowsThePause;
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
void AudioListener::Apply() { Audio::Backend().SetListener(L().volume, L().paused || L().applicationPaused); }

}  // namespace wl
