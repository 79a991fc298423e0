// GAManager: forwards each event to the installed analytics service unless this is an Amazon build.
#include "services/GAManager.h"

#include "core/UserPrefs.h"

GAManager& GAManager::Instance() {
    static GAManager instance;
    return instance;
}

void GAManager::LogDesignEvent(const std::string& eventName) {
    // The flag is read on every call and before the service is touched, so an Amazon build never
    // reaches Current() from here.
    if (UserPrefs::isAmazonBuild) return;
    wl::Analytics::Current().DesignEvent(eventName);
}

void GAManager::LogResourceEvent(bool isSink, const std::string& currency, float amount, const std::string& itemType,
                                 const std::string& itemId) {
    if (UserPrefs::isAmazonBuild) return;
    // The amount goes out as given and only the flow carries the direction: isSink true with 50 is
    // sent as Sink and 50, not as -50.
    wl::Analytics::Current().ResourceEvent(isSink ? wl::AnalyticsFlow::Sink : wl::AnalyticsFlow::Source, currency,
                                           amount, itemType, itemId);
}

void GAManager::LogBusinessEvent(int amount, const std::string& itemType, const std::string& itemId,
                                 const std::string& receipt, const std::string& signature) {
    if (UserPrefs::isAmazonBuild) return;
    // Currency and cart type are fixed here, so the caller converts first: the special offer's
    // grant turns a price of 4.99 into 499.
    wl::Analytics::Current().BusinessEvent("USD", amount, itemType, itemId, cartType, receipt, signature);
}

void GAManager::LogProgressionEvent(GAProgressionStatus status, const std::string& world, const std::string& point,
                                    const std::string& phase, int prize) {
    if (UserPrefs::isAmazonBuild) return;
    wl::Analytics::Current().ProgressionEvent(status, world, point, phase, prize);
}

void GAManager::LogErrorEvent(const std::string&) {}
