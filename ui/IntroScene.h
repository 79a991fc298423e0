// IntroScene: loads the player's progress, shows the splash or, on the very first launch, the intro
// cut-scene, then goes to the main menu (first launch: straight on into the first career task).
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/timeline/TimelineDirector.h"

class IntroScene : public wl::Behaviour {
public:
    // Scene data.
    wl::Ref<wl::GameObject> FakeSplash;
    wl::Ref<wl::TimelineDirector> introTimeline;
    wl::Ref<wl::GameObject> introCanvas;
    wl::Ref<wl::GameObject> IntroVideoPlanel;
    wl::Ref<wl::GameObject> skipButton;
    bool skipIntroVideo = false;

    // The cut-scene ends by itself once its timeline passes this time.
    static constexpr double kIntroLength = 27.8;

    IntroScene();
    void SkipIntroVideo();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void EndIntro();
    wl::Routine TakeIntoPlay();

    std::string mainMenuScene = "MainMenu";
    bool once = false;
    bool isVideoSkiped = false;
};

// The take-into-play step shared by the intro and the video variant: once the game manager exists,
// the saved task becomes the one to load and the menu system moves on to the career scene.
wl::Routine TakePlayerIntoPlay(wl::Behaviour* owner);
