// The career level flow: loads a task, judges every spelled word, sells letters, completes the task and advances.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/LevelFlow.h"
#include "core/WordCompletionText.h"
#include "core/levelwords.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace wl {
class Image;
}
class DataService;
class WordsEffects;

// Sits on the scene object it renames "Manager"; the HUD reaches it by the messages "CheckCurrentWord" and
// "OnClickGetAnswer". Main thread only. Steps that wait are delayed calls by method name, so they can be
// cancelled and re-armed by that name.
class LevelManager : public LevelFlow {
public:
    LevelManager();

    // Per scene.
    int currentLevelIndex = 0;
    std::vector<std::string> hudDisplayWords;
    wl::Ref<wl::Image> wordCompletionEffect;
    std::vector<WordCompletionText> wordCompletionTexts;
    int tryCount = 0;
    int totalTryCount = 0;
    int showWheelAfter = 4;
    bool once = false;
    bool isFirstlaunch = false;
    std::optional<levelwords> currentLevel;  // none until a task row was loaded
    int InCorrectWordCount = 3;

    // What the player reads when a word could not be looked up (nothing was judged or counted).
    static constexpr const char* NotJudged = "Not checked: nothing counted";

    // For the whole run.
    static inline bool isLevelCompleted = false;
    static inline int previousPlayingLevel = -1;
    static inline bool isFirstTimeInteractionDone = false;
    static inline bool isFirstWordCompleted = false;
    static inline wl::Event<int> onWordTryUpdate;
    static inline wl::Event<> onGetNextWord;

    // Setting it tells special offers and then the onWordTryUpdate listeners.
    int wordTryCount() const { return tryCount; }
    void wordTryCount(int value);

    // Read from the loaded record on every use (empty without one).
    std::string letters() const;
    std::vector<std::string> words() const;
    std::vector<std::string> feature_Answers() const;
    std::vector<std::string> wordsCompleted() const;
    static const std::string& currentWord();

    void LoadLevel() override;
    void CheckCurrentWord();
    void OnClickGetAnswer();
    void OnLevelComplete();
    void OnCloseInGameChallengePanel();
    void SetLevelFinish();
    void CategoryOrOverallShown();

    // Steps the HUD, tests and delayed calls reach.
    void InitializeLevelData();
    // Position of the first answer not found yet (0 once all are found).
    int GetIndexForHitWord() const;
    void InitializelevelForLevel1();
    void InitializelevelForLevel2();
    void ResetCurrentWord();
    void ResetInteraction();
    void startShakeEffect();
    void ShuffleLetters();
    void ShowInGameChallangePanel();
    void TaskFinished();
    void PlayLevelStartExpression();
    void PlayDefaultExpression();
    void PlayInCorrectExpression();
    void PlayLevelCompleteExpression();

    // The task that follows `index` in career order (0, 3, 6, 7, 9, 10, 11, ...).
    static int NextTaskIndex(int index);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The makers' shortcut: Left Control + X completes the task on the board.
    void Update() override;

private:
    // When the stored task number is past the tasks the file holds, loads the nearest real one instead.
    void ShowNearestTask(DataService& db);
    void OnLetterTouched(const std::string& letter);
    void InvalidWordLength();
    void AlreadyFounded();
    void SearchFromDictionary();
    void ShowWheel();
    void FoundedCorrectWord();
    void GetNextWord();
    void ShowCompletedWords();
    void ShowPraise();
    void SetCorrectWordFromHitIndex();
    void UpdateLevelWord();
    // The completion's advance of the three positions (career order).
    static void Advance();
    // The coins of the task just completed: a task's or, when a chapter ends, the chapter's, doubled in a
    // double-reward period. Read after the advance.
    static long long TaskReward();
    // The frontier task's row is complete but the settings still stand on it: the advance was lost.
    bool CompletedBeforeItsAdvanceWasSaved() const;

    WordsEffects* Effects();

    wl::Connection letterTouched_;
    wl::Ref<WordsEffects> wordsEffects_;  // found once: a scene walk costs more than the rest of a miss
};
