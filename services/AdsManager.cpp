// Ad pacing between tasks and challenges, and the payout of every rewarded video.
#include "services/AdsManager.h"

#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "services/GAManager.h"
#include "services/TapdaqManager.h"
#include "services/TapdaqUIManager.h"

using wl::Debug;

namespace {

// Both are static members and outlive the component, so the reference and the listener list are
// cleared together.
wl::StaticReset reset{[] {
    AdsManager::Instance.Reset();
    AdsManager::rewardUser.Clear();
}};

TapdaqManager& Adapter() { return *TapdaqManager::Instance(); }

// Rewarded videos are left out on purpose of pacing: ShowAdOnLevelEnd can only show these two
// kinds.
bool FullScreenAdLoaded() {
    TapdaqManager& t = Adapter();
    return t.IsVideoAdLoaded || t.IsInterstitialAdLoaded;
}

}  // namespace

AdsManager::AdsManager() = default;

void AdsManager::Awake() {
    // The early return leaves Instance pointing at the first copy and keeps the second from being
    // carried across scenes.
    if (Instance && Instance.Get() != this) {
        wl::Destroy(gameObject());
        return;
    }
    Instance = this;
    wl::DontDestroyOnLoad(gameObject());
}

void AdsManager::OnEnable() {
    // Only the registered instance listens; a second listener would pace ads by a counter of its
    // own.
    if (Instance.Get() != this) return;
    wl::Ref<AdsManager> self(this);
    // The handler tests its reference first, so a state change that arrives after the component is
    // gone does nothing.
    stateConnection_ = GameManager::onStateChange.Subscribe([self](GameState s) {
        if (self) self->OnStateChangeAction(s);
    });
}

void AdsManager::OnDisable() { stateConnection_ = wl::Connection(); }

void AdsManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

// ---- pacing

void AdsManager::OnStateChangeAction(GameState state) {
    // Finishing a level or word only counts. The ad itself waits for the LOADING state that
    // follows.
    if (state == GameState::LEVELCOMPLETE || state == GameState::WORDCOMPLETE) {
        IncrementAdsCounter();
        return;
    }
    if (state != GameState::LOADING || !GameManager::Instance) return;
    if (GameManager::Instance->previousState == GameState::DAILYCHALLENGECOMPLETE) ShowAdOnChallengeComplete();
    // The extra increment cannot cancel the ad. With a threshold of 2, a count of 2 becomes 3
    // whether or not an ad is in stock, and ShowAdOnTask then resets it to 0, or leaves it at 3 if
    // a rewarded video excuses the player.
    if (GameManager::Instance->previousState == GameState::PAUSED && adsCount >= showAdAfterTasks) {
        IncrementAdsCounter();
        ShowAdOnTask();
    }
}

// The counter waits one short of the threshold until an ad is in stock, so the ad that is due can be shown.
void AdsManager::IncrementAdsCounter() {
    // With a threshold of 2 and nothing loaded, the count goes 0 to 1, then stays at 1 and
    // requests a video on each further call. Once an ad is loaded, the next call makes it 2 and
    // the ad is due.
    if (FullScreenAdLoaded())
        ++adsCount;
    else if (adsCount == showAdAfterTasks - 1)
        RequestForAd();
    else
        ++adsCount;
    Debug::Log("GT>> Add Increment: " + std::to_string(adsCount) + "/" + std::to_string(showAdAfterTasks + 1));
}

void AdsManager::ShowAdOnTask() {
    if (adsCount >= showAdAfterTasks) {
        // A skipped ad leaves adsCount as it is, so it stays due for the next task.
        if (isRewardedAdViewBefore) {
            // The player has just watched a video; the next task is already loaded, so nothing more happens.
            Debug::Log("Skip...");
        } else {
            adsCount = 0;
            ShowAdOnLevelEnd();
            Debug::Log("GT>> Add Show: " + std::to_string(adsCount) + "/" + std::to_string(showAdAfterTasks + 1));
        }
    }
    // Cleared below the threshold too, so one viewed video excuses the next call at most.
    isRewardedAdViewBefore = false;
}

// Challenge ads neither read nor change adsCount; only a viewed video holds one back, and that
// uses up the flag.
void AdsManager::ShowAdOnChallengeComplete() {
    if (!isRewardedAdViewBefore) {
        ShowAdOnLevelEnd();
        Debug::Log("GT>> Add Show ChallengeComplete: ");
    } else {
        Debug::Log("GT>> Add Skip ChallengeComplete: ");
        isRewardedAdViewBefore = false;
    }
}

void AdsManager::ShowAdOnLevelEnd() {
    if (UserPrefs::isAmazonBuild) return;
    TapdaqManager& t = Adapter();
    if (t.IsVideoAdLoaded) {
        // Overwrites the reward left by an earlier ShowRewardedVideo, which RewardVideoShown would
        // otherwise still read.
        rewardType = RewardType::None;
        t.ShowVideo();
        Debug::Log("GT>> Show video ad");
    } else if (t.IsInterstitialAdLoaded) {
        rewardType = RewardType::None;
        t.ShowInterstitial();
        Debug::Log("GT>> Show Interstitial ad");
    } else {
        Debug::Log("No Ads Available : video Ad On level End");
    }
}

// Only video ads are asked for; the adapter falls back to an interstitial by itself.
void AdsManager::RequestForAd() {
    if (UserPrefs::isAmazonBuild) return;
    Adapter().LoadAd(AdTypes::Video);
    Debug::Log("GT>> Request for video ad");
}

void AdsManager::LoadAdOnChallengeStart() { RequestForAd(); }

// ---- rewarded videos

bool AdsManager::canShowRewardedVideo() const {
    // Accepts the same three kinds that ShowRewardedVideo can fall back on.
    TapdaqManager& t = Adapter();
    return t.IsRewardedAdReady() || t.IsVideoAdLoaded || t.IsInterstitialAdLoaded;
}

void AdsManager::ShowRewardedVideo(RewardType reward) {
    if (UserPrefs::isAmazonBuild) return;
    // Set before the ad starts, because the callback carries no reward and RewardVideoShown reads
    // this field when it pays.
    rewardType = reward;
    TapdaqManager& t = Adapter();
    wl::Ref<AdsManager> self(this);
    auto shown = [self] {
        if (self) self->RewardVideoShown();
    };
    // A rewarded video is preferred, then a plain video, then an interstitial. Each gets the same
    // callback, so a substitute pays the same reward.
    if (t.IsRewardedAdReady()) {
        SendrAdShowDesignTime();
        t.ShowRewardedVideo(shown);
    } else if (t.IsVideoAdLoaded) {
        SendrAdShowDesignTime();
        t.ShowVideo(shown);
    } else if (t.IsInterstitialAdLoaded) {
        SendrAdShowDesignTime();
        t.ShowInterstitial(shown);
    } else {
        // Nothing is in stock: the state change reports it, and a load is started for a later try.
        if (GameManager::Instance) GameManager::Instance->SetGameState(GameState::NO_ADS_AVAILABLE);
        LoadRewardedVideo();
        Debug::Log("No Ads Available : Rewarded Video");
    }
}

// Whole minutes the player waited for this video, halves to even.
void AdsManager::SendrAdShowDesignTime() {
    const double now = wl::Time::timeAsDouble();
    // A wait of 90 seconds is 1.5 minutes and logs 2; 150 seconds is 2.5 and also logs 2.
    const double minutes = std::nearbyint((now - static_cast<double>(rewardRequestTime)) / 60.0);
    GAManager::Instance().LogDesignEvent("rAdShowTime:" + std::to_string(static_cast<long long>(minutes)));
    // The next wait is measured from this show, since LoadRewardedVideo leaves a time that is
    // already set.
    rewardRequestTime = static_cast<float>(now);
}

void AdsManager::RewardVideoShown() {
    if (UserPrefs::isAmazonBuild) return;
    if (rewardUser.listenerCount() > 0) rewardUser.Invoke(rewardType);
    // Requested after the listeners have been paid, so stock is refilled for the next offer.
    LoadRewardedVideo();
}

void AdsManager::LoadRewardedVideo() {
    // -1 means no request yet; later loads keep the earlier start time.
    if (rewardRequestTime == -1) rewardRequestTime = wl::Time::time();
    TapdaqManager& t = Adapter();
    if (!t.IsRewardedAdReady()) {
        Debug::Log("Load Rewarded Video");
        t.LoadAd(AdTypes::Rewarded);
    }
}

void AdsManager::ShowAlternateCategoryOrOverall() {
    TapdaqUIManager* panels = wl::FindObjectOfType<TapdaqUIManager>(true);
    if (!panels) {
        Debug::Log("AdsManager: no TapdaqUIManager in the scene");
        return;
    }
    // Level 7 gets the overall panel, level 8 the category panel.
    if (UserPrefs::currentLevel % 2 != 0) {
        panels->ShowOverallLarge();
        Debug::Log("GT>> Overall Shown");
    } else {
        panels->ShowCategory();
        Debug::Log("GT>> Category Shown");
    }
}
