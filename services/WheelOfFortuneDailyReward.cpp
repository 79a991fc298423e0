// The 24-hour timer: its clock, the stored claim and the countdown text.
#include "services/WheelOfFortuneDailyReward.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Time.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/Stores.h"
#include "platform/ui/Text.h"

wl::SettingsStore& WheelOfFortuneDailyReward::Store() const {
    return keyStore == KeyStore::Settings ? wl::Stores::Settings() : wl::Stores::EnginePrefs();
}

bool WheelOfFortuneDailyReward::CheckRewards() {
    if (!isInitialized) {
        timer = wl::Clock::Now();
        isInitialized = true;
    }
    const std::string stored = Store().GetString(LAST_REWARD_TIME);
    // lastRewardTime is left as it was on this path, which is why ResetTimer sets it by hand.
    if (stored.empty()) return true;
    auto parsed = wl::DateTime::ParseRoundTrip(stored);
    if (!parsed) {
        // A damaged value must not lock the player out for good: the next claim writes a sound one.
        wl::Debug::LogWarning("GT>> " + LAST_REWARD_TIME + " holds no date (\"" + stored + "\"); counted as no claim");
        return true;
    }
    lastRewardTime = *parsed;
    // With the flag off this returns before fabs can turn a claim 30 hours ahead into one that is
    // due.
    if (!claimAheadCountsAsDue && timer < lastRewardTime) return false;
    const double hours = std::fabs((timer - lastRewardTime).TotalHours());
    // Whole hours are divided by 24 as integers: 23.9 hours give 23 / 24 = 0 and are not due, 24.0
    // give 1 and are.
    return static_cast<long long>(hours) / 24 >= 1;
}

void WheelOfFortuneDailyReward::ClaimPrize() {
    // Without a first check timer would still hold its default and be stored as the claim.
    if (!isInitialized) CheckRewards();
    wl::SettingsStore& store = Store();
    store.SetString(LAST_REWARD_TIME, timer.ToRoundTrip());
    store.FlushInBackground();
    // Reads the claim back into lastRewardTime, from which Remaining counts.
    CheckRewards();
}

void WheelOfFortuneDailyReward::ResetTimer() {
    wl::SettingsStore& store = Store();
    store.DeleteKey(LAST_REWARD_TIME);
    store.FlushInBackground();
    lastRewardTime = wl::DateTime::MinValue();
    CheckRewards();
}

void WheelOfFortuneDailyReward::OnAdvanceDayClick() {
    timer = timer.AddDays(1);
    CheckRewards();
}

void WheelOfFortuneDailyReward::OnAdvanceHourClick() {
    timer = timer.AddHours(1);
    CheckRewards();
}

void WheelOfFortuneDailyReward::Update() {
    // The clock stands still until the first check has set it.
    if (!isInitialized) return;
    t += wl::Time::deltaTime();
    if (t >= 1) {
        timer = timer.AddSeconds(1);
        t = 0;
    }
}

void WheelOfFortuneDailyReward::UpdateCountdown(const std::string& lead) {
    if (!txtTimeDue || !txtTimeDue->gameObject()->activeInHierarchy()) return;
    const wl::TimeSpan remaining = Remaining();
    // In the wheel, UpdateUI then hides the countdown box, so this stops by itself on the next
    // frame.
    if (remaining <= wl::TimeSpan::Zero())
        UpdateUI();
    else
        txtTimeDue->SetText(lead + FormatCountdown(remaining));
}

wl::TimeSpan WheelOfFortuneDailyReward::Remaining() const {
    return lastRewardTime + wl::TimeSpan::FromHours(24) - timer;
}

std::string WheelOfFortuneDailyReward::FormatCountdown(wl::TimeSpan remaining) {
    if (remaining < wl::TimeSpan::Zero()) remaining = wl::TimeSpan::Zero();
    // Hours come from the whole span, since an hours part would wrap at 24: a wait of 25 hours and
    // 5 seconds reads 25:00:05.
    const long long hours = remaining.Ticks() / wl::TimeSpan::TicksPerHour;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", hours, remaining.Minutes(), remaining.Seconds());
    return text;
}
