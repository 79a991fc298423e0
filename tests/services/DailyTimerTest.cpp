// The 24-hour timer under the reward wheel and the main menu's challenge lock: due or not across midnight, time
// zones and a clock set back, the countdown text, a damaged stored time, and a clock that moves only with play.
#include "platform/engine/GameObject.h"
#include "platform/engine/base/Clock.h"
#include "platform/storage/Stores.h"
#include "services/WheelOfFortuneDailyReward.h"
#include "support/DataFolderTest.h"

using namespace wl;

namespace {

class DailyTimerTest : public wltest::DataFolderTest {
protected:
    // 23:30 at +01:00: half an hour before midnight.
    const DateTime now{2026, 12, 30, 23, 30, 0, 60};

    DailyTimerTest() { Clock::SetFixed(now); }
    WheelOfFortuneDailyReward* Timer() {
        return GameObject::Create("Timer")->AddComponent<WheelOfFortuneDailyReward>();
    }
    void Store(const std::string& text) { Stores::EnginePrefs().SetString("LastwheelTime", text); }
};

TEST_F(DailyTimerTest, DueExactlyWhenADayLiesBetweenTheClaimAndTheClock) {
    struct Case {
        const char* what;
        DateTime claim;
        bool due;
        const char* countdown;  // when not due
    };
    const Case cases[] = {
        {"claimed 23 h ago, the day before", now.AddHours(-23), false, "01:00:00"},
        {"claimed at 00:10 today, across midnight", DateTime(2026, 12, 30, 0, 10, 0, 60), false, "00:40:00"},
        {"claimed a second short of a day ago", now.AddHours(-24).AddSeconds(1), false, "00:00:01"},
        {"claimed a day ago to the second", now.AddHours(-24), true, ""},
        {"claimed a week ago", now.AddDays(-7), true, ""},
        {"claimed 2 h ahead: the clock was set back", now.AddHours(2), false, "26:00:00"},
        {"claimed a day and more ahead", now.AddHours(25), true, ""},
        {"claimed 20 h ago in another time zone", now.AddHours(-20).ToOffset(-300), false, "04:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store(c.claim.ToRoundTrip());
        auto* timer = Timer();
        EXPECT_EQ(timer->CheckRewards(), c.due);
        if (!c.due) {
            EXPECT_EQ(WheelOfFortuneDailyReward::FormatCountdown(timer->Remaining()), c.countdown);
        }
    }
    Stores::EnginePrefs().DeleteKey("LastwheelTime");
    EXPECT_TRUE(Timer()->CheckRewards()) << "no claim stored";
}

TEST_F(DailyTimerTest, AClaimLocksForADayAcrossARestartAndADamagedTimeCountsAsNone) {
    Store("last tuesday");
    auto* timer = Timer();
    EXPECT_TRUE(timer->CheckRewards());
    EXPECT_TRUE(log.ContainsSubstring("LastwheelTime holds no date"));

    timer->ClaimPrize();
    EXPECT_FALSE(timer->CheckRewards());
    Restart();
    Clock::SetFixed(now.AddHours(23));
    timer = Timer();
    EXPECT_FALSE(timer->CheckRewards()) << "the claim was stored";
    EXPECT_EQ(WheelOfFortuneDailyReward::FormatCountdown(timer->Remaining()), "01:00:00");
    timer->ResetTimer();
    EXPECT_TRUE(timer->CheckRewards());
}

TEST_F(DailyTimerTest, TheClockMovesWithPlayNotWithTheSystemClock) {
    Store(now.AddHours(-24).AddSeconds(5).ToRoundTrip());
    auto* timer = Timer();
    ASSERT_FALSE(timer->CheckRewards());
    Clock::Advance(TimeSpan::FromDays(3));  // changed while the game runs: not seen until the next start
    world.RunFor(3);
    EXPECT_FALSE(timer->CheckRewards());
    world.RunFor(3);
    EXPECT_TRUE(timer->CheckRewards());
    timer->OnAdvanceHourClick();
    EXPECT_EQ(WheelOfFortuneDailyReward::FormatCountdown(timer->Remaining()), "00:00:00");
}

}  // namespace
