// LayoutGroup: child collection, alignment and placement shared by the layout groups.
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace wl {

// Turns an alignment and a slot into a child's local position. LayoutChildren picks the active,
// not-dying children in sibling order, and PlaceChild sizes one and moves it by its pivot, using
// AlignX and AlignY to settle any spare room.
RectTransform* LayoutGroup::selfRect() const { return gameObject()->rectTransform(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->children()) {
        GameObject* go = child->gameObject();
        if (!go->activeSelf() || go->IsDestroying()) continue;
        if (RectTransform* rt = child->AsRect()) out.push_back(rt);
    }
    return out;
}

// The enum runs row by row, three to a row, so its order matters: LowerCenter is 7, giving 7 % 3 =
// 1 and 0.5 here, and 7 / 3 = 2 and 1 in AlignY.
float LayoutGroup::AlignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f; }
float LayoutGroup::AlignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f; }

void LayoutGroup::PlaceChild(RectTransform* child, float x, float y, float w, float h, bool setWidth, bool setHeight) const {
    // Sizes go first because the rect read below must already hold them.
    if (setWidth) child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w);
    if (setHeight) child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
    Rect own = selfRect()->rect();
    Rect cr = child->rect();
    Vector2 pivot = child->pivot();
    // A child that keeps its own size is centred on the slot's alignment line.
    float cw = cr.width, ch = cr.height;
    float left = x + (w - cw) * AlignX();
    float top = y + (h - ch) * AlignY();
    float px = own.xMin() + left + cw * pivot.x;
    // Flips y: with yMax 50, top 10, height 20 and pivot 0.5 the pivot lands at 30.
    float py = own.yMax() - top - ch * (1 - pivot.y);
    child->SetLocalPosition({px, py, child->localPosition().z});
}

}  // namespace wl
