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

private:
    // Set by the first press that leaves the menu: a second tap during the change of screen would take the
    // menu graph one step further (from the career on to the challenge).
    bool leaving_ = false;
};
