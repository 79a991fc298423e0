// ShakeEffect: the short horizontal shake of a display letter after a wrong word (a dimming blink instead while
// the player's reduced-motion setting is on).
#pragma once

#include "platform/engine/Component.h"

class ShakeEffect : public wl::Behaviour {
public:
    ShakeEffect();

    float speed = 1;
    float amount = 1;
    bool startEffect = false;

    void StartShake();
    void StopShake();

protected:
    void Update() override;
    void OnDisable() override;
};
