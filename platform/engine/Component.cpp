// Component and Behaviour: enabled state, methods by name, delayed calls and routines.
#include "platform/engine/Component.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/InvokeScheduler.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Debug.h"

namespace wl {

// Gives behaviours their enabled state, methods callable by name, delayed calls and routines.
// Several conditions fold into one effective state, and OnEnable or OnDisable runs only when that
// state flips. Delayed calls refer to registered methods by their index in methods_ and pair it
// with a sequence number from InvokeScheduler; cancelling drops the behaviour's own record.
// Routines are handed to RoutineRunner with this behaviour as owner.
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    RefreshEnabledState();
}

// Call after any input to the state changes. A behaviour enabled before it has awoken only stores
// the wish; OnEnable follows from a later refresh.
void Behaviour::RefreshEnabledState() {
    const bool want = enabled_ && awoken_ && !destroyCalled_ && gameObject() && gameObject()->activeInHierarchy();
    if (want == enabledState_) return;
    // Stored before the callbacks so they may change the state again: if OnEnable disables the
    // behaviour, the nested refresh sees a flip and runs OnDisable.
    enabledState_ = want;
    if (want) {
        OnEnable();
    } else {
        // Disabling ends routines but leaves pending invokes in place.
        StopAllCoroutines();
        OnDisable();
    }
}

// Registering a known name replaces the method in its slot, so indexes held by pending invokes
// stay valid and reach the new method.
void Behaviour::RegisterMethod(const std::string& name, std::function<void()> method) {
    int i = FindMethod(name);
    if (i >= 0)
        methods_[i].call = std::move(method);
    else
        methods_.push_back({name, std::move(method)});
}

int Behaviour::FindMethod(const std::string& name) const {
    for (size_t i = 0; i < methods_.size(); ++i)
        if (methods_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Behaviour::CallMethod(const std::string& name) {
    int i = FindMethod(name);
    if (i < 0) return false;
    auto call = methods_[i].call;  // the method may re-register itself
    call();
    return true;
}

// A negative repeat rate marks a call that fires once.
void Behaviour::Invoke(const std::string& name, float seconds) { InvokeRepeating(name, seconds, -1.0f); }

void Behaviour::InvokeRepeating(const std::string& name, float seconds, float repeatRate) {
    int method = FindMethod(name);
    if (method < 0) {
        Debug::LogError("Invoke: \"" + name + "\" is not a registered method of the behaviour on \"" +
                        (gameObject() ? gameObject()->name() : std::string("?")) + "\"");
        return;
    }
    if (destroyCalled_) return;
    if (repeatRate == 0) repeatRate = -1;  // a zero rate would fire forever within one frame
    // A negative delay counts as zero: -2 s asked at time 10 is due at 10.
    uint64_t seq = InvokeScheduler::Schedule(this, Time::timeAsDouble() + std::max(0.0f, seconds));
    invokes_.push_back({seq, method, repeatRate});
}

void Behaviour::CancelInvoke() { invokes_.clear(); }

void Behaviour::CancelInvoke(const std::string& name) {
    int method = FindMethod(name);
    if (method < 0) return;
    std::erase_if(invokes_, [&](const PendingInvoke& p) { return p.method == method; });
}

bool Behaviour::IsInvoking(const std::string& name) const {
    int method = FindMethod(name);
    return method >= 0 && std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) { return p.method == method; });
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // Only an active object is required; a behaviour with enabled_ false can still start a
    // routine. On refusal the caller gets an empty handle.
    if (destroyCalled_ || !gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogError("StartCoroutine: the behaviour on \"" + (gameObject() ? gameObject()->name() : std::string("?")) +
                        "\" is not active, the routine does not start");
        return {};
    }
    return RoutineRunner::Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) { RoutineRunner::Stop(handle); }

void Behaviour::StopAllCoroutines() { RoutineRunner::StopAll(this); }

}  // namespace wl
