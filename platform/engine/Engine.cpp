// The engine's frame, the lifecycle of objects and components, deferred destroys and delayed calls.
#include "platform/engine/Engine.h"

#include <algorithm>
#include <queue>

#include "platform/engine/Input.h"
#include "platform/engine/InvokeScheduler.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"

namespace wl {
namespace {

// A destroy request with a delay. The Ref lets the target be freed earlier by other means: Get()
// then yields null, and Destroy ignores null.
struct DelayedDestroy {
    double due;
    Ref<Object> target;
};

struct EngineState {
    std::vector<Behaviour*> behaviours;  // in creation order; null where freed (compacted after destroys)
    // Behaviours whose Start has not run yet, including inactive ones, which stay here until they
    // are enabled. Slots may be null until FlushDestroys compacts the list.
    std::vector<Behaviour*> startQueue;
    std::vector<GameObject*> destroyQueue;
    std::vector<Component*> componentDestroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<GameObject*> builtObjects;  // made inside the open build scope, in creation order
    int buildDepth = 0;
    // Set when a slot in behaviours or startQueue was nulled; FlushDestroys then compacts both
    // lists and renumbers listIndex_.
    bool listsDirty = false;
    std::function<void()> inputHook;
    std::function<void()> renderHook;
    // Delayed calls
    std::vector<InvokeScheduler::Entry> heap;
    uint64_t nextInvokeSeq = 1;
};

EngineState& E() {
    static EngineState state;
    return state;
}

template <class Fn>
void ForEachBehaviour(GameObject* go, Fn&& fn) {
    for (auto& c : go->components())
        if (auto* b = c->AsBehaviour()) fn(b);
}

// The child list is copied after fn has run on the parent, so children added by fn are visited,
// while later changes to the list do not disturb the loop.
void Preorder(GameObject* go, const std::function<void(GameObject*)>& fn) {
    fn(go);
    auto children = go->transform()->children();
    for (Transform* c : children) Preorder(c->gameObject(), fn);
}

}  // namespace

// ---------------------------------------------------------------- creation and activation

bool Engine::InBuild() { return E().buildDepth > 0; }

Engine::BuildScope::BuildScope() { ++E().buildDepth; }

// Only the outermost scope activates anything. With an Instantiate inside a template's build, the
// depth goes 1, 2, 1, 0, and Awake runs for both trees only at 0.
Engine::BuildScope::~BuildScope() {
    auto& e = E();
    if (--e.buildDepth > 0) return;
    // The list is taken out first because an Awake below may open a build scope of its own, which
    // must start with an empty list and activate only its own objects.
    auto built = std::move(e.builtObjects);
    e.builtObjects.clear();
    std::vector<Ref<GameObject>> refs(built.begin(), built.end());
    for (auto& r : refs)
        if (GameObject* go = r.Get()) ActivateNew(go);
}

// Links a new object under its parent, or into the roots of the scene being built. Its transform
// must already exist. Only a root gets rootScene_, and a child takes over its parent's current
// active state.
void Engine::RegisterNewObject(GameObject* go, Transform* parent) {
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    } else {
        Scene* scene = SceneManager::BuildTarget();
        scene->roots_.push_back(go);
        go->rootScene_ = scene;
    }
    if (InBuild()) E().builtObjects.push_back(go);
}

void Engine::ComponentAdded(Component* c) {
    auto* b = c->AsBehaviour();
    if (!b) return;
    auto& e = E();
    b->listIndex_ = e.behaviours.size();
    e.behaviours.push_back(b);
    b->inStartQueue_ = true;
    e.startQueue.push_back(b);
    GameObject* go = c->gameObject();
    if (InBuild()) {
        // The object may predate the build and have only gained a component in it. It is listed
        // once, and behaviours that are already awoken do not get a second Awake when the scope
        // closes.
        if (std::find(e.builtObjects.begin(), e.builtObjects.end(), go) == e.builtObjects.end()) e.builtObjects.push_back(go);
        return;
    }
    if (go->activeInHierarchy() && !go->IsDestroying()) {
        // Set before the call, so an Awake that leads back into ActivateNew for the same object
        // does not run twice.
        b->awoken_ = true;
        b->Awake();
        b->RefreshEnabledState();
    }
}

void Engine::ActivateNew(GameObject* go) {
    if (!go->activeInHierarchy() || go->IsDestroying()) return;
    // The behaviours are collected as Refs before any callback runs, because an Awake may add,
    // destroy or deactivate components. The loop therefore checks each one again just before its
    // turn.
    std::vector<Ref<Behaviour>> list;
    ForEachBehaviour(go, [&](Behaviour* b) { list.push_back(b); });
    for (auto& r : list) {
        Behaviour* b = r.Get();
        if (!b || b->destroyCalled_ || !go->activeInHierarchy()) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        b->RefreshEnabledState();
    }
}

void Engine::ActivateSubtree(GameObject* root) {
    std::vector<Ref<GameObject>> objects;
    Preorder(root, [&](GameObject* g) { objects.push_back(g); });
    auto& built = E().builtObjects;
    for (auto& r : objects) {
        GameObject* go = r.Get();
        if (!go) continue;
        // Objects of an open build get their calls when the build closes.
        if (InBuild() && std::find(built.begin(), built.end(), go) != built.end()) continue;
        ActivateNew(go);
    }
}

// Changes no active flags itself. It has each behaviour re-evaluate its state, so the flags must
// be updated before this is called.
void Engine::DeactivateSubtree(GameObject* root) {
    std::vector<Ref<Behaviour>> list;
    Preorder(root, [&](GameObject* g) { ForEachBehaviour(g, [&](Behaviour* b) { list.push_back(b); }); });
    for (auto& r : list)
        if (Behaviour* b = r.Get()) b->RefreshEnabledState();
}

// ---------------------------------------------------------------- destruction

void Engine::MarkDestroy(GameObject* root) {
    if (root->IsDestroying()) return;
    std::vector<GameObject*> objects;
    Preorder(root, [&](GameObject* g) { objects.push_back(g); });
    // The whole subtree is flagged before any callback runs, so an OnDisable in the first object
    // already sees its descendants as being destroyed.
    for (GameObject* g : objects) {
        g->destroying_ = true;
        for (auto& c : g->components()) c->destroying_ = true;
    }
    for (GameObject* g : objects)
        ForEachBehaviour(g, [](Behaviour* b) {
            b->destroyCalled_ = true;
            b->CancelInvoke();
            b->RefreshEnabledState();
            RoutineRunner::StopAll(b);
        });
    // Only the root is queued; FreeObject walks down to the rest. The memory stays valid until
    // FlushDestroys, which is why code running in the same frame can still hold raw pointers.
    E().destroyQueue.push_back(root);
}

void Engine::MarkDestroy(Component* c) {
    if (c->IsDestroying()) return;
    if (c == c->gameObject()->transform()) {
        Debug::LogError("Destroying a transform is not allowed; destroy its object instead");
        return;
    }
    c->destroying_ = true;
    if (auto* b = c->AsBehaviour()) {
        b->destroyCalled_ = true;
        b->CancelInvoke();
        b->RefreshEnabledState();
        RoutineRunner::StopAll(b);
    }
    E().componentDestroyQueue.push_back(c);
}

// Ends a component's life but does not release its memory; the caller does that. OnDestroy is
// called only if Awake was. List slots are nulled instead of erased, so the listIndex_ of the
// other behaviours stays correct until the flush compacts the lists.
void Engine::FreeComponent(Component* c) {
    auto& e = E();
    if (auto* b = c->AsBehaviour()) {
        if (b->awoken_) b->OnDestroy();
        RoutineRunner::StopAll(b);
        if (b->listIndex_ < e.behaviours.size() && e.behaviours[b->listIndex_] == b) e.behaviours[b->listIndex_] = nullptr;
        if (b->inStartQueue_) std::replace(e.startQueue.begin(), e.startQueue.end(), b, static_cast<Behaviour*>(nullptr));
        e.listsDirty = true;
    }
}

void Engine::FreeObject(GameObject* root) {
    // OnDestroy for the whole subtree first, then free children before their parent.
    std::vector<GameObject*> objects;
    Preorder(root, [&](GameObject* g) { objects.push_back(g); });
    for (GameObject* g : objects)
        for (auto& c : g->components()) FreeComponent(c.get());
    root->transform()->Detach();
    // Walking the parent-first list backwards frees children before parents: A, B, C with C under
    // B under A is deleted as C, B, A.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject* g = *it;
        g->transform_->children_.clear();
        g->transform_->parent_ = nullptr;
        auto& built = E().builtObjects;
        // An object can be freed while a build scope is still open. Left in this list, its dead
        // pointer would be used when the scope closes.
        built.erase(std::remove(built.begin(), built.end(), g), built.end());
        delete g;
    }
}

void Engine::FlushDestroys() {
    auto& e = E();
    // Destroys requested by OnDestroy run in the same flush.
    while (!e.destroyQueue.empty() || !e.componentDestroyQueue.empty()) {
        // The queue is moved out because OnDestroy may request more destroys. Those land in the
        // emptied queue and are handled by the next round of the loop.
        auto components = std::move(e.componentDestroyQueue);
        e.componentDestroyQueue.clear();
        for (Component* c : components) {
            GameObject* go = c->gameObject();
            if (go->IsDestroying()) continue;  // freed with its object
            FreeComponent(c);
            auto& list = go->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
        }
        auto objects = std::move(e.destroyQueue);
        e.destroyQueue.clear();
        std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
        for (auto& r : refs) {
            GameObject* go = r.Get();
            if (!go) continue;
            // A child whose ancestor is also going is freed with it.
            bool ancestorGoing = false;
            for (Transform* p = go->transform()->parent(); p; p = p->parent())
                if (p->gameObject()->IsDestroying()) ancestorGoing = true;
            if (!ancestorGoing) FreeObject(go);
        }
    }
    if (e.listsDirty) {
        std::erase(e.behaviours, nullptr);
        // Compacting shifts positions, so each index is rewritten: [A, null, C] becomes [A, C],
        // and C moves from index 2 to 1.
        for (size_t i = 0; i < e.behaviours.size(); ++i) e.behaviours[i]->listIndex_ = i;
        std::erase(e.startQueue, nullptr);
        e.listsDirty = false;
    }
}

void Destroy(Object* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        // Until it is due, the object stays fully alive and is not marked as destroying. The list
        // is checked once per frame, so it goes at the end of the first frame whose game time has
        // reached the due time.
        E().delayedDestroys.push_back({Time::timeAsDouble() + delay, Ref<Object>(object)});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object))
        Engine::MarkDestroy(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        Engine::MarkDestroy(c);
}

void DestroyImmediate(Object* object) {
    Destroy(object, 0);
    // Flushes every pending destroy, not just the one for this object.
    Engine::FlushDestroys();
}

void DontDestroyOnLoad(GameObject* go) {
    if (go) Engine::KeepAcrossLoads(go);
}

void Engine::KeepAcrossLoads(GameObject* go) {
    // Only roots belong to a scene, so passing a child keeps its whole tree, from the topmost
    // ancestor down.
    GameObject* root = go->transform()->root()->gameObject();
    Scene& keep = SceneManager::DontDestroyOnLoadScene();
    if (root->rootScene_ == &keep) return;
    root->transform()->Detach();
    keep.roots_.push_back(root);
    root->rootScene_ = &keep;
}

GameObject* Instantiate(const TemplateRef& tmpl, Transform* parent) {
    if (!tmpl) {
        Debug::LogError("Instantiate: the template is missing");
        return nullptr;
    }
    // Stays open until the function returns, so Awake and OnEnable run after the template's build
    // and before the caller gets the object. Inside an outer build they wait for that one.
    Engine::BuildScope scope;
    GameObject* go = tmpl->rect ? GameObject::CreateUI(tmpl->name + "(Clone)", parent)
                                : GameObject::Create(tmpl->name + "(Clone)", parent);
    if (tmpl->build) tmpl->build(*go);
    return go;
}

void ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive) {
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        if (go->IsDestroying()) return;
        // Leaves the whole branch, since nothing below an inactive object is active in the
        // hierarchy.
        if (!includeInactive && !go->activeInHierarchy()) return;
        fn(go);
        for (Transform* c : go->transform()->children()) walk(c->gameObject());
    };
    for (Scene* s : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyOnLoadScene()}) {
        auto roots = s->GetRootGameObjects();
        for (GameObject* r : roots) walk(r);
    }
}

// ---------------------------------------------------------------- delayed calls

std::vector<InvokeScheduler::Entry>& InvokeScheduler::Heap() { return E().heap; }

namespace {
// Min-heap order: earliest due first, then the order of scheduling.
struct Later {
    bool operator()(const InvokeScheduler::Entry& a, const InvokeScheduler::Entry& b) const {
        // The comparison is reversed because the standard heap functions keep the largest element
        // in front. Of (due 1.0, seq 5), (1.0, 7) and (0.5, 9), the front is 0.5, followed by seq
        // 5 and then seq 7.
        if (a.due != b.due) return a.due > b.due;
        return a.seq > b.seq;
    }
};
}  // namespace

uint64_t InvokeScheduler::Schedule(Behaviour* owner, double due) {
    auto& e = E();
    uint64_t seq = e.nextInvokeSeq++;
    e.heap.push_back({due, seq, Ref<Behaviour>(owner)});
    std::push_heap(e.heap.begin(), e.heap.end(), Later{});
    return seq;
}

// Fires each due call at most once per frame. For a repeat due at 1.0 with rate 0.1 and now at
// 1.25, the call fires, is rescheduled for 1.1 with a new seq, and is set aside by the passStart
// check. It fires again next frame, so missed repeats are caught up one per frame and a short rate
// cannot keep this loop running forever.
void InvokeScheduler::FireDue() {
    auto& e = E();
    const double now = Time::timeAsDouble();
    const uint64_t passStart = e.nextInvokeSeq;  // calls scheduled while firing wait for the next frame
    std::vector<Entry> deferred;
    while (!e.heap.empty() && e.heap.front().due <= now + 1e-9) {
        std::pop_heap(e.heap.begin(), e.heap.end(), Later{});
        Entry entry = e.heap.back();
        e.heap.pop_back();
        if (entry.seq >= passStart) {
            deferred.push_back(entry);
            continue;
        }
        Behaviour* b = entry.owner.Get();
        if (!b || b->destroyCalled_) continue;
        auto it = std::find_if(b->invokes_.begin(), b->invokes_.end(),
                               [&](const Behaviour::PendingInvoke& p) { return p.seq == entry.seq; });
        // Cancelling removes only the behaviour's own record. The heap entry stays until it is due
        // and is dropped here when no record has its seq.
        if (it == b->invokes_.end()) continue;  // cancelled
        Behaviour::PendingInvoke pending = *it;
        b->invokes_.erase(it);
        if (pending.repeatRate > 0) {
            // Counted from the due time instead of now, so late frames do not make the rhythm
            // drift. It is scheduled before the call, so the method can cancel its own repetition.
            uint64_t seq = Schedule(b, entry.due + pending.repeatRate);
            b->invokes_.push_back({seq, pending.method, pending.repeatRate});
        }
        // Copied because the method may register others, and a growing methods_ would move the
        // function while it runs.
        auto call = b->methods_[static_cast<size_t>(pending.method)].call;
        call();
    }
    for (auto& d : deferred) {
        e.heap.push_back(d);
        std::push_heap(e.heap.begin(), e.heap.end(), Later{});
    }
}

// Counts the behaviours' own records, because the heap can still hold cancelled entries.
size_t InvokeScheduler::PendingCount() {
    size_t n = 0;
    for (Behaviour* b : E().behaviours)
        if (b) n += b->invokes_.size();
    return n;
}

void InvokeScheduler::Clear() { E().heap.clear(); }

// ---------------------------------------------------------------- the frame

void Engine::SetInputHook(std::function<void()> hook) { E().inputHook = std::move(hook); }
void Engine::SetRenderHook(std::function<void()> hook) { E().renderHook = std::move(hook); }

void Engine::PumpInput() {
    if (E().inputHook) E().inputHook();
}

void Engine::Frame(float dt) { Frame(dt, Time::realtime_ + std::clamp(dt, 0.0f, Time::maximumDeltaTime)); }

void Engine::Frame(float dt, double realtimeSinceStartup) {
    auto& e = E();
    dt = std::clamp(dt, 0.0f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime_ = dt;
    // With a time scale of 0, game time stands still: fixed steps and delayed calls stop coming
    // due, while Update and LateUpdate still run.
    Time::deltaTime_ = dt * Time::timeScale_;
    // Real time never runs backwards, even if the caller passes an earlier reading.
    Time::realtime_ = std::max(Time::realtime_, realtimeSinceStartup);
    Time::unscaledTime_ += dt;
    Time::time_ += Time::deltaTime_;
    ++Time::frameCount_;

    if (e.inputHook) e.inputHook();  // the backend queues what the window received
    Input::ProcessFrame();

    // Fixed steps catch up with game time.
    while (Time::fixedTime_ + Time::fixedDeltaTime_ <= Time::time_ + 1e-9) {
        // The remainder carries over. With 0.02 s steps, a first frame of 0.05 s runs steps at
        // 0.02 and 0.04, and the last 0.01 counts towards the next frame. The small tolerance
        // keeps rounding from delaying a step by a frame.
        Time::fixedTime_ += Time::fixedDeltaTime_;
        auto snapshot = e.behaviours;
        for (Behaviour* b : snapshot)
            if (b && b->started_ && b->enabledState_) b->FixedUpdate();
        RoutineRunner::Step(RoutineRunner::Phase::FixedUpdate);
    }

    {
        // Works on a copy, so a behaviour created inside a Start waits for the next frame.
        // Disabled ones are skipped but stay queued.
        auto pending = e.startQueue;
        for (Behaviour* b : pending) {
            if (!b || b->started_ || !b->enabledState_) continue;
            b->started_ = true;
            b->inStartQueue_ = false;
            std::replace(e.startQueue.begin(), e.startQueue.end(), b, static_cast<Behaviour*>(nullptr));
            e.listsDirty = true;
            b->Start();
        }
    }
    {
        // The copy guards against the list growing during the calls. State is read again per
        // behaviour, so one disabled by an earlier Update in this pass is skipped.
        auto snapshot = e.behaviours;
        for (Behaviour* b : snapshot)
            if (b && b->started_ && b->enabledState_) b->Update();
    }
    RoutineRunner::Step(RoutineRunner::Phase::Frame);
    InvokeScheduler::FireDue();
    Tweens::Update();
    {
        auto snapshot = e.behaviours;
        for (Behaviour* b : snapshot)
            if (b && b->started_ && b->enabledState_) b->LateUpdate();
    }
    if (e.renderHook) e.renderHook();
    RoutineRunner::Step(RoutineRunner::Phase::EndOfFrame);

    if (!e.delayedDestroys.empty()) {
        // Moved out because Destroy can run OnDisable, which may add new delayed destroys while
        // this loop is running.
        auto list = std::move(e.delayedDestroys);
        e.delayedDestroys.clear();
        for (auto& d : list) {
            if (d.due <= Time::timeAsDouble() + 1e-9)
                Destroy(d.target.Get(), 0);
            else
                e.delayedDestroys.push_back(d);
        }
    }
    FlushDestroys();
    SceneManager::EndOfFrame();
}

namespace {
std::vector<ApplicationPauseListener*>& PauseListeners() {
    static std::vector<ApplicationPauseListener*> listeners;
    return listeners;
}
}  // namespace

// There is no way to unregister, so a listener must live as long as the process.
void Engine::AddPauseListener(ApplicationPauseListener* listener) { PauseListeners().push_back(listener); }

void Engine::ApplicationPause(bool paused) {
    for (ApplicationPauseListener* l : PauseListeners()) l->OnApplicationPause(paused);
    std::vector<Ref<Behaviour>> list(E().behaviours.begin(), E().behaviours.end());
    // Only Awake is required, so disabled and inactive behaviours get the notice too.
    for (auto& r : list)
        if (Behaviour* b = r.Get(); b && b->awoken_ && !b->destroyCalled_) b->OnApplicationPause(paused);
}

void Engine::ApplicationQuit() {
    std::vector<Ref<Behaviour>> list(E().behaviours.begin(), E().behaviours.end());
    for (auto& r : list)
        if (Behaviour* b = r.Get(); b && b->awoken_ && !b->destroyCalled_) b->OnApplicationQuit();
}

size_t Engine::BehaviourCount() {
    size_t n = 0;
    for (Behaviour* b : E().behaviours) n += b ? 1 : 0;
    return n;
}

size_t Engine::PendingInvokeCount() { return InvokeScheduler::PendingCount(); }

// Order matters: objects are destroyed first, so their OnDisable and OnDestroy still find events,
// time and statics in place, and those are reset afterwards. The input and render hooks and the
// pause listeners are not cleared here.
void Engine::ResetAll() {
    auto& e = E();
    e.buildDepth = 0;
    e.builtObjects.clear();
    for (Scene* s : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyOnLoadScene()}) {
        auto roots = s->GetRootGameObjects();
        for (GameObject* r : roots) MarkDestroy(r);
    }
    e.delayedDestroys.clear();
    FlushDestroys();
    RoutineRunner::Clear();
    InvokeScheduler::Clear();
    Tweens::Clear();
    Resources::UnloadAll();  // cached assets may belong to a backend that is going away
    SceneManager::Reset();
    e.behaviours.clear();
    e.startQueue.clear();
    Time::deltaTime_ = Time::unscaledDeltaTime_ = 0;
    Time::time_ = Time::unscaledTime_ = Time::realtime_ = Time::fixedTime_ = 0;
    Time::frameCount_ = 0;
    Time::timeScale_ = 1;
    EventBase::ClearAll();
    ResetAllStatics();
}

}  // namespace wl
