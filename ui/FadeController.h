// FadeController: the full-screen fade that hides menu and scene switches; its "FadeIn" animation
// calls OnBecomeVisible when the screen is covered and OnFadeComplete at its end.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"

class FadeController : public wl::Behaviour {
public:
    using OnFadeEnd = std::function<void()>;

    static inline wl::Ref<FadeController> Instance;

    // Each holds at most one callback: setting replaces it.
    OnFadeEnd onFadeEnd;
    OnFadeEnd onBecomeVisible;

    // Scene data.
    wl::Ref<wl::Animator> animator;
    wl::Ref<wl::Image> img;

    FadeController();
    void SetFadeIn();
    void OnFadeComplete();
    void OnBecomeVisible();

protected:
    void Awake() override;
    void OnDestroy() override;
};
