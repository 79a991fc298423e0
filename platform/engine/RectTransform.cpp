// RectTransform: anchors, pivot and size resolved against the parent's rectangle.
#include "platform/engine/RectTransform.h"

namespace wl {

// Resolves a rectangle from anchors, pivot, size and anchored position against the parent's
// rectangle. Nothing is cached: rect asks ParentRect, which asks the parent's rect, and so on up
// until a parent is absent or is no RectTransform, where a default Rect stands in. A change to an
// ancestor therefore shows at the next query.
Rect RectTransform::ParentRect() const {
    if (parent())
        if (RectTransform* pr = parent()->AsRect()) return pr->rect();
    return Rect{};
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    // Anchors 0 and 1 in a parent 200 wide with a sizeDelta of -20 give a width of 180; with equal
    // anchors sizeDelta is the size itself.
    Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, pr.size()) + sizeDelta_;
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    Vector2 amin = pr.min() + Vector2::Scale(anchorMin_, pr.size());
    Vector2 amax = pr.min() + Vector2::Scale(anchorMax_, pr.size());
    return Vector2{amin.x + (amax.x - amin.x) * pivot_.x, amin.y + (amax.y - amin.y) * pivot_.y};
}

Vector3 RectTransform::localPosition() const {
    Vector2 p = AnchorReference(ParentRect()) + anchoredPosition_;
    return {p.x, p.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    // Inverse of localPosition. What is stored is relative to the anchors, so changing anchors,
    // pivot or the parent's rectangle afterwards moves the object.
    anchoredPosition_ = Vector2{p.x, p.y} - AnchorReference(ParentRect());
    localPosition_.z = p.z;
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Only the lower-left corner moves. With pivot 0.5, size 100 and an offset of 10, the size
    // becomes 90 and the position gains 5, so offsetMax stays at 50.
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    SetOffsetMin(insetMin);
    // Insets count inwards, hence the sign: an inset of 10 becomes an offsetMax of -10.
    SetOffsetMax(-insetMax);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = ParentRect();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * pr.width;
    else
        sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * pr.height;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Affine m = WorldMatrix();
    return {m.Apply({r.xMin(), r.yMin(), 0}), m.Apply({r.xMin(), r.yMax(), 0}), m.Apply({r.xMax(), r.yMax(), 0}),
            m.Apply({r.xMax(), r.yMin(), 0})};
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Vector3 local = InverseTransformPoint({world.x, world.y, 0});
    return rect().Contains({local.x, local.y});
}

}  // namespace wl
