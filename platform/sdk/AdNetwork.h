// The ad network the game's ad adapter talks to: load and show full-screen ads by placement tag, and the
// network's callbacks, raised on the main thread a frame or more after the request that caused them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/PostedCallbacks.h"

namespace wl {

// What every callback carries: the network's ad type text ("INTERSTITIAL", "VIDEO", "REWARD_AD", "NATIVE_AD"),
// the placement tag of the request, and for errors the network's message.
struct AdEvent {
    std::string adType;
    std::string tag;
    std::string message;
};

// Consent facts handed over at initialisation; the game passes every status as unknown.
struct AdPrivacy {
    enum class Status { Unknown, Yes, No };
    Status subjectToPrivacyLaw = Status::Unknown;
    Status userConsent = Status::Unknown;
    Status ageRestricted = Status::Unknown;
    std::string userId;          // empty: none
    bool forwardUserId = false;  // the user id is never passed on to the networks behind
};

// One network per process, installed by the app (tests install scripted ones). Main thread only.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Later raises onConfigurationLoaded.
    virtual void Initialise(const AdPrivacy& privacy) = 0;
    // Each later raises onAdAvailable or onAdNotAvailable for that tag.
    virtual void LoadInterstitial(const std::string& tag) = 0;
    virtual void LoadVideo(const std::string& tag) = 0;
    virtual void LoadRewardedVideo(const std::string& tag) = 0;
    // Each shows the loaded ad of the tag: onAdWillDisplay, onAdDidDisplay, then onAdClosed when the player
    // closes it (a rewarded video watched to its end also raises onRewardValidated before the close).
    // Showing a tag with nothing loaded raises onAdError.
    virtual void ShowInterstitial(const std::string& tag) = 0;
    virtual void ShowVideo(const std::string& tag) = 0;
    virtual void ShowRewardedVideo(const std::string& tag) = 0;
    // Whether an ad of the tag is loaded and not yet shown.
    virtual bool IsReady(const std::string& tag) const = 0;
    // Whether an ad is on the screen now.
    virtual bool IsShowing() const = 0;
    // The ads' own sound follows the game's sound setting.
    virtual void SetSoundAllowed(bool allowed) = 0;

    Event<> onConfigurationLoaded;
    Event<const AdEvent&> onAdAvailable;
    Event<const AdEvent&> onAdNotAvailable;
    Event<const AdEvent&> onAdWillDisplay;
    Event<const AdEvent&> onAdDidDisplay;
    Event<const AdEvent&> onAdClicked;
    Event<const AdEvent&> onAdClosed;
    Event<const AdEvent&> onAdError;
    Event<const AdEvent&> onRewardValidated;

    // The installed network. With none installed, a house network with no inventory is made on first use, so
    // every load is answered (with "not available") and nothing waits for a network that was never set up.
    static AdNetwork& Current();
    static void Install(std::unique_ptr<AdNetwork> network);

protected:
    // Runs `callback` on the main thread in a later frame, once `delaySeconds` of unscaled game time have passed
    // (never in the frame of the request). Callbacks due in the same frame run in the order they were posted.
    void Post(std::function<void()> callback, float delaySeconds = 0) {
        posted_.Post(std::move(callback), delaySeconds);
    }

private:
    PostedCallbacks posted_{"(ad network)"};
};

}  // namespace wl
