// The ad adapter: loads, shows, the no-inventory fallback, the music around each ad and the cross-promotion.
#include "services/TapdaqManager.h"

#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "platform/ui/Image.h"
#include "services/TapdaqGAHelper.h"
#include "ui/SoundManager.h"

using wl::Debug;

namespace {

// These slots belong to the class and not to an instance, so destroying the adapter does not empty
// them. A static slot added to TapdaqManager needs its line here too, or it keeps its old sprite
// or callback through a reset.
wl::StaticReset reset{[] {
    TapdaqManager::OverallSpriteSmall.reset();
    TapdaqManager::CategorySpriteSmall.reset();
    TapdaqManager::OverallSpriteLarge.reset();
    TapdaqManager::CategorySpriteLarge.reset();
    TapdaqManager::NotifyTapdaqReady = nullptr;
    TapdaqManager::NotifyAdAvailable = nullptr;
    TapdaqManager::NotifyReward = nullptr;
}};

void Log(TapdaqGAEvents e) { TapdaqGAHelper::Log(e); }
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// Called with false just before an ad is shown and with true in the close handling, so the two
// calls pair up around an ad. Without a SoundManager it does nothing.
void MusicForAd(bool on) {
    if (SoundManager::Instance) SoundManager::Instance->StartStopBgSoundForAd(on);
}

// The ad's own sound follows the player's sound setting.
wl::AdNetwork& NetworkForShow() {
    wl::AdNetwork& n = wl::AdNetwork::Current();
    // Set again for each show, so a sound setting changed since the last ad counts for the next
    // one.
    n.SetSoundAllowed(UserPrefs::isSound);
    return n;
}

}  // namespace

// A value outside the enum gives an empty string and not null, so callers can join the result into
// a log line without a check. AdSizesName does the same.
const char* AdTypesName(AdTypes type) {
    switch (type) {
        case AdTypes::CPOverAll: return "CPOverAll";
        case AdTypes::CPCategory: return "CPCategory";
        case AdTypes::Video: return "Video";
        case AdTypes::Interstitial: return "Interstitial";
        case AdTypes::Rewarded: return "Rewarded";
    }
    return "";
}

const char* AdSizesName(AdSizes size) {
    switch (size) {
        case AdSizes::Small: return "Small";
        case AdSizes::Medium: return "Medium";
        case AdSizes::Large: return "Large";
    }
    return "";
}

// ---- network callbacks, heard only while enabled

void TapdaqManager::OnEnable() {
    wl::AdNetwork& n = wl::AdNetwork::Current();
    // The callbacks hold this reference and test it on each call, so an event that arrives when
    // the adapter is gone is dropped.
    wl::Ref<TapdaqManager> self(this);
    // Wraps a member handler as a network callback. Both the reference and the handler pointer are
    // captured by value, because the inner lambda is called long after OnEnable has returned.
    auto on = [self](void (TapdaqManager::*handler)(const wl::AdEvent&)) {
        return [self, handler](const wl::AdEvent& e) {
            if (self) (self.Get()->*handler)(e);
        };
    };
    // This event carries no AdEvent, so it cannot go through the wrapper above and gets a lambda
    // of its own.
    configurationLoaded_ = n.onConfigurationLoaded.Subscribe([self] {
        if (self) self->OnConfigurationLoaded();
    });
    adAvailable_ = n.onAdAvailable.Subscribe(on(&TapdaqManager::OnAdAvailable));
    adNotAvailable_ = n.onAdNotAvailable.Subscribe(on(&TapdaqManager::OnAdNotAvailable));
    adWillDisplay_ = n.onAdWillDisplay.Subscribe(on(&TapdaqManager::OnAdWillDisplay));
    adDidDisplay_ = n.onAdDidDisplay.Subscribe(on(&TapdaqManager::OnAdDidDisplay));
    adClicked_ = n.onAdClicked.Subscribe(on(&TapdaqManager::OnAdClicked));
    adClosed_ = n.onAdClosed.Subscribe(on(&TapdaqManager::OnAdClosed));
    adError_ = n.onAdError.Subscribe(on(&TapdaqManager::OnAdError));
    rewardValidated_ = n.onRewardValidated.Subscribe(on(&TapdaqManager::OnRewardVideoValidated));
}

void TapdaqManager::OnDisable() {
    // The list has to name every connection made in OnEnable; one left out would go on delivering
    // events to a disabled adapter.
    for (wl::Connection* c : {&configurationLoaded_, &adAvailable_, &adNotAvailable_, &adWillDisplay_, &adDidDisplay_,
                              &adClicked_, &adClosed_, &adError_, &rewardValidated_})
        c->Disconnect();
}

// ---- initialising and loading

void TapdaqManager::InitTapdaq(AdAvailableDelegate onAdAvailable, TapdaqReadyDelegate onReady) {
    Debug::Log("GT >> Initialize Tapdaq");
    Log(TapdaqGAEvents::Initializing);
    // Both callbacks are stored before Initialise is called, so OnConfigurationLoaded finds the
    // ready callback whenever the network answers.
    NotifyAdAvailable = std::move(onAdAvailable);
    NotifyTapdaqReady = std::move(onReady);
    wl::AdNetwork::Current().Initialise(wl::AdPrivacy{});  // every status unknown, no user id
}

void TapdaqManager::OnConfigurationLoaded() {
    Debug::Log("GT >> Tapdaq Initialized");
    Log(TapdaqGAEvents::Initialized);
    // The slot is not emptied after the call, so a second configuration event would call the same
    // callback again.
    if (NotifyTapdaqReady) NotifyTapdaqReady();
}

// Only starts a request; the result comes later through OnAdAvailable or OnAdNotAvailable. The
// cross-promotion types have nothing to load here and are ignored.
void TapdaqManager::LoadAd(AdTypes type) {
    switch (type) {
        case AdTypes::Video: LoadVideo(); break;
        case AdTypes::Interstitial: LoadInterstitial(); break;
        case AdTypes::Rewarded: LoadRewardedVideo(); break;
        default: break;
    }
}

void TapdaqManager::LoadInterstitial() {
    Debug::Log("GT >> LoadInterstitial");
    // The flag stands for an ad that has arrived, not for a request under way: it stops a reload
    // of an ad already held, but a second call before the network answers sends another request.
    // LoadVideo and LoadRewardedVideo work the same way.
    if (IsInterstitialAdLoaded) {
        Debug::Log("Interstitial Ad is Ready. Call Show");
        return;
    }
    Log(TapdaqGAEvents::LoadInterstitialAd);
    wl::AdNetwork::Current().LoadInterstitial(interstitialTag);
}

void TapdaqManager::LoadVideo() {
    Debug::Log("GT >> LoadVideo");
    if (IsVideoAdLoaded) {
        Debug::Log("Video Ad is Ready. Call Show");
        return;
    }
    Log(TapdaqGAEvents::LoadVideoAd);
    wl::AdNetwork::Current().LoadVideo(videoTag);
}

void TapdaqManager::LoadRewardedVideo() {
    Debug::Log("GT >> LoadRewardedVideo");
    if (IsRewardedAdLoaded) {
        Debug::Log("Rewarded Ad is Ready. Call Show");
        return;
    }
    Log(TapdaqGAEvents::LoadRewardedAd);
    wl::AdNetwork::Current().LoadRewardedVideo(rewardeVideoTag);
}

void TapdaqManager::OnAdAvailable(const wl::AdEvent& e) {
    Debug::Log("GT >> On Ad Available: AdType=" + e.adType + ", Tag:" + e.tag);
    // The kind is told by the placement tag, not by adType. The flag set here is what the Show
    // methods need before they ask the network; an event with another tag is only written to the
    // debug log.
    if (e.tag == videoTag) {
        Log(TapdaqGAEvents::VideoAdLoaded);
        IsVideoAdLoaded = true;
    } else if (e.tag == rewardeVideoTag) {
        Log(TapdaqGAEvents::RewardedAdLoaded);
        IsRewardedAdLoaded = true;
    } else if (e.tag == interstitialTag) {
        Log(TapdaqGAEvents::InterstitialAdLoaded);
        IsInterstitialAdLoaded = true;
    }
}

// No inventory: a rewarded video falls back to a video ad, a video ad to an interstitial, and there it stops.
void TapdaqManager::OnAdNotAvailable(const wl::AdEvent& e) {
    Debug::Log("GT >> On Ad Not Available: " + e.tag + "[" + e.adType + "]");
    // The cross-promotion placements need both the type and the tag to match, and they have no
    // fallback.
    if (e.adType == "NATIVE_AD" && e.tag == CrossPromotionTagCategory) {
        Log(TapdaqGAEvents::CPCategoryNoInventory);
    } else if (e.adType == "NATIVE_AD" && e.tag == CrossPromotionTagOverall) {
        Log(TapdaqGAEvents::CPOverallNoInventory);
    } else if (e.tag == rewardeVideoTag) {
        Log(TapdaqGAEvents::RewardedAdNoInventory);
        IsRewardedAdLoaded = false;
        // The fallback only loads. ShowRewardedVideo still shows nothing while its own flag is
        // false, and the video waits for a ShowVideo call. If the video has no inventory either,
        // its event comes back to this method and takes the next branch.
        if (!IsVideoAdLoaded) LoadVideo();
    } else if (e.tag == videoTag) {
        Log(TapdaqGAEvents::VideoAdNoInventory);
        IsVideoAdLoaded = false;
        if (!IsInterstitialAdLoaded) LoadInterstitial();
    } else if (e.tag == interstitialTag) {
        Log(TapdaqGAEvents::InterstitialAdNoInventory);
        IsInterstitialAdLoaded = false;
    }
}

// ---- showing

void TapdaqManager::ShowInterstitial(RewardUserDelegate onClose) {
    if (onClose) NotifyReward = std::move(onClose);
    Debug::Log(std::string("GT >> ShowInterstitial: ") + TrueFalse(IsInterstitialAdLoaded));
    // Sent whether or not an ad is loaded, so this event counts the calls; the ads that really
    // appeared are counted in OnAdDidDisplay.
    Log(TapdaqGAEvents::ShowInterstitialAd);
    if (IsInterstitialAdLoaded) {
        // The music stops before the network is asked for the ad, and it comes back in
        // TestAddClose when the ad closes.
        MusicForAd(false);
        NetworkForShow().ShowInterstitial(interstitialTag);
    }
    // A loaded ad serves for one show, so the next one needs a new load.
    IsInterstitialAdLoaded = false;
}

void TapdaqManager::ShowVideo(RewardUserDelegate onClose) {
    if (onClose) NotifyReward = std::move(onClose);
    Debug::Log(std::string("GT >> ShowVideo: ") + TrueFalse(IsVideoAdLoaded));
    Log(TapdaqGAEvents::ShowVideoAd);
    if (IsVideoAdLoaded) {
        MusicForAd(false);
        NetworkForShow().ShowVideo(videoTag);
    }
    IsVideoAdLoaded = false;
}

void TapdaqManager::ShowRewardedVideo(RewardUserDelegate onClose) {
    Debug::Log(std::string("GT >> ShowRewardedVideo: ") + TrueFalse(IsRewardedAdLoaded));
    NotifyReward = std::move(onClose);
    Log(TapdaqGAEvents::ShowRewardedAd);
    // Callers should ask IsRewardedAdReady first: with no ad loaded the completion is not called
    // here but stays stored.
    if (IsRewardedAdLoaded) {
        MusicForAd(false);
        NetworkForShow().ShowRewardedVideo(rewardeVideoTag);
    } else {
        Debug::Log("GT >> Rewarded Video With Tag:" + rewardeVideoTag + " Not Ready");
    }
    IsRewardedAdLoaded = false;
}

// Reads the adapter's own flag and does not ask the network, so it is only as fresh as the last ad
// event or show.
bool TapdaqManager::IsRewardedAdReady() {
    Debug::Log(std::string("GT >> isRewardedAdready : ") + TrueFalse(IsRewardedAdLoaded));
    return IsRewardedAdLoaded;
}

// Reports the step only; the loaded flags and the sound are left to the show and display handling.
void TapdaqManager::OnAdWillDisplay(const wl::AdEvent& e) {
    Debug::Log("GT >> On Ad Will Display");
    if (e.tag == videoTag)
        Log(TapdaqGAEvents::VideoAdWillDisplay);
    else if (e.tag == rewardeVideoTag)
        Log(TapdaqGAEvents::RewardedAdWillDisplay);
    else if (e.tag == interstitialTag)
        Log(TapdaqGAEvents::InterstitialAdWillDisplay);
}

void TapdaqManager::OnAdDidDisplay(const wl::AdEvent& e) {
    // The sound manager hears of every displayed ad, whatever its tag, before the event is sorted
    // by kind.
    if (SoundManager::Instance) SoundManager::Instance->OnAdDisplay();
    Debug::Log("GT >> On Ad Did Display : " + e.adType);
    if (e.tag == videoTag) {
        Log(TapdaqGAEvents::VideoAdDisplayed);
        IsVideoAdLoaded = false;
    } else if (e.tag == rewardeVideoTag) {
        Log(TapdaqGAEvents::RewardedAdDisplayed);
        IsRewardedAdLoaded = false;
    } else if (e.tag == interstitialTag) {
        Log(TapdaqGAEvents::InterstitialAdDisplayed);
        IsInterstitialAdLoaded = false;
    }
}

// The one place a reward is released: every kind of ad, watched to the end or not.
void TapdaqManager::OnAdClosed(const wl::AdEvent&) { TestAddClose(); }

// Sound handling comes first, then the completion, then the music, which is turned on again also
// when no completion was stored.
void TapdaqManager::TestAddClose() {
    if (SoundManager::Instance) SoundManager::Instance->OnAdClose();
    if (NotifyReward) {
        RewardUserDelegate completion = NotifyReward;  // the callback may store a new one while it runs
        completion();
    }
    // Without this, a later ad shown without a callback would run the same completion again at its
    // close.
    NotifyReward = nullptr;
    MusicForAd(true);
}

void TapdaqManager::OnAdClicked(const wl::AdEvent&) { Debug::Log("GT >> On Ad Clicked"); }

// Changes no loaded flag and leaves the stored completion alone. No design event is sent, as
// AdError has no name in EventName.
void TapdaqManager::OnAdError(const wl::AdEvent& e) { Debug::LogError("GT >> On Ad Error: " + e.message); }

// Validation gives the player nothing by itself; the completion runs at the close.
void TapdaqManager::OnRewardVideoValidated(const wl::AdEvent&) { Debug::Log("GT >> OnRewardVideoValidated"); }

// ---- cross-promotion

bool TapdaqManager::IsCPLoaded(AdTypes type, AdSizes size) const {
    // Each pair has its own sprite slot. Medium, and the three full-screen types, have none and
    // give false.
    if (type == AdTypes::CPOverAll && size == AdSizes::Small) return OverallSpriteSmall != nullptr;
    if (type == AdTypes::CPOverAll && size == AdSizes::Large) return OverallSpriteLarge != nullptr;
    if (type == AdTypes::CPCategory && size == AdSizes::Small) return CategorySpriteSmall != nullptr;
    if (type == AdTypes::CPCategory && size == AdSizes::Large) return CategorySpriteLarge != nullptr;
    return false;
}

// No served picture is ever held (IsCPLoaded is false throughout), so this is always our own creative.
void TapdaqManager::ShowCrosspromotionAd(wl::Image* image, AdTypes type, AdSizes size) {
    Debug::Log("GT >> Cp Not Laoded. Showing Default CP");
    // Needs the large size, a creative set in the scene and an image to put it on. If one is
    // missing, the image keeps its sprite and no event is sent.
    if (size == AdSizes::Large && DefaultCPImageLarge && image) {
        image->SetSprite(DefaultCPImageLarge);
        if (type == AdTypes::CPOverAll) Log(TapdaqGAEvents::CPOverallShow_D);
        if (type == AdTypes::CPCategory) Log(TapdaqGAEvents::CPCategoryShow_D);
        return;
    }
    Debug::Log("GT >> Could not show Default CP. Image is Probably No Setup");
}

void TapdaqManager::CrosspromotionAction(const std::string& action, AdTypes type) {
    // The action is compared exactly, so any other text, or other capitals, does nothing.
    if (action == "GetItNow") {
        if (type == AdTypes::CPOverAll) Log(TapdaqGAEvents::CPOverallClick);
        if (type == AdTypes::CPCategory) Log(TapdaqGAEvents::CPCategoryClick);
        // The click is already reported at this point, so it counts even when no link is set in
        // the scene.
        if (!DefaultCPURL.empty()) wl::Application::OpenURL(DefaultCPURL);
    } else if (action == "Cancel") {
        if (type == AdTypes::CPOverAll) Log(TapdaqGAEvents::CPOverallClose);
        if (type == AdTypes::CPCategory) Log(TapdaqGAEvents::CPCategoryClose);
    }
}
