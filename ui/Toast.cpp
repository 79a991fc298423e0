// The toast message and the busy indicator.
#include "ui/Toast.h"

#include "platform/engine/Engine.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"

// Shows a short message by raising a canvas group's alpha, drops it again after a delay, and
// switches a separate busy indicator on and off. current() hands out the registered toast or
// instantiates the template; Awake registers the new object and finds its text and canvas group.
// Show schedules Hide through the name bound in the constructor.
struct ToastReset {
    static void Run() { Toast::instance = nullptr; }
};

namespace {
wl::StaticReset resetToast{[] { ToastReset::Run(); }};
}

Toast::Toast() { RegisterMethod("Hide", [this] { Hide(); }); }

Toast* Toast::current() {
    if (instance) return instance.Get();
    auto tmpl = wl::Resources::LoadTemplate("Toast");
    if (!tmpl) {
        wl::Debug::LogError("Toast: the resource \"Toast\" is missing");
        return nullptr;
    }
    wl::GameObject* go = wl::Instantiate(tmpl);
    return go ? go->GetComponentInChildren<Toast>(true) : nullptr;
}

void Toast::Awake() {
    instance = this;
    toast_Text = gameObject()->GetComponentInChildren<wl::Text>(true);
    _canvasGroup = gameObject()->GetComponentInChildren<wl::CanvasGroup>(true);
    if (_canvasGroup) _canvasGroup->alpha = 0;
    wl::DontDestroyOnLoad(gameObject());
}

void Toast::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void Toast::Show(const std::string& message, float hideDelay) {
    if (toast_Text) toast_Text->SetText(message);
    if (_canvasGroup) _canvasGroup->alpha = 1;
    // Drops the hide still pending from an earlier message. Otherwise, with two messages of 2
    // seconds shown 1 second apart, the second would vanish after 1 second.
    CancelInvoke("Hide");
    Invoke("Hide", hideDelay);
}

void Toast::Hide() {
    if (_canvasGroup) _canvasGroup->alpha = 0;
}

void Toast::ShowActivityIndicator() {
    if (activityIndicator) activityIndicator->SetActive(true);
}

void Toast::HideActivityIndicator() {
    if (activityIndicator) activityIndicator->SetActive(false);
}

bool Toast::isActivityIndicatorEnabled() {
    // Reads instance directly instead of calling current(), so asking never creates a toast.
    return instance && instance->activityIndicator && instance->activityIndicator->activeSelf();
}
