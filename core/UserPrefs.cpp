// Loading and saving the player's progress through the settings store, and the derived values.
#include "core/UserPrefs.h"

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "platform/engine/Application.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "platform/storage/Stores.h"
#include "platform/ui/Text.h"

namespace {

// No list the game keeps comes near this many entries; a damaged file asking for more would stall the start.
constexpr int kLongestList = 10000;
// No count, stock or price step of a real player comes near this; a bigger stored one would overflow the sums.
constexpr int kMostOf = 1000000;

// A stored whole number, clamped to the range the game can work with (a warning names the key).
int ReadInt(const wl::SettingsStore& p, const char* key, int defaultValue, int lowest, int highest) {
    // The default takes the same range check as a stored number, so a default derived from
    // Constants is clamped too.
    const int stored = p.GetInt(key, defaultValue);
    if (stored >= lowest && stored <= highest) return stored;
    // With a range of 0 to 2, a stored 7 becomes 2 and a stored -3 becomes 0. Only the returned
    // value changes here; the store keeps the bad number until the next Save().
    const int used = std::clamp(stored, lowest, highest);
    wl::Debug::LogWarning(std::string("UserPrefs: \"") + key + "\" holds " + std::to_string(stored) + ", outside " +
                          std::to_string(lowest) + " to " + std::to_string(highest) + "; using " + std::to_string(used));
    return used;
}

// Takes a 64-bit sum so that callers can add and multiply first and cut afterwards. The narrowing
// cast loses nothing because kMostCoins fits an int.
int ClampedCoins(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, UserPrefs::kMostCoins)); }

// Repeats the initial values written in the header, so a field added or changed there needs the
// same change here. Load() passes many current field values as defaults, and a value left from an
// earlier run would otherwise stand in for a missing key.
wl::StaticReset reset{[] {
    UserPrefs::isMusic = true;
    UserPrefs::isSound = true;
    UserPrefs::showRateUs = true;
    UserPrefs::isAmazonBuild = false;
    UserPrefs::isFirstlaunch = true;
    UserPrefs::isVibrationOn = false;
    UserPrefs::isUserpLoggedInFB = false;
    UserPrefs::sendNotification = true;
    UserPrefs::isOfferAvailable = false;
    UserPrefs::inGame2XRewardAvailable = false;
    UserPrefs::inGameChallengeAvailable = false;
    UserPrefs::isAutoCompleteToturialDone = false;
    UserPrefs::isDialTutorialFinished = false;
    UserPrefs::ShowCardOrChallenge = true;
    UserPrefs::TotalCoins = 50;
    UserPrefs::textSize = 0;
    UserPrefs::isHighContrast = false;
    UserPrefs::isReducedMotion = false;
    UserPrefs::isShapeFeedback = false;
    UserPrefs::playingLevel = 0;
    UserPrefs::dailyChallengeIndex = 1;
    UserPrefs::newWordsCount = 0;
    UserPrefs::unlockedLevels = 0;
    UserPrefs::bonusWordCount = 4;
    UserPrefs::totalAnswerCount = 2;
    UserPrefs::dailyChallengeWordsCount = 0;
    UserPrefs::currentOfferNumber = 0;
    UserPrefs::totalAutoCompleteCount = 2;
    UserPrefs::inGameChallengeIndex = 0;
    UserPrefs::currentTutorialIndex = 0;
    UserPrefs::totalAutoAnsConsumeCount = 0;
    UserPrefs::hintsCoinsConsumeIncrementVal = 0;
    UserPrefs::ShowNextFbLoginPanelAtLevel = 3;
    UserPrefs::showCardSelectPanelAtLevelIndex = 4;
    UserPrefs::answersCoinsConsumeIncrementVal = 0;
    UserPrefs::levelUnlockCoinsConsumeIncrementVal = 0;
    UserPrefs::pendingTaskReward = 0;
    UserPrefs::FBUserName = "";
    UserPrefs::currentDBVersion = "-1";
    UserPrefs::currentOfferTime = wl::DateTime::MinValue();
    UserPrefs::dailChallengeGetHintIndex = "";
    UserPrefs::dailyChallengeCompletedWords.clear();
    // Back to no list at all, which differs from an empty list: AddNewWord() and Save() test for
    // this state and create the list themselves.
    UserPrefs::allNewWords.reset();
    UserPrefs::currentLevel = 0;
    UserPrefs::currentGameType = UserPrefs::GameType::Career;
    UserPrefs::gamePlayCount = 0;
    UserPrefs::totalDailyChallenge = 45;
    UserPrefs::totalTasksCount_InCurrentLevel = 0;
    UserPrefs::completedTasksCount_InCurrentLevel = 0;
    // -1 marks the day count as not computed, so the next getDayCount() works it out again.
    UserPrefs::dayCount = -1;
    UserPrefs::last2xRewardTime.reset();
}};

}  // namespace

// Where a field is passed as its own default, a missing key leaves the field as it was. The counts
// have to be read before the lists at the end, whose loops are bounded by them.
void UserPrefs::Load() {
    auto& p = wl::Stores::Settings();
    isMusic = p.GetBool("Music", isMusic);
    isSound = p.GetBool("Sound", isSound);
    showRateUs = p.GetBool("ShowRateUs", showRateUs);
    isAmazonBuild = p.GetBool("AmazonBuild", isAmazonBuild);
    isFirstlaunch = p.GetBool("isFirstlaunch", isFirstlaunch);
    isVibrationOn = p.GetBool("IsVibrationOn", isVibrationOn);
    isUserpLoggedInFB = p.GetBool("isUserpLoggedInFB", isUserpLoggedInFB);
    sendNotification = p.GetBool("SendNotification", sendNotification);
    isOfferAvailable = p.GetBool("IsOfferAvailable", isOfferAvailable);
    inGame2XRewardAvailable = p.GetBool("inGame2XRewardAvailable", false);
    inGameChallengeAvailable = p.GetBool("InGameChallengeAvailable", false);
    isAutoCompleteToturialDone = p.GetBool("isAutoCompleteToturialDone", false);
    isDialTutorialFinished = p.GetBool("isTutorialFinished", isDialTutorialFinished);
    ShowCardOrChallenge = p.GetBool("ShowCardOrChallenge", ShowCardOrChallenge);
    TotalCoins = ReadInt(p, "TotalCoins", TotalCoins, 0, kMostCoins);
    playingLevel = ReadInt(p, "playingLevel", playingLevel, 0, kMostOf);
    // A missing key gives 1, but a stored 0 is within the range and is kept.
    dailyChallengeIndex = ReadInt(p, "dailyChallengeIndex", 1, 0, kMostOf);
    newWordsCount = ReadInt(p, "newWordsCount", newWordsCount, 0, kLongestList);
    unlockedLevels = ReadInt(p, "UnlockedLevels", unlockedLevels, 0, kMostOf);
    bonusWordCount = ReadInt(p, "BonusWordCount", bonusWordCount, 0, kLongestList);
    totalAnswerCount = ReadInt(p, "totalAnswerCount", totalAnswerCount, 0, kMostOf);
    dailyChallengeWordsCount = ReadInt(p, "dailyChallengeWordsCount", 0, 0, kLongestList);
    currentOfferNumber = ReadInt(p, "CurrentOfferNumber", currentOfferNumber, 0, kMostOf);
    // Older versions kept the auto-answer stock under "totalHintCount" only.
    int olderCount = ReadInt(p, "totalHintCount", totalAutoCompleteCount, 0, kMostOf);
    // The older count is only the default here, so this key wins whenever it is stored. A file
    // with "totalHintCount" 7 and no "totalAutoCompleteCount" gives 7; a file with neither keeps
    // the field's value through both reads.
    totalAutoCompleteCount = ReadInt(p, "totalAutoCompleteCount", olderCount, 0, kMostOf);
    inGameChallengeIndex = ReadInt(p, "inGameChallengeIndex", inGameChallengeIndex, 0, kMostOf);
    currentTutorialIndex = ReadInt(p, "currentTutorialIndex", currentTutorialIndex, 0, kMostOf);
    totalAutoAnsConsumeCount = ReadInt(p, "totalAutoAnsConsumeCount", totalAutoAnsConsumeCount, 0, kMostOf);
    hintsCoinsConsumeIncrementVal =
        ReadInt(p, "hintsCoinsConsumeIncrementVal", hintsCoinsConsumeIncrementVal, 0, kMostOf);
    ShowNextFbLoginPanelAtLevel =
        ReadInt(p, "ShowNextFbLoginPanelAtLevel", Constants::ShowFBLoginPanelAtLevel(), 0, kMostOf);
    // The default uses whole-number division: a constant of 10 would give 10 / 3 + 1 = 4.
    showCardSelectPanelAtLevelIndex = ReadInt(p, "showCardSelectPanelAtLevelIndex",
                                              Constants::showCardSelectPanelAtLevelIndex() / 3 + 1, 0, kMostOf);
    answersCoinsConsumeIncrementVal =
        ReadInt(p, "answersCoinsConsumeIncrementVal", answersCoinsConsumeIncrementVal, 0, kMostOf);
    levelUnlockCoinsConsumeIncrementVal =
        ReadInt(p, "levelUnlockCoinsConsumeIncrementVal", levelUnlockCoinsConsumeIncrementVal, 0, kMostOf);
    pendingTaskReward = ReadInt(p, "pendingTaskReward", 0, 0, kMostCoins);
    textSize = ReadInt(p, "TextSize", 0, 0, kLargestTextSize);
    isHighContrast = p.GetBool("HighContrast", false);
    isReducedMotion = p.GetBool("ReducedMotion", false);
    isShapeFeedback = p.GetBool("ShapeFeedback", false);
    // Has to follow the read of textSize, or the engine would get the scale of the previous value.
    ApplyReadingSettings();
    FBUserName = p.GetString("FBUserName", FBUserName);
    currentDBVersion = p.GetString("currentGameVersion", currentDBVersion);
    currentOfferTime = p.GetDateTime("CurrentOfferTime", currentOfferTime);
    dailChallengeGetHintIndex = p.GetString("dailChallengeGetHintIndex", dailChallengeGetHintIndex);

    // Without this a second Load() would append the stored words to those already in memory.
    dailyChallengeCompletedWords.clear();
    for (int i = 0; i < dailyChallengeWordsCount; ++i) {
        std::string word = p.GetString("DailyChallenge" + std::to_string(i), "");
        // Blank entries are dropped, so the list can end up shorter than dailyChallengeWordsCount
        // until Save() sets the count from the list again.
        if (!word.empty()) dailyChallengeCompletedWords.push_back(word);
    }
    // The first newWordsCount words stored are the list. Files of earlier versions hold empty slots in front of
    // the words found since the last start, and every file keeps the keys of an earlier, longer list past the
    // end of the current one.
    allNewWords = std::vector<std::string>{};
    // Here i walks the stored keys while the list size counts the words kept. With newWordsCount 2
    // and the stored entries slot, "cat", slot, "dog", "sun", the loop keeps "cat" and "dog" and
    // stops before "sun". The first missing key also ends it, and kLongestList bounds the keys
    // tried.
    for (int i = 0; i < kLongestList && static_cast<int>(allNewWords->size()) < newWordsCount; ++i) {
        std::string key = "newWord" + std::to_string(i);
        if (!p.HasKey(key)) break;
        std::string word = p.GetString(key, EmptyBonusSlot);
        if (!word.empty() && word != EmptyBonusSlot) allNewWords->push_back(word);
    }
    // Fills up to the target: two words with a bonusWordCount of 4 get two slots, and a list
    // already at or past the target gets none.
    for (int i = static_cast<int>(allNewWords->size()); i < bonusWordCount; ++i)
        allNewWords->push_back(EmptyBonusSlot);
    if (pendingTaskReward > 0) {
        // The last run completed a task but ended before its result paid out.
        wl::Debug::Log("UserPrefs: paying the " + std::to_string(pendingTaskReward) +
                       " coins of a task completed in the last run");
        // This runs after all the reads because Save() writes every persisted field, and an
        // earlier call would replace stored values not yet read. The reward is cleared before
        // Save(), so the raised balance and the zero are written together and the next start does
        // not pay again.
        AddCoins(pendingTaskReward);
        pendingTaskReward = 0;
        Save();
    }
    p.Flush();
}

// Writes all persisted fields whatever has changed, so a call before Load() would overwrite the
// progress with initial values. The keys must match those in Load(), and some differ from the
// field names: isDialTutorialFinished is kept under "isTutorialFinished" and currentDBVersion
// under "currentGameVersion".
void UserPrefs::Save() {
    auto& p = wl::Stores::Settings();
    p.SetBool("inGame2XRewardAvailable", inGame2XRewardAvailable);
    p.SetBool("InGameChallengeAvailable", inGameChallengeAvailable);
    p.SetInt("ShowNextFbLoginPanelAtLevel", ShowNextFbLoginPanelAtLevel);
    p.SetString("FBUserName", FBUserName);
    p.SetBool("isAutoCompleteToturialDone", isAutoCompleteToturialDone);
    p.SetString("dailChallengeGetHintIndex", dailChallengeGetHintIndex);
    p.SetInt("dailyChallengeIndex", dailyChallengeIndex);
    // The count follows the list, so callers only have to change the list. Entries of an earlier,
    // longer list stay in the store, but Load() reads no further than this count.
    dailyChallengeWordsCount = static_cast<int>(dailyChallengeCompletedWords.size());
    p.SetInt("dailyChallengeWordsCount", dailyChallengeWordsCount);
    for (std::size_t i = 0; i < dailyChallengeCompletedWords.size(); ++i)
        p.SetString("DailyChallenge" + std::to_string(i), dailyChallengeCompletedWords[i]);
    p.SetInt("inGameChallengeIndex", inGameChallengeIndex);
    p.SetInt("TotalCoins", TotalCoins);
    // Both keys get the same stock, so the fallback in Load() agrees with the newer key.
    p.SetInt("totalHintCount", totalAutoCompleteCount);
    p.SetInt("totalAnswerCount", totalAnswerCount);
    p.SetInt("totalAutoCompleteCount", totalAutoCompleteCount);
    if (!allNewWords) allNewWords = std::vector<std::string>{};
    // Empty slots are written along with the words; Load() filters them out and adds fresh ones.
    for (std::size_t i = 0; i < allNewWords->size(); ++i) p.SetString("newWord" + std::to_string(i), (*allNewWords)[i]);
    // Unlike the daily challenge count, this one is not taken from the list, and AddNewWord() does
    // not raise it. Code that lists a word must keep it in step, since Load() restores only this
    // many words.
    p.SetInt("newWordsCount", newWordsCount);
    p.SetBool("isFirstlaunch", isFirstlaunch);
    p.SetBool("AmazonBuild", isAmazonBuild);
    p.SetBool("ShowRateUs", showRateUs);
    p.SetBool("Music", isMusic);
    p.SetBool("Sound", isSound);
    p.SetInt("playingLevel", playingLevel);
    p.SetInt("UnlockedLevels", unlockedLevels);
    p.SetInt("BonusWordCount", bonusWordCount);
    p.SetBool("IsOfferAvailable", isOfferAvailable);
    p.SetInt("CurrentOfferNumber", currentOfferNumber);
    p.SetDateTime("CurrentOfferTime", currentOfferTime);
    p.SetBool("ShowCardOrChallenge", ShowCardOrChallenge);
    p.SetBool("isTutorialFinished", isDialTutorialFinished);
    p.SetBool("SendNotification", sendNotification);
    p.SetInt("currentTutorialIndex", currentTutorialIndex);
    p.SetBool("IsVibrationOn", isVibrationOn);
    p.SetString("currentGameVersion", currentDBVersion);
    p.SetBool("isUserpLoggedInFB", isUserpLoggedInFB);
    p.SetInt("answersCoinsConsumeIncrementVal", answersCoinsConsumeIncrementVal);
    p.SetInt("hintsCoinsConsumeIncrementVal", hintsCoinsConsumeIncrementVal);
    p.SetInt("totalAutoAnsConsumeCount", totalAutoAnsConsumeCount);
    p.SetInt("levelUnlockCoinsConsumeIncrementVal", levelUnlockCoinsConsumeIncrementVal);
    p.SetInt("pendingTaskReward", pendingTaskReward);
    p.SetInt("showCardSelectPanelAtLevelIndex", showCardSelectPanelAtLevelIndex);
    p.SetInt("TextSize", textSize);
    p.SetBool("HighContrast", isHighContrast);
    p.SetBool("ReducedMotion", isReducedMotion);
    p.SetBool("ShapeFeedback", isShapeFeedback);
    p.FlushInBackground();  // never holds up the frame; the game flushes in full when it quits
}

// Total over all ints: anything above 2 reads as 2, and anything below 1, negatives included, as
// normal size.
float UserPrefs::TextScaleFor(int size) { return size >= 2 ? 1.4f : size == 1 ? 1.2f : 1.0f; }

// Save() does not do this, so a change of textSize shows only after a call here.
void UserPrefs::ApplyReadingSettings() { wl::Text::SetTextScale(TextScaleFor(textSize)); }

// Replaces the first empty slot so that found words stay in front: "cat", slot, slot becomes
// "cat", "dog", slot. After ResetBonusWordsList() there are no slots and words are simply
// appended. Duplicates are not checked and nothing is saved here.
void UserPrefs::AddNewWord(const std::string& word) {
    if (!allNewWords) allNewWords = std::vector<std::string>{};
    auto slot = std::find(allNewWords->begin(), allNewWords->end(), EmptyBonusSlot);
    if (slot != allNewWords->end())
        *slot = word;
    else
        allNewWords->push_back(word);
}

bool UserPrefs::changeDB() {
    std::string version = wl::Application::version();
    // Compares for any difference, so going back to an older version counts as a change as well.
    // The initial "-1" makes a first start count too.
    if (version == currentDBVersion) return false;
    // The new version is stored before the caller hears of it, so a second call returns false. The
    // caller has to act on the one true answer.
    currentDBVersion = version;
    Save();
    return true;
}

// These dates live in the engine's preferences, not in the settings store that Load() and Save()
// use. Both kinds of failure return none: getDayCount() then starts a new first day, and
// getRemaing2XRewardTime() treats the period as over.
std::optional<wl::DateTime> UserPrefs::ReadDate(const char* key) {
    auto& e = wl::Stores::EnginePrefs();
    if (!e.HasKey(key)) return std::nullopt;
    std::string text = e.GetString(key, "");
    auto parsed = wl::DateTime::ParseRoundTrip(text);
    if (!parsed) wl::Debug::LogWarning(std::string("UserPrefs: \"") + key + "\" holds \"" + text +
                                       "\", which is not a date; treated as missing");
    return parsed;
}

int UserPrefs::getDayCount() {
    // Once computed, the count stays put even if the game runs past the next full day.
    if (dayCount != -1) return dayCount;
    dayCount = 1;
    auto& e = wl::Stores::EnginePrefs();
    std::optional<wl::DateTime> first = ReadDate(FIRSTDAY_TIME);
    // An unreadable date is replaced just like a missing one, which restarts the count at day 0.
    if (!first) {
        wl::DateTime now = wl::DateTime::Now();
        std::string text = now.ToRoundTrip();
        e.SetString(FIRSTDAY_TIME, text);
        wl::Debug::Log("GT>> Set Date..." + text);
        e.FlushInBackground();
        first = now;
    }
    wl::DateTime now = wl::DateTime::Now();
    wl::Debug::Log("GT>> Last " + e.GetString(FIRSTDAY_TIME, "") + "      Current : " + now.ToRoundTrip());
    // The absolute value keeps the count from going negative when the clock has been set back
    // before the first start, and so from meeting the -1 marker.
    double hours = std::fabs((now - *first).TotalHours());
    // The cast cuts off the part day: 47 hours give 1, 48 hours give 2.
    dayCount = static_cast<int>(hours / 24);
    return dayCount;
}

void UserPrefs::Set2XRewardAvailedTime() {
    // The end of the period is stored rather than its start, so the time left is a plain
    // subtraction and goes on running down while the game is closed.
    wl::DateTime end = wl::DateTime::Now().AddMinutes(Constants::inGame2XRewardTime());
    std::string text = end.ToRoundTrip();
    auto& e = wl::Stores::EnginePrefs();
    e.SetString(InGame2XRewardTime, text);
    e.FlushInBackground();
    // Replaces the cached end, so the timer does not go on counting towards an earlier one. The
    // date goes to the engine's preferences and the flag, through Save(), to the settings store;
    // the timer needs both.
    last2xRewardTime = text;
    inGame2XRewardAvailable = true;
    Save();
}

std::string UserPrefs::FormatRemaining(long long s) {
    std::string text;
    // Below 600 seconds the minutes have one digit and need a leading zero: 65 gives "0", "1",
    // ":0", "5", so "01:05". Minutes are not turned into hours, so 3600 gives "60:00". The count
    // must not be negative; the timer passes 0 once the period is over.
    if (s <= 599) text.push_back('0');
    text.append(std::to_string(s / 60));
    text.append(s % 60 < 10 ? ":0" : ":");
    text.append(std::to_string(s % 60));
    return text;
}

// Asking for the time also ends the period: the call that finds it expired clears the flag and
// saves. Later calls return at the first line, so that save happens once per period.
std::string UserPrefs::getRemaing2XRewardTime() {
    if (!inGame2XRewardAvailable) return "00:00";
    // The store is read only while no end is cached, normally on the first call of a run; later
    // calls parse the cached text.
    if (!last2xRewardTime || last2xRewardTime->empty()) {
        auto stored = ReadDate(InGame2XRewardTime);
        last2xRewardTime = stored ? stored->ToRoundTrip() : "";
    }
    long long s = 0;
    // An end that cannot be read ends the period, as an end in the past would.
    if (auto end = wl::DateTime::ParseRoundTrip(*last2xRewardTime)) {
        // The cast drops fractions, so with 0.9 seconds left s is 0 and the period ends.
        s = static_cast<long long>((*end - wl::DateTime::Now()).TotalSeconds());
    }
    if (s < 1) {
        last2xRewardTime = "";
        inGame2XRewardAvailable = false;
        Save();
        s = 0;
    }
    return FormatRemaining(s);
}

int UserPrefs::totalLevels() { return Constants::totalLevels(); }

// The price grows in a straight line with the stored step count: a base of 25 and an increment of
// 5 would give 40 at count 3. The count is widened before the multiplication because a count near
// kMostOf could overflow an int. Asking for the price does not raise the count.
int UserPrefs::coinIncrementOnAnsUse() {
    return ClampedCoins(Constants::coinConsume_OnGetAnswer() +
                        static_cast<long long>(answersCoinsConsumeIncrementVal) * Constants::coinsIncrementValue());
}

// Same sum as for answers but with its own counter, so the two prices rise independently.
int UserPrefs::coinIncrementOnHintUse() {
    return ClampedCoins(Constants::coinConsume_OnGetHint() +
                        static_cast<long long>(hintsCoinsConsumeIncrementVal) * Constants::coinsIncrementValue());
}

// This price stops rising at the final value: a base of 50, an increment of 10 and a final price
// of 100 would give 80 at count 3 and 100 at count 8.
int UserPrefs::coinConsume_OnGetAutoComplete() {
    return ClampedCoins(std::min<long long>(
        Constants::coinConsume_Final_OnGetAutoFill(),
        Constants::coinConsume_OnGetAutoFill() +
            static_cast<long long>(totalAutoAnsConsumeCount) * Constants::coinsIncrementValue_AutoComplete()));
}

// The sum is formed in 64 bits before it is clamped. Spending 50 from a balance of 30 leaves 0 and
// reports nothing, so callers must check the balance first, and they must call Save() themselves.
void UserPrefs::AddCoins(long long amount) { TotalCoins = ClampedCoins(TotalCoins + amount); }
