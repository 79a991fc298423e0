// ScaleEffect: the pulse of a hidden answer slot on the first levels, looping until its letter shows.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/AnimationClip.h"

class ScaleEffect : public wl::Behaviour {
public:
    ScaleEffect();

    float startDelay = 0;
    float loopDelay = 0;
    bool inLoop = false;
    float speed = 1;
    wl::AnimationCurve scaleBehaviour;  // scale over time 0..1
    float direction = 1;
    float time = 0;
    bool isScaleStarted = false;

    void StartCycle();

protected:
    void OnEnable() override;
    void Update() override;
};
