/*
 * Each frame either waits for the space key or moves a running spin along its chosen curve, then
 * sets the exact end angle and logs the prize; the prize is drawn before the wheel moves, so the
 * animation only leads up to it.
 */
#include "services/SpinWheel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Debug.h"

void SpinWheel::Update() {
    if (!spinning_) {
        if (!wl::Input::GetKeyDown(wl::KeyCode::Space) || prize.empty() || animationCurves.empty()) return;
        const int anglePerItem = 360 / static_cast<int>(prize.size());
        const int randomTime = wl::Random::Range(1, 4);
        itemNumber_ = wl::Random::Range(0, static_cast<int>(prize.size()));
        curve_ = wl::Random::Range(0, static_cast<int>(animationCurves.size()));
        wl::Debug::Log("Animation Curve No. : " + std::to_string(curve_));
        startAngle_ = transform()->localEulerZ();
        // Whole turns are added to the prize's own angle: with 8 prizes, item 3 and a randomTime
        // of 2 this is 45 * 3 + 720 = 855 degrees, spread over 10 seconds.
        endAngle_ = static_cast<float>(anglePerItem * itemNumber_ + randomTime * 360);
        duration_ = static_cast<float>(randomTime) * 5;
        elapsed_ = 0;
        spinning_ = true;
        return;
    }
    elapsed_ += wl::Time::deltaTime();
    if (elapsed_ < duration_) {
        const float p = animationCurves[static_cast<size_t>(curve_)](elapsed_ / duration_);
        transform()->SetLocalEulerZ(startAngle_ + (endAngle_ - startAngle_) * p * speed);
        return;
    }
    transform()->SetLocalEulerZ(endAngle_);
    spinning_ = false;
    wl::Debug::Log("Prize: " + std::to_string(prize[static_cast<size_t>(itemNumber_)]));
}
