// SilentAudioBackend: the recording, clock-driven stand-in for a sound device.
#include "platform/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Time.h"

namespace wl {

// Simulates playback by arithmetic on the game clock instead of producing sound. Start logs an
// event and stores a voice with its start time; nothing runs in between, and whether a voice has
// ended is worked out from its elapsed time whenever it is looked up. Time spent held, by the
// voice's own pause or the listener's, is subtracted. Ended voices stay in the map until the next
// Start removes them, but lookups and listings already treat them as gone. The event log grows
// until ClearEvents.
SilentAudioBackend* SilentAudioBackend::Current() { return dynamic_cast<SilentAudioBackend*>(&Audio::Backend()); }

double SilentAudioBackend::Now() { return Time::unscaledTime(); }

// While held, the clock reads as pausedSince, so elapsed time stands still. The clamp keeps it
// from going negative if the clock reads earlier than the start.
double SilentAudioBackend::Elapsed(const Playing& p) const {
    double end = Held(p) ? p.pausedSince : Now();
    return std::max(0.0, end - p.start - p.pausedTotal);
}

bool SilentAudioBackend::Ended(const Playing& p) const {
    // A small tolerance: the float clock of a stepped world lands just short of the length.
    return !p.request.loop && Elapsed(p) >= p.length - 1e-4;
}

// An ended voice gives null just like an unknown id, so the setters ignore both.
const SilentAudioBackend::Playing* SilentAudioBackend::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() || Ended(it->second) ? nullptr : &it->second;
}

SilentAudioBackend::Playing* SilentAudioBackend::Find(VoiceId voice) {
    return const_cast<Playing*>(static_cast<const SilentAudioBackend*>(this)->Find(voice));
}

VoiceId SilentAudioBackend::Start(const VoiceRequest& request) {
    if (!request.clip) return 0;
    std::erase_if(voices_, [this](const auto& kv) { return Ended(kv.second); });
    events_.push_back({request.sourceName, request.clip->name(), request.oneShot, request.loop, request.volume,
                       request.muted, static_cast<float>(Now())});
    // pausedSince starts equal to the start time, so a voice begun under a paused listener has 0
    // elapsed until it resumes.
    Playing p{Audio::NextVoiceId(), request, request.clip->length(), Now(), 0, Now(), false};
    voices_.emplace(p.id, p);
    return p.id;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

// Compares the held state before and after, not the flag itself: pausing a voice the listener
// already holds must not restart pausedSince, or the time held so far would count as played.
void SilentAudioBackend::SetHeld(Playing& p, bool paused) {
    bool was = Held(p);
    p.paused = paused;
    bool now = Held(p);
    if (!was && now) p.pausedSince = Now();
    if (was && !now) p.pausedTotal += Now() - p.pausedSince;
}

void SilentAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto* p = Find(voice)) SetHeld(*p, paused);
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume, bool muted) {
    if (auto* p = Find(voice)) {
        p->request.volume = volume;
        p->request.muted = muted;
    }
}

void SilentAudioBackend::SetLoop(VoiceId voice, bool loop) {
    auto* p = Find(voice);
    if (!p || p->request.loop == loop) return;
    if (!loop && p->length > 0) {
        // Keep the current pass: move the start so the elapsed time lies within one pass.
        double elapsed = Elapsed(*p);
        double into = std::fmod(elapsed, static_cast<double>(p->length));
        // With a 2 s clip 5 s in, into is 1 and the start moves 4 s later, so the voice plays its
        // last second. Unmoved, 5 s would exceed the length and the voice would end at once.
        p->start += elapsed - into;
    }
    p->request.loop = loop;
}

bool SilentAudioBackend::IsAlive(VoiceId voice) const { return Find(voice) != nullptr; }

float SilentAudioBackend::Position(VoiceId voice) const {
    const auto* p = Find(voice);
    if (!p) return 0;
    double elapsed = Elapsed(*p);
    // Guards the fmod below against a zero length, which would give NaN.
    if (p->length <= 0) return 0;
    return static_cast<float>(p->request.loop ? std::fmod(elapsed, static_cast<double>(p->length))
                                              : std::min(elapsed, static_cast<double>(p->length)));
}

void SilentAudioBackend::SetListener(float volume, bool paused) {
    listenerVolume_ = volume;
    if (paused == listenerPaused_) return;
    // Move every voice through the change of the listener's pause.
    for (auto& [id, p] : voices_) {
        // Held still sees the old listener pause here, because listenerPaused_ is assigned only
        // after the loop; the new state is therefore worked out by hand on the next line.
        bool was = Held(p);
        bool now = p.paused || paused;
        if (!was && now) p.pausedSince = Now();
        if (was && !now) p.pausedTotal += Now() - p.pausedSince;
    }
    listenerPaused_ = paused;
}

std::vector<SilentAudioBackend::Voice> SilentAudioBackend::Voices() const {
    std::vector<Voice> out;
    for (auto& [id, p] : voices_) {
        if (Ended(p)) continue;
        // A voice at 0.5 under a listener at 0.5 is reported as 0.25.
        float heard = p.request.muted ? 0.0f : p.request.volume * listenerVolume_;
        out.push_back({p.id, p.request.sourceName, p.request.clip->name(), p.request.oneShot, p.request.loop, heard,
                       Held(p), Position(p.id)});
    }
    return out;
}

std::vector<SilentAudioBackend::Voice> SilentAudioBackend::VoicesOf(const std::string& sourceName) const {
    auto all = Voices();
    std::erase_if(all, [&](const Voice& v) { return v.sourceName != sourceName; });
    return all;
}

}  // namespace wl
