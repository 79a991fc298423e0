// The part of a career level flow that the game manager drives: loading the next task in the same scene.
#pragma once

#include "platform/engine/Component.h"

class LevelFlow : public wl::Behaviour {
public:
    // Loads the task of UserPrefs.currentLevel into the running scene (no scene reload).
    virtual void LoadLevel() = 0;
};
