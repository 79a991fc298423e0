// The reward wheel: the weighted draw against its weights, the young player's draw range, the landing of the
// drawn slice under the pointer, "Tap To Stop", the free spin of the day and the mode's analytics.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/base/Clock.h"
#include "platform/storage/Stores.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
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
