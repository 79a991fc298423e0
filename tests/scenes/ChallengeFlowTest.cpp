// The challenge flow's rules on the real challenge scene and the first challenge (RED, UNDER, DUE on the letters
// of UNDER): the record id's wrap-around, the target queue, wrong attempts and their offers, letters and hints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CrosswordsAlgorithm.h"
#include "core/Constants.h"
#include "core/DailyChallengeManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "services/AdsManager.h"
#include "support/DataFolderTest.h"
#include "ui/Hud.h"

using namespace wl;

namespace {

TEST(ChallengeRecordTest, ChallengesAfterTheFortyFifthRepeatIdsTenToFiftyFour) {
    for (auto [index, id] : std::vector<std::pair<int, int>>{{1, 1}, {45, 45}, {46, 11}, {89, 54}, {90, 10}, {91, 11}})
        EXPECT_EQ(DailyChallengeManager::RecordIdFor(index), id) << index;
}

class ChallengeFlowTest : public wltest::DataFolderTest {
protected:
    void SetUp() override { Open(); }
    void Open() {
        game_scenes::RegisterAll();
        SceneManager::LoadScene("DailyChallenge");
        ASSERT_TRUE(world.RunUntil([&] { return Flow() && !Flow()->correctWord.empty(); }, 3));
        UserPrefs::playingLevel = 10;  // past the first tasks, where the skip is never offered
        flow = Flow();
        hud = FindObjectOfType<Hud>();
    }
    static DailyChallengeManager* Flow() { return FindObjectOfType<DailyChallengeManager>(); }
    // The HUD's hand-over of a spelled word at the finger's lift.
    void Judge(const std::string& word) {
        Hud::currentWord = word;
        flow->CheckCurrentWord();
        world.RunFor(1);
    }
    bool Skip() const { return hud->skipLevelButton->activeSelf(); }
    DailyChallengeManager* flow = nullptr;
    Hud* hud = nullptr;
};

TEST_F(ChallengeFlowTest, TheChallengeEndsWhenTheLastWordIsFoundInWhateverOrder) {
    const std::vector<std::vector<std::string>> orders = {{"RED", "UNDER", "DUE"}, {"DUE", "UNDER", "RED"}, {"UNDER", "RED", "DUE"}};
    for (const auto& order : orders) {
        Restart();
        Open();
        ASSERT_EQ(CrosswordsAlgorithm::GetWords(flow->currentChallenge_Task.arrangement), "RED,UNDER,DUE");
        std::string targets;
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_FALSE(LevelManager::isLevelCompleted) << order[i];
            targets += flow->correctWord + " ";
            Judge(order[i]);
        }
        EXPECT_TRUE(LevelManager::isLevelCompleted) << order[0];
        // The target leaves the queue when chosen and stays until it is found.
        EXPECT_EQ(targets, order[0] == "RED" ? "RED UNDER DUE " : order[0] == "DUE" ? "RED RED RED " : "RED RED DUE ");
        ASSERT_TRUE(world.RunUntil([&] { return GameManager::Instance->currentState == GameState::DAILYCHALLENGECOMPLETE; }, 4));
    }
}

TEST_F(ChallengeFlowTest, MissesOfferTheWheelAtAGrowingThresholdAndTheSkipEveryEighth) {
    std::vector<int> wheelOffers;
    for (int miss = 1; miss <= 16; ++miss) {
        const int threshold = flow->showWheelAfter;
        Judge("DNU");
        if (flow->showWheelAfter != threshold) wheelOffers.push_back(miss);
        EXPECT_EQ(Skip(), miss == 8 || miss == 16) << miss;
        hud->skipLevelButton->SetActive(false);
    }
    EXPECT_EQ(wheelOffers, (std::vector<int>{2, 6, 12}));
    // A new target starts the threshold at two again; a word solved on the board counts as a miss again.
    Judge("RED");
    EXPECT_EQ(flow->showWheelAfter, 2);
    Judge("RED");
    EXPECT_EQ(hud->BonusDisplayText->text(), "Already Found");
    EXPECT_EQ(flow->wordTryCount(), 1);
}

TEST_F(ChallengeFlowTest, AHintIsPaidOnceAndWithoutTheCoinsTheStoreOpens) {
    UserPrefs::totalAutoCompleteCount = 0;
    const int price = Hud::HintPrice();
    UserPrefs::TotalCoins = price + 5;
    flow->GetHintString();
    flow->GetHintString();
    EXPECT_EQ(UserPrefs::TotalCoins, 5);
    EXPECT_EQ(UserPrefs::hintsCoinsConsumeIncrementVal, 1);
    EXPECT_EQ(hud->HintStringDisplayText->text(), "The colour of blood");

    Judge("RED");  // the next target's hint is not bought yet, and 5 coins do not buy it
    ASSERT_EQ(flow->correctWord, "UNDER");
    hud->hintStringPanel->SetActive(false);
    flow->GetHintString();
    EXPECT_EQ(UserPrefs::TotalCoins, 5);
    EXPECT_FALSE(hud->hintStringPanel->activeSelf());
    EXPECT_EQ(GameManager::Instance->currentState, GameState::STORE);
}

TEST_F(ChallengeFlowTest, BoughtLettersFillTheTargetAndItsLastOneFindsIt) {
    UserPrefs::totalAnswerCount = 0;
    UserPrefs::TotalCoins = 1000;
    const int first = Hud::AnswerPrice();
    flow->OnClickGetAnswer();
    EXPECT_EQ(UserPrefs::TotalCoins, 1000 - first);
    EXPECT_EQ(UserPrefs::dailChallengeGetHintIndex, "0");
    flow->OnClickGetAnswer();
    flow->OnClickGetAnswer();
    EXPECT_EQ(UserPrefs::dailChallengeGetHintIndex, "0,1,2");
    world.RunFor(1);
    // The third letter showed the whole word: it was judged as spelled, and the next target took over.
    EXPECT_EQ(flow->correctWord, "UNDER");
    EXPECT_EQ(UserPrefs::dailChallengeGetHintIndex, "");
    EXPECT_EQ(UserPrefs::dailyChallengeCompletedWords, std::vector<std::string>{"RED"});
    EXPECT_GT(UserPrefs::answersCoinsConsumeIncrementVal, 0);
}

TEST_F(ChallengeFlowTest, ASkipPaidByVideoRevealsTheBoardAndCompletesTheChallenge) {
    Judge("UNDER");
    AdsManager::rewardUser.Invoke(RewardType::SkipLevel);
    EXPECT_TRUE(hud->isLevelSkiped);
    EXPECT_FALSE(LevelManager::isLevelCompleted) << "the challenge completes once the reveal is done";
    ASSERT_TRUE(world.RunUntil([&] { return LevelManager::isLevelCompleted; }, 8));
    for (auto& tile : FindObjectOfType<CrosswordsAlgorithm>()->tileslist)
        EXPECT_TRUE(CrosswordsAlgorithm::TileText(tile.Get())->gameObject()->activeSelf());
    EXPECT_TRUE(UserPrefs::dailyChallengeCompletedWords.empty());
    ASSERT_TRUE(world.RunUntil([&] { return GameManager::Instance->currentState == GameState::DAILYCHALLENGECOMPLETE; }, 4));
}

}  // namespace
