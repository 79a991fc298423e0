// The career wheel as a player's hand meets it: when it takes a word, the buttons that spell one, and a drag
// through them; shared by the scenario tests that play tasks through the pointer path.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/LetterButton.h"
#include "board/AnswersContainer.h"
#include "board/LetterContainer.h"
#include "board/WordItem.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/Scene.h"
#include "scenes/GameScenes.h"
#include "support/Player.h"
#include "ui/Hud.h"
#include "story/LevelDescription.h"
#include "ui/Loading.h"

namespace wltest {

// The career scene started at `task` for a player past the first launch, as Play from the menu or
// `--scene GamePlay` would, with its first frame stepped.
inline void OpenCareerAt(wl::HeadlessWorld& world, int task) {
    UserPrefs::playingLevel = UserPrefs::currentLevel = UserPrefs::unlockedLevels = task;
    UserPrefs::isFirstlaunch = false;
    UserPrefs::Save();
    game_scenes::RegisterAll();
    wl::SceneManager::LoadScene("GamePlay");
    world.Step();
}

// For tests about other things: the step tutorial's answer (task 6) and auto-answer (task 9) steps are passed,
// so no grey backdrop waits for their buttons. Call after the start has read the player's progress.
inline void PassStepTutorial() {
    UserPrefs::currentTutorialIndex = 1;
    UserPrefs::isAutoCompleteToturialDone = true;
}

// The story panel that opens a career task, closed as a reader done with it would (its own tests play it).
inline void PassStoryPanel() {
    if (auto* story = wl::FindObjectOfType<LevelDescription>()) story->OnClickContinue();
}

// The wheel is idle, every letter stands in its place and the level flow takes words. A story panel still up
// is passed first.
inline bool WheelReady() {
    PassStoryPanel();
    Hud* hud = wl::FindObjectOfType<Hud>();
    LevelManager* flow = wl::FindObjectOfType<LevelManager>();
    if (!hud || !flow || !flow->currentLevel || !hud->letterContainer) return false;
    // A task may load while the loading screen still covers the board; its letters take touches once it is gone.
    if (wl::FindObjectOfType<Loading>()) return false;
    if (LevelManager::isLevelCompleted || LetterButton::isPointerDown || !hud->enableGetAutoAns) return false;
    const auto& buttons = hud->letterContainer->allButtons;
    if (buttons.size() != hud->allLetters.size() || buttons.empty()) return false;
    for (auto& b : buttons) {
        if (!b || !b->gameObject()->activeInHierarchy() || b->isLock || b->isUsed) return false;
        wl::Vector3 d = b->transform()->localPosition() - b->targetPosition;
        if (d.x * d.x + d.y * d.y > 1) return false;
    }
    return true;
}

// The touch areas of the wheel's buttons spelling `letters`, one button per letter, in wheel order.
inline std::vector<wl::GameObject*> WheelPath(const std::string& letters) {
    std::vector<wl::GameObject*> path;
    Hud* hud = wl::FindObjectOfType<Hud>();
    if (!hud || !hud->letterContainer) {
        ADD_FAILURE() << "no wheel to spell " << letters << " on";
        return path;
    }
    std::vector<LetterButton*> left;
    for (auto& b : hud->letterContainer->allButtons) left.push_back(b.Get());
    for (char c : letters) {
        auto it = std::find_if(left.begin(), left.end(), [c](LetterButton* b) { return b->GetLetter() == c; });
        if (it == left.end()) {
            ADD_FAILURE() << "no button left for " << c << " on the wheel " << hud->allLetters;
            return path;
        }
        path.push_back((*it)->rayCastReceiver ? (*it)->rayCastReceiver->gameObject() : (*it)->gameObject());
        left.erase(it);
    }
    return path;
}

// Every slot of the word's answer row shows its letter.
inline bool RowShown(const std::string& word) {
    Hud* hud = wl::FindObjectOfType<Hud>();
    if (!hud || !hud->answersContainer) return false;
    auto slots = hud->answersContainer->SlotsOf(word);
    if (slots.empty()) return false;
    for (WordItem* s : slots)
        if (!s->text->enabled()) return false;
    return true;
}

inline wl::Vector2 WheelCentre() { return ScreenPointOf(wl::GameObject::Find("LettersContainerImg")); }

// Presses the word's first letter and slides through the rest, each leg by way of the wheel's centre (so a
// straight slide never crosses another letter), then lifts.
inline void DragWord(wl::HeadlessWorld& world, const std::string& word) {
    wl::Vector2 centre = WheelCentre();
    Drag(world, WheelPath(word), &centre);
}

}  // namespace wltest
