// MainMenu: the main-menu screen. For now it starts play and the daily challenge, and on the very
// first launch it steps aside (the intro carries the player straight into the first task).
#pragma once

#include "platform/engine/Component.h"

class MainMenu : public wl::Behaviour {
public:
    // Scene data: the screen's content, hidden on the first launch.
    wl::Ref<wl::GameObject> content;

    void OnClickPlay();
    void OnClickDailyChallenge();

protected:
    void Start() override;
};
