// Menus and pop-up panels following the game state: Next and Previous, refused entries, panel
// replacement, and the toast's hide delay.
#include <filesystem>

#include "core/GameManager.h"
#include "platform/engine/Application.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/DataFolderTest.h"
#include "ui/Loading.h"
#include "ui/MenuManager.h"
#include "ui/PopUp.h"
#include "ui/SubMenuManager.h"
#include "ui/Toast.h"

using namespace wl;

namespace {

class NavigationTest : public wltest::DataFolderTest {
protected:
    void SetUp() override {
        for (const char* name : {"Home", "Play", "Quiz"}) SceneManager::RegisterScene(name, [] {});
        Resources::RegisterTemplate("Test/Overlay", MakeTemplate("Overlay", [](GameObject&) {}));
        SceneManager::LoadScene("Home");
        world.Step();
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        DontDestroyOnLoad(gm->gameObject());
        // Stands in for the loading screen: LOADING loads the named scene.
        loadingScreen = GameManager::onStateChange.Subscribe([](GameState s) {
            if (s == GameState::LOADING) SceneManager::LoadSceneAsync(Loading::SceneName);
        });
    }
    static Menu MakeMenu(const std::string& scene, GameState state, std::vector<int> next) {
        Menu m;
        m.StateScene = scene;
        m.gameState = state;
        m.NextState = std::move(next);
        m.isSmoothTransition = false;
        return m;
    }
    // 0: Home with an overlay template; 1: Play; 2: Quiz (Custom previous: always back to Play).
    MenuManager* MakeMenus() {
        Engine::BuildScope scope;
        auto* mm = GameObject::Create("MenuManager")->AddComponent<MenuManager>();
        Menu home = MakeMenu("Home", GameState::MAINMENU, {1, 2});
        home.StatePrefab = Resources::LoadTemplate("Test/Overlay");
        Menu play = MakeMenu("Play", GameState::GAMEPLAY, {2});
        Menu quiz = MakeMenu("Quiz", GameState::DAILYCHALLENGE, {1});
        quiz.previousStateMode = PreviousStateMode::Custom;
        quiz.PreviousState = 1;
        mm->AllMenu = {home, play, quiz};
        return mm;
    }
    void Arrive() {
        world.RunUntil([&] { return gm->currentState != GameState::LOADING; }, 1);
    }
    std::string Scene() { return SceneManager::GetActiveScene().name(); }

    GameManager* gm = nullptr;
    Connection loadingScreen;
};

TEST_F(NavigationTest, NextAndPreviousFollowTheStackOrTheDesignedMenu) {
    MenuManager* mm = MakeMenus();
    // Entering a menu with a template in the active scene: its state at once, no loading screen.
    EXPECT_EQ(gm->currentState, GameState::MAINMENU);
    EXPECT_NE(GameObject::Find("Overlay(Clone)"), nullptr);

    gm->Next(0);  // Home -> Play, through LOADING (the game manager hands over to the menu graph)
    EXPECT_EQ(gm->currentState, GameState::LOADING);
    world.RunFor(0.2f);
    Arrive();
    EXPECT_EQ(Scene(), "Play");
    EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
    EXPECT_EQ(mm->currentMenu->PreviousState, 0);  // UseStack recorded where it came from

    mm->Next(0);  // Play -> Quiz
    world.RunFor(0.2f);
    Arrive();
    EXPECT_EQ(Scene(), "Quiz");
    gm->Previous();  // Custom: back to the designed menu (Play)
    world.RunFor(0.2f);
    Arrive();
    EXPECT_EQ(Scene(), "Play");
    mm->Previous();  // Play's stack entry: Home
    world.RunFor(0.2f);
    Arrive();
    EXPECT_EQ(Scene(), "Home");
    EXPECT_EQ(gm->currentState, GameState::MAINMENU);
    EXPECT_NE(GameObject::Find("Overlay(Clone)"), nullptr);
}

TEST_F(NavigationTest, RefusedEntriesKeepTheCurrentMenuAndSayWhy) {
    expectErrors = true;
    MenuManager* mm = MakeMenus();
    mm->AllMenu.push_back(MakeMenu("Home", GameState::SETTINGS, {0}));   // 3: same scene, no template
    mm->AllMenu.push_back(MakeMenu("Nowhere", GameState::STORE, {0}));   // 4: no such scene
    mm->currentMenu = &mm->AllMenu[0];
    mm->AllMenu[0].NextState = {3, 4, 9};
    int transitions = 0;
    auto c = GameManager::onTransitionComplete.Subscribe([&](GameState) { ++transitions; });

    mm->Next(0);
    EXPECT_TRUE(log.Contains("Same Scene"));
    EXPECT_TRUE(log.Contains("Menu Prefab and Scene not found"));
    EXPECT_EQ(mm->currentMenu, &mm->AllMenu[0]);
    EXPECT_EQ(gm->currentState, GameState::MAINMENU);
    mm->Next(1);
    EXPECT_TRUE(log.Contains("Scene not found"));
    EXPECT_EQ(mm->currentMenu, &mm->AllMenu[0]);
    EXPECT_EQ(transitions, 2);  // listeners still hear the current state
    mm->Next(2);
    EXPECT_TRUE(log.Contains("Index out of range"));
    mm->AllMenu[0].NextState.clear();
    mm->Next(0);
    EXPECT_TRUE(log.Contains("Next state can not be zero"));
    EXPECT_EQ(mm->currentMenu, &mm->AllMenu[0]);
}

TEST_F(NavigationTest, PanelsAreReplacedOrKeptAsTheirEntrySays) {
    expectErrors = true;
    auto panel = [](GameState type) {
        return MakeTemplate("Panel", [type](GameObject& root) { root.AddComponent<PopUp>()->MenuType = type; });
    };
    Resources::RegisterTemplate("Test/Pause", panel(GameState::PAUSED));
    Resources::RegisterTemplate("Test/Settings", panel(GameState::SETTINGS));
    Resources::RegisterTemplate("Test/Store", panel(GameState::STORE));
    SubMenuManager* smm;
    {
        Engine::BuildScope scope;
        smm = GameObject::Create("SubMenuManager")->AddComponent<SubMenuManager>();
        SubMenu pause{"Test/Pause", GameState::PAUSED};
        SubMenu settings{"Test/Settings", GameState::SETTINGS};
        SubMenu store{"Test/Store", GameState::STORE};
        store.AutoDestroyOnNext = false;
        SubMenu missing{"Test/Missing", GameState::RATEUS};
        smm->subMenus = {pause, settings, store, missing};
    }
    gm->SetGameState(GameState::PAUSED);
    EXPECT_TRUE(log.Contains("SMM State change"));
    EXPECT_TRUE(log.Contains("Ins: Test/Pause"));
    Ref<GameObject> pausePanel = smm->currentSubMenu;
    ASSERT_TRUE(pausePanel);
    gm->SetGameState(GameState::SETTINGS);  // replaces the pause panel
    world.Step();
    EXPECT_FALSE(pausePanel);
    gm->SetGameState(GameState::STORE);
    Ref<GameObject> store = smm->currentSubMenu;
    gm->SetGameState(GameState::GAMEPLAY);  // no panel for this state: what is on screen stays
    EXPECT_EQ(smm->currentSubMenu, store);
    gm->SetGameState(GameState::STORE);  // kept, not made again
    world.Step();
    EXPECT_EQ(smm->currentSubMenu, store);
    EXPECT_EQ(FindObjectsOfType<PopUp>().size(), 1u);
    gm->SetGameState(GameState::PAUSED);  // the store's entry keeps it when another opens
    world.Step();
    EXPECT_TRUE(store);
    gm->SetGameState(GameState::RATEUS);
    EXPECT_TRUE(log.Contains("SubmenuNotFount at path Test/Missing"));
}

TEST_F(NavigationTest, ASecondToastMessageRestartsTheHideDelay) {
    Resources::RegisterTemplate("Toast", MakeTemplate("Toast", [](GameObject& root) {
        GameObject* strip = GameObject::CreateUI("Strip", root.transform());
        strip->AddComponent<CanvasGroup>();
        GameObject::CreateUI("Message", strip->transform())->AddComponent<Text>();
        root.AddComponent<Toast>();
    }));
    Toast* toast = Toast::current();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(Toast::current(), toast);
    auto* group = FindObjectOfType<CanvasGroup>();
    EXPECT_EQ(group->alpha, 0);
    toast->Show("Coming soon", 1.5f);
    world.RunFor(1.0f);
    toast->Show("Still coming", 1.5f);
    world.RunFor(1.0f);  // 2 s after the first: still shown
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(FindObjectOfType<Text>()->text(), "Still coming");
    world.RunFor(0.6f);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(Toast::isActivityIndicatorEnabled());
}

}  // namespace
