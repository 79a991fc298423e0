// The mask's rectangle and its hit test.
#include "platform/ui/RectMask2D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace wl {

// Finds the canvas-aligned box around an object's corners and uses it as the mask's clip area and
// hit test. A rotated mask therefore counts as its whole bounding box, not its slanted outline. A
// null object or one without a RectTransform yields a default Rect.
Rect CanvasBoundsOf(const GameObject* go) {
    const RectTransform* rt = go ? const_cast<GameObject*>(go)->rectTransform() : nullptr;
    if (!rt) return {};
    auto c = rt->GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectMask2D::CanvasRect() const { return CanvasBoundsOf(gameObject()); }

bool RectMask2D::Contains(Vector2 p) const {
    const Rect r = CanvasRect();
    // All four edges count as inside.
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

// `go` must not be null here, unlike in CanvasBoundsOf.
const RectMask2D* RectMask2D::On(const GameObject* go) {
    for (auto& c : go->components()) {
        auto* m = dynamic_cast<const RectMask2D*>(c.get());
        if (m && m->enabled() && !m->IsDestroying()) return m;
    }
    return nullptr;
}

}  // namespace wl
