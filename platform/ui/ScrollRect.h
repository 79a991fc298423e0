// ScrollRect: moves a content rectangle inside its viewport (this object's rectangle) by drag, with a glide
// after the finger lifts, and by the mouse wheel in short eased steps; the content never leaves its bounds.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/PointerEvents.h"

namespace wl {

class RectTransform;

// The content is anchored and pivoted at the viewport's top centre; its anchored y runs from 0 (top shown)
// to content height - viewport height (bottom shown). Only the vertical axis scrolls.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    float scrollSensitivity = 160;  // canvas units per wheel step
    float decelerationRate = 0.135f;  // the share of the glide's speed left after a second
    float wheelSmoothTime = 0.12f;  // seconds a wheel step takes to settle

    // 1 shows the top, 0 the bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    // Scrolls at once so that the child's centre is as near the viewport's centre as the bounds allow.
    void CenterOn(const RectTransform* child);
    // The furthest the content can move (0 when it fits).
    float MaxOffset() const;

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

protected:
    void LateUpdate() override;

private:
    float Offset() const;
    void SetOffset(float y);

    float velocity_ = 0;      // canvas units per second, along y
    bool dragging_ = false;
    bool wheeling_ = false;
    float wheelTarget_ = 0;
    float wheelSpeed_ = 0;
    float dragMoved_ = 0;     // since the last frame
};

}  // namespace wl
