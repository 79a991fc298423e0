// LoadingSpinner: turns its object about z while `spin` holds.
#pragma once

#include "platform/engine/Component.h"

class LoadingSpinner : public wl::Behaviour {
public:
    bool spin = true;
    float spinSpeed = 1;  // degrees per frame

protected:
    void Update() override;
};
