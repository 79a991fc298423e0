// Pointer events of the UI: the data each handler receives and the handler interfaces a component implements.
#pragma once

#include "platform/engine/Math.h"

namespace wl {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;          // screen pixels, origin at the lower-left corner
    Vector2 canvasPosition;    // canvas units, origin at the screen centre, y up
    Vector2 pressPosition;     // canvas position where the pointer went down
    GameObject* pointerPress = nullptr;         // the object that took the press (null when none)
    GameObject* pointerEnter = nullptr;         // the object under the pointer now (the raycast hit)
    GameObject* pointerCurrentRaycast = nullptr;
    bool dragging = false;     // moved while pressed
    Vector2 delta;             // canvas units moved since the last event of this pointer
    Vector2 scrollDelta;       // wheel steps (scroll events only)
    int clickCount = 0;
};

// Components implement the events they care about; the event system finds them with dynamic_cast.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
// Drags go to the nearest object (hit at the press, or an ancestor) with a drag handler, for every move while
// the pointer is held: a begin on the first move, then each move, then an end when it lifts. A drag that is
// not the pressed object's own and goes beyond dragThreshold takes the press over: no click follows.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};
// The mouse wheel goes to the nearest object under the mouse (hit or ancestor) with a scroll handler.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;
};

}  // namespace wl
