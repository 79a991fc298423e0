// Canvas: the root of a UI tree. Scales a 1080 x 1920 reference layout to the screen and draws its
// graphics in sibling order.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/DrawList.h"

namespace wl {

class GameObject;
class RenderBackend;
struct DrawContext;

// Canvas space: origin at the screen centre, y up, in canvas units; one unit is scaleFactor()
// screen pixels. The canvas root's rectangle is the screen divided by the scale, so a taller
// phone gets a taller canvas and stretched anchors follow it.
class Canvas : public Behaviour {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    int sortingOrder = 0;

    // Screen pixels per canvas unit for a screen of that size.
    static float ScaleFor(Vector2 screenSize);
    static float ScaleFor(int width, int height) { return ScaleFor(Vector2{float(width), float(height)}); }
    // The current screen's scale (Screen::width/height).
    static float CurrentScale();
    float scaleFactor() const { return CurrentScale(); }

    // Screen pixel (origin lower-left, as pointer events carry) <-> canvas point, for the current screen.
    static Vector2 ScreenToCanvas(Vector2 screen);
    static Vector2 CanvasToScreen(Vector2 canvas);

    // Sets the root rectangle to the screen in canvas units (done every frame before drawing).
    void FitToScreen();

    // Appends this canvas's graphics to the list (active, enabled ones, in sibling order).
    void BuildDrawList(DrawList& list, Vector2 screenSize);
    // Every active canvas, by sortingOrder (ties: scene order), drawn into `list`.
    static void BuildFrame(DrawList& list, Vector2 screenSize);
    // The render hook's work: build the frame for the backend's size and hand it over.
    static void RenderAll(RenderBackend& backend);

    // Every active and enabled canvas in drawing order.
    static std::vector<Canvas*> ActiveCanvases();

protected:
    void Awake() override;

private:
    void Walk(GameObject* go, DrawContext& ctx, bool root);
};

}  // namespace wl
