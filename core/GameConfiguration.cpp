// Reading the tuned numbers and links from the configuration asset.
#include "core/GameConfiguration.h"

#include "core/ConfigJson.h"

// Builds a configuration by starting from the in-class defaults and laying the JSON values over
// them, one field at a time. The chapter size is checked last, after every field has been read,
// since other code divides by it. Whatever the input, the caller gets a complete object back.
GameConfiguration GameConfiguration::FromJson(const nlohmann::json& json) {
    GameConfiguration c;
    if (!json.is_object()) return c;
// The member's own name is also its JSON key, so renaming a member silently changes the key that
// is looked up.
#define WL_FIELD(name) ConfigJson::Read(json, #name, c.name)
    WL_FIELD(showOfferAfterWord);
    WL_FIELD(increasingFactor);
    WL_FIELD(Day_AfterOffersWillDisplay);
    WL_FIELD(FACEBOOK_LINK);
    WL_FIELD(TWITTER_LINK);
    WL_FIELD(INAPP_KEY);
    WL_FIELD(Privacy_Policy_Link_Android);
    WL_FIELD(iOSAppKey);
    WL_FIELD(Privacy_Policy_Link_iOS);
    WL_FIELD(totalLevels);
    WL_FIELD(subLevelsInLevel);
    WL_FIELD(inGame2XRewardTime);
    WL_FIELD(showInGame2XAfterlevel);
    WL_FIELD(connectingLineWidth);
    WL_FIELD(coinConsume_OnSkipLevel);
    WL_FIELD(coinIncrement_OnSkipLevel);
    WL_FIELD(coinConsume_Final_OnSkipLevel);
    WL_FIELD(coinReward_FreeCoins);
    WL_FIELD(coinReward_OnCompleteLevel);
    WL_FIELD(coinReward_OnDailyChallengeComplete);
    WL_FIELD(coinReward_OnCompleteLevelTask);
    WL_FIELD(InGameCardShowDelay);
    WL_FIELD(showCardSelectWithIncreamentWith);
    WL_FIELD(coinReward_SurpriseCard);
    WL_FIELD(hintReward_SurpriseCard);
    WL_FIELD(answerReward_SurpriseCard);
    WL_FIELD(showCardSelectPanelAtLevelIndex);
    WL_FIELD(coinConsume_OnGetHint);
    WL_FIELD(coinConsume_Final_OnGetHint);
    WL_FIELD(coinConsume_OnGetAnswer);
    WL_FIELD(coinConsume_Final_OnGetAnswer);
    WL_FIELD(coinConsume_OnGetAutoFill);
    WL_FIELD(coinConsume_Final_OnGetAutoFill);
    WL_FIELD(coinsIncrementValue);
    WL_FIELD(coinsIncrementValue_AutoComplete);
    WL_FIELD(requiredCount_ToShowEnjoying);
    WL_FIELD(requiredCount_ToShowFirstInGameChallenge);
    WL_FIELD(requiredCount_ToAddInGameChallengeCount);
    WL_FIELD(coinReward_OnInGameChallengeComplete);
    WL_FIELD(ShowFBLoginPanelAtLevel);
    WL_FIELD(IncreaseShowFBLoginPanelAtLevel);
    WL_FIELD(coinReward_OnNewWordCountMatch);
    WL_FIELD(coinReward_OnFoundBonusWord);
#undef WL_FIELD
    // Task numbers are split into chapters by this count, and multiplied by it to count every task.
    if (c.subLevelsInLevel < 1 || c.subLevelsInLevel > kMostSubLevels) {
        // Logged before the assignment below, while the refused value can still be shown.
        wl::Debug::LogError("GameData: \"subLevelsInLevel\" is " + std::to_string(c.subLevelsInLevel) +
                            ", but a chapter holds 1 to " + std::to_string(kMostSubLevels) + " tasks; keeping " +
                            std::to_string(GameConfiguration{}.subLevelsInLevel));
        // A bad size goes back to the default instead of being moved to the nearest bound: 0 and
        // 250 both become 3, not 1 and 100.
        c.subLevelsInLevel = GameConfiguration{}.subLevelsInLevel;
    }
    return c;
}
