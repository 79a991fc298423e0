// The main menu's first-launch rule and its two ways into play.
#include "ui/MainMenu.h"

#include "core/DailyChallengeManager.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/GameObject.h"

// Hides the content, then clears and saves the flag in the same pass, so later starts of this menu
// show the content again even if the game is closed straight after.
void MainMenu::Start() {
    if (UserPrefs::isFirstlaunch) {
        if (content) content->SetActive(false);
        UserPrefs::isFirstlaunch = false;
        UserPrefs::Save();
    }
}

void MainMenu::OnClickPlay() {
    if (!GameManager::Instance || leaving_) return;
    leaving_ = true;
    UserPrefs::currentGameType = UserPrefs::GameType::Career;  // also after a challenge
    // The level is set before Next, which begins the change of screen, so the career opens on the
    // saved playingLevel.
    UserPrefs::currentLevel = UserPrefs::playingLevel;
    GameManager::Instance->Next(0);
}

void MainMenu::OnClickDailyChallenge() {
    if (!GameManager::Instance || leaving_) return;
    leaving_ = true;
    UserPrefs::currentGameType = UserPrefs::GameType::DailyChallenge;
    DailyChallengeManager::challengeType = DailyChallengeManager::ChallengeType::DailyChallenge;
    GameManager::Instance->Next(1);
}
