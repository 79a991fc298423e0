// SingeltonBase: a base for an adapter component found in the loaded scenes or made on first use.
#pragma once

#include <string>
#include <typeinfo>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/base/Statics.h"

// T derives from SingeltonBase<T>; a T that overrides Awake calls SingeltonBase<T>::Awake first. Unlike
// SingletonForScripts, a second T is left alone: it neither replaces the first nor destroys itself.
template <class T>
class SingeltonBase : public wl::Behaviour {
public:
    static T* Instance() {
        EnsureReset();
        if (!held_) {
            if (T* found = wl::FindObjectOfType<T>(true)) {
                held_ = found;
            } else {
                // An object of its own that no scene owns, so it outlives every scene load.
                wl::GameObject* go = wl::GameObject::Create(std::string("(adapter) ") + typeid(T).name());
                wl::DontDestroyOnLoad(go);
                held_ = go->AddComponent<T>();
            }
        }
        return held_.Get();
    }

protected:
    void Awake() override {
        EnsureReset();
        if (!held_) held_ = static_cast<T*>(this);
    }

private:
    static void EnsureReset() {
        static wl::StaticReset reset{[] { held_.Reset(); }};
    }
    static inline wl::Ref<T> held_;
};
