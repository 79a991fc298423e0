// WordItem: one answer slot (and one current-word display slot): its letter label, decoration and animator.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wl {
class Text;
class GameObject;
class Animator;
}  // namespace wl
class ScaleEffect;

class WordItem : public wl::Behaviour {
public:
    WordItem();

    wl::Ref<wl::Text> text;
    wl::Ref<wl::GameObject> effect;
    wl::Ref<wl::Animator> animator;
    wl::Ref<ScaleEffect> scaleEffect;

    // Called by the "WordItem" animation's event: the letter has popped and leaves the slot.
    void OnAnimationAction();

protected:
    void OnEnable() override;
};
