// TranslateObjects: an endless scrolling strip of scene objects that stands still under pop-ups.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Animator.h"

class TranslateObjects : public wl::Behaviour {
public:
    struct MoveAbleObject {
        wl::Ref<wl::RectTransform> obj;
        float moveSpeed = 0;
        wl::Vector3 direction;
    };

    // Scene data.
    wl::Ref<wl::Animator> runAnimator;
    float switchPoint = 0;  // world x beyond which the leading object wraps around
    std::vector<MoveAbleObject> moveAbleObjects;

    TranslateObjects();
    bool isMoving() const { return !StopTranslate; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void CheckPopup();
    bool StopTranslate = false;
};
