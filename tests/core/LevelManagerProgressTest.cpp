// The level flow's bought letters and their prices, task completion with the advance rule, and progress across restarts.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "core/LevelManagerTest.h"
#include "support/RecordingAnalytics.h"

namespace {

using leveltest::LevelManagerTest;

// The coins each recorded resource event moved, as "source OnLevelComplete 25"; every one is in coins.
std::vector<std::string> CoinEvents(const wltest::RecordingAnalytics& analytics) {
    std::vector<std::string> seen;
    for (const auto& r : analytics.resources) {
        EXPECT_EQ(r.currency, "Coin");
        EXPECT_EQ(r.itemType, "Coin");
        // Gives one line per event, such as "sink GamePlay_OnGetAns 25". The cast drops any
        // fraction of the amount.
        seen.push_back(std::string(r.sink ? "sink " : "source ") + r.itemId + " " +
                       std::to_string(static_cast<int>(r.amount)));
    }
    return seen;
}

// ---- buying letters ----

TEST_F(LevelManagerTest, LettersAreBoughtWithFreeAnswersFirstThenCoinsAtSteppedPrices) {
    // The two free answers pay for R and A, so the coins stay at 1000. The third letter costs 25
    // and the fourth 30, which leaves 945, and only the paid ones raise the price step, to 2.
    UserPrefs::TotalCoins = 1000;
    UserPrefs::totalAnswerCount = 2;
    auto& analytics = wltest::RecordingAnalytics::Install();
    Play(10);  // RAN;RAW;WARN

    lm->OnClickGetAnswer();
    lm->OnClickGetAnswer();
    EXPECT_EQ(UserPrefs::totalAnswerCount, 0);
    EXPECT_EQ(UserPrefs::TotalCoins, 1000);
    EXPECT_EQ(lm->feature_Answers()[0], "RA");

    lm->OnClickGetAnswer();  // the last letter of RAN, for 25 coins
    // Completing a word by buying puts it where a spelled word would stand. It is counted as found
    // only after the short run below.
    EXPECT_EQ(Hud::currentWord, "RAN");
    EXPECT_TRUE(lm->wordsCompleted().empty()) << "the word is judged a moment later, as if spelled";
    world.RunFor(0.1f);
    EXPECT_EQ(lm->wordsCompleted(), std::vector<std::string>{"RAN"});
    // The current word is a static and still holds RAN. It is emptied so that the next purchase
    // does not start with a spelled word in place.
    Hud::currentWord.clear();

    lm->OnClickGetAnswer();  // the next word starts from its first letter
    EXPECT_EQ(lm->feature_Answers(), (std::vector<std::string>{"RAN", "R", ""}));
    EXPECT_EQ(CoinEvents(analytics),
              (std::vector<std::string>{"sink GamePlay_OnGetAns 25", "sink GamePlay_OnGetAns 30"}));
    EXPECT_EQ(UserPrefs::TotalCoins, 1000 - 25 - 30);
    EXPECT_EQ(UserPrefs::answersCoinsConsumeIncrementVal, 2);
    // The column has one slot per word, joined by semicolons: RAN in full, the R of RAW, and
    // nothing yet for WARN.
    EXPECT_EQ(Stored(10).answer, "RAN;R;");
}

TEST_F(LevelManagerTest, TheAnswerPriceStopsRisingAtItsCap) {
    UserPrefs::TotalCoins = 1000;
    UserPrefs::totalAnswerCount = 0;
    // The prices here fit 25 + 5 times this step: 24 gives 145 and 25 gives 150. At 25 the step no
    // longer rises, so the third letter costs 150 as well and the total is 445.
    UserPrefs::answersCoinsConsumeIncrementVal = 24;
    auto& analytics = wltest::RecordingAnalytics::Install();
    Play(12);  // LED;DEAL;LEAD
    for (int i = 0; i < 3; ++i) lm->OnClickGetAnswer();
    EXPECT_EQ(CoinEvents(analytics), (std::vector<std::string>{"sink GamePlay_OnGetAns 145",
                                                              "sink GamePlay_OnGetAns 150",
                                                              "sink GamePlay_OnGetAns 150"}));
    EXPECT_EQ(UserPrefs::answersCoinsConsumeIncrementVal, 25);
    EXPECT_EQ(UserPrefs::TotalCoins, 1000 - 445);
}

TEST_F(LevelManagerTest, AFullyShownHitWordChargesNothing) {
    UserPrefs::TotalCoins = 100;
    UserPrefs::totalAnswerCount = 1;
    Play(10);
    // Sets the state between showing a word's last letter and judging it. Another request then
    // finds no letter left to show and takes neither the free answer nor coins.
    lm->currentLevel->answer = "RAN;;";  // shown in full but not judged yet
    lm->OnClickGetAnswer();
    EXPECT_TRUE(log.Contains("Max Limits Reached ..."));
    EXPECT_EQ(UserPrefs::totalAnswerCount, 1);
    EXPECT_EQ(UserPrefs::TotalCoins, 100);
}

// ---- completion and the advance rule ----

TEST_F(LevelManagerTest, CareerOrderSkipsTheTasksTheShortFirstChaptersLeaveOut) {
    // The first eight pairs are the career path, on which the first four chapters have 1, 1, 2 and
    // 3 tasks. The last four start from tasks the path leaves out; from there the order simply
    // goes on to the following task, so 1 leads to 2 and 2 to 3.
    const std::pair<int, int> order[] = {{0, 3}, {3, 6}, {6, 7}, {7, 9}, {9, 10}, {10, 11}, {11, 12}, {12, 13},
                                         {1, 2}, {2, 3}, {5, 6}, {8, 9}};
    for (auto [from, to] : order) EXPECT_EQ(LevelManager::NextTaskIndex(from), to) << from;
}

// What completing one task must lead to: the next position, the result state, the coins paid, and
// the seconds from completion until the result shows.
struct Completion {
    int task;
    int next;
    GameState state;
    int coins;
    float finishAfter;
};

// The position moves at the moment of completion, while state and coins follow with the result. A
// task inside a chapter pays 5 after two seconds, the last one of a chapter 25 after three.
TEST_F(LevelManagerTest, CompletingATaskAdvancesSavesAndShowsTheTaskOrChapterResult) {
    UserPrefs::showRateUs = false;  // the rate-us prompt has a test of its own
    const Completion cases[] = {
        {0, 3, GameState::LEVELCOMPLETE, 25, 3},  {3, 6, GameState::LEVELCOMPLETE, 25, 3},
        {6, 7, GameState::WORDCOMPLETE, 5, 2},    {7, 9, GameState::LEVELCOMPLETE, 25, 3},
        {9, 10, GameState::WORDCOMPLETE, 5, 2},   {10, 11, GameState::WORDCOMPLETE, 5, 2},
        {11, 12, GameState::LEVELCOMPLETE, 25, 3},
    };
    auto& analytics = wltest::RecordingAnalytics::Install();
    auto& events = analytics.design;
    for (const Completion& c : cases) {
        analytics.resources.clear();
        Play(c.task);
        // Read after Play, so only the coins this completion brings are measured, whatever the
        // earlier cases have added.
        int coins = UserPrefs::TotalCoins;
        lm->OnLevelComplete();
        EXPECT_TRUE(LevelManager::isLevelCompleted);
        EXPECT_EQ(UserPrefs::playingLevel, c.next) << c.task;
        EXPECT_EQ(UserPrefs::currentLevel, c.next) << c.task;
        EXPECT_EQ(UserPrefs::unlockedLevels, c.next) << c.task;
        // Checks a tenth of a second before the result is due and then a tenth after it, so a
        // result that comes too early fails as well as one that comes too late.
        world.RunFor(c.finishAfter - 0.1f);
        EXPECT_EQ(gm->currentState, GameState::GAMEPLAY) << c.task;
        world.RunFor(0.2f);
        EXPECT_EQ(gm->currentState, c.state) << c.task;
        EXPECT_EQ(UserPrefs::TotalCoins - coins, c.coins) << c.task;
        // The chapter's reward is reported as it is earned; a task's alone is not.
        EXPECT_EQ(CoinEvents(analytics), c.state == GameState::LEVELCOMPLETE
                                             ? std::vector<std::string>{"source OnLevelComplete 25"}
                                             : std::vector<std::string>{})
            << c.task;
        gm->SetGameState(GameState::GAMEPLAY);
        // Removes the scene's objects, so that the next Play builds its scene without the old
        // registry still in place.
        wl::Destroy(ref->gameObject());
        world.Step();
    }
    // Fits task 11, the last one played: 11 / 3 + 1 is chapter 4 and 11 % 3 + 1 is its third task.
    EXPECT_NE(std::find(events.begin(), events.end(), "GamePlay:LevelTask:Lv4:TaskComplete:3"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "GamePlay:LevelComplete:4"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "GamePlay:TutorialComplete:Level1"), events.end());

    // Saved at once: a new run starts at the advanced task.
    Restart();
    UserPrefs::Load();
    EXPECT_EQ(UserPrefs::playingLevel, 12);
}

TEST_F(LevelManagerTest, ADoubleRewardPeriodPaysTwiceAndTheFinishRunsOnce) {
    UserPrefs::showRateUs = false;
    UserPrefs::Set2XRewardAvailedTime();
    // Twice the usual pay: task 6 stays inside its chapter and gives 2 x 5, task 7 ends it and
    // gives 2 x 25.
    for (auto [task, paid] : {std::pair{6, 10}, std::pair{7, 50}}) {
        Play(task);
        int coins = UserPrefs::TotalCoins;
        lm->OnLevelComplete();
        // Longer than both delays, two seconds for a task and three for a chapter, so either kind
        // of result has been reached.
        world.RunFor(3.1f);
        lm->TaskFinished();  // a second finish (a skip racing the last word) pays nothing more
        EXPECT_EQ(UserPrefs::TotalCoins - coins, paid) << task;
        wl::Destroy(ref->gameObject());
        world.Step();
    }
}

TEST_F(LevelManagerTest, TheRatePromptFirstComesAfterTaskElevenAndPaysOnlyWhenItCloses) {
    std::vector<GameState> states;
    wl::Connection watch = GameManager::onStateChange.Subscribe([&](GameState s) { states.push_back(s); });
    // Plays the career path in order with the prompt left on. Each earlier result must come
    // without the prompt, chapter ends included.
    for (int task : {0, 3, 6, 7, 9, 10, 11}) {
        Play(task);
        int coins = UserPrefs::TotalCoins;
        lm->OnLevelComplete();
        world.RunFor(3.1f);
        if (task == 11) {
            EXPECT_EQ(states.back(), GameState::ENJOYING);
            // The chapter is complete, but its 25 coins are held back while the prompt is open.
            EXPECT_EQ(UserPrefs::TotalCoins, coins);
            lm->SetLevelFinish();  // what the prompt's buttons call
            EXPECT_EQ(states.back(), GameState::LEVELCOMPLETE);
            EXPECT_EQ(UserPrefs::TotalCoins - coins, 25);
        } else {
            EXPECT_NE(states.back(), GameState::ENJOYING) << task;
        }
        wl::Destroy(ref->gameObject());
        world.Step();
    }
}

TEST_F(LevelManagerTest, AReplayStartsCleanAndMovesOnWhileTheFrontierStays) {
    // Leaves progress from an earlier visit in the row, a found word and a bought letter, which
    // the replay must not show.
    levelwords r = Stored(3);
    r.wordcompleted = "TO";
    r.answer = "N;";
    gm->WordDb()->UpdateLevelWord(r);
    // The level selection sets both positions to the chapter's first task; the frontier is further on.
    UserPrefs::unlockedLevels = 10;
    // Both positions are 3 while the unlocked one is 10, and that difference is what makes this a
    // replay.
    UserPrefs::playingLevel = UserPrefs::currentLevel = 3;
    OpenScene();
    EXPECT_TRUE(lm->wordsCompleted().empty());
    EXPECT_EQ(lm->feature_Answers(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(hud->correctWord, "TO");
    SpellAndSettle("TO");
    SpellAndSettle("NOT");
    // Finishing task 3 leads to 6 by the usual order. The unlocked position only has to stay at
    // 10, since 6 lies behind it.
    EXPECT_EQ(UserPrefs::playingLevel, 6);
    EXPECT_EQ(UserPrefs::unlockedLevels, 10);
    EXPECT_EQ(Stored(3).answer, "") << "the cleared columns reach the database with the next update";
}

// ---- persistence ----

TEST_F(LevelManagerTest, ARestartFindsPositionCoinsFoundWordsAndBoughtLettersAsTheyWere) {
    // The prices of 25 and 30 for two letters bring the 200 coins down to 145. The price step of 2
    // has to survive the restart too, or the next letter would cost 25 again.
    UserPrefs::TotalCoins = 200;
    UserPrefs::totalAnswerCount = 0;
    Play(9);  // RED;RID;RIDE
    SpellAndSettle("RED");
    SpellAndSettle("die");  // a bonus word
    lm->OnClickGetAnswer();  // R of RID for 25
    lm->OnClickGetAnswer();  // I of RID for 30
    ASSERT_EQ(UserPrefs::TotalCoins, 145);

    Restart();
    StartApp();
    EXPECT_EQ(UserPrefs::playingLevel, 9);
    EXPECT_EQ(UserPrefs::TotalCoins, 145);
    EXPECT_EQ(UserPrefs::newWordsCount, 1);
    EXPECT_EQ(UserPrefs::answersCoinsConsumeIncrementVal, 2);
    // The board is opened from currentLevel, so it has to be set to the restored position before
    // the scene is created.
    UserPrefs::currentLevel = UserPrefs::playingLevel;  // as the main menu's Play does
    OpenScene();
    EXPECT_EQ(lm->wordsCompleted(), std::vector<std::string>{"RED"});
    EXPECT_EQ(lm->feature_Answers(), (std::vector<std::string>{"", "RI", ""}));
    EXPECT_EQ(hud->correctWord, "RID");

    // Both words come back in the other letter case. They are recognised all the same and each
    // counts as a try.
    SpellAndSettle("red");
    SpellAndSettle("DIE");
    EXPECT_EQ(lm->totalTryCount, 2) << "both were found before the restart";
    // The restored price step of 2 gives 35, so 145 becomes 110. The word is complete with this
    // letter, and it is judged during the short run that follows.
    lm->OnClickGetAnswer();  // the third letter completes RID, now at 35
    world.RunFor(0.1f);
    Hud::currentWord.clear();
    EXPECT_EQ(UserPrefs::TotalCoins, 110);
    SpellAndSettle("RIDE");
    EXPECT_EQ(UserPrefs::playingLevel, 10);

    Restart();
    StartApp();
    EXPECT_EQ(UserPrefs::playingLevel, 10);
    EXPECT_EQ(UserPrefs::unlockedLevels, 10);
    EXPECT_TRUE(Stored(9).isCompleted);
    EXPECT_EQ(Stored(9).wordcompleted, "RED;RID;RIDE");
}

// The last word writes to the database and to the settings, and the game may end at any point
// around those writes. However it ends, the next start must show task 10 and exactly 105 coins.
TEST_F(LevelManagerTest, AGameEndedAroundATasksCompletionKeepsItsAdvanceAndItsCoins) {
    UserPrefs::showRateUs = false;
    UserPrefs::TotalCoins = 100;
    struct Ending {
        const char* what;
        float playedOn;         // seconds of play after the last word
        bool settingsLost;      // killed after the database write, before the settings reached the disk
        int coinsAfterRestart;  // the task pays 5
    };
    const Ending endings[] = {
        {"a quit at once", 0.0f, false, 105},
        {"a quit as the result shows", 2.5f, false, 105},
        {"a kill between the two writes", 0.0f, true, 105},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.what);
        UserPrefs::TotalCoins = 100;
        Play(9);  // RED;RID;RIDE
        // Forces the settings to disk before anything is found, so the text read next is what a
        // kill would leave behind if the later settings were never written.
        ASSERT_TRUE(wl::Stores::Settings().Flush());
        const std::string before = [&] {
            std::ifstream in(dir / "settings.json", std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }();
        for (const char* w : {"RED", "RID"}) SpellAndSettle(w);
        // Spelled without the settling time, so in the cases with no further play the restart
        // follows the last word directly.
        Spell("RIDE");
        EXPECT_EQ(UserPrefs::TotalCoins, 100) << "the coins show with the result, not before";
        // At 2.5 seconds the two-second wait for a task's result is over, so the coins have been
        // paid in play and the start must not add them again.
        world.RunFor(e.playedOn);

        Restart();
        if (e.settingsLost) {
            // Puts the old settings back while the database keeps the completed task. The advance
            // and the 5 coins can then only be recovered from the database.
            std::ofstream(dir / "settings.json", std::ios::binary | std::ios::trunc) << before;
            // The stores are opened again so that they read the file just put back.
            wl::Stores::Open(dir);
        }
        StartApp();
        UserPrefs::currentLevel = UserPrefs::playingLevel;
        OpenScene();
        EXPECT_EQ(UserPrefs::playingLevel, 10);
        EXPECT_EQ(UserPrefs::unlockedLevels, 10);
        EXPECT_EQ(UserPrefs::TotalCoins, e.coinsAfterRestart);
        EXPECT_EQ(hud->correctWord, Stored(10).GetWords()[0]) << "the next task is on the board";
        EXPECT_EQ(Stored(9).wordcompleted, "RED;RID;RIDE");
        // Paid once: a further start pays nothing more.
        Restart();
        StartApp();
        EXPECT_EQ(UserPrefs::TotalCoins, e.coinsAfterRestart);
        gm->SetGameState(GameState::GAMEPLAY);
        // Empties the folder before a new restart and start, so the next ending begins with fresh
        // databases and settings.
        for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
        Restart();
        StartApp();
    }
}

TEST_F(LevelManagerTest, ACompletedFrontierTaskIsReopenedWithNothingFound) {
    expectErrors = true;
    levelwords r = Stored(7);
    // Both words of the task are listed as found while the position is still on it. Nothing would
    // be left to spell, so opening the task clears the list and begins again with BE.
    r.wordcompleted = "BE;BET";
    gm->WordDb()->UpdateLevelWord(r);
    Play(7);
    EXPECT_TRUE(log.Contains("ResetCompleted Words..."));
    EXPECT_TRUE(lm->wordsCompleted().empty());
    EXPECT_EQ(hud->correctWord, "BE");
}

}  // namespace
