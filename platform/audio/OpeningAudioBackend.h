// OpeningAudioBackend: the sound output while the device opens on a worker thread, so the first frame
// need not wait for it. Until the device is open, voices are kept and timed on the real clock without a
// sound; once it is, the worker moves every voice still sounding onto it (from its start, with its
// volume, mute, loop and pause, and the listener's), and from then on every call goes to the device.
// When no device opens, the game stays silent.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/audio/AudioBackend.h"

namespace wl {

class OpeningAudioBackend final : public AudioBackend {
public:
    // Opens the device; null when there is none (the opener logs why).
    using Opener = std::function<std::unique_ptr<AudioBackend>()>;

    // Starts opening at once, on a worker thread.
    explicit OpeningAudioBackend(Opener open);
    ~OpeningAudioBackend() override;  // waits for the worker
    OpeningAudioBackend(const OpeningAudioBackend&) = delete;
    OpeningAudioBackend& operator=(const OpeningAudioBackend&) = delete;

    // Waits until the device is open and the voices moved; true when there is a device.
    bool WaitUntilOpen();

    bool Prepare(const AudioClip& clip) override;
    VoiceId Start(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume, bool muted) override;
    void SetLoop(VoiceId voice, bool loop) override;
    bool IsAlive(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void SetListener(float volume, bool paused) override;

private:
    struct Waiting {
        VoiceRequest request;
        double start;
        double pausedTotal = 0;
        double heldSince = 0;  // valid while held
        bool paused = false;
    };
    void Open(const Opener& open);
    static double Now();
    bool Held(const Waiting& w) const { return w.paused || listenerPaused_; }
    double Elapsed(const Waiting& w) const;
    bool Sounding(const Waiting& w) const;
    void Hold(Waiting& w, bool wasHeld);  // starts or ends the held time after a pause change
    VoiceId OnDevice(VoiceId voice) const;  // the device's number for a voice (needs the device)

    mutable std::mutex mutex_;
    std::unique_ptr<AudioBackend> device_;  // set once, by the worker
    bool done_ = false;                     // the worker has finished (device or not)
    std::map<VoiceId, Waiting> waiting_;    // voices started before the device was open
    std::map<VoiceId, VoiceId> moved_;      // a waiting voice -> its voice on the device
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
    std::thread worker_;
};

}  // namespace wl
