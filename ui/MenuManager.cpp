// The menu graph: Next, Previous, the entry check and the switch behind the fade and the loading screen.
#include "ui/MenuManager.h"

#include "core/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "ui/Loading.h"

namespace {
wl::StaticReset resetMenuManager{[] { MenuManager::Instance = nullptr; }};

void SetState(GameState state) {
    if (GameManager::Instance) GameManager::Instance->SetGameState(state);
}
}  // namespace

void MenuManager::Awake() {
    // The first manager survives changes of scene, so a scene that brings its own copy meets it
    // here. The newcomer destroys itself and leaves Instance and the current menu alone.
    if (Instance && Instance.Get() != this) {
        wl::Destroy(gameObject());
        return;
    }
    Instance = this;
    wl::DontDestroyOnLoad(gameObject());
    if (!fadeController) fadeController = wl::FindObjectOfType<FadeController>(true);
    if (AllMenu.empty()) return;
    // currentMenu and previousMenu point into AllMenu. Adding, removing or reordering entries
    // after this would leave them dangling or on the wrong menu.
    currentMenu = &AllMenu[0];
    currentMenu->index = 0;
    OnTransitionComplete();
}

void MenuManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

bool MenuManager::isSceneExist(const std::string& name) { return wl::SceneManager::HasScene(name); }

void MenuManager::Next(int index) {
    if (!currentMenu) return;
    if (currentMenu->NextState.empty()) {
        wl::Debug::LogError("Next state can not be zero");
        return;
    }
    // An index outside NextState is a caller error; refuse it like a target outside the graph.
    if (index < 0 || index >= static_cast<int>(currentMenu->NextState.size())) {
        wl::Debug::LogError("Index out of range");
        return;
    }
    // The index selects an entry of NextState, and that entry is the position in AllMenu. With
    // NextState {2, 3}, Next(1) leads to AllMenu[3].
    int t = currentMenu->NextState[static_cast<size_t>(index)];
    if (t < 0 || t >= static_cast<int>(AllMenu.size())) {
        wl::Debug::LogError("Index out of range");
        return;
    }
    Menu* old = currentMenu;
    previousMenu = old;
    currentMenu = &AllMenu[static_cast<size_t>(t)];
    // A UseStack menu remembers where it was entered from: going from menu 0 to menu 2 stores 0,
    // and Previous returns there. A Custom menu keeps the PreviousState from its scene data.
    if (currentMenu->previousStateMode == PreviousStateMode::UseStack) currentMenu->PreviousState = old->index;
    currentMenu->index = t;
    Switch(currentMenu->isSmoothTransition);
}

void MenuManager::Previous() {
    if (!currentMenu) return;
    int t = currentMenu->PreviousState;
    if (t < 0 || t >= static_cast<int>(AllMenu.size())) {
        wl::Debug::LogError("Index out of range");
        return;
    }
    previousMenu = currentMenu;
    currentMenu = &AllMenu[static_cast<size_t>(t)];
    Switch(currentMenu->isSmoothTransition);
}

void MenuManager::Switch(bool smooth) {
    if (!smooth || !fadeController) {
        OnTransitionComplete();
        return;
    }
    wl::Ref<MenuManager> self(this);
    // The callback is set before the fade starts. It holds a Ref that is tested when the fade
    // ends, so nothing is called on a manager destroyed in between.
    fadeController->onFadeEnd = [self] {
        if (self) self->OnTransitionComplete();
    };
    fadeController->SetFadeIn();
}

bool MenuManager::canChangeState() {
    if (!currentMenu) return true;
    if (currentMenu->isLoadFromResource) currentMenu->StatePrefab = wl::Resources::LoadTemplate(currentMenu->StatePrefabPath);
    // A template is enough to enter a menu, even in the scene already active. A menu without one
    // needs a different scene that exists.
    if (currentMenu->StatePrefab) return true;
    if (wl::SceneManager::GetActiveScene().name() == currentMenu->StateScene) {
        wl::Debug::LogWarning("Same Scene");
        return false;
    }
    if (isSceneExist(currentMenu->StateScene)) {
        wl::Debug::Log("Can make Trans");
        return true;
    }
    wl::Debug::LogWarning("Scene not found");
    return false;
}

void MenuManager::EnterTemplate() {
    if (currentMenu && currentMenu->StatePrefab) StateObject = wl::Instantiate(currentMenu->StatePrefab);
}

void MenuManager::OnTransitionComplete() {
    if (canChangeState()) {
        const std::string& scene = currentMenu->StateScene;
        if (wl::SceneManager::GetActiveScene().name() != scene && isSceneExist(scene)) {
            // The target name is stored before the state becomes LOADING, because the coroutine
            // below waits for the active scene to match it.
            Loading::SceneName = scene;
            SetState(GameState::LOADING);
            if (StateObject) wl::Destroy(StateObject.Get());
            StartCoroutine(CheckIfSceneLoadedAndActive());
        } else if (canChangeState()) {
            SetState(currentMenu->gameState);
            if (StateObject) wl::Destroy(StateObject.Get());
            EnterTemplate();
        }
    } else {
        // Next and Previous have already moved currentMenu, so a refused change puts it back on
        // the menu being left.
        if (previousMenu) currentMenu = previousMenu;
        wl::Debug::LogError("Menu Prefab and Scene not found");
    }
    if (GameManager::Instance) GameManager::Instance->OnTransitionComplete();
}

wl::Routine MenuManager::CheckIfSceneLoadedAndActive() {
    co_await wl::NextFrame{};
    co_await wl::WaitUntil{[] { return wl::SceneManager::GetActiveScene().name() == Loading::SceneName; }};
    // The state and the template wait until the new scene is active, so the template is
    // instantiated there and not in the scene being left.
    SetState(currentMenu->gameState);
    EnterTemplate();
}
