// Button: click dispatch.
#include "platform/ui/Button.h"

namespace wl {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace wl
