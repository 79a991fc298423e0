// SoundManager: the game's music and effects on four sources, switched by game state and kept muted
// or not by the player's two settings, the pause panel and running ads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "ui/SoundNames.h"

// Callers ask for a sound by name; the clip's type and the method called decide which source plays
// it. Muting works per source, which is how a jingle can sound while the rest is silent.
class SoundManager : public wl::Behaviour {
public:
    struct SoundClip {
        SoundNames name = SoundNames::BUTTONCLICK;
        std::shared_ptr<wl::AudioClip> clip;
        SoundType type = SoundType::ONESHOT;
    };

    // Empty until the first manager wakes and again once it is destroyed, so callers test it
    // before use.
    static inline wl::Ref<SoundManager> Instance;

    // Scene data.
    wl::Ref<wl::AudioSource> backgroundMusic;
    wl::Ref<wl::AudioSource> soundeffect;
    // Takes both one-shots and loops, and stays audible while a jingle silences the other three.
    wl::Ref<wl::AudioSource> popupSounds;
    // Holds one loop at a time.
    wl::Ref<wl::AudioSource> loopingSounds;
    std::vector<SoundClip> clips;

    void PlaySoundEffects(SoundNames sound);
    void PlaySoundEffects(SoundNames sound, float delay);
    void PlaySoundOnPopupSource(SoundNames sound);
    void PlayCustomBgMusic(SoundNames name);
    void StopLoopingSound();
    void MuteSound();
    void MuteMusic();
    void UnMuteSound();
    void UnMuteMusic();
    void MuteSoundAndMusicOtherThanPopup();
    void UnmuteSoundAndMusicOtherThanPopup();
    void OnAdDisplay();
    void OnAdClose();
    void StartStopBgSoundForAd(bool value);
    void OnStateChangeAction(GameState state);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FirstFrame();
    const SoundClip* Find(SoundNames name) const;
    void PlayJingle(SoundNames name);
    static bool IsPaused();

    // Runs parallel to clips, index for index. It is built once in FirstFrame, so clips has to be
    // filled before that.
    std::vector<std::string> audioClipsNames;
    // Both remembered settings have meaning only while isAdDisplayed is true.
    bool soundPreviousStatus = true;
    bool musicPreviousStatus = true;
    bool isAdDisplayed = false;
    bool firstFrameDone_ = false;
    wl::Connection stateConnection_;
};
