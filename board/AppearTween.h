// AppearTween: a scale-in played each time the component is enabled; optionally tells its object when done.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"

// Templates keep it disabled; enabling it plays the tween from `from` (slots sit at scale 0 until then).
class AppearTween : public wl::Behaviour {
public:
    wl::Vector3 from{0, 0, 0};
    wl::Vector3 to{1, 1, 1};
    float duration = 0.25f;
    wl::Ease ease = wl::Ease::OutBack;
    // A method sent to this object at the end ("ScaleDone" on a flying letter); empty: none.
    std::string onCompleteMessage;

    bool IsPlaying() const { return handle_.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    wl::TweenHandle handle_;
};
