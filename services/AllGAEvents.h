// AllGAEvents: every coin source and sink of the game as its resource event (currency and item type "Coin").
#pragma once

// Made on first use of Instance(); it has no state.
class AllGAEvents {
public:
    static AllGAEvents& Instance();

    void ResourceEvent_WheelOfFortune(int amount);
    void ResourceEvent_HUDFreeCoin(int amount);
    void ResourceEvent_StoreFreeCoin(int amount);
    void ResourceEvent_OfferPurchased(int amount);
    void ResourceEvent_StoreItemPurchased(int amount);
    void ResourceEvent_DailyReward(int amount);
    void ResourceEvent_OnLevelComplete(int amount);
    void ResourceEvent_OnTaskComplete(int amount);
    void ResourceEvent_OnBonusWordFound(int amount);
    void ResourceEvent_OnFBLogin(int amount);
    void ResourceEvent_OnFBShare(int amount);
    void ResourceEvent_OnTwitterShare(int amount);
    void ResourceEvent_OnIntentShare(int amount);
    void ResourceEvent_DoubleReward(int amount);
    void ResourceEvent_DailyChallengeComplete(int amount);
    void ResourceEvent_InGameChallengeComplete(int amount);
    void ResourceEvent_OnBonusWordCountMatch(int amount);
    void ResourceEvent_OnGetHintDailyChallenge(int amount);
    void ResourceEvent_OnGetAnsDailyChallenge(int amount);
    void ResourceEvent_OnGetHintGamePlay(int amount);
    void ResourceEvent_OnGetAnsGamePlay(int amount);
    void ResourceEvent_OnSkipLevel(int amount);
    void ResourceEvent_OnGetAutoAns(int amount);
};
