// MixerAudioBackend: sound through SDL2_mixer at 22050 Hz mono (the format of the game's sounds), one mixer channel per playing sound.
// Long clips (the music) stream from their compressed bytes through the mixer's one music stream
// instead of being decoded whole.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace wl {

class MixerAudioBackend final : public AudioBackend {
public:
    // Clips this long or longer stream: a 24 s track would be over 4 MB decoded; voice lines and
    // effects are a few seconds at most and play from decoded chunks.
    static constexpr float kStreamFromSeconds = 8;

    // Opens the default device on a worker thread; sounds play from when it is open (silent if none opens).
    static std::unique_ptr<AudioBackend> OpenInBackground();
    // Opens the default device; null (with the reason logged as a warning) when it cannot.
    static std::unique_ptr<MixerAudioBackend> Open(float streamFromSeconds = kStreamFromSeconds);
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
    // Seconds of sound the device reads from a clip: its decoded chunk, or its stream for a long
    // clip (0 when it cannot be read).
    float DecodedLength(const AudioClip& clip);
    // Frees the decoded sound of every clip that is gone, and of long clips no voice plays (done
    // before each decode and each start), and the music stream once it has ended.
    void ReleaseUnused();
    // Bytes of decoded sound held now (a streamed clip holds none).
    size_t decodedBytes() const { return decodedBytes_; }

private:
    explicit MixerAudioBackend(float streamFromSeconds) : streamFrom_(streamFromSeconds) {}
    static constexpr int kStreamChannel = -1;  // the voice plays on the music stream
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
    bool Streams(const AudioClip& clip) const;
    Mix_Music* OpenStream(const AudioClip& clip) const;
    void FreeStream();
    VoiceId StartStream(const VoiceRequest& request);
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
        bool whileHeard;                      // a long clip's: freed as soon as no voice plays it
    };
    std::map<uint64_t, Decoded> chunks_;  // by clip id
    size_t decodedBytes_ = 0;
    std::map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelVoice_;      // the voice each channel last started

    // The mixer's one music stream reads the clip's bytes as it plays: it keeps the clip until it is freed.
    struct Stream {
        Mix_Music* music = nullptr;
        VoiceId voice = 0;
        std::shared_ptr<const AudioClip> clip;
    };
    Stream stream_;
    float streamFrom_;
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
};

}  // namespace wl
