// Which day of the daily reward can be claimed, across midnight, missed days, the end of the week, a clock set
// back and a damaged claim time; and a claim of the wrong day changing nothing.
#include <string>
#include <vector>

#include "platform/engine/base/Clock.h"
#include "platform/storage/Stores.h"
#include "services/DailyRewards.h"
#include "support/DataFolderTest.h"
#include "support/RecordingAnalytics.h"

using namespace wl;

namespace {

class DailyRewardsTest : public wltest::DataFolderTest {
protected:
    // A run of the app at `now` after a claim of `lastDay` at `claimed` (no claim when lastDay is 0).
    DailyRewards* RunAt(DateTime now, int lastDay, std::string claimed) {
        Restart();
        Clock::SetFixed(now);
        auto& prefs = Stores::EnginePrefs();
        if (lastDay > 0) prefs.SetInt(DailyRewards::LAST_REWARD, lastDay);
        if (!claimed.empty()) prefs.SetString(DailyRewards::LAST_REWARD_TIME, claimed);
        DailyRewards* r = DailyRewards::instance();
        r->CheckRewards();
        return r;
    }
};

TEST_F(DailyRewardsTest, TheClaimableDayFollowsTheClockOfTheLastClaim) {
    const DateTime claim(2026, 3, 3, 20, 0, 0, 0);
    const std::string at = claim.ToRoundTrip();
    struct Case {
        const char* what;
        DateTime now;
        int lastDay;
        std::string claimed;
        int available;
    } cases[] = {
        {"first start", claim, 0, "", 1},
        {"a minute before a whole day", DateTime(2026, 3, 4, 19, 59, 0, 0), 3, at, 0},
        {"past midnight, still the same 24 hours", DateTime(2026, 3, 4, 0, 30, 0, 0), 3, at, 0},
        {"a whole day later", DateTime(2026, 3, 4, 20, 0, 0, 0), 3, at, 4},
        {"a week missed: the next day in order", DateTime(2026, 3, 10, 21, 0, 0, 0), 3, at, 4},
        {"the week done: day 1 again", DateTime(2026, 3, 5, 8, 0, 0, 0), 7, at, 1},
        {"the clock a day behind the claim", DateTime(2026, 3, 2, 19, 0, 0, 0), 3, at, 0},
        {"the clock a week behind the claim", DateTime(2026, 2, 24, 20, 0, 0, 0), 3, at, 0},
        {"a claim time that is no date", claim, 3, "yesterday-ish", 1},
    };
    for (const Case& c : cases) {
        DailyRewards* r = RunAt(c.now, c.lastDay, c.claimed);
        EXPECT_EQ(r->availableReward, c.available) << c.what;
        if (c.lastDay == 7 && c.available == 1) {
            EXPECT_EQ(r->lastReward, 0) << "every day shows unclaimed again";
        }
    }
    EXPECT_TRUE(log.Contains("GT>> LastRewardTime holds \"yesterday-ish\", which is not a date; counted as no claim"));
}

TEST_F(DailyRewardsTest, AClaimRecordsTheDayOnceAndTheCountdownWaitsADayOnTheComponentsClock) {
    DailyRewards* r = RunAt(DateTime(2026, 3, 3, 20, 0, 0, 0), 0, "");
    auto& rec = wltest::RecordingAnalytics::Install();
    std::vector<int> shown, already;
    auto a = r->onClaimPrize.Subscribe([&](int d) { shown.push_back(d); });
    auto b = r->onPrizeAlreadyClaimed.Subscribe([&](int d) { already.push_back(d); });
    r->ClaimPrize(2);  // a future day
    EXPECT_TRUE(log.Contains("Cannot Claim this reward! Can only claim reward #1"));
    r->ClaimPrize(1);
    r->ClaimPrize(1);  // again the same day
    EXPECT_EQ(shown, std::vector<int>{1});
    EXPECT_EQ(already, std::vector<int>{1});
    EXPECT_TRUE(log.Contains("Reward already claimed. Try again tomorrow"));
    EXPECT_EQ(rec.design, std::vector<std::string>{"DailyReward:ClaimedDay1"});
    EXPECT_EQ(Stores::EnginePrefs().GetInt(DailyRewards::LAST_REWARD), 1);
    EXPECT_EQ(r->availableReward, 0);
    // The system clock jumping ahead changes nothing; the component's own clock a day on does.
    Clock::Advance(TimeSpan::FromDays(2));
    r->CheckRewards();
    EXPECT_EQ(r->availableReward, 0);
    world.RunFor(3);
    r->timer = r->timer.AddHours(24);
    r->CheckRewards();
    EXPECT_EQ(r->availableReward, 2);
}

}  // namespace
