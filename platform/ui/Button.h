// Button: a selectable that raises onClick when pressed and released over it while interactable.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace wl {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(const PointerEventData& e) override;
    // Clicks it as the player would (tests, keyboard shortcuts); nothing when not interactable.
    void Press();
};

}  // namespace wl
