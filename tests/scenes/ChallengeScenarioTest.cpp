// The challenges as a player meets them, from a fresh data folder through the pointer path: the daily challenge
// opened from the main menu and solved word by word on the wheel (a miss, a one-letter word, a bonus word, a
// word found twice, a letter and a hint bought), left and found again after a restart, finished and paid once
// by its panel; then the in-game challenge from its offer in the career, back to the career when it is done.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/CrosswordsAlgorithm.h"
#include "board/LetterButton.h"
#include "board/LetterContainer.h"
#include "board/MoveText.h"
#include "core/Constants.h"
#include "core/DailyChallengeManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/CareerPlay.h"
#include "support/DataFolderTest.h"
#include "support/NoDailyReward.h"
#include "support/Player.h"
#include "ui/Hud.h"
#include "ui/Loading.h"
#include "ui/MainMenuScript.h"
#include "ui/PopUp.h"

using namespace wl;

namespace {

class ChallengeScenarioTest : public wltest::DataFolderTest {
protected:
    void StartApp() {
        AdNetwork::Install(std::make_unique<HouseAdNetwork>(HouseAdSettings{0, 0.5f, 7}));
        wltest::NoDailyRewardWaiting();
        game_scenes::RegisterAll();
        SceneManager::LoadScene(game_scenes::kStartScene);
        world.Step();
        world.Step();
    }
    GameState State() const { return GameManager::Instance ? GameManager::Instance->currentState : GameState::INTRO; }
    static DailyChallengeManager* Flow() { return FindObjectOfType<DailyChallengeManager>(); }
    static CrosswordsAlgorithm* Board() { return FindObjectOfType<CrosswordsAlgorithm>(); }
    static Hud* TheHud() { return FindObjectOfType<Hud>(); }

    static PopUp* Panel(GameState type) {
        for (PopUp* p : FindObjectsOfType<PopUp>())
            if (p->MenuType == type) return p;
        return nullptr;
    }
    void TapOn(GameState type, const std::string& path) {
        PopUp* p = Panel(type);
        Transform* t = p ? p->transform()->Find(path) : nullptr;
        ASSERT_NE(t, nullptr) << GameStateName(type) << ": " << path;
        ASSERT_TRUE(wltest::TapWhenLive(world, t->gameObject())) << GameStateName(type) << ": " << path;
    }
    void TapHud(const std::string& path) {
        GameObject* go = GameObject::Find("Canvas/Hud/" + path);
        ASSERT_NE(go, nullptr) << path;
        wltest::Tap(world, go);
    }

    // From the main menu into the daily challenge, the day's lock moved out of the way.
    void OpenDailyChallenge() {
        ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU; }, 6));
        GameObject* button = nullptr;
        ASSERT_TRUE(world.RunUntil([&] { return (button = GameObject::Find("MainMenu(Clone)/Content/DailyChallengeButton")); }, 2));
        ASSERT_TRUE(world.RunUntil([&] { return FindObjectOfType<Loading>() == nullptr; }, 5));
        FindObjectOfType<MainMenuScript>()->OnAdvanceDayClick();
        ASSERT_TRUE(wltest::TapWhenLive(world, button));
        ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::DAILYCHALLENGE && Ready(); }, 8));
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "DailyChallenge");
    }

    // The wheel takes a word: the challenge is on screen with its letters standing idle.
    bool Ready() const {
        Hud* hud = TheHud();
        DailyChallengeManager* flow = Flow();
        if (State() != GameState::DAILYCHALLENGE || !hud || !flow || flow->correctWord.empty() || !hud->letterContainer)
            return false;
        if (LevelManager::isLevelCompleted || LetterButton::isPointerDown || FindObjectOfType<Loading>()) return false;
        const auto& buttons = hud->letterContainer->allButtons;
        if (buttons.empty() || buttons.size() != hud->allLetters.size()) return false;
        for (auto& b : buttons) {
            if (!b || !b->gameObject()->activeInHierarchy() || b->isLock || b->isUsed) return false;
            Vector3 d = b->transform()->localPosition() - b->targetPosition;
            if (d.x * d.x + d.y * d.y > 1) return false;
        }
        return true;
    }
    // The surprise card the challenge offers once a visit is put away unopened.
    void WaitReady() {
        ASSERT_TRUE(world.RunUntil([&] {
            if (State() == GameState::SELECTCARD && Panel(GameState::SELECTCARD)) TapOn(GameState::SELECTCARD, "Card/SelectCardPanel/CloseButton");
            return Ready();
        }, 10)) << "the wheel never took words again";
    }
    // Spells the word and returns the message the HUD showed for it ("" when none).
    std::string Spell(const std::string& word) {
        WaitReady();
        Hud* hud = TheHud();
        hud->BonusDisplayText->SetText("");
        wltest::DragWord(world, word);
        const std::string shown = hud->BonusDisplayText->text();
        // The found word's letters fly into their tiles.
        EXPECT_TRUE(world.RunUntil([] { return FindObjectOfType<MoveText>() == nullptr; }, 5));
        return shown;
    }
    static bool Solved(const std::string& word) {
        CrosswordsAlgorithm* board = Board();
        const int i = board->GetWordIndex(word);
        if (board->data[static_cast<size_t>(i)].word != word) return false;
        for (auto& t : board->data[static_cast<size_t>(i)].wordTiles)
            if (!CrosswordsAlgorithm::TileText(t.Get())->gameObject()->activeSelf()) return false;
        return true;
    }
    static bool LetterShown(const std::string& word, int letter) {
        CrosswordsAlgorithm* board = Board();
        auto& tiles = board->data[static_cast<size_t>(board->GetWordIndex(word))].wordTiles;
        return CrosswordsAlgorithm::TileText(tiles[static_cast<size_t>(letter)].Get())->gameObject()->activeSelf();
    }
};

TEST_F(ChallengeScenarioTest, DailyChallengeSolvedAcrossARestartThenTheInGameChallengeFromTheCareer) {
    // The first launch goes straight into the first task; the next one opens on the menu.
    StartApp();
    world.RunFor(4.1f);
    wltest::Tap(world, GameObject::Find("IntroCanvasRoot/SkipButton"));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY; }, 10));
    Restart();
    StartApp();
    OpenDailyChallenge();

    // Challenge 1: RED, UNDER and DUE from the letters of UNDER; RED is the first target.
    ASSERT_EQ(UserPrefs::dailyChallengeIndex, 1);
    DailyChallengeManager* flow = Flow();
    ASSERT_EQ(Board()->data.size(), 3u);
    EXPECT_EQ(flow->correctWord, "RED");
    EXPECT_EQ(TheHud()->ChallengeNo->text(), "Challenge : 1");
    const int coins = UserPrefs::TotalCoins;

    EXPECT_EQ(Spell("DNU"), "There is no such word");
    EXPECT_EQ(Spell("E"), "There is no such word");  // one letter goes to the board and the dictionary too
    EXPECT_EQ(flow->showWheelAfter, 4) << "the second miss offers the wheel, the next offer four misses on";
    const int bonus = UserPrefs::newWordsCount;
    EXPECT_EQ(Spell("RUN"), "You Found A new Word");
    EXPECT_EQ(UserPrefs::newWordsCount, bonus + 1);
    EXPECT_EQ(Spell("RUN"), "Already Found");

    EXPECT_EQ(Spell("UNDER"), "");
    EXPECT_TRUE(Solved("UNDER"));
    EXPECT_EQ(flow->correctWord, "RED") << "a word other than the target leaves the target as it is";
    EXPECT_EQ(Spell("UNDER"), "Already Found");

    // A letter: RED's R already shows through UNDER, so the bought one is its E.
    WaitReady();
    const int answers = UserPrefs::totalAnswerCount, frees = UserPrefs::totalAutoCompleteCount;
    TapHud("BottomButtons/AnswerButton");
    world.RunFor(0.5f);
    EXPECT_TRUE(LetterShown("RED", 1));
    EXPECT_FALSE(LetterShown("RED", 2));
    EXPECT_EQ(UserPrefs::totalAnswerCount, answers - 1);
    EXPECT_EQ(UserPrefs::dailChallengeGetHintIndex, "1");
    // The hint, paid once with a free item and shown again for nothing.
    TapHud("BottomButtons/HintButton");
    world.Step();
    EXPECT_TRUE(TheHud()->hintStringPanel->activeSelf());
    EXPECT_EQ(TheHud()->HintStringDisplayText->text(), "The colour of blood");
    TapHud("BottomButtons/HintButton");
    EXPECT_EQ(UserPrefs::totalAutoCompleteCount, frees - 1);
    EXPECT_EQ(UserPrefs::TotalCoins, coins);

    // The app is closed half way; the challenge comes back as it was left.
    Restart();
    StartApp();
    OpenDailyChallenge();
    flow = Flow();
    EXPECT_TRUE(Solved("UNDER"));
    EXPECT_TRUE(LetterShown("RED", 1));
    EXPECT_FALSE(LetterShown("RED", 2));
    EXPECT_FALSE(Solved("DUE"));
    EXPECT_EQ(flow->correctWord, "RED");
    EXPECT_EQ(Spell("UNDER"), "Already Found") << "a word found before the restart is no new find";

    EXPECT_EQ(Spell("DUE"), "");
    EXPECT_FALSE(LevelManager::isLevelCompleted);
    EXPECT_EQ(Spell("RED"), "");
    EXPECT_TRUE(LevelManager::isLevelCompleted);
    EXPECT_TRUE(Solved("RED") && Solved("DUE") && Solved("UNDER"));
    EXPECT_TRUE(UserPrefs::dailyChallengeCompletedWords.empty());
    EXPECT_TRUE(UserPrefs::dailChallengeGetHintIndex.empty());

    // The panel pays once as it opens; its Continue goes home.
    const int before = UserPrefs::TotalCoins;
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::DAILYCHALLENGECOMPLETE; }, 5));
    EXPECT_TRUE(DailyChallengeManager::isDailyChallengeComplete);
    world.RunFor(0.5f);
    EXPECT_EQ(UserPrefs::TotalCoins, before + Constants::coinReward_OnDailyChallengeComplete());
    EXPECT_EQ(UserPrefs::dailyChallengeIndex, 2);
    {
        Ref<GameObject> next(Panel(GameState::DAILYCHALLENGECOMPLETE)->transform()->Find("Card/NextButton")->gameObject());
        TapOn(GameState::DAILYCHALLENGECOMPLETE, "Card/NextButton");
        // Pressed again while the screen changes: the first press is the one taken.
        for (int i = 0; i < 4 && next; ++i) {
            world.RunFor(0.3f);
            if (next && next->activeInHierarchy()) wltest::Tap(world, next.Get());
        }
    }
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU; }, 6));
    EXPECT_EQ(UserPrefs::TotalCoins, before + Constants::coinReward_OnDailyChallengeComplete());

    // The in-game challenge, offered in the career (past its first tasks, which teach the wheel).
    UserPrefs::inGameChallengeAvailable = true;
    UserPrefs::playingLevel = UserPrefs::unlockedLevels = 10;
    GameObject* play = nullptr;
    ASSERT_TRUE(world.RunUntil([&] { return (play = GameObject::Find("MainMenu(Clone)/Content/PlayButton")); }, 3));
    ASSERT_TRUE(world.RunUntil([&] { return FindObjectOfType<Loading>() == nullptr; }, 5));
    ASSERT_TRUE(wltest::TapWhenLive(world, play));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY && wltest::WheelReady(); }, 8));
    ASSERT_TRUE(GameObject::Find("Canvas/Hud/SideButtons/InGameChallengeButton")->activeInHierarchy());
    TapHud("SideButtons/InGameChallengeButton");
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::INGAMECHALLENGE; }, 3));
    {
        PopUp* offer = Panel(GameState::INGAMECHALLENGE);
        GameObject* again = offer->transform()->Find("Card/FreePlayGroup/PlayButton")->gameObject();
        GameObject* cross = offer->transform()->Find("Card/CloseButton")->gameObject();
        TapOn(GameState::INGAMECHALLENGE, "Card/FreePlayGroup/PlayButton");
        // An impatient second press, then the cross, while the screen changes: the first press is the one taken.
        Ref<GameObject> left(again), crossLeft(cross);
        if (left && left->activeInHierarchy()) wltest::Tap(world, left.Get());
        if (crossLeft && crossLeft->activeInHierarchy()) wltest::Tap(world, crossLeft.Get());
    }
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::DAILYCHALLENGE && Ready(); }, 8));
    EXPECT_TRUE(DailyChallengeManager::isInGameChallenge());
    EXPECT_FALSE(UserPrefs::inGameChallengeAvailable);
    const int paidFrom = UserPrefs::TotalCoins;
    for (const auto& entry : Board()->data) Spell(entry.word);
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::DAILYCHALLENGECOMPLETE; }, 5));
    world.RunFor(0.5f);
    EXPECT_EQ(UserPrefs::TotalCoins, paidFrom + Constants::coinReward_OnInGameChallengeComplete());
    EXPECT_EQ(UserPrefs::inGameChallengeIndex, 1);
    EXPECT_EQ(UserPrefs::dailyChallengeIndex, 3);
    TapOn(GameState::DAILYCHALLENGECOMPLETE, "Card/NextButton");
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY && wltest::WheelReady(); }, 8));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "GamePlay");
    EXPECT_TRUE(UserPrefs::isCareerMode());
    EXPECT_EQ(UserPrefs::playingLevel, 10);
    EXPECT_EQ(UserPrefs::TotalCoins, paidFrom + Constants::coinReward_OnInGameChallengeComplete());
}

}  // namespace
