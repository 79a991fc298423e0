// Builds every registered scene and template and checks the wiring each one promises.
#include <filesystem>
#include <functional>
#include <map>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Reference.h"
#include "platform/engine/Application.h"
#include "platform/storage/Stores.h"
#include "scenes/GameScenes.h"
#include "support/DataFolderTest.h"
#include "ui/FadeController.h"
#include "board/AnswersContainer.h"
#include "board/HandTutorial.h"
#include "board/LetterContainer.h"
#include "board/WordContainer.h"
#include "ui/Hud.h"
#include "ui/IntroScene.h"
#include "ui/Loading.h"
#include "ui/MainMenu.h"
#include "ui/MenuManager.h"
#include "ui/PopUp.h"
#include "ui/SoundManager.h"
#include "ui/SubMenuManager.h"
#include "ui/Toast.h"

using namespace wl;

namespace {

class SweepTest : public wltest::DataFolderTest {
protected:
    void SetUp() override { game_scenes::RegisterAll(); }
};

// What each scene promises once it has been built and has run a frame.
const std::map<std::string, std::function<void()>>& SceneChecks() {
    static const std::map<std::string, std::function<void()>> checks = {
        {"Intro",
         [] {
             auto* intro = FindObjectOfType<IntroScene>(true);
             ASSERT_NE(intro, nullptr);
             EXPECT_TRUE(intro->introTimeline);
             EXPECT_TRUE(intro->introCanvas);
             EXPECT_TRUE(intro->IntroVideoPlanel);
             EXPECT_TRUE(intro->skipButton);
             EXPECT_TRUE(intro->FakeSplash);
         }},
        {"GamePlay",
         [] {
             ASSERT_TRUE(Reference::Instance);
             auto* hud = dynamic_cast<Hud*>(Reference::Instance->Hud.Get());
             ASSERT_NE(hud, nullptr);
             EXPECT_TRUE(Reference::Instance->levelManager);
             GameObject* manager = GameObject::Find("Manager");
             ASSERT_NE(manager, nullptr);
             EXPECT_NE(manager->GetComponent<LevelManager>(), nullptr);
             EXPECT_NE(GameObject::Find("LettersContainerImg"), nullptr);
             EXPECT_TRUE(hud->wordContainer && hud->letterContainer && hud->answersContainer && hud->handToturial);
             EXPECT_TRUE(hud->CoinsCount && hud->levelNo && hud->AnsCount && hud->AutoCompleteCount && hud->BonusCountFill);
             EXPECT_TRUE(hud->BGImage);
             // The eight anchors the flying coins start from and land on.
             for (const auto* anchor : {&hud->CoinsEffectPosition_Answer_Start, &hud->CoinsEffectPosition_Answer_End,
                                        &hud->CoinsEffectPosition_AutoAnswer_End, &hud->CoinsEffectPosition_Hints_Start,
                                        &hud->CoinsEffectPosition_Hints_End, &hud->CoinsEffectPosition_FreeCoins_Start,
                                        &hud->CoinsEffectPosition_FreeCoins_Start2,
                                        &hud->CoinsEffectPosition_FreeCoins_End})
                 EXPECT_TRUE(*anchor);
         }},
        {"MainMenu",
         [] {
             ASSERT_TRUE(GameManager::Instance);
             ASSERT_TRUE(MenuManager::Instance);
             EXPECT_EQ(MenuManager::Instance->AllMenu.size(), 3u);
             EXPECT_EQ(MenuManager::Instance->AllMenu[0].StateScene, "MainMenu");
             EXPECT_EQ(MenuManager::Instance->AllMenu[1].StateScene, "GamePlay");
             EXPECT_EQ(MenuManager::Instance->AllMenu[2].StateScene, "DailyChallenge");
             EXPECT_TRUE(MenuManager::Instance->fadeController);
             ASSERT_TRUE(SubMenuManager::Instance);
             for (auto& entry : SubMenuManager::Instance->subMenus)
                 EXPECT_NE(Resources::LoadTemplate(entry.path), nullptr) << entry.path;
             ASSERT_TRUE(SoundManager::Instance);
             auto* sm = SoundManager::Instance.Get();
             EXPECT_TRUE(sm->backgroundMusic && sm->soundeffect && sm->popupSounds && sm->loopingSounds);
             for (auto& clip : sm->clips) EXPECT_TRUE(clip.clip) << SoundNameText(clip.name);
             EXPECT_EQ(sm->clips.size(), static_cast<size_t>(kSoundNamesCount - 1));
             EXPECT_TRUE(FadeController::Instance && FadeController::Instance->animator && FadeController::Instance->img);
             EXPECT_EQ(GameManager::Instance->currentState, GameState::MAINMENU);
             EXPECT_NE(FindObjectOfType<MainMenu>(), nullptr);
         }},
    };
    return checks;
}

TEST_F(SweepTest, EverySceneBuildsWithoutErrorsAndKeepsItsPromises) {
    for (const std::string& name : SceneManager::SceneNames()) {
        SCOPED_TRACE(name);
        Restart();
        game_scenes::RegisterAll();
        SceneManager::LoadScene(name);
        world.Step();
        world.Step();
        EXPECT_EQ(SceneManager::GetActiveScene().name(), name);
        if (auto it = SceneChecks().find(name); it != SceneChecks().end()) it->second();
    }
}

TEST_F(SweepTest, EveryTemplateInstantiatesWithItsParts) {
    const std::map<std::string, std::function<void(GameObject*)>> checks = {
        {"Toast",
         [](GameObject* go) {
             auto* toast = go->GetComponentInChildren<Toast>(true);
             ASSERT_NE(toast, nullptr);
             EXPECT_TRUE(toast->activityIndicator);
             EXPECT_NE(go->GetComponentInChildren<Text>(true), nullptr);
             EXPECT_NE(go->GetComponentInChildren<CanvasGroup>(true), nullptr);
         }},
        {"Panels/Loading",
         [](GameObject* go) {
             auto* loading = go->GetComponent<Loading>();
             ASSERT_NE(loading, nullptr);
             EXPECT_TRUE(loading->loadingFill);
             ASSERT_NE(go->GetComponent<PopUp>(), nullptr);
             EXPECT_EQ(go->GetComponent<PopUp>()->MenuType, GameState::LOADING);
         }},
        {"Menus/MainMenu",
         [](GameObject* go) {
             auto* menu = go->GetComponent<MainMenu>();
             ASSERT_NE(menu, nullptr);
             EXPECT_TRUE(menu->content);
             EXPECT_NE(go->transform()->Find("Content/PlayButton"), nullptr);
             EXPECT_NE(go->transform()->Find("Content/DailyChallengeButton"), nullptr);
         }},
    };
    for (const std::string& path : Resources::TemplatePaths()) {
        SCOPED_TRACE(path);
        GameObject* go = Instantiate(Resources::LoadTemplate(path));
        ASSERT_NE(go, nullptr);
        world.Step();
        if (auto it = checks.find(path); it != checks.end()) it->second(go);
        Destroy(go);
        world.Step();
    }
}

}  // namespace
