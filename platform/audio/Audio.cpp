// Audio: holder of the current backend.
#include "platform/audio/Audio.h"

#include <atomic>

#include "platform/audio/AudioListener.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/base/Statics.h"

namespace wl {
namespace {

// A function-local static is built on first use, so start-up code in other files can reach the
// backend whatever the initialisation order.
std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    return backend;
}

// Starts at 1 because 0 means no voice; changing the backend leaves the count running.
std::atomic<VoiceId> nextVoice{1};

StaticReset resetAudio{[] { Audio::SetBackend(nullptr); }};

}  // namespace

AudioBackend& Audio::Backend() { return *Current(); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Backend() dereferences the holder unchecked, so it must never hold null.
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    Current() = std::move(backend);
    AudioListener::Apply();
}

VoiceId Audio::NextVoiceId() { return nextVoice++; }

}  // namespace wl
