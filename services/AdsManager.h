// AdsManager: when full-screen ads are shown between tasks, and the payout of every rewarded video.
#pragma once

#include "core/GameState.h"
#include "core/RewardType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

using RewardUser = wl::Event<RewardType>;

// Exactly one, on an object kept across scene loads; a second copy destroys its object when it is created.
// Asks the ad adapter (TapdaqManager) for everything; main thread only. Nothing here is persisted.
class AdsManager : public wl::Behaviour {
public:
    static inline wl::Ref<AdsManager> Instance;
    // Every finished rewarded video, with the reward it was asked for; each screen handles its own types.
    static inline RewardUser rewardUser;

    RewardType rewardType = RewardType::UnlockLevel;
    bool isRewardedAdViewBefore = false;
    int showAdAfterTasks = 2;
    int adsCount = 0;
    float rewardRequestTime = -1;

    AdsManager();

    void OnStateChangeAction(GameState state);
    bool isAdCountMatch() const { return adsCount >= showAdAfterTasks; }
    void ShowAdOnTask();
    void ShowAdOnChallengeComplete();
    void RequestForAd();
    void LoadAdOnChallengeStart();
    bool canShowRewardedVideo() const;
    void ShowRewardedVideo(RewardType reward);
    void LoadRewardedVideo();
    void RewardVideoShown();
    void ShowAlternateCategoryOrOverall();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void IncrementAdsCounter();
    void ShowAdOnLevelEnd();
    void SendrAdShowDesignTime();
    wl::Connection stateConnection_;
};
