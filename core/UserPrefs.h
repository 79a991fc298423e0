// The player's progress and settings: held in memory for the run, loaded once at start, saved in full after each change.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/DateTime.h"

// Main thread only. Other parts read and write the fields directly and call Save() right after a change.
class UserPrefs {
public:
    enum class GameType { Career = 0, DailyChallenge = 1, Multiplayer = 2 };

    static constexpr const char* InGame2XRewardTime = "inGame2XRewardTime";
    static constexpr const char* FIRSTDAY_TIME = "FirstTimeLogin";
    static constexpr const char* FMT = "O";

    // Persisted fields, in the order Load() reads them.
    static inline bool isMusic = true;
    static inline bool isSound = true;
    static inline bool showRateUs = true;
    static inline bool isAmazonBuild = false;
    static inline bool isFirstlaunch = true;
    static inline bool isVibrationOn = false;
    static inline bool isUserpLoggedInFB = false;
    static inline bool sendNotification = true;
    static inline bool isOfferAvailable = false;
    static inline bool inGame2XRewardAvailable = false;
    static inline bool inGameChallengeAvailable = false;
    static inline bool isAutoCompleteToturialDone = false;
    static inline bool isDialTutorialFinished = false;
    static inline bool ShowCardOrChallenge = true;
    static inline int TotalCoins = 50;
    static inline int playingLevel = 0;
    static inline int dailyChallengeIndex = 1;
    static inline int newWordsCount = 0;
    static inline int unlockedLevels = 0;
    static inline int bonusWordCount = 4;
    static inline int totalAnswerCount = 2;
    static inline int dailyChallengeWordsCount = 0;
    static inline int currentOfferNumber = 0;
    static inline int totalAutoCompleteCount = 2;
    static inline int inGameChallengeIndex = 0;
    static inline int currentTutorialIndex = 0;
    static inline int totalAutoAnsConsumeCount = 0;
    static inline int hintsCoinsConsumeIncrementVal = 0;
    static inline int ShowNextFbLoginPanelAtLevel = 3;
    static inline int showCardSelectPanelAtLevelIndex = 4;
    static inline int answersCoinsConsumeIncrementVal = 0;
    static inline int levelUnlockCoinsConsumeIncrementVal = 0;
    // Coins of a completed task not paid yet: saved with the task's advance and paid when its result is shown,
    // or by the next Load() when the game ended in between, so a quit or kill never loses them.
    static inline int pendingTaskReward = 0;
    // Reading and seeing (the settings panel): text size 0 normal, 1 large, 2 larger; a palette of strong
    // contrast; effects shortened or faded instead of moving; a shape and a sound of its own for a found word, a
    // bonus word and a miss. Stored as "TextSize", "HighContrast", "ReducedMotion" and "ShapeFeedback".
    static inline int textSize = 0;
    static inline bool isHighContrast = false;
    static inline bool isReducedMotion = false;
    static inline bool isShapeFeedback = false;
    static constexpr int kLargestTextSize = 2;
    // How much larger the texts are at a text size (1, 1.2, 1.4).
    static float TextScaleFor(int size);
    // Hands the reading settings to the engine (the text size): after Load() and each change.
    static void ApplyReadingSettings();
    static inline std::string FBUserName = "";
    static inline std::string currentDBVersion = "-1";
    static inline wl::DateTime currentOfferTime = wl::DateTime::MinValue();
    static inline std::string dailChallengeGetHintIndex = "";
    static inline std::vector<std::string> dailyChallengeCompletedWords;
    // Empty until Load() or Save() creates it. Load() gives the bonus words found towards the next reward, then
    // one EmptyBonusSlot per word still to find up to the target.
    static inline std::optional<std::vector<std::string>> allNewWords;
    static constexpr const char* EmptyBonusSlot = " **** ";

    // Fields of this run only.
    static inline int currentLevel = 0;
    static inline GameType currentGameType = GameType::Career;
    static inline int gamePlayCount = 0;
    static inline int totalDailyChallenge = 45;
    static inline int totalTasksCount_InCurrentLevel = 0;
    static inline int completedTasksCount_InCurrentLevel = 0;
    static inline int dayCount = -1;
    static inline std::optional<std::string> last2xRewardTime;

    // The most coins a player can hold; coin sums stop there rather than overflow.
    static constexpr int kMostCoins = 999999999;
    // Every coin change: the balance moves by amount (negative to spend) and stays within 0 to kMostCoins.
    static void AddCoins(long long amount);

    // Reads every stored value; whole numbers outside the range the game can use are clamped, with a warning.
    static void Load();
    static void Save();

    static bool isCareerMode() { return currentGameType == GameType::Career; }
    static bool isDailyChellange() { return currentGameType == GameType::DailyChallenge; }
    // True once after each change of the app's version: "WordLevel.db" must be deployed again.
    static bool changeDB();
    // Whole days since the first start (the first day is day 0); computed once per run.
    static int getDayCount();
    static void Set2XRewardAvailedTime();
    // "mm:ss" left of the double-reward period; "00:00" once it is over.
    static std::string getRemaing2XRewardTime();

    static int totalLevels();
    static int currentLevelWithSubLevel() { return currentLevel / 3; }
    static int unlockedLevelsWithSubLevel() { return unlockedLevels / 3; }
    static int playingLevelWithSubLevel() { return playingLevel / 3; }
    static int playingLevelSubTaskWithSubLevel() { return playingLevel < 2 ? playingLevel : (playingLevel - 2) % 3; }
    static int coinIncrementOnAnsUse();
    static int coinIncrementOnHintUse();
    static int coinConsume_OnGetAutoComplete();
    static bool deviceIsIphoneX() { return false; }
    static void ResetBonusWordsList() { allNewWords = std::vector<std::string>{}; }
    // Lists a bonus word in the first empty slot, or after the others when none is left.
    static void AddNewWord(const std::string& word);

    // The text of a seconds count as the timer shows it ("01:05", "20:00").
    static std::string FormatRemaining(long long seconds);

private:
    // A stored date text, or none when it is missing or does not parse (the latter with a warning).
    static std::optional<wl::DateTime> ReadDate(const char* key);
};
