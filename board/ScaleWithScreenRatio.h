// ScaleWithScreenRatio: stretches an object horizontally with the screen's width over height, 1 on 9:16.
#pragma once

#include "platform/engine/Component.h"

class ScaleWithScreenRatio : public wl::Behaviour {
protected:
    void Start() override;
};
