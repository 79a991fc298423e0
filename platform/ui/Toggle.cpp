// Toggle: value changes, the on-graphic and group membership.
#include "platform/ui/Toggle.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace wl {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::SetIsOn(bool value, bool notify) {
    if (value == isOn_) return;
    ToggleGroup* g = group_.Get();
    // In a group that must keep one on, the one that is on cannot be switched off directly.
    if (!value && g && !g->allowSwitchOff && g->ActiveToggle() == this) return;
    isOn_ = value;
    ShowGraphic();
    if (value && g) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = group;
    if (group) {
        group->Register(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->gameObject()->SetActive(isOn_);
}

}  // namespace wl
