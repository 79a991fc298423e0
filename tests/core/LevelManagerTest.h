// Fixture of the level-flow tests: the game manager with its databases, the scene's registry, a HUD and the flow.
#pragma once

#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "story/ExpressionManager.h"
#include "ui/Hud.h"

namespace leveltest {

class LevelManagerTest : public coretest::CoreTest {
protected:
    void SetUp() override { StartApp(); }

    // A run of the app: progress loaded, the game manager with its two databases open, in career play.
    void StartApp() {
        UserPrefs::Load();
        gm = wl::GameObject::Create("GameManager")->AddComponent<GameManager>();
        world.RunFor(0.6f);
        ASSERT_TRUE(gm->WordDb() && gm->WordDb()->isOpen());
        gm->SetGameState(GameState::GAMEPLAY);
    }

    // The smallest career scene: registry, HUD and level flow. The task of UserPrefs.currentLevel is loaded
    // at once instead of after the start wait.
    void OpenScene() {
        auto* root = wl::GameObject::Create("GamePlay");
        ref = root->AddComponent<Reference>();
        auto* hudGo = wl::GameObject::Create("Hud", root->transform());
        hud = hudGo->AddComponent<Hud>();
        // The HUD's message and nudge ends, so what the player would see can be read.
        auto* bonusPanel = wl::GameObject::CreateUI("BonusDisplay", hudGo->transform());
        bonusText = wl::GameObject::CreateUI("Text", bonusPanel->transform())->AddComponent<wl::Text>();
        hud->BonusDisplayText = bonusText;
        nudge = wl::GameObject::CreateUI("FreeCoinsButton", hudGo->transform())->AddComponent<wl::Animator>();
        nudge->SetEnabled(false);
        hud->videoPopEffect = nudge;
        hud->skipLevelButton = wl::GameObject::CreateUI("SkipLevelButton", hudGo->transform());
        lm = wl::GameObject::Create("LevelManager", root->transform())->AddComponent<LevelManager>();
        ref->Hud = hud;
        ref->levelManager = lm;
        world.Step();
        lm->CancelInvoke("LoadLevel");
        lm->LoadLevel();
    }

    // Career play of `task` as the main menu starts it, with the frontier at `unlocked` (at least the task).
    void Play(int task, int unlocked = -1) {
        UserPrefs::playingLevel = task;
        UserPrefs::currentLevel = task;
        UserPrefs::unlockedLevels = unlocked < 0 ? task : unlocked;
        UserPrefs::Save();
        OpenScene();
    }

    // What the HUD does when the finger lifts: the flow reads the word at once, then the word is emptied.
    void Spell(const std::string& word) {
        Hud::currentWord = word;
        lm->CheckCurrentWord();
        Hud::currentWord.clear();
    }

    // Spells and lets the flow's delayed resets run, as the next drag would wait for them.
    void SpellAndSettle(const std::string& word) {
        Spell(word);
        world.RunFor(1.0f);
    }

    levelwords Stored(int levelno) { return gm->WordDb()->GetLevelAt(levelno).value(); }

    // The character is present with one half-second line per situation, the line's text naming it; each line
    // that shows is recorded as its bubble opens.
    void WithCharacter(int showTeacherAfterlevel = 6) {
        auto* go = wl::GameObject::Create("Character");
        auto* bubble = wl::GameObject::CreateUI("Bubble", go->transform());
        auto* text = wl::GameObject::CreateUI("Message", bubble->transform())->AddComponent<wl::Text>();
        bubble->AddComponent<BubbleWatch>()->seen = &expressions;
        bubble->SetActive(false);
        auto* em = go->AddComponent<ExpressionManager>();
        em->showTeacherAfterlevel = showTeacherAfterlevel;
        em->message = text;
        em->exps.resize(10);
        for (auto [state, name] : {std::pair{StateForExpression::Default, "Default"},
                                   {StateForExpression::LevelStart, "LevelStart"},
                                   {StateForExpression::IncorrectAnswer, "IncorrectAnswer"},
                                   {StateForExpression::LevelComplete, "LevelComplete"}})
            em->expressionOnState.push_back({name, state, {{name, nullptr, 0.5f, ExpressionEnum::Normal}}});
    }

    struct BubbleWatch : wl::Behaviour {
        std::vector<std::string>* seen = nullptr;
        void OnEnable() override {
            if (!seen) return;
            if (auto* t = gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<wl::Text>())
                seen->push_back(t->text());
        }
    };

    GameManager* gm = nullptr;
    Reference* ref = nullptr;
    Hud* hud = nullptr;
    wl::Text* bonusText = nullptr;
    wl::Animator* nudge = nullptr;
    LevelManager* lm = nullptr;
    std::vector<std::string> expressions;
};

}  // namespace leveltest
