// TapdaqManager: the only code that talks to the ad network: it loads and shows the three kinds of full-screen
// ad by placement tag, keeps a loaded flag per kind, falls back from rewarded video to video to interstitial
// when the network has nothing, keeps the music quiet around each ad and calls the requester back at the close.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/render/DrawList.h"
#include "platform/sdk/AdNetwork.h"
#include "services/SingeltonBase.h"

namespace wl {
class Image;
}

enum class AdTypes { CPOverAll = 0, CPCategory = 1, Video = 2, Interstitial = 3, Rewarded = 4 };
enum class AdSizes { Small = 0, Medium = 1, Large = 2 };

const char* AdTypesName(AdTypes type);
const char* AdSizesName(AdSizes size);

using TapdaqReadyDelegate = std::function<void()>;
using AdAvailableDelegate = std::function<void(AdTypes, AdSizes)>;
using RewardUserDelegate = std::function<void()>;

// Found in the scene or made on first use; its static slots outlive scene changes. Main thread only: the
// network's callbacks arrive there, on frames after the request. It listens to the network installed when it
// is enabled, so a test installs its network before the adapter wakes.
class TapdaqManager : public SingeltonBase<TapdaqManager> {
public:
    const std::string interstitialTag = "iadvert";
    const std::string videoTag = "vadvert";
    const std::string rewardeVideoTag = "radvert";
    const std::string CrossPromotionTagOverall = "overall";
    const std::string CrossPromotionTagCategory = "category";

    // Slots for served cross-promotion pictures; nothing in the game fills them.
    static inline wl::SpriteRef OverallSpriteSmall, CategorySpriteSmall, OverallSpriteLarge, CategorySpriteLarge;
    static inline TapdaqReadyDelegate NotifyTapdaqReady;
    static inline AdAvailableDelegate NotifyAdAvailable;  // kept from initialisation; never called
    // The completion of the ad now showing, called when it closes.
    static inline RewardUserDelegate NotifyReward;

    bool IsInterstitialAdLoaded = false;
    bool IsVideoAdLoaded = false;
    bool IsRewardedAdLoaded = false;

    // Scene data: our own creative (large size only) and the link its get-it-now opens.
    wl::SpriteRef DefaultCPImageLarge;
    std::string DefaultCPURL;

    void InitTapdaq(AdAvailableDelegate onAdAvailable, TapdaqReadyDelegate onReady);
    void LoadAd(AdTypes type);
    // A callback replaces the stored completion; without one the stored completion stays.
    void ShowInterstitial(RewardUserDelegate onClose = nullptr);
    void ShowVideo(RewardUserDelegate onClose = nullptr);
    // Always replaces the stored completion, also with none.
    void ShowRewardedVideo(RewardUserDelegate onClose = nullptr);
    bool IsRewardedAdReady();
    bool IsCPLoaded(AdTypes type, AdSizes size) const;
    void ShowCrosspromotionAd(wl::Image* image, AdTypes type, AdSizes size);
    // "GetItNow" or "Cancel"; an empty action does nothing.
    void CrosspromotionAction(const std::string& action, AdTypes type);
    // The close handling, as if an ad had closed.
    void TestAddClose();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadInterstitial();
    void LoadVideo();
    void LoadRewardedVideo();
    void OnConfigurationLoaded();
    void OnAdAvailable(const wl::AdEvent& e);
    void OnAdNotAvailable(const wl::AdEvent& e);
    void OnAdWillDisplay(const wl::AdEvent& e);
    void OnAdDidDisplay(const wl::AdEvent& e);
    void OnAdClicked(const wl::AdEvent& e);
    void OnAdClosed(const wl::AdEvent& e);
    void OnAdError(const wl::AdEvent& e);
    void OnRewardVideoValidated(const wl::AdEvent& e);

    wl::Connection configurationLoaded_, adAvailable_, adNotAvailable_, adWillDisplay_, adDidDisplay_, adClicked_,
        adClosed_, adError_, rewardValidated_;
};
