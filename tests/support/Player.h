// Drives the game as a player would: taps and drags through the same pointer input as real play.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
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

}  // namespace wltest
