// For tests of other screens: today's daily reward is taken already, so the main menu opens no reward panel.
#pragma once

#include "platform/engine/base/Clock.h"
#include "platform/storage/Stores.h"

namespace wltest {

inline void NoDailyRewardWaiting() {
    auto& prefs = wl::Stores::EnginePrefs();
    prefs.SetInt("LastReward", 1);
    prefs.SetString("LastRewardTime", wl::Clock::Now().ToRoundTrip());
}

}  // namespace wltest
