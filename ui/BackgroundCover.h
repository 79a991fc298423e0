// BackgroundCover: keeps a picture covering its parent at the picture's own shape, cropping what overflows.
#pragma once

#include "platform/engine/Component.h"

// The chapter pictures are painted at 9:16; a taller phone or a wider tablet crops them instead of stretching.
class BackgroundCover : public wl::Behaviour {
public:
    float aspect = 9.0f / 16.0f;  // width over height of the picture

protected:
    void LateUpdate() override;
};
