// Drives the game as a player would: taps and drags through the same pointer input as real play.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace wltest {

// The screen point (pixels, origin lower-left) at the centre of a UI object.
inline wl::Vector2 ScreenPointOf(wl::GameObject* go) {
    auto corners = go->rectTransform()->GetWorldCorners();
    wl::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    return wl::EventSystem::CanvasToScreen(centre);
}

// Press and release on the object's centre, a frame each.
inline void Tap(wl::HeadlessWorld& world, wl::GameObject* go) {
    wl::Vector2 p = ScreenPointOf(go);
    wl::Input::EnqueuePointer(wl::PointerPhase::Down, p);
    world.Step();
    wl::Input::EnqueuePointer(wl::PointerPhase::Up, p);
    world.Step();
}

// Waits until the button is shown and can be pressed (panels hold some back for a moment), then taps it.
inline bool TapWhenLive(wl::HeadlessWorld& world, wl::GameObject* go, float maxSeconds = 6) {
    auto* button = go ? go->GetComponent<wl::Button>() : nullptr;
    if (!button || !world.RunUntil([&] { return go->activeInHierarchy() && button->IsInteractable(); }, maxSeconds))
        return false;
    Tap(world, go);
    return true;
}

// A finger pressed on the object's centre, held for a frame.
inline void Press(wl::HeadlessWorld& world, wl::GameObject* go) {
    wl::Input::EnqueuePointer(wl::PointerPhase::Down, ScreenPointOf(go));
    world.Step();
}

// The held finger slides to `to` (screen pixels) in `steps` frames, a move event each.
inline void SlideTo(wl::HeadlessWorld& world, wl::Vector2 from, wl::Vector2 to, int steps = 4) {
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        wl::Input::EnqueuePointer(wl::PointerPhase::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        world.Step();
    }
}

// The finger lifts where it is.
inline void Lift(wl::HeadlessWorld& world) {
    wl::Input::EnqueuePointer(wl::PointerPhase::Up, wl::Input::mousePosition());
    world.Step();
}

// Presses the first object and slides through the others in order without lifting. Each leg goes by way of
// `via` (screen pixels) when given, so a straight slide never crosses an object that is not on the path.
inline void DragThrough(wl::HeadlessWorld& world, const std::vector<wl::GameObject*>& path, const wl::Vector2* via = nullptr,
                        int stepsPerLeg = 4) {
    if (path.empty()) return;
    Press(world, path[0]);
    wl::Vector2 at = ScreenPointOf(path[0]);
    for (size_t i = 1; i < path.size(); ++i) {
        wl::Vector2 next = ScreenPointOf(path[i]);
        if (via) {
            SlideTo(world, at, *via, stepsPerLeg);
            at = *via;
        }
        SlideTo(world, at, next, stepsPerLeg);
        at = next;
    }
}

// DragThrough, then lift.
inline void Drag(wl::HeadlessWorld& world, const std::vector<wl::GameObject*>& path, const wl::Vector2* via = nullptr) {
    DragThrough(world, path, via);
    Lift(world);
}

}  // namespace wltest
