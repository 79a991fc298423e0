// Selectable: keeps the target graphic's tint and scale in step with pressed and interactable.
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace wl {

namespace {
// Shows the pressed and disabled states by tinting and scaling a target graphic. Pointer events
// set two flags, and ApplyLook moves the tint towards 1 only while both hold, so sliding off the
// control ends the pressed look but not the press. RefreshBaseLook must capture the resting colour
// and scale first: looks are computed from those, not from the graphic's present values, so
// repeated writes do not add up.
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    RefreshBaseLook();
}

void Selectable::RefreshBaseLook() {
    if (Graphic* g = targetGraphic.Get()) {
        baseColor_ = g->color;
        baseScale_ = g->transform()->localScale();
        captured_ = true;
        // -1 lies outside the tint's 0 to 1 range, so the next ApplyLook sees a change and writes.
        appliedTint_ = -1;
    }
}

void Selectable::OnEnable() { ApplyLook(true); }

void Selectable::OnDisable() {
    pressed_ = false;
    inside_ = false;
    tint_ = 0;
    // Writes the resting look at once instead of leaving a half-finished fade on the graphic.
    ApplyLook(true);
}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) pressed_ = false;
    ApplyLook(true);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(gameObject()); }

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    inside_ = true;
    ApplyLook(fadeDuration <= 0);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyLook(fadeDuration <= 0);
}

void Selectable::OnPointerEnter(const PointerEventData&) { inside_ = true; }
void Selectable::OnPointerExit(const PointerEventData&) { inside_ = false; }

void Selectable::Update() { ApplyLook(false); }

void Selectable::ApplyLook(bool instant) {
    Graphic* g = targetGraphic.Get();
    if (!g || !captured_ || transition == Transition::None) return;
    float goal = pressed_ && inside_ ? 1.0f : 0.0f;
    if (instant || fadeDuration <= 0)
        tint_ = goal;
    else
        tint_ = Mathf::MoveTowards(tint_, goal, Time::unscaledDeltaTime() / fadeDuration);
    bool usable = IsInteractable();
    // Only write on a change, so fades and animators on the same graphic are left alone at rest.
    if (!instant && tint_ == appliedTint_ && usable == appliedUsable_) return;
    appliedTint_ = tint_;
    appliedUsable_ = usable;
    if (transition != Transition::Scale) {
        Color state = usable ? Color::Lerp(normalColor, pressedColor, tint_) : disabledColor;
        g->color = Mul(baseColor_, state);
    }
    if (transition != Transition::ColorTint) {
        // With pressedScale 0.94, a tint of 0.5 gives 0.97 of the resting scale.
        float s = Mathf::LerpUnclamped(1.0f, pressedScale, tint_);
        g->transform()->SetLocalScale(baseScale_ * s);
    }
}

}  // namespace wl
