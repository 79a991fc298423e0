// The reward wheel: the weighted draw against its weights, the young player's draw range, the landing of the
// drawn slice under the pointer, "Tap To Stop", the free spin of the day and the mode's analytics.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/base/Clock.h"
#include "platform/storage/Stores.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "services/DialOfFortune.h"
#include "services/SpinWheel.h"
#include "services/WheelOfFortune.h"
#include "support/DataFolderTest.h"
#include "support/RecordingAnalytics.h"

using namespace wl;

namespace {

class WheelTest : public wltest::DataFolderTest {
protected:
    void SetUp() override {
        rec = &wltest::RecordingAnalytics::Install();
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->currentState = GameState::WHEELOFFORTUNE;
        gm->previousState = GameState::MAINMENU;
        game_scenes::RegisterAll();
        Clock::SetFixed(DateTime(2026, 3, 3, 12, 0, 0, 0));
        Random::InitState(11);
    }
    WheelOfFortune* Open() {
        GameObject* go = Instantiate(Resources::LoadTemplate("Panels/Wheel"));
        world.Step();
        return go->GetComponent<WheelOfFortune>();
    }
    // The slice whose label is under the pointer: the one whose label stands highest on the screen.
    static int SliceUnderPointer(WheelOfFortune* w) {
        int best = -1;
        float top = -1e9f;
        for (size_t i = 0; i < w->wheelSlice.size(); ++i) {
            const float y = w->dial->Find("Slice" + std::to_string(i))->position().y;
            if (y > top) top = y, best = static_cast<int>(i);
        }
        return best;
    }

    wltest::RecordingAnalytics* rec = nullptr;
    GameManager* gm = nullptr;
};

TEST_F(WheelTest, DrawsFollowTheWeightsAndAYoungPlayersFirstTwoDrawsTheSmallPrizes) {
    WheelOfFortune w;
    w.wheelSlice = {{90, WheelOfFortune::DialRewardsType::Coins, 10, 40},
                    {90, WheelOfFortune::DialRewardsType::Coins, 20, 70},
                    {90, WheelOfFortune::DialRewardsType::Coins, 30, 90},
                    {90, WheelOfFortune::DialRewardsType::Coins, 40, 100}};
    w.dayRewardAngleLength = {{2, 2}};
    UserPrefs::dayCount = 1;
    WheelOfFortune::SpinCount = 0;
    std::vector<int> firstTwo{w.GetSliceIndex(), w.GetSliceIndex()};
    for (int s : firstTwo) EXPECT_LT(s, 2) << "a day-1 player's first two draws come from 0..69";
    std::map<int, int> counts;
    const int n = 20000;
    for (int i = 0; i < n; ++i) ++counts[w.GetSliceIndex()];
    const double expected[4] = {0.40, 0.30, 0.20, 0.10};
    for (int s = 0; s < 4; ++s) EXPECT_NEAR(counts[s] / double(n), expected[s], 0.015) << "slice " << s;
    // A draw equal to a slice's bound falls into the next slice.
    w.wheelSlice[0].probability = 1;
    w.dayRewardAngleLength = {{0, 1}};  // no entry matches: the whole wheel
    w.wheelSlice = {{180, WheelOfFortune::DialRewardsType::Coins, 1, 1}, {180, WheelOfFortune::DialRewardsType::Coins, 2, 2}};
    std::map<int, int> two;
    for (int i = 0; i < 200; ++i) ++two[w.GetSliceIndex()];
    EXPECT_EQ(two[0] + two[1], 200);
    EXPECT_GT(two[1], 60) << "r = 1 belongs to the second slice";
}

TEST_F(WheelTest, TheDrawnSliceLandsUnderThePointerAndStopJumpsToTheSlowing) {
    UserPrefs::dayCount = 30;
    WheelOfFortune* w = Open();
    ASSERT_TRUE(w->canSpinDial) << "the day's free spin";
    for (int spin = 0; spin < 6; ++spin) {
        w->canSpinDial = true;
        w->OnStartStopButtonClick();
        ASSERT_TRUE(w->isRotatingDial);
        world.RunFor(0.6f);  // past 0.1 of the spin: "Tap To Stop" shows
        EXPECT_TRUE(w->StartStopButton->activeSelf());
        EXPECT_EQ(w->startStopLabel->text(), "Tap To Stop");
        if (spin % 2 == 0) {
            w->rotationTime = 0.3f;
            w->OnStartStopButtonClick();
            EXPECT_FLOAT_EQ(w->rotationTime, 0.9f);
            EXPECT_FALSE(w->StartStopButton->activeSelf());
        }
        ASSERT_TRUE(world.RunUntil([&] { return !w->isRotatingDial; }, 10));
        EXPECT_NEAR(std::fmod(w->dial->localEulerZ(), 360.0f), std::fmod(-w->TargetAngle(w->currentSliceIndex), 360.0f), 0.01f);
        EXPECT_EQ(SliceUnderPointer(w), w->currentSliceIndex) << "spin " << spin;
        w->CancelInvoke();
        w->isLock = false;
    }
    EXPECT_EQ(rec->design.front(), "MainMenu:Spinner:Spin");
}

// The needle's windows (a peg's reach per slice, the one across 360 degrees taken below zero) and the point in
// "Needle" each dial angle gives.
TEST(WheelNeedle, WindowsAndTheirTimes) {
    WheelOfFortune eight;  // eight slices of 45 degrees
    eight.BuildNeedleWindows();
    const std::vector<Vector2> expected{{85, 100}, {130, 145}, {175, 190}, {220, 235},
                                        {265, 280}, {310, 325}, {-5, 10}, {40, 55}};
    ASSERT_EQ(eight.angleLimits.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(eight.angleLimits[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(eight.angleLimits[i].y, expected[i].y) << i;
    }
    WheelOfFortune noWrap;  // no window reaches past 360: the last one is (25, 40)
    noWrap.wheelSlice = {{100}, {100}, {100}, {60}};
    noWrap.BuildNeedleWindows();
    EXPECT_FLOAT_EQ(noWrap.angleLimits.back().x, 25);
    struct Case {
        WheelOfFortune* wheel;
        float z, time;
    } cases[] = {
        {&eight, 92.5f, 0.5f},   // half through the first window
        {&eight, 131.5f, 0.1f},  // a later window
        {&eight, 5, 10.0f / 15}, // the window across 0, from below zero
        {&eight, 85, 6},         // a window's edge is outside it: the window below zero is taken
        {&noWrap, 32.5f, 0.5f},
        {&noWrap, 50, 0},        // no window and none below zero: at rest
    };
    for (const Case& c : cases) EXPECT_NEAR(c.wheel->NeedleTime(c.z), c.time, 1e-4f) << "z " << c.z;
}

// The game's wheel ticks its needle while turning and leaves it at rest otherwise.
TEST_F(WheelTest, TheNeedleTicksAsTheDialTurns) {
    UserPrefs::dayCount = 30;
    WheelOfFortune* w = Open();
    ASSERT_TRUE(w->rotateNeedle);
    ASSERT_TRUE(w->animator);
    Transform* needle = w->animator->transform();
    EXPECT_FLOAT_EQ(needle->localEulerZ(), 0);
    w->OnStartStopButtonClick();
    float widest = 0;
    int ticks = 0;
    bool out = false;
    while (w->isRotatingDial) {
        world.Step();
        const float z = std::fabs(needle->localEulerZ());
        widest = std::max(widest, z);
        if (z > 8 && !out) ++ticks;
        out = z > 8;
    }
    EXPECT_GT(widest, 8);
    EXPECT_GT(ticks, 8) << "more than one turn's pegs";
    world.Step();
    EXPECT_FLOAT_EQ(needle->localEulerZ(), 0);
}

TEST_F(WheelTest, AStopLateInTheSpinKeepsItsTimeAndTheFreeSpinIsSpentOnlyFromTheMenu) {
    WheelOfFortune* w = Open();
    w->OnStartStopButtonClick();
    EXPECT_FALSE(w->CheckRewards()) << "the main menu's free spin is used up";
    world.RunFor(0.5f);
    w->rotationTime = 0.95f;
    w->OnStartStopButtonClick();
    EXPECT_FLOAT_EQ(w->rotationTime, 0.95f);
    EXPECT_FALSE(w->StartStopButton->activeSelf());
    EXPECT_EQ(rec->design.back(), "MainMenu:Spinner:Stop");
    // A clock set back by days gives no second free spin.
    w->timer = w->timer.AddDays(-3);
    EXPECT_FALSE(w->CheckRewards());
    w->timer = w->timer.AddDays(4);
    EXPECT_TRUE(w->CheckRewards()) << "a day after the claim";

    // From play the free spin is free and leaves the stored time alone.
    Restart();
    SetUp();
    gm->previousState = GameState::GAMEPLAY;
    Stores::EnginePrefs().DeleteKey("LastwheelTime");  // a new day
    WheelOfFortune* inPlay = Open();
    ASSERT_TRUE(inPlay->canSpinDial);
    inPlay->OnStartStopButtonClick();
    EXPECT_TRUE(inPlay->isRotatingDial);
    EXPECT_TRUE(inPlay->CheckRewards()) << "not recorded in play";
    EXPECT_EQ(rec->design.back(), "GamePlay:Spinner:Spin");
}

}  // namespace

namespace {

TEST_F(WheelTest, TheMakersSpinnerTurnsToAPrizeOnTheSpaceKey) {
    auto* spinner = GameObject::Create("Spinner")->AddComponent<SpinWheel>();
    spinner->prize = {10, 20, 30, 40};
    spinner->animationCurves = {[](float t) { return t; }};
    world.Step();
    Input::EnqueueKey(KeyCode::Space, true);
    world.Step();
    Input::EnqueueKey(KeyCode::Space, false);
    world.RunFor(16);
    const float angle = spinner->transform()->localEulerZ();
    EXPECT_EQ(static_cast<int>(angle) % 90, 0) << angle;
    EXPECT_GE(angle, 360);
    EXPECT_TRUE(log.Contains("Prize: " + std::to_string(10 * ((static_cast<int>(angle) % 360) / 90 + 1))));
}

}  // namespace

namespace {

// ---------------------------------------------------------------- the older wheel

class DialTest : public WheelTest {
protected:
    DialOfFortune* OpenDial() {
        GameObject* go = Instantiate(Resources::LoadTemplate("Panels/Dial"));
        world.Step();
        return go->GetComponent<DialOfFortune>();
    }
};

// It winds up from standstill to its turning speed, keeps it, and slows from the stopping time; the turning
// sound's pitch follows how far the dial moved in the frame.
TEST_F(DialTest, WindsUpSlowsDownAndItsPitchFollowsTheDial) {
    DialOfFortune* d = OpenDial();
    ASSERT_TRUE(d->canSpinDial);
    d->speed = 1;
    d->OnStartStopButtonClick();
    ASSERT_TRUE(d->isRotatingDial);
    EXPECT_FLOAT_EQ(d->speed, 0);
    world.RunFor(1);
    EXPECT_NEAR(d->speed, 0.025f, 0.002f) << "0.025 a second towards the turning speed";
    world.RunFor(1);
    EXPECT_NEAR(d->speed, 0.04f, 1e-5f) << "and no further";
    d->rotationTime = 0.6f;
    world.RunFor(1);
    EXPECT_NEAR(d->speed, 0.04f, 1e-5f) << "kept between half way and the stopping time";
    d->OnStartStopButtonClick();
    EXPECT_FLOAT_EQ(d->rotationTime, 0.8f);
    world.RunFor(2);
    EXPECT_NEAR(d->speed, 0.03f, 0.001f) << "0.005 a second towards the stopping speed";
    // The pitch of one frame's step.
    const float before = d->dial->localEulerZ();
    world.Step();
    const float step = std::fabs(std::remainder(d->dial->localEulerZ() - before, 360.0f));
    EXPECT_GT(step, 0.1f);
    EXPECT_NEAR(d->dialSound->pitch(), 0.7f + 1.2f * step / 30, 1e-3f);
    EXPECT_FLOAT_EQ(d->PitchFor(30), 1.9f);
    ASSERT_TRUE(world.RunUntil([&] { return !d->isRotatingDial; }, 30));
    EXPECT_NEAR(std::fmod(d->dial->localEulerZ(), 360.0f), std::fmod(-d->TargetAngle(d->currentSliceIndex), 360.0f), 0.01f);
    world.RunFor(1.5f);
    EXPECT_FALSE(d->CongratulationsPanel->activeSelf() || d->WatchAdPanel->activeSelf()) << "the prize waits 2 seconds";
    world.RunFor(1);
    EXPECT_TRUE(d->CongratulationsPanel->activeSelf() || d->WatchAdPanel->activeSelf());
    EXPECT_EQ(rec->design, (std::vector<std::string>{"MainMenu:Spinner:Spin", "MainMenu:Spinner:Stop"}));
}

// Its draw range comes from its fixed level on every draw, however many draws were made.
TEST_F(DialTest, TheDrawRangeFollowsItsLevelOnEveryDraw) {
    DialOfFortune d;  // bounds 25 38 56 66 80 88 96 100; the table (2, 3), (5, 5)
    struct Case {
        int cD, highestSlice;
    } cases[] = {{1, 2}, {3, 4}, {99, 7}};
    for (const Case& c : cases) {
        d.cD = c.cD;
        int highest = 0;
        for (int draw = 0; draw < 400; ++draw) highest = std::max(highest, d.GetSliceIndex());
        EXPECT_EQ(highest, c.highestSlice) << "cD " << c.cD;
    }
}

// Its prize panel says "You've Got" with the type, the overlay only for what is not coins; a hidden item or a
// video prize is offered behind a video, and the video asked for follows the offer.
TEST_F(DialTest, PrizeTextsOffersAndTheVideoAskedFor) {
    DialOfFortune* d = OpenDial();
    const int coins = UserPrefs::TotalCoins, hints = UserPrefs::totalAutoCompleteCount;
    auto stopOn = [&](DialOfFortune::DialRewardsType type) {
        for (size_t i = 0; i < d->wheelSlice.size(); ++i)
            if (d->wheelSlice[i].rewardType == type) d->currentSliceIndex = static_cast<int>(i);
        d->OnWheelStop();
    };
    stopOn(DialOfFortune::DialRewardsType::Hint);
    EXPECT_EQ(d->CongratulationsText->text(), "You've Got 1 Hint");
    EXPECT_TRUE(d->congratsOverlay->activeSelf());
    EXPECT_EQ(UserPrefs::totalAutoCompleteCount, hints + 1);
    d->OnClickCloseCongratsPanel();
    d->currentSliceIndex = 0;  // 10 coins
    d->OnWheelStop();
    EXPECT_EQ(d->CongratulationsText->text(), "You've Got 10 Coins");
    EXPECT_FALSE(d->congratsOverlay->activeSelf());
    EXPECT_EQ(UserPrefs::TotalCoins, coins + 10);
    d->OnClickCloseCongratsPanel();

    stopOn(DialOfFortune::DialRewardsType::RewardAd);
    EXPECT_TRUE(d->WatchAdPanel->activeSelf());
    EXPECT_EQ(d->watchAddDetailText->text(), "Watch Video to \n Get 30 Coins");
    d->WatchRewardedAd();
    EXPECT_EQ(d->rewardTypeOnVideo, RewardType::Wheel_30Coins);
    d->RewardedVideoShown(RewardType::Wheel_30Coins);
    EXPECT_EQ(d->CongratulationsText->text(), "You've Got 30 Coins");
    d->OnClickCloseCongratsPanel();

    std::map<std::string, int> offered;
    for (int i = 0; i < 30; ++i) {
        stopOn(DialOfFortune::DialRewardsType::HiddenItem);
        offered[d->watchAddDetailText->text()]++;
        d->WatchRewardedAd();
        EXPECT_EQ(d->rewardTypeOnVideo, RewardType::Wheel_50Coins) << d->watchAddDetailText->text();
    }
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered.count("Watch Video to \n Get 1 Answers"), 1u);
    EXPECT_EQ(offered.count("Watch Video to \n Get 50 Coins"), 1u);
    const int answers = UserPrefs::totalAnswerCount;
    d->offeredPrize = d->hiddenItems[2];
    d->RewardedVideoShown(RewardType::Wheel_50Coins);
    EXPECT_EQ(d->CongratulationsText->text(), "You've Got 1 Answers");
    EXPECT_EQ(UserPrefs::totalAnswerCount, answers + 1);
    EXPECT_EQ(rec->design, (std::vector<std::string>(31, "MainMenu:Spinner:WatchVideo")));
}

}  // namespace
