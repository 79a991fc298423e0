// Where the HUD reaches screens and services built later (step tutorial).
#pragma once

#include <functional>
#include <string>

#include "core/RewardType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

// Each hook may be empty: the HUD then does nothing for that step. Reset with the app's statics.
class HudHooks {
public:
    // Completes the step tutorial of that type (1 answers, 2 hints, 3 shuffle, 4 auto-answer).
    static inline std::function<void(int)> tutorialComplete;
    // Hides the step tutorial's text panel.
    static inline std::function<void()> hideTutorialText;
};
