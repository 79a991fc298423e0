// The analytics service the game reports to: design, resource, business and progression events, fire and
// forget; nothing the game does waits for it.
#pragma once

#include <memory>
#include <string>

namespace wl {

enum class AnalyticsFlow { Source, Sink };
enum class AnalyticsProgression { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

// One service per process, installed by the app (tests install recording ones). Main thread only; an
// implementation hands slow work (the disk) to a thread of its own.
class Analytics {
public:
    virtual ~Analytics();

    virtual void SetBuild(const std::string& build) = 0;
    virtual void Initialise() = 0;
    virtual void DesignEvent(const std::string& name) = 0;
    virtual void ResourceEvent(AnalyticsFlow flow, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId) = 0;
    virtual void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                               const std::string& itemId, const std::string& cartType, const std::string& receipt,
                               const std::string& signature) = 0;
    virtual void ProgressionEvent(AnalyticsProgression status, const std::string& progression01,
                                  const std::string& progression02, const std::string& progression03, int score) = 0;
    // Off: nothing more is recorded until it is switched on again (the player's "analytics" setting).
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    // Waits until everything recorded so far is stored (quit, tests).
    virtual void Flush() = 0;

    // The installed service. With none installed, events go to the engine's debug log as
    // "Analytics: <kind> <fields>", so nothing is dropped unseen.
    static Analytics& Current();
    static void Install(std::unique_ptr<Analytics> service);
};

}  // namespace wl
