// A career played as a player would, through the real pointer path from a fresh data folder: the first task word by
// word, misses, repeats, a bonus word, bought letters, the order of tasks, and a restart that finds it all again.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "board/AnswersContainer.h"
#include "board/CurveGenerator.h"
#include "board/HandTutorial.h"
#include "board/LetterButton.h"
#include "board/LetterContainer.h"
#include "board/ShakeEffect.h"
#include "board/WordContainer.h"
#include "board/WordItem.h"
#include "board/WordsEffects.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/storage/SaveHealth.h"
#include "platform/storage/Stores.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/DataFolderTest.h"
#include "support/NoDailyReward.h"
#include "support/CareerPlay.h"
#include "support/FileSizeLimit.h"
#include "support/Player.h"
#include "ui/Hud.h"
#include "ui/PopUp.h"
#include "ui/SaveWatch.h"
#include "platform/storage/StorageFaults.h"
#include "support/SqliteOutOfMemory.h"
#include "ui/Toast.h"

using namespace wl;

namespace {

class CareerScenarioTest : public wltest::DataFolderTest {
protected:
    void SetUp() override {
        // WL_SCENARIO_SHOTS=<folder> also writes the mid-drag frame there as a picture.
        if (const char* dirName = std::getenv("WL_SCENARIO_SHOTS")) shots = dirName;
        StartApp();
    }
    void StartApp() {
        if (!shots.empty()) backend = std::make_unique<HeadlessBackend>(540, 960);
        wltest::NoDailyRewardWaiting();
        game_scenes::RegisterAll();
        SceneManager::LoadScene(game_scenes::kStartScene);
        world.Step();
        world.Step();
        wltest::PassStepTutorial();
    }
    void RestartApp() {
        backend.reset();
        Restart();
        StartApp();
    }

    GameState State() const { return GameManager::Instance ? GameManager::Instance->currentState : GameState::INTRO; }
    LevelManager* Flow() const { return FindObjectOfType<LevelManager>(); }
    Hud* TheHud() const { return FindObjectOfType<Hud>(); }
    int Count(const std::string& line) const {
        int n = 0;
        for (auto& l : log.Lines()) n += l.text == line ? 1 : 0;
        return n;
    }

    bool Ready() const { return wltest::WheelReady(); }
    void WaitReady() { ASSERT_TRUE(world.RunUntil([&] { return Ready(); }, 8)) << "the wheel never became ready"; }
    std::vector<GameObject*> Path(const std::string& letters) { return wltest::WheelPath(letters); }
    Vector2 WheelCentre() { return wltest::WheelCentre(); }
    // A drag through the letters and a lift, each leg by way of the wheel's centre; then the judgement settles.
    void Spell(const std::string& word, float settle = 1.5f) {
        WaitReady();
        Vector2 centre = WheelCentre();
        wltest::Drag(world, Path(word), &centre);
        world.RunFor(settle);
    }

    bool RowShown(const std::string& word) { return wltest::RowShown(word); }
    // The flying letters land after a flight that grows with the distance to the row.
    bool RowAppears(const std::string& word) {
        return world.RunUntil([&] { return RowShown(word); }, 4);
    }
    int ShownLetters(const std::string& word) {
        int n = 0;
        for (WordItem* s : TheHud()->answersContainer->SlotsOf(word)) n += s->text->enabled() ? 1 : 0;
        return n;
    }
    // How a row looks, slot by slot: '.' hidden, 'p' a bought letter, 'n' a found one; upper case on its revealed tile.
    std::string Look(const std::string& word) {
        AnswersContainer* rows = TheHud()->answersContainer.Get();
        std::string s;
        for (WordItem* item : rows->SlotsOf(word)) {
            char c = '.';
            if (item->text->enabled()) c = item->text->color == rows->featureAnsColor ? 'p' : 'n';
            s += item->transform()->GetChild(1)->gameObject()->activeSelf() ? static_cast<char>(std::toupper(c)) : c;
        }
        return s;
    }
    // What the current-word display shows: each lit tile's letter, '_' for a lit tile without one, '?' for a
    // letter without its tile.
    std::string DisplayShows() {
        std::string s;
        for (auto& label : TheHud()->wordContainer->allTextFields) {
            auto* tile = label->transform()->parent()->gameObject()->GetComponent<Image>();
            const bool lit = tile && tile->enabled();
            if (lit) s += label->text().empty() ? "_" : label->text();
            else if (!label->text().empty()) s += "?";
        }
        return s;
    }
    std::string Message() {
        Text* t = TheHud()->BonusDisplayText.Get();
        return t && t->transform()->parent()->gameObject()->activeSelf() ? t->text() : "";
    }
    Text* PriceTag(const std::string& button) {
        GameObject* price = GameObject::Find("Canvas/Hud/BottomButtons/" + button + "/Price");
        return price ? price->transform()->GetChild(0)->gameObject()->GetComponent<Text>() : nullptr;
    }
    void TapButton(const std::string& name) {
        GameObject* go = GameObject::Find("Canvas/Hud/BottomButtons/" + name);
        ASSERT_NE(go, nullptr) << name;
        wltest::Tap(world, go);
    }

    // After the last answer: the result state (through the rate-us prompt when it comes), then the result
    // panel's Next button.
    void FinishTask(GameState expected) {
        ASSERT_TRUE(world.RunUntil([&] { return State() == expected || State() == GameState::ENJOYING; }, 6));
        if (State() == GameState::ENJOYING) TapOn(GameState::ENJOYING, "Card/NoButton");
        ASSERT_TRUE(world.RunUntil([&] { return State() == expected; }, 2));
        // The player reads the result panel; the flow's last reset of the wheel comes 5 s after the last word.
        world.RunFor(3);
        TapOn(expected, "Card/NextButton");
        world.RunFor(0.2f);
        // Offers that open on their own (surprise card, in-game challenge) are closed with their cross.
        if (State() == GameState::SELECTCARD) TapOn(GameState::SELECTCARD, "Card/SelectCardPanel/CloseButton");
        if (State() == GameState::INGAMECHALLENGE) TapOn(GameState::INGAMECHALLENGE, "Card/CloseButton");
        world.RunFor(0.2f);
    }
    // Taps a button of the panel shown for that state.
    void TapOn(GameState state, const std::string& path) {
        PopUp* panel = nullptr;
        for (PopUp* p : FindObjectsOfType<PopUp>())
            if (p->MenuType == state) panel = p;
        ASSERT_NE(panel, nullptr) << GameStateName(state);
        Transform* button = panel->transform()->Find(path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(wltest::TapWhenLive(world, button->gameObject())) << path;
    }
    // Every answer of the task, spelled in the stored order.
    void SolveTask() {
        for (const std::string& w : Flow()->words()) {
            auto done = Flow()->wordsCompleted();
            if (std::find(done.begin(), done.end(), w) == done.end()) Spell(w);
        }
    }

    // The auto-answer from the free stock: the pointing hand traces the target word, and again after each find.
    void BuyAutoAnswer() {
        Hud* hud = TheHud();
        const int stock = UserPrefs::totalAutoCompleteCount;
        TapButton("AutoAnswerButton");
        EXPECT_EQ(UserPrefs::totalAutoCompleteCount, stock - 1);
        EXPECT_TRUE(hud->isAutoCompleteAvailed);
        ASSERT_TRUE(hud->handToturial);
        HandTutorial* hand = hud->handToturial.Get();
        EXPECT_TRUE(hand->gameObject()->activeSelf());
        const std::string first = hud->correctWord;
        ASSERT_TRUE(world.RunUntil([&] { return hand->currentIndex == 1 && hand->target; }, 3));
        ASSERT_TRUE(hand->oldTarget);
        EXPECT_EQ(hand->oldTarget->GetLetter(), first[0]);  // from the word's first letter...
        EXPECT_EQ(hand->target->GetLetter(), first[1]);     // ...to its second
        WaitReady();
        wltest::Press(world, Path(first.substr(0, 1))[0]);
        EXPECT_FALSE(hand->gameObject()->activeSelf());  // a press closes the hand
        wltest::Lift(world);
        EXPECT_TRUE(hand->gameObject()->activeSelf());  // shown again once the word was judged...
        EXPECT_FLOAT_EQ(hand->toturialStartDelay, 0.75f);  // ...its pass starting 0.75 s later
        Spell(first, 0.3f);
        EXPECT_TRUE(RowAppears(first));
        EXPECT_TRUE(hand->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(hand->toturialStartDelay, 1.5f);  // after a find it waits longer
        EXPECT_NE(hud->correctWord, first);
    }

    // The shuffle button moves every letter to another letter's place; words are still spelled by their letters.
    void Shuffle() {
        WaitReady();
        std::vector<Vector3> before;
        for (auto& b : TheHud()->letterContainer->allButtons) before.push_back(b->targetPosition);
        TapButton("ShuffleButton");
        std::vector<Vector3> after;
        for (auto& b : TheHud()->letterContainer->allButtons) after.push_back(b->targetPosition);
        EXPECT_NE(before, after);
        EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin(), [](Vector3 a, Vector3 b) {
            return Vector3::Distance(a, b) < 0.01f;
        }));
    }

    void Screenshot(const std::string& name) {
        if (!backend || !backend->ok()) return;
        backend->BeginFrame(Color::Black());
        Canvas::RenderAll(*backend);
        backend->Present();
        EXPECT_TRUE(backend->SaveScreenshot(shots + "/" + name));
    }

    std::string shots;
    std::unique_ptr<HeadlessBackend> backend;
};

TEST_F(CareerScenarioTest, PlaysTheFirstTasksAndFindsEverythingAgainAfterARestart) {
    // First launch: the cut-scene, skipped, leads straight into task 0.
    world.RunFor(4.1f);
    wltest::Tap(world, GameObject::Find("IntroCanvasRoot/SkipButton"));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY && SceneManager::GetActiveScene().name() == "GamePlay"; }, 10));
    WaitReady();
    Hud* hud = TheHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(UserPrefs::playingLevel, 0);
    EXPECT_EQ(hud->levelNo->text(), "1");
    EXPECT_EQ(hud->CoinsCount->text(), std::to_string(UserPrefs::TotalCoins));

    // Task 0, one word at a time with only that word's letters on the wheel.
    const std::vector<std::string> task0 = {"ATE", "EAT", "TEA"};
    EXPECT_EQ(Flow()->words(), task0);
    {
        std::string letters = hud->allLetters;
        std::sort(letters.begin(), letters.end());
        EXPECT_EQ(letters, "AET");
        EXPECT_EQ(hud->correctWord, "ATE");
    }
    // A bonus word on the way: counted, one step of the bonus fill, and its letters fly to the counter.
    const int coinsAtStart = UserPrefs::TotalCoins;
    Spell("AT", 0.1f);
    EXPECT_EQ(UserPrefs::newWordsCount, 1);
    ASSERT_TRUE(UserPrefs::allNewWords);
    EXPECT_EQ(UserPrefs::allNewWords->front(), "AT");  // in the first of the bonus panel's slots
    EXPECT_GT(FindObjectOfType<WordsEffects>()->textCounts, 0);
    world.RunFor(1.5f);
    EXPECT_FLOAT_EQ(hud->BonusCountFill->fillAmount, 0.25f);
    EXPECT_EQ(UserPrefs::TotalCoins, coinsAtStart);  // the bonus panel pays, not the word

    for (const std::string& word : task0) {
        EXPECT_EQ(hud->correctWord, word);
        Spell(word);
        EXPECT_TRUE(RowAppears(word)) << word;
        if (word != "TEA") world.RunFor(1.0f);  // the next word comes 2 s after a find
    }
    FinishTask(GameState::LEVELCOMPLETE);  // task 0 -> 3 ends chapter 1
    EXPECT_EQ(UserPrefs::playingLevel, 3);
    EXPECT_EQ(UserPrefs::TotalCoins, coinsAtStart + Constants::coinReward_OnCompleteLevel());

    // Task 3: every answer row at once; a one-letter word, a miss, a repeat, and the drag frozen mid-way.
    WaitReady();
    EXPECT_EQ(hud->levelNo->text(), "2");
    EXPECT_EQ(Flow()->words(), (std::vector<std::string>{"TO", "NOT"}));
    EXPECT_FALSE(RowShown("TO"));
    EXPECT_FALSE(RowShown("NOT"));
    Spell("N");
    EXPECT_EQ(Flow()->totalTryCount, 0);  // wrong attempts count from task 6
    EXPECT_FALSE(RowShown("TO"));

    WaitReady();
    wltest::DragThrough(world, Path("NOT"), nullptr);
    EXPECT_EQ(Hud::currentWord, "NOT");
    ASSERT_TRUE(CurveGenerator::Instance);
    EXPECT_GT(CurveGenerator::Instance->line->positionCount(), 2);  // the smoothed path through N, O and T
    EXPECT_EQ(hud->wordContainer->allTextFields[0]->text(), "N");
    Screenshot("mid-drag.png");
    wltest::Lift(world);
    world.RunFor(1.5f);
    EXPECT_TRUE(RowAppears("NOT"));
    EXPECT_FALSE(RowShown("TO"));

    Spell("NOT");
    EXPECT_EQ(Message(), "Already Found");
    world.RunFor(2);
    EXPECT_EQ(Message(), "");  // the note hides after 2 s
    Spell("TO");
    FinishTask(GameState::LEVELCOMPLETE);  // 3 -> 6 ends chapter 2
    EXPECT_EQ(UserPrefs::playingLevel, 6);

    // Task 6, one word at a time again; misses count now.
    WaitReady();
    EXPECT_EQ(Flow()->words(), (std::vector<std::string>{"SAW", "WAS"}));
    Spell("S");
    EXPECT_EQ(Flow()->totalTryCount, 1);
    Spell("WS", 0.1f);  // no such word: the current word shakes
    EXPECT_EQ(Flow()->totalTryCount, 2);
    {
        auto shakes = FindObjectsOfType<ShakeEffect>();
        EXPECT_TRUE(std::any_of(shakes.begin(), shakes.end(), [](ShakeEffect* e) { return e->startEffect; }));
    }
    world.RunFor(1.4f);
    EXPECT_EQ(Message(), "");  // a miss shows no note
    Spell("SAW");
    EXPECT_TRUE(RowAppears("SAW"));
    world.RunFor(1.0f);
    Spell("WAS");
    EXPECT_TRUE(RowAppears("WAS"));
    FinishTask(GameState::WORDCOMPLETE);  // 6 -> 7 stays in chapter 3
    EXPECT_EQ(UserPrefs::playingLevel, 7);

    // Task 7: letters bought with the two free answers, then with coins at the stepped prices.
    WaitReady();
    EXPECT_EQ(Flow()->words(), (std::vector<std::string>{"BE", "BET"}));
    ASSERT_EQ(UserPrefs::totalAnswerCount, 2);
    EXPECT_EQ(hud->AnsCount->text(), "2");
    int coins = UserPrefs::TotalCoins;
    TapButton("AnswerButton");
    EXPECT_EQ(UserPrefs::totalAnswerCount, 1);
    EXPECT_EQ(ShownLetters("BE"), 1);
    TapButton("AnswerButton");  // the whole word: judged 0.05 s later as if spelled
    world.RunFor(1.5f);
    EXPECT_EQ(UserPrefs::totalAnswerCount, 0);
    EXPECT_TRUE(RowAppears("BE"));
    EXPECT_EQ(UserPrefs::TotalCoins, coins);
    ASSERT_NE(PriceTag("AnswerButton"), nullptr);
    EXPECT_TRUE(PriceTag("AnswerButton")->gameObject()->activeInHierarchy());
    EXPECT_EQ(PriceTag("AnswerButton")->text(), "25");
    WaitReady();
    TapButton("AnswerButton");
    EXPECT_EQ(UserPrefs::TotalCoins, coins - 25);
    EXPECT_EQ(ShownLetters("BET"), 1);
    EXPECT_EQ(PriceTag("AnswerButton")->text(), "30");
    TapButton("AnswerButton");
    EXPECT_EQ(UserPrefs::TotalCoins, coins - 25 - 30);
    EXPECT_EQ(ShownLetters("BET"), 2);
    EXPECT_EQ(PriceTag("AnswerButton")->text(), "35");
    Spell("BE");  // an answer entered twice: the note, and a wrong attempt from task 6 on
    EXPECT_EQ(Message(), "Already Found");
    EXPECT_EQ(Flow()->totalTryCount, 1);
    Spell("BET");
    FinishTask(GameState::LEVELCOMPLETE);  // 7 -> 9
    EXPECT_EQ(UserPrefs::playingLevel, 9);

    // The order of tasks from here on, one after another; going back over the second-to-last letter on the way.
    WaitReady();
    EXPECT_EQ(Flow()->words(), (std::vector<std::string>{"RED", "RID", "RIDE"}));
    {
        Vector2 centre = WheelCentre();
        WaitReady();
        wltest::DragThrough(world, Path("RID"), &centre);
        EXPECT_EQ(Hud::currentWord, "RID");
        wltest::SlideTo(world, wltest::ScreenPointOf(Path("RID")[2]), wltest::ScreenPointOf(Path("RID")[1]));
        EXPECT_EQ(Hud::currentWord, "RI");  // D given back
        wltest::SlideTo(world, wltest::ScreenPointOf(Path("RID")[1]), wltest::ScreenPointOf(Path("RID")[2]));
        EXPECT_EQ(Hud::currentWord, "RID");
        wltest::Lift(world);
        world.RunFor(1.5f);
        EXPECT_TRUE(RowAppears("RID"));
    }
    {
        // Back over two letters, then on to another: the display holds exactly the word, no gap where D was.
        Vector2 centre = WheelCentre();
        WaitReady();
        auto path = Path("RIDE");
        wltest::DragThrough(world, {path[0], path[1], path[2]}, &centre);
        EXPECT_EQ(DisplayShows(), "RID");
        wltest::SlideTo(world, wltest::ScreenPointOf(path[2]), wltest::ScreenPointOf(path[1]));
        wltest::SlideTo(world, wltest::ScreenPointOf(path[1]), wltest::ScreenPointOf(path[0]));
        EXPECT_EQ(Hud::currentWord, "R");
        EXPECT_EQ(DisplayShows(), "R");
        wltest::SlideTo(world, wltest::ScreenPointOf(path[0]), centre);
        wltest::SlideTo(world, centre, wltest::ScreenPointOf(path[3]));
        EXPECT_EQ(Hud::currentWord, "RE");
        EXPECT_EQ(DisplayShows(), "RE");
        // Back to R, and RIDE after all.
        wltest::SlideTo(world, wltest::ScreenPointOf(path[3]), wltest::ScreenPointOf(path[0]));
        for (int i = 1; i < 4; ++i) {
            wltest::SlideTo(world, wltest::ScreenPointOf(path[i - 1]), centre);
            wltest::SlideTo(world, centre, wltest::ScreenPointOf(path[i]));
        }
        EXPECT_EQ(DisplayShows(), "RIDE");
        wltest::Lift(world);
        world.RunFor(1.5f);
        EXPECT_TRUE(RowAppears("RIDE"));
    }
    SolveTask();
    const std::vector<std::pair<int, GameState>> order = {
        {10, GameState::WORDCOMPLETE}, {11, GameState::WORDCOMPLETE}, {12, GameState::LEVELCOMPLETE},
        {13, GameState::WORDCOMPLETE}, {14, GameState::WORDCOMPLETE}, {15, GameState::LEVELCOMPLETE}};
    for (auto [next, result] : order) {
        FinishTask(result);
        ASSERT_EQ(UserPrefs::playingLevel, next);
        WaitReady();
        if (next == 15) break;
        if (next == 10) BuyAutoAnswer();
        if (next == 11) Shuffle();
        SolveTask();
    }

    // Task 15: the bonus word of task 0 is already found; one answer found and one letter bought, then quit.
    EXPECT_EQ(Flow()->words(), (std::vector<std::string>{"ACT", "CAT", "FACT"}));
    Spell("AT");
    EXPECT_EQ(Message(), "Already Found");
    EXPECT_EQ(UserPrefs::newWordsCount, 1);
    Spell("ACT");
    EXPECT_TRUE(RowAppears("ACT"));
    WaitReady();
    coins = UserPrefs::TotalCoins;
    TapButton("AnswerButton");
    EXPECT_EQ(UserPrefs::TotalCoins, coins - 35);
    EXPECT_EQ(ShownLetters("CAT"), 1);
    world.RunFor(2);
    Screenshot("task-15.png");
    const int coinsAtQuit = UserPrefs::TotalCoins;
    std::vector<std::string> looks;
    for (const std::string& w : Flow()->words()) looks.push_back(Look(w));
    EXPECT_EQ(looks, (std::vector<std::string>{"NNN", "P..", "...."}));

    // A later launch: splash, main menu, Play, and the task as it was left.
    RestartApp();
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU; }, 4));
    GameObject* play = nullptr;
    ASSERT_TRUE(world.RunUntil([&] { return (play = GameObject::Find("MainMenu(Clone)/Content/PlayButton")) != nullptr; }, 2));
    wltest::Tap(world, play);
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY && SceneManager::GetActiveScene().name() == "GamePlay"; }, 6));
    WaitReady();
    EXPECT_EQ(UserPrefs::playingLevel, 15);
    EXPECT_EQ(UserPrefs::TotalCoins, coinsAtQuit);
    EXPECT_EQ(TheHud()->CoinsCount->text(), std::to_string(coinsAtQuit));
    EXPECT_EQ(UserPrefs::newWordsCount, 1);
    ASSERT_TRUE(UserPrefs::allNewWords);
    EXPECT_EQ(*UserPrefs::allNewWords, (std::vector<std::string>{"AT", " **** ", " **** ", " **** "}));
    EXPECT_EQ(UserPrefs::answersCoinsConsumeIncrementVal, 3);
    EXPECT_EQ(TheHud()->levelNo->text(), "6");
    world.RunFor(1.5f);  // the rows appear one slot after another
    EXPECT_TRUE(RowAppears("ACT"));
    EXPECT_EQ(ShownLetters("CAT"), 1);
    EXPECT_EQ(ShownLetters("FACT"), 0);
    EXPECT_EQ(Flow()->wordsCompleted(), std::vector<std::string>{"ACT"});
    EXPECT_EQ(Flow()->feature_Answers()[1], "C");
    // The task looks as it looked before the quit.
    for (size_t i = 0; i < looks.size(); ++i) EXPECT_EQ(Look(Flow()->words()[i]), looks[i]) << Flow()->words()[i];
    // And play goes on from there.
    Spell("CAT");
    EXPECT_TRUE(RowAppears("CAT"));
}

TEST_F(CareerScenarioTest, AFailedSaveIsShownAtOnceRetriedAndDoneOnceTheDiskHasRoom) {
    world.RunFor(4.1f);
    wltest::Tap(world, GameObject::Find("IntroCanvasRoot/SkipButton"));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY && SceneManager::GetActiveScene().name() == "GamePlay"; }, 10));
    WaitReady();
    // The store writes on a thread of its own, so frames are paced in real time while waiting for a write.
    auto stepUntil = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 3000; ++frame) {
            if (done()) return true;
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    ASSERT_TRUE(stepUntil([&] { return !Stores::Settings().HasUnsavedChanges(); }));
    auto toastShows = [&]() -> std::string {
        Toast* toast = Toast::current();
        if (!toast) return "";
        auto* group = toast->gameObject()->GetComponentInChildren<CanvasGroup>(true);
        auto* text = toast->gameObject()->GetComponentInChildren<Text>(true);
        return group && text && group->alpha > 0 ? text->text() : "";
    };
    EXPECT_EQ(toastShows(), "");

    expectErrors = true;  // each failed write is logged
    const std::string failed = SaveWatch::FailedText("the disk is full");
    {
        wltest::FileSizeLimit full(64);
        Spell("AT", 0.1f);  // a bonus word: counted and saved at once
        ASSERT_EQ(UserPrefs::newWordsCount, 1);
        Spell("ATE");  // an answer: written into the task's row at once
        ASSERT_TRUE(RowAppears("ATE"));
        EXPECT_TRUE(stepUntil([&] { return toastShows() == failed; })) << toastShows();
        // Still failing: the game keeps trying, and the player keeps being told.
        const auto failures = SaveHealth::FailureCount();
        EXPECT_TRUE(stepUntil([&] { return SaveHealth::FailureCount() >= failures + 3; }));
        EXPECT_EQ(toastShows(), failed);
        EXPECT_TRUE(Stores::Settings().HasUnsavedChanges());
        std::set<std::string> unsaved;
        for (const auto& problem : SaveHealth::Problems())
            unsaved.insert(std::filesystem::path(problem.file).filename().string());
        EXPECT_EQ(unsaved, (std::set<std::string>{"settings.json", "WordLevel.db", "Dictionary.db"}));
    }
    Screenshot("save-failed.png");  // the message still up, drawn once the picture can be written
    // Room again: the next try saves, and the player hears so.
    EXPECT_TRUE(stepUntil([&] { return toastShows() == SaveWatch::SavedText; })) << toastShows();
    EXPECT_FALSE(Stores::Settings().HasUnsavedChanges());
    EXPECT_EQ(SettingsStore(dir, Stores::SettingsFileName).GetInt("newWordsCount", 0), 1);
    EXPECT_EQ(GameManager::Instance->wordDBServices->GetLevelAt(0)->GetCompletedWords(), std::vector<std::string>{"ATE"});
    EXPECT_TRUE(SaveHealth::Healthy());
}

TEST_F(CareerScenarioTest, WithTheDataFolderAtFaultThePlayerIsToldItsProgressIsSafeAndAFailedLookUpCountsNothing) {
    world.RunFor(4.1f);
    wltest::Tap(world, GameObject::Find("IntroCanvasRoot/SkipButton"));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY && SceneManager::GetActiveScene().name() == "GamePlay"; }, 10));
    WaitReady();
    world.RunFor(0.5f);
    ASSERT_TRUE(Stores::Settings().Flush());
    const int storedBonus = SettingsStore(dir, Stores::SettingsFileName).GetInt("newWordsCount", 0);
    auto toastShows = [&]() -> std::string {
        Toast* toast = Toast::current();
        if (!toast) return "";
        auto* group = toast->gameObject()->GetComponentInChildren<CanvasGroup>(true);
        auto* text = toast->gameObject()->GetComponentInChildren<Text>(true);
        return group && text && group->alpha > 0 ? text->text() : "";
    };

    expectErrors = true;
    // What a store or database meets when the disk fills up under the running game.
    StorageFaults::Report(StorageFaults::Kind::DiskFull, (dir / "WordLevel.db").string(), "disk I/O error");
    const auto before = SaveHealth::FailureCount();
    Spell("AT", 0.1f);  // a bonus word: counted, and its save is held back
    ASSERT_EQ(UserPrefs::newWordsCount, 1);
    // The writer threads turn those saves down in their own time; waiting for them keeps the count below exact.
    EXPECT_FALSE(Stores::Settings().Flush());
    Stores::EnginePrefs().Flush();
    ASSERT_GT(SaveHealth::FailureCount(), before);
    world.RunFor(0.2f);
    EXPECT_EQ(toastShows(), "Wordloom cannot write to its data folder: the disk is full. Your progress is safe.");
    // No retry hammers the disk meanwhile, and nothing reaches the file.
    const auto failures = SaveHealth::FailureCount();
    world.RunFor(SaveWatch::kRetrySeconds * 3);
    EXPECT_EQ(SaveHealth::FailureCount(), failures);
    EXPECT_EQ(SettingsStore(dir, Stores::SettingsFileName).GetInt("newWordsCount", 0), storedBonus);

    // A look-up that fails judges nothing: no shake, no wrong attempt, and the note says so.
    Text* note = TheHud()->BonusDisplayText.Get();
    ASSERT_TRUE(note);
    const int tries = Flow()->totalTryCount;
    {
        wltest::SqliteOutOfMemory failing;
        Spell("TA", 0.1f);
    }
    EXPECT_EQ(note->text(), LevelManager::NotJudged);
    EXPECT_TRUE(note->transform()->parent()->gameObject()->activeInHierarchy());
    EXPECT_EQ(Flow()->totalTryCount, tries);
    EXPECT_EQ(UserPrefs::newWordsCount, 1);
    Screenshot("not-judged.png");
}

}  // namespace
