// The main menu and the level list as a player meets them, through the pointer path: a later launch lands on
// the menu, Play resumes the saved task, the daily challenge waits a day after the first launch with its
// countdown; the level list opens from the HUD and the pause panel, replays a chapter from its first step,
// buys the next one, sends a player short of coins to the store, and scrolls by drag and wheel.
// WL_MENU_SHOTS=<folder> also writes the screens looked at as pictures.
#include <cstdlib>
#include <memory>
#include <string>

#include "board/LetterContainer.h"
#include "board/HandTutorial.h"
#include "board/TutorialManager.h"
#include "core/Constants.h"
#include "core/DailyChallengeManager.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/base/Clock.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/storage/Stores.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/CareerPlay.h"
#include "support/DataFolderTest.h"
#include "support/NoDailyReward.h"
#include "support/Player.h"
#include "support/RecordingAnalytics.h"
#include "ui/Hud.h"
#include "ui/LevelButton.h"
#include "ui/LevelSelection.h"
#include "ui/MainMenuScript.h"
#include "ui/PopUp.h"
#include "ui/SubMenuManager.h"

using namespace wl;

namespace {

const DateTime kFirstLaunch{2026, 12, 30, 20, 15, 0, 60};

class MainMenuScenarioTest : public wltest::DataFolderTest {
protected:
    MainMenuScenarioTest() {
        if (const char* folder = std::getenv("WL_MENU_SHOTS")) shots = folder;
    }
    // A start of the app at `now` on the data folder (a restart keeps what the last run saved).
    void Launch(DateTime now, int width = 1080, int height = 1920) {
        Restart();
        Clock::SetFixed(now);
        if (adsFill >= 0) AdNetwork::Install(std::make_unique<HouseAdNetwork>(HouseAdSettings{adsFill, 0.5f, 7}));
        backend = std::make_unique<HeadlessBackend>(width, height);
        size = std::to_string(width) + "x" + std::to_string(height);
        analytics = &wltest::RecordingAnalytics::Install();
        wltest::NoDailyRewardWaiting();
        game_scenes::RegisterAll();
        SceneManager::LoadScene(game_scenes::kStartScene);
        world.Step();
        world.Step();
    }
    // The first launch, skipped into the first task.
    void FirstLaunch() {
        Launch(kFirstLaunch);
        world.RunFor(4.1f);
        wltest::Tap(world, GameObject::Find("IntroCanvasRoot/SkipButton"));
        ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY; }, 10));
    }
    // A later launch, on to the menu with its buttons up.
    void LaterLaunch(DateTime now, int width = 1080, int height = 1920) {
        Launch(now, width, height);
        ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU && MenuButton("PlayButton"); }, 5));
        ASSERT_TRUE(world.RunUntil([&] { return !GameObject::Find("Loading(Clone)"); }, 5));
        world.RunFor(0.6f);
    }
    GameState State() const { return GameManager::Instance ? GameManager::Instance->currentState : GameState::INTRO; }
    std::string Scene() const { return SceneManager::GetActiveScene().name(); }
    GameObject* MenuButton(const std::string& path) { return GameObject::Find("MainMenu(Clone)/Content/" + path); }
    bool ChallengeLocked() {
        GameObject* lock = GameObject::Find("MainMenu(Clone)/Content/DailyChallengeButton/Lock");
        return lock && lock->activeInHierarchy();
    }
    std::string Countdown() {
        GameObject* t = GameObject::Find("MainMenu(Clone)/Content/DailyChallengeButton/Countdown/TimeDue");
        return t ? t->GetComponent<Text>()->text() : "";
    }
    // A later launch on a player at `task`, on into it by the menu's Play.
    void PlayAt(int task, int unlocked, int coins) {
        UserPrefs::playingLevel = UserPrefs::currentLevel = task;
        UserPrefs::unlockedLevels = unlocked;
        UserPrefs::TotalCoins = coins;
        UserPrefs::isFirstlaunch = false;
        UserPrefs::Save();
        LaterLaunch(kFirstLaunch);
        wltest::Tap(world, MenuButton("PlayButton"));
        ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY && Scene() == "GamePlay"; }, 6));
        ASSERT_TRUE(world.RunUntil([&] { return !GameObject::Find("Loading(Clone)"); }, 5));
        world.RunFor(1);
    }
    LevelSelection* List() { return FindObjectOfType<LevelSelection>(); }
    LevelButton* Entry(int chapter) { return List()->levels()[static_cast<size_t>(chapter)].Get(); }
    // The entry's own look, whether or not its row is in the window now.
    bool Shown(LevelButton* e, const char* child) {
        for (Transform* t = e->transform()->Find(child); t && t != e->transform(); t = t->parent())
            if (!t->gameObject()->activeSelf()) return false;
        return e->transform()->Find(child) != nullptr;
    }
    std::string Number(LevelButton* e) { return e->LevelCount->text(); }
    // The entry lies wholly inside the list's window.
    bool InView(LevelButton* e) {
        const Rect view = FindObjectOfType<RectMask2D>()->CanvasRect();
        const Rect r = CanvasBoundsOf(e->gameObject());
        return r.yMin() >= view.yMin() && r.yMax() <= view.yMax();
    }
    void OpenListFromHud() {
        wltest::PassStoryPanel();
        wltest::Tap(world, GameObject::Find("Canvas/Hud/TopBar/LevelSelectionButton"));
        ASSERT_EQ(State(), GameState::LEVEL_SELECTION_MENU);
        ASSERT_TRUE(world.RunUntil([&] { return List() && !List()->levels().empty(); }, 1));
        world.RunFor(0.5f);
    }
    void Shot(const std::string& name) {
        if (shots.empty() || !backend->ok()) return;
        backend->BeginFrame(Color::Black());
        Canvas::RenderAll(*backend);
        backend->Present();
        EXPECT_TRUE(backend->SaveScreenshot(shots + "/" + size + "-" + name + ".png"));
    }

    std::string shots, size;
    std::unique_ptr<HeadlessBackend> backend;
    wltest::RecordingAnalytics* analytics = nullptr;
    float adsFill = -1;  // >= 0: the house ad network with that fill (-1: the tests' default network)
};

TEST_F(MainMenuScenarioTest, ALaterLaunchLandsOnTheMenuWherePlayResumesAndTheChallengeWaitsADay) {
    FirstLaunch();
    UserPrefs::playingLevel = UserPrefs::unlockedLevels = 4;  // two tasks into the second chapter
    UserPrefs::Save();

    // An hour later: the menu, its counts, the challenge locked with its countdown; its button does nothing.
    LaterLaunch(kFirstLaunch.AddHours(1));
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_EQ(analytics->Count("MainMenu:Start"), 1);
    auto* menu = FindObjectOfType<MainMenuScript>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->coinsDisplay->text(), std::to_string(UserPrefs::TotalCoins));
    EXPECT_EQ(menu->AnsCount->text(), std::to_string(UserPrefs::totalAnswerCount));
    EXPECT_TRUE(ChallengeLocked());
    EXPECT_EQ(Countdown(), "22:59:59");
    Shot("menu-challenge-locked");
    wltest::Tap(world, MenuButton("DailyChallengeButton"));
    world.RunFor(1);
    EXPECT_EQ(State(), GameState::MAINMENU);
    EXPECT_EQ(Scene(), "MainMenu");

    // The wheel and the daily reward take turns at their animation.
    auto animating = [&](const char* button) { return MenuButton(button)->GetComponent<Animator>()->enabled(); };
    ASSERT_TRUE(world.RunUntil([&] { return animating("DailyRewardButton"); }, 3));
    EXPECT_FALSE(animating("WheelButton"));
    ASSERT_TRUE(world.RunUntil([&] { return animating("WheelButton"); }, 3));
    EXPECT_FALSE(animating("DailyRewardButton"));

    // The back key on the menu leaves it as it is; settings open over it and close again.
    Input::EnqueueKey(KeyCode::Escape, true);
    world.Step();
    Input::EnqueueKey(KeyCode::Escape, false);
    world.RunFor(0.5f);
    EXPECT_EQ(State(), GameState::MAINMENU);
    wltest::Tap(world, MenuButton("Header/SettingsButton"));
    EXPECT_EQ(State(), GameState::SETTINGS);
    world.RunFor(0.5f);  // the card grows as it opens: its corner button stands still once it is open
    ASSERT_TRUE(wltest::TapWhenLive(world, GameObject::Find("Settings(Clone)/Card/CloseButton")));
    EXPECT_EQ(State(), GameState::MAINMENU);

    // A gain of more than 150 coins counts up at 500 a second.
    UserPrefs::TotalCoins += 400;
    menu->UpdateUI();
    world.RunFor(0.4f);
    EXPECT_EQ(menu->countUpSpeed(), 500);
    EXPECT_NE(menu->coinsDisplay->text(), std::to_string(UserPrefs::TotalCoins));
    world.RunFor(0.5f);
    EXPECT_EQ(menu->coinsDisplay->text(), std::to_string(UserPrefs::TotalCoins));

    // Play: back into the saved task.
    wltest::Tap(world, MenuButton("PlayButton"));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY && Scene() == "GamePlay"; }, 6));
    EXPECT_EQ(UserPrefs::currentLevel, 4);
    EXPECT_EQ(analytics->Count("MainMenu:Play"), 1);

    // A day after the first launch the challenge is open, and its button goes there.
    LaterLaunch(kFirstLaunch.AddHours(24), 1080, 2340);
    EXPECT_FALSE(ChallengeLocked());
    Shot("menu-challenge-open");
    wltest::Tap(world, MenuButton("DailyChallengeButton"));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::DAILYCHALLENGE; }, 6));
    EXPECT_EQ(Scene(), "DailyChallenge");
    EXPECT_TRUE(UserPrefs::isDailyChellange());

    // Back from a finished challenge: the next one waits a day.
    ASSERT_TRUE(world.RunUntil([&] { return !GameObject::Find("Loading(Clone)"); }, 5));
    DailyChallengeManager::isDailyChallengeComplete = true;  // as the challenge's last word leaves it
    GameManager::Instance->Previous();
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU && MenuButton("PlayButton"); }, 6));
    world.RunFor(0.6f);
    EXPECT_TRUE(ChallengeLocked());
    EXPECT_FALSE(DailyChallengeManager::isDailyChallengeComplete);
    EXPECT_EQ(Countdown().substr(0, 3), "23:");
}

TEST_F(MainMenuScenarioTest, WithEveryTaskPlayedPlayStartsAgainFromTheFirst) {
    FirstLaunch();
    UserPrefs::playingLevel = UserPrefs::unlockedLevels = UserPrefs::totalLevels() * Constants::subLevelsInLevel();
    UserPrefs::Save();
    LaterLaunch(kFirstLaunch.AddDays(3));
    wltest::Tap(world, MenuButton("PlayButton"));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY && Scene() == "GamePlay"; }, 6));
    EXPECT_EQ(UserPrefs::playingLevel, 0);
    EXPECT_EQ(UserPrefs::currentLevel, 0);
}

TEST_F(MainMenuScenarioTest, TheLevelListReplaysAChapterBuysTheNextAndSendsAPlayerShortOfCoinsToTheStore) {
    PlayAt(7, 7, 1000);  // in chapter 3, which is as far as the player has come
    const int chapters = UserPrefs::totalLevels();

    OpenListFromHud();
    ASSERT_EQ(static_cast<int>(List()->levels().size()), chapters);
    EXPECT_EQ(Number(Entry(0)), "01");
    EXPECT_EQ(Number(Entry(9)), "10");
    EXPECT_TRUE(Shown(Entry(2), "LevelCount"));
    EXPECT_FALSE(Shown(Entry(2), "Lock"));
    EXPECT_TRUE(Shown(Entry(2), "Current"));
    EXPECT_TRUE(Shown(Entry(3), "Lock/Price"));
    EXPECT_FALSE(Shown(Entry(3), "LevelCount"));
    EXPECT_EQ(Entry(3)->coinsCount->text(), std::to_string(Constants::coinConsume_OnSkipLevel()));
    EXPECT_FALSE(Shown(Entry(4), "Lock/Price"));
    EXPECT_FALSE(Entry(4)->button->interactable());
    EXPECT_TRUE(InView(Entry(2)));
    Shot("level-list");

    // Chapter 2 again, from its first step.
    ASSERT_TRUE(wltest::TapWhenLive(world, Entry(1)->gameObject()));
    EXPECT_EQ(analytics->Count("LevelSelection:LevelClick:2"), 1);
    EXPECT_EQ(UserPrefs::playingLevel, 3);
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY && GameObject::Find("Canvas/Hud/TopBar"); }, 6));
    EXPECT_EQ(UserPrefs::currentLevel, 3);
    world.RunFor(1);
    wltest::PassStoryPanel();

    // From the pause panel: buy chapter 4; after 1.5 s it is playable and chapter 5 is offered at the next price.
    wltest::Tap(world, GameObject::Find("Canvas/Hud/TopBar/PauseButton"));
    ASSERT_TRUE(wltest::TapWhenLive(world, GameObject::Find("Pause(Clone)/Card/IconButtons/LevelsButton")));
    ASSERT_EQ(State(), GameState::LEVEL_SELECTION_MENU);
    ASSERT_TRUE(world.RunUntil([&] { return List() && !List()->levels().empty(); }, 1));
    const int price = LevelSelection::UnlockPrice();
    ASSERT_TRUE(wltest::TapWhenLive(world, Entry(3)->gameObject()));
    EXPECT_EQ(UserPrefs::TotalCoins, 1000 - price);
    EXPECT_EQ(UserPrefs::unlockedLevels, 9);
    EXPECT_EQ(UserPrefs::levelUnlockCoinsConsumeIncrementVal, 1);
    world.RunFor(1.6f);
    EXPECT_TRUE(Shown(Entry(3), "LevelCount"));
    EXPECT_TRUE(Shown(Entry(4), "Lock/Price"));
    EXPECT_EQ(Entry(4)->coinsCount->text(), std::to_string(LevelSelection::UnlockPrice()));
    EXPECT_GT(LevelSelection::UnlockPrice(), price);
    EXPECT_EQ(List()->coinsText->text(), std::to_string(UserPrefs::TotalCoins));

    // Short of coins: nothing is charged, and the player goes to the store; closing it comes back.
    UserPrefs::TotalCoins = LevelSelection::UnlockPrice() - 1;
    wltest::Tap(world, Entry(4)->gameObject());
    EXPECT_EQ(State(), GameState::STORE);
    EXPECT_EQ(UserPrefs::unlockedLevels, 9);
    EXPECT_EQ(UserPrefs::TotalCoins, LevelSelection::UnlockPrice() - 1);
    ASSERT_TRUE(wltest::TapWhenLive(world, GameObject::Find("Store(Clone)/Header/TopButtons/CloseButton")));
    EXPECT_EQ(State(), GameState::LEVEL_SELECTION_MENU);
    ASSERT_NE(List(), nullptr) << "the list stayed under the store";
    ASSERT_TRUE(wltest::TapWhenLive(world, GameObject::Find("LevelSelection(Clone)/Card/CloseButton")));
    EXPECT_EQ(State(), GameState::PAUSED);  // where the list was opened from
}

TEST_F(MainMenuScenarioTest, TheLevelListScrollsByDragAndWheelWithoutPressingWhatTheFingerCrosses) {
    PlayAt(0, 0, 50);
    OpenListFromHud();
    auto* scroll = FindObjectOfType<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // a new player's chapter is at the top
    EXPECT_TRUE(Shown(Entry(0), "LevelCount"));
    EXPECT_EQ(Entry(1)->coinsCount->text(), std::to_string(Constants::coinConsume_OnSkipLevel()));

    // A drag that starts on chapter 01 moves the list and plays nothing.
    const Vector2 from = wltest::ScreenPointOf(Entry(0)->gameObject());
    Input::EnqueuePointer(PointerPhase::Down, from);
    world.Step();
    wltest::SlideTo(world, from, {from.x, from.y + 600}, 6);
    wltest::Lift(world);
    EXPECT_EQ(State(), GameState::LEVEL_SELECTION_MENU);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
    const float afterDrag = scroll->verticalNormalizedPosition();
    world.RunFor(0.5f);
    EXPECT_LT(scroll->verticalNormalizedPosition(), afterDrag) << "the list glides on after the finger lifts";

    // The wheel takes it to the end, where the last chapter shows, and back up.
    Input::EnqueuePointer(PointerPhase::Move, wltest::ScreenPointOf(FindObjectOfType<RectMask2D>()->gameObject()));
    for (int i = 0; i < 120; ++i) {
        Input::EnqueueScroll({0, -1});
        world.RunFor(0.05f);
    }
    world.RunFor(0.5f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    LevelButton* last = List()->levels().back().Get();
    EXPECT_EQ(Number(last), std::to_string(UserPrefs::totalLevels()));
    EXPECT_TRUE(InView(last));
    EXPECT_TRUE(last->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Entry(0)->gameObject()->activeInHierarchy()) << "rows far out of the window are switched off";
    Shot("level-list-end");
    Input::EnqueueScroll({0, 2});
    world.RunFor(0.5f);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(MainMenuScenarioTest, TheListsEndsEveryChapterReachedAndTheLastOneBought) {
    Clock::SetFixed(kFirstLaunch);
    const int chapters = Constants::totalLevels();
    // The last chapter is the next one: buying it leaves nothing to offer.
    PlayAt(3 * (chapters - 2), 3 * (chapters - 2), 100000);
    OpenListFromHud();
    EXPECT_TRUE(Shown(Entry(chapters - 1), "Lock/Price"));
    EXPECT_TRUE(InView(Entry(chapters - 2)));
    ASSERT_TRUE(wltest::TapWhenLive(world, Entry(chapters - 1)->gameObject()));
    world.RunFor(1.6f);
    EXPECT_EQ(UserPrefs::unlockedLevels, 3 * (chapters - 1));
    EXPECT_TRUE(Shown(Entry(chapters - 1), "LevelCount"));
    EXPECT_FALSE(GameObject::Find("LevelSelection(Clone)/Card/WatchVideoButton"));
    ASSERT_TRUE(wltest::TapWhenLive(world, GameObject::Find("LevelSelection(Clone)/Card/CloseButton")));

    // Every task played: every chapter is open, and none is for sale.
    UserPrefs::unlockedLevels = UserPrefs::playingLevel = 3 * chapters;
    OpenListFromHud();
    for (int i : {0, chapters / 2, chapters - 1}) {
        EXPECT_TRUE(Shown(Entry(i), "LevelCount")) << i;
        EXPECT_FALSE(Shown(Entry(i), "Lock")) << i;
    }
}

TEST_F(MainMenuScenarioTest, AVideoOpensTheNextChapterAndTakesThePlayerIntoIt) {
    adsFill = 1;
    PlayAt(7, 7, 0);
    OpenListFromHud();
    GameObject* video = GameObject::Find("LevelSelection(Clone)/Card/WatchVideoButton");
    ASSERT_TRUE(wltest::TapWhenLive(world, video));
    EXPECT_EQ(analytics->Count("LevelSelection:RewardedVideo"), 1);
    GameObject* close = nullptr;
    ASSERT_TRUE(world.RunUntil([&] { return (close = GameObject::Find(HouseAdNetwork::kCloseButtonName)) && close->activeInHierarchy(); }, 40));
    EXPECT_EQ(UserPrefs::unlockedLevels, 7) << "nothing before the video has played";
    wltest::Tap(world, close);
    ASSERT_TRUE(world.RunUntil([&] { return UserPrefs::unlockedLevels == 9; }, 3));
    EXPECT_EQ(UserPrefs::playingLevel, 9);
    EXPECT_EQ(UserPrefs::TotalCoins, 0);
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY && !GameObject::Find("Loading(Clone)") && !List(); }, 8));
    EXPECT_EQ(UserPrefs::currentLevel, 9);
    EXPECT_EQ(Stores::Settings().GetInt("UnlockedLevels"), 9);
}

TEST_F(MainMenuScenarioTest, WithNoVideoToShowTheNoticeClosesBackToTheListAndTheListBackToPlay) {
    adsFill = 0;
    PlayAt(7, 7, 0);
    OpenListFromHud();
    ASSERT_TRUE(wltest::TapWhenLive(world, GameObject::Find("LevelSelection(Clone)/Card/WatchVideoButton")));
    ASSERT_EQ(State(), GameState::NO_ADS_AVAILABLE);
    ASSERT_TRUE(wltest::TapWhenLive(world, GameObject::Find("NoVideo(Clone)/Card/CloseButton")));
    EXPECT_EQ(State(), GameState::LEVEL_SELECTION_MENU);
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(UserPrefs::unlockedLevels, 7);
    ASSERT_TRUE(wltest::TapWhenLive(world, GameObject::Find("LevelSelection(Clone)/Card/CloseButton")));
    EXPECT_EQ(State(), GameState::GAMEPLAY);
    world.RunFor(0.5f);
    EXPECT_EQ(FindObjectsOfType<PopUp>().size(), 0u);
}

// A later launch on a player whose progress is at `task`, into it by Play, on to its letters.
class StepTutorialTest : public MainMenuScenarioTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void PlayTask(int task) { PlayTask(task, GetParam().first, GetParam().second); }
    void PlayTask(int task, int width, int height) {
        UserPrefs::playingLevel = UserPrefs::currentLevel = UserPrefs::unlockedLevels = task;
        UserPrefs::Save();
        LaterLaunch(kFirstLaunch.AddDays(2), width, height);
        wltest::Tap(world, MenuButton("PlayButton"));
        ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY && Scene() == "GamePlay"; }, 6));
        ASSERT_TRUE(world.RunUntil([&] { return !GameObject::Find("Loading(Clone)"); }, 5));
        ASSERT_TRUE(world.RunUntil([] { return wltest::WheelReady(); }, 8));
    }
    TutorialManager* Manager() { return TutorialManager::Instance.Get(); }
    bool BackdropUp() { return Manager()->greyImage->enabled() && Manager()->greyImage->raycastTarget; }
    bool HandOn(const char* button) {
        GameObject* hand = GameObject::Find(std::string("Canvas/Hud/BottomButtons/") + button + "/TutorialHand");
        return hand && hand->activeInHierarchy();
    }
    std::string StepText() {
        return Manager()->textPlaceholder->activeInHierarchy() ? Manager()->tutorialTextField->text() : "";
    }
    void TapItem(const char* button) { wltest::Tap(world, GameObject::Find(std::string("Canvas/Hud/BottomButtons/") + button)); }
    // The first answer word, spelled on the wheel.
    bool SpellsAWord() {
        const size_t before = FindObjectOfType<LevelManager>()->wordsCompleted().size();
        wltest::DragWord(world, FindObjectOfType<Hud>()->correctWord);
        world.RunFor(1.5f);
        return FindObjectOfType<LevelManager>()->wordsCompleted().size() > before;
    }
};

TEST_P(StepTutorialTest, ANewPlayerIsShownTheAnswerAndAutoAnswerButtonsOnceEachAndNeverAgainAfterARestart) {
    FirstLaunch();
    // Task 0: the pointing hand and the how-to-play line; the first letter pressed closes the hand for good.
    ASSERT_TRUE(world.RunUntil([] { return wltest::WheelReady(); }, 8));
    EXPECT_GE(analytics->Count("GamePlay:TutorialShow:Level1"), 1);
    EXPECT_TRUE(GameObject::Find("Canvas/Hud/PlayArea/Level1Tutorial"));
    EXPECT_TRUE(world.RunUntil([] { return FindObjectOfType<Hud>()->handToturial->gameObject()->activeSelf(); }, 3));
    EXPECT_TRUE(SpellsAWord());
    EXPECT_TRUE(UserPrefs::isDialTutorialFinished);
    EXPECT_EQ(Manager()->currentTutorialState, TutorialType::NONE);

    // Task 6: a second after its first word comes up the answer button is shown over a grey backdrop; the
    // wheel waits. The first press reveals a letter and hides the text; the second completes the step.
    PlayTask(6);
    ASSERT_TRUE(world.RunUntil([&] { return Manager()->currentTutorialState == TutorialType::ANSWERS; }, 2));
    world.RunFor(0.3f);
    EXPECT_TRUE(BackdropUp());
    EXPECT_TRUE(HandOn("AnswerButton"));
    EXPECT_NE(StepText().find("Stuck on a word?"), std::string::npos);
    EXPECT_EQ(analytics->Count("GamePlay:TutorialShow:ANSWERS"), 1);
    world.RunFor(1.5f);  // every letter in its place
    Shot("tutorial-answers");
    EXPECT_FALSE(SpellsAWord()) << "the backdrop keeps the wheel until the step is done";
    TapItem("AnswerButton");
    EXPECT_EQ(StepText(), "");
    EXPECT_EQ(Manager()->currentTutorialState, TutorialType::ANSWERS);
    TapItem("AnswerButton");
    EXPECT_EQ(Manager()->currentTutorialState, TutorialType::NONE);
    EXPECT_EQ(analytics->Count("GamePlay:TutorialComplete:ANSWERS"), 1);
    EXPECT_EQ(UserPrefs::currentTutorialIndex, 1);
    EXPECT_EQ(Stores::Settings().GetInt("currentTutorialIndex"), 1);
    EXPECT_FALSE(BackdropUp());
    EXPECT_FALSE(HandOn("AnswerButton"));
    world.RunFor(1);
    ASSERT_TRUE(world.RunUntil([] { return wltest::WheelReady(); }, 4));
    EXPECT_TRUE(SpellsAWord());

    // Task 9: the auto-answer button, completed by its press.
    PlayTask(9);
    ASSERT_TRUE(world.RunUntil([&] { return Manager()->currentTutorialState == TutorialType::AUTOCOMPLETE; }, 2));
    world.RunFor(0.3f);
    EXPECT_TRUE(BackdropUp());
    EXPECT_TRUE(HandOn("AutoAnswerButton"));
    world.RunFor(1.5f);
    Shot("tutorial-auto-answer");
    TapItem("AutoAnswerButton");
    EXPECT_EQ(Manager()->currentTutorialState, TutorialType::NONE);
    EXPECT_EQ(analytics->Count("GamePlay:TutorialComplete:AUTOCOMPLETE"), 1);
    EXPECT_TRUE(UserPrefs::isAutoCompleteToturialDone);
    EXPECT_EQ(UserPrefs::currentTutorialIndex, 1) << "a step out of order leaves the stored index";

    // After a restart neither comes again, and play goes on from the wheel at once.
    for (int task : {6, 9}) {
        SCOPED_TRACE(task);
        PlayTask(task, 1080, 1920);
        world.RunFor(2);
        EXPECT_EQ(Manager()->currentTutorialState, TutorialType::NONE);
        EXPECT_FALSE(BackdropUp());
        EXPECT_TRUE(SpellsAWord());
    }
}

TEST_P(StepTutorialTest, TheWantedWordsLettersShakeWhenNothingHappensAt15ThenAt30SecondsMore) {
    FirstLaunch();
    UserPrefs::isDialTutorialFinished = true;
    wltest::PassStepTutorial();
    PlayTask(7);
    LetterContainer* wheel = FindObjectOfType<Hud>()->letterContainer.Get();
    const float sinceWord = Manager()->newWordInstantiatedTime;  // the word came up while the letters flew in
    ASSERT_LT(sinceWord, 14);
    world.RunFor(14.5f - sinceWord);
    EXPECT_FALSE(wheel->isShakingButtons);
    ASSERT_TRUE(world.RunUntil([&] { return wheel->isShakingButtons; }, 1));
    EXPECT_EQ(Manager()->letterTriggerTime, 30);
    world.RunFor(29);
    EXPECT_EQ(Manager()->letterTriggerTime, 30);
    world.RunFor(2);
    EXPECT_EQ(Manager()->letterTriggerTime, 45) << "the second nudge comes 30 s after the first";
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, StepTutorialTest,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1080, 2340}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// On every screen shape the game supports, each of the menu's buttons is on screen, thumb-sized, clear of the
// others, and the countdown sits clear of them too.
TEST_F(MainMenuScenarioTest, TheMenusButtonsFitEveryScreenWhole) {
    FirstLaunch();
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        LaterLaunch(kFirstLaunch.AddHours(2), w, h);
        ASSERT_TRUE(ChallengeLocked());
        const float thumb = 120.0f * Canvas::CurrentScale();
        std::vector<std::pair<std::string, Rect>> boxes;
        for (Button* b : GameObject::Find("MainMenu(Clone)")->GetComponentsInChildren<Button>(false))
            boxes.emplace_back(b->gameObject()->name(), CanvasBoundsOf(b->gameObject()));
        boxes.emplace_back("Countdown", CanvasBoundsOf(GameObject::Find("MainMenu(Clone)/Content/DailyChallengeButton/Countdown")));
        ASSERT_GE(boxes.size(), 8u);
        const float halfW = w / Canvas::CurrentScale() / 2, halfH = h / Canvas::CurrentScale() / 2;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const auto& [name, r] = boxes[i];
            EXPECT_TRUE(r.xMin() >= -halfW && r.xMax() <= halfW && r.yMin() >= -halfH && r.yMax() <= halfH) << name;
            if (name != "Countdown") {
                EXPECT_GE(std::min(r.width, r.height) * Canvas::CurrentScale(), thumb) << name;
            }
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const Rect& o = boxes[j].second;
                const bool overlap = r.xMin() < o.xMax() && o.xMin() < r.xMax() && r.yMin() < o.yMax() && o.yMin() < r.yMax();
                EXPECT_FALSE(overlap) << name << " and " << boxes[j].first;
            }
        }
        Shot("menu-challenge-locked");
        FindObjectOfType<MainMenuScript>()->OnAdvanceDayClick();  // the makers' control: a day on
        world.RunFor(0.6f);
        EXPECT_FALSE(ChallengeLocked());
        Shot("menu-challenge-open");
    }
}

}  // namespace
