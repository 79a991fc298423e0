// GAInitializer: starts the analytics service and keeps it in step with the player's "analytics" setting.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

// Lives on a root object kept across scene loads, next to the long-lived managers; a second copy destroys its
// object when it is created, so the service is started once per run.
class GAInitializer : public wl::Behaviour {
public:
    static inline wl::Ref<GAInitializer> Instance;
    // The settings-store key of the player's choice; missing means on.
    static constexpr const char* analyticsKey = "analytics";

    // The settings panel's switch: stores the choice, saves it and turns the service on or off at once.
    static void SetAnalyticsEnabled(bool enabled);
    // The stored choice (on by default).
    static bool IsAnalyticsEnabled();

protected:
    // Sets the service's build to the application's version.
    void Awake() override;
    // Initialises the service and applies the stored choice.
    void Start() override;
    void OnDestroy() override;
};
