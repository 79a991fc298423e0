// DailyRewards: the daily-reward schedule, which day can be claimed now, the claims in the engine's preference
// store, and the component's own one-second clock.
#pragma once

#include <string>
#include <vector>

#include "core/SingletonForScripts.h"
#include "platform/engine/Event.h"
#include "platform/engine/base/DateTime.h"

// Exactly one, kept across scene loads (made on first use when no scene holds one). All day arithmetic uses its
// clock, which starts at the local time of the first check and then moves one second per second of play.
// A clock behind the last claim never makes a day claimable: a reward is never paid twice by setting the clock
// back. A stored claim time that is no date counts as no claim, with a warning. Main thread only.
class DailyRewards : public SingletonForScripts<DailyRewards> {
public:
    enum class RewardType { Coins = 0, AutoAnswer = 1, Answer = 2, GiftBox = 3 };
    struct Reward {
        int amount = 0;
        RewardType rewardType = RewardType::Coins;
        std::string itemIcon;  // sprite path
    };

    static constexpr const char* LAST_REWARD_TIME = "LastRewardTime";
    static constexpr const char* LAST_REWARD = "LastReward";
    static constexpr const char* FMT = "O";

    // The week of rewards: entry i is day i + 1.
    std::vector<Reward> rewards = Schedule();
    wl::DateTime timer;
    wl::DateTime lastRewardTime;
    int availableReward = 0;  // the day that can be claimed now; 0 = none
    int lastReward = 0;       // the last claimed day; 0 = none
    wl::Event<int> onClaimPrize;
    wl::Event<int> onPrizeAlreadyClaimed;
    float t = 0;
    bool isInitialized = false;
    int days = 0;

    static DailyRewards* instance() { return Instance(); }
    // The game's schedule: coins, auto-answers and answers growing through the week, a gift box on day 7.
    static std::vector<Reward> Schedule();

    void CheckRewards();
    void ClaimPrize(int day);
    void Reset();

protected:
    void Awake() override;
    void Update() override;
};
