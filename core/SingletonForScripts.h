// A base for a component type that exists once in the loaded scenes, found or created on first use.
#pragma once

#include <string>
#include <typeinfo>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/base/Statics.h"

// T derives from SingletonForScripts<T>; a T that overrides Awake calls SingletonForScripts<T>::Awake first.
template <class T>
class SingletonForScripts : public wl::Behaviour {
public:
    static T* Instance() {
        EnsureReset();
        if (!held_) {
            if (T* found = wl::FindObjectOfType<T>()) {
                held_ = found;
            } else {
                // A hidden object of its own that no scene owns: nothing refers to it by name, and it outlives
                // every scene load, so the instance is made (and set up) once per run.
                wl::GameObject* go = wl::GameObject::Create(std::string("(singleton) ") + typeid(T).name());
                wl::DontDestroyOnLoad(go);
                T* made = go->AddComponent<T>();
                held_ = made;
            }
        }
        return held_.Get();
    }

protected:
    void Awake() override {
        EnsureReset();
        T* self = static_cast<T*>(this);
        if (held_ && held_.Get() != self) {
            wl::Destroy(gameObject());
            return;
        }
        held_ = self;
    }

private:
    static void EnsureReset() {
        static wl::StaticReset reset{[] { held_.Reset(); }};
    }
    static inline wl::Ref<T> held_;
};
