// The player store: fresh defaults, list keys, the older key, day count, double-reward timer, price steps.
#include "core/Constants.h"
#include "core/CoreTest.h"
#include "core/UserPrefs.h"

namespace {

using wl::Clock;
using wl::DateTime;
using wl::TimeSpan;
using Words = std::vector<std::string>;

// UserPrefs keeps the player's values in static members, and these tests check how they travel to
// and from the settings and engine stores. The usual path is to set members or raw keys, then
// Save, Restart and Load, so that a passing check has gone through storage and not just memory.
// Tests that write raw keys pin the stored names and the handling of odd values. Those about days
// and rewards fix the Clock first, because their results depend on the current time.
class UserPrefsTest : public coretest::CoreTest {
protected:
    wl::SettingsStore& Settings() { return wl::Stores::Settings(); }
};

TEST_F(UserPrefsTest, AFreshInstallStartsWithTheDefaults) {
    UserPrefs::Load();
    EXPECT_EQ(UserPrefs::TotalCoins, 50);
    EXPECT_EQ(UserPrefs::totalAnswerCount, 2);
    EXPECT_EQ(UserPrefs::totalAutoCompleteCount, 2);
    EXPECT_EQ(UserPrefs::playingLevel, 0);
    EXPECT_EQ(UserPrefs::dailyChallengeIndex, 1);
    EXPECT_TRUE(UserPrefs::isMusic);
    EXPECT_TRUE(UserPrefs::isSound);
    EXPECT_EQ(UserPrefs::ShowNextFbLoginPanelAtLevel, 3);
    EXPECT_EQ(UserPrefs::showCardSelectPanelAtLevelIndex, 4);
    // This starting value differs from the game's own version, which is why the first changeDB
    // call after a fresh Load answers true.
    EXPECT_EQ(UserPrefs::currentDBVersion, "-1");
    // An empty bonus slot is this marker, spaces included, not an empty string. Code that looks
    // for free slots has to compare with exactly this text.
    EXPECT_EQ(*UserPrefs::allNewWords, Words(4, " **** "));
}

TEST_F(UserPrefsTest, SavedValuesComeBackInTheNextRun) {
    UserPrefs::TotalCoins = 321;
    UserPrefs::playingLevel = 17;
    UserPrefs::isMusic = false;
    UserPrefs::FBUserName = "Nell";
    UserPrefs::currentOfferTime = DateTime(2026, 12, 29, 8, 30, 0, 60);
    UserPrefs::isDialTutorialFinished = true;
    UserPrefs::Save();
    Restart();
    UserPrefs::Load();
    EXPECT_EQ(UserPrefs::TotalCoins, 321);
    EXPECT_EQ(UserPrefs::playingLevel, 17);
    EXPECT_FALSE(UserPrefs::isMusic);
    EXPECT_EQ(UserPrefs::FBUserName, "Nell");
    EXPECT_EQ(UserPrefs::currentOfferTime, DateTime(2026, 12, 29, 8, 30, 0, 60));
    EXPECT_TRUE(UserPrefs::isDialTutorialFinished);
    // The member and its key have different names: isDialTutorialFinished is stored as
    // "isTutorialFinished".
    EXPECT_TRUE(Settings().GetBool("isTutorialFinished"));
}

TEST_F(UserPrefsTest, ChallengeWordsAreCountedAndOldKeysAreLeftUnread) {
    UserPrefs::dailyChallengeCompletedWords = {"sea", "tea", "eat"};
    UserPrefs::Save();
    // Save takes the count from the list's size. The fallback of -1 tells a missing key from a
    // stored 0, which matters for the second check below.
    EXPECT_EQ(Settings().GetInt("dailyChallengeWordsCount", -1), 3);
    EXPECT_EQ(Settings().GetString("DailyChallenge0"), "sea");
    EXPECT_EQ(Settings().GetString("DailyChallenge2"), "eat");

    // Shrinking the list lowers the count but leaves the surplus keys: "DailyChallenge1" still
    // holds "tea" while the count is 0. Load must go by the count, or the cleared words would
    // return.
    UserPrefs::dailyChallengeCompletedWords.clear();
    UserPrefs::Save();
    EXPECT_EQ(UserPrefs::dailyChallengeWordsCount, 0);
    EXPECT_EQ(Settings().GetInt("dailyChallengeWordsCount", -1), 0);
    EXPECT_EQ(Settings().GetString("DailyChallenge1"), "tea");
    Restart();
    UserPrefs::Load();
    EXPECT_TRUE(UserPrefs::dailyChallengeCompletedWords.empty());
}

TEST_F(UserPrefsTest, BonusWordsArePaddedToTheTarget) {
    UserPrefs::allNewWords = Words{"TEA", "SEA"};
    UserPrefs::newWordsCount = 2;
    UserPrefs::Save();
    EXPECT_EQ(Settings().GetString("newWord1"), "SEA");
    // Save writes the two words as they stand; the padding to four comes from Load, so no key for
    // a third slot exists yet.
    EXPECT_FALSE(Settings().HasKey("newWord2"));
    Restart();
    UserPrefs::Load();
    EXPECT_EQ(*UserPrefs::allNewWords, (Words{"TEA", "SEA", " **** ", " **** "}));
}

TEST_F(UserPrefsTest, TheBonusListHoldsAsManyWordsAsItsCountInStoredFilesOfEveryShape) {
    const std::string e = " **** ";
    struct Case {
        const char* what;
        Words stored;  // "newWord0", "newWord1", ...
        int count;     // "newWordsCount"
        int target;    // "BonusWordCount"
        Words loaded;
    };
    // Load takes real words in key order, skips the empty markers and stops after newWordsCount
    // words, then pads with markers up to the target. In the third row, slots 4, 5 and 7 hold AT,
    // TO and LOT; with a count of 3 and a target of 4 they become AT, TO, LOT and one empty slot.
    // With a count of 1, the row starting with ID drops DIRE and IRE. A count above the number of
    // stored words, as in the last row, just yields those there are.
    const Case cases[] = {
        {"saved since the fix", {"AT", e, e, e}, 1, 4, {"AT", e, e, e}},
        {"a new player's first word behind the empty slots", {e, e, e, e, "AT"}, 1, 4, {"AT", e, e, e}},
        {"words behind the slots of two starts", {e, e, e, e, "AT", "TO", e, "LOT"}, 3, 4, {"AT", "TO", "LOT", e}},
        {"a claimed round's words past the new list", {"ID", "DIRE", "IRE"}, 1, 8, {"ID", e, e, e, e, e, e, e}},
        {"a claimed round and nothing since", {"DIE", "DIRE", "IRE"}, 0, 8, {e, e, e, e, e, e, e, e}},
        {"the target reached, the last word unlisted", {"DIE", "DIRE", "IRE"}, 4, 4, {"DIE", "DIRE", "IRE", e}},
    };
    for (const Case& c : cases) {
        // Without this, keys from a longer row, such as "newWord7", would be read as part of the
        // next one.
        Settings().DeleteAll();
        for (std::size_t i = 0; i < c.stored.size(); ++i) Settings().SetString("newWord" + std::to_string(i), c.stored[i]);
        Settings().SetInt("newWordsCount", c.count);
        Settings().SetInt("BonusWordCount", c.target);
        UserPrefs::Load();
        EXPECT_EQ(*UserPrefs::allNewWords, c.loaded) << c.what;
        // What the next start reads is what this one holds.
        UserPrefs::Save();
        // The second pass shows that loading a repaired list changes nothing more. In the second
        // row AT moves from slot 4 to slot 0 and must not come back twice or vanish.
        Restart();
        UserPrefs::Load();
        EXPECT_EQ(*UserPrefs::allNewWords, c.loaded) << c.what << ", saved and read again";
    }
}

TEST_F(UserPrefsTest, ANewBonusWordTakesTheFirstEmptySlot) {
    UserPrefs::Load();
    UserPrefs::AddNewWord("AT");
    EXPECT_EQ(*UserPrefs::allNewWords, (Words{"AT", " **** ", " **** ", " **** "}));
    // After the reset the list has no markers left, so the next words are appended and it grows to
    // exactly two entries instead of filling four slots.
    UserPrefs::ResetBonusWordsList();  // the reward was claimed
    UserPrefs::AddNewWord("TO");
    UserPrefs::AddNewWord("LOT");
    EXPECT_EQ(*UserPrefs::allNewWords, (Words{"TO", "LOT"}));
}

TEST_F(UserPrefsTest, ADamagedListLengthNeitherStallsNorFillsMemory) {
    Settings().SetInt("BonusWordCount", 2147483647);
    Settings().SetInt("dailyChallengeWordsCount", 2147483647);
    Settings().SetString("newWord0", "TEA");
    Settings().SetInt("newWordsCount", 1);
    Settings().SetString("DailyChallenge1", "sea");
    // This local capture hides the fixture's log of the same name. The checks below expect two
    // warnings, matching the two damaged lengths.
    wl::LogCapture log;
    UserPrefs::Load();
    // The list is cut to 10000 entries, and the saved word still comes first.
    EXPECT_EQ(UserPrefs::allNewWords->size(), 10000u);
    EXPECT_EQ(UserPrefs::allNewWords->front(), "TEA");
    // "DailyChallenge0" is missing, yet the result is just "sea": absent keys are skipped, not
    // added as empty words, and do not end the search.
    EXPECT_EQ(UserPrefs::dailyChallengeCompletedWords, (Words{"sea"}));
    EXPECT_EQ(log.Count(wl::LogLevel::Warning), 2);
}

TEST_F(UserPrefsTest, SaveCreatesAMissingBonusList) {
    // allNewWords can be null, so Save has to create the list before going through it. An empty
    // list writes no word keys.
    UserPrefs::allNewWords.reset();
    UserPrefs::Save();
    ASSERT_TRUE(UserPrefs::allNewWords);
    EXPECT_TRUE(UserPrefs::allNewWords->empty());
    EXPECT_FALSE(Settings().HasKey("newWord0"));
}

// "totalHintCount" is the fallback when "totalAutoCompleteCount" is absent, so 7 is loaded from
// it. Save then writes 9 under both names, and from there on the newer key decides, even when the
// older one is changed to 1.
TEST_F(UserPrefsTest, TheOlderHintKeyFeedsTheAutoAnswerStock) {
    Settings().SetInt("totalHintCount", 7);
    UserPrefs::Load();
    EXPECT_EQ(UserPrefs::totalAutoCompleteCount, 7);
    UserPrefs::totalAutoCompleteCount = 9;
    UserPrefs::Save();
    EXPECT_EQ(Settings().GetInt("totalHintCount"), 9);
    EXPECT_EQ(Settings().GetInt("totalAutoCompleteCount"), 9);
    // When both keys exist the newer one wins.
    Settings().SetInt("totalHintCount", 1);
    UserPrefs::Load();
    EXPECT_EQ(UserPrefs::totalAutoCompleteCount, 9);
}

TEST_F(UserPrefsTest, ChangeDbAnswersTrueOncePerVersion) {
    UserPrefs::Load();
    EXPECT_TRUE(UserPrefs::changeDB());
    EXPECT_FALSE(UserPrefs::changeDB());
    // No Save call comes between the first changeDB and this restart, so changeDB has to record
    // the version itself.
    Restart();
    UserPrefs::Load();
    EXPECT_FALSE(UserPrefs::changeDB());
    UserPrefs::currentDBVersion = "0.0.0-old";
    EXPECT_TRUE(UserPrefs::changeDB());
}

// A day is a full 24 hours since the first start. From 23:00, the next evening's 22:59 is 23 h 59
// min later and counts 0, while 23:01 counts 1, although midnight has passed in both. The offsets
// show that the result does not depend on the time zone.
TEST_F(UserPrefsTest, DayCountTurnsAtTheHourOfTheFirstStartNotAtMidnight) {
    struct Case {
        int offsetMinutes;
        int laterHour, laterMinute;
        int days;  // after the first start at 23:00 local, a day later at laterHour:laterMinute
    } cases[] = {{0, 22, 59, 0}, {0, 23, 1, 1}, {60, 22, 59, 0}, {60, 23, 1, 1}, {-300, 23, 1, 1}};
    for (auto& c : cases) {
        Restart();
        Clock::SetFixed(DateTime(2026, 12, 28, 23, 0, 0, c.offsetMinutes));
        EXPECT_EQ(UserPrefs::getDayCount(), 0);
        EXPECT_TRUE(log.ContainsSubstring("GT>> Set Date...2026-12-28T23:00:00.0000000"));
        Clock::Advance(TimeSpan::FromMinutes(1));  // cached for the rest of the run
        EXPECT_EQ(UserPrefs::getDayCount(), 0);

        Restart();
        Clock::SetFixed(DateTime(2026, 12, 29, c.laterHour, c.laterMinute, 0, c.offsetMinutes));
        EXPECT_EQ(UserPrefs::getDayCount(), c.days) << c.offsetMinutes << " " << c.laterHour << ":" << c.laterMinute;
        EXPECT_TRUE(log.ContainsSubstring("GT>> Last 2026-12-28T23:00:00.0000000"));
        // The stored first start must be gone before the next pass, or that pass would find the
        // old date and not log a new one.
        std::filesystem::remove(dir / wl::Stores::EnginePrefsFileName);
    }
}

TEST_F(UserPrefsTest, AnUnreadableFirstStartCountsAsMissing) {
    Clock::SetFixed(DateTime(2026, 12, 30, 10, 0, 0, 0));
    // Text that is no date is replaced with the current time, so the count starts over at 0 and
    // later runs find a readable value.
    wl::Stores::EnginePrefs().SetString(UserPrefs::FIRSTDAY_TIME, "yesterday");
    EXPECT_EQ(UserPrefs::getDayCount(), 0);
    EXPECT_EQ(log.Count(wl::LogLevel::Warning), 1);
    EXPECT_EQ(wl::Stores::EnginePrefs().GetString(UserPrefs::FIRSTDAY_TIME), "2026-12-30T10:00:00.0000000+00:00");
}

// Minutes are padded to two digits but never carried into hours: 6001 seconds are 100 minutes and
// 1 second, shown as "100:01".
TEST_F(UserPrefsTest, RemainingTimeTexts) {
    struct Case {
        long long seconds;
        const char* text;
    } cases[] = {{0, "00:00"}, {9, "00:09"}, {65, "01:05"}, {599, "09:59"}, {600, "10:00"}, {1200, "20:00"}, {6001, "100:01"}};
    for (auto& c : cases) EXPECT_EQ(UserPrefs::FormatRemaining(c.seconds), c.text) << c.seconds;
}

TEST_F(UserPrefsTest, DoubleRewardPeriodRunsOutAndSurvivesARestart) {
    Clock::SetFixed(DateTime(2026, 12, 30, 12, 0, 0, 60));
    EXPECT_EQ(UserPrefs::getRemaing2XRewardTime(), "00:00");
    UserPrefs::Set2XRewardAvailedTime();
    EXPECT_TRUE(Settings().GetBool("inGame2XRewardAvailable"));
    EXPECT_EQ(UserPrefs::getRemaing2XRewardTime(), "20:00");
    // The period lasts 1200 seconds, so 601 seconds later 599 are left, shown as "09:59".
    Clock::Advance(TimeSpan::FromSeconds(601));
    EXPECT_EQ(UserPrefs::getRemaing2XRewardTime(), "09:59");

    Restart();
    UserPrefs::Load();
    // The end was stored as 12:20:00. At 12:18:55 that leaves 65 seconds, worked out when asked
    // and not during Load.
    Clock::SetFixed(DateTime(2026, 12, 30, 12, 18, 55, 60));
    EXPECT_EQ(UserPrefs::getRemaing2XRewardTime(), "01:05");
    Clock::Advance(TimeSpan::FromSeconds(64.5));
    EXPECT_EQ(UserPrefs::getRemaing2XRewardTime(), "00:00");  // 0.5 s left truncates to 0: over
    // Asking for the remaining time is also what ends the period: the same call clears the member
    // and the stored flag.
    EXPECT_FALSE(UserPrefs::inGame2XRewardAvailable);
    // The fallback is true, so this passes only if false was really written.
    EXPECT_FALSE(Settings().GetBool("inGame2XRewardAvailable", true));
}

// The flag says a reward is running but its end cannot be parsed. The period is closed with one
// warning, so the flag cannot stay on without an end.
TEST_F(UserPrefsTest, AnUnreadableRewardEndEndsThePeriod) {
    Settings().SetBool("inGame2XRewardAvailable", true);
    wl::Stores::EnginePrefs().SetString(UserPrefs::InGame2XRewardTime, "soon");
    UserPrefs::Load();
    EXPECT_EQ(UserPrefs::getRemaing2XRewardTime(), "00:00");
    EXPECT_FALSE(UserPrefs::inGame2XRewardAvailable);
    EXPECT_EQ(log.Count(wl::LogLevel::Warning), 1);
}

// From task 3 on, the rows fit chapter = task / 3 and step = (task + 1) % 3: task 10 gives chapter
// 3, step 2, and task 11, the last of its chapter, gives step 0. Tasks 0 and 1 break the step
// pattern with steps 0 and 1.
TEST_F(UserPrefsTest, TaskIndexesMapToChaptersAndSteps) {
    struct Case {
        int task, chapter, subTask;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {3, 1, 1}, {6, 2, 1}, {7, 2, 2}, {9, 3, 1}, {10, 3, 2}, {11, 3, 0}};
    for (auto& c : cases) {
        UserPrefs::playingLevel = c.task;
        EXPECT_EQ(UserPrefs::playingLevelWithSubLevel(), c.chapter) << c.task;
        EXPECT_EQ(UserPrefs::playingLevelSubTaskWithSubLevel(), c.subTask) << c.task;
    }
}

TEST_F(UserPrefsTest, PriceStepsStopAtTheirCeilings) {
    // The buyer's rule: step up after a paid purchase while the price paid is below the final price.
    auto buy = [](int times, int (*price)(), int& counter, int final) {
        // The price is read again before each purchase, because raising the counter changes it.
        // Once it reaches the final price the counter stays put.
        for (int i = 0; i < times; ++i)
            if (price() < final) ++counter;
        return price();
    };
    EXPECT_EQ(UserPrefs::coinIncrementOnAnsUse(), 25);
    EXPECT_EQ(buy(25, &UserPrefs::coinIncrementOnAnsUse, UserPrefs::answersCoinsConsumeIncrementVal, 150), 150);
    EXPECT_EQ(buy(5, &UserPrefs::coinIncrementOnAnsUse, UserPrefs::answersCoinsConsumeIncrementVal, 150), 150);
    EXPECT_EQ(UserPrefs::coinIncrementOnHintUse(), 30);
    // The hint price fits steps of 5: 30 + 13 * 5 = 95, and one more purchase reaches 100.
    EXPECT_EQ(buy(13, &UserPrefs::coinIncrementOnHintUse, UserPrefs::hintsCoinsConsumeIncrementVal, 100), 95);
    EXPECT_EQ(buy(1, &UserPrefs::coinIncrementOnHintUse, UserPrefs::hintsCoinsConsumeIncrementVal, 100), 100);
    EXPECT_EQ(buy(9, &UserPrefs::coinIncrementOnHintUse, UserPrefs::hintsCoinsConsumeIncrementVal, 100), 100);

    struct Case {
        int bought, price;
    } auto_[] = {{0, 60}, {1, 70}, {19, 250}, {50, 250}};
    // Here the ceiling lies in the price function and not in the buyer's rule: 19 purchases give
    // 60 + 19 * 10 = 250, and a counter of 50 still gives 250.
    for (auto& c : auto_) {
        UserPrefs::totalAutoAnsConsumeCount = c.bought;
        EXPECT_EQ(UserPrefs::coinConsume_OnGetAutoComplete(), c.price) << c.bought;
    }
}

TEST_F(UserPrefsTest, StoredNumbersOutsideTheirRangeAreClampedOnLoadWithAWarningNamingTheKey) {
    struct Case {
        const char* key;
        int stored;
        int (*loaded)();
        int expected;
    };
    // Each value is read through a function, so the member is looked up after Load and not while
    // the table is built.
    const Case cases[] = {
        {"TotalCoins", 2147483647, [] { return UserPrefs::TotalCoins; }, UserPrefs::kMostCoins},
        {"playingLevel", 2147483647, [] { return UserPrefs::playingLevel; }, 1000000},
        {"showCardSelectPanelAtLevelIndex", 2147483647, [] { return UserPrefs::showCardSelectPanelAtLevelIndex; },
         1000000},
        {"answersCoinsConsumeIncrementVal", 2147483647, [] { return UserPrefs::answersCoinsConsumeIncrementVal; },
         1000000},
        {"totalAnswerCount", -5, [] { return UserPrefs::totalAnswerCount; }, 0},
        {"UnlockedLevels", -2147483647 - 1, [] { return UserPrefs::unlockedLevels; }, 0},
    };
    for (const Case& c : cases) Settings().SetInt(c.key, c.stored);
    Settings().SetInt("hintsCoinsConsumeIncrementVal", 12);  // in range: read as it is
    wl::LogCapture log;
    UserPrefs::Load();
    for (const Case& c : cases) {
        EXPECT_EQ(c.loaded(), c.expected) << c.key;
        EXPECT_TRUE(log.ContainsSubstring(std::string("\"") + c.key + "\" holds " + std::to_string(c.stored)))
            << c.key;
    }
    EXPECT_EQ(UserPrefs::hintsCoinsConsumeIncrementVal, 12);
    // Exactly one warning per damaged key; the in-range 12 must not add another.
    EXPECT_EQ(log.Count(wl::LogLevel::Warning), static_cast<int>(std::size(cases)));

    // Coin sums stop at the most a player holds, and prices at the highest step stay positive.
    UserPrefs::AddCoins(2LL * 25);
    EXPECT_EQ(UserPrefs::TotalCoins, UserPrefs::kMostCoins);
    // Taking away more than the player holds stops at 0 and does not go negative.
    UserPrefs::AddCoins(-2000000000LL);
    EXPECT_EQ(UserPrefs::TotalCoins, 0);
    // The step counter is at its clamp of 1000000 here, so the price calculation must not overflow
    // into a negative number.
    EXPECT_GT(UserPrefs::coinIncrementOnAnsUse(), 0);
    UserPrefs::Save();
    Restart();
    UserPrefs::Load();
    EXPECT_EQ(UserPrefs::playingLevel, 1000000);  // the clamped value is what is saved
}

}  // namespace
