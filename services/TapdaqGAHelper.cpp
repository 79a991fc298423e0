// The design-event names of the ad adapter's steps.
#include "services/TapdaqGAHelper.h"

#include "platform/engine/base/Debug.h"
#include "services/GAManager.h"

// The switch has no default, so a compiler that checks enum switches can point out a step added
// without a name. A value outside the enum also ends at the empty return.
std::string TapdaqGAHelper::EventName(TapdaqGAEvents event) {
    switch (event) {
        // The _D steps are the ones TapdaqManager logs after it has put its default creative on an
        // image; CPCategoryShow and CPOverallShow have ShowCall names of their own.
        case TapdaqGAEvents::CPCategoryShow_D: return "Tapdaq:Category:Show_D";
        case TapdaqGAEvents::CPOverallShow_D: return "Tapdaq:Overall:Show_D";
        case TapdaqGAEvents::Initializing: return "Tapdaq:Init";
        case TapdaqGAEvents::Initialized: return "Tapdaq:Initialized";
        // The middle part tells the kinds apart (iAd interstitial, vAd video, rAd rewarded) and
        // the last part is the step. Changing a string changes the name sent to analytics, so new
        // events no longer count together with those sent under the old one.
        case TapdaqGAEvents::LoadInterstitialAd: return "Tapdaq:iAd:Request";
        case TapdaqGAEvents::LoadVideoAd: return "Tapdaq:vAd:Request";
        case TapdaqGAEvents::LoadRewardedAd: return "Tapdaq:rAd:Request";
        case TapdaqGAEvents::InterstitialAdLoaded: return "Tapdaq:iAd:Loaded";
        case TapdaqGAEvents::VideoAdLoaded: return "Tapdaq:vAd:Loaded";
        case TapdaqGAEvents::RewardedAdLoaded: return "Tapdaq:rAd:Loaded";
        case TapdaqGAEvents::ShowInterstitialAd: return "Tapdaq:iAd:ShowCall";
        case TapdaqGAEvents::ShowVideoAd: return "Tapdaq:vAd:ShowCall";
        case TapdaqGAEvents::ShowRewardedAd: return "Tapdaq:rAd:ShowCall";
        case TapdaqGAEvents::InterstitialAdWillDisplay: return "Tapdaq:iAd:WillDisplay";
        case TapdaqGAEvents::VideoAdWillDisplay: return "Tapdaq:vAd:WillDisplay";
        case TapdaqGAEvents::RewardedAdWillDisplay: return "Tapdaq:rAd:WillDisplay";
        case TapdaqGAEvents::InterstitialAdDisplayed: return "Tapdaq:iAd:Displayed";
        case TapdaqGAEvents::VideoAdDisplayed: return "Tapdaq:vAd:Displayed";
        case TapdaqGAEvents::RewardedAdDisplayed: return "Tapdaq:rAd:Displayed";
        case TapdaqGAEvents::InterstitialAdNoInventory: return "Tapdaq:iAd:NoInventory";
        case TapdaqGAEvents::VideoAdNoInventory: return "Tapdaq:vAd:NoInventory";
        case TapdaqGAEvents::RewardedAdNoInventory: return "Tapdaq:rAd:NoInventory";
        case TapdaqGAEvents::LoadCPOverall: return "Tapdaq:Overall:Request";
        case TapdaqGAEvents::LoadCPCategory: return "Tapdaq:Category:Request";
        case TapdaqGAEvents::CPOverallLoaded: return "Tapdaq:Overall:Loaded";
        case TapdaqGAEvents::CPCategoryLoaded: return "Tapdaq:Category:Loaded";
        case TapdaqGAEvents::CPCategoryNoInventory: return "Tapdaq:Category:NoInventory";
        case TapdaqGAEvents::CPOverallNoInventory: return "Tapdaq:Overall:NoInventory";
        case TapdaqGAEvents::CPCategoryShow: return "Tapdaq:Category:ShowCall";
        case TapdaqGAEvents::CPOverallShow: return "Tapdaq:Overall:ShowCall";
        case TapdaqGAEvents::CPCategoryClick: return "Tapdaq:Category:Click";
        case TapdaqGAEvents::CPCategoryClose: return "Tapdaq:Category:Close";
        case TapdaqGAEvents::CPOverallClick: return "Tapdaq:Overall:Click";
        case TapdaqGAEvents::CPOverallClose: return "Tapdaq:Overall:Close";
        // These three leave the switch for the empty return, which Log takes as nothing to send.
        case TapdaqGAEvents::AdClicked:
        case TapdaqGAEvents::AdClosed:
        case TapdaqGAEvents::AdError: break;
    }
    return {};
}

// The name decides whether anything is sent: Log(VideoAdLoaded) sends "Tapdaq:vAd:Loaded", while
// Log(AdClosed) gets an empty name and stops here.
void TapdaqGAHelper::Log(TapdaqGAEvents event) {
    std::string name = EventName(event);
    if (!name.empty()) LogGAEvent(name);
}

// Passes the name on as it is; the check for an empty name is in Log, so a direct caller has to
// bring a real one.
void TapdaqGAHelper::LogGAEvent(const std::string& name) { GAManager::Instance().LogDesignEvent(name); }

void TapdaqGAHelper::doLog(const std::string& line) { wl::Debug::Log(line); }
