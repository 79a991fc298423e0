// The challenge flow's steps: choosing the puzzle, the target-word queue, judging words, letters and hints, the end.
#include "core/DailyChallengeManager.h"

#include <algorithm>
#include <cctype>

#include "board/CrosswordsAlgorithm.h"
#include "board/CurveGenerator.h"
#include "board/WordContainer.h"
#include "board/WordsEffects.h"
#include "core/Constants.h"
#include "core/FlowSteps.h"
#include "core/GameManager.h"
#include "services/SpecialOffersDetails.h"
#include "core/LevelManager.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "services/AdsManager.h"
#include "services/AllGAEvents.h"
#include "services/GAManager.h"
#include "ui/Hud.h"

using flow_steps::Lower;
using flow_steps::PlaySound;
using flow_steps::SceneHud;
using flow_steps::Upper;

namespace {

// These statics outlive a scene, so the reset also clears the listeners, which may belong to
// objects of the earlier run.
wl::StaticReset reset{[] {
    DailyChallengeManager::challengeType = DailyChallengeManager::ChallengeType::DailyChallenge;
    DailyChallengeManager::isDailyChallengeComplete = false;
    DailyChallengeManager::onWordTryUpdate.Clear();
}};

std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// The search restarts at the beginning after each removal, so a match formed by joining the two
// sides goes as well. The searched text must not be empty: an empty one is found at 0 every time
// and the loop would not end.
void EraseAll(std::string& text, const std::string& what) {
    for (size_t at; (at = text.find(what)) != std::string::npos;) text.erase(at, what.size());
}

void Log(const std::string& event) { GAManager::Instance().LogDesignEvent(event); }

}  // namespace

// Invoke and CancelInvoke below find their methods by these strings, so renaming one means
// changing both places.
DailyChallengeManager::DailyChallengeManager() {
    RegisterMethod("CheckCurrentWord", [this] { CheckCurrentWord(); });
    RegisterMethod("OnClickGetAnswer", [this] { OnClickGetAnswer(); });
    RegisterMethod("GetHintString", [this] { GetHintString(); });
    RegisterMethod("TaskFinished", [this] { TaskFinished(); });
    RegisterMethod("ResetCurrentWord", [this] { ResetCurrentWord(); });
    RegisterMethod("ResetInteraction", [this] { ResetInteraction(); });
}

// The value is stored before anyone is told, so a listener that reads the count back sees the new
// one. Resets to 0 are announced in the same way as misses.
void DailyChallengeManager::wordTryCount(int value) {
    tryCount = value;
    if (SpecialOffersDetails::Instance) SpecialOffersDetails::Instance->MadeIncorrectWord(value);
    onWordTryUpdate.Invoke(value);
}

const std::string& DailyChallengeManager::currentWord() { return Hud::currentWord; }

// Indexes up to the total map to themselves; later ones wrap round and are shifted by 10. The
// shift belongs to the wrapped branch alone: with a total of 30, k = 30 gives 30 and k = 31 gives
// 1 + 10 = 11. A total of 0 gives 10 for a positive k, without dividing by zero.
int DailyChallengeManager::RecordIdFor(int k) {
    const int total = UserPrefs::totalDailyChallenge;
    return k <= total ? k : (total > 0 ? k % total : 0) + 10;
}

// The scene's registered board is preferred and a search is the fallback. The result can be null,
// so callers test it before use.
CrosswordsAlgorithm* DailyChallengeManager::Board() const {
    if (Reference::Instance)
        if (auto* board = dynamic_cast<CrosswordsAlgorithm*>(Reference::Instance->crosswordAlgo.Get())) return board;
    return wl::FindObjectOfType<CrosswordsAlgorithm>(true);
}

// ---- start

void DailyChallengeManager::Awake() {
    // The flag is static and may still be true from the last completed puzzle, in which case
    // CheckCurrentWord would ignore every word.
    LevelManager::isLevelCompleted = false;
    UserPrefs::gamePlayCount += 1;
    // The game manager's pair stays open beside ours; once it is open the files are deployed, so ours never
    // races its first copy of the package.
    if (GameManager::Instance) {
        GameManager::Instance->WordDb();
        GameManager::Instance->DictionaryDb();
    }
    wordDBServices = std::make_unique<DataService>("WordLevel.db", false);
    dictionaryDBServices = std::make_unique<DataService>("Dictionary.db", false);
}

// Relies on Awake having opened the databases, because InitLevel reads the puzzle record at once.
void DailyChallengeManager::Start() {
    gameObject()->SetName("Manager");
    currentLevel = UserPrefs::playingLevel;
    words_InCurrentChallengeTask.clear();
    featureAnswers_InCurrentChallengeTask.clear();
    once = false;
    InitLevel();
    if (AdsManager::Instance) AdsManager::Instance->RequestForAd();
}

void DailyChallengeManager::InitLevel() {
    const int k = UserPrefs::dailyChallengeIndex;
    const int id = RecordIdFor(k);
    Log(isInGameChallenge() ? "GamePlay:InGameChallenge:Start:" + std::to_string(k)
                            : "GamePlay:ChallengeStart:" + std::to_string(k));
    // A closed database and an id without a record end the same way, as an empty optional.
    std::optional<dailychallengeword> record =
        wordDBServices && wordDBServices->isOpen() ? wordDBServices->GetDailyChallengeAt(id) : std::nullopt;
    // Old tasks and counts are cleared before the record is tested, so a failed load leaves an
    // empty queue and zero counts, not those of the previous puzzle.
    tasks_InCurrentChallenge.clear();
    UserPrefs::totalTasksCount_InCurrentLevel = 0;
    UserPrefs::completedTasksCount_InCurrentLevel = 0;
    if (!Reference::Instance) wl::Debug::LogError("Ref Null");
    if (!record) {
        wl::Debug::LogError("Null");
        return;
    }
    // The board's order is the arrangement's; a record without one keeps its own list for the generator.
    if (!record->arrangement.empty()) record->word = CrosswordsAlgorithm::GetWords(record->arrangement);
    // A challenge is a single record, so the queue gets one entry and the task total is 1.
    tasks_InCurrentChallenge.push_back(*record);
    UserPrefs::completedTasksCount_InCurrentLevel = 0;
    UserPrefs::totalTasksCount_InCurrentLevel = 1;
    // The board gets its words and arrangement before it is activated, since activation may run
    // its own start-up code. All this comes before GetNextTask, which already shows found words on
    // its tiles.
    if (CrosswordsAlgorithm* board = Board()) {
        board->words = SplitList(record->word, ',');
        board->textToSave(record->arrangement);
        board->gameObject()->SetActive(true);
    } else {
        wl::Debug::LogError("DailyChallengeManager: no crossword board in the scene");
    }
    GetNextTask();
}

// Turns the queued record into the working lists: the words still to find, one feature answer per
// word, and the hints. It then picks the first target.
void DailyChallengeManager::GetNextTask() {
    if (tasks_InCurrentChallenge.empty()) return;
    once = false;
    currentWordIndex = 0;
    currentChallenge_Task = tasks_InCurrentChallenge.front();
    tasks_InCurrentChallenge.erase(tasks_InCurrentChallenge.begin());
    words_InCurrentChallengeTask.clear();
    featureAnswers_InCurrentChallengeTask.clear();
    allLetters = currentChallenge_Task.Letters;

    const std::vector<std::string> words = SplitList(currentChallenge_Task.word, ',');
    const std::vector<std::string> answers = SplitList(currentChallenge_Task.answer, ',');
    wordCompleted = 0;
    {
        // The saved progress is text and counts only if the whole of it is a number: "3" gives 3.
        // stoi stops at the first other character, so "3a" uses 1 of 2 characters and is refused;
        // an empty string throws. Both leave 0.
        const std::string& text = currentChallenge_Task.wordcompleted;
        int value = 0;
        size_t used = 0;
        try {
            value = std::stoi(text, &used);
        } catch (...) {
            used = 0;
        }
        if (used > 0 && used == text.size()) wordCompleted = value;
    }
    if (UserPrefs::currentLevel == UserPrefs::unlockedLevels) currentWordIndex = wordCompleted;

    CrosswordsAlgorithm* board = Board();
    // Words found in an earlier session are shown on the board again and kept out of the queue.
    // The saved list holds upper-case words, hence the comparison in upper case.
    const auto& found = UserPrefs::dailyChallengeCompletedWords;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string upper = Upper(words[i]);
        if (std::find(found.begin(), found.end(), upper) != found.end()) {
            if (board) board->ShowTextOnWordTile(words[i]);
        } else {
            // Queue entries are upper case without spaces, the form in which CheckCurrentWord
            // looks for a spelled word when it removes it.
            words_InCurrentChallengeTask.push_back(WithoutSpaces(upper));
        }
        // An entry is added for found words too, and an empty one where the record has too few
        // answers, so this list keeps the same indexes as the record's words.
        featureAnswers_InCurrentChallengeTask.push_back(i < answers.size() ? answers[i] : "");
    }
    feature_Hint = SplitList(currentChallenge_Task.hint, ',');
    GetNextWord(true);
}

// The target is taken off the queue here, so the queue holds the unfound words other than the
// target. CheckCurrentWord relies on that: an empty queue means that the word just found was the
// last.
void DailyChallengeManager::GetNextWord(bool highlight) {
    wordTryCount(0);
    // Each new target starts with the wheel button two misses away, whatever threshold the
    // previous one had reached.
    showWheelAfter = 2;
    if (words_InCurrentChallengeTask.empty()) {
        correctWord = "time";
    } else {
        correctWord = words_InCurrentChallengeTask.front();
        words_InCurrentChallengeTask.erase(words_InCurrentChallengeTask.begin());
    }
    const auto& answers = featureAnswers_InCurrentChallengeTask;
    // The index can start from saved progress, so it is checked against the list; outside it the
    // feature answer is empty.
    feature_Answer = currentWordIndex >= 0 && currentWordIndex < static_cast<int>(answers.size())
                         ? answers[static_cast<size_t>(currentWordIndex)]
                         : std::string();
    // The display gets all its values before InitLevelData, which can then work from the new word
    // and not the old one.
    if (Hud* hud = SceneHud()) {
        hud->feature_Answer = feature_Answer;
        hud->correctWord = correctWord;
        hud->allLetters = allLetters;
        hud->InitLevelData();
    }
    // Advanced after use, so the next call takes the following answer.
    currentWordIndex += 1;
    if (highlight)
        if (CrosswordsAlgorithm* board = Board()) board->HighlightWord(Upper(correctWord));
}

// ---- judging a word

void DailyChallengeManager::CheckCurrentWord() {
    // Once ChallengeComplete has set the flag, further words are ignored while the end of the
    // challenge is pending.
    if (LevelManager::isLevelCompleted) return;
    // Resets still waiting from the previous word would otherwise fire in the middle of this one
    // and clear it too early. The branches below schedule new ones.
    CancelInvoke("ResetCurrentWord");
    CancelInvoke("ResetInteraction");
    if (CurveGenerator::Instance) CurveGenerator::Instance->freezLine = true;
    const std::string spelled = Hud::currentWord;
    CrosswordsAlgorithm* board = Board();
    // Without a board the word is treated as not on it, and goes on to the dictionary check.
    const std::string result = board ? board->CheckCurrentWord(Upper(spelled)) : "NO:-1";
    if (result.find("Founded") == std::string::npos) {
        JudgeOffBoard(spelled);
        return;
    }
    // The number after the colon is the word's index on the board: "Founded:3" gives 3.
    const int p = std::stoi(result.substr(result.find(':') + 1));
    // Answers are recorded in lower case, the form in which JudgeOffBoard does its look-ups.
    if (dictionaryDBServices) dictionaryDBServices->AddToSearchedWords(searchedwords{0, Lower(spelled)});
    PlaySound(SoundNames::WORDCOMPLETE);
    if (Hud* hud = SceneHud()) hud->ShowFeedback(Hud::Feedback::Found);
    // Tested before GetNextWord can take another word from the queue, which would make the last
    // but one word look like the last.
    if (words_InCurrentChallengeTask.empty()) {
        // Every other word is on the board: this was the target and the last one.
        board->ShowTextOnWordTile(p, true);
        ChallengeComplete();
    } else {
        currentChallenge_Task.wordcompleted = std::to_string(p);
        board->ShowTextOnWordTile(p, true);
        // Stored in upper case because GetNextTask compares it that way when the puzzle is opened
        // again.
        UserPrefs::dailyChallengeCompletedWords.push_back(Upper(spelled));
        // Words may be found in any order. Only finding the target clears its hint positions and
        // moves on; after another word the target stays.
        if (Upper(spelled) == Upper(correctWord)) {
            UserPrefs::dailChallengeGetHintIndex.clear();
            GetNextWord(false);
        }
        // Saved after both changes, so the found word and the cleared hint positions are written
        // together.
        UserPrefs::Save();
        if (Hud* hud = SceneHud(); hud && hud->wordContainer) hud->wordContainer->StartScaleEffect();
        Invoke("ResetCurrentWord", 0.2f);
        Invoke("ResetInteraction", 0.8f);
    }
    // Removes a word found out of turn, so that it does not become a target later. With ALPHA as
    // target and BETA, GAMMA queued, finding GAMMA leaves BETA. A found target is no longer in the
    // queue, and nothing is erased.
    auto& left = words_InCurrentChallengeTask;
    if (auto it = std::find(left.begin(), left.end(), Upper(spelled)); it != left.end()) left.erase(it);
}

// A word that is not (or no longer) to be found on the board: a bonus word, one found before, or none.
void DailyChallengeManager::JudgeOffBoard(const std::string& spelled) {
    const std::string w = Lower(spelled);
    DataService* dictionary = dictionaryDBServices.get();
    std::optional<allwords> record = dictionary ? dictionary->SearchFormDictionary(w) : std::nullopt;
    // The failure flag is read after each of the two look-ups, because an empty result by itself
    // cannot tell an unknown word from a failed query.
    bool failed = !dictionary || dictionary->lastLookUpFailed();
    bool seen = false;
    if (record && !failed) {
        seen = dictionary->SearchFromAlreadyCompleted(w).has_value();
        failed = dictionary->lastLookUpFailed();
    }
    Hud* hud = SceneHud();
    std::string message;
    if (failed) {
        // A look-up that failed says nothing about the word: nothing is judged or counted.
        wl::Debug::LogError("DailyChallengeManager: \"" + w + "\" could not be looked up; nothing was judged");
        message = LevelManager::NotJudged;
    } else if (record && seen) {
        // A repeated word counts as a miss towards the wheel and skip buttons, just like an
        // unknown one.
        ShowWheel();
        message = "Already Found";
    } else if (record) {
        // The letters are launched now, while the display still shows the word; ResetCurrentWord
        // follows 0.2 seconds later.
        if (WordsEffects* effects = wl::FindObjectOfType<WordsEffects>()) effects->ShowEffect();
        // The count is raised first, so the word that reaches the limit triggers the reward. With
        // bonusWordCount at 5 and a count of 4, this word makes 5, which is not below 5, and the
        // state changes to BONUSWORD. That word is not passed to AddNewWord.
        UserPrefs::newWordsCount += 1;
        if (UserPrefs::newWordsCount < UserPrefs::bonusWordCount)
            UserPrefs::AddNewWord(Upper(spelled));
        else if (GameManager::Instance)
            GameManager::Instance->SetGameState(GameState::BONUSWORD);
        record->isrewarded = true;
        // Recorded so that a later look-up among the completed words can report it as seen.
        dictionary->AddToSearchedWords(searchedwords{record->id, record->word});
        PlaySound(SoundNames::NEWWORDFOUND);
        if (Hud* hud = SceneHud()) hud->ShowFeedback(Hud::Feedback::Bonus);
        UserPrefs::Save();
        message = "You Found A new Word";
    } else {
        ShowWheel();
        PlaySound(SoundNames::NOSUCHWORD);
        if (Hud* hud = SceneHud()) hud->ShowFeedback(Hud::Feedback::Miss);
        message = "There is no such word";
    }
    // The branch depends on the message text: rewording "There is no such word" above would
    // silently lose the shake and the longer display.
    if (message.find("no such word") != std::string::npos) {
        // A wrong word stays up for 0.5 seconds, not 0.2, so that the shake has letters to move.
        // Interaction returns after 0.8 seconds in both branches.
        Invoke("ResetCurrentWord", 0.5f);
        Invoke("ResetInteraction", 0.8f);
        if (hud) hud->StartShakeEffect();
    } else {
        Invoke("ResetCurrentWord", 0.2f);
        Invoke("ResetInteraction", 0.8f);
    }
    if (hud) {
        hud->OnFoundBonusWord(message);
        hud->ActiveHandToturialOnPointerUp();
    }
}

// Counts a miss in two ways. tryCount belongs to the current target: the button appears after 2
// misses, the count restarts and the threshold grows to 4, so the next comes after 4 more.
// totalTryCount runs on across targets and offers the skip button at 8, 16 and so on.
void DailyChallengeManager::ShowWheel() {
    wordTryCount(tryCount + 1);
    totalTryCount += 1;
    Hud* hud = SceneHud();
    if (tryCount >= showWheelAfter) {
        wordTryCount(0);
        showWheelAfter += 2;
        if (hud) hud->ActiveWheelBtn();
    }
    if (totalTryCount % 8 == 0 && hud) hud->ActiveSkipLevelButton();
}

void DailyChallengeManager::ResetCurrentWord() { flow_steps::ResetCurrentWord(); }

void DailyChallengeManager::ResetInteraction() { flow_steps::ResetInteraction(); }

// ---- letters and hints

void DailyChallengeManager::OnClickGetAnswer() {
    CrosswordsAlgorithm* board = Board();
    Hud* hud = SceneHud();
    // Nothing is charged unless the board reports that a letter is available.
    if (board && board->isAnswerAvailable()) {
        if (hud) hud->ShowCoinsEffect(0);
        // Free answers are used up before coins are touched, and they leave the price step as it
        // is.
        if (UserPrefs::totalAnswerCount > 0) {
            UserPrefs::totalAnswerCount -= 1;
        } else {
            if (hud) hud->ShowCoinsEffect(0);
            // The price rises with each paid letter. With a base of 25, a step of 5 and a final
            // price of 40, it runs 25, 30, 35, 40 and stays there, because the step grows only
            // while the price just paid is below the final one. If the steps do not meet the final
            // price exactly, the last rise passes it.
            const int price = Constants::coinConsume_OnGetAnswer() +
                              UserPrefs::answersCoinsConsumeIncrementVal * Constants::coinsIncrementValue();
            UserPrefs::AddCoins(-static_cast<long long>(price));
            AllGAEvents::Instance().ResourceEvent_OnGetAnsDailyChallenge(price);
            if (price < Constants::coinConsume_Final_OnGetAnswer()) UserPrefs::answersCoinsConsumeIncrementVal += 1;
        }
        UserPrefs::Save();
    } else {
        wl::Debug::LogWarning("Max Limits Reached ...");
    }
    // When the board has reached its letter limit, the target is entered as if the player had
    // spelled it. CheckCurrentWord then handles it on the usual path, including the move to the
    // next target or the end.
    if (board && board->isAnswerMaxLimitReach()) {
        Hud::currentWord = correctWord;
        if (hud) hud->ShowLettersOnWordContainer();
        Invoke("CheckCurrentWord", 0.05f);
    } else if (hud) {
        hud->ResetTextFields();
    }
    if (hud) hud->feature_Answer = feature_Answer;
}

void DailyChallengeManager::GetHintString() {
    std::string text;
    CrosswordsAlgorithm* board = Board();
    // Hints are chosen by the word's index on the board, not by the order in which targets come
    // up. Without a board the first hint is used.
    const int i = board ? board->GetWordIndex(correctWord) : 0;
    if (feature_Hint.empty() || i >= static_cast<int>(feature_Hint.size())) {
        text = "NoHint";
    } else {
        std::string& hint = feature_Hint[static_cast<size_t>(i)];
        const int price =
            Constants::coinConsume_OnGetHint() + UserPrefs::hintsCoinsConsumeIncrementVal * Constants::coinsIncrementValue();
        // The mark "#DN" inside a hint means it has been paid for, so asking again shows it at no
        // cost.
        const bool bought = hint.find("#DN") != std::string::npos;
        // Payment is tried in order: already bought, then a free hint, then coins. When none of
        // these applies, neither the counters nor the hint change.
        if (bought || UserPrefs::totalAutoCompleteCount > 0 || UserPrefs::TotalCoins >= price) {
            if (!bought) {
                if (UserPrefs::totalAutoCompleteCount > 0) {
                    UserPrefs::totalAutoCompleteCount -= 1;
                } else {
                    if (Hud* hud = SceneHud()) hud->ShowCoinsEffect(1);
                    UserPrefs::AddCoins(-static_cast<long long>(price));
                    AllGAEvents::Instance().ResourceEvent_OnGetHintDailyChallenge(price);
                    if (price < Constants::coinConsume_Final_OnGetHint()) UserPrefs::hintsCoinsConsumeIncrementVal += 1;
                }
                UserPrefs::Save();
            }
            text = hint;
            // The mark is removed from the copy for display, while the stored hint gets one more
            // each time it is shown. After two requests it ends in "#DN#DN", which is why all of
            // them are erased and not just one.
            EraseAll(text, "#DN");
            hint += "#DN";
        } else {
            // "OpenStore" and "NoHint" travel the same way as a real hint, so OnGetHint has to
            // tell them apart from hint text.
            text = "OpenStore";
        }
    }
    if (Hud* hud = SceneHud()) hud->OnGetHint(text);
}

// ---- the end

void DailyChallengeManager::ChallengeComplete() {
    if (Hud* hud = SceneHud()) hud->OnLevelComplete();
    // Set at once, not in TaskFinished, so that no word is judged during the three-second wait.
    LevelManager::isLevelCompleted = true;
    // The saved list is not tied to a puzzle. If it were kept, a word shared with the next
    // challenge would start out as already found.
    UserPrefs::dailChallengeGetHintIndex.clear();
    UserPrefs::dailyChallengeCompletedWords.clear();
    UserPrefs::Save();
    // The delay leaves the finished board on screen before the state changes. ResetInteraction is
    // not scheduled here, and CheckCurrentWord has cancelled any earlier one.
    Invoke("TaskFinished", 3);
    Invoke("ResetCurrentWord", 0.2f);
}

void DailyChallengeManager::TaskFinished() {
    // Makes a second call harmless: completion is logged and the state changed once per task.
    // GetNextTask clears the flag again.
    if (once) return;
    once = true;
    if (isInGameChallenge()) {
        Log("GamePlay:InGameChallenge:Complete:" + std::to_string(UserPrefs::dailyChallengeIndex));
    } else {
        // Set for the daily challenge alone; an in-game challenge ends in the same game state but
        // leaves this flag untouched.
        isDailyChallengeComplete = true;
        Log("GamePlay:ChallengeComplete:" + std::to_string(UserPrefs::dailyChallengeIndex));
    }
    if (GameManager::Instance) GameManager::Instance->SetGameState(GameState::DAILYCHALLENGECOMPLETE);
}
