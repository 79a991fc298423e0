// Toast: a short message strip, and a busy indicator that makes pop-ups ignore the back key.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

class Toast : public wl::Behaviour {
public:
    wl::Vector3 coinStart;
    wl::Vector3 coinEnd;

    // The toast; made from the resource "Toast" when none exists yet.
    static Toast* current();

    Toast();
    void Show(const std::string& message, float hideDelay);
    void ShowActivityIndicator();
    void HideActivityIndicator();
    // Whether the busy indicator of the toast is shown (false when there is no toast).
    static bool isActivityIndicatorEnabled();

    // Scene data: the busy indicator (the text and canvas group are found among the children).
    wl::Ref<wl::GameObject> activityIndicator;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Hide();
    wl::Ref<wl::Text> toast_Text;
    wl::Ref<wl::CanvasGroup> _canvasGroup;
    static inline wl::Ref<Toast> instance;
    friend struct ToastReset;
};
