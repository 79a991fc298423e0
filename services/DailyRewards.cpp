// The daily reward's schedule, its check and its claim.
#include "services/DailyRewards.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Debug.h"
#include "platform/storage/Stores.h"
#include "services/GAManager.h"

std::vector<DailyRewards::Reward> DailyRewards::Schedule() {
    // An answer costs 25 coins and an auto-answer 60 in play: each day is worth about one or two of them.
    return {
        {25, RewardType::Coins, "sprites/coin"},
        {1, RewardType::AutoAnswer, "sprites/icon_auto_answer"},
        {40, RewardType::Coins, "sprites/coin"},
        {2, RewardType::Answer, "sprites/icon_answer"},
        {60, RewardType::Coins, "sprites/coin"},
        {2, RewardType::AutoAnswer, "sprites/icon_auto_answer"},
        {1, RewardType::GiftBox, "sprites/gift_color"},
    };
}

void DailyRewards::Awake() {
    SingletonForScripts<DailyRewards>::Awake();
    // The base class may have marked this copy for destruction; such a copy must not be kept
    // across scenes.
    if (IsDestroying()) return;
    // Only a root object is kept here; a child shares the fate of its parent.
    if (!gameObject()->transform()->parent()) wl::DontDestroyOnLoad(gameObject());
}

void DailyRewards::Update() {
    if (!isInitialized) return;
    t += wl::Time::deltaTime();
    if (t >= 1) {
        timer = timer.AddSeconds(1);
        t = 0;
    }
}

void DailyRewards::CheckRewards() {
    if (!isInitialized) {
        // The system clock is read once. Later checks use the running timer, so changing the
        // device's time during play does not move it.
        timer = wl::Clock::Now();
        isInitialized = true;
    }
    auto& prefs = wl::Stores::EnginePrefs();
    lastReward = prefs.GetInt(LAST_REWARD, 0);
    const std::string stored = prefs.GetString(LAST_REWARD_TIME, "");
    std::optional<wl::DateTime> last;
    if (!stored.empty()) {
        last = wl::DateTime::ParseRoundTrip(stored);
        if (!last) wl::Debug::LogWarning("GT>> LastRewardTime holds \"" + stored + "\", which is not a date; counted as no claim");
    }
    if (!last) {
        // Without a valid claim time the schedule starts at day 1.
        availableReward = 1;
        return;
    }
    lastRewardTime = *last;
    const wl::TimeSpan difference = timer - lastRewardTime;
    wl::Debug::Log("GT>> Last claim was " + std::to_string(static_cast<long long>(difference.TotalHours())) + " hours ago.");
    // Counts full 24-hour spans, not calendar dates: 23 hours give 0 and 47 hours give 1.
    days = static_cast<int>(std::fabs(difference.TotalHours()) / 24);
    if (difference < wl::TimeSpan::Zero()) {
        wl::Debug::Log("GT>> The clock is behind the last claim: no reward until a day after it");
        // Needed because the absolute value above would turn 30 hours behind into 1 day and
        // release a reward.
        days = 0;
    }
    if (days == 0) {
        availableReward = 0;
        return;
    }
    // After day 7 the week starts again at day 1. The zero is held in memory only; the store keeps
    // 7 until the next claim. Missed days do not reset the week: five days after claiming day 3,
    // day 4 is available.
    if (lastReward >= static_cast<int>(rewards.size())) {
        availableReward = 1;
        lastReward = 0;
    } else {
        availableReward = lastReward + 1;
        wl::Debug::Log("Player can claim prize " + std::to_string(availableReward));
    }
}

void DailyRewards::ClaimPrize(int day) {
    // The range test also protects the rewards index below.
    if (day == availableReward && day > 0 && day <= static_cast<int>(rewards.size())) {
        onClaimPrize.Invoke(day);
        GAManager::Instance().LogDesignEvent("DailyReward:ClaimedDay" + std::to_string(day));
        wl::Debug::Log("Reward [" + std::to_string(rewards[static_cast<size_t>(day - 1)].amount) + "] Claimed!");
        auto& prefs = wl::Stores::EnginePrefs();
        prefs.SetInt(LAST_REWARD, availableReward);
        // Stores the component's own clock, so the CheckRewards call at the end finds a difference
        // of zero and sets availableReward to 0.
        prefs.SetString(LAST_REWARD_TIME, timer.ToRoundTrip());
        prefs.FlushInBackground();
    } else if (lastReward < day) {
        wl::Debug::Log("Cannot Claim this reward! Can only claim reward #" + std::to_string(availableReward));
    } else {
        onPrizeAlreadyClaimed.Invoke(day);
        wl::Debug::Log("Reward already claimed. Try again tomorrow");
    }
    CheckRewards();
}

// Clears the stored claim only; the fields keep their values until the next CheckRewards.
void DailyRewards::Reset() {
    auto& prefs = wl::Stores::EnginePrefs();
    prefs.DeleteKey(LAST_REWARD);
    prefs.DeleteKey(LAST_REWARD_TIME);
    prefs.FlushInBackground();
}
