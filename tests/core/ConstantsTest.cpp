// The configuration asset, the store catalogue, the links, the double-reward rule and the story texts.
#include <nlohmann/json.hpp>

#include "core/Constants.h"
#include "core/CoreTest.h"
#include "core/UserPrefs.h"
#include "platform/engine/Resources.h"

namespace {

// Each TEST_F below runs on a fresh instance of this fixture. The tests that need a folder or the
// captured messages take dir and log from the base class, and the two that provoke Error entries
// first set expectErrors.
class ConstantsTest : public coretest::CoreTest {};

TEST_F(ConstantsTest, DoubleRewardAmountIsClampedTwice) {
    // The expected amounts fit r held to 25..75, plus 15 for each n, with the sum held to 0..250.
    // So 10,0 gives 25 and 25,2 gives 25 + 30 = 55, while 75,12 gives 75 + 180 = 255, cut to 250,
    // and 30,-10 gives 30 - 150 = -120, raised to 0.
    struct Case {
        int r, n, amount;
    } cases[] = {{10, 0, 25}, {25, 2, 55}, {100, 20, 250}, {100, 0, 75}, {50, 1, 65}, {30, -10, 0}, {75, 12, 250}};
    for (auto& c : cases) EXPECT_EQ(Constants::GetDoubleRewardAmount(c.r, c.n), c.amount) << c.r << "," << c.n;
}

TEST_F(ConstantsTest, TheShippedAssetHoldsEveryFieldAndTheCatalogue) {
    auto json = wl::Resources::LoadJson(Constants::GameDataPath);
    ASSERT_TRUE(json);
    const auto& config = json->at("configuration");
    // The raw JSON is searched because FromJson fills an absent field with its default, so the
    // parsed configuration would not show that a key is gone.
    for (const char* field :
         {"showOfferAfterWord", "increasingFactor", "Day_AfterOffersWillDisplay", "FACEBOOK_LINK", "TWITTER_LINK",
          "INAPP_KEY", "Privacy_Policy_Link_Android", "iOSAppKey", "Privacy_Policy_Link_iOS", "totalLevels",
          "subLevelsInLevel", "inGame2XRewardTime", "showInGame2XAfterlevel", "connectingLineWidth",
          "coinConsume_OnSkipLevel", "coinIncrement_OnSkipLevel", "coinConsume_Final_OnSkipLevel",
          "coinReward_FreeCoins", "coinReward_OnCompleteLevel", "coinReward_OnDailyChallengeComplete",
          "coinReward_OnCompleteLevelTask", "InGameCardShowDelay", "showCardSelectWithIncreamentWith",
          "coinReward_SurpriseCard", "hintReward_SurpriseCard", "answerReward_SurpriseCard",
          "showCardSelectPanelAtLevelIndex", "coinConsume_OnGetHint", "coinConsume_Final_OnGetHint",
          "coinConsume_OnGetAnswer", "coinConsume_Final_OnGetAnswer", "coinConsume_OnGetAutoFill",
          "coinConsume_Final_OnGetAutoFill", "coinsIncrementValue", "coinsIncrementValue_AutoComplete",
          "requiredCount_ToShowEnjoying", "requiredCount_ToShowFirstInGameChallenge",
          "requiredCount_ToAddInGameChallengeCount", "coinReward_OnInGameChallengeComplete", "ShowFBLoginPanelAtLevel",
          "IncreaseShowFBLoginPanelAtLevel", "coinReward_OnNewWordCountMatch", "coinReward_OnFoundBonusWord"})
        EXPECT_TRUE(config.contains(field)) << field;

    auto data = Constants::gameData();
    ASSERT_TRUE(data);
    EXPECT_EQ(Constants::totalLevels(), 113);
    EXPECT_EQ(Constants::subLevelsInLevel(), 3);
    EXPECT_EQ(Constants::coinConsume_Final_OnGetAutoFill(), 250);
    // rfind with position 0 can match only at the start of the string, which makes it a prefix
    // test.
    for (const std::string& link : {data->configuration.FACEBOOK_LINK, data->configuration.TWITTER_LINK,
                                    Constants::Privacy_Policy_Link_Android(), data->configuration.Privacy_Policy_Link_iOS})
        EXPECT_EQ(link.rfind("https://", 0), 0u) << link;

    const auto& packs = data->iapData.storeItems_coins;
    EXPECT_GE(packs.size(), 4u);
    EXPECT_LE(packs.size(), 6u);
    int paid = 0;
    for (auto& p : packs) {
        EXPECT_FALSE(p.Name.empty());
        // ASSERT stops the test here, since items[0] on an empty list would be out of range.
        ASSERT_FALSE(p.items.empty()) << p.Name;
        EXPECT_GT(p.items[0].amount, 0) << p.Name;
        // Only ConsumeAble packs must carry a store ID and a price. With at most six packs and at
        // least four of them paid, no more than two can be of another type.
        if (p.itemType == StoreItem::ItemType::ConsumeAble) {
            ++paid;
            EXPECT_EQ(p.PurchaseID.rfind("com.wordloom.coins.", 0), 0u) << p.Name;
            EXPECT_GT(p.Price, 0) << p.Name;
        }
    }
    EXPECT_GE(paid, 4);
    ASSERT_EQ(data->iapData.storeItem_SpecialOffer.size(), 3u);
    for (auto& o : data->iapData.storeItem_SpecialOffer) {
        EXPECT_EQ(o.bundleID.rfind("com.wordloom.", 0), 0u);
        EXPECT_LT(o.newPrice, o.oldPrice);
        EXPECT_FALSE(o.banner.empty());
        EXPECT_FALSE(o.items.empty());
    }
}

TEST_F(ConstantsTest, AMissingAssetFallsBackToTheDefaultsWithOneError) {
    expectErrors = true;
    std::filesystem::create_directories(dir / "empty");
    wl::Application::SetDataPath((dir / "empty").string());
    EXPECT_FALSE(Constants::gameData());
    EXPECT_EQ(Constants::coinConsume_OnGetAnswer(), 25);
    EXPECT_EQ(Constants::inGame2XRewardTime(), 20);
    // Three reads came before this, yet one Error is expected: the failed load must not be
    // reported again by each getter.
    EXPECT_EQ(log.Count(wl::LogLevel::Error), 1);
}

TEST_F(ConstantsTest, ABadFieldKeepsItsDefault) {
    // A string in a number field leaves the default 30 and logs the single Warning, the valid 7
    // beside it is still taken, and the absent totalLevels falls back to 113 without a Warning of
    // its own.
    nlohmann::json j = {{"coinConsume_OnGetHint", "thirty"}, {"coinsIncrementValue", 7}};
    GameConfiguration c = GameConfiguration::FromJson(j);
    EXPECT_EQ(c.coinConsume_OnGetHint, 30);
    EXPECT_EQ(c.coinsIncrementValue, 7);
    EXPECT_EQ(c.totalLevels, 113);
    EXPECT_EQ(log.Count(wl::LogLevel::Warning), 1);
}

TEST_F(ConstantsTest, AChapterSizeOfNoTasksOrOneTooBigForItsFieldIsRefused) {
    expectErrors = true;
    // 4294967296 is 2^32, which would become 0 if cut to 32 bits, and the last value would become
    // -1. 2147483647 does fit a 32-bit int and must still be refused.
    for (nlohmann::json value : {nlohmann::json(0), nlohmann::json(-3), nlohmann::json(4294967296LL),
                                 nlohmann::json(2147483647), nlohmann::json(18446744073709551615ULL)}) {
        // Clearing on each pass keeps the count of one Error tied to the current value.
        log.Clear();
        // totalLevels travels along to show that refusing one field does not discard its
        // neighbours.
        GameConfiguration c = GameConfiguration::FromJson({{"subLevelsInLevel", value}, {"totalLevels", 40}});
        EXPECT_EQ(c.subLevelsInLevel, 3) << value;
        EXPECT_EQ(c.totalLevels, 40) << value;
        EXPECT_EQ(log.Count(wl::LogLevel::Error), 1) << value;
        // The message must quote the number as written in the JSON, not a wrapped or replaced one.
        EXPECT_TRUE(log.ContainsSubstring("\"subLevelsInLevel\" is " + value.dump())) << value;
    }
    log.Clear();
    GameConfiguration c = GameConfiguration::FromJson({{"coinReward_OnCompleteLevel", 99999999999LL}});
    EXPECT_EQ(c.coinReward_OnCompleteLevel, 25);
    EXPECT_TRUE(log.ContainsSubstring("too big for a whole number"));
}

TEST_F(ConstantsTest, NewWordRewardTargetIsSavedAtOnce) {
    Constants::requiredCount_ToGetNewWordReward(6);
    EXPECT_EQ(UserPrefs::bonusWordCount, 6);
    EXPECT_EQ(Constants::requiredCount_ToGetNewWordReward(), 6);
    // Closing without a flush keeps only what was saved: the background save finishes first.
    wl::Stores::Close();
    // A new store opened on the same folder has to find the 6 on disk, so a value held only in
    // memory would not pass.
    EXPECT_EQ(wl::SettingsStore(dir, wl::Stores::SettingsFileName).GetInt("BonusWordCount"), 6);
}

TEST_F(ConstantsTest, StoreLinksAndStoryTexts) {
    EXPECT_EQ(Constants::ANDROID_RATEUS_LINK(), "market://details?id=com.wordloom.game");
    EXPECT_EQ(Constants::AMAZON_RATEUS_LINK(), "amzn://apps/android?p=com.wordloom.game");
    EXPECT_NE(Constants::ANDROID_SHARE_LINK().find("details?id=com.wordloom.game"), std::string::npos);
    EXPECT_NE(Constants::iOS_SHARE_LINK().find(Constants::iOSAppKey()), std::string::npos);
    for (auto& line : Constants::storyText) EXPECT_FALSE(line.empty());
    for (auto& line : Constants::levelDescriptions) {
        EXPECT_FALSE(line.empty());
        // size() counts bytes, so a UTF-8 character outside ASCII uses up more than one of the 59
        // allowed.
        EXPECT_LT(line.size(), 60u) << line;  // one line on the description panel
    }
}

}  // namespace
