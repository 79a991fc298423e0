// EarlyTaskHand: shows the pointing hand for each new target word of the first five career tasks.
#include "ui/EarlyTaskHand.h"

#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "ui/Hud.h"

void EarlyTaskHand::OnEnable() {
    nextWord_ = LevelManager::onGetNextWord.Subscribe([this] { OnGetNewWord(); });
}

void EarlyTaskHand::OnDisable() { nextWord_ = wl::Connection(); }

void EarlyTaskHand::OnGetNewWord() {
    if (!hud || !UserPrefs::isCareerMode() || UserPrefs::playingLevel > lastGuidedTask) return;
    hud->isAutoCompleteAvailed = true;
    hud->ActiveHandToturial(startDelay);
}
