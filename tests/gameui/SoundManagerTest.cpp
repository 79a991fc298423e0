// Sound: state-driven music and jingles, the two settings, pauses and ads, heard through the silent backend.
#include <filesystem>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/Application.h"
#include "support/DataFolderTest.h"
#include "support/TestSoundManager.h"
#include "ui/SoundManager.h"

using namespace wl;

namespace {

// The tests drive a real SoundManager through GameManager states and direct calls, then read the
// result from the silent backend, which exposes current voices by source name and a list of sound
// events. SetUp creates the GameManager first, then the SoundManager with a fixed table of clips.
// Each test steps the world once before it uses the manager, and preferences that should hold from
// the start are written before that step.
class SoundManagerTest : public wltest::DataFolderTest {
protected:
    void SetUp() override {
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        sm = wltest::MakeTestSoundManager({{SoundNames::MENUBG, SoundType::LOOP, 20},
                                           {SoundNames::GAMEPLAYBG, SoundType::LOOP, 20},
                                           {SoundNames::BUTTONCLICK, SoundType::ONESHOT, 0.2f},
                                           {SoundNames::LEVELCOMPLETED, SoundType::ONESHOT, 1},
                                           {SoundNames::WASHINGMACHINE, SoundType::LOOP, 3},
                                           {SoundNames::VACUUMCLEANER, SoundType::LOOP, 3}});
    }
    SilentAudioBackend& audio() { return *SilentAudioBackend::Current(); }
    // Returns the loudest voice of the source, counting a paused one as 0: voices at 0.8 paused
    // and 0.3 playing give 0.3. A source with no voices also gives 0, so 0 means silence without
    // saying why.
    float Heard(const char* source) {
        float v = 0;
        for (auto& voice : audio().VoicesOf(source)) v = std::max(v, voice.paused ? 0.0f : voice.volume);
        return v;
    }
    // With no clip assigned this gives an empty string, so a comparison fails cleanly instead of
    // dereferencing null.
    std::string MusicClip() { return sm->backgroundMusic->clip() ? sm->backgroundMusic->clip()->name() : ""; }

    GameManager* gm = nullptr;
    SoundManager* sm = nullptr;
};

TEST_F(SoundManagerTest, MusicFollowsStatesAndJinglesSilenceItUntilTheNextState) {
    world.Step();
    gm->SetGameState(GameState::MAINMENU);
    EXPECT_EQ(MusicClip(), "MENUBG");
    EXPECT_GT(Heard("Music"), 0);
    gm->SetGameState(GameState::DAILYCHALLENGE);  // keeps whatever plays
    EXPECT_EQ(MusicClip(), "MENUBG");
    gm->SetGameState(GameState::GAMEPLAY);
    EXPECT_EQ(MusicClip(), "GAMEPLAYBG");
    gm->SetGameState(GameState::WORDCOMPLETE);
    EXPECT_EQ(Heard("Music"), 0);
    // Calling back() on an empty list is undefined, so the test stops here if no jingle was
    // started.
    ASSERT_FALSE(audio().events().empty());
    EXPECT_EQ(audio().events().back().clipName, "LEVELCOMPLETED");
    EXPECT_EQ(audio().events().back().sourceName, "Popup");
    // Passing time alone must not bring the music back; the next GAMEPLAY state does.
    world.RunFor(2);
    EXPECT_EQ(Heard("Music"), 0);
    gm->SetGameState(GameState::GAMEPLAY);
    EXPECT_GT(Heard("Music"), 0);
}

TEST_F(SoundManagerTest, SoundOffPlaysNoEffectsWhileMusicFollowsItsOwnSetting) {
    UserPrefs::isSound = false;
    world.Step();
    gm->SetGameState(GameState::GAMEPLAY);
    // Entering GAMEPLAY may already have logged the music, and the check for an empty list is
    // meant for effects alone.
    audio().ClearEvents();
    sm->PlaySoundEffects(SoundNames::BUTTONCLICK);
    sm->PlaySoundOnPopupSource(SoundNames::BUTTONCLICK);
    gm->SetGameState(GameState::WORDCOMPLETE);
    EXPECT_TRUE(audio().events().empty());
    // WORDCOMPLETE silences the music whatever the settings are, so play has to resume before the
    // music setting can be heard.
    gm->SetGameState(GameState::GAMEPLAY);
    EXPECT_GT(Heard("Music"), 0);
}

TEST_F(SoundManagerTest, TurningSoundOnWhilePausedWaitsForPlayToResume) {
    world.Step();
    gm->SetGameState(GameState::GAMEPLAY);
    gm->SetGameState(GameState::PAUSED);
    EXPECT_TRUE(sm->soundeffect->mute());
    sm->UnMuteSound();  // the pause panel's sound switch
    sm->UnMuteMusic();
    // Both switches were turned on during PAUSED, yet the sources stay muted until the state
    // changes.
    EXPECT_TRUE(sm->soundeffect->mute());
    EXPECT_TRUE(sm->backgroundMusic->mute());
    gm->OnClickBackButton();  // back to GAMEPLAY from PAUSED
    EXPECT_FALSE(sm->soundeffect->mute());
    EXPECT_GT(Heard("Music"), 0);
}

TEST_F(SoundManagerTest, ASecondLoopingEffectIsIgnoredWhileOneLoops) {
    world.Step();
    gm->SetGameState(GameState::GAMEPLAY);
    sm->PlaySoundEffects(SoundNames::WASHINGMACHINE);
    sm->PlaySoundEffects(SoundNames::VACUUMCLEANER);
    auto loops = audio().VoicesOf("Looping");
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].clipName, "WASHINGMACHINE");
    // The looping source has to be freed first, or the vacuum cleaner would be ignored again as it
    // was above.
    sm->StopLoopingSound();
    sm->PlaySoundEffects(SoundNames::VACUUMCLEANER, 0.5f);
    // The run outlasts the 0.5 passed with the request, so the loop is up when the voices are
    // read.
    world.RunFor(0.6f);
    ASSERT_EQ(audio().VoicesOf("Looping").size(), 1u);
    EXPECT_EQ(audio().VoicesOf("Looping")[0].clipName, "VACUUMCLEANER");
}

TEST_F(SoundManagerTest, AnAdMutesEverythingAndRestoresTheSettingsItFound) {
    UserPrefs::isMusic = false;
    world.Step();
    gm->SetGameState(GameState::GAMEPLAY);
    sm->OnAdDisplay();
    EXPECT_TRUE(sm->soundeffect->mute());
    UserPrefs::isMusic = true;  // changed while the ad ran: the ad puts back what it found
    sm->OnAdClose();
    // OnAdDisplay found music off and sound on, and closing writes that pair back, so the true set
    // in between becomes false again.
    EXPECT_FALSE(UserPrefs::isMusic);
    EXPECT_TRUE(UserPrefs::isSound);
    EXPECT_FALSE(sm->soundeffect->mute());
    EXPECT_TRUE(sm->backgroundMusic->mute());
    sm->OnAdClose();  // a close without a display changes nothing
    EXPECT_FALSE(UserPrefs::isMusic);
}

TEST_F(SoundManagerTest, ASecondManagerDestroysItself) {
    world.Step();
    auto* second = GameObject::Create("SoundManager2")->AddComponent<SoundManager>();
    // The duplicate is destroyed during the next step, after which the raw pointer would dangle;
    // the Ref can still be tested.
    Ref<SoundManager> ref(second);
    world.Step();
    EXPECT_FALSE(ref);
    // The duplicate must neither replace nor clear the shared instance on its way out.
    EXPECT_EQ(SoundManager::Instance.Get(), sm);
}

}  // namespace
