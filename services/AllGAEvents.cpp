// The resource event of each coin source and sink.
#include "services/AllGAEvents.h"

#include "services/GAManager.h"

namespace {

// The direction lies in isSink alone: false for coins gained, true for coins spent. Callers pass
// the amount without a sign of their own. As a float it stays exact up to 16,777,216.
void Coin(bool isSink, int amount, const char* itemId) {
    GAManager::Instance().LogResourceEvent(isSink, "Coin", static_cast<float>(amount), "Coin", itemId);
}

}  // namespace

AllGAEvents& AllGAEvents::Instance() {
    // Built once, on the first call, and shared by all later callers.
    static AllGAEvents instance;
    return instance;
}

// From here to the bonus word count the events are sources. The last argument is the item id that
// reports group by, so changing one splits its history from the earlier data.
void AllGAEvents::ResourceEvent_WheelOfFortune(int amount) { Coin(false, amount, "WheelOfFortune"); }
void AllGAEvents::ResourceEvent_HUDFreeCoin(int amount) { Coin(false, amount, "HUDFree_Coin"); }
void AllGAEvents::ResourceEvent_StoreFreeCoin(int amount) { Coin(false, amount, "StoreFree_Coin"); }
void AllGAEvents::ResourceEvent_OfferPurchased(int amount) { Coin(false, amount, "OfferPurchase"); }
void AllGAEvents::ResourceEvent_StoreItemPurchased(int amount) { Coin(false, amount, "IAP_Store"); }
void AllGAEvents::ResourceEvent_DailyReward(int amount) { Coin(false, amount, "DailyReward"); }
void AllGAEvents::ResourceEvent_OnLevelComplete(int amount) { Coin(false, amount, "OnLevelComplete"); }
void AllGAEvents::ResourceEvent_OnTaskComplete(int amount) { Coin(false, amount, "OnTaskComplete"); }
void AllGAEvents::ResourceEvent_OnBonusWordFound(int amount) { Coin(false, amount, "OnBonusWordFound"); }
void AllGAEvents::ResourceEvent_OnFBLogin(int amount) { Coin(false, amount, "OnFBLogin"); }
void AllGAEvents::ResourceEvent_OnFBShare(int amount) { Coin(false, amount, "OnFBShare"); }
void AllGAEvents::ResourceEvent_OnTwitterShare(int amount) { Coin(false, amount, "OnTwitterShare"); }
void AllGAEvents::ResourceEvent_OnIntentShare(int amount) { Coin(false, amount, "OnIntentShare"); }
void AllGAEvents::ResourceEvent_DoubleReward(int amount) { Coin(false, amount, "DoubleReward"); }
// The id is shorter than the method's name; the in-game challenge below has its own id, which
// keeps the two apart.
void AllGAEvents::ResourceEvent_DailyChallengeComplete(int amount) { Coin(false, amount, "ChallengeComplete"); }
void AllGAEvents::ResourceEvent_InGameChallengeComplete(int amount) { Coin(false, amount, "InGameChallengeComplete"); }
void AllGAEvents::ResourceEvent_OnBonusWordCountMatch(int amount) { Coin(false, amount, "OnBonusWordCountMatch"); }
// From here on the events are sinks. Spending 25 coins on this hint logs isSink true, amount 25
// and item "DailyChallenge_GetHint".
void AllGAEvents::ResourceEvent_OnGetHintDailyChallenge(int amount) { Coin(true, amount, "DailyChallenge_GetHint"); }
void AllGAEvents::ResourceEvent_OnGetAnsDailyChallenge(int amount) { Coin(true, amount, "DailyChallenge_OnGetAns"); }
void AllGAEvents::ResourceEvent_OnGetHintGamePlay(int amount) { Coin(true, amount, "GamePlay_GetHint"); }
void AllGAEvents::ResourceEvent_OnGetAnsGamePlay(int amount) { Coin(true, amount, "GamePlay_OnGetAns"); }
void AllGAEvents::ResourceEvent_OnSkipLevel(int amount) { Coin(true, amount, "GamePlay_LevelSkip"); }
void AllGAEvents::ResourceEvent_OnGetAutoAns(int amount) { Coin(true, amount, "GamePlay_AutoAns"); }
