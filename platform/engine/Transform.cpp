// Transform: local and world placement and the parent/child links.
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace wl {

// Computes 2D placement through a tree of transforms and keeps the tree's links consistent. World
// values are not cached: each query walks up the parents and combines their local values, so a
// change to a parent shows at once in its children. A child is listed in its parent's children_,
// while a root is listed in its scene's roots_ and remembers that scene in rootScene_. SetParent
// moves an object between these lists, with Detach removing the old link before the new one is
// made.
Affine Affine::TRS(Vector3 t, float degreesZ, Vector3 s) {
    Affine m;
    float r = degreesZ * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    // The axes are scaled first and then rotated; s.z has no part in the matrix. With 90 degrees
    // and scale (2, 3) the x axis becomes about (0, 2) and the y axis about (-3, 0).
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = t.x;
    m.ty = t.y;
    m.tz = t.z;
    return m;
}

Affine Affine::Inverse() const {
    Affine r;
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        // A zero scale maps everything to one point; invert as if it were tiny so callers get finite values.
        det = det < 0 ? -1e-12f : 1e-12f;
    }
    float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The offset must be undone in the inverted axes: with scale 2 and tx 10, r.tx is -5, so a
    // world x of 14 maps to 7 - 5 = 2.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// The walk starts at this transform, so it counts as its own child. SetParent relies on that to
// refuse an object as its own parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Roots have no parent list, so a temporary one is built from the scene's root objects. Without a
// parent or scene the index is 0.
int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> roots;
    if (parent_) {
        list = &parent_->children_;
    } else if (Scene* s = gameObject()->scene()) {
        for (GameObject* g : s->GetRootGameObjects()) roots.push_back(g->transform());
        list = &roots;
    }
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::find(list.begin(), list.end(), this));
        // Clamped after the removal, when the list is one shorter: among 4 siblings, index 3 or
        // higher means last.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, this);
    } else if (Scene* s = gameObject()->scene()) {
        auto& list = s->roots_;
        list.erase(std::find(list.begin(), list.end(), gameObject()));
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, gameObject());
    }
}

// Any index beyond the list is clamped to the end, so a huge one will do.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes the first child matching each name and does not go back to try a sibling of the same name.
// An empty path gives this transform, and a missing name gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Affine Transform::WorldMatrix() const {
    Affine m = LocalMatrix();
    // Each parent is multiplied on the left, so a point passes through the innermost transform
    // first.
    for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition();
    return parent_->WorldMatrix().Apply(localPosition());
}

void Transform::SetPosition(Vector3 world) {
    if (!parent_)
        SetLocalPosition(world);
    else
        SetLocalPosition(parent_->WorldMatrix().Inverse().Apply(world));
}

// Multiplies scales per axis and ignores rotation, so under a rotated parent with uneven scale it
// only approximates the true world scale.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

// Angles are summed without wrapping: 200 under a parent at 200 gives 400.
float Transform::eulerZ() const {
    float z = localEulerZ_;
    for (const Transform* p = parent_; p; p = p->parent_) z += p->localEulerZ_;
    return z;
}

void Transform::SetEulerZ(float degrees) { localEulerZ_ = degrees - (parent_ ? parent_->eulerZ() : 0.0f); }

// Leaves the object in neither a parent's list nor a scene's roots, so SetParent must link it
// again straight away.
void Transform::Detach() {
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        parent_ = nullptr;
    } else if (Scene* s = gameObject()->rootScene_) {
        auto& list = s->roots_;
        list.erase(std::remove(list.begin(), list.end(), gameObject()), list.end());
        gameObject()->rootScene_ = nullptr;
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A null parent is no change only when the object is already a scene root; one not yet in a
    // scene goes on to be added.
    if (parent == parent_ && (parent || gameObject()->rootScene_)) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // World values and the scene are read before Detach, because they depend on the link it cuts.
    Vector3 world = position();
    float worldZ = eulerZ();
    Vector3 lossy = lossyScale();
    Scene* scene = gameObject()->scene();
    Detach();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
    } else {
        Scene* target = scene ? scene : &SceneManager::GetActiveScene();
        target->roots_.push_back(gameObject());
        gameObject()->rootScene_ = target;
    }
    if (worldPositionStays) {
        SetPosition(world);
        SetEulerZ(worldZ);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 needs a local 3. Where the parent scale is
        // nearly zero, the world value is used as it is instead of dividing.
        auto safe = [](float a, float b) { return std::fabs(b) < 1e-9f ? a : a / b; };
        localScale_ = {safe(lossy.x, ps.x), safe(lossy.y, ps.y), safe(lossy.z, ps.z)};
    }
    bool parentActive = parent_ ? parent_->gameObject()->activeInHierarchy() : true;
    // Taken before the update, so the subtree is activated or deactivated only when the move
    // really changes its state.
    bool was = gameObject()->activeInHierarchy();
    gameObject()->UpdateActiveInHierarchy(parentActive);
    if (was != gameObject()->activeInHierarchy()) {
        if (gameObject()->activeInHierarchy())
            Engine::ActivateSubtree(gameObject());
        else
            Engine::DeactivateSubtree(gameObject());
    }
}

}  // namespace wl
