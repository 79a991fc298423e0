// Toggle: an on/off control with a graphic shown when on and an onValueChanged event.
#pragma once

#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace wl {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;  // shown while on (its object is activated)
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the value; raises onValueChanged when it changed (and notify is set).
    void SetIsOn(bool value, bool notify = true);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const;

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace wl
