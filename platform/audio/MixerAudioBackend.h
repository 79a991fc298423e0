// MixerAudioBackend: sound through SDL2_mixer at 44100 Hz stereo, one mixer channel per playing sound.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace wl {

class MixerAudioBackend final : public AudioBackend {
public:
    // Opens the default device on a worker thread; sounds play from when it is open (silent if none opens).
    static std::unique_ptr<AudioBackend> OpenInBackground();
    // Opens the default device; null (with the reason logged as a warning) when it cannot.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;

    bool Prepare(const AudioClip& clip) override;
    VoiceId Start(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume, bool muted) override;
    void SetLoop(VoiceId voice, bool loop) override;
    bool IsAlive(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void SetListener(float volume, bool paused) override;

    int channelCount() const { return static_cast<int>(channelVoice_.size()); }
    // Seconds of sound the device decoded for a clip (0 when it cannot be decoded).
    float DecodedLength(const AudioClip& clip);
    // Frees the decoded sound of every clip that is gone (done before each decode and each start).
    void ReleaseUnused();
    // Bytes of decoded sound held now.
    size_t decodedBytes() const { return decodedBytes_; }

private:
    MixerAudioBackend() = default;
    struct Voice {
        int channel;
        float length;
        bool loop;
        float volume;
        bool muted;
        bool paused;
        uint64_t startMs;
        uint64_t pausedMs;    // total time held
        uint64_t heldSince;   // valid while held
        std::shared_ptr<const AudioClip> clip;  // a playing sound keeps its clip (and decoded sound)
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);
    void ApplyVolume(const Voice& v) const;
    double Elapsed(const Voice& v) const;
    bool Held(const Voice& v) const { return v.paused || listenerPaused_; }
    void Hold(Voice& v, bool wasHeld);

    struct Decoded {
        Mix_Chunk* chunk;
        std::weak_ptr<const AudioClip> clip;  // expired: the clip is gone and so may the sound be
        bool tracked;                         // false: made outside the shared factories, kept
    };
    std::map<uint64_t, Decoded> chunks_;  // by clip id
    size_t decodedBytes_ = 0;
    std::map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelVoice_;      // the voice each channel last started
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
};

}  // namespace wl
