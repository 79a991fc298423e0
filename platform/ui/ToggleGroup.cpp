// ToggleGroup: the one-on rule.
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace wl {

void ToggleGroup::Register(Toggle* t) {
    for (auto& r : toggles_)
        if (r.Get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Empty references are swept out along with the toggle itself.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return !r || r.Get() == t; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Walks a copy, since SetIsOn runs onValueChanged listeners, and one that registers or
    // unregisters a toggle would invalidate iterators into toggles_.
    auto snapshot = toggles_;
    for (auto& r : snapshot) {
        Toggle* t = r.Get();
        if (!t || t == on || !t->isOn()) continue;
        // Force it off: the group's own rule must not refuse this switch.
        bool keep = allowSwitchOff;
        // With A registered before B and A on, B coming on leaves ActiveToggle() at A, so
        // SetIsOn(false) on A would return early.
        allowSwitchOff = true;
        t->SetIsOn(false);
        allowSwitchOff = keep;
    }
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

// While two are on, as during NotifyToggleOn, the earliest registered wins.
Toggle* ToggleGroup::ActiveToggle() const {
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) return t;
    return nullptr;
}

}  // namespace wl
