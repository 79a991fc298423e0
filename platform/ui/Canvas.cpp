// Canvas: screen fitting, the canvas <-> screen conversions and the per-frame draw walk.
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"

namespace wl {

// Fits the reference layout to the screen and turns the object tree into a draw list. RenderAll
// clears the shared list, and BuildFrame lets each active canvas append to it in sorting order.
// BuildDrawList refits the root rectangle, then Walk goes depth first, drawing an object's
// graphics before its children so that later ones land on top. Alpha and mask state travel down in
// one DrawContext, which Walk changes for a subtree and restores before it returns.
float Canvas::ScaleFor(Vector2 s) {
    if (s.x <= 0 || s.y <= 0) return 1;
    return std::min(s.x / kReferenceWidth, s.y / kReferenceHeight);
}

float Canvas::CurrentScale() { return ScaleFor(Screen::width(), Screen::height()); }

// Moves the origin to the screen centre, then divides by the scale. On a 540 x 960 screen the
// scale is 0.5, so pixel (540, 960) becomes (540, 960) / 2 / 0.5 = (540, 960).
Vector2 Canvas::ScreenToCanvas(Vector2 screen) {
    const float k = CurrentScale();
    return {(screen.x - Screen::width() * 0.5f) / k, (screen.y - Screen::height() * 0.5f) / k};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) {
    const float k = CurrentScale();
    return {canvas.x * k + Screen::width() * 0.5f, canvas.y * k + Screen::height() * 0.5f};
}

void Canvas::Awake() {
    RenderAssets::Install();
    FitToScreen();
}

void Canvas::FitToScreen() {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt || transform()->parent()) return;  // a nested canvas keeps the layout its parent gives it
    const float k = CurrentScale();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({0, 0});
    // The axis that does not limit the scale gets the spare room: 1080 x 2400 pixels has scale 1
    // and gives a canvas 2400 units high.
    rt->SetSizeDelta({Screen::width() / k, Screen::height() / k});
}

void Canvas::Walk(GameObject* go, DrawContext& ctx, bool root) {
    if (!go->activeInHierarchy()) return;
    const float savedAlpha = ctx.groupAlpha;
    // Alpha is settled in a pass of its own, so a group counts for graphics that come before it in
    // the component list.
    for (auto& c : go->components()) {
        Component* comp = c.get();
        if (comp->IsDestroying()) continue;
        if (!root && dynamic_cast<Canvas*>(comp)) {  // a nested canvas draws itself, in its own order
            ctx.groupAlpha = savedAlpha;
            return;
        }
        if (auto* group = dynamic_cast<IAlphaGroup*>(comp)) {
            auto* b = dynamic_cast<Behaviour*>(comp);
            // Groups multiply: 0.5 inside 0.5 draws at 0.25. One that ignores its parents starts
            // again from 1.
            if (!b || b->enabled()) ctx.groupAlpha = (group->IgnoreParentGroups() ? 1.0f : ctx.groupAlpha) * group->GroupAlpha();
        }
    }
    bool outside = false;
    if (ctx.masked) {
        const Rect r = CanvasBoundsOf(go);
        const Rect& m = ctx.maskRect;
        // Skips only this object's own graphics. Its children are still walked, as they may reach
        // outside its bounds and into the mask.
        outside = r.xMax() < m.xMin() || r.xMin() > m.xMax() || r.yMax() < m.yMin() || r.yMin() > m.yMax();
    }
    if (!outside) {
        for (auto& c : go->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && !g->IsDestroying() && g->isActiveAndEnabled()) g->Draw(ctx);
        }
    }
    // A mask clips its children to its rectangle (within any mask around it).
    const RectMask2D* mask = RectMask2D::On(go);
    const bool savedMasked = ctx.masked;
    const Rect savedMask = ctx.maskRect;
    if (mask) {
        Rect r = mask->CanvasRect();
        if (ctx.masked) {
            const float x0 = std::max(r.xMin(), savedMask.xMin()), x1 = std::min(r.xMax(), savedMask.xMax());
            const float y0 = std::max(r.yMin(), savedMask.yMin()), y1 = std::min(r.yMax(), savedMask.yMax());
            // Masks that do not overlap give an empty rectangle, not a negative size: x ranges
            // 0..100 and 150..200 give x0 = 150, x1 = 100 and width 0.
            r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        ctx.masked = true;
        ctx.maskRect = r;
        // The clip is passed as a top left corner and a size in pixels, so the corner is taken at
        // yMax, canvas y pointing up.
        const Vector2 topLeft = ctx.ToScreen({r.xMin(), r.yMax(), 0});
        ctx.list->PushClip({topLeft.x, topLeft.y, r.width * ctx.scale, r.height * ctx.scale});
    }
    // The clip is pushed after the masked object's own graphics, so only its descendants are cut.
    for (Transform* child : go->transform()->children()) Walk(child->gameObject(), ctx, false);
    if (mask) {
        // Each PushClip needs its PopClip here, or the siblings that follow would be clipped too.
        ctx.list->PopClip();
        ctx.masked = savedMasked;
        ctx.maskRect = savedMask;
    }
    ctx.groupAlpha = savedAlpha;
}

void Canvas::BuildDrawList(DrawList& list, Vector2 screenSize) {
    FitToScreen();
    DrawContext ctx;
    ctx.list = &list;
    // The layout is fitted to Screen's size but the scale comes from the argument, so the two
    // should describe the same screen.
    ctx.scale = ScaleFor(screenSize);
    ctx.screenSize = screenSize;
    // Group alpha of groups above a nested canvas still applies to it.
    for (Transform* p = transform()->parent(); p; p = p->parent())
        for (auto& c : p->gameObject()->components())
            if (auto* group = dynamic_cast<IAlphaGroup*>(c.get())) {
                auto* b = dynamic_cast<Behaviour*>(c.get());
                if (!b || b->enabled()) ctx.groupAlpha *= group->GroupAlpha();
            }
    Walk(gameObject(), ctx, true);
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // The stable sort keeps canvases with equal sortingOrder in the order they were found.
    // Raycasts use this list as well, so hits agree with what is drawn.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::BuildFrame(DrawList& list, Vector2 screenSize) {
    for (Canvas* c : ActiveCanvases()) c->BuildDrawList(list, screenSize);
}

void Canvas::RenderAll(RenderBackend& backend) {
    static DrawList list;  // reused so its buffers keep their capacity frame to frame
    list.Clear();
    BuildFrame(list, backend.size());
    backend.Render(list);
}

}  // namespace wl
