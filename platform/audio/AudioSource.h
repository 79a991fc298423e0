// AudioSource: a component that plays a clip (looping or once) and overlapping one-shots,
// with volume and mute; disabling or destroying it stops its sounds.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/engine/Component.h"

namespace wl {

class AudioClip;

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    ~AudioSource() override;

    // Changing the clip stops the one that plays (one-shots go on).
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    // Muted sounds keep running at volume 0, so unmuting resumes them in place.
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    // Kept for the designers' data; the SDL2_mixer device plays every clip at its own pitch.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    // Plays the clip each time the source becomes enabled and active.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    // Plays the clip from the start (restarting it when it plays). A disabled source plays nothing.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Plays `clip` once at volume × volumeScale, over whatever this source already plays.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    // True while the clip plays (always for a looping clip; not while paused); false once a
    // clip that does not loop has ended. One-shots do not count: see playingOneShots.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    int playingOneShots() const;
    // Position of the clip in seconds (approximate); 0 when it does not play.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    VoiceRequest Request(const std::shared_ptr<AudioClip>& clip, bool oneShot, float volume) const;
    void PruneOneShots() const;
    void ApplyVolume();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool playOnAwake_ = true;
    bool paused_ = false;

    struct OneShot {
        VoiceId voice;
        float scale;
    };
    VoiceId voice_ = 0;
    mutable std::vector<OneShot> oneShots_;
};

}  // namespace wl
