// The scroll view's drag, glide and wheel steps.
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"

namespace wl {

float ScrollRect::MaxOffset() const {
    const RectTransform* view = const_cast<ScrollRect*>(this)->gameObject()->rectTransform();
    if (!content || !view) return 0;
    return std::max(0.0f, content->rect().height - view->rect().height);
}

float ScrollRect::Offset() const { return content ? content->anchoredPosition().y : 0; }

void ScrollRect::SetOffset(float y) {
    if (!content) return;
    content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(y, 0.0f, MaxOffset())});
}

float ScrollRect::verticalNormalizedPosition() const {
    const float max = MaxOffset();
    return max <= 0 ? 1 : 1 - Offset() / max;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    velocity_ = 0;
    wheeling_ = false;
    SetOffset((1 - std::clamp(value, 0.0f, 1.0f)) * MaxOffset());
}

void ScrollRect::CenterOn(const RectTransform* child) {
    const RectTransform* view = gameObject()->rectTransform();
    if (!content || !child || !view) return;
    // The child's centre below the content's top edge, in the content's own units (a parent may be scaled,
    // as a panel is while it opens).
    const auto c = child->GetWorldCorners();
    const auto box = content->GetWorldCorners();
    const float worldHeight = box[1].y - box[0].y;
    const float height = content->rect().height;
    if (worldHeight <= 0 || height <= 0) return;
    const float below = (box[1].y - (c[0].y + c[1].y) / 2) * height / worldHeight;
    velocity_ = 0;
    wheeling_ = false;
    SetOffset(below - view->rect().height / 2);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    wheeling_ = false;
    velocity_ = 0;
    dragMoved_ = 0;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    SetOffset(Offset() + e.delta.y);
    dragMoved_ += e.delta.y;
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& e) {
    // A step away from the player shows what is above: the content moves down.
    const float from = wheeling_ ? wheelTarget_ : Offset();
    wheelTarget_ = std::clamp(from - e.scrollDelta.y * scrollSensitivity, 0.0f, MaxOffset());
    wheeling_ = true;
    velocity_ = 0;
}

void ScrollRect::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    if (dragging_) {
        // The finger's speed, smoothed over a few frames, carries on as the glide.
        const float now = dragMoved_ / dt;
        velocity_ = velocity_ * 0.5f + now * 0.5f;
        dragMoved_ = 0;
        return;
    }
    if (wheeling_) {
        // Critically damped towards the target: quick, without overshoot.
        const float omega = 2.0f / wheelSmoothTime;
        const float x = omega * dt;
        const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const float change = Offset() - wheelTarget_;
        const float temp = (wheelSpeed_ + omega * change) * dt;
        wheelSpeed_ = (wheelSpeed_ - omega * temp) * k;
        float next = wheelTarget_ + (change + temp) * k;
        if (std::fabs(next - wheelTarget_) < 0.5f) {
            next = wheelTarget_;
            wheeling_ = false;
            wheelSpeed_ = 0;
        }
        SetOffset(next);
        return;
    }
    if (velocity_ != 0) {
        velocity_ *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_) < 1) velocity_ = 0;
        const float before = Offset();
        SetOffset(before + velocity_ * dt);
        if (Offset() == before) velocity_ = 0;  // stopped at an end
    }
}

}  // namespace wl
