// The challenge flow of the daily and in-game challenges: loads the puzzle onto the crossword board, keeps the
// target word, judges spelled words against the board and the dictionary, sells letters and hints, and ends
// the challenge (the challenge-complete panel pays).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/DataService.h"
#include "core/dailychallengeword.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class CrosswordsAlgorithm;

// Sits on the scene object it renames "Manager"; the HUD reaches it by the messages "CheckCurrentWord",
// "OnClickGetAnswer" and "GetHintString". Main thread only; steps that wait are delayed calls by name.
class DailyChallengeManager : public wl::Behaviour {
public:
    enum class ChallengeType { DailyChallenge = 0, InGameChallenge = 1 };

    // Set by the entry point before the challenge scene loads.
    static inline ChallengeType challengeType = ChallengeType::DailyChallenge;
    static bool isInGameChallenge() { return challengeType == ChallengeType::InGameChallenge; }
    // Set when a daily challenge finishes; the main menu reads and clears it when it claims the day.
    static inline bool isDailyChallengeComplete = false;
    static inline wl::Event<int> onWordTryUpdate;

    std::string correctWord;
    std::string allLetters;
    int wordCompleted = 0;
    std::string feature_Answer;
    std::vector<std::string> feature_Hint;  // a bought hint ends in "#DN"
    bool once = false;
    std::unique_ptr<DataService> wordDBServices;
    std::unique_ptr<DataService> dictionaryDBServices;
    std::vector<std::string> words_InCurrentChallengeTask;  // still to find, without the current target
    std::vector<std::string> featureAnswers_InCurrentChallengeTask;
    std::vector<dailychallengeword> tasks_InCurrentChallenge;
    dailychallengeword currentChallenge_Task;
    int currentWordIndex = 0;
    int tryCount = 0;
    int totalTryCount = 0;
    int showWheelAfter = 3;
    int currentLevel = 0;

    DailyChallengeManager();

    int wordTryCount() const { return tryCount; }
    // Tells special offers, then the onWordTryUpdate listeners.
    void wordTryCount(int value);
    static const std::string& currentWord();

    // The record id of a challenge number: 1 to 45 as they are, later numbers repeat ids 10 to 54.
    static int RecordIdFor(int challengeIndex);

    void InitLevel();
    void GetNextTask();
    void GetNextWord(bool highlight);
    void CheckCurrentWord();
    void OnClickGetAnswer();
    void GetHintString();
    void ChallengeComplete();
    void TaskFinished();
    void ResetCurrentWord();
    void ResetInteraction();

protected:
    void Awake() override;
    void Start() override;

private:
    CrosswordsAlgorithm* Board() const;
    void ShowWheel();
    void JudgeOffBoard(const std::string& spelled);
};
