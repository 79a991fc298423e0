// What the reward screens (store, offers, daily reward, wheel) share: refreshing the counters of the screen
// under them, the game state, and the texts of prices and countdowns.
#pragma once

#include <string>

#include "core/GameState.h"
#include "platform/engine/base/TimeSpan.h"

namespace reward_screens {

// The gameplay HUD's counters when a gameplay scene is up, otherwise the main menu's, when it is up.
void RefreshCounters();
GameState State();
GameState PreviousState();
void SetState(GameState state);
// A price as its shortest decimal text ("4.99", "10", "0.5").
std::string Decimal(float value);
// `prefix` and the price ("$" and "1.99"), built by appending (gcc 12 misreads a short literal + a string).
std::string Price(const char* prefix, float value);
// "{0:D2}:{1:D2}:{2:D2}" of the span's hours, minutes and seconds components.
std::string Clock(const wl::TimeSpan& span);
void LogDesign(const std::string& name);

}  // namespace reward_screens
