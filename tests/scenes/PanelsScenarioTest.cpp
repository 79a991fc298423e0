// The pop-up panels as a player meets them, through the pointer path on the panels' own buttons, from a fresh
// data folder on the house-ad network: every result panel paying once and flying its coins to the counter, a
// double reward through a video paid once at its close, Next with the pacing ad between tasks, pause and its
// music switch, the bonus words claimed at their target, a surprise card drawn, then a restart with no ads at
// all: everything where it was, and the no-video notice.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "board/AnswersContainer.h"
#include "board/EffectItem.h"
#include "board/LetterButton.h"
#include "board/LetterContainer.h"
#include "board/WordItem.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "services/CoinMoveEffect.h"
#include "support/DataFolderTest.h"
#include "support/NoDailyReward.h"
#include "support/CareerPlay.h"
#include "support/Player.h"
#include "ui/Hud.h"
#include "ui/PopUp.h"
#include "ui/SoundManager.h"

using namespace wl;

namespace {

class PanelsScenarioTest : public wltest::DataFolderTest {
protected:
    // The game from its first scene on the house network with `fillRate` (1: `--ads house`, 0: `--ads none`).
    void StartApp(float fillRate) {
        AdNetwork::Install(std::make_unique<HouseAdNetwork>(HouseAdSettings{fillRate, 0.5f, 7}));
        wltest::NoDailyRewardWaiting();
        game_scenes::RegisterAll();
        SceneManager::LoadScene(game_scenes::kStartScene);
        world.Step();
        world.Step();
        wltest::PassStepTutorial();
    }

    GameState State() const { return GameManager::Instance ? GameManager::Instance->currentState : GameState::INTRO; }
    LevelManager* Flow() const { return FindObjectOfType<LevelManager>(); }
    Hud* TheHud() const { return FindObjectOfType<Hud>(); }
    bool AdOnScreen() const { return GameObject::Find(HouseAdNetwork::kScreenName) != nullptr; }
    bool InPlay() const { return State() == GameState::GAMEPLAY && SceneManager::GetActiveScene().name() == "GamePlay"; }

    bool Ready() const { return State() == GameState::GAMEPLAY && wltest::WheelReady(); }
    void WaitReady() { ASSERT_TRUE(world.RunUntil([&] { return Ready(); }, 8)) << "the wheel never became ready"; }
    void Spell(const std::string& word) {
        WaitReady();
        wltest::DragWord(world, word);
        world.RunFor(1.5f);
    }
    void SolveTask() {
        for (const std::string& w : Flow()->words()) {
            auto done = Flow()->wordsCompleted();
            if (std::find(done.begin(), done.end(), w) == done.end()) Spell(w);
        }
    }

    PopUp* Panel(GameState type) const {
        for (PopUp* p : FindObjectsOfType<PopUp>())
            if (p->MenuType == type) return p;
        return nullptr;
    }
    // A button of the panel on screen, by its path under the panel.
    GameObject* On(GameState type, const std::string& path) const {
        PopUp* p = Panel(type);
        Transform* t = p ? p->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    void TapOn(GameState type, const std::string& path) {
        GameObject* go = On(type, path);
        ASSERT_NE(go, nullptr) << GameStateName(type) << ": " << path;
        ASSERT_TRUE(wltest::TapWhenLive(world, go)) << GameStateName(type) << ": " << path << " never became live";
    }
    void TapHud(const std::string& path) {
        GameObject* go = GameObject::Find("Canvas/Hud/" + path);
        ASSERT_NE(go, nullptr) << path;
        wltest::Tap(world, go);
    }
    void BackKey() {
        Input::EnqueueKey(KeyCode::Escape, true);
        world.Step();
        Input::EnqueueKey(KeyCode::Escape, false);
        world.Step();
        world.Step();
    }
    // The house ad's close, once it shows.
    void CloseAd() {
        GameObject* close = nullptr;
        ASSERT_TRUE(world.RunUntil([&] {
            close = GameObject::Find(HouseAdNetwork::kCloseButtonName);
            return close && close->activeInHierarchy();
        }, 8)) << "the ad's close never came";
        wltest::Tap(world, close);
        world.RunFor(0.5f);
        EXPECT_FALSE(AdOnScreen());
    }
    std::vector<EffectItem*> Flying() const {
        std::vector<EffectItem*> out;
        if (!CoinMoveEffect::Instance) return out;
        for (auto& item : CoinMoveEffect::Instance->itemsPool)
            if (item && item->gameObject()->activeInHierarchy()) out.push_back(item.Get());
        return out;
    }

    // A task ends: its result panel opens, pays its coins once (the level flow grants them as it opens) and
    // flies coins to the counter.
    void ResultPanel(GameState expected, int reward) {
        const int coins = UserPrefs::TotalCoins;
        ASSERT_TRUE(world.RunUntil([&] { return State() == expected; }, 6)) << GameStateName(expected);
        PopUp* panel = Panel(expected);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(UserPrefs::TotalCoins, coins + reward);
        std::vector<EffectItem*> flying;
        ASSERT_TRUE(world.RunUntil([&] { return !(flying = Flying()).empty(); }, 3)) << "no coins flew";
        const Vector3 counter = panel->coinEndPosition->position();
        for (EffectItem* item : flying) EXPECT_LT(Vector3::Distance(item->target, counter), 1.0f);
        EXPECT_EQ(panel->completionrewardText->text(), std::string("+").append(std::to_string(reward)));
        ASSERT_TRUE(world.RunUntil([&] { return Flying().empty(); }, 5)) << "the coins never landed";
        EXPECT_EQ(UserPrefs::TotalCoins, coins + reward);
    }
    // The bonus words found towards the next reward (the stored list pads its free slots with " **** ").
    static std::vector<std::string> FoundWords() {
        std::vector<std::string> out;
        if (UserPrefs::allNewWords)
            for (const std::string& w : *UserPrefs::allNewWords)
                if (w != " **** ") out.push_back(w);
        return out;
    }
    void Next(GameState panel) { TapOn(panel, "Card/NextButton"); }

    // WL_SCENARIO_SHOTS=<folder> also writes a few frames there as pictures.
    void Screenshot(const std::string& name) {
        const char* dirName = std::getenv("WL_SCENARIO_SHOTS");
        if (!dirName || !backend || !backend->ok()) return;
        backend->BeginFrame(Color::Black());
        Canvas::RenderAll(*backend);
        backend->Present();
        EXPECT_TRUE(backend->SaveScreenshot(std::string(dirName) + "/" + name));
    }

    std::unique_ptr<HeadlessBackend> backend = std::make_unique<HeadlessBackend>(540, 960);  // loads the sprites
};

TEST_F(PanelsScenarioTest, ResultRewardPauseBonusAndCardPanelsPlayedByTouchKeepEverythingAcrossARestart) {
    StartApp(1);
    world.RunFor(4.1f);
    wltest::Tap(world, GameObject::Find("IntroCanvasRoot/SkipButton"));
    ASSERT_TRUE(world.RunUntil([&] { return InPlay(); }, 10));
    WaitReady();

    // Task 0: two bonus words on the way, and the chapter-complete panel.
    Spell("AT");
    Spell("ETA");
    EXPECT_EQ(UserPrefs::newWordsCount, 2);
    SolveTask();
    ResultPanel(GameState::LEVELCOMPLETE, Constants::coinReward_OnCompleteLevel());
    Next(GameState::LEVELCOMPLETE);
    ASSERT_TRUE(world.RunUntil([&] { return InPlay() && UserPrefs::playingLevel == 3; }, 3));

    // Task 3: a third bonus word; on the chapter panel one double reward through a video, paid once at its close.
    Spell("NO");
    SolveTask();
    ResultPanel(GameState::LEVELCOMPLETE, Constants::coinReward_OnCompleteLevel());
    {
        PopUp* panel = Panel(GameState::LEVELCOMPLETE);
        const int coins = UserPrefs::TotalCoins;
        TapOn(GameState::LEVELCOMPLETE, "Card/DoubleRewardButton");
        ASSERT_TRUE(world.RunUntil([&] { return AdOnScreen(); }, 2));
        EXPECT_EQ(UserPrefs::TotalCoins, coins);  // nothing while it plays
        CloseAd();
        EXPECT_EQ(UserPrefs::TotalCoins, coins + 25);
        EXPECT_EQ(panel->completionrewardText->text(), "+50");
        EXPECT_EQ(panel->doubleRewardText->text(), "+40");  // the next, larger offer
        world.RunFor(2);
        EXPECT_EQ(UserPrefs::TotalCoins, coins + 25);
        Screenshot("chapter-panel-after-double.png");
    }
    Next(GameState::LEVELCOMPLETE);
    ASSERT_TRUE(world.RunUntil([&] { return InPlay() && UserPrefs::playingLevel == 6; }, 3));
    WaitReady();

    // Task 6: pause, on to the settings, the music switched off there, back to the pause panel, the back key
    // resumes.
    TapHud("TopBar/PauseButton");
    ASSERT_EQ(State(), GameState::PAUSED);
    world.RunFor(0.5f);
    TapOn(GameState::PAUSED, "Card/MainButtons/SettingsButton");
    ASSERT_EQ(State(), GameState::SETTINGS);
    world.RunFor(0.5f);
    TapOn(GameState::SETTINGS, "Card/MusicRow/Music");
    EXPECT_FALSE(UserPrefs::isMusic);
    EXPECT_TRUE(SoundManager::Instance->backgroundMusic->mute());
    BackKey();
    ASSERT_EQ(State(), GameState::PAUSED);
    world.RunFor(0.5f);
    ASSERT_NE(Panel(GameState::PAUSED), nullptr);
    BackKey();
    EXPECT_EQ(State(), GameState::GAMEPLAY);
    EXPECT_EQ(Panel(GameState::PAUSED), nullptr);
    EXPECT_EQ(Panel(GameState::SETTINGS), nullptr);
    EXPECT_TRUE(SoundManager::Instance->backgroundMusic->mute()) << "the music stays off after the pause";

    // The fourth bonus word reaches the target: the bonus panel opens, and backing out of it claims.
    Spell("AS");
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::BONUSWORD; }, 2));
    {
        const int coins = UserPrefs::TotalCoins;
        world.RunFor(1);
        TapOn(GameState::BONUSWORD, "Card/CloseButton");
        EXPECT_EQ(UserPrefs::TotalCoins, coins + Constants::coinReward_OnNewWordCountMatch());
        EXPECT_EQ(UserPrefs::bonusWordCount, 8);
        EXPECT_EQ(UserPrefs::newWordsCount, 0);
        EXPECT_EQ(State(), GameState::GAMEPLAY);
    }
    SolveTask();
    ResultPanel(GameState::WORDCOMPLETE, Constants::coinReward_OnCompleteLevelTask());
    // Next, with the pacing ad over the next task.
    Next(GameState::WORDCOMPLETE);
    ASSERT_TRUE(world.RunUntil([&] { return AdOnScreen(); }, 2)) << "no pacing ad between tasks";
    EXPECT_EQ(UserPrefs::playingLevel, 7);
    {
        const int coins = UserPrefs::TotalCoins;
        CloseAd();
        EXPECT_EQ(UserPrefs::TotalCoins, coins);  // a pacing ad pays nothing
    }

    // Tasks 7 and 9 to their ends.
    SolveTask();
    ResultPanel(GameState::LEVELCOMPLETE, Constants::coinReward_OnCompleteLevel());
    Next(GameState::LEVELCOMPLETE);
    ASSERT_TRUE(world.RunUntil([&] { return InPlay() && UserPrefs::playingLevel == 9; }, 3));
    Spell("DIE");  // the first bonus word towards the new target
    EXPECT_EQ(FoundWords(), std::vector<std::string>{"DIE"});
    SolveTask();
    ResultPanel(GameState::WORDCOMPLETE, Constants::coinReward_OnCompleteLevelTask());
    Next(GameState::WORDCOMPLETE);
    ASSERT_TRUE(world.RunUntil([&] { return InPlay() && UserPrefs::playingLevel == 10; }, 8));
    if (AdOnScreen()) CloseAd();

    // Task 10, the last step of chapter 4: the surprise card comes; a card is picked and a video turns it over.
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::SELECTCARD; }, 10)) << "no surprise card";
    {
        PopUp* card = Panel(GameState::SELECTCARD);
        ASSERT_NE(card, nullptr);
        world.RunFor(1);  // the cards slide in
        GameObject* deck = nullptr;
        for (auto& d : card->cardsToSelect)
            if (d->activeSelf()) deck = d.Get();
        ASSERT_NE(deck, nullptr);
        ASSERT_TRUE(wltest::TapWhenLive(world, deck->transform()->Find("Card2")->gameObject()));
        EXPECT_TRUE(card->CardSelectedPanel->activeSelf());
        const int coins = UserPrefs::TotalCoins, answers = UserPrefs::totalAnswerCount,
                  autos = UserPrefs::totalAutoCompleteCount;
        TapOn(GameState::SELECTCARD, "Card/CardSelectedPanel/RevealButton");
        ASSERT_TRUE(world.RunUntil([&] { return AdOnScreen(); }, 2));
        CloseAd();
        EXPECT_TRUE(card->SelectedCardRewardPanel->activeSelf());
        world.RunFor(1.5f);
        const int won = (UserPrefs::TotalCoins - coins == Constants::coinReward_SurpriseCard()) +
                        (UserPrefs::totalAnswerCount - answers == Constants::hintReward_SurpriseCard()) +
                        (UserPrefs::totalAutoCompleteCount - autos == Constants::answerReward_SurpriseCard());
        EXPECT_EQ(won, 1);  // one prize of the three
        Screenshot("surprise-card-prize.png");
        TapOn(GameState::SELECTCARD, "Card/SelectedCardRewardPanel/ClaimButton");
        EXPECT_EQ(State(), GameState::GAMEPLAY);
    }
    Spell("RAN");
    Screenshot("career-hud.png");
    const std::vector<std::string> answered = Flow()->wordsCompleted();
    EXPECT_EQ(answered, std::vector<std::string>{"RAN"});

    // What a restart must find again.
    const int coins = UserPrefs::TotalCoins, answers = UserPrefs::totalAnswerCount,
              autos = UserPrefs::totalAutoCompleteCount, found = UserPrefs::newWordsCount,
              target = UserPrefs::bonusWordCount;
    const std::vector<std::string> words = FoundWords();

    // A later launch with no ad inventory at all (`--ads none`).
    backend.reset();
    Restart();
    backend = std::make_unique<HeadlessBackend>(540, 960);
    StartApp(0);
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU; }, 4));
    GameObject* play = nullptr;
    ASSERT_TRUE(world.RunUntil([&] { return (play = GameObject::Find("MainMenu(Clone)/Content/PlayButton")) != nullptr; }, 2));
    wltest::Tap(world, play);
    ASSERT_TRUE(world.RunUntil([&] { return InPlay(); }, 6));
    WaitReady();
    EXPECT_EQ(UserPrefs::playingLevel, 10);
    EXPECT_EQ(UserPrefs::TotalCoins, coins);
    EXPECT_EQ(UserPrefs::totalAnswerCount, answers);
    EXPECT_EQ(UserPrefs::totalAutoCompleteCount, autos);
    EXPECT_EQ(UserPrefs::newWordsCount, found);
    EXPECT_EQ(UserPrefs::bonusWordCount, target);
    EXPECT_EQ(FoundWords(), words);
    EXPECT_EQ(Flow()->wordsCompleted(), answered);
    EXPECT_FALSE(UserPrefs::isMusic);  // the switch kept
    // The bonus-words panel lists every word found towards the reward, the ones before the restart too.
    TapHud("SideButtons/BonusButton");
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::BONUSWORD; }, 2));
    ASSERT_FALSE(words.empty());
    for (const std::string& w : words) EXPECT_NE(Panel(GameState::BONUSWORD)->bonusWordsTxt->text().find(w), std::string::npos) << w;
    BackKey();
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY; }, 2));
    EXPECT_TRUE(SoundManager::Instance->backgroundMusic->mute() || !SoundManager::Instance->backgroundMusic->isPlaying());

    // No video to be had: the free-coins button brings the no-video notice, whose OK goes back to play.
    TapHud("BottomButtons/FreeCoinsButton");
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::NO_ADS_AVAILABLE; }, 2));
    TapOn(GameState::NO_ADS_AVAILABLE, "Card/OkButton");
    EXPECT_EQ(State(), GameState::GAMEPLAY);
    EXPECT_EQ(UserPrefs::TotalCoins, coins);
    Spell(Flow()->words()[0]);
    EXPECT_EQ(State(), GameState::GAMEPLAY);
}

TEST_F(PanelsScenarioTest, RateUsFromTheSettingsDuringPlayGoesBackToTheSettingsAndLeavesTheTaskInPlay) {
    StartApp(1);
    world.RunFor(4.1f);
    wltest::Tap(world, GameObject::Find("IntroCanvasRoot/SkipButton"));
    ASSERT_TRUE(world.RunUntil([&] { return InPlay(); }, 10));
    WaitReady();
    const int coins = UserPrefs::TotalCoins, task = UserPrefs::playingLevel;
    // Both answers, the later one and the rating, by the pause panel's settings.
    for (const char* answer : {"Card/LaterButton", "Card/RateButton"}) {
        SCOPED_TRACE(answer);
        TapHud("TopBar/PauseButton");
        TapOn(GameState::PAUSED, "Card/MainButtons/SettingsButton");
        TapOn(GameState::SETTINGS, "Card/RateButton");
        ASSERT_EQ(State(), GameState::RATEUS);
        TapOn(GameState::RATEUS, answer);
        world.RunFor(0.5f);
        EXPECT_EQ(State(), GameState::SETTINGS);
        EXPECT_NE(Panel(GameState::SETTINGS), nullptr);
        TapOn(GameState::SETTINGS, "Card/CloseButton");
        world.RunFor(0.5f);
        if (State() == GameState::PAUSED) TapOn(GameState::PAUSED, "Card/MainButtons/ResumeButton");
        ASSERT_TRUE(world.RunUntil([&] { return Ready(); }, 3));
        EXPECT_EQ(UserPrefs::TotalCoins, coins);  // no task was finished for it
        EXPECT_EQ(UserPrefs::playingLevel, task);
    }
}

}  // namespace
