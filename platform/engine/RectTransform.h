// RectTransform: a UI transform placed by anchors in its parent's rectangle, with a pivot and a size.
#pragma once

#include <array>

#include "platform/engine/Transform.h"

namespace wl {

class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min; anchorMax_ = max; }
    void SetPivot(Vector2 v) { pivot_ = v; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }

    // Corner offsets from the anchors (lower-left and upper-right).
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    Vector2 offsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1, 1} - pivot_); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Fills the parent: anchors (0,0)-(1,1) with the given insets (0 by default).
    void Stretch(Vector2 insetMin = {}, Vector2 insetMax = {});
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local coordinates (relative to the pivot).
    Rect rect() const;
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    bool ContainsWorldPoint(Vector2 world) const;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;
    RectTransform* AsRect() override { return this; }

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_{};
};

}  // namespace wl
