// GAManager: the one way the game reports analytics events; every call checks the Amazon build first.
#pragma once

#include <string>

#include "platform/sdk/Analytics.h"

using GAProgressionStatus = wl::AnalyticsProgression;

// Made on first use of Instance() and kept for the life of the process. Main thread only; events are fire and
// forget and nothing waits for them.
class GAManager {
public:
    static constexpr const char* cartType = "Shop";

    static GAManager& Instance();

    void LogDesignEvent(const std::string& eventName);
    void LogResourceEvent(bool isSink, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId);
    // amount in cents, currency "USD"; the receipt and signature exactly as the billing service returned them.
    void LogBusinessEvent(int amount, const std::string& itemType, const std::string& itemId, const std::string& receipt,
                          const std::string& signature);
    void LogProgressionEvent(GAProgressionStatus status, const std::string& world, const std::string& point,
                             const std::string& phase, int prize);
    // Kept for callers; sends nothing.
    void LogErrorEvent(const std::string& error);
};
