// WheelOfFortuneDailyReward: a 24-hour timer kept under one key of a store; the base of the reward wheel's
// free spin and of the main menu's daily-challenge lock.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/base/DateTime.h"

namespace wl {
class SettingsStore;
class Text;
}  // namespace wl

// Its clock starts at the local time of the first check and then moves only with play: one second for every
// second of frame time (a fraction left over is dropped), so a clock changed while the game runs does not
// reach it until the next start. Main thread only.
class WheelOfFortuneDailyReward : public wl::Behaviour {
public:
    // Which store holds LAST_REWARD_TIME: the engine's preference store, or the settings store (the intro
    // writes the first-launch time there).
    enum class KeyStore { EnginePrefs, Settings };

    static constexpr const char* FMT = "O";
    std::string LAST_REWARD_TIME = "LastwheelTime";
    KeyStore keyStore = KeyStore::EnginePrefs;
    wl::DateTime timer;
    wl::DateTime lastRewardTime;
    wl::Ref<wl::Text> txtTimeDue;  // the countdown; its parent is the countdown box
    bool isInitialized = false;
    float t = 0;
    // Whether a claim stored a day or more ahead of the clock counts as due. Off for rewards, so setting the
    // clock back never pays twice.
    bool claimAheadCountsAsDue = true;

    // True when no claim is stored, or when 24 hours or more lie between the stored claim and the clock (either
    // way: a claim stored a day or more ahead of the clock counts as due too). A stored text that is no date is
    // reported and read as no claim.
    bool CheckRewards();
    // Stores the clock as the new claim (written to disk at once), then checks.
    void ClaimPrize();
    // Deletes the claim, then checks.
    void ResetTimer();
    // Developer controls: the clock a day or an hour on.
    void OnAdvanceDayClick();
    void OnAdvanceHourClick();

    // What the owner shows after a change; the base shows nothing.
    virtual void UpdateUI() {}

    // The time left until the claim is due again (negative once due).
    wl::TimeSpan Remaining() const;
    // A span as "HH:MM:SS", whole hours first (a clock set back can leave more than a day to wait).
    static std::string FormatCountdown(wl::TimeSpan remaining);

protected:
    // Advances the clock; a derived Update calls it first.
    void Update() override;
    // While the countdown text shows: refreshes the owner once the claim is due, else writes `lead` and the
    // time left.
    void UpdateCountdown(const std::string& lead);

private:
    wl::SettingsStore& Store() const;
};
