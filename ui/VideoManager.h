// VideoManager: the intro variant with a story video and the story text typed out line by line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

class VideoManager : public wl::Behaviour {
public:
    // Scene data.
    wl::Ref<wl::Text> text;
    wl::Ref<wl::GameObject> continueButton;
    wl::Ref<wl::GameObject> skipButton;
    wl::Ref<wl::GameObject> videoPlayer;  // its parent holds the video
    wl::Ref<wl::CanvasGroup> cg;
    wl::Ref<wl::AudioSource> source;
    std::vector<std::shared_ptr<wl::AudioClip>> clips;

    // The two buttons: "Skip", or any other name for continue.
    void SkiporContinueButton(const std::string& button);

protected:
    void Start() override;

private:
    wl::Routine TypeStory();
    wl::RoutineHandle typingRoutine;
};
