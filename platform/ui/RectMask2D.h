// RectMask2D: clips what its object's children draw to the object's rectangle, and lets no touch reach them
// outside it (a scrolling list's window).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace wl {

class RectMask2D : public Behaviour {
public:
    // The object's rectangle in canvas units (the bounds of its corners).
    Rect CanvasRect() const;
    bool Contains(Vector2 canvasPoint) const;
    // The first enabled mask on the object, or null.
    static const RectMask2D* On(const GameObject* go);
};

// The bounds of an object's corners in canvas units.
Rect CanvasBoundsOf(const GameObject* go);

}  // namespace wl
