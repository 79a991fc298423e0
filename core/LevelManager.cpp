// The career level flow's steps: task loading, word judging, letter purchase, completion and advance.
#include "core/LevelManager.h"

#include <algorithm>
#include <cctype>

#include "board/AnswersContainer.h"
#include "board/CurveGenerator.h"
#include "board/HandTutorial.h"
#include "board/WordContainer.h"
#include "board/WordsEffects.h"
#include "core/Constants.h"
#include "core/FlowSteps.h"
#include "core/GameManager.h"
#include "story/ExpressionManager.h"
#include "services/SpecialOffersDetails.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "services/AllGAEvents.h"
#include "services/GAManager.h"
#include "ui/Hud.h"

using flow_steps::Lower;
using flow_steps::PlaySound;
using flow_steps::SceneHud;
using flow_steps::Upper;

namespace {

// Carries one career task from loading to payout. LoadLevel fetches the stored task and fills the
// HUD, CheckCurrentWord judges Hud::currentWord against the answers and then the dictionary, and
// the last answer leads to OnLevelComplete, which moves the career on and saves the reward as
// pending until SetLevelFinish pays it. Delayed steps run through Invoke by method name, so they
// depend on the constructor's registrations. After the advance UserPrefs::playingLevel is already
// the next task, while currentLevelIndex still holds the finished one; the reward and event code
// relies on that difference.
wl::StaticReset reset{[] {
    LevelManager::isLevelCompleted = false;
    LevelManager::previousPlayingLevel = -1;
    LevelManager::isFirstTimeInteractionDone = false;
    LevelManager::isFirstWordCompleted = false;
    LevelManager::onWordTryUpdate.Clear();
    LevelManager::onGetNextWord.Clear();
}};

// Compares byte by byte after a length check. The casts matter because toupper is undefined for a
// negative char.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Prefers the HUD's own reference and searches the scene only when there is none; the result can
// be null, so callers test it.
AnswersContainer* Rows(Hud* hud) {
    if (hud && hud->answersContainer) return hud->answersContainer.Get();
    return wl::FindObjectOfType<AnswersContainer>(true);
}

WordContainer* Display(Hud* hud) {
    if (hud && hud->wordContainer) return hud->wordContainer.Get();
    return wl::FindObjectOfType<WordContainer>(true);
}

void SetState(GameState state) {
    if (GameManager::Instance) GameManager::Instance->SetGameState(state);
}

// Null while no game manager exists; callers must treat that as having no database.
DataService* WordDb() {
    return GameManager::Instance ? GameManager::Instance->WordDb() : nullptr;
}

DataService* DictionaryDb() {
    return GameManager::Instance ? GameManager::Instance->DictionaryDb() : nullptr;
}

// Chapters and tasks are shown and logged 1-based; a broken configuration must not divide by zero.
int SubLevels() { return std::max(1, Constants::subLevelsInLevel()); }

int RewardMultiplier() { return UserPrefs::inGame2XRewardAvailable ? 2 : 1; }

// Takes a long long so that two int amounts can be summed before the limit is applied; the result
// lies between 0 and kMostCoins and fits an int.
int ClampedReward(long long coins) { return static_cast<int>(std::clamp<long long>(coins, 0, UserPrefs::kMostCoins)); }

}  // namespace

// Every name used with Invoke or CancelInvoke in this class is listed here; a method renamed or
// added for delayed use needs the same string in both places.
LevelManager::LevelManager() {
    RegisterMethod("LoadLevel", [this] { LoadLevel(); });
    RegisterMethod("PlayLevelStartExpression", [this] { PlayLevelStartExpression(); });
    RegisterMethod("PlayDefaultExpression", [this] { PlayDefaultExpression(); });
    RegisterMethod("ShowInGameChallangePanel", [this] { ShowInGameChallangePanel(); });
    RegisterMethod("ResetCurrentWord", [this] { ResetCurrentWord(); });
    RegisterMethod("ResetInteraction", [this] { ResetInteraction(); });
    RegisterMethod("ShuffleLetters", [this] { ShuffleLetters(); });
    RegisterMethod("InitializelevelForLevel1", [this] { InitializelevelForLevel1(); });
    RegisterMethod("InitializelevelForLevel2", [this] { InitializelevelForLevel2(); });
    RegisterMethod("TaskFinished", [this] { TaskFinished(); });
    RegisterMethod("CheckCurrentWord", [this] { CheckCurrentWord(); });
    // Messages of the HUD and of the pop-ups that continue a task.
    RegisterMethod("OnClickGetAnswer", [this] { OnClickGetAnswer(); });
    RegisterMethod("OnCloseInGameChallengePanel", [this] { OnCloseInGameChallengePanel(); });
    RegisterMethod("SetLevelFinish", [this] { SetLevelFinish(); });
    RegisterMethod("CategoryOrOverallShown", [this] { CategoryOrOverallShown(); });
}

// The counter is changed through this setter, resets to 0 included, so that the special offers and
// the subscribers hear of each new value.
void LevelManager::wordTryCount(int value) {
    tryCount = value;
    if (SpecialOffersDetails::Instance) SpecialOffersDetails::Instance->MadeIncorrectWord(value);
    onWordTryUpdate.Invoke(value);
}

// Like the three list getters below, this gives an empty result when no task is loaded, so callers
// can loop or compare sizes without a check of their own.
std::string LevelManager::letters() const { return currentLevel ? currentLevel->Getletters() : std::string(); }

std::vector<std::string> LevelManager::words() const {
    return currentLevel ? currentLevel->GetWords() : std::vector<std::string>{};
}

std::vector<std::string> LevelManager::feature_Answers() const {
    return currentLevel ? currentLevel->GetFeaturedAns() : std::vector<std::string>{};
}

std::vector<std::string> LevelManager::wordsCompleted() const {
    return currentLevel ? currentLevel->GetCompletedWords() : std::vector<std::string>{};
}

const std::string& LevelManager::currentWord() { return Hud::currentWord; }

// ---- scene start and touches ----

// The HUD's first refresh, before this flow's first frame, already shows the task that is about to load.
void LevelManager::Awake() { currentLevelIndex = UserPrefs::playingLevel; }

void LevelManager::OnEnable() {
    letterTouched_ = Hud::onPointerEnterEvent.Subscribe([this](std::string letter) { OnLetterTouched(letter); });
}

// The handler captures this, so the subscription must not outlive the enabled component.
void LevelManager::OnDisable() { letterTouched_.Disconnect(); }

void LevelManager::Update() {
    // Only a task on the board and not yet complete: a second press must not advance the career twice.
    if (wl::Input::GetKey(wl::KeyCode::LeftControl) && wl::Input::GetKeyDown(wl::KeyCode::X) && currentLevel &&
        !isLevelCompleted)
        OnLevelComplete();
}

void LevelManager::Start() {
    isFirstlaunch = true;
    gameObject()->SetName("Manager");
    // The teacher's first lines cover the early tasks, so they load sooner while the character talks.
    bool early = ExpressionManager::Instance && UserPrefs::playingLevel < ExpressionManager::Instance->showTeacherAfterlevel;
    Invoke("LoadLevel", early ? 0.5f : 3.5f);
    Invoke("PlayLevelStartExpression", 0.75f);
    currentLevelIndex = UserPrefs::playingLevel;
}

void LevelManager::OnLetterTouched(const std::string& /*letter*/) {
    if (UserPrefs::playingLevel == 0 && !isFirstTimeInteractionDone) {
        isFirstTimeInteractionDone = true;
        GAManager::Instance().LogDesignEvent("GamePlay:FirstLaunch:FirstTimeInteractionDone");
    }
    // The HUD raises the event before it appends the letter: an empty word means a new word starts.
    if (Hud::currentWord.empty()) {
        // The last word's delayed reset may still be waiting; left alone it would wipe the new
        // word's first letters while the player is spelling. It is cancelled and done at once
        // instead.
        CancelInvoke("ResetCurrentWord");
        ResetCurrentWord();
    }
}

// ---- loading and preparing a task ----

void LevelManager::LoadLevel() {
    // Arms TaskFinished again, which runs its body once per load.
    once = false;
    isLevelCompleted = false;
    // Remembers the task being played before completion moves playingLevel on; the chapter and
    // task numbers in later events come from this copy.
    currentLevelIndex = UserPrefs::playingLevel;
    DataService* db = WordDb();
    currentLevel = db ? db->GetLevelAt(UserPrefs::currentLevel) : std::nullopt;
    const bool stored = currentLevel.has_value();
    if (!currentLevel && db) ShowNearestTask(*db);
    if (!currentLevel) {
        wl::Debug::LogError("currentLevel is null");
        return;
    }
    // A stored task implies a database, so db is valid here. Requiring that the next task exists
    // stops this at the end of the career, where the finished task is simply loaded again.
    if (stored && CompletedBeforeItsAdvanceWasSaved() && db->GetLevelAt(NextTaskIndex(UserPrefs::currentLevel))) {
        // The game ended between the task's completion reaching the database and its advance reaching the
        // settings: the task is done, so the player goes on to the next one with the task's coins.
        wl::Debug::LogWarning("LevelManager: task " + std::to_string(UserPrefs::playingLevel) +
                              " was completed in the last run; moving on to the next task");
        // The advance comes before TaskReward because that function looks at the next task's
        // position. LoadLevel then calls itself and makes the same test on the new task.
        Advance();
        UserPrefs::AddCoins(TaskReward());
        UserPrefs::Save();
        LoadLevel();
        return;
    }
    InitializeLevelData();
    // With a threshold value of 3 the limit is 3 * 3 - 3 = 6: tasks 0 to 5 start at once, and from
    // task 6 on the panel is offered first unless ShowCardOrChallenge is already set.
    if (currentLevelIndex < UserPrefs::showCardSelectPanelAtLevelIndex * 3 - 3 || UserPrefs::ShowCardOrChallenge)
        OnCloseInGameChallengePanel();
    else
        Invoke("ShowInGameChallangePanel", isFirstlaunch ? 2.0f : 0.5f);
}

void LevelManager::ShowNearestTask(DataService& db) {
    auto nearest = db.NearestLevelNo(UserPrefs::currentLevel);
    // If nothing is found, or the nearest number is the one that just failed to load, currentLevel
    // stays empty and LoadLevel ends with its error.
    if (!nearest || *nearest == UserPrefs::currentLevel) return;
    wl::Debug::LogWarning("LevelManager: there is no task " + std::to_string(UserPrefs::currentLevel) +
                          "; showing task " + std::to_string(*nearest) + ", the nearest one");
    // A stored position past the last task (or before the first) moves to it, so the career goes on from there.
    if (UserPrefs::playingLevel == UserPrefs::currentLevel) {
        UserPrefs::playingLevel = *nearest;
        // Lowers the unlocked position but does not raise it: with 300 as the nearest task, 500
        // becomes 300 and 120 stays 120.
        UserPrefs::unlockedLevels = std::min(UserPrefs::unlockedLevels, std::max(*nearest, 0));
        UserPrefs::Save();
    }
    UserPrefs::currentLevel = *nearest;
    currentLevelIndex = UserPrefs::playingLevel;
    currentLevel = db.GetLevelAt(*nearest);
}

// Holds only for the newest unlocked task with all its words found. A replayed task lies below
// unlockedLevels and is refused, and so is a task with no words, whose counts of 0 and 0 would
// otherwise look complete.
bool LevelManager::CompletedBeforeItsAdvanceWasSaved() const {
    if (!currentLevel || !currentLevel->isCompleted) return false;
    if (UserPrefs::currentLevel != UserPrefs::unlockedLevels || UserPrefs::playingLevel != UserPrefs::currentLevel)
        return false;
    std::vector<std::string> w = words();
    return !w.empty() && wordsCompleted().size() >= w.size();
}

void LevelManager::InitializeLevelData() {
    if (!currentLevel) return;
    totalTryCount = 0;
    // Goes through the setter so that listeners also start the task from 0.
    wordTryCount(0);
    showWheelAfter = 2;

    Hud* hud = SceneHud();
    std::string l = letters();
    hudDisplayWords = words();
    if (hud) {
        hud->feature_Answer = "";
        // The full letter set stands in as the correct word only until SetCorrectWordFromHitIndex
        // replaces it with the first word still missing.
        hud->correctWord = l;
        hud->allLetters = l;
        hud->InitLevelData();
    }
    onGetNextWord.Invoke();

    std::vector<std::string> w = words();
    if (UserPrefs::currentLevel == UserPrefs::unlockedLevels) {
        // The newest task with every word already found starts afresh, otherwise there would be
        // nothing left to spell. The list is cleared in memory here; the database sees it with the
        // next UpdateLevelWord.
        if (wordsCompleted().size() == w.size()) {
            currentLevel->wordcompleted = "";
            wl::Debug::LogError("ResetCompleted Words...");
        } else {
            ShowCompletedWords();
        }
    } else {
        // A replay starts from nothing found.
        currentLevel->wordcompleted = "";
    }

    // Letters already bought are put back only on the newest task; a replay drops them. The two
    // lists are read in step, so feature_Answers needs an entry, empty or not, for every word.
    if (UserPrefs::unlockedLevels == UserPrefs::playingLevel) {
        std::vector<std::string> paid = feature_Answers();
        if (AnswersContainer* rows = Rows(hud))
            for (std::size_t i = 0; i < w.size(); ++i) rows->ShowFeatureAnswer(w[i], paid[i]);
    } else {
        currentLevel->answer = "";
    }

    // Must follow the restoring of found words and precede the set-up of tasks 0 and 6, which lay
    // out just the word chosen here.
    SetCorrectWordFromHitIndex();
    if (ExpressionManager::Instance) ExpressionManager::Instance->Init();

    if (UserPrefs::playingLevel == 0)
        InitializelevelForLevel1();
    else if (UserPrefs::playingLevel == 6)
        InitializelevelForLevel2();
}

void LevelManager::ShowCompletedWords() {
    AnswersContainer* rows = Rows(SceneHud());
    if (!rows) return;
    for (const std::string& word : wordsCompleted()) rows->ShowAlreadyCompletedWords(word);
}

// Counts found words from the front and stops at the first one missing, so the count is that
// word's index. With CAT, DOG, SUN and CAT and SUN found, CAT adds 1 and DOG stops the loop: the
// answer is 1. When all three are found the sum is 3, which is past the end, and 0 is returned.
int LevelManager::GetIndexForHitWord() const {
    std::vector<std::string> w = words();
    std::vector<std::string> done = wordsCompleted();
    int sum = 0;
    for (const std::string& word : w) {
        std::string upper = Upper(word);
        int matches = static_cast<int>(std::count(done.begin(), done.end(), upper));
        sum += matches;
        if (matches == 0) break;
    }
    return sum < static_cast<int>(w.size()) ? sum : 0;
}

void LevelManager::SetCorrectWordFromHitIndex() {
    int i = GetIndexForHitWord();
    std::vector<std::string> w = words();
    // An empty word list gives index 0, which this test catches before the list is read.
    if (i < 0 || i >= static_cast<int>(w.size())) {
        wl::Debug::LogError("Index out of range : " + std::to_string(i));
        return;
    }
    if (Hud* hud = SceneHud()) hud->correctWord = w[static_cast<std::size_t>(i)];
}

// Lays out task 0 one word at a time: the HUD gets only the current word's letters. It runs at
// loading and again two seconds after each found word while others remain, and clearing
// isLevelCompleted here lifts the lock set in between.
void LevelManager::InitializelevelForLevel1() {
    Invoke("ResetCurrentWord", 0.2f);
    Invoke("ResetInteraction", 0.5f);
    Invoke("ShuffleLetters", 0.75f);
    Hud* hud = SceneHud();
    if (hud) hud->isAutoCompleteAvailed = true;
    isLevelCompleted = false;
    if (!hud) return;
    hud->allLetters = hud->correctWord;
    hudDisplayWords = {hud->correctWord};
    hud->InitLevelData();
}

// The same single-word layout for task 6, except that isAutoCompleteAvailed is left as it is.
void LevelManager::InitializelevelForLevel2() {
    Invoke("ResetCurrentWord", 0.2f);
    Invoke("ResetInteraction", 0.5f);
    Invoke("ShuffleLetters", 0.75f);
    isLevelCompleted = false;
    Hud* hud = SceneHud();
    if (!hud) return;
    hud->allLetters = hud->correctWord;
    hudDisplayWords = {hud->correctWord};
    hud->InitLevelData();
}

// ---- starting the task proper and the in-game-challenge offer ----

void LevelManager::OnCloseInGameChallengePanel() {
    UserPrefs::gamePlayCount += 1;
    // With 3 tasks to a chapter, index 7 gives 7 / 3 + 1 = chapter 3, and 7 % 3 + 1 = task 2 for
    // the event below.
    int chapter = currentLevelIndex / SubLevels() + 1;
    // previousPlayingLevel holds a chapter number, not a task index; comparing it keeps the
    // chapter's start event from being sent again for each of its tasks.
    if (chapter != previousPlayingLevel) {
        GAManager::Instance().LogDesignEvent("GamePlay:LevelStart:" + std::to_string(chapter));
        previousPlayingLevel = chapter;
    }
    GAManager::Instance().LogDesignEvent("GamePlay:LevelTask:Lv" + std::to_string(chapter) + ":TaskStart:" +
                              std::to_string(UserPrefs::playingLevel % SubLevels() + 1));
    // Pending lines are cancelled before new ones are timed, or the character would have two
    // timers running after a task change.
    CancelInvoke("PlayDefaultExpression");
    CancelInvoke("PlayLevelStartExpression");
    Invoke("PlayDefaultExpression", 25.0f);
    // On the first load Start has already timed this line, so it is scheduled here only for later
    // tasks.
    if (!isFirstlaunch) Invoke("PlayLevelStartExpression", 0.75f);
    isFirstlaunch = false;
}

void LevelManager::ShowInGameChallangePanel() {
    if (!GameManager::Instance) return;
    GameState state = GameManager::Instance->currentState;
    // The panel arrives after a delay, and the player may have paused or opened something
    // meanwhile. It is then dropped with the threshold unmoved, so a later load can offer it
    // again.
    if (state != GameState::GAMEPLAY && state != GameState::DAILYCHALLENGE) return;
    // Moves the next offer further along the career; saved before the panel opens, so a restart
    // does not bring this one back.
    UserPrefs::showCardSelectPanelAtLevelIndex += Constants::showCardSelectWithIncreamentWith();
    UserPrefs::ShowCardOrChallenge = true;
    UserPrefs::Save();
    GAManager::Instance().LogDesignEvent("GamePlay:InGameChallengePanel:Show");
    GameManager::Instance->SetGameState(GameState::INGAMECHALLENGE);
}

// ---- small steps ----

void LevelManager::ResetCurrentWord() { flow_steps::ResetCurrentWord(); }

void LevelManager::ResetInteraction() { flow_steps::ResetInteraction(); }

void LevelManager::startShakeEffect() {
    if (Hud* hud = SceneHud()) hud->StartShakeEffect();
}

// Raises the same event as loading a task does, so a subscriber cannot tell a shuffle from a new
// task.
void LevelManager::ShuffleLetters() { onGetNextWord.Invoke(); }

// ---- judging a word ----

void LevelManager::CheckCurrentWord() {
    if (isLevelCompleted) return;
    // Timers left from the previous attempt could clear the word or unlock input during judging;
    // the outcome below sets its own.
    CancelInvoke("ResetCurrentWord");
    CancelInvoke("ResetInteraction");
    if (CurveGenerator::Instance) CurveGenerator::Instance->freezLine = true;
    Hud* hud = SceneHud();

    const std::string spelled = Hud::currentWord;
    // A single letter is not looked up at all, but it still counts as a wrong attempt through
    // InvalidWordLength.
    if (spelled.size() < 2) {
        InvalidWordLength();
        if (hud) hud->ActiveHandToturialOnPointerUp();
        return;
    }

    enum class Result { NotFound, Found, AlreadyFound } result = Result::NotFound;
    std::vector<std::string> done = wordsCompleted();
    std::string upper = Upper(spelled);
    // The answers are matched in any letter case, while the found list is searched with the
    // upper-case spelling. A word that matches no answer leaves NotFound, which sends it to the
    // dictionary.
    for (const std::string& answer : words()) {
        if (!EqualsIgnoreCase(spelled, answer)) continue;
        if (std::find(done.begin(), done.end(), upper) != done.end()) {
            result = Result::AlreadyFound;
            break;
        }
        result = Result::Found;
    }

    if (result == Result::Found) {
        // Progress pushes the idle line back: it is timed again from now, 30 seconds ahead.
        CancelInvoke("PlayDefaultExpression");
        Invoke("PlayDefaultExpression", 30.0f);
        FoundedCorrectWord();
        if (hud) hud->ActiveHandToturialOnNextWord();
        return;
    }
    if (result == Result::AlreadyFound)
        AlreadyFounded();
    else
        SearchFromDictionary();
    if (hud) hud->ActiveHandToturialOnPointerUp();
}

void LevelManager::InvalidWordLength() {
    PlaySound(SoundNames::NOSUCHWORD);
    if (Hud* hud = SceneHud()) hud->ShowFeedback(Hud::Feedback::Miss);
    Invoke("ResetCurrentWord", 0.1f);
    Invoke("ResetInteraction", 0.1f);
    startShakeEffect();
    ShowWheel();
}

// A repeated answer counts towards the wheel and skip nudges like a miss, but without the miss
// sound or feedback.
void LevelManager::AlreadyFounded() {
    ShowWheel();
    Invoke("ResetCurrentWord", 0.5f);
    Invoke("ResetInteraction", 0.1f);
    startShakeEffect();
    if (Hud* hud = SceneHud()) hud->OnFoundBonusWord("Already Found");
}

void LevelManager::SearchFromDictionary() {
    const std::string spelled = Hud::currentWord;
    const std::string w = Lower(spelled);
    DataService* dictionary = DictionaryDb();
    std::optional<allwords> record = dictionary ? dictionary->SearchFormDictionary(w) : std::nullopt;
    bool failed = !dictionary || dictionary->lastLookUpFailed();
    bool seen = false;
    // lastLookUpFailed speaks of the latest look-up only, so it is read after each one; the second
    // runs only if the first found a record and did not fail.
    if (record && !failed) {
        seen = dictionary->SearchFromAlreadyCompleted(w).has_value();
        failed = dictionary->lastLookUpFailed();
    }
    if (failed) {
        // A look-up that failed says nothing about the word: no shake, no wrong attempt, nothing counted.
        wl::Debug::LogError("LevelManager: \"" + w + "\" could not be looked up; nothing was judged");
        Invoke("ResetCurrentWord", 0.75f);
        Invoke("ResetInteraction", 0.1f);
        if (Hud* hud = SceneHud()) hud->OnFoundBonusWord(NotJudged);
        return;
    }
    std::string message;
    if (!record) {
        ShowWheel();
        PlaySound(SoundNames::NOSUCHWORD);
        if (Hud* hud = SceneHud()) hud->ShowFeedback(Hud::Feedback::Miss);
        PlayInCorrectExpression();
    } else if (seen) {
        ShowWheel();
        message = "Already Found";
    } else {
        if (WordsEffects* effects = Effects()) effects->ShowEffect();
        UserPrefs::newWordsCount += 1;
        // With a bonusWordCount of 10, words 1 to 9 are added to the list, while the tenth opens
        // the BONUSWORD state and is not added.
        if (UserPrefs::newWordsCount < UserPrefs::bonusWordCount) {
            UserPrefs::AddNewWord(Upper(spelled));
        } else {
            SetState(GameState::BONUSWORD);
        }
        record->isrewarded = true;
        dictionary->AddToSearchedWords(searchedwords{record->id, record->word});
        PlaySound(SoundNames::NEWWORDFOUND);
        if (Hud* hud = SceneHud()) hud->ShowFeedback(Hud::Feedback::Bonus);
        UserPrefs::Save();
    }
    Invoke("ResetCurrentWord", 0.75f);
    Invoke("ResetInteraction", 0.1f);
    startShakeEffect();
    if (!message.empty())
        if (Hud* hud = SceneHud()) hud->OnFoundBonusWord(message);
}

void LevelManager::ShowWheel() {
    // The early tasks teach the game; misses there nudge nothing.
    if (UserPrefs::playingLevel < 6) return;
    wordTryCount(tryCount + 1);
    totalTryCount += 1;
    Hud* hud = SceneHud();
    // With showWheelAfter at 2, misses 1 to 4 go: nothing, wheel button, bulb, wheel button. The
    // bulb wins on every third miss and leaves tryCount standing: miss 6 raises it to 2 but shows
    // the bulb, so the wheel button comes on miss 7 with tryCount at 3.
    if (totalTryCount % 3 == 0) {
        if (hud) hud->PlayBrainBulbBtnOnWrongAttempt();
    } else if (tryCount >= showWheelAfter) {
        wordTryCount(0);
        if (hud) hud->ActiveWheelBtn();
    }
    // Tested apart from the two nudges above, so the eighth miss can show a wheel button and the
    // skip button together.
    if (totalTryCount % 8 == 0 && hud) hud->ActiveSkipLevelButton();
}

// The scene is searched on first use and again whenever the kept reference is empty; null means
// there is no effect to show.
WordsEffects* LevelManager::Effects() {
    if (!wordsEffects_) wordsEffects_ = wl::FindObjectOfType<WordsEffects>();
    return wordsEffects_.Get();
}

void LevelManager::FoundedCorrectWord() {
    const std::string spelled = Hud::currentWord;
    if (UserPrefs::playingLevel == 0 && !isFirstWordCompleted) {
        isFirstWordCompleted = true;
        GAManager::Instance().LogDesignEvent("GamePlay:FirstLaunch:FirstWordCompleted");
    }
    Hud* hud = SceneHud();
    if (AnswersContainer* rows = Rows(hud)) rows->ShowText(spelled);
    if (hud) hud->enableGetAutoAns = false;
    ShowPraise();
    if (DataService* dictionary = DictionaryDb()) dictionary->AddToSearchedWords(searchedwords{0, Upper(spelled)});
    PlaySound(SoundNames::WORDCOMPLETE);
    if (hud) hud->ShowFeedback(Hud::Feedback::Found);
    // currentLevel is set here, since a match can only come from a loaded task's words. The word
    // must be recorded before the next two steps, which pick the next word and test for the end
    // from the recorded list.
    currentLevel->AddCompletedWords(spelled);
    SetCorrectWordFromHitIndex();

    if (wordsCompleted().size() >= words().size()) {
        OnLevelComplete();
        return;
    }
    GetNextWord();
    int p = UserPrefs::playingLevel;
    if (p == 0 || p == 6) {
        if (hud) hud->isAutoCompleteAvailed = false;
        // Input stays locked while the next single word is laid out.
        isLevelCompleted = true;
        // Names the initializer that lays out the next word; it also clears the lock, so without
        // this call the task would stay deaf to input.
        Invoke(p == 0 ? "InitializelevelForLevel1" : "InitializelevelForLevel2", 2.0f);
    }
}

void LevelManager::ShowPraise() {
    wl::Image* picture = wordCompletionEffect.Get();
    if (!picture) return;
    wl::Transform* parent = picture->transform()->parent();
    wl::GameObject* holder = parent ? parent->gameObject() : picture->gameObject();
    // Hiding and showing again restarts the praise's appear animation and particles.
    holder->SetActive(false);
    // With no variants configured the picture keeps its present sprite and is still shown again.
    if (!wordCompletionTexts.empty()) {
        int pick = wl::Random::Range(0, static_cast<int>(wordCompletionTexts.size()));
        const WordCompletionText& variant = wordCompletionTexts[static_cast<std::size_t>(pick)];
        picture->SetSprite(variant.sprite);
        for (wl::ParticleSystem* ps : holder->GetComponentsInChildren<wl::ParticleSystem>(true))
            ps->shapeScale.x = variant.size;
    }
    holder->SetActive(true);
}

void LevelManager::GetNextWord() {
    // Words remain, so the stored task must not look finished; CompletedBeforeItsAdvanceWasSaved
    // depends on this flag after a restart.
    currentLevel->isCompleted = false;
    UpdateLevelWord();
    if (WordContainer* display = Display(SceneHud())) display->StartScaleEffect();
    int p = UserPrefs::playingLevel;
    // Tasks 0 and 6 are left out because their initializers schedule these same three steps when
    // the next word is laid out.
    if (p != 0 && p != 6) {
        Invoke("ResetCurrentWord", 0.2f);
        Invoke("ResetInteraction", 0.5f);
        Invoke("ShuffleLetters", 0.75f);
    }
}

void LevelManager::UpdateLevelWord() {
    if (DataService* db = WordDb(); db && currentLevel) db->UpdateLevelWord(*currentLevel);
}

// ---- buying a letter ----

void LevelManager::OnClickGetAnswer() {
    if (!currentLevel) return;
    int i = GetIndexForHitWord();
    std::vector<std::string> w = words();
    std::vector<std::string> paid = feature_Answers();
    if (i < 0 || i >= static_cast<int>(w.size())) {
        wl::Debug::LogError("Index out of range : " + std::to_string(i));
        return;
    }
    const std::string& f = paid[static_cast<std::size_t>(i)];
    const std::string& word = w[static_cast<std::size_t>(i)];
    // Each purchase reveals one more letter from the front: nothing bought gives 1, and "CA" of
    // "CAT" gives 3. A word bought in full asks for more letters than it has and is turned away
    // below, before anything is charged.
    std::size_t n = f.empty() ? 1 : f.size() + 1;
    if (word.size() < n) {
        wl::Debug::LogWarning("Max Limits Reached ...");
        return;
    }

    Hud* hud = SceneHud();
    // Free answers are used up before coins are touched, and they leave the rising price where it
    // is.
    if (UserPrefs::totalAnswerCount > 0) {
        UserPrefs::totalAnswerCount -= 1;
    } else {
        if (hud) hud->ShowCoinsEffect(0);
        int price = Constants::coinConsume_OnGetAnswer() +
                    UserPrefs::answersCoinsConsumeIncrementVal * Constants::coinsIncrementValue();
        UserPrefs::AddCoins(-static_cast<long long>(price));
        AllGAEvents::Instance().ResourceEvent_OnGetAnsGamePlay(price);
        // The price climbs until it reaches the final value and may end above it. With a base of
        // 60, a step of 25 and a final price of 100, the charges are 60, 85, 110 and then 110 each
        // time.
        if (price < Constants::coinConsume_Final_OnGetAnswer()) UserPrefs::answersCoinsConsumeIncrementVal += 1;
    }

    std::string p = word.substr(0, n);
    // The longer prefix goes into the task before UpdateLevelWord writes it, so the bought letters
    // are there after a restart.
    currentLevel->SetFeaturedAns(i, p);
    if (AnswersContainer* rows = Rows(hud)) rows->ShowFeatureAnswer(word, p);
    UpdateLevelWord();
    UserPrefs::Save();

    if (p.size() < word.size()) {
        if (hud) hud->ResetTextFields();
    } else {
        // The whole word is paid for: it is judged as if the player had spelled it.
        Hud::currentWord = word;
        if (hud) hud->ShowLettersOnWordContainer();
        Invoke("CheckCurrentWord", 0.05f);
    }
}

// ---- completing the task ----

int LevelManager::NextTaskIndex(int index) {
    // Tasks 1, 2, 4, 5 and 8 are skipped: the first chapters are short.
    if (index == 0) index = 2;
    // Each test moves the index to the last skipped task and the final + 1 steps past it: 3
    // becomes 5 and returns 6, 7 becomes 8 and returns 9. Starting from 0 the career runs 0, 3, 6,
    // 7, 9, 10 and onwards by one.
    if (index == 3) index = 5;
    if (index == 7) index = 8;
    return index + 1;
}

void LevelManager::OnLevelComplete() {
    Hud* hud = SceneHud();
    if (hud) hud->OnLevelComplete();
    // Locks word judging and the keyboard shortcut until LoadLevel clears it, so one task cannot
    // be completed twice.
    isLevelCompleted = true;
    HandTutorial* hand = hud && hud->handToturial ? hud->handToturial.Get() : wl::FindObjectOfType<HandTutorial>(true);
    if (hand) hand->CloseTutorial();
    if (hud) hud->isAutoCompleteAvailed = false;
    // Has to stand before the advance, after which playingLevel is no longer 0.
    if (UserPrefs::playingLevel == 0) GAManager::Instance().LogDesignEvent("GamePlay:TutorialComplete:Level1");
    if (currentLevel) {
        currentLevel->isCompleted = true;
        UpdateLevelWord();
    }
    PlaySound(SoundNames::COINS);

    // The advance and the task's reward reach the disk in one save; the coins are shown (and added to the
    // balance) with the result, or paid by the next start if the game ends before that.
    Advance();
    // Added to whatever is still unpaid instead of replacing it, so an earlier task's coins are
    // kept, up to the limit.
    UserPrefs::pendingTaskReward = ClampedReward(static_cast<long long>(UserPrefs::pendingTaskReward) + TaskReward());
    UserPrefs::Save();

    if (hud) hud->UpdateUIData();
    if (WordContainer* display = Display(hud)) display->StartScaleEffect();
    Invoke("ResetCurrentWord", 0.2f);
    Invoke("ResetInteraction", 5.0f);
    PlayLevelCompleteExpression();

    // playingLevel is already the next task, so a multiple of the chapter size means a chapter has
    // just ended. With 3 tasks to a chapter, finishing task 3 leads to 6, and 6 % 3 = 0 ends the
    // chapter; finishing 6 leads to 7 and does not.
    if (UserPrefs::playingLevel % SubLevels() != 0) {
        Invoke("TaskFinished", 2.0f);
    } else {
        Invoke("TaskFinished", 3.0f);
        AllGAEvents::Instance().ResourceEvent_OnLevelComplete(RewardMultiplier() * Constants::coinReward_OnCompleteLevel());
    }
}

void LevelManager::Advance() {
    UserPrefs::playingLevel = NextTaskIndex(UserPrefs::playingLevel);
    UserPrefs::currentLevel = NextTaskIndex(UserPrefs::currentLevel);
    // Rises only when the new position passes it, so finishing a replayed task locks nothing
    // again.
    UserPrefs::unlockedLevels = std::max(UserPrefs::unlockedLevels, UserPrefs::currentLevel);
}

// Call this after Advance: it picks the chapter or the task reward from the position of the next
// task, then applies the multiplier.
long long LevelManager::TaskReward() {
    long long reward = UserPrefs::playingLevel % SubLevels() != 0 ? Constants::coinReward_OnCompleteLevelTask()
                                                                  : Constants::coinReward_OnCompleteLevel();
    return RewardMultiplier() * reward;
}

void LevelManager::TaskFinished() {
    if (once) return;
    once = true;
    int every = Constants::requiredCount_ToShowEnjoying();
    // With a count of 5 the question comes after indices 4, 9 and 14; the check for a positive
    // count also prevents a modulo by zero. Returning early leaves the reward pending until
    // SetLevelFinish is called by message.
    if (UserPrefs::showRateUs && every > 0 && (currentLevelIndex + 1) % every == 0) {
        SetState(GameState::ENJOYING);
        return;
    }
    SetLevelFinish();
}

void LevelManager::SetLevelFinish() {
    int chapter = currentLevelIndex / SubLevels() + 1;
    int task = currentLevelIndex % SubLevels() + 1;
    std::string taskComplete =
        "GamePlay:LevelTask:Lv" + std::to_string(chapter) + ":TaskComplete:" + std::to_string(task);
    // The completion's reward was saved with it; a call of its own (after the cross-promotion panel) pays anew.
    long long reward = UserPrefs::pendingTaskReward > 0 ? UserPrefs::pendingTaskReward : TaskReward();
    // Cleared in the same save that stores the new balance. If the game ends before that save, the
    // disk still shows the reward as pending, so it is neither lost nor paid twice.
    UserPrefs::pendingTaskReward = 0;
    if (UserPrefs::playingLevel % SubLevels() != 0) {
        SetState(GameState::WORDCOMPLETE);
        UserPrefs::AddCoins(reward);
        GAManager::Instance().LogDesignEvent(taskComplete);
    } else {
        SetState(GameState::LEVELCOMPLETE);
        UserPrefs::AddCoins(reward);
        GAManager::Instance().LogDesignEvent(taskComplete);
        GAManager::Instance().LogDesignEvent("GamePlay:LevelComplete:" + std::to_string(chapter));
    }
    UserPrefs::Save();
    if (Hud* hud = SceneHud()) hud->UpdateUIData();
}

void LevelManager::CategoryOrOverallShown() {
    // The message counts only while the chapter result is showing; in another state it would pay a
    // reward out of turn.
    if (!GameManager::Instance || GameManager::Instance->currentState != GameState::LEVELCOMPLETE) return;
    if (UserPrefs::showRateUs && UserPrefs::gamePlayCount == Constants::requiredCount_ToShowEnjoying()) {
        // Resetting the count makes the question wait for another full round of started tasks.
        UserPrefs::gamePlayCount = 0;
        SetState(GameState::ENJOYING);
        return;
    }
    SetLevelFinish();
}

// ---- the character's expressions ----

void LevelManager::PlayLevelStartExpression() {
    if (ExpressionManager::Instance) ExpressionManager::Instance->PlaySound(StateForExpression::LevelStart);
}

void LevelManager::PlayDefaultExpression() {
    if (!ExpressionManager::Instance) return;
    // Ends the chain that the next line keeps going. A finished task therefore falls silent, and
    // OnCloseInGameChallengePanel starts the chain again with the next one.
    if (UserPrefs::playingLevel <= 5 || isLevelCompleted) return;
    // The wait runs from the end of the spoken line: a line of 4 seconds puts the next one 29
    // seconds from now.
    Invoke("PlayDefaultExpression", ExpressionManager::Instance->PlaySound(StateForExpression::Default) + 25.0f);
}

void LevelManager::PlayInCorrectExpression() {
    if (!ExpressionManager::Instance) return;
    if (UserPrefs::playingLevel < 6) return;
    InCorrectWordCount += 1;
    // The first two misses pass in silence and the third plays the line, after which counting
    // starts again from 0.
    if (InCorrectWordCount <= 2) return;
    // The idle line is put off until 15 seconds after this one ends, so the two do not overlap.
    CancelInvoke("PlayDefaultExpression");
    InCorrectWordCount = 0;
    Invoke("PlayDefaultExpression", ExpressionManager::Instance->PlaySound(StateForExpression::IncorrectAnswer) + 15.0f);
}

void LevelManager::PlayLevelCompleteExpression() {
    if (!ExpressionManager::Instance) return;
    // Called after the advance, so the test sees the next task: finishing task 3 makes it 6 and
    // the line is played, while finishing task 0 makes it 3 and it is not.
    if (UserPrefs::playingLevel > 5) ExpressionManager::Instance->PlaySound(StateForExpression::LevelComplete);
}
