// SleepingAnimation: a looping row of marks shown two at a time (a character's sleeping "z"s).
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wl {
class GameObject;
}

class SleepingAnimation : public wl::Behaviour {
public:
    std::vector<wl::Ref<wl::GameObject>> zObjects;  // at least two
    float speed = 0.5f;                              // seconds per step
    bool playAnimation = false;
    int currentIndex = 0;
    float currentTime = 0;

    // One step of the loop (the frame update calls it every `speed` seconds).
    void Step();

protected:
    void Update() override;
};
