// AudioBackend: what the audio sources ask of a sound output; one voice per playing sound.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace wl {

class AudioClip;

using VoiceId = uint64_t;  // 0: no voice

struct VoiceRequest {
    std::string sourceName;                 // the object the source sits on
    std::shared_ptr<const AudioClip> clip;  // never null
    bool oneShot = false;
    bool loop = false;
    float volume = 1;  // source volume (times the one-shot scale), before mute and the listener volume
    bool muted = false;
    float pitch = 1;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Readies a clip for play (decodes it); false, with a logged error, when it cannot be played.
    virtual bool Prepare(const AudioClip& /*clip*/) { return true; }
    // Starts a voice; 0 when nothing could be started.
    virtual VoiceId Start(const VoiceRequest& request) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume, bool muted) = 0;
    // Turning the loop off lets the current pass finish; turning it on may wait for the next Play.
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    // True until the voice ends or is stopped (also while paused).
    virtual bool IsAlive(VoiceId voice) const = 0;
    // Position in the clip, in seconds (approximate).
    virtual float Position(VoiceId voice) const = 0;
    // The listener: a master volume and a pause over every voice.
    virtual void SetListener(float volume, bool paused) = 0;
};

}  // namespace wl
