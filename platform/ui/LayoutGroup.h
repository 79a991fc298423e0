// LayoutGroup: the base of layout groups that place their active children inside their own rectangle.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace wl {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now (also done every frame in LateUpdate, before drawing).
    virtual void SetLayout() = 0;
    void ForceRebuild() { SetLayout(); }

    // The children that take part: active ones with a rectangle transform, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

protected:
    void OnEnable() override { SetLayout(); }
    void LateUpdate() override { SetLayout(); }

    // 0, 0.5 or 1: where the alignment puts content along x (left..right) and y (top..bottom).
    float AlignX() const;
    float AlignY() const;
    // Puts `child` so that its rectangle covers (x, y from the top-left of this rectangle, y down)
    // with size (w, h); the size is applied only when `setWidth` / `setHeight`.
    void PlaceChild(RectTransform* child, float x, float y, float w, float h, bool setWidth, bool setHeight) const;
    RectTransform* selfRect() const;
};

}  // namespace wl
