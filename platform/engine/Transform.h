// Transform: position, scale and z rotation of an object relative to its parent, and the tree links.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace wl {

class RectTransform;

// A 2D affine map (rotation about z, scale, translation) plus a z offset.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // [a c; b d] columns: x axis (a,b), y axis (c,d)
    float tx = 0, ty = 0, tz = 0;
    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vector3 ApplyVector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, v.z}; }
    Affine operator*(const Affine& o) const {
        Affine r;
        r.a = a * o.a + c * o.b;
        r.b = b * o.a + d * o.b;
        r.c = a * o.c + c * o.d;
        r.d = b * o.c + d * o.d;
        r.tx = a * o.tx + c * o.ty + tx;
        r.ty = b * o.tx + d * o.ty + ty;
        r.tz = o.tz + tz;
        return r;
    }
    Affine Inverse() const;
    static Affine TRS(Vector3 t, float degreesZ, Vector3 s);
};

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override = default;

    Transform* parent() const { return parent_; }
    // Moves this transform under `parent` (null: to the scene root), last among its siblings.
    // With worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a path of names separated by "/"; inactive children count too.
    Transform* Find(std::string_view path) const;

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 lossyScale() const;
    // Rotation about z, in degrees.
    float localEulerZ() const { return localEulerZ_; }
    void SetLocalEulerZ(float degrees) { localEulerZ_ = degrees; }
    float eulerZ() const;
    void SetEulerZ(float degrees);

    Affine LocalMatrix() const { return Affine::TRS(localPosition(), localEulerZ_, localScale_); }
    Affine WorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldMatrix().Inverse().Apply(world); }
    Vector3 TransformVector(Vector3 local) const { return WorldMatrix().ApplyVector(local); }

    virtual RectTransform* AsRect() { return nullptr; }

protected:
    Vector3 localPosition_{};

private:
    friend class GameObject;
    friend class Engine;
    void Detach();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localScale_{1, 1, 1};
    float localEulerZ_ = 0;
};

}  // namespace wl
