// CanvasGroup: walks of the ancestors that combine group alpha, blocking and interactability.
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace wl {

namespace {
// Answers what the groups around an object add up to: each query climbs from the object through
// ParentOf to the root, skips disabled groups and ends at the first object with a group that
// ignores its parents.
const GameObject* ParentOf(const GameObject* go) {
    Transform* p = go->transform()->parent();
    return p ? p->gameObject() : nullptr;
}
}  // namespace

float CanvasGroup::GroupAlphaAt(const GameObject* go) {
    float a = 1;
    for (; go; go = ParentOf(go)) {
        bool stop = false;
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            a *= g->alpha;
            // Only noted here, so other groups on the same object still count.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return a;
}

// With no enabled group on the way up, the answer is true.
bool CanvasGroup::RaycastsAllowed(const GameObject* go) {
    for (; go; go = ParentOf(go)) {
        bool stop = false;
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->blocksRaycasts) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

bool CanvasGroup::InteractableAt(const GameObject* go) {
    for (; go; go = ParentOf(go)) {
        bool stop = false;
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // One refusal settles it; alpha, in contrast, has to be multiplied along the whole
            // path.
            if (!g->interactable) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace wl
