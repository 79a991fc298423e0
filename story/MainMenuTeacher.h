// MainMenuTeacher: Nell on the main menu says a random greeting whenever her animation asks for one.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/ui/LipSync.h"

class MainMenuTeacher : public wl::Behaviour {
public:
    std::vector<std::shared_ptr<wl::AudioClip>> sounds;  // scene data

    MainMenuTeacher();
    // Called by name from the character's animation.
    void PlaySound();

protected:
    void Start() override;

private:
    wl::Ref<wl::AudioSource> source_;
};
