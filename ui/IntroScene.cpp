// The intro: splash or first-launch cut-scene, then the main menu.
#include "ui/IntroScene.h"

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/base/DateTime.h"
#include "platform/storage/Stores.h"
#include "services/GAManager.h"

// Chooses between a cut-scene on the first launch and a direct load of the main menu. Awake loads
// the saved progress, from which Start and Update read the first-launch flag. The timeline running
// past its length and SkipIntroVideo both lead to EndIntro, which loads the menu and starts
// TakePlayerIntoPlay. The object is kept across the scene change so that this routine can finish.
IntroScene::IntroScene() {
    RegisterMethod("ActiveSkipButton", [this] {
        if (skipButton) skipButton->SetActive(true);
    });
}

void IntroScene::Awake() {
    Invoke("ActiveSkipButton", 4);
    if (skipButton) skipButton->SetActive(false);
    UserPrefs::Load();
    wl::DontDestroyOnLoad(gameObject());
}

void IntroScene::Start() {
    if (UserPrefs::isFirstlaunch) {
        if (introCanvas) introCanvas->SetActive(true);
        if (IntroVideoPlanel) IntroVideoPlanel->SetActive(true);
        if (FakeSplash) FakeSplash->SetActive(false);
        if (introTimeline) introTimeline->Play();
        GAManager::Instance().LogDesignEvent("Intro:VideoStarted");
        auto& settings = wl::Stores::Settings();
        settings.SetString("DailyChallenge", wl::DateTime::Now().ToRoundTrip());
        settings.Flush();
    } else {
        if (introCanvas) introCanvas->SetActive(false);
        GAManager::Instance().LogDesignEvent("Intro:SplashShown");
        wl::SceneManager::LoadSceneAsync(mainMenuScene);
    }
}

void IntroScene::Update() {
    if (UserPrefs::isFirstlaunch && introTimeline && introTimeline->time() > kIntroLength) EndIntro();
}

void IntroScene::SkipIntroVideo() {
    if (isVideoSkiped) return;
    isVideoSkiped = true;
    GAManager::Instance().LogDesignEvent("Intro:VideoSkip");
    EndIntro();
}

void IntroScene::EndIntro() {
    // Update keeps asking for the end on later frames while this object outlives its scene, so the
    // flag limits the menu load and the routine to one start.
    if (once) return;
    once = true;
    GAManager::Instance().LogDesignEvent("Intro:VideoCompleted");
    wl::SceneManager::LoadSceneAsync(mainMenuScene);
    StartCoroutine(TakePlayerIntoPlay(this));
}

// Polls because the manager may not exist until the menu scene is up. The owner runs this routine,
// so destroying it comes last.
wl::Routine TakePlayerIntoPlay(wl::Behaviour* owner) {
    while (!GameManager::Instance) co_await wl::WaitForSeconds{0.1f};
    UserPrefs::currentLevel = UserPrefs::playingLevel;
    GameManager::Instance->Next(0);
    wl::Destroy(owner->gameObject());
}
