// CanvasGroup: alpha, raycast blocking and interactability for a whole subtree of UI.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Graphic.h"

namespace wl {

class GameObject;

class CanvasGroup : public Behaviour, public AlphaTarget, public IAlphaGroup {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // When set, groups above this one do not affect it.
    bool ignoreParentGroups = false;

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    float GroupAlpha() const override { return alpha; }
    bool IgnoreParentGroups() const override { return ignoreParentGroups; }

    // Product of the alpha of the enabled groups on `go` and its ancestors.
    static float GroupAlphaAt(const GameObject* go);
    // False when an enabled group on `go` or above has blocksRaycasts off.
    static bool RaycastsAllowed(const GameObject* go);
    // False when an enabled group on `go` or above is not interactable.
    static bool InteractableAt(const GameObject* go);
};

}  // namespace wl
