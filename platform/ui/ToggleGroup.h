// ToggleGroup: keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wl {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    // Turns the other toggles off when `t` came on.
    void NotifyToggleOn(Toggle* t);
    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace wl
