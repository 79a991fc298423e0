// The game's start as a player meets it: first launch through the cut-scene into the first task,
// and a later launch from the splash to the main menu.
#include <filesystem>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/storage/Stores.h"
#include "scenes/GameScenes.h"
#include "support/DataFolderTest.h"
#include "support/NoDailyReward.h"
#include "support/Player.h"
#include "support/RecordingAnalytics.h"
#include "ui/IntroScene.h"
#include "ui/Loading.h"
#include "ui/MainMenuScript.h"
#include "ui/PopUp.h"

using namespace wl;

namespace {

class FlowScenarioTest : public wltest::DataFolderTest {
protected:
    void SetUp() override { Launch(); }
    // A start of the app on the data folder (a restart keeps what the last run saved).
    static GameObject* PanelButton(GameState type, const std::string& path) {
        for (PopUp* p : FindObjectsOfType<PopUp>())
            if (p->MenuType == type)
                if (Transform* t = p->transform()->Find(path)) return t->gameObject();
        return nullptr;
    }
    void Launch() {
        Restart();
        analytics = &wltest::RecordingAnalytics::Install();
        wltest::NoDailyRewardWaiting();
        game_scenes::RegisterAll();
        SceneManager::LoadScene(game_scenes::kStartScene);
        world.Step();  // the scene is built at the end of this frame
        world.Step();  // and starts in this one
    }
    std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }
    GameState State() { return GameManager::Instance ? GameManager::Instance->currentState : GameState::INTRO; }
    int Count(const std::string& designEvent) { return analytics->Count(designEvent); }
    wltest::RecordingAnalytics* analytics = nullptr;

};

TEST_F(FlowScenarioTest, FirstLaunchPlaysTheCutSceneAndSkipsIntoTheFirstTask) {
    ASSERT_EQ(ActiveScene(), "Intro");
    EXPECT_TRUE(UserPrefs::isFirstlaunch);
    EXPECT_EQ(Count("Intro:VideoStarted"), 1);
    GameObject* skip = GameObject::Find("IntroCanvasRoot/SkipButton");
    EXPECT_EQ(skip, nullptr);  // hidden for the first 4 s
    world.RunFor(3.9f);
    EXPECT_EQ(GameObject::Find("IntroCanvasRoot/SkipButton"), nullptr);
    world.RunFor(0.2f);
    skip = GameObject::Find("IntroCanvasRoot/SkipButton");
    ASSERT_NE(skip, nullptr);

    SceneManager::SetLoadFrames(90);  // a slow device: the bar must hold at 80 %
    wltest::Tap(world, skip);
    wltest::Tap(world, skip);  // pressed twice: the intro ends once
    EXPECT_EQ(Count("Intro:VideoSkip"), 1);
    EXPECT_EQ(Count("Intro:VideoCompleted"), 1);

    // The main menu scene comes up, then the menu system asks for the career scene through LOADING.
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::LOADING; }, 5));
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_EQ(Loading::SceneName, "GamePlay");
    ASSERT_TRUE(world.RunUntil([] { return FindObjectOfType<Loading>() != nullptr; }, 1));
    Ref<Loading> loading(FindObjectOfType<Loading>());
    world.RunFor(1.0f + 0.7f);  // "LoadScene" after 1 s, then the bar at 150 %/s
    ASSERT_TRUE(loading);
    EXPECT_FLOAT_EQ(loading->fill(), 80);
    EXPECT_NE(ActiveScene(), "GamePlay");
    ASSERT_TRUE(world.RunUntil([&] { return ActiveScene() == "GamePlay"; }, 3));
    EXPECT_EQ(State(), GameState::LOADING);
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY; }, 1));
    // Then the bar completes, the fade runs and takes the loading screen away.
    ASSERT_TRUE(world.RunUntil([&] { return !loading; }, 2));
    EXPECT_EQ(State(), GameState::GAMEPLAY);
    EXPECT_EQ(FindObjectOfType<IntroScene>(true), nullptr);
    EXPECT_FALSE(UserPrefs::isFirstlaunch);
    EXPECT_EQ(Count("GamePlay:Loading"), 1);
    // The analytics starter came with the menu's managers and stayed: started once, with the version.
    EXPECT_EQ(analytics->initialised, 1);
    EXPECT_EQ(analytics->build, Application::version());
}

TEST_F(FlowScenarioTest, ALaterLaunchGoesFromTheSplashToTheMainMenu) {
    // First launch, skipped after 4 s, on into the first task; then quit.
    world.RunFor(4.1f);
    wltest::Tap(world, GameObject::Find("IntroCanvasRoot/SkipButton"));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY; }, 10));

    log.Clear();
    Launch();
    EXPECT_FALSE(UserPrefs::isFirstlaunch);
    EXPECT_EQ(Count("Intro:SplashShown"), 1);
    EXPECT_EQ(Count("Intro:VideoStarted"), 0);
    ASSERT_TRUE(world.RunUntil([&] { return ActiveScene() == "MainMenu"; }, 2));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU; }, 1));
    auto* menu = FindObjectOfType<MainMenuScript>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->gameObject()->activeSelf());  // shown on later launches
    // To the challenge and back by its menu button: Play then means the career again.
    GameObject* challenge = nullptr;
    ASSERT_TRUE(world.RunUntil([&] { return (challenge = GameObject::Find("MainMenu(Clone)/Content/DailyChallengeButton")) != nullptr; }, 2));
    menu->OnAdvanceDayClick();  // the challenge waits a day after the first launch
    wltest::Tap(world, challenge);
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::DAILYCHALLENGE; }, 5));
    EXPECT_EQ(ActiveScene(), "DailyChallenge");
    EXPECT_TRUE(UserPrefs::isDailyChellange());
    ASSERT_TRUE(world.RunUntil([&] { return FindObjectOfType<Loading>() == nullptr; }, 5)) << "the loading screen stays";
    // Home by the pause panel.
    wltest::Tap(world, GameObject::Find("Canvas/Hud/TopBar/PauseButton"));
    GameObject* home = nullptr;
    ASSERT_TRUE(world.RunUntil([&] { return (home = PanelButton(GameState::PAUSED, "Card/IconButtons/HomeButton")); }, 3));
    ASSERT_TRUE(wltest::TapWhenLive(world, home));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU; }, 5));
    // Play from the menu goes to the career scene through the loading screen.
    GameObject* play = nullptr;
    ASSERT_TRUE(world.RunUntil([&] { return (play = GameObject::Find("MainMenu(Clone)/Content/PlayButton")) != nullptr; }, 2));
    ASSERT_TRUE(world.RunUntil([&] { return FindObjectOfType<Loading>() == nullptr; }, 5)) << "the loading screen stays";
    wltest::Tap(world, play);
    wltest::Tap(world, play);  // an impatient second tap while the screen changes
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY; }, 5));
    world.RunFor(3);
    EXPECT_EQ(ActiveScene(), "GamePlay");
    EXPECT_TRUE(UserPrefs::isCareerMode());
}

TEST_F(FlowScenarioTest, TheBackKeyDuringTheLoadingScreenChangesNothing) {
    world.RunFor(4.1f);
    wltest::Tap(world, GameObject::Find("IntroCanvasRoot/SkipButton"));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::LOADING && FindObjectOfType<Loading>(); }, 10));
    // Pressed at every moment of the change of screen, the back key leaves the loading screen to finish its work.
    for (int i = 0; i < 400 && State() != GameState::GAMEPLAY; ++i) {
        Input::EnqueueKey(KeyCode::Escape, true);
        world.Step();
        Input::EnqueueKey(KeyCode::Escape, false);
        world.Step();
    }
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY; }, 5));
    world.RunFor(5);
    EXPECT_EQ(State(), GameState::GAMEPLAY);
    EXPECT_EQ(ActiveScene(), "GamePlay");
    EXPECT_EQ(FindObjectOfType<Loading>(), nullptr);
}

TEST_F(FlowScenarioTest, EveryMenuButtonLeavesTheMenuPlayableWhetherItsPanelIsBuiltOrNot) {
    world.RunFor(4.1f);
    wltest::Tap(world, GameObject::Find("IntroCanvasRoot/SkipButton"));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY; }, 10));
    Launch();
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU && !FindObjectOfType<Loading>(); }, 8));
    for (const char* name : {"DailyRewardButton", "WheelButton"}) {
        SCOPED_TRACE(name);
        GameObject* button = GameObject::Find(std::string("MainMenu(Clone)/Content/") + name);
        ASSERT_NE(button, nullptr);
        wltest::Tap(world, button);
        world.RunFor(1);
        // Its panel, when there is one, and back; otherwise the menu as it was.
        bool panelShown = false;
        for (PopUp* p : FindObjectsOfType<PopUp>()) panelShown = panelShown || p->MenuType == State();
        if (State() != GameState::MAINMENU) {
            EXPECT_TRUE(panelShown) << "the state " << GameStateName(State()) << " has nothing on screen";
            Input::EnqueueKey(KeyCode::Escape, true);
            world.Step();
            Input::EnqueueKey(KeyCode::Escape, false);
            world.RunFor(1);
        }
        // The wheel takes no back key: its close button leaves it.
        for (PopUp* p : FindObjectsOfType<PopUp>()) {
            if (p->MenuType == GameState::WHEELOFFORTUNE && State() == GameState::WHEELOFFORTUNE) {
                ASSERT_TRUE(wltest::TapWhenLive(world, p->transform()->Find("Card/CloseButton")->gameObject()));
            }
        }
        world.RunFor(0.5f);
        ASSERT_EQ(State(), GameState::MAINMENU);
    }
    GameObject* play = GameObject::Find("MainMenu(Clone)/Content/PlayButton");
    ASSERT_TRUE(wltest::TapWhenLive(world, play));
    EXPECT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY; }, 6));
}

}  // namespace
