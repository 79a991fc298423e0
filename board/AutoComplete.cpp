// The auto-fill flag and its short wait.
#include "board/AutoComplete.h"

#include "platform/engine/base/Statics.h"

namespace {
// Awake publishes the component as Instance, and OnDestroy withdraws it only while it is still the
// published one. WaitForAutoFill raises the waiting flag when enableAutoFill is down and clears it
// after 0.2 seconds when it is up.
wl::StaticReset resetAutoComplete{[] {
    AutoComplete::Instance.Reset();
    AutoComplete::enableAutoFill = false;
}};
}  // namespace

AutoComplete::AutoComplete() = default;

void AutoComplete::Awake() { Instance = this; }

void AutoComplete::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void AutoComplete::OnStartAutoComplete() { StartCoroutine(WaitForAutoFill()); }

wl::Routine AutoComplete::WaitForAutoFill() {
    if (enableAutoFill) {
        co_await wl::WaitForSeconds{0.2f};
        isWiatingForAutoFill = false;
    } else {
        isWiatingForAutoFill = true;
    }
}
