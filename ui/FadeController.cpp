// The fade behind menu and scene switches.
#include "ui/FadeController.h"

#include "core/GameManager.h"
#include "platform/engine/base/Statics.h"

namespace {
wl::StaticReset resetFade{[] { FadeController::Instance = nullptr; }};
}

FadeController::FadeController() {
    RegisterMethod("OnFadeComplete", [this] { OnFadeComplete(); });
    RegisterMethod("OnBecomeVisible", [this] { OnBecomeVisible(); });
}

void FadeController::Awake() {
    if (!Instance) Instance = this;
}

void FadeController::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void FadeController::SetFadeIn() {
    // Arriving at the main menu from the loading screen: nothing may cover it, only the callback matters.
    bool arrivedAtMenu = GameManager::Instance && GameManager::Instance->currentState == GameState::MAINMENU &&
                         GameManager::Instance->previousState == GameState::LOADING;
    if (img) img->SetEnabled(!arrivedAtMenu);
    if (animator) {
        animator->SetEnabled(true);
        animator->Play("FadeIn");
    }
}

void FadeController::OnFadeComplete() {
    if (onFadeEnd) {
        auto fn = onFadeEnd;  // the callback may store the next one
        fn();
    }
}

void FadeController::OnBecomeVisible() {
    if (onBecomeVisible) {
        auto fn = onBecomeVisible;
        fn();
    }
}
