// Component: a piece attached to a GameObject. Behaviour: a component with lifecycle calls,
// delayed calls by method name and frame-stepped routines.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace wl {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    template <class T>
    T* GetComponent() const;
    // The behaviour this component is, or null (cheaper than a dynamic_cast in the engine's loops).
    Behaviour* AsBehaviour();

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    bool isBehaviour_ = false;
};

// Lifecycle, in this fixed order for one behaviour:
//   Awake        once, when its object is first active in the hierarchy (also when the
//                behaviour itself is disabled). Inside a template or scene build it runs
//                after the whole build, so wiring set by the builder is visible.
//   OnEnable     each time it becomes enabled and active in the hierarchy (right after Awake).
//   Start        once, before its first Update, in the frame's start step; a behaviour made
//                during an Update starts on the next frame.
//   FixedUpdate / Update / LateUpdate   every frame while enabled and active.
//   OnDisable    each time it stops being enabled and active (also at destroy).
//   OnDestroy    once, at the end of the frame in which it was destroyed, if it was awoken.
// Siblings on one object are called in the order they were added; a subtree is walked parent first.
// Delayed calls (Invoke) keep firing while the behaviour is disabled and end with its destroy;
// routines end when it is disabled or destroyed.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return enabledState_; }

    // Methods callable by name (Invoke, SendMessage). Register in the constructor.
    void RegisterMethod(const std::string& name, std::function<void()> method);
    bool HasMethod(const std::string& name) const { return FindMethod(name) >= 0; }
    // Calls a registered method; false when this behaviour has none of that name.
    bool CallMethod(const std::string& name);

    // Delayed calls by method name, on game time. Same-time calls fire in scheduling order.
    void Invoke(const std::string& name, float seconds);
    void InvokeRepeating(const std::string& name, float seconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const { return !invokes_.empty(); }

    // Frame-stepped routines: runs `routine` at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

protected:
    Behaviour() { isBehaviour_ = true; }
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class InvokeScheduler;
    struct Method {
        std::string name;
        std::function<void()> call;
    };
    struct PendingInvoke {
        uint64_t seq;
        int method;
        float repeatRate;  // < 0: once
    };
    int FindMethod(const std::string& name) const;
    void RefreshEnabledState();

    std::vector<Method> methods_;
    std::vector<PendingInvoke> invokes_;
    bool enabled_ = true;
    bool enabledState_ = false;  // OnEnable has been called and OnDisable not since
    bool awoken_ = false;
    bool started_ = false;
    bool inStartQueue_ = false;
    bool destroyCalled_ = false;
    size_t listIndex_ = 0;  // position in the engine's behaviour list
};

inline Behaviour* Component::AsBehaviour() { return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr; }

}  // namespace wl
