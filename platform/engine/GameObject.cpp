// GameObject: creation, activation and messages by name.
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"

namespace wl {

// Builds the nodes of the scene tree, switches them on and off, and finds or messages them by
// name. Creation runs through CreateWith, which registers the new object with the engine, and
// Attach reports components added later. Each object caches whether it is active in the hierarchy;
// SetActive refreshes that cache over the subtree before the engine activates or deactivates it.
// The transform goes into components_, which owns it, while transform_ only borrows it.
GameObject::GameObject(std::string name, bool rect) : name_(std::move(name)) {
    std::unique_ptr<Transform> t = rect ? std::unique_ptr<Transform>(new RectTransform()) : std::make_unique<Transform>();
    transform_ = t.get();
    transform_->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::CreateWith(std::string name, Transform* parent, bool rect) {
    auto* go = new GameObject(std::move(name), rect);  // freed by the engine's deferred destroy
    Engine::RegisterNewObject(go, parent);
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) { return CreateWith(std::move(name), parent, false); }
GameObject* GameObject::CreateUI(std::string name, Transform* parent) { return CreateWith(std::move(name), parent, true); }

// Climbs to the root first, because a child's own rootScene_ is not set.
Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->transform_->parent()) g = g->transform_->parent()->gameObject();
    return g->rootScene_;
}

// The back pointer and the ownership are in place before the engine hears of the component, so
// code run from ComponentAdded can already reach both. The raw pointer is taken first because the
// move empties the unique_ptr.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    Engine::ComponentAdded(raw);
}

// Changes flags only and notifies nobody. A child keeps its own activeSelf_, so one switched off
// by itself stays off when its parent comes back on.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (Transform* c : transform_->children()) c->gameObject()->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    bool was = activeInHierarchy_;
    Transform* p = transform_->parent();
    // A root has no parent to hold it back, so it counts as having an active one.
    UpdateActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
    // Under an inactive parent only activeSelf_ changes, so there is nothing to report to the
    // engine.
    if (was == activeInHierarchy_) return;
    if (activeInHierarchy_)
        Engine::ActivateSubtree(this);
    else
        Engine::DeactivateSubtree(this);
}

bool GameObject::SendMessage(const std::string& method) const {
    bool received = false;
    // Receivers may add or destroy components: walk a snapshot of handles.
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : components_)
        if (auto* b = c->AsBehaviour(); b && !b->IsDestroying() && b->HasMethod(method)) receivers.push_back(b);
    // The call stands left of the ||, so later receivers still run after one has returned true. A
    // handle that no longer resolves is skipped.
    for (auto& r : receivers)
        if (Behaviour* b = r.Get()) received = b->CallMethod(method) || received;
    return received;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    size_t slash = name.find('/');
    if (slash == std::string_view::npos) {
        ForEachObject(
            [&](GameObject* go) {
                if (!found && go->name() == name) found = go;
            },
            false);
        return found;
    }
    // For "A/B/C" the root must be named "A", and "B/C" is looked up below it.
    std::string_view first = name.substr(0, slash);
    for (Scene* s : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyOnLoadScene()})
        for (GameObject* root : s->GetRootGameObjects()) {
            if (root->name() != first || !root->activeInHierarchy() || root->IsDestroying()) continue;
            // A failed or inactive match does not end the search: another root of the same name
            // may still hold the path.
            if (Transform* t = root->transform()->Find(name.substr(slash + 1)))
                if (t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    return nullptr;
}

}  // namespace wl
