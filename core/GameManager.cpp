// State changes and the back stack, database opening, task hand-over, restarts and pause reporting.
#include "core/GameManager.h"

#include "core/Constants.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "services/AdsManager.h"
#include "services/GAManager.h"
#include "services/TapdaqManager.h"
#include "ui/Loading.h"
#include "ui/MenuManager.h"

namespace {

wl::StaticReset reset{[] {
    GameManager::Instance.Reset();
    GameManager::onStateChange.Clear();
    GameManager::onTransitionComplete.Clear();
}};

}  // namespace

GameManager::GameManager() {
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
    previousStateStack.reserve(10);
    Instance = this;
    wl::DontDestroyOnLoad(gameObject());
    currenPackagePurchased = PackagePurchased{};
}

void GameManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void GameManager::CreateDBConnection() {
    bool refresh = UserPrefs::changeDB();
    wordDBServices = std::make_unique<DataService>("WordLevel.db", refresh);
    dictionaryDBServices = std::make_unique<DataService>("Dictionary.db", false);
}

void GameManager::SetGameState(GameState state) {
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
        Reference::Instance->levelManager->LoadLevel();
        Invoke("SetGamePlaySate", 0.1f);
        return;
    }
    Loading::SceneName = wl::SceneManager::GetActiveScene().name();
    SetGameState(GameState::LOADING);
    Invoke("SetGamePlaySate", 2.0f);
}

void GameManager::OutOnCoins() { SetGameState(GameState::STORE); }

void GameManager::Restart() {
    Loading::SceneName = wl::SceneManager::GetActiveScene().name();
    SetGameState(GameState::LOADING);
    Invoke("SetGamePlaySate", 2.0f);
}

void GameManager::SetGamePlaySate() { SetGameState(GameState::GAMEPLAY); }

void GameManager::OnApplicationPause(bool paused) {
    int p = UserPrefs::playingLevel;
    int n = Constants::subLevelsInLevel();
    if (n <= 0) return;  // a broken configuration must not divide by zero
    int chapter = (p - 1) / n + 1;
    int step = (p - 1) % n;
    if (chapter > 4) return;
    std::string name = std::string(paused ? "ApplicationPause" : "ApplicationResume") + ":Lv" + std::to_string(chapter) +
                       "Step" + std::to_string(step) + ":" + GameStateName(currentState);
    GAManager::Instance().LogDesignEvent(name);
}
