// The installed analytics service, and the stand-in that writes events to the debug log when none is.
#include "platform/sdk/Analytics.h"

#include <sstream>

#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"

namespace wl {
namespace {

// Formats each event as one line of text and passes it to the debug log while the service is
// enabled. The event methods all end in Write, the one place that checks the switch. A single
// static pointer holds the service in use: Current fills it with this logger when it is empty, and
// Install replaces whatever it holds.
class LogOnlyAnalytics final : public Analytics {
public:
    void SetBuild(const std::string&) override {}
    void Initialise() override {}
    void DesignEvent(const std::string& name) override { Write("design " + name); }
    void ResourceEvent(AnalyticsFlow flow, const std::string& currency, float amount, const std::string& itemType,
                       const std::string& itemId) override {
        // A stream prints the float in short form: 5 appears as "5", where std::to_string would
        // give "5.000000".
        std::ostringstream s;
        s << "resource " << (flow == AnalyticsFlow::Sink ? "sink " : "source ") << currency << " " << amount << " "
          << itemType << " " << itemId;
        Write(s.str());
    }
    void BusinessEvent(const std::string& currency, int amount, const std::string& itemType, const std::string& itemId,
                       const std::string& cartType, const std::string&, const std::string&) override {
        // The last two arguments, receipt and signature, are left unnamed and stay out of the log.
        Write("business " + currency + " " + std::to_string(amount) + " " + itemType + " " + itemId + " " + cartType);
    }
    void ProgressionEvent(AnalyticsProgression status, const std::string& p1, const std::string& p2,
                          const std::string& p3, int score) override {
        // The status is written as its number, so a Fail line starts "progression 3".
        Write("progression " + std::to_string(static_cast<int>(status)) + " " + p1 + " " + p2 + " " + p3 + " " +
              std::to_string(score));
    }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool enabled() const override { return enabled_; }
    void Flush() override {}

private:
    void Write(const std::string& line) {
        if (enabled_) Debug::Log("Analytics: " + line);
    }
    bool enabled_ = true;
};

std::unique_ptr<Analytics>& Installed() {
    static std::unique_ptr<Analytics> service;
    return service;
}

StaticReset reset{[] { Installed().reset(); }};

}  // namespace

Analytics::~Analytics() = default;

Analytics& Analytics::Current() {
    if (!Installed()) Installed() = std::make_unique<LogOnlyAnalytics>();
    return *Installed();
}

// Installing null empties the pointer, and the next Current() makes a fresh logger, enabled again.
void Analytics::Install(std::unique_ptr<Analytics> service) { Installed() = std::move(service); }

}  // namespace wl
