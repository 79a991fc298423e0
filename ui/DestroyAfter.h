// DestroyAfter: removes its object a while after its first frame (effects that play once).
#pragma once

#include "platform/engine/Component.h"

class DestroyAfter : public wl::Behaviour {
public:
    float timeToDestroy = 2;
    DestroyAfter();

protected:
    void Start() override;
};
