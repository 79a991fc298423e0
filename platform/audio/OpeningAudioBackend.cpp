// OpeningAudioBackend: voices kept while the worker opens the device, then moved onto it.
#include "platform/audio/OpeningAudioBackend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/base/Debug.h"

namespace wl {

// Keeps the game's voices going while a worker thread opens the sound device. The constructor
// starts the worker, which can run at once because worker_ is the last member declared and the
// others are already initialised. Until device_ is set, calls act on waiting_, where each voice is
// timed by the steady clock; afterwards they are forwarded, with ids translated through moved_.
// Both sides meet under mutex_, which is not recursive: public calls and the worker take it, and
// the private helpers expect it to be held.
OpeningAudioBackend::OpeningAudioBackend(Opener open) : worker_([this, open = std::move(open)] { Open(open); }) {}

// A std::thread destroyed while still joinable ends the program, so the worker is joined here
// unless WaitUntilOpen already did it.
OpeningAudioBackend::~OpeningAudioBackend() {
    if (worker_.joinable()) worker_.join();
}

// Joins before locking: the worker needs mutex_ to finish, so taking the lock first would
// deadlock.
bool OpeningAudioBackend::WaitUntilOpen() {
    if (worker_.joinable()) worker_.join();
    std::lock_guard lock(mutex_);
    return device_ != nullptr;
}

double OpeningAudioBackend::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void OpeningAudioBackend::Open(const Opener& open) {
    // Runs without the lock, so the game can start and change voices while the device opens.
    std::unique_ptr<AudioBackend> device = open();
    // Without a device, device_ stays null and calls keep using waiting_, so voices still age and
    // end on time.
    if (!device) {
        Debug::LogWarning("Sound is off: no audio device could be opened");
        std::lock_guard lock(mutex_);
        done_ = true;
        return;
    }
    // Decode what is waiting before taking the lock, so the game's sound calls do not wait for it.
    std::vector<std::shared_ptr<const AudioClip>> clips;
    {
        std::lock_guard lock(mutex_);
        for (auto& [id, w] : waiting_) clips.push_back(w.request.clip);
    }
    // Each clip is prepared once however many voices share it. The raw pointers stay distinct
    // because clips holds a reference to every one.
    std::set<const AudioClip*> prepared;
    for (auto& clip : clips)
        if (prepared.insert(clip.get()).second) device->Prepare(*clip);

    std::lock_guard lock(mutex_);
    device->SetListener(listenerVolume_, listenerPaused_);
    for (auto& [id, w] : waiting_) {
        // A voice that ran out while the device was opening is dropped, not played late.
        if (!Sounding(w)) continue;
        const VoiceId moved = device->Start(w.request);
        if (!moved) continue;
        if (w.paused) device->SetPaused(moved, true);
        moved_[id] = moved;
    }
    // The move and the setting of device_ share one lock, so no other call sees a voice half
    // moved.
    waiting_.clear();
    device_ = std::move(device);
    done_ = true;
}

// A held voice's clock stops at heldSince. Started at 10, held for 2 s earlier and held again
// since 15, it gives 15 - 10 - 2 = 3 s, however late it is asked.
double OpeningAudioBackend::Elapsed(const Waiting& w) const {
    const double end = Held(w) ? w.heldSince : Now();
    return std::max(0.0, end - w.start - w.pausedTotal);
}

bool OpeningAudioBackend::Sounding(const Waiting& w) const {
    return w.request.loop || Elapsed(w) < w.request.clip->length();
}

// Call after the pause flags change, with the state from before. A voice paused both by itself and
// by the listener stays held when only one of them lets go, so its held time is counted once.
void OpeningAudioBackend::Hold(Waiting& w, bool wasHeld) {
    if (Held(w) == wasHeld) return;
    if (wasHeld)
        w.pausedTotal += Now() - w.heldSince;
    else
        w.heldSince = Now();
}

// Voices started after the device opened already carry its ids; they are not in moved_ and pass
// through unchanged.
VoiceId OpeningAudioBackend::OnDevice(VoiceId voice) const {
    auto it = moved_.find(voice);
    return it == moved_.end() ? voice : it->second;
}

bool OpeningAudioBackend::Prepare(const AudioClip& clip) {
    std::lock_guard lock(mutex_);
    return device_ ? device_->Prepare(clip) : true;  // decoded for the device once it is open
}

VoiceId OpeningAudioBackend::Start(const VoiceRequest& request) {
    if (!request.clip) return 0;
    std::lock_guard lock(mutex_);
    if (device_) return device_->Start(request);
    std::erase_if(waiting_, [this](const auto& kv) { return !Sounding(kv.second); });
    const VoiceId id = Audio::NextVoiceId();
    Waiting w{request, Now()};
    // A voice started under a paused listener is held from its first moment, so its elapsed time
    // stays 0 until the listener resumes.
    if (listenerPaused_) w.heldSince = w.start;
    waiting_.emplace(id, std::move(w));
    return id;
}

void OpeningAudioBackend::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    if (device_) device_->Stop(OnDevice(voice));
    waiting_.erase(voice);
}

void OpeningAudioBackend::SetPaused(VoiceId voice, bool paused) {
    std::lock_guard lock(mutex_);
    if (device_) return device_->SetPaused(OnDevice(voice), paused);
    if (auto it = waiting_.find(voice); it != waiting_.end()) {
        const bool wasHeld = Held(it->second);
        it->second.paused = paused;
        Hold(it->second, wasHeld);
    }
}

void OpeningAudioBackend::SetVolume(VoiceId voice, float volume, bool muted) {
    std::lock_guard lock(mutex_);
    if (device_) return device_->SetVolume(OnDevice(voice), volume, muted);
    if (auto it = waiting_.find(voice); it != waiting_.end()) {
        it->second.request.volume = volume;
        it->second.request.muted = muted;
    }
}

void OpeningAudioBackend::SetLoop(VoiceId voice, bool loop) {
    std::lock_guard lock(mutex_);
    if (device_) return device_->SetLoop(OnDevice(voice), loop);
    if (auto it = waiting_.find(voice); it != waiting_.end()) it->second.request.loop = loop;
}

bool OpeningAudioBackend::IsAlive(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    if (device_) return device_->IsAlive(OnDevice(voice));
    auto it = waiting_.find(voice);
    return it != waiting_.end() && Sounding(it->second);
}

float OpeningAudioBackend::Position(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    if (device_) return device_->Position(OnDevice(voice));
    auto it = waiting_.find(voice);
    if (it == waiting_.end() || !Sounding(it->second)) return 0;
    const double length = it->second.request.clip->length();
    const double at = Elapsed(it->second);
    // A looping 2 s clip 5 s in reports 1 s. The length check keeps fmod from dividing by zero,
    // which would give NaN.
    return static_cast<float>(length > 0 ? std::fmod(at, length) : 0);
}

void OpeningAudioBackend::SetListener(float volume, bool paused) {
    std::lock_guard lock(mutex_);
    if (device_) return device_->SetListener(volume, paused);
    // Held reads listenerPaused_, so the old states are collected before it changes; the second
    // loop walks the same unchanged map, so the indexes match.
    std::vector<bool> wasHeld;
    for (auto& [id, w] : waiting_) wasHeld.push_back(Held(w));
    listenerVolume_ = volume;
    listenerPaused_ = paused;
    size_t i = 0;
    for (auto& [id, w] : waiting_) Hold(w, wasHeld[i++]);
}

}  // namespace wl
