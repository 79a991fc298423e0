// The engine: one frame in a fixed order, object creation and destruction, and the app-wide reset.
//
// One frame, in order: input events -> fixed steps (0.02 s each, accumulated) -> Start of new
// behaviours -> Update -> routines waiting for the next frame or for seconds -> delayed calls that
// are due -> tweens -> LateUpdate -> render -> end-of-frame routines -> deferred destroys and
// scene loads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"

namespace wl {

// A service under the game that follows the application's pause (the sound output): registered once,
// for the life of the process, and told before the behaviours are.
class ApplicationPauseListener {
public:
    virtual ~ApplicationPauseListener() = default;
    virtual void OnApplicationPause(bool paused) = 0;
};

class Engine {
public:
    // Advances one frame by dt seconds of unscaled time (clamped to Time::maximumDeltaTime); the
    // real time advances by the same step.
    static void Frame(float dt);
    // The same, with the real seconds since the engine started read from a clock.
    static void Frame(float dt, double realtimeSinceStartup);
    // Runs the input hook outside a frame (a paused game still hears its window).
    static void PumpInput();

    // Hooks the app sets: input (start of frame) and render (after LateUpdate).
    static void SetInputHook(std::function<void()> hook);
    static void SetRenderHook(std::function<void()> hook);

    // Destroys every object, routine and pending call, clears events and cached assets (templates
    // and loaders stay registered), resets time and every registered app-lifetime static. Tests
    // call it between cases.
    static void ResetAll();

    // Delivers the pause/resume and quit notices to every live behaviour (and the pause to every
    // registered pause listener).
    static void ApplicationPause(bool paused);
    static void ApplicationQuit();
    static void AddPauseListener(ApplicationPauseListener* listener);

    static size_t BehaviourCount();
    static size_t PendingInvokeCount();

    // While a build scope is open, Awake/OnEnable of new components wait until it closes.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend class SceneManager;
    friend void Destroy(Object* object, float delay);
    friend void DestroyImmediate(Object* object);
    friend void DontDestroyOnLoad(GameObject* go);

    static void RegisterNewObject(GameObject* go, Transform* parent);
    static void ComponentAdded(Component* c);
    static void ActivateNew(GameObject* go);  // Awake/OnEnable after creation or a build
    static void ActivateSubtree(GameObject* go);
    static void DeactivateSubtree(GameObject* go);
    static void MarkDestroy(GameObject* go);
    static void MarkDestroy(Component* c);
    static void FreeObject(GameObject* go);
    static void FreeComponent(Component* c);
    static void FlushDestroys();
    static void KeepAcrossLoads(GameObject* go);
    static bool InBuild();
};

// Destroys an object (with its children) or a component at the end of the frame, or after `delay`.
void Destroy(Object* object, float delay = 0);
// Destroys at once (tools and teardown only; never during the object's own callbacks).
void DestroyImmediate(Object* object);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* go);
// Builds a new object tree from a template, under `parent` (scene root when null).
GameObject* Instantiate(const TemplateRef& tmpl, Transform* parent = nullptr);

// Every object of the loaded scenes, roots in scene order, each subtree parent first.
void ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    ForEachObject(
        [&](GameObject* go) {
            if (!found) found = go->GetComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    ForEachObject(
        [&](GameObject* go) {
            for (T* t : go->GetComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}

}  // namespace wl
