// PanelAnimationEvents: receives a pop-up panel's animation events by name and hands them to the panel's PopUp
// (the progress fill, the level-end coins with this panel's delay, and the two card sounds).
#pragma once

#include "platform/engine/Component.h"

class PanelAnimationEvents : public wl::Behaviour {
public:
    // Seconds the level-end coins wait after the "PlayCoinEffectonLevelEnd" event.
    float coinEffectDelay = 0;

    PanelAnimationEvents();
};
