// SilentAudioBackend: no device; records every sound started and plays it on the game clock,
// so headless runs and tests see sounds start, loop and end as a player would hear them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace wl {

class SilentAudioBackend final : public AudioBackend {
public:
    // One sound started (Play or PlayOneShot).
    struct Event {
        std::string sourceName;
        std::string clipName;
        bool oneShot = false;
        bool loop = false;
        float volume = 1;  // requested volume, before mute and the listener volume
        bool muted = false;
        float time = 0;  // unscaled game time of the start
    };
    // A voice still sounding (or paused).
    struct Voice {
        VoiceId id = 0;
        std::string sourceName;
        std::string clipName;
        bool oneShot = false;
        bool loop = false;
        float volume = 0;  // what a listener would hear: 0 when muted, times the listener volume
        bool paused = false;
        float position = 0;
    };

    // The current backend when it is a silent one, else null.
    static SilentAudioBackend* Current();

    const std::vector<Event>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    std::vector<Voice> Voices() const;
    std::vector<Voice> VoicesOf(const std::string& sourceName) const;

    VoiceId Start(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume, bool muted) override;
    void SetLoop(VoiceId voice, bool loop) override;
    bool IsAlive(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void SetListener(float volume, bool paused) override;

private:
    struct Playing {
        VoiceId id;
        VoiceRequest request;
        float length;
        double start;        // clock value at the start
        double pausedTotal;  // clock seconds spent paused
        double pausedSince;  // valid while held
        bool paused;
    };
    // Sounds follow unscaled game time: slowing the game does not slow its sounds.
    static double Now();
    bool Held(const Playing& p) const { return p.paused || listenerPaused_; }
    double Elapsed(const Playing& p) const;
    bool Ended(const Playing& p) const;
    const Playing* Find(VoiceId voice) const;
    Playing* Find(VoiceId voice);
    void SetHeld(Playing& p, bool paused);

    std::vector<Event> events_;
    std::map<VoiceId, Playing> voices_;  // in start order: ids only grow
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
};

}  // namespace wl
