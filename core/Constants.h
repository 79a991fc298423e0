// Every tunable of the game: fixed numbers, values of the configuration asset, story texts and store links.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/GameData.h"

class Constants {
public:
    // Fixed numbers.
    static constexpr int handTutorialIndex = 0;
    static constexpr int answerTutorialIndex = 6;
    static constexpr int autoAnswerTutorialIndex = 9;
    static constexpr int requiredCount_ToShowWheel = 2;
    static constexpr int coinReward_FacebookShare = 10;
    static constexpr int coinReward_TwitterShare = 10;
    static constexpr int coinReward_IntentShare = 2;
    static constexpr int coinReward_Day7 = 100;
    static constexpr int hintReward_Day7 = 2;
    static constexpr int answerReward_Day7 = 2;
    static constexpr int showInGame2XButtonTime = 30;
    // The app's package identifier, from which the store links are built.
    static constexpr const char* applicationIdentifier = "com.wordloom.game";
    static constexpr const char* GameDataPath = "GameData/GameData";

    // Run-time values.
    static inline float currentCoins = 0;
    static const std::array<std::string, 2> storyText;
    static const std::array<std::string, 45> levelDescriptions;

    // The configuration asset, loaded on first use; none when it is missing (the properties then give
    // the defaults of a new configuration, and the miss is logged once).
    static std::shared_ptr<GameData> gameData();
    // The configuration the properties read: the asset's, or the defaults when there is none.
    static const GameConfiguration& configuration();

    // Configuration values the game reads.
    static int showOfferAfterWord() { return configuration().showOfferAfterWord; }
    static int increasingFactor() { return configuration().increasingFactor; }
    static int Day_AfterOffersWillDisplay() { return configuration().Day_AfterOffersWillDisplay; }
    static const std::string& Privacy_Policy_Link_Android() { return configuration().Privacy_Policy_Link_Android; }
    static const std::string& iOSAppKey() { return configuration().iOSAppKey; }
    static int totalLevels() { return configuration().totalLevels; }
    static int subLevelsInLevel() { return configuration().subLevelsInLevel; }
    static int inGame2XRewardTime() { return configuration().inGame2XRewardTime; }
    static int showInGame2XAfterlevel() { return configuration().showInGame2XAfterlevel; }
    static int coinConsume_OnSkipLevel() { return configuration().coinConsume_OnSkipLevel; }
    static int coinIncrement_OnSkipLevel() { return configuration().coinIncrement_OnSkipLevel; }
    static int coinConsume_Final_OnSkipLevel() { return configuration().coinConsume_Final_OnSkipLevel; }
    static int coinReward_FreeCoins() { return configuration().coinReward_FreeCoins; }
    static int coinReward_OnCompleteLevel() { return configuration().coinReward_OnCompleteLevel; }
    static int coinReward_OnDailyChallengeComplete() { return configuration().coinReward_OnDailyChallengeComplete; }
    static int coinReward_OnCompleteLevelTask() { return configuration().coinReward_OnCompleteLevelTask; }
    static int InGameCardShowDelay() { return configuration().InGameCardShowDelay; }
    static int showCardSelectWithIncreamentWith() { return configuration().showCardSelectWithIncreamentWith; }
    static int coinReward_SurpriseCard() { return configuration().coinReward_SurpriseCard; }
    static int hintReward_SurpriseCard() { return configuration().hintReward_SurpriseCard; }
    static int answerReward_SurpriseCard() { return configuration().answerReward_SurpriseCard; }
    static int showCardSelectPanelAtLevelIndex() { return configuration().showCardSelectPanelAtLevelIndex; }
    static int coinConsume_OnGetHint() { return configuration().coinConsume_OnGetHint; }
    static int coinConsume_Final_OnGetHint() { return configuration().coinConsume_Final_OnGetHint; }
    static int coinConsume_OnGetAnswer() { return configuration().coinConsume_OnGetAnswer; }
    static int coinConsume_Final_OnGetAnswer() { return configuration().coinConsume_Final_OnGetAnswer; }
    static int coinConsume_OnGetAutoFill() { return configuration().coinConsume_OnGetAutoFill; }
    static int coinConsume_Final_OnGetAutoFill() { return configuration().coinConsume_Final_OnGetAutoFill; }
    static int coinsIncrementValue() { return configuration().coinsIncrementValue; }
    static int coinsIncrementValue_AutoComplete() { return configuration().coinsIncrementValue_AutoComplete; }
    static int requiredCount_ToShowEnjoying() { return configuration().requiredCount_ToShowEnjoying; }
    static int coinReward_OnInGameChallengeComplete() { return configuration().coinReward_OnInGameChallengeComplete; }
    static int ShowFBLoginPanelAtLevel() { return configuration().ShowFBLoginPanelAtLevel; }
    static int coinReward_OnNewWordCountMatch() { return configuration().coinReward_OnNewWordCountMatch; }

    // Bonus words needed for one bonus reward: UserPrefs.bonusWordCount; setting it saves at once.
    static int requiredCount_ToGetNewWordReward();
    static void requiredCount_ToGetNewWordReward(int value);

    // Store links.
    static std::string iOS_SHARE_LINK();
    static std::string ANDROID_SHARE_LINK();
    static std::string ANDROID_RATEUS_LINK();
    static std::string AMAZON_RATEUS_LINK();

    // A result screen's reward with n double-reward turns: r held to 25..75, plus 15 per turn, at most 250.
    static int GetDoubleRewardAmount(int r, int n);
};
