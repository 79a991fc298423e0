// State changes and the back stack, database opening, task hand-over, restarts and pause reporting.
#include "core/GameManager.h"

#include <filesystem>

#include "core/Constants.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "services/AdsManager.h"
#include "services/GAManager.h"
#include "services/TapdaqManager.h"
#include "ui/Loading.h"
#include "ui/MenuManager.h"
#include "ui/Toast.h"

namespace {

// Drives the app's state machine and owns the two databases behind it. Awake schedules the open, a
// worker thread does it, and the result is taken over by whichever comes first: Update after its
// wait, or a call to WordDb or DictionaryDb. State changes go through SetGameState, which stacks
// the state being left, or through OnClickBackButton, which unstacks it; both end by raising
// onStateChange. Task changes and restarts set the gameplay state later through Invoke. The
// instance and the events are static, so this reset clears them together.
wl::StaticReset reset{[] {
    GameManager::Instance.Reset();
    GameManager::onStateChange.Clear();
    GameManager::onTransitionComplete.Clear();
}};

}  // namespace

GameManager::GameManager() {
    // These strings must match the ones given to Invoke, which finds the method by name.
    RegisterMethod("CreateDBConnection", [this] { CreateDBConnection(); });
    RegisterMethod("SetGamePlaySate", [this] { SetGamePlaySate(); });
}

void GameManager::Awake() {
    if (Instance) {
        // The first manager keeps its state and databases; a copy from a later scene goes away.
        wl::Destroy(gameObject());
        return;
    }
    Invoke("CreateDBConnection", 0.5f);
    // Only room set aside in advance; the stack may grow past it.
    previousStateStack.reserve(10);
    Instance = this;
    wl::DontDestroyOnLoad(gameObject());
    currenPackagePurchased = PackagePurchased{};
}

void GameManager::OnDestroy() {
    // A destroyed copy must not clear the reference to the first manager, hence the comparison.
    if (Instance.Get() == this) Instance.Reset();
}

void GameManager::CreateDBConnection() {
    // The future is valid while an open is pending, and the pointer is set once it has been taken
    // over, so a repeated call does nothing in either phase.
    if (opening_.valid() || wordDBServices) return;
    refreshing_ = UserPrefs::currentDBVersion != wl::Application::version();
    openingSince_ = wl::Time::unscaledTime();
    // The worker gets the flag by value and fills a local struct, so it never touches the
    // manager's members; they are assigned later, in FinishDBConnection.
    opening_ = std::async(std::launch::async, [refresh = refreshing_] {
        OpenedDatabases opened;
        opened.words = std::make_unique<DataService>("WordLevel.db", refresh);
        opened.dictionary = std::make_unique<DataService>("Dictionary.db", false);
        return opened;
    });
}

void GameManager::Update() {
    // Taken half a second after the open began, if nothing needed them sooner: by then it is done on any
    // machine, and the frame it lands on is the same in every run.
    if (opening_.valid() && wl::Time::unscaledTime() - openingSince_ >= 0.5f) FinishDBConnection();
}

DataService* GameManager::WordDb() {
    FinishDBConnection();
    return wordDBServices.get();
}

DataService* GameManager::DictionaryDb() {
    // Either accessor takes over both databases, because one future carries the pair.
    FinishDBConnection();
    return dictionaryDBServices.get();
}

void GameManager::FinishDBConnection() {
    if (!opening_.valid()) return;
    // Blocks if the worker is still busy. It also leaves the future invalid, so later calls return
    // at the check above and the fault message is shown at most once per open.
    OpenedDatabases opened = opening_.get();
    wordDBServices = std::move(opened.words);
    dictionaryDBServices = std::move(opened.dictionary);
    // The new version is recorded once its puzzles are in place, so a refresh that could not be made (a full
    // disk, an unreadable file) is made on a later start instead of never.
    if (refreshing_ && wordDBServices->deployed()) UserPrefs::changeDB();
    if (auto fault = wl::StorageFaults::First()) {
        std::string message = DataFolderMessage(*fault);
        wl::Debug::LogWarning(message);
        if (Toast* toast = Toast::current()) toast->Show(message, 10.0f);
    }
}

std::string GameManager::DataFolderMessage(const wl::StorageFaults::Fault& fault) {
    // The player sees just the file's name, not the whole path.
    const std::string file = std::filesystem::path(fault.file).filename().string();
    switch (fault.kind) {
        case wl::StorageFaults::Kind::DiskFull:
            return "Wordloom cannot write to its data folder: the disk is full. Your progress is safe.";
        case wl::StorageFaults::Kind::NoAccess:
            return "Wordloom may not open " + file + " in its data folder. Your progress is safe.";
        // Leaves the switch for the general disk-error message below.
        case wl::StorageFaults::Kind::IoError: break;
    }
    return "Wordloom cannot read " + file + " in its data folder: the disk reports an error. Your progress is safe.";
}

void GameManager::SetGameState(GameState state) {
    // The old state is stacked before it is overwritten, and listeners run last, so they already
    // see the new state and stack. From INTRO through LOADING to GAMEPLAY, the stack holds INTRO,
    // LOADING.
    previousStateStack.push_back(static_cast<int>(currentState));
    previousState = currentState;
    currentState = state;
    onStateChange.Invoke(state);
}

void GameManager::OnClickBackButton() {
    if (previousStateStack.empty()) {
        wl::Debug::LogWarning("GameManager: back pressed with no earlier state; staying in " +
                              GameStateName(currentState));
        return;
    }
    // Going back stacks nothing, so there is no way forward again. With INTRO, LOADING stacked
    // under GAMEPLAY, one press makes LOADING current and INTRO previous; the next makes INTRO
    // current and empties the stack, leaving previousState as it was.
    currentState = static_cast<GameState>(previousStateStack.back());
    previousStateStack.pop_back();
    if (!previousStateStack.empty()) previousState = static_cast<GameState>(previousStateStack.back());
    onStateChange.Invoke(currentState);
}

void GameManager::Next(int index) {
    if (MenuManager::Instance)
        MenuManager::Instance->Next(index);
    else
        wl::Debug::LogError("GameManager: no MenuManager for Next(" + std::to_string(index) + ")");
}

void GameManager::Previous() {
    if (MenuManager::Instance)
        MenuManager::Instance->Previous();
    else
        wl::Debug::LogError("GameManager: no MenuManager for Previous()");
}

void GameManager::OnTransitionComplete() { onTransitionComplete.Invoke(currentState); }

void GameManager::NextLevel() {
    if (!AdsManager::Instance) wl::Debug::LogWarning("GameManager: no AdsManager; the next task comes without an ad");
    // Evaluated left to right: the ad count is asked only when there is a manager, and the loaded
    // flags only when the count matches.
    const bool adDue = AdsManager::Instance && AdsManager::Instance->isAdCountMatch() &&
                       (TapdaqManager::Instance()->IsVideoAdLoaded || TapdaqManager::Instance()->IsInterstitialAdLoaded);
    if (!adDue) {
        LoadNextTask();
        return;
    }
    // The ad goes over the new task; skipping it loads nothing more.
    LoadNextTask();
    AdsManager::Instance->ShowAdOnTask();
}

void GameManager::LoadNextTask() {
    if (Reference::Instance && Reference::Instance->levelManager) {
        // With a level manager in the scene the task is swapped in place, without the LOADING
        // state, so a much shorter delay is enough.
        Reference::Instance->levelManager->LoadLevel();
        Invoke("SetGamePlaySate", 0.1f);
        return;
    }
    // Set before the state change, because listeners run inside SetGameState and may already need
    // the scene's name.
    Loading::SceneName = wl::SceneManager::GetActiveScene().name();
    SetGameState(GameState::LOADING);
    Invoke("SetGamePlaySate", 2.0f);
}

void GameManager::OutOnCoins() { SetGameState(GameState::STORE); }

void GameManager::Restart() {
    // Unlike LoadNextTask, a restart goes through LOADING even when a level manager is present.
    Loading::SceneName = wl::SceneManager::GetActiveScene().name();
    SetGameState(GameState::LOADING);
    Invoke("SetGamePlaySate", 2.0f);
}

void GameManager::SetGamePlaySate() { SetGameState(GameState::GAMEPLAY); }

void GameManager::OnApplicationPause(bool paused) {
    int p = UserPrefs::playingLevel;
    int n = Constants::subLevelsInLevel();
    if (n <= 0) return;  // a broken configuration must not divide by zero
    // Chapters count from 1 and steps from 0. With 3 tasks a chapter, level 8 gives 7 / 3 + 1 = 3
    // and 7 % 3 = 1, so "Lv3Step1".
    int chapter = (p - 1) / n + 1;
    int step = (p - 1) % n;
    // Only the first four chapters are reported: at 3 tasks each, level 12 still is and level 13
    // is not.
    if (chapter > 4) return;
    std::string name = std::string(paused ? "ApplicationPause" : "ApplicationResume") + ":Lv" + std::to_string(chapter) +
                       "Step" + std::to_string(step) + ":" + GameStateName(currentState);
    GAManager::Instance().LogDesignEvent(name);
}
