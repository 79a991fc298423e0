// The game manager: state stack and back, the single instance, database opening, task hand-over, pause events.
#include "core/CoreTest.h"
#include "core/GameManager.h"
#include "core/Reference.h"
#include "core/SingletonForScripts.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "services/AdsManager.h"
#include "services/TapdaqManager.h"
#include "support/RecordingAnalytics.h"
#include "support/ScriptedAdNetwork.h"
#include "ui/Loading.h"

namespace {

// Drives a GameManager through simulated time and checks its state, its broadcasts, the log and
// the objects left in the world. The fixture creates managers on demand and records every state
// broadcast in order. Delayed work is checked just before and just after it is due, by running the
// world for fractions of a second. This small level flow only counts the loads asked of it, so the
// task hand-over can be tested without a real board. The last tests cover the scene registry and
// the script singleton the same way.
class FakeLevelFlow : public LevelFlow {
public:
    int loads = 0;
    void LoadLevel() override { ++loads; }
};

class GameManagerTest : public coretest::CoreTest {
protected:
    // The object name can be chosen so that a test with two managers can look up the second one by
    // name and see that it is gone.
    GameManager* Make(const char* name = "GameManager") {
        return wl::GameObject::Create(name)->AddComponent<GameManager>();
    }
    std::vector<GameState> seen;
    // Declared after the list, so it is initialised later and destroyed earlier: the callback's
    // target exists for as long as the connection does.
    wl::Connection watch = GameManager::onStateChange.Subscribe([this](GameState s) { seen.push_back(s); });
};

TEST_F(GameManagerTest, BackReturnsToTheStateBelowAndReadsThePreviousOneFromTheStack) {
    GameManager* gm = Make();
    gm->SetGameState(GameState::MAINMENU);
    gm->SetGameState(GameState::GAMEPLAY);
    gm->SetGameState(GameState::STORE);
    EXPECT_EQ(gm->previousState, GameState::GAMEPLAY);
    // The stack holds the numeric states, oldest first, with the current one on top: MAINMENU 0,
    // GAMEPLAY 1, STORE 3. The starting state INTRO is not on it.
    EXPECT_EQ(gm->previousStateStack, (std::vector<int>{0, 1, 3}));

    // Going back removes 3 and returns to the 1 now on top; the previous state is then read from
    // the 0 below it. The return is broadcast like any other change but adds no second 1 to the
    // stack.
    gm->OnClickBackButton();
    EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
    EXPECT_EQ(gm->previousState, GameState::MAINMENU);
    EXPECT_EQ(gm->previousStateStack, (std::vector<int>{0, 1}));
    EXPECT_EQ(seen, (std::vector<GameState>{GameState::MAINMENU, GameState::GAMEPLAY, GameState::STORE,
                                            GameState::GAMEPLAY}));
    gm->OutOnCoins();
    EXPECT_EQ(gm->currentState, GameState::STORE);
}

// With nothing to return to, the state remains INTRO, no change is broadcast and a single warning
// is logged.
TEST_F(GameManagerTest, BackWithAnEmptyStackStaysPut) {
    GameManager* gm = Make();
    gm->OnClickBackButton();
    EXPECT_EQ(gm->currentState, GameState::INTRO);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(log.Count(wl::LogLevel::Warning), 1);
}

TEST_F(GameManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsEverything) {
    UserPrefs::Load();
    GameManager* first = Make();
    world.RunFor(0.6f);
    ASSERT_TRUE(first->WordDb() && first->WordDb()->isOpen());
    ASSERT_TRUE(first->DictionaryDb() && first->DictionaryDb()->isOpen());
    first->SetGameState(GameState::GAMEPLAY);

    Make("GameManager (copy)");
    // One step is enough for the copy to be gone.
    world.Step();
    EXPECT_FALSE(wl::GameObject::Find("GameManager (copy)"));
    EXPECT_EQ(GameManager::Instance.Get(), first);
    // Runs past the half second after which a manager opens its databases. Had the copy left
    // anything pending, it would have come due here and disturbed the first manager's state or
    // databases.
    world.RunFor(1.0f);
    EXPECT_EQ(first->currentState, GameState::GAMEPLAY);
    EXPECT_TRUE(first->WordDb()->GetLevelAt(0));
    EXPECT_EQ(GameManager::Instance.Get(), first);
}

TEST_F(GameManagerTest, DatabasesOpenHalfASecondAfterCreationAndWhoeverReadsThemFindsThemOpen) {
    UserPrefs::Load();
    GameManager* gm = Make();
    // The two runs bracket the half second: at 0.4 the accessor still gives nothing, at 0.6 it
    // gives an open database.
    world.RunFor(0.4f);
    EXPECT_FALSE(gm->WordDb());
    world.RunFor(0.2f);  // the open has begun, on its worker
    ASSERT_TRUE(gm->WordDb());
    EXPECT_TRUE(gm->WordDb()->isOpen());
    EXPECT_TRUE(gm->DictionaryDb() && gm->DictionaryDb()->isOpen());
}

TEST_F(GameManagerTest, DatabasesNobodyAsksForAreTakenHalfASecondAfterTheOpenBegan) {
    UserPrefs::Load();
    UserPrefs::currentDBVersion = "an older version";
    GameManager* gm = Make();
    world.RunFor(0.9f);
    // Looks at the field and not at WordDb(), because asking through the accessor would itself
    // fetch the databases. The open begins at 0.5 seconds and is collected at 1.0, so 0.9 is too
    // early and 1.1 late enough.
    EXPECT_FALSE(gm->wordDBServices);  // still the worker's
    world.RunFor(0.2f);
    ASSERT_TRUE(gm->wordDBServices && gm->dictionaryDBServices);
    EXPECT_EQ(UserPrefs::currentDBVersion, wl::Application::version());  // the refresh is recorded
}

TEST_F(GameManagerTest, PauseAndResumeReportTheChapterStepAndState) {
    auto& events = wltest::RecordingAnalytics::Install().design;
    GameManager* gm = Make();
    gm->SetGameState(GameState::GAMEPLAY);
    // The expected values fit chapter (task - 1) / 3 + 1 and step (task - 1) % 3 in C++ integer
    // arithmetic. Task 12 gives 11 / 3 + 1 = 4 and 11 % 3 = 2, while task 0 gives chapter 1 and
    // step -1. Task 13 is past the last reported one.
    struct Case {
        int task;
        bool paused;
        const char* event;  // nullptr: nothing reported
    } cases[] = {{0, true, "ApplicationPause:Lv1Step-1:GAMEPLAY"},
                 {0, false, "ApplicationResume:Lv1Step-1:GAMEPLAY"},
                 {1, true, "ApplicationPause:Lv1Step0:GAMEPLAY"},
                 {4, true, "ApplicationPause:Lv2Step0:GAMEPLAY"},
                 {12, true, "ApplicationPause:Lv4Step2:GAMEPLAY"},
                 {13, true, nullptr}};
    for (auto& c : cases) {
        events.clear();
        UserPrefs::playingLevel = c.task;
        wl::Engine::ApplicationPause(c.paused);
        if (c.event)
            EXPECT_EQ(events, std::vector<std::string>{c.event}) << c.task;
        else
            EXPECT_TRUE(events.empty()) << c.task;
    }
}

TEST_F(GameManagerTest, NextLevelInTheCareerSceneKeepsTheSceneAndPutsADueAdOverTheNewTask) {
    auto& network = wltest::ScriptedAdNetwork::Install();
    GameManager* gm = Make();
    auto* scene = wl::GameObject::Create("Reference");
    auto* reference = scene->AddComponent<Reference>();
    auto* flow = scene->AddComponent<FakeLevelFlow>();
    reference->levelManager = flow;
    ASSERT_EQ(Reference::Instance.Get(), reference);
    auto* ads = wl::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    TapdaqManager* adapter = TapdaqManager::Instance();
    gm->SetGameState(GameState::WORDCOMPLETE);
    // Puts the counter exactly at the threshold, which already makes an ad due.
    ads->adsCount = ads->showAdAfterTasks;
    adapter->IsInterstitialAdLoaded = true;
    // Empties the list of recorded network calls, so that only what NextLevel causes is compared
    // below.
    network.Take();

    gm->NextLevel();
    EXPECT_EQ(flow->loads, 1);
    EXPECT_EQ(network.Take(), std::vector<std::string>{"show iadvert"});
    EXPECT_EQ(ads->adsCount, 0);
    // The load is asked for at once, but the state changes only between 0.05 and 0.15 seconds
    // later.
    world.RunFor(0.05f);
    EXPECT_EQ(gm->currentState, GameState::WORDCOMPLETE);
    world.RunFor(0.1f);
    EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
    EXPECT_EQ(flow->loads, 1);

    // Due but nothing in stock, or in stock but not due: the task alone.
    ads->adsCount = ads->showAdAfterTasks;
    gm->NextLevel();
    // Now the stock is there but the counter is one short, the reverse of the call before. Both
    // calls must load a task without touching the network.
    adapter->IsVideoAdLoaded = true;
    ads->adsCount = ads->showAdAfterTasks - 1;
    gm->NextLevel();
    EXPECT_EQ(flow->loads, 3);
    EXPECT_TRUE(network.Take().empty());
}

TEST_F(GameManagerTest, WithoutAnAdsManagerTheNextTaskStillComesAndTheGapIsLogged) {
    GameManager* gm = Make();
    auto* scene = wl::GameObject::Create("Reference");
    auto* flow = scene->AddComponent<FakeLevelFlow>();
    scene->AddComponent<Reference>()->levelManager = flow;
    gm->NextLevel();
    EXPECT_EQ(flow->loads, 1);
    EXPECT_TRUE(log.Contains("GameManager: no AdsManager; the next task comes without an ad"));
}

TEST_F(GameManagerTest, WithoutALevelFlowTheSceneIsReloadedThroughLoading) {
    wl::SceneManager::RegisterScene("Career", [] {});
    wl::SceneManager::LoadScene("Career");
    world.Step();
    GameManager* gm = Make();
    // The name is a static that an earlier load may have set. Clearing it makes the check below
    // prove that this call wrote it.
    Loading::SceneName.clear();
    gm->LoadNextTask();
    EXPECT_EQ(gm->currentState, GameState::LOADING);
    EXPECT_EQ(Loading::SceneName, "Career");
    // Brackets the two seconds spent in LOADING: 1.9 is still inside, 2.1 is past it.
    world.RunFor(1.9f);
    EXPECT_EQ(gm->currentState, GameState::LOADING);
    world.RunFor(0.2f);
    EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);

    Loading::SceneName.clear();
    gm->Restart();
    EXPECT_EQ(gm->currentState, GameState::LOADING);
    EXPECT_EQ(Loading::SceneName, "Career");
    world.RunFor(2.1f);
    EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
}

TEST_F(GameManagerTest, MenuCallsWithoutAMenuManagerAreReportedAndTransitionsAreBroadcast) {
    expectErrors = true;
    GameManager* gm = Make();
    // Each of the two calls must log its own error, hence the count of 2.
    gm->Next(2);
    gm->Previous();
    EXPECT_EQ(log.Count(wl::LogLevel::Error), 2);
    gm->SetGameState(GameState::MAINMENU);
    GameState done = GameState::INTRO;
    auto c = GameManager::onTransitionComplete.Subscribe([&](GameState s) { done = s; });
    gm->OnTransitionComplete();
    EXPECT_EQ(done, GameState::MAINMENU);
}

TEST_F(GameManagerTest, ReferenceRegistryIsClearedByAnyDestroyedRegistry) {
    auto* a = wl::GameObject::Create("A")->AddComponent<Reference>();
    auto* b = wl::GameObject::Create("B")->AddComponent<Reference>();
    EXPECT_EQ(Reference::Instance.Get(), a);
    // b was never the instance, since the first registry created holds that place. Its destruction
    // still empties Instance although a is alive.
    wl::Destroy(b->gameObject());
    world.Step();
    EXPECT_FALSE(Reference::Instance);
}

// Counts its set-ups: a purchase manager made again after a scene load would register with the store again.
class Purchaser : public SingletonForScripts<Purchaser> {
public:
    static inline int awakes = 0;

protected:
    void Awake() override {
        // The base class decides here which instance stays. The counter goes up for every Awake
        // that runs, a surplus copy's included, so the test reads it before it makes one.
        SingletonForScripts<Purchaser>::Awake();
        ++awakes;
    }
};

TEST_F(GameManagerTest, ScriptSingletonIsMadeOnceSurvivesSceneLoadsAndCopiesGoAway) {
    wl::SceneManager::RegisterScene("Plain", [] { wl::GameObject::Create("Ground"); });
    Purchaser::awakes = 0;
    // No object carries the component yet, so this first call has to create it; the next one must
    // return the same pointer.
    Purchaser* made = Purchaser::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(Purchaser::Instance(), made);

    wl::SceneManager::LoadScene("Plain");
    world.Step();
    world.Step();
    // Proves that the new scene really replaced the old one. Without this the survival check below
    // would also pass if no load had taken place.
    ASSERT_TRUE(wl::GameObject::Find("Ground"));
    EXPECT_EQ(Purchaser::Instance(), made) << "the made instance went with the scene it was made in";
    EXPECT_EQ(Purchaser::awakes, 1);

    wl::GameObject::Create("Copy")->AddComponent<Purchaser>();
    world.Step();
    EXPECT_FALSE(wl::GameObject::Find("Copy"));
    EXPECT_EQ(Purchaser::Instance(), made);
}

}  // namespace
