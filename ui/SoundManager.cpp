// Music, effects and jingles by game state, muted by the player's settings, pauses and ads.
#include "ui/SoundManager.h"

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/base/Statics.h"

namespace {
wl::StaticReset resetSoundManager{[] { SoundManager::Instance = nullptr; }};

// Stopping as well as muting drops the clip's place, so a stopped source has to be played again
// after unmuting.
void Mute(const wl::Ref<wl::AudioSource>& s, bool stop) {
    if (!s) return;
    s->SetMute(true);
    if (stop) s->Stop();
}

void UnMute(const wl::Ref<wl::AudioSource>& s) {
    if (s) s->SetMute(false);
}
}  // namespace

bool SoundManager::IsPaused() {
    return GameManager::Instance && GameManager::Instance->currentState == GameState::PAUSED;
}

void SoundManager::Awake() {
    // A second manager, as from loading its scene again, destroys itself, and the first one lives
    // on across scenes.
    if (Instance && Instance.Get() != this) {
        wl::Destroy(gameObject());
        return;
    }
    Instance = this;
    wl::DontDestroyOnLoad(gameObject());
}

void SoundManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager that stays.
    if (Instance.Get() == this) Instance = nullptr;
}

void SoundManager::OnEnable() {
    // The handler holds a bare this, so OnDisable has to disconnect it before the object goes
    // away.
    stateConnection_ = GameManager::onStateChange.Subscribe([this](GameState s) { OnStateChangeAction(s); });
}

void SoundManager::OnDisable() { stateConnection_.Disconnect(); }

void SoundManager::Start() { FirstFrame(); }

// Runs once, from Start or from the first state change, whichever comes first, because a state
// change may already need the name list that Find searches.
void SoundManager::FirstFrame() {
    if (firstFrameDone_) return;
    firstFrameDone_ = true;
    audioClipsNames.clear();
    for (auto& c : clips) audioClipsNames.push_back(SoundNameText(c.name));
    if (!UserPrefs::isMusic) MuteMusic();
    if (!UserPrefs::isSound) MuteSound();
}

// Matches by the name's text and returns the first hit, or null when there is no such clip. The
// pointer goes into clips, so it must not be kept across a change to that vector.
const SoundManager::SoundClip* SoundManager::Find(SoundNames name) const {
    const std::string& key = SoundNameText(name);
    for (size_t i = 0; i < audioClipsNames.size() && i < clips.size(); ++i)
        if (audioClipsNames[i] == key) return &clips[i];
    return nullptr;
}

void SoundManager::PlaySoundEffects(SoundNames sound) {
    if (!UserPrefs::isSound) return;
    const SoundClip* c = Find(sound);
    if (!c || !c->clip) return;
    if (c->type == SoundType::ONESHOT) {
        // One-shots may overlap. A looping sound has a source of its own and is dropped while
        // another loop still plays there.
        if (soundeffect) soundeffect->PlayOneShot(c->clip);
    } else if (loopingSounds && !loopingSounds->isPlaying()) {
        loopingSounds->SetClip(c->clip);
        loopingSounds->Play();
    }
}

void SoundManager::PlaySoundEffects(SoundNames sound, float delay) {
    // The lambda captures nothing and takes its values as parameters: these are copied into the
    // coroutine, while captures would die with the temporary lambda. The sound setting is checked
    // when the delay ends, not when it starts.
    StartCoroutine([](SoundManager* self, SoundNames s, float d) -> wl::Routine {
        co_await wl::WaitForSeconds{d};
        self->PlaySoundEffects(s);
    }(this, sound, delay));
}

void SoundManager::PlaySoundOnPopupSource(SoundNames sound) {
    if (!UserPrefs::isSound || !popupSounds) return;
    const SoundClip* c = Find(sound);
    if (!c || !c->clip) return;
    if (c->type == SoundType::LOOP) {
        popupSounds->SetClip(c->clip);
        popupSounds->SetLoop(true);
        popupSounds->Play();
    } else {
        // A loop left on this source would go on under the one-shot, so it is ended first.
        if (popupSounds->loop()) {
            popupSounds->Stop();
            popupSounds->SetLoop(false);
        }
        popupSounds->PlayOneShot(c->clip);
    }
}

void SoundManager::PlayCustomBgMusic(SoundNames name) {
    if (!UserPrefs::isMusic || !backgroundMusic) return;
    const SoundClip* c = Find(name);
    if (!c) return;
    backgroundMusic->SetClip(c->clip);
    backgroundMusic->Play();
}

void SoundManager::StopLoopingSound() {
    if (loopingSounds) loopingSounds->Stop();
}

void SoundManager::MuteSound() {
    Mute(soundeffect, true);
    Mute(popupSounds, true);
    Mute(loopingSounds, true);
}

// Music is muted but not stopped, so it runs on silently and comes back further along instead of
// from its beginning.
void SoundManager::MuteMusic() { Mute(backgroundMusic, false); }

void SoundManager::UnMuteSound() {
    // Ignored while the game is paused, so switching sound on in that state stays silent until a
    // later state change unmutes it.
    if (IsPaused()) return;
    UnMute(soundeffect);
    UnMute(popupSounds);
    UnMute(loopingSounds);
}

void SoundManager::UnMuteMusic() {
    // Acts only on a muted source: music that was stopped without being muted is not started from
    // here.
    if (!backgroundMusic || !backgroundMusic->mute() || IsPaused()) return;
    backgroundMusic->SetMute(false);
    if (!backgroundMusic->isPlaying()) backgroundMusic->Play();
}

void SoundManager::MuteSoundAndMusicOtherThanPopup() {
    Mute(backgroundMusic, true);
    Mute(soundeffect, true);
    Mute(loopingSounds, true);
}

// Undoes the muting of a jingle as far as the settings allow. Unlike UnMuteMusic, it does not look
// at the pause state.
void SoundManager::UnmuteSoundAndMusicOtherThanPopup() {
    if (UserPrefs::isMusic && backgroundMusic && backgroundMusic->mute()) {
        backgroundMusic->SetMute(false);
        if (!backgroundMusic->isPlaying()) backgroundMusic->Play();
    }
    if (UserPrefs::isSound) {
        UnMute(soundeffect);
        UnMute(loopingSounds);
    }
}

void SoundManager::OnAdDisplay() {
    // The settings are remembered as they stand when the ad opens, and OnAdClose writes these
    // values back to UserPrefs.
    soundPreviousStatus = UserPrefs::isSound;
    musicPreviousStatus = UserPrefs::isMusic;
    isAdDisplayed = true;
    MuteSound();
    MuteMusic();
}

void SoundManager::OnAdClose() {
    // A close without a matching display must not go on, since it would overwrite the player's
    // settings with stale remembered values.
    if (!isAdDisplayed) return;
    isAdDisplayed = false;
    UserPrefs::isSound = soundPreviousStatus;
    UserPrefs::isMusic = musicPreviousStatus;
    if (UserPrefs::isSound) UnMuteSound();
    if (UserPrefs::isMusic) UnMuteMusic();
}

void SoundManager::StartStopBgSoundForAd(bool value) {
    if (UserPrefs::isMusic && backgroundMusic) backgroundMusic->SetMute(!value);
}

void SoundManager::PlayJingle(SoundNames name) {
    // Everything but the pop-up source goes quiet even when the sound setting is off; the setting
    // only decides whether the jingle itself is heard.
    MuteSoundAndMusicOtherThanPopup();
    if (!UserPrefs::isSound || !popupSounds) return;
    if (const SoundClip* c = Find(name); c && c->clip) popupSounds->PlayOneShot(c->clip);
}

// Works in two passes: the first switch sets what is muted, the second picks the music or jingle.
// The order matters, because for states such as LEVELCOMPLETE the first pass unmutes the sources
// and PlayJingle then has to mute them again.
void SoundManager::OnStateChangeAction(GameState state) {
    FirstFrame();
    const bool fromPaused = GameManager::Instance && GameManager::Instance->previousState == GameState::PAUSED;
    switch (state) {
        case GameState::PAUSED:
        case GameState::LOADING:
            MuteSound();
            MuteMusic();
            break;
        case GameState::GAMEPLAY:
            // Covers only the return from a pause; the second switch unmutes for each arrival in
            // GAMEPLAY when no ad shows.
            if (fromPaused && !isAdDisplayed) {
                if (UserPrefs::isSound) UnMuteSound();
                if (UserPrefs::isMusic) UnMuteMusic();
            }
            break;
        default:
            // An ad on the screen keeps everything quiet until it closes; the game goes on underneath it
            // (the next task reaches GAMEPLAY while a pacing ad shows).
            if (isAdDisplayed) break;
            if (UserPrefs::isSound) UnMuteSound();
            if (UserPrefs::isMusic) UnMuteMusic();
            break;
    }
    auto setBackground = [this](SoundNames name) {
        const SoundClip* c = Find(name);
        if (!backgroundMusic || !c) return;
        // Setting the clip only when it differs lets the same music play on through repeated state
        // changes.
        if (backgroundMusic->clip() != c->clip) backgroundMusic->SetClip(c->clip);
        if (!backgroundMusic->isPlaying()) backgroundMusic->Play();
    };
    switch (state) {
        case GameState::MAINMENU:
            if (UserPrefs::isMusic) setBackground(SoundNames::MENUBG);
            break;
        case GameState::GAMEPLAY:
            if (UserPrefs::isMusic) {
                // Unmuted directly, because UnMuteMusic could start the previous clip before
                // setBackground has put in the new one.
                if (backgroundMusic && !isAdDisplayed) backgroundMusic->SetMute(false);
                setBackground(SoundNames::GAMEPLAYBG);
            }
            if (UserPrefs::isSound && !isAdDisplayed) UnMuteSound();
            break;
        case GameState::LEVELCOMPLETE: PlayJingle(SoundNames::LEVELCOMPLETED_2); break;
        case GameState::WORDCOMPLETE: PlayJingle(SoundNames::LEVELCOMPLETED); break;
        case GameState::LEVELFAIL: PlayJingle(SoundNames::LEVELFAILED); break;
        case GameState::WHEELOFFORTUNE: PlayJingle(SoundNames::WHEELAPPEAR); break;
        default: break;
    }
}
