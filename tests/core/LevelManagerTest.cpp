// The level flow's task loading, hit word, single-word tasks and word judgement, on the packaged puzzles.
#include "core/LevelManagerTest.h"
#include "support/SqliteOutOfMemory.h"

#include <algorithm>

#include "support/RecordingAnalytics.h"

namespace {

using leveltest::LevelManagerTest;

// The bonus words listed for the bonus panel, without the placeholders a new player's list starts with.
std::vector<std::string> BonusList() {
    std::vector<std::string> out;
    for (const std::string& w : UserPrefs::allNewWords.value_or(std::vector<std::string>{}))
        if (w != " **** ") out.push_back(w);
    return out;
}

// ---- hit word ----

struct HitCase {
    const char* words;
    const char* completed;
    int index;
};

TEST_F(LevelManagerTest, HitWordIsTheFirstAnswerNotFoundInStoredOrder) {
    const HitCase cases[] = {
        {"TO;LOT;TOT", "", 0},
        {"TO;LOT;TOT", " ", 0},          // a lone space means nothing found
        {"TO;LOT;TOT", "TO", 1},
        {"TO;LOT;TOT", "TO;TOT", 1},     // a later find does not move past the gap
        {"TO;LOT;TOT", "LOT;TO", 2},     // order of finding does not matter
        {"TO;LOT;TOT", "TO;LOT;TOT", 0}, // all found: back to the first
        {"to;lot;tot", "TO", 1},         // stored answers in lower case still match the upper-case finds
        {"TO;LOT;TOT", "TO;TO", 2},      // a repeated find counts twice: the sum, not the position
    };
    Play(3);
    for (const HitCase& c : cases) {
        lm->currentLevel->words = c.words;
        lm->currentLevel->wordcompleted = c.completed;
        EXPECT_EQ(lm->GetIndexForHitWord(), c.index) << c.words << " / \"" << c.completed << "\"";
    }
}

TEST_F(LevelManagerTest, LoadingPointsTheHudAtTheHitWordAndShowsEveryAnswerRow) {
    lm = nullptr;
    UserPrefs::playingLevel = UserPrefs::currentLevel = UserPrefs::unlockedLevels = 9;
    gm->WordDb()->UpdateLevelWord([&] {
        levelwords r = gm->WordDb()->GetLevelAt(9).value();
        r.wordcompleted = "RED";
        return r;
    }());
    OpenScene();
    EXPECT_EQ(hud->allLetters, "DERI");
    EXPECT_EQ(hud->correctWord, "RID");
    EXPECT_EQ(lm->hudDisplayWords, (std::vector<std::string>{"RED", "RID", "RIDE"}));
    EXPECT_EQ(lm->currentLevelIndex, 9);
}

TEST_F(LevelManagerTest, TheTaskLoadsAfterTheStartWaitAndShorterWhileTheTeacherSpeaks) {
    for (bool character : {false, true}) {
        if (character) {
            Restart();
            StartApp();
            WithCharacter(6);
        }
        UserPrefs::playingLevel = UserPrefs::currentLevel = 0;
        auto* go = wl::GameObject::Create("LevelManager");
        lm = go->AddComponent<LevelManager>();
        world.Step();
        EXPECT_EQ(go->name(), "Manager");
        float wait = character ? 0.5f : 3.5f;
        world.RunFor(wait - 0.1f);
        EXPECT_FALSE(lm->currentLevel) << "character " << character;
        world.RunFor(0.2f);
        ASSERT_TRUE(lm->currentLevel) << "character " << character;
        EXPECT_EQ(lm->currentLevel->levelno, 0);
    }
    // The early load starts the task at once, which drops the start expression the scene had queued.
    world.RunFor(1.0f);
    EXPECT_TRUE(expressions.empty());
}

TEST_F(LevelManagerTest, AStoredTaskPastTheLastShowsTheLastOneAndTheCareerGoesOn) {
    Play(100000, 100000);
    ASSERT_TRUE(lm->currentLevel);
    EXPECT_EQ(lm->currentLevel->levelno, 338);
    EXPECT_FALSE(lm->letters().empty());
    EXPECT_EQ(UserPrefs::playingLevel, 338);
    EXPECT_EQ(UserPrefs::currentLevel, 338);
    EXPECT_TRUE(log.ContainsSubstring("there is no task 100000; showing task 338"));
    Restart();
    UserPrefs::Load();
    EXPECT_EQ(UserPrefs::playingLevel, 338);  // saved, so the next start finds a real task at once
}

TEST_F(LevelManagerTest, LaterTasksAlternateTheChallengeOfferWithTheSurpriseCard) {
    auto& events = wltest::RecordingAnalytics::Install().design;
    UserPrefs::showCardSelectPanelAtLevelIndex = 4;  // offers from task 9 on
    UserPrefs::ShowCardOrChallenge = false;          // the surprise card had the last turn
    Play(9);
    EXPECT_TRUE(events.empty()) << "the task proper waits for the offer";
    world.RunFor(1.9f);
    EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
    world.RunFor(0.2f);  // 2 s on the scene's first task
    EXPECT_EQ(gm->currentState, GameState::INGAMECHALLENGE);
    EXPECT_EQ(UserPrefs::showCardSelectPanelAtLevelIndex, 6);
    EXPECT_TRUE(UserPrefs::ShowCardOrChallenge);

    lm->OnCloseInGameChallengePanel();  // the pop-up's Close
    EXPECT_EQ(events, (std::vector<std::string>{"GamePlay:InGameChallengePanel:Show", "GamePlay:LevelStart:4",
                                                "GamePlay:LevelTask:Lv4:TaskStart:1"}));
    lm->LoadLevel();  // the next task: the card's turn now, so it starts at once
    EXPECT_EQ(events.back(), "GamePlay:LevelTask:Lv4:TaskStart:1");
    EXPECT_EQ(events.size(), 4u) << "the chapter start is logged once";
}

TEST_F(LevelManagerTest, TheFirstLetterOfANewWordClearsTheLastOneAtOnce) {
    auto* analytics = &wltest::RecordingAnalytics::Install();
    Play(10);
    analytics->design.clear();
    Spell("XQ");
    ASSERT_TRUE(lm->IsInvoking("ResetCurrentWord"));
    world.RunFor(0.3f);
    hud->OnPointerEnter("R");  // the next drag starts before the display was cleared
    EXPECT_FALSE(lm->IsInvoking("ResetCurrentWord"));
    hud->OnPointerEnter("A");
    world.RunFor(1.0f);
    EXPECT_EQ(Hud::currentWord, "RA") << "a late clear would wipe the word being spelled";
    EXPECT_TRUE(analytics->design.empty()) << "the first-touch event belongs to task 0";

    Restart();
    StartApp();
    analytics = &wltest::RecordingAnalytics::Install();  // the restart dropped the last one
    Play(0);
    analytics->design.clear();
    hud->OnPointerEnter("A");
    Hud::currentWord.clear();
    hud->OnPointerEnter("T");
    EXPECT_EQ(analytics->design, std::vector<std::string>{"GamePlay:FirstLaunch:FirstTimeInteractionDone"});
}

// ---- single-word tasks ----

TEST_F(LevelManagerTest, TaskZeroIsPlayedOneWordAtATimeWithOnlyThatWordsLetters) {
    Play(0);
    EXPECT_EQ(hud->correctWord, "ATE");
    EXPECT_EQ(hud->allLetters, "ATE");
    EXPECT_EQ(lm->hudDisplayWords, std::vector<std::string>{"ATE"});
    EXPECT_TRUE(hud->isAutoCompleteAvailed);

    Spell("ATE");
    EXPECT_TRUE(LevelManager::isLevelCompleted) << "input is locked while the next word is laid out";
    EXPECT_FALSE(hud->isAutoCompleteAvailed);
    Spell("EAT");
    EXPECT_EQ(lm->wordsCompleted(), std::vector<std::string>{"ATE"}) << "a word during the lock is ignored";
    EXPECT_TRUE(lm->IsInvoking("InitializelevelForLevel1"));

    world.RunFor(2.05f);
    EXPECT_FALSE(LevelManager::isLevelCompleted);
    EXPECT_EQ(hud->correctWord, "EAT");
    EXPECT_EQ(hud->allLetters, "EAT");
    EXPECT_EQ(lm->hudDisplayWords, std::vector<std::string>{"EAT"});
    EXPECT_TRUE(hud->isAutoCompleteAvailed);
    EXPECT_EQ(Stored(0).wordcompleted, "ATE");

    SpellAndSettle("EAT");
    world.RunFor(2.05f);
    Spell("TEA");
    EXPECT_TRUE(LevelManager::isLevelCompleted);
    EXPECT_EQ(UserPrefs::playingLevel, 3);
    EXPECT_TRUE(Stored(0).isCompleted);
}

TEST_F(LevelManagerTest, TaskSixIsSingleWordButLeavesTheAutoAnswerAlone) {
    Play(6);
    EXPECT_EQ(lm->hudDisplayWords, std::vector<std::string>{"SAW"});
    EXPECT_EQ(hud->allLetters, "SAW");
    EXPECT_FALSE(hud->isAutoCompleteAvailed);
    hud->isAutoCompleteAvailed = true;  // bought by the player
    Spell("SAW");
    EXPECT_TRUE(LevelManager::isLevelCompleted);
    EXPECT_FALSE(hud->isAutoCompleteAvailed);
    world.RunFor(2.05f);
    EXPECT_EQ(lm->hudDisplayWords, std::vector<std::string>{"WAS"});
    EXPECT_FALSE(hud->isAutoCompleteAvailed);
    EXPECT_FALSE(LevelManager::isLevelCompleted);
}

TEST_F(LevelManagerTest, OtherTasksKeepAllLettersAndRowsBetweenWords) {
    Play(9);
    SpellAndSettle("RED");
    EXPECT_FALSE(LevelManager::isLevelCompleted);
    EXPECT_EQ(hud->allLetters, "DERI");
    EXPECT_EQ(lm->hudDisplayWords.size(), 3u);
    EXPECT_EQ(hud->correctWord, "RID");
}

// ---- judgement ----

TEST_F(LevelManagerTest, EachSpelledWordIsJudgedAnswerAlreadyFoundBonusOrMiss) {
    Play(7);  // BE;BET, played with every answer row
    struct Step {
        const char* spelled;
        int completed, bonus, misses;
        const char* message;
    };
    const Step table[] = {
        {"B", 0, 0, 1, ""},                 // one letter: a miss without any look-up
        {"be", 1, 0, 1, ""},                // an answer, in any case
        {"BE", 1, 0, 2, "Already Found"},   // the same answer again, and a wrong attempt
        {"Eta", 1, 1, 2, ""},               // a dictionary word that is no answer: a new bonus word
        {"ETA", 1, 1, 3, "Already Found"},  // that bonus word again
        {"TBE", 1, 1, 4, ""},               // no word at all: no message
        {"BET", 2, 1, 4, ""},               // the last answer completes the task
    };
    int bonusBefore = UserPrefs::newWordsCount;
    for (const Step& s : table) {
        bonusText->SetText("");
        SpellAndSettle(s.spelled);
        EXPECT_EQ(static_cast<int>(lm->wordsCompleted().size()), s.completed) << s.spelled;
        EXPECT_EQ(UserPrefs::newWordsCount - bonusBefore, s.bonus) << s.spelled;
        EXPECT_EQ(lm->totalTryCount, s.misses) << s.spelled;
        EXPECT_EQ(bonusText->text(), s.message) << s.spelled;
    }
    EXPECT_EQ(lm->wordsCompleted(), (std::vector<std::string>{"BE", "BET"}));
    EXPECT_EQ(BonusList(), std::vector<std::string>{"ETA"});
    auto found = gm->DictionaryDb()->SearchFromAlreadyCompleted("eta");
    ASSERT_TRUE(found);
    EXPECT_GT(found->id, 0) << "a bonus word keeps its dictionary id";
}

TEST_F(LevelManagerTest, ALookUpThatFailsJudgesNothingAndCountsNothing) {
    expectErrors = true;
    Play(7);  // BE;BET
    SpellAndSettle("eta");  // a bonus word, found while all is well
    int bonus = UserPrefs::newWordsCount;
    const char* cases[] = {"tea", "eta", "tbe"};  // a new bonus word, one found before, no word
    for (const char* word : cases) {
        SCOPED_TRACE(word);
        bonusText->SetText("");
        log.Clear();
        {
            // SQLite runs out of memory on the look-up, as it fails on a lock or I/O error: with an error.
            wltest::SqliteOutOfMemory failing;
            Spell(word);
        }
        world.RunFor(1.0f);
        EXPECT_EQ(lm->totalTryCount, 0) << "no wrong attempt";
        EXPECT_EQ(UserPrefs::newWordsCount, bonus) << "no bonus word";
        EXPECT_EQ(bonusText->text(), LevelManager::NotJudged);
        EXPECT_TRUE(log.ContainsSubstring("could not be looked up; nothing was judged"));
    }
    // A dictionary that could not be opened at all judges nothing either.
    gm->DictionaryDb();
    auto dictionary = std::move(gm->dictionaryDBServices);
    SpellAndSettle("tea");
    EXPECT_EQ(lm->totalTryCount, 0);
    EXPECT_EQ(bonusText->text(), LevelManager::NotJudged);
    // Once the look-ups work again, the words are judged as ever.
    gm->dictionaryDBServices = std::move(dictionary);
    SpellAndSettle("tea");
    EXPECT_EQ(UserPrefs::newWordsCount, bonus + 1);
    SpellAndSettle("tbe");
    EXPECT_EQ(lm->totalTryCount, 1);
}

TEST_F(LevelManagerTest, MissesOnlyNonWordsMakeTheCharacterFrown) {
    WithCharacter();
    Play(7);
    expressions.clear();
    // From 3 the first non-word frowns, then every third; "Already Found" never does.
    for (const char* w : {"XQ", "BE", "BE", "XQ", "QX", "XQ"}) SpellAndSettle(w);
    EXPECT_EQ(std::count(expressions.begin(), expressions.end(), std::string("IncorrectAnswer")), 2);
    EXPECT_EQ(lm->totalTryCount, 5);
}

TEST_F(LevelManagerTest, TheFourthBonusWordOpensTheBonusRewardAndIsNotListed) {
    Play(13);  // DTIE
    std::vector<GameState> states;
    wl::Connection watch = GameManager::onStateChange.Subscribe([&](GameState s) { states.push_back(s); });
    for (const char* w : {"die", "diet", "tide"}) SpellAndSettle(w);
    EXPECT_TRUE(states.empty());
    SpellAndSettle("it");
    EXPECT_EQ(states, std::vector<GameState>{GameState::BONUSWORD});
    EXPECT_EQ(UserPrefs::newWordsCount, 4);
    EXPECT_EQ(BonusList(), (std::vector<std::string>{"DIE", "DIET", "TIDE"}));
    EXPECT_TRUE(gm->DictionaryDb()->SearchFromAlreadyCompleted("it")) << "counted as found all the same";
}

TEST_F(LevelManagerTest, FoundWordsAreStoredInTheCaseEachLookUpExpects) {
    // A bonus word of task 3 is "Already Found" in task 7; an answer of task 3 is stored in upper case, so
    // the lower-case look-up of a later task takes it for a new bonus word.
    Play(3);  // TO;NOT
    SpellAndSettle("no");
    SpellAndSettle("to");
    EXPECT_EQ(UserPrefs::newWordsCount, 1);
    EXPECT_EQ(Stored(3).wordcompleted, "TO");
    EXPECT_TRUE(gm->DictionaryDb()->SearchFromAlreadyCompleted("TO"));
    EXPECT_FALSE(gm->DictionaryDb()->SearchFromAlreadyCompleted("to"));

    Restart();
    StartApp();
    Play(7, 7);
    SpellAndSettle("NO");
    EXPECT_EQ(UserPrefs::newWordsCount, 1);
    EXPECT_EQ(lm->totalTryCount, 1) << "\"Already Found\" counts as a wrong attempt from task 6";
    SpellAndSettle("TO");
    EXPECT_EQ(UserPrefs::newWordsCount, 2);
    EXPECT_EQ(lm->totalTryCount, 1);
    EXPECT_EQ(BonusList(), (std::vector<std::string>{"NO", "TO"})) << "the bonus word of the earlier run is listed";
}

TEST_F(LevelManagerTest, LowerCaseStoredAnswersAreFoundAndRecordedInUpperCase) {
    levelwords r = gm->WordDb()->GetLevelAt(7).value();
    r.words = "be;bet";
    gm->WordDb()->UpdateLevelWord(r);
    Play(7);
    SpellAndSettle("BE");
    EXPECT_EQ(Stored(7).wordcompleted, "BE");
    SpellAndSettle("be");
    EXPECT_EQ(lm->totalTryCount, 1) << "already found, whatever the case";
    EXPECT_EQ(hud->correctWord, "bet");
}

TEST_F(LevelManagerTest, WordsSpelledWhileTheTaskIsCompleteAreIgnored) {
    Play(7);
    LevelManager::isLevelCompleted = true;
    SpellAndSettle("XQ");
    SpellAndSettle("BE");
    EXPECT_EQ(lm->totalTryCount, 0);
    EXPECT_TRUE(lm->wordsCompleted().empty());
}

// ---- wrong-attempt aids ----

TEST_F(LevelManagerTest, WrongAttemptsFromTaskSixOfferTheWheelNudgeAndSkipInTurn) {
    UserPrefs::TotalCoins = 10;  // few coins: the nudge always picks the free-coins video button
    auto& events = wltest::RecordingAnalytics::Install().design;
    Play(10);
    std::vector<int> heard;
    wl::Connection watch = LevelManager::onWordTryUpdate.Subscribe([&](int v) { heard.push_back(v); });
    // W: the reward wheel is offered, N: a help button is nudged, S: the skip button is shown again.
    const char* expected[] = {"", "W", "N", "W", "", "N", "W", "S", "N"};
    for (const char* aid : expected) {
        events.clear();
        Spell("XQ");
        std::string seen;
        if (hud->IsInvoking("ActiveWheel")) seen += "W";
        if (nudge->enabled()) seen += "N";
        if (std::find(events.begin(), events.end(), "GamePlay:ActiveSkipLevelButton") != events.end()) seen += "S";
        EXPECT_EQ(seen, aid) << "miss " << lm->totalTryCount;
        nudge->SetEnabled(false);
        world.RunFor(1.0f);
    }
    // The wheel offers reset the count; a nudge takes the wheel's turn, so the count can run on to 3.
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 0, 1, 2, 0, 1, 2, 3, 0, 1, 2}));
}

TEST_F(LevelManagerTest, BeforeTaskSixMissesCountForNothing) {
    Play(3);
    std::vector<int> heard;
    wl::Connection watch = LevelManager::onWordTryUpdate.Subscribe([&](int v) { heard.push_back(v); });
    for (const char* w : {"X", "XQ", "TO", "TO"}) SpellAndSettle(w);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(lm->totalTryCount, 0);
}

TEST_F(LevelManagerTest, ANewTaskStartsTheAttemptCountsAfreshAndTellsListeners) {
    Play(10);
    SpellAndSettle("XQ");
    std::vector<int> heard;
    wl::Connection watch = LevelManager::onWordTryUpdate.Subscribe([&](int v) { heard.push_back(v); });
    int nextWords = 0;
    wl::Connection next = LevelManager::onGetNextWord.Subscribe([&] { ++nextWords; });
    lm->LoadLevel();
    EXPECT_EQ(heard, std::vector<int>{0});
    EXPECT_EQ(lm->totalTryCount, 0);
    EXPECT_EQ(lm->showWheelAfter, 2);
    EXPECT_EQ(nextWords, 1);
}

}  // namespace
