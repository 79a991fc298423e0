// Audio sources on the silent backend: one-shots, restarts, loops, ends, mute, volume, pause, teardown.
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "support/EngineTest.h"

using namespace wl;

namespace {

// Drives one AudioSource with a stepped game clock and checks what the silent backend makes of it.
// The fixture puts the source on an object named "soundeffect"; a test starts sounds on it, moves
// time with RunTo, then reads the source's own state or the backend's. The backend gives two
// views: events() gains a record when a sound starts and keeps it, while the voices are the sounds
// still held at that moment. RunTo takes an absolute game time, not a duration, so expected
// positions are worked out from the time of the last Play or pause.
class AudioSourceTest : public wltest::EngineTest {
protected:
    AudioSourceTest() {
        go = GameObject::Create("soundeffect");
        source = go->AddComponent<AudioSource>();
    }
    // Looked up afresh on each call, so no reference is kept across a world reset. It dereferences
    // without a check: a silent backend has to be the current one.
    SilentAudioBackend& silent() { return *SilentAudioBackend::Current(); }
    // Returns a snapshot, so call it again after a change to see new volumes or ended sounds.
    std::vector<SilentAudioBackend::Voice> voices() { return silent().VoicesOf("soundeffect"); }
    // Steps the clock at 60 frames a second until game time reaches t.
    void RunTo(float t) {
        while (Time::unscaledTime() < t - 1e-5f) world.Step();
    }

    // Plain pointers that own nothing: once a test destroys the object or resets the world,
    // neither may be used again.
    GameObject* go = nullptr;
    AudioSource* source = nullptr;
    // The times in the tests are worked out from these lengths, so changing one shifts the checks
    // that bracket a sound's end.
    std::shared_ptr<AudioClip> click = AudioClip::FromLength("buttonclick", 0.5f);
    std::shared_ptr<AudioClip> coins = AudioClip::FromLength("coins", 0.5f);
    std::shared_ptr<AudioClip> music = AudioClip::FromLength("menubg", 1.0f);
};

TEST_F(AudioSourceTest, SilentIsTheDefaultBackendAndComesBackAfterReset) {
    ASSERT_NE(SilentAudioBackend::Current(), nullptr);
    source->PlayOneShot(click);
    EXPECT_EQ(silent().events().size(), 1u);
    world.Reset();
    ASSERT_NE(SilentAudioBackend::Current(), nullptr);
    EXPECT_TRUE(SilentAudioBackend::Current()->events().empty());
}

// The click lasts from 0 to 0.5 and the coins from 0.2 to 0.7, so the checks at 0.45, 0.55 and
// 0.75 see two, one and no sounds.
TEST_F(AudioSourceTest, OneShotsOverlapAndEachEndsAfterItsLength) {
    source->SetVolume(0.8f);
    source->PlayOneShot(click);
    RunTo(0.2f);
    source->PlayOneShot(coins, 0.5f);

    ASSERT_EQ(silent().events().size(), 2u);
    auto first = silent().events()[0], second = silent().events()[1];
    EXPECT_EQ(first.sourceName, "soundeffect");
    EXPECT_EQ(first.clipName, "buttonclick");
    EXPECT_TRUE(first.oneShot);
    EXPECT_FALSE(first.loop);
    EXPECT_FLOAT_EQ(first.volume, 0.8f);
    EXPECT_EQ(second.clipName, "coins");
    // The one-shot's own scale multiplies the source volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(second.volume, 0.4f);
    EXPECT_NEAR(second.time, 0.2f, 1e-4);

    EXPECT_EQ(source->playingOneShots(), 2);
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not the source's clip";
    RunTo(0.45f);
    EXPECT_EQ(source->playingOneShots(), 2);
    RunTo(0.55f);
    EXPECT_EQ(source->playingOneShots(), 1);
    ASSERT_EQ(voices().size(), 1u);
    EXPECT_EQ(voices()[0].clipName, "coins");
    RunTo(0.75f);
    EXPECT_EQ(source->playingOneShots(), 0);
}

TEST_F(AudioSourceTest, ClipEndsAfterItsLengthUnlessItLoops) {
    source->SetClip(music);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    RunTo(0.95f);
    EXPECT_TRUE(source->isPlaying());
    // RunTo stops on whole frames of about 0.0167 s, so a position may be up to one frame past the
    // target; 0.02 allows for that.
    EXPECT_NEAR(source->time(), 0.95f, 0.02f);
    RunTo(1.0f);
    EXPECT_FALSE(source->isPlaying());
    // An ended clip reports position 0, not its length.
    EXPECT_EQ(source->time(), 0.0f);

    source->SetLoop(true);
    source->Play();
    // Restarted at 1.0, the clip has run 2.5 s by now: two full passes and 0.5 s of the third.
    RunTo(3.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    EXPECT_TRUE(silent().events().back().loop);

    // Turning the loop off lets the current pass finish.
    source->SetLoop(false);
    // The third pass ends at 4.0, so the checks at 3.9 and 4.05 stand on either side of it.
    RunTo(3.9f);
    EXPECT_TRUE(source->isPlaying());
    RunTo(4.05f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndChangingTheClipStopsIt) {
    source->SetClip(music);
    source->Play();
    RunTo(0.6f);
    source->Play();
    EXPECT_NEAR(source->time(), 0.0f, 1e-4);
    EXPECT_EQ(voices().size(), 1u) << "a restart replaces the sound, it does not add one";
    EXPECT_EQ(silent().events().size(), 2u);
    // The first start would have ended at 1.0, the restart at 0.6 lasts until 1.6; at 1.3 only the
    // restart can still be playing.
    RunTo(1.3f);
    EXPECT_TRUE(source->isPlaying()) << "the restart plays a full length";

    source->PlayOneShot(click);
    // Changing the clip ends only the clip's own sound; the one-shot just started goes on.
    source->SetClip(AudioClip::FromLength("gameplaybg", 2));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playingOneShots(), 1);
}

TEST_F(AudioSourceTest, MuteKeepsTheSoundRunningAtVolumeZero) {
    source->SetClip(music);
    source->SetVolume(0.7f);
    source->SetLoop(true);
    source->Play();
    RunTo(0.3f);
    source->SetMute(true);
    ASSERT_EQ(voices().size(), 1u);
    EXPECT_EQ(voices()[0].volume, 0.0f);
    EXPECT_TRUE(source->isPlaying());
    RunTo(0.5f);
    source->SetMute(false);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(voices()[0].volume, 0.7f);
    EXPECT_NEAR(source->time(), 0.5f, 0.02f) << "unmuting resumes in place";
    // Still the single start event: muting and unmuting did not start the sound again.
    EXPECT_EQ(silent().events().size(), 1u);

    // Sounds started while muted are recorded as muted and heard at 0.
    source->SetMute(true);
    source->PlayOneShot(click);
    EXPECT_TRUE(silent().events().back().muted);
    for (auto& v : voices()) EXPECT_EQ(v.volume, 0.0f);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndScaledByOneShotsAndTheListener) {
    source->SetVolume(1.5f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(-1);
    EXPECT_EQ(source->volume(), 0.0f);

    source->SetVolume(0.5f);
    source->PlayOneShot(click, 0.5f);
    EXPECT_FLOAT_EQ(silent().events().back().volume, 0.25f);
    AudioListener::SetVolume(0.5f);
    // Three factors multiply: source 0.5, one-shot 0.5 and listener 0.5 give 0.125. With the
    // source at 1 below, it is 0.25.
    EXPECT_FLOAT_EQ(voices()[0].volume, 0.125f);
    source->SetVolume(1);
    EXPECT_FLOAT_EQ(voices()[0].volume, 0.25f) << "a source volume change reaches its one-shots";
}

TEST_F(AudioSourceTest, PauseHoldsThePositionForTheSourceAndTheListener) {
    source->SetClip(music);
    source->Play();
    source->PlayOneShot(click);
    RunTo(0.2f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // The hold of 1.8 s is longer than either clip, so a sound that kept running would have ended.
    RunTo(2.0f);
    EXPECT_EQ(source->playingOneShots(), 1) << "a paused one-shot does not run out";
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 0.02f);

    AudioListener::SetPause(true);
    RunTo(5.0f);
    AudioListener::SetPause(false);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 0.02f);
    RunTo(5.35f);
    EXPECT_EQ(source->playingOneShots(), 0) << "the one-shot had 0.3 s left";
}

TEST_F(AudioSourceTest, TheApplicationPauseHoldsEverySoundAndLeavesTheGamesOwnPauseAsItWas) {
    source->SetClip(music);
    source->Play();
    RunTo(0.2f);
    Engine::ApplicationPause(true);  // the window hidden: the clock runs on here only to show the hold
    RunTo(3.0f);
    EXPECT_NEAR(source->time(), 0.2f, 0.02f);
    Engine::ApplicationPause(false);
    // The hold ended at 3.0 with the position at 0.2; 0.3 s later it is 0.5.
    RunTo(3.3f);
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);

    // A pause the game asked for outlasts the application's.
    AudioListener::SetPause(true);
    // The game's pause is already on here, so ending the application's pause must not clear it.
    Engine::ApplicationPause(true);
    Engine::ApplicationPause(false);
    RunTo(5.0f);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    AudioListener::SetPause(false);
    // Only the 0.2 s since the game's pause ended count: 0.5 becomes 0.7, still short of the
    // clip's 1 s end.
    RunTo(5.2f);
    EXPECT_NEAR(source->time(), 0.7f, 0.02f);
}

TEST_F(AudioSourceTest, StopDisableAndDestroyEndEverySound) {
    source->SetClip(music);
    // No time passes before the object is destroyed, and the clip loops, so a sound that is gone
    // was ended by the call and did not run out.
    source->SetLoop(true);

    source->Play();
    source->PlayOneShot(click);
    source->Stop();
    EXPECT_TRUE(voices().empty());

    source->Play();
    source->PlayOneShot(click);
    source->SetEnabled(false);
    EXPECT_TRUE(voices().empty());
    EXPECT_FALSE(source->isPlaying());

    // Play on awake: enabling again starts the clip.
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    source->PlayOneShot(click);
    Destroy(go);
    // The voices are checked only after a step has followed Destroy; go and source are not used
    // from here on.
    world.Step();
    EXPECT_TRUE(silent().VoicesOf("soundeffect").empty());
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingAndSaysSo) {
    source->SetClip(music);
    // Without this, activating the object again would start the clip and leave an event, and the
    // empty list below would fail.
    source->SetPlayOnAwake(false);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(source->isPlaying()) << "play on awake is off";
    // The source's own enabled flag is not touched: an inactive object is enough to make it refuse
    // both kinds of sound.
    go->SetActive(false);
    source->Play();
    source->PlayOneShot(click);
    EXPECT_TRUE(silent().events().empty());
    EXPECT_TRUE(log.Contains("Can not play a disabled audio source"));
}

TEST_F(AudioSourceTest, SeveralSourcesPlayAtOnce) {
    auto* bg = GameObject::Create("backgroundMusic")->AddComponent<AudioSource>();
    bg->SetClip(music);
    bg->SetLoop(true);
    bg->Play();
    source->SetClip(click);
    source->Play();
    RunTo(0.25f);
    EXPECT_TRUE(bg->isPlaying());
    EXPECT_TRUE(source->isPlaying());
    // Voices() covers both sources, whereas the fixture's voices() asks for "soundeffect" alone.
    EXPECT_EQ(silent().Voices().size(), 2u);
}

}  // namespace
