// MainMenuAnimHandler: the wheel button and the daily-reward button take turns in their attention animation.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class MainMenuAnimHandler : public wl::Behaviour {
public:
    // Scene data: the two buttons, each with an animator whose clip ends with the event "onAnimationCompleted".
    wl::Ref<wl::GameObject> spinnerWheel, dailyReward;

    MainMenuAnimHandler();
    // The end of either button's animation: hands the turn to the other one a moment later.
    void onAnimationCompleted();

private:
    void EnableDailyRewardAnimation();
    void EnableWheelAnimation();
};

// Sits on an animated button and passes its animation's end to the handler.
class MainMenuAnimEvents : public wl::Behaviour {
public:
    wl::Ref<MainMenuAnimHandler> handler;
    MainMenuAnimEvents();
};
