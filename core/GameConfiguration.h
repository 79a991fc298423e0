// The designer-tuned numbers and links of the configuration asset, with the values a new configuration gets.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

class GameConfiguration {
public:
    int showOfferAfterWord = 5;
    int increasingFactor = 3;
    int Day_AfterOffersWillDisplay = 1;
    std::string FACEBOOK_LINK = "https://wordloom.example/social/facebook";
    std::string TWITTER_LINK = "https://wordloom.example/social/twitter";
    std::string INAPP_KEY = "";
    std::string Privacy_Policy_Link_Android = "https://wordloom.example/privacy";
    std::string iOSAppKey = "1700000000";
    std::string Privacy_Policy_Link_iOS = "https://wordloom.example/privacy-ios";
    int totalLevels = 113;
    int subLevelsInLevel = 3;
    int inGame2XRewardTime = 20;
    int showInGame2XAfterlevel = 6;
    float connectingLineWidth = 20;
    int coinConsume_OnSkipLevel = 150;
    int coinIncrement_OnSkipLevel = 50;
    int coinConsume_Final_OnSkipLevel = 500;
    int coinReward_FreeCoins = 25;
    int coinReward_OnCompleteLevel = 25;
    int coinReward_OnDailyChallengeComplete = 150;
    int coinReward_OnCompleteLevelTask = 5;
    int InGameCardShowDelay = 8;
    int showCardSelectWithIncreamentWith = 2;
    int coinReward_SurpriseCard = 15;
    int hintReward_SurpriseCard = 2;
    int answerReward_SurpriseCard = 2;
    int showCardSelectPanelAtLevelIndex = 9;
    int coinConsume_OnGetHint = 30;
    int coinConsume_Final_OnGetHint = 100;
    int coinConsume_OnGetAnswer = 25;
    int coinConsume_Final_OnGetAnswer = 150;
    int coinConsume_OnGetAutoFill = 60;
    int coinConsume_Final_OnGetAutoFill = 250;
    int coinsIncrementValue = 5;
    int coinsIncrementValue_AutoComplete = 10;
    int requiredCount_ToShowEnjoying = 3;
    int requiredCount_ToShowFirstInGameChallenge = 3;
    int requiredCount_ToAddInGameChallengeCount = 3;
    int coinReward_OnInGameChallengeComplete = 65;
    int ShowFBLoginPanelAtLevel = 3;
    int IncreaseShowFBLoginPanelAtLevel = 3;
    int coinReward_OnNewWordCountMatch = 15;
    int coinReward_OnFoundBonusWord = 20;

    // The most tasks a chapter may hold.
    static constexpr int kMostSubLevels = 100;

    // Fields missing from the JSON keep their defaults; a field of the wrong type does too, with a warning, and a
    // number too big for its field or a chapter size outside 1 to kMostSubLevels is refused with an error.
    static GameConfiguration FromJson(const nlohmann::json& json);
};
