#include "platform/engine/PostedCallbacks.h"

#include <map>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Statics.h"

namespace wl {

// Hands a service's posted callbacks over each frame; lives on a hidden object kept across scene loads.
class PostedCallbacksPump : public Behaviour {
public:
    PostedCallbacks* callbacks = nullptr;

protected:
    void Update() override {
        if (callbacks) callbacks->DeliverDue(Time::unscaledDeltaTime());
    }
};

namespace {

std::map<std::string, Ref<PostedCallbacksPump>>& Pumps() {
    static std::map<std::string, Ref<PostedCallbacksPump>> pumps;
    return pumps;
}

StaticReset reset{[] { Pumps().clear(); }};

}  // namespace

PostedCallbacks::~PostedCallbacks() {
    auto it = Pumps().find(pumpName_);
    if (it != Pumps().end() && it->second && it->second->callbacks == this) it->second->callbacks = nullptr;
}

void PostedCallbacks::Post(std::function<void()> callback, float delaySeconds) {
    pending_.push_back({std::move(callback), delaySeconds, Time::frameCount()});
    Ref<PostedCallbacksPump>& pump = Pumps()[pumpName_];
    if (!pump) {
        GameObject* go = GameObject::Create(pumpName_);
        DontDestroyOnLoad(go);
        pump = go->AddComponent<PostedCallbacksPump>();
    }
    pump->callbacks = this;
}

void PostedCallbacks::DeliverDue(float dt) {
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
