// Build text on creation, initialisation on the first frame, and the "analytics" switch.
#include "services/GAInitializer.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/Stores.h"

void GAInitializer::SetAnalyticsEnabled(bool enabled) {
    auto& settings = wl::Stores::Settings();
    settings.SetBool(analyticsKey, enabled);
    settings.FlushInBackground();
    wl::Analytics::Current().SetEnabled(enabled);
}

bool GAInitializer::IsAnalyticsEnabled() { return wl::Stores::Settings().GetBool(analyticsKey, true); }

void GAInitializer::Awake() {
    if (Instance) {
        // Returning here leaves Instance on the first copy and skips the build text, which that
        // copy has already set.
        wl::Destroy(gameObject());
        return;
    }
    Instance = this;
    wl::DontDestroyOnLoad(gameObject());
    // One build text for every platform.
    wl::Analytics::Current().SetBuild(wl::Application::version());
}

void GAInitializer::Start() {
    auto& analytics = wl::Analytics::Current();
    // The stored switch goes in before Initialise, so for a player who turned analytics off the
    // service is already disabled when it starts up.
    analytics.SetEnabled(IsAnalyticsEnabled());
    analytics.Initialise();
}

void GAInitializer::OnDestroy() {
    // A rejected second copy ends here too; the check keeps it from clearing the reference to the
    // surviving one.
    if (Instance.Get() == this) Instance.Reset();
}
