// The story-video intro: the typewriter, skip and continue.
#include "ui/VideoManager.h"

#include "core/Constants.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "services/GAManager.h"
#include "ui/IntroScene.h"

// Types the story out character by character with optional sounds, then swaps the skip button for
// the continue button. Start launches TypeStory only when isFirstlaunch is set;
// SkiporContinueButton begins loading the main menu, stops the typing and starts
// TakePlayerIntoPlay. That coroutine runs on this object, which is therefore kept across scene
// loads.
void VideoManager::Start() {
    wl::DontDestroyOnLoad(gameObject());
    if (UserPrefs::isFirstlaunch) typingRoutine = StartCoroutine(TypeStory());
}

wl::Routine VideoManager::TypeStory() {
    for (const std::string& line : Constants::storyText) {
        if (text) text->SetText("");
        // The bound is inclusive because j is the number of characters shown: "Hi" appears as "",
        // "H", "Hi", with a sound at j = 0 and 2.
        for (size_t j = 0; j <= line.size(); ++j) {
            if (text) text->SetText(line.substr(0, j));
            if (UserPrefs::isSound && j % 2 == 0 && source && !clips.empty())
                source->PlayOneShot(clips[static_cast<size_t>(wl::Random::Range(0, static_cast<int>(clips.size())))]);
            for (int f = 0; f < 3; ++f) co_await wl::NextFrame{};
        }
        co_await wl::WaitForSeconds{0.8f};
    }
    if (continueButton) continueButton->SetActive(true);
    if (skipButton) skipButton->SetActive(false);
    typingRoutine = {};
}

void VideoManager::SkiporContinueButton(const std::string& button) {
    wl::SceneManager::LoadSceneAsync("MainMenu");
    GAManager::Instance().LogDesignEvent(button == "Skip" ? "Intro:VideoSkip" : "Intro:VideoContinue");
    GAManager::Instance().LogDesignEvent("Intro:SplashShown");
    if (videoPlayer && videoPlayer->transform()->parent()) videoPlayer->transform()->parent()->gameObject()->SetActive(false);
    // Must come before the text and buttons are set below, or the typing would go on to overwrite
    // the final line and show the continue button again.
    if (typingRoutine) StopCoroutine(typingRoutine);
    typingRoutine = {};
    if (text) text->SetText(Constants::storyText.back());
    if (continueButton) continueButton->SetActive(false);
    if (skipButton) skipButton->SetActive(false);
    StartCoroutine(TakePlayerIntoPlay(this));
}
