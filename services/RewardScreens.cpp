/*
 * Stateless helpers that spare the reward screens their own null checks on the managers. Without a
 * GameManager the state reads as INTRO, which makes the billing adapter hold paid orders, and
 * setting a state does nothing.
 */
#include "services/RewardScreens.h"

#include <charconv>
#include <cstdio>

#include "core/GameManager.h"
#include "core/Reference.h"
#include "services/GAManager.h"
#include "ui/Hud.h"
#include "ui/MainMenuScript.h"

namespace reward_screens {

void RefreshCounters() {
    if (Reference::Instance && Reference::Instance->Hud) {
        // If the reference holds something other than a Hud, the cast gives null and the main menu
        // is refreshed instead.
        if (auto* hud = dynamic_cast<Hud*>(Reference::Instance->Hud.Get())) {
            hud->UpdateUIData();
            return;
        }
    }
    if (MainMenuScript::Instance) MainMenuScript::Instance->UpdateUI();
}

GameState State() { return GameManager::Instance ? GameManager::Instance->currentState : GameState::INTRO; }
GameState PreviousState() { return GameManager::Instance ? GameManager::Instance->previousState : GameState::INTRO; }

void SetState(GameState state) {
    if (GameManager::Instance) GameManager::Instance->SetGameState(state);
}

std::string Decimal(float value) {
    char buf[32];
    // For 4.99 this writes "4.99", where std::to_string would write "4.990000".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

std::string Price(const char* prefix, float value) {
    std::string s = prefix;
    s += Decimal(value);
    return s;
}

std::string Clock(const wl::TimeSpan& span) {
    char buf[48];
    // Days are left out, so a span of 25 hours reads "01:00:00".
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", span.Hours(), span.Minutes(), span.Seconds());
    return buf;
}

void LogDesign(const std::string& name) { GAManager::Instance().LogDesignEvent(name); }

}  // namespace reward_screens
