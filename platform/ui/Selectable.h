// Selectable: the pressed/disabled look shared by buttons and toggles (tint and scale of a graphic).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/PointerEvents.h"

namespace wl {

class Graphic;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, Scale, TintAndScale };

    Ref<Graphic> targetGraphic;  // the graphic that shows the state; its object scales
    Transition transition = Transition::TintAndScale;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.94f;
    float fadeDuration = 0.08f;  // 0: instant

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Own flag and every canvas group above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    // The resting colour and scale are taken from the target graphic at Awake; code that changes
    // them later calls this so the pressed look returns to the new ones.
    void RefreshBaseLook();

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ApplyLook(bool instant);

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool inside_ = false;
    bool captured_ = false;
    Color baseColor_ = Color::White();
    Vector3 baseScale_{1, 1, 1};
    float tint_ = 0;  // 0 normal .. 1 pressed
    float appliedTint_ = -1;
    bool appliedUsable_ = true;
};

}  // namespace wl
