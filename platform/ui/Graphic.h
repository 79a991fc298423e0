// Graphic: the base of every drawn UI element (image, text, line, particles). It draws itself into
// the canvas's draw list and can be a raycast target for pointer events.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tween.h"
#include "platform/render/DrawList.h"

namespace wl {

class Canvas;
class RectTransform;

// What a graphic needs to draw: canvas units -> screen pixels, and the alpha of enclosing canvas groups.
struct DrawContext {
    DrawList* list = nullptr;
    float scale = 1;          // screen pixels per canvas unit
    Vector2 screenSize;       // pixels
    float groupAlpha = 1;     // product of the enclosing canvas groups' alpha
    bool masked = false;      // inside a RectMask2D: graphics wholly outside maskRect are not drawn
    Rect maskRect;            // canvas units
    // World (canvas) point -> screen pixel (y down).
    Vector2 ToScreen(Vector3 world) const {
        return {world.x * scale + screenSize.x * 0.5f, screenSize.y * 0.5f - world.y * scale};
    }
};

// A component on an ancestor that scales the alpha of everything drawn below it (a canvas group).
// The canvas walk multiplies DrawContext::groupAlpha by GroupAlpha() of each enabled one on the
// way down; with IgnoreParentGroups() the product restarts at this group.
class IAlphaGroup {
public:
    virtual ~IAlphaGroup() = default;
    virtual float GroupAlpha() const = 0;
    virtual bool IgnoreParentGroups() const { return false; }
};

class Graphic : public Behaviour, public AlphaTarget {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Appends this graphic's triangles; called in hierarchy order for active, enabled graphics.
    // Must not change the object tree.
    virtual void Draw(DrawContext& ctx) = 0;
    // Whether a world (canvas) point hits this graphic; the default is the rectangle.
    virtual bool Raycast(Vector2 worldPoint) const;

    float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }
    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object; null outside a canvas.
    Canvas* canvas() const;

protected:
    // colour times the group alpha, as drawn.
    Color DrawColor(const DrawContext& ctx, Color c) const { return c.WithAlpha(c.a * ctx.groupAlpha); }
    // One axis-aligned local quad (rect in local units, uv rect with origin top-left) to the list.
    static void AddLocalQuad(DrawContext& ctx, const Affine& world, const TextureRef& tex, Rect local, Rect uv,
                             Color c);
};

}  // namespace wl
