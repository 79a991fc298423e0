// The installed ad network and the delivery of its callbacks on later frames.
#include "platform/sdk/AdNetwork.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Statics.h"
#include "platform/sdk/HouseAdNetwork.h"

namespace wl {

// Hands the network's posted callbacks over each frame; lives on a hidden object kept across scene loads.
class AdNetworkPump : public Behaviour {
public:
    AdNetwork* network = nullptr;

protected:
    void Update() override {
        if (network) network->DeliverDue(Time::unscaledDeltaTime());
    }
};

namespace {

std::unique_ptr<AdNetwork>& Installed() {
    static std::unique_ptr<AdNetwork> network;
    return network;
}

Ref<AdNetworkPump>& Pump() {
    static Ref<AdNetworkPump> pump;
    return pump;
}

StaticReset reset{[] {
    Installed().reset();
    Pump().Reset();
}};

}  // namespace

AdNetwork::~AdNetwork() {
    if (Pump() && Pump()->network == this) Pump()->network = nullptr;
}

AdNetwork& AdNetwork::Current() {
    if (!Installed()) Installed() = std::make_unique<HouseAdNetwork>(HouseAdSettings{0, 0, 1});  // no inventory, at once
    return *Installed();
}

void AdNetwork::Install(std::unique_ptr<AdNetwork> network) { Installed() = std::move(network); }

void AdNetwork::Post(std::function<void()> callback, float delaySeconds) {
    pending_.push_back({std::move(callback), delaySeconds, Time::frameCount()});
    if (!Pump()) {
        GameObject* go = GameObject::Create("(ad network)");
        DontDestroyOnLoad(go);
        Pump() = go->AddComponent<AdNetworkPump>();
    }
    Pump()->network = this;
}

void AdNetwork::DeliverDue(float dt) {
    const uint64_t frame = Time::frameCount();
    std::vector<std::function<void()>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->postedFrame == frame) {  // posted during this frame: wait for the next one
            ++it;
            continue;
        }
        it->remaining -= dt;
        if (it->remaining <= 0) {
            due.push_back(std::move(it->callback));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : due) fn();  // a callback may post more; those wait for a later frame
}

}  // namespace wl
