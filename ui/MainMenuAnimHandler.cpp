// The two main-menu buttons' turns at their attention animation.
#include "ui/MainMenuAnimHandler.h"

#include "core/GameManager.h"
#include "platform/ui/Animator.h"
#include "ui/SoundManager.h"

namespace {

wl::Animator* LiveAnimator(const wl::Ref<wl::GameObject>& go) {
    // A button counts as animating only while its object is active in the hierarchy and its
    // animator is enabled. onAnimationCompleted relies on this alone to tell whose turn has ended.
    if (!go || !go->activeInHierarchy()) return nullptr;
    auto* animator = go->GetComponent<wl::Animator>();
    return animator && animator->enabled() ? animator : nullptr;
}

void EnableAnimator(const wl::Ref<wl::GameObject>& go) {
    if (auto* animator = go ? go->GetComponent<wl::Animator>() : nullptr) animator->SetEnabled(true);
}

}  // namespace

MainMenuAnimHandler::MainMenuAnimHandler() {
    // Invoke finds its target by these strings, so they must match the names used in
    // onAnimationCompleted.
    RegisterMethod("EnableDailyRewardAnimation", [this] { EnableDailyRewardAnimation(); });
    RegisterMethod("EnableWheelAnimation", [this] { EnableWheelAnimation(); });
}

void MainMenuAnimHandler::onAnimationCompleted() {
    // The wheel is tested first, so if both animators were running the wheel's is the one stopped.
    // One animator goes off here and the other comes on 0.1 s later; with neither live, nothing is
    // scheduled.
    if (wl::Animator* wheel = LiveAnimator(spinnerWheel)) {
        wheel->SetEnabled(false);
        Invoke("EnableDailyRewardAnimation", 0.1f);
    } else if (wl::Animator* reward = LiveAnimator(dailyReward)) {
        reward->SetEnabled(false);
        Invoke("EnableWheelAnimation", 0.1f);
    }
}

void MainMenuAnimHandler::EnableDailyRewardAnimation() { EnableAnimator(dailyReward); }

void MainMenuAnimHandler::EnableWheelAnimation() {
    EnableAnimator(spinnerWheel);
    if (GameManager::Instance && GameManager::Instance->currentState == GameState::MAINMENU && SoundManager::Instance)
        SoundManager::Instance->PlaySoundEffects(SoundNames::MAINMENUSPINSOUND);
}

MainMenuAnimEvents::MainMenuAnimEvents() {
    RegisterMethod("onAnimationCompleted", [this] {
        if (handler) handler->onAnimationCompleted();
    });
}
