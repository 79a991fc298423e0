// A scripted analytics service for tests: keeps every event it is sent, in order, as short texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/Analytics.h"

namespace wltest {

// The event methods append to the public lists, which a test reads directly, and they do so only
// while on_ is true. The build text and the initialise count are kept whatever the switch says.
class RecordingAnalytics final : public wl::Analytics {
public:
    struct Resource {
        // True for a Sink flow, false for whatever other flow is sent.
        bool sink;
        std::string currency;
        float amount;
        std::string itemType;
        std::string itemId;
    };
    std::vector<std::string> design;     // design-event names
    std::vector<Resource> resources;
    std::vector<std::string> business;   // "currency amount itemType itemId cartType receipt signature"
    std::vector<std::string> progression;
    std::string build;
    // A count rather than a flag, so a test can tell one initialisation from two.
    int initialised = 0;

    // Installs a new recorder as the current service; it stays valid until the next reset of the statics.
    static RecordingAnalytics& Install() {
        auto made = std::make_unique<RecordingAnalytics>();
        // The reference is taken before the move, because made is null afterwards. The recorder
        // itself stays where it is on the heap, so the reference still fits once the service owns
        // it.
        RecordingAnalytics& ref = *made;
        wl::Analytics::Install(std::move(made));
        return ref;
    }

    void SetBuild(const std::string& b) override { build = b; }
    void Initialise() override { ++initialised; }
    void DesignEvent(const std::string& name) override {
        if (on_) design.push_back(name);
    }
    void ResourceEvent(wl::AnalyticsFlow flow, const std::string& currency, float amount, const std::string& itemType,
                       const std::string& itemId) override {
        if (on_) resources.push_back({flow == wl::AnalyticsFlow::Sink, currency, amount, itemType, itemId});
    }
    void BusinessEvent(const std::string& currency, int amount, const std::string& itemType, const std::string& itemId,
                       const std::string& cartType, const std::string& receipt, const std::string& signature) override {
        if (on_)
            business.push_back(currency + " " + std::to_string(amount) + " " + itemType + " " + itemId + " " + cartType +
                               " " + receipt + " " + signature);
    }
    void ProgressionEvent(wl::AnalyticsProgression status, const std::string& p1, const std::string& p2,
                          const std::string& p3, int score) override {
        if (on_)
            progression.push_back(std::to_string(static_cast<int>(status)) + " " + p1 + " " + p2 + " " + p3 + " " +
                                  std::to_string(score));
    }
    void SetEnabled(bool enabled) override { on_ = enabled; }
    bool enabled() const override { return on_; }
    void Flush() override {}

    // Counts whole-name matches among the design events only.
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& d : design) n += d == name ? 1 : 0;
        return n;
    }

private:
    bool on_ = true;
};

}  // namespace wltest
