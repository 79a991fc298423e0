// ChangePivotOfSprite: works out the pivot that keeps a sprite in place when it moves to a reference position.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class ChangePivotOfSprite : public wl::Behaviour {
public:
    wl::Vector3 refPosition;
    wl::Vector2 newPivot{0.5f, 0.5f};

    void GetPivot();
};
