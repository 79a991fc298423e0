// SpinWheel: the makers' keyboard spinner for trying wheel art and curves: space spins it to a random prize.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"

class SpinWheel : public wl::Behaviour {
public:
    std::vector<int> prize;
    std::vector<std::function<float(float)>> animationCurves;
    float speed = 1;

protected:
    void Update() override;

private:
    bool spinning_ = false;
    float elapsed_ = 0, duration_ = 0, startAngle_ = 0, endAngle_ = 0;
    int itemNumber_ = 0, curve_ = 0;
};
