// The loading screen: bar to 80 %, hold until the scene is active, then to 100 % and fade away.
#include "ui/Loading.h"

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Statics.h"
#include "services/GAManager.h"
#include "story/LevelDescription.h"
#include "ui/FadeController.h"
#include "ui/IntroScene.h"

namespace {
// Loads the scene named in SceneName behind a moving bar, then fades out and destroys itself.
// After a delay LoadScene starts two routines: SceneCheck waits for the scene to become active,
// while Bar moves the fill frame by frame. They share the target, speed and fill, so the bar rests
// at 80 until SceneCheck raises the target to 100. SceneName is static and must be set before
// Start reads it.
wl::StaticReset resetLoading{[] { Loading::SceneName.clear(); }};
}

Loading::Loading() { RegisterMethod("LoadScene", [this] { LoadScene(); }); }

void Loading::Start() {
    GameState previous = GameManager::Instance ? GameManager::Instance->previousState : GameState::INTRO;
    loadingInGamePlay = (previous == GameState::LEVELCOMPLETE || previous == GameState::WORDCOMPLETE) && SceneName == "GamePlay";
    if (loadingFill) loadingFill->SetFillAmount(0);
    // The routines run on this object, so it has to survive the scene change they wait for.
    wl::DontDestroyOnLoad(gameObject());
    Invoke("LoadScene", 1);
    // The intro object is also kept across scene loads, so it would otherwise stay behind this
    // screen.
    if (auto* intro = wl::FindObjectOfType<IntroScene>(true)) wl::Destroy(intro->gameObject());
    // The task's story panel opens with its clip: its decoder loads behind this screen, not on the panel's frame.
    if (SceneName == "GamePlay") LevelDescription::WarmClipFor(UserPrefs::playingLevel);
}

void Loading::LoadScene() {
    GAManager::Instance().LogDesignEvent("GamePlay:Loading");
    wl::SceneManager::LoadSceneAsync(SceneName);
    StartCoroutine(SceneCheck());
    StartCoroutine(Bar());
}

wl::Routine Loading::SceneCheck() {
    co_await wl::NextFrame{};
    co_await wl::WaitUntil{[] { return wl::SceneManager::GetActiveScene().name() == SceneName; }};
    isSceneActive = true;
    targetFill = 100;
    fillSpeed = 200;
    // Jumps straight to full, which ends Bar's loop without animating the rest.
    if (loadingInGamePlay) fillTimer = 100;
}

wl::Routine Loading::Bar() {
    while (fillTimer < 100) {
        // At 60 frames a second, 150 per second adds 2.5 a frame, reaching 80 in about half a
        // second; MoveTowards does not overshoot the target.
        fillTimer = wl::Mathf::MoveTowards(fillTimer, targetFill, fillSpeed * wl::Time::deltaTime());
        if (loadingFill) loadingFill->SetFillAmount(fillTimer / 100);
        co_await wl::WaitForEndOfFrame{};
    }
    if (loadingFill) loadingFill->SetFillAmount(1);
    wl::Ref<wl::GameObject> self(gameObject());
    if (FadeController::Instance) {
        FadeController::Instance->onFadeEnd = [self] {
            if (self) wl::Destroy(self.Get());
        };
        FadeController::Instance->SetFadeIn();
    } else {
        wl::Destroy(gameObject());
    }
}
