// Audio: the process-wide sound backend (silent until the app picks a device) and voice numbering.
#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace wl {

class Audio {
public:
    // The current backend; a SilentAudioBackend unless SetBackend chose another. Reset by the
    // static reset to a fresh silent one.
    static AudioBackend& Backend();
    // Replaces the backend (sounds of the old one end with it). Null restores a silent one.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Voice numbers unique across backends, so a stale voice never names a new sound.
    static VoiceId NextVoiceId();
};

}  // namespace wl
