// AudioSource: voices on the current backend for one clip and its one-shots.
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/base/Debug.h"

namespace wl {

// The early return leaves the backend untouched when nothing was started or Stop has already run,
// since Stop zeroes voice_ and empties oneShots_.
AudioSource::~AudioSource() {
    // Normally OnDisable has stopped everything; this covers a source freed without it.
    if (!voice_ && oneShots_.empty()) return;
    auto& backend = Audio::Backend();
    if (voice_) backend.Stop(voice_);
    for (auto& s : oneShots_) backend.Stop(s.voice);
}

// The volume comes from the caller, already scaled: Play passes volume_, PlayOneShot passes
// volume_ times its own scale.
VoiceRequest AudioSource::Request(const std::shared_ptr<AudioClip>& clip, bool oneShot, float volume) const {
    VoiceRequest r;
    r.sourceName = gameObject() ? gameObject()->name() : std::string();
    r.clip = clip;
    r.oneShot = oneShot;
    // A one-shot ignores the source's loop flag; looping, it would never end and PruneOneShots
    // would never drop it.
    r.loop = oneShot ? false : loop_;
    r.volume = volume;
    r.muted = mute_;
    r.pitch = pitch_;
    return r;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again must not cut off the voice that plays it.
    if (clip == clip_) return;
    if (voice_) Audio::Backend().Stop(voice_);
    voice_ = 0;
    clip_ = std::move(clip);
}

// The flag is kept for the next Play and also handed to a running voice. The SDL2_mixer backend
// can end a loop mid-play but not begin one.
void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_) Audio::Backend().SetLoop(voice_, loop);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    auto& backend = Audio::Backend();
    if (voice_) backend.SetVolume(voice_, volume_, mute_);
    // Each one-shot keeps its own scale, so a source at 0.5 with a one-shot at 0.8 gives 0.4.
    for (auto& s : oneShots_) backend.SetVolume(s.voice, volume_ * s.scale, mute_);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    auto& backend = Audio::Backend();
    if (voice_) backend.Stop(voice_);
    voice_ = 0;
    // The pause covers the whole source, so one-shots held by Pause are released here too. With
    // paused_ cleared and the one-shots still held, UnPause would return early and leave them
    // stuck.
    if (paused_) {
        paused_ = false;
        for (auto& s : oneShots_) backend.SetPaused(s.voice, false);
    }
    if (clip_) voice_ = backend.Start(Request(clip_, false, volume_));
}

// Clearing paused_ as well lets the next one-shot start unheld.
void AudioSource::Stop() {
    auto& backend = Audio::Backend();
    if (voice_) backend.Stop(voice_);
    voice_ = 0;
    for (auto& s : oneShots_) backend.Stop(s.voice);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    auto& backend = Audio::Backend();
    if (voice_) backend.SetPaused(voice_, true);
    for (auto& s : oneShots_) backend.SetPaused(s.voice, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    auto& backend = Audio::Backend();
    if (voice_) backend.SetPaused(voice_, false);
    for (auto& s : oneShots_) backend.SetPaused(s.voice, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    PruneOneShots();
    // Only negative scales are cut off; a scale above 1 passes through.
    float scale = std::max(0.0f, volumeScale);
    VoiceId v = Audio::Backend().Start(Request(clip, true, volume_ * scale));
    // Id 0 means the backend started nothing, so there is no voice to track.
    if (!v) return;
    // The request carries no pause state, so a one-shot started on a paused source is held right
    // after its start and goes on with the others at UnPause.
    if (paused_) Audio::Backend().SetPaused(v, true);
    oneShots_.push_back({v, scale});
}

// Const because playingOneShots calls it; oneShots_ is mutable for that reason.
void AudioSource::PruneOneShots() const {
    auto& backend = Audio::Backend();
    std::erase_if(oneShots_, [&](const OneShot& s) { return !backend.IsAlive(s.voice); });
}

// voice_ keeps its id after the clip has run out, so a nonzero id alone does not mean sound: the
// backend has to be asked.
bool AudioSource::isPlaying() const { return voice_ && !paused_ && Audio::Backend().IsAlive(voice_); }

int AudioSource::playingOneShots() const {
    PruneOneShots();
    return static_cast<int>(oneShots_.size());
}

float AudioSource::time() const {
    auto& backend = Audio::Backend();
    return voice_ && backend.IsAlive(voice_) ? backend.Position(voice_) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

// The position is lost: a source enabled again starts its clip from the beginning, and only if
// playOnAwake_ is set.
void AudioSource::OnDisable() { Stop(); }

}  // namespace wl
