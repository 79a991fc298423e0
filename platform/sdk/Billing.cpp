// The installed billing service.
#include "platform/sdk/Billing.h"

#include "platform/engine/base/Statics.h"
#include "platform/sdk/LocalBilling.h"

namespace wl {

namespace {

// One function-local static owns the service; Current fills it with a default local one when
// empty, and the static reset clears it.
std::unique_ptr<Billing>& Installed() {
    static std::unique_ptr<Billing> billing;
    return billing;
}

StaticReset reset{[] { Installed().reset(); }};

}  // namespace

Billing& Billing::Current() {
    if (!Installed()) Installed() = std::make_unique<LocalBilling>(LocalBillingSettings{});
    return *Installed();
}

// The service held before is destroyed here, along with its event subscriptions.
void Billing::Install(std::unique_ptr<Billing> billing) { Installed() = std::move(billing); }

}  // namespace wl
