// EventSystem: raycasts in reverse draw order and dispatches press, enter/exit, drag, up and click.
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"

namespace wl {

namespace {

// Turns pointer and scroll input into calls on UI handlers. The enabled system that holds
// g_current subscribes to Input; Process then raycasts each event, updates the hover chain and
// sends press, drag, release and click calls. What a pointer hit, pressed and may click or drag is
// kept in pointers_ under its id from one event to the next, and dropped on release. Handlers may
// destroy objects, so that state holds Refs, which are read again for each event.
EventSystem* g_current = nullptr;
StaticReset g_reset([] { g_current = nullptr; });

GameObject* ParentOf(GameObject* go) {
    Transform* p = go->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

template <class Handler>
bool HasHandler(GameObject* go) {
    for (auto& c : go->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        // Only active, enabled components count, so a disabled handler lets the search go on to
        // the ancestors.
        if (b && b->isActiveAndEnabled() && !b->IsDestroying() && dynamic_cast<Handler*>(c.get())) return true;
    }
    return false;
}

// The hit object or its nearest ancestor that has a handler of that kind.
template <class Handler>
GameObject* FindHandler(GameObject* go) {
    // Lets a press on a label reach the button around it. A null start gives null.
    for (; go; go = ParentOf(go))
        if (HasHandler<Handler>(go)) return go;
    return nullptr;
}

// Calls the handler on each enabled component of `go` that has it; the list is snapshotted as
// handlers may add or destroy components.
template <class Handler, class Fn>
void Execute(GameObject* go, Fn&& fn) {
    if (!go) return;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        // Checked again just before each call, since an earlier handler may have destroyed or
        // disabled this component.
        Component* c = ref.Get();
        if (!c || c->IsDestroying()) continue;
        auto* b = dynamic_cast<Behaviour*>(c);
        if (b && !b->isActiveAndEnabled()) continue;
        fn(dynamic_cast<Handler*>(c));
    }
}

}  // namespace

EventSystem* EventSystem::current() { return g_current; }

Vector2 EventSystem::ScreenToCanvas(Vector2 screen) { return Canvas::ScreenToCanvas(screen); }

Vector2 EventSystem::CanvasToScreen(Vector2 canvas) { return Canvas::CanvasToScreen(canvas); }

namespace {
// The canvas's draw walk, collecting hits; a group that does not block raycasts hides its subtree.
void CollectHits(GameObject* go, Vector2 point, bool root, std::vector<Graphic*>& hits) {
    if (!go->activeInHierarchy()) return;
    // The whole component list is checked before any hit is taken, so the place of a group or
    // canvas among the components does not matter.
    for (auto& c : go->components()) {
        if (c->IsDestroying()) continue;
        if (!root && dynamic_cast<Canvas*>(c.get())) return;  // nested canvases are walked on their own
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled() && !g->blocksRaycasts) return;
    }
    for (auto& c : go->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && !g->IsDestroying() && g->isActiveAndEnabled() && g->raycastTarget && g->Raycast(point)) hits.push_back(g);
    }
    // The object's own graphics were tested above; the mask only cuts off its children, as it does
    // when drawing.
    if (const RectMask2D* mask = RectMask2D::On(go); mask && !mask->Contains(point)) return;  // clipped away
    for (Transform* child : go->transform()->children()) CollectHits(child->gameObject(), point, false, hits);
}
}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 canvasPoint) {
    // Canvases in drawing order, each in hierarchy order: later hits are drawn above earlier ones.
    std::vector<Graphic*> hits;
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        // CollectHits starts at the canvas itself, so groups above a nested canvas have to be
        // asked here.
        if (!CanvasGroup::RaycastsAllowed(canvas->gameObject())) continue;
        CollectHits(canvas->gameObject(), canvasPoint, true, hits);
    }
    // Hits were gathered in drawing order; reversed, the topmost graphic comes first, which is the
    // one Raycast returns.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* EventSystem::Raycast(Vector2 canvasPoint) {
    auto hits = RaycastAll(canvasPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // An entry whose object has since been destroyed counts as not over anything.
    return it != pointers_.end() && it->second.hit.Get() != nullptr;
}

GameObject* EventSystem::pressedObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.press.Get();
}

int EventSystem::pressedPointerCount() const {
    int n = 0;
    // Entries also exist for pointers that merely hover, so the map's size would not do.
    for (auto& [id, s] : pointers_) n += s.down ? 1 : 0;
    return n;
}

void EventSystem::OnEnable() {
    // One system dispatches; a second one (say, a kept-alive object meeting a scene's own) waits.
    if (g_current && g_current != this) {
        Debug::LogWarning("More than one EventSystem is enabled; '" + gameObject()->name() + "' stays idle");
        return;
    }
    g_current = this;
    connection_ = Input::onPointer.Subscribe([this](const PointerEvent& e) { Process(e); });
    scrollConnection_ = Input::onScroll.Subscribe([this](Vector2 steps) { ProcessScroll(steps); });
}

void EventSystem::OnDisable() {
    connection_.Disconnect();
    scrollConnection_.Disconnect();
    // An idle second system that is disabled must not clear the one that is dispatching.
    if (g_current == this) g_current = nullptr;
    // Presses and hovers in progress are forgotten without an up or exit call.
    pointers_.clear();
}

// Fills the event from the stored state, so hit and press are those of the previous event until
// the caller updates them.
PointerEventData EventSystem::MakeData(int id, Vector2 screen, const PointerState& s) const {
    PointerEventData d;
    d.pointerId = id;
    d.position = screen;
    d.canvasPosition = ScreenToCanvas(screen);
    d.pressPosition = s.pressPosition;
    d.pointerPress = s.press.Get();
    d.pointerEnter = s.hit.Get();
    d.pointerCurrentRaycast = s.hit.Get();
    d.dragging = s.dragging;
    return d;
}

// Compares the old and new chains from the hit object up to the root. Moving from A/B to A/C sends
// an exit to B and an enter to C, while A, being in both, hears nothing.
void EventSystem::UpdateHover(PointerState& s, GameObject* hit, PointerEventData& data) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = hit; g; g = ParentOf(g)) chain.emplace_back(g);
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* g) {
        return std::any_of(list.begin(), list.end(), [g](const Ref<GameObject>& r) { return r.Get() == g; });
    };
    std::vector<Ref<GameObject>> old = std::move(s.hovered);
    // The new state is stored before any handler runs, so a query made from a handler already sees
    // the new hit.
    s.hovered = chain;
    s.hit = hit;
    data.pointerEnter = hit;
    data.pointerCurrentRaycast = hit;
    // Exits go out before enters, each from the innermost object outwards.
    for (auto& r : old) {
        GameObject* g = r.Get();
        if (g && !contains(chain, g)) Execute<IPointerExitHandler>(g, [&](IPointerExitHandler* h) { h->OnPointerExit(data); });
    }
    for (auto& r : chain) {
        GameObject* g = r.Get();
        if (g && !contains(old, g)) Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler* h) { h->OnPointerEnter(data); });
    }
}

void EventSystem::Process(const PointerEvent& e) {
    // The first event of a pointer creates its entry. The reference is used throughout the switch,
    // so the entry may be erased only at the very end.
    PointerState& s = pointers_[e.pointerId];
    Vector2 canvas = ScreenToCanvas(e.screenPosition);
    Graphic* top = Raycast(canvas);
    GameObject* hit = top ? top->gameObject() : nullptr;
    PointerEventData data = MakeData(e.pointerId, e.screenPosition, s);

    switch (e.phase) {
        case PointerPhase::Down: {
            UpdateHover(s, hit, data);
            s.down = true;
            s.dragging = false;
            s.pressPosition = canvas;
            // The data was built from the state before this press, so the press position has to be
            // set in both.
            data.pressPosition = canvas;
            // Press, click and drag are looked up separately and may end on different objects: an
            // entry in a list can take the press while the list takes the drag.
            GameObject* press = FindHandler<IPointerDownHandler>(hit);
            GameObject* clickable = FindHandler<IPointerClickHandler>(hit);
            // Something that only clicks still takes the press, so it gets its up and click.
            s.press = press ? press : clickable;
            s.clickable = clickable;
            s.drag = FindHandler<IDragHandler>(hit);
            s.lastPosition = canvas;
            data.pointerPress = s.press.Get();
            if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler* h) { h->OnPointerDown(data); });
            break;
        }
        case PointerPhase::Move: {
            UpdateHover(s, hit, data);
            if (s.down) {
                // Dragging begins with the first move after the press, whatever its distance;
                // dragThreshold decides only whether the click is given up.
                const bool first = !s.dragging;
                s.dragging = true;
                data.dragging = true;
                // In canvas units, measured from the last handled position, so the deltas of a
                // drag add up to its whole path.
                data.delta = canvas - s.lastPosition;
                s.lastPosition = canvas;
                GameObject* drag = s.drag.Get();
                // An object that takes both the press and the drag keeps its click however far the
                // pointer moves. The distance is in canvas units, so the threshold scales with the
                // screen.
                if (drag && drag != s.press.Get() && Vector2::Distance(canvas, s.pressPosition) > dragThreshold)
                    s.clickable = nullptr;  // the list scrolls: the entry under the finger is not pressed
                if (drag && first)
                    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(data); });
                if (drag) Execute<IDragHandler>(drag, [&](IDragHandler* h) { h->OnDrag(data); });
            }
            break;
        }
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            UpdateHover(s, hit, data);
            GameObject* press = s.press.Get();
            GameObject* clickable = s.clickable.Get();
            // The release must lead to the same click handler as the press, though it may land on
            // another child of it. A cancelled pointer still gets its up and end of drag, but no
            // click.
            bool click = e.phase == PointerPhase::Up && clickable && FindHandler<IPointerClickHandler>(hit) == clickable;
            data.clickCount = click ? 1 : 0;
            // The order is fixed: up, end of drag, click, then the exits.
            if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(data); });
            if (GameObject* drag = s.drag.Get(); drag && s.dragging)
                Execute<IEndDragHandler>(drag, [&](IEndDragHandler* h) { h->OnEndDrag(data); });
            if (click) Execute<IPointerClickHandler>(clickable, [&](IPointerClickHandler* h) { h->OnPointerClick(data); });
            // A finger that lifts leaves whatever it was over.
            PointerEventData leave = data;
            // A null hit makes the new chain empty, so each object still hovered gets its exit.
            UpdateHover(s, nullptr, leave);
            // The next event with this id starts from an empty chain, so it enters again whatever
            // it is over.
            pointers_.erase(e.pointerId);
            break;
        }
    }
}

void EventSystem::ProcessScroll(Vector2 steps) {
    const Vector2 screen = Input::mousePosition();
    Graphic* top = Raycast(ScreenToCanvas(screen));
    // The wheel acts on the nearest ancestor that scrolls, so turning it over an entry moves the
    // list around it. With nothing hit, FindHandler returns null and the turn is ignored.
    GameObject* target = FindHandler<IScrollHandler>(top ? top->gameObject() : nullptr);
    if (!target) return;
    PointerEventData data = MakeData(0, screen, pointers_[0]);
    if (!pointers_[0].down) pointers_.erase(0);
    data.scrollDelta = steps;
    Execute<IScrollHandler>(target, [&](IScrollHandler* h) { h->OnScroll(data); });
}

}  // namespace wl
