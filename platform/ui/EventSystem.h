// EventSystem: turns the engine's pointer events into UI events on the graphics under the pointer.
//
// One per scene. A press goes to the nearest object (hit or ancestor) with a down handler; moves
// send exit/enter as the pointer crosses objects, also while pressed (a drag keeps entering the
// targets it crosses); a release sends up to the pressed object and click when it is released
// over the object that took the press.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/ui/PointerEvents.h"

namespace wl {

class GameObject;
class Graphic;

class EventSystem : public Behaviour {
public:
    // The enabled event system, if any.
    static EventSystem* current();

    // Screen pixels (origin lower-left) -> canvas units (origin at the screen centre, y up),
    // for the reference portrait canvas of 1080 x 1920 fitted inside the screen.
    static Vector2 ScreenToCanvas(Vector2 screen);
    static Vector2 CanvasToScreen(Vector2 canvas);
    // Every raycast target under a canvas point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 canvasPoint);
    // The topmost raycast target under a canvas point, or null.
    static Graphic* Raycast(Vector2 canvasPoint);

    // Whether any pointer is over a raycast target / pressing one.
    bool IsPointerOverGameObject(int pointerId = 0) const;
    GameObject* pressedObject(int pointerId = 0) const;
    // Pointers held down now.
    int pressedPointerCount() const;

    // Canvas units a pointer may move before a drag of an enclosing object cancels the click.
    static constexpr float dragThreshold = 20;

    // Feeds one pointer event; the system does this itself for Input::onPointer.
    void Process(const PointerEvent& e);
    // Feeds one wheel movement at the mouse position; the system does this itself for Input::onScroll.
    void ProcessScroll(Vector2 steps);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        Ref<GameObject> press;      // took the down event
        Ref<GameObject> clickable;  // the click handler that was under the press
        Ref<GameObject> drag;       // the drag handler that was under the press
        Ref<GameObject> hit;        // last raycast hit
        std::vector<Ref<GameObject>> hovered;  // hit and its ancestors
        Vector2 pressPosition;
        Vector2 lastPosition;       // canvas units
        bool down = false;
        bool dragging = false;
    };
    void UpdateHover(PointerState& s, GameObject* hit, PointerEventData& data);
    PointerEventData MakeData(int id, Vector2 screen, const PointerState& s) const;

    std::map<int, PointerState> pointers_;
    Connection connection_, scrollConnection_;
};

}  // namespace wl
