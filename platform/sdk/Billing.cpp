// The installed billing service and the delivery of its events on later frames.
#include "platform/sdk/Billing.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Statics.h"
#include "platform/sdk/LocalBilling.h"

namespace wl {

// Hands the service's posted events over each frame; lives on a hidden object kept across scene loads.
class BillingPump : public Behaviour {
public:
    Billing* billing = nullptr;

protected:
    void Update() override {
        if (billing) billing->DeliverDue();
    }
};

namespace {

std::unique_ptr<Billing>& Installed() {
    static std::unique_ptr<Billing> billing;
    return billing;
}

Ref<BillingPump>& Pump() {
    static Ref<BillingPump> pump;
    return pump;
}

StaticReset reset{[] {
    Installed().reset();
    Pump().Reset();
}};

}  // namespace

Billing::~Billing() {
    if (Pump() && Pump()->billing == this) Pump()->billing = nullptr;
}

Billing& Billing::Current() {
    if (!Installed()) Installed() = std::make_unique<LocalBilling>(LocalBillingSettings{});
    return *Installed();
}

void Billing::Install(std::unique_ptr<Billing> billing) { Installed() = std::move(billing); }

void Billing::Post(std::function<void()> callback) {
    pending_.push_back({std::move(callback), Time::frameCount()});
    if (!Pump()) {
        GameObject* go = GameObject::Create("(billing)");
        DontDestroyOnLoad(go);
        Pump() = go->AddComponent<BillingPump>();
    }
    Pump()->billing = this;
}

void Billing::DeliverDue() {
    const uint64_t frame = Time::frameCount();
    std::vector<std::function<void()>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->postedFrame == frame) {
            ++it;
            continue;
        }
        due.push_back(std::move(it->callback));
        it = pending_.erase(it);
    }
    for (auto& callback : due) callback();
}

}  // namespace wl
