// The HUD in the real career scene: badges and price tags, the level skip, the free-coins reward and the line end.
#include <cmath>

#include "board/AnswersContainer.h"
#include "board/LetterButton.h"
#include "board/LetterContainer.h"
#include "board/WordItem.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "services/GAInitializer.h"
#include "support/CareerPlay.h"
#include "support/DataFolderTest.h"
#include "support/Player.h"
#include "support/RecordingAnalytics.h"
#include "ui/Hud.h"

using namespace wl;

namespace {

class CareerHudTest : public wltest::DataFolderTest {
protected:
    // The scene started on its own at `task`, as `wordloom --scene GamePlay` would, with the task loaded.
    void Open(int task) {
        wltest::OpenCareerAt(world, task);
        ASSERT_TRUE(world.RunUntil([&] { return Ready(); }, 8));
        hud = FindObjectOfType<Hud>();
        flow = FindObjectOfType<LevelManager>();
    }
    bool Ready() {
        wltest::PassStoryPanel();
        auto* h = FindObjectOfType<Hud>();
        auto* f = FindObjectOfType<LevelManager>();
        if (!h || !f || !f->currentLevel || LetterButton::isPointerDown || LevelManager::isLevelCompleted) return false;
        for (auto& b : h->letterContainer->allButtons) {
            Vector3 d = b->transform()->localPosition() - b->targetPosition;
            if (!b->gameObject()->activeInHierarchy() || d.x * d.x + d.y * d.y > 1) return false;
        }
        return !h->letterContainer->allButtons.empty();
    }
    GameObject* Part(const std::string& button, const std::string& part) {
        return GameObject::Find("Canvas/Hud/BottomButtons/" + button + "/" + part);
    }
    bool Shown(GameObject* go) { return go && go->activeInHierarchy(); }
    std::string PriceText(const std::string& button) {
        return GameObject::Find("Canvas/Hud/BottomButtons/" + button + "/Price")
            ->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text();
    }

    std::string SpriteName() {
        const std::string& n = hud->AutoCompleteBtnImage->sprite->name;
        return n.substr(n.find_last_of('/') + 1);
    }

    std::unique_ptr<HeadlessBackend> backend = std::make_unique<HeadlessBackend>(540, 960);  // loads the sprites
    Hud* hud = nullptr;
    LevelManager* flow = nullptr;
};

TEST_F(CareerHudTest, ItemButtonsShowTheFreeCountOrThePriceAndTheFirstTaskGreysTheAutoAnswer) {
    Open(0);
    EXPECT_TRUE(Shown(Part("AnswerButton", "Badge")));
    EXPECT_FALSE(Shown(Part("AnswerButton", "Price")));
    EXPECT_FALSE(Shown(Part("AutoAnswerButton", "Badge")));
    EXPECT_FALSE(Shown(Part("AutoAnswerButton", "Price")));
    ASSERT_TRUE(hud->AutoCompleteBtnImage->sprite);
    EXPECT_EQ(SpriteName(), "button_round_disabled");

    UserPrefs::playingLevel = UserPrefs::currentLevel = 3;
    GameManager::Instance->NextLevel();  // the next task in the same scene
    ASSERT_TRUE(world.RunUntil([&] { return Ready() && flow->currentLevelIndex == 3; }, 4));
    EXPECT_EQ(SpriteName(), "button_round_secondary");
    EXPECT_EQ(hud->AutoCompleteCount->text(), "2");
    UserPrefs::totalAnswerCount = 0;
    UserPrefs::totalAutoCompleteCount = 0;
    UserPrefs::answersCoinsConsumeIncrementVal = 2;
    hud->UpdateUIData();
    for (const char* b : {"AnswerButton", "AutoAnswerButton"}) {  // the career offers no hints
        EXPECT_FALSE(Shown(Part(b, "Badge"))) << b;
        EXPECT_TRUE(Shown(Part(b, "Price"))) << b;
    }
    EXPECT_EQ(PriceText("AnswerButton"), std::to_string(Constants::coinConsume_OnGetAnswer() + 2 * Constants::coinsIncrementValue()));
    EXPECT_EQ(PriceText("AutoAnswerButton"), std::to_string(UserPrefs::coinConsume_OnGetAutoComplete()));
}

TEST_F(CareerHudTest, FromItsFirstFrameTheHudShowsTheTaskThatIsLoading) {
    // Task 11 is the last of chapter 4, past the guided tasks: the auto-answer is on sale.
    UserPrefs::playingLevel = UserPrefs::currentLevel = UserPrefs::unlockedLevels = 11;
    UserPrefs::isFirstlaunch = false;
    UserPrefs::showRateUs = false;  // straight on to the result, no rate-us prompt at the chapter's end
    UserPrefs::Save();
    game_scenes::RegisterAll();
    SceneManager::LoadScene("GamePlay");
    world.RunFor(0.1f);  // the scene's first frames
    hud = FindObjectOfType<Hud>();
    flow = FindObjectOfType<LevelManager>();
    ASSERT_TRUE(hud && flow);
    EXPECT_FALSE(flow->currentLevel);  // the task's row is read after the flow's first wait
    EXPECT_EQ(hud->levelNo->text(), "4");
    EXPECT_EQ(SpriteName(), "button_round_secondary");
    EXPECT_TRUE(Shown(Part("AutoAnswerButton", "Badge")));
    // The letters come with the task, once the load's wait and the wheel's shuffle-on-start are over.
    ASSERT_TRUE(world.RunUntil([&] { return Ready(); }, 3.5f + 0.8f + 0.5f));

    // The next task, in the same scene, opens chapter 5: the label turns with it.
    flow->OnLevelComplete();
    ASSERT_TRUE(world.RunUntil([] { return GameManager::Instance->currentState == GameState::LEVELCOMPLETE; }, 4));
    EXPECT_EQ(hud->levelNo->text(), "4");  // the result still belongs to the task just played
    GameManager::Instance->NextLevel();
    EXPECT_EQ(hud->levelNo->text(), "5");
    ASSERT_TRUE(world.RunUntil([&] { return Ready(); }, 0.8f + 0.5f));
}

TEST_F(CareerHudTest, ASkipRevealsEveryRowWithButtonsDeadAndCompletesOnlyWhenTheRevealCallsBack) {
    Open(9);  // RED;RID;RIDE
    GameManager::Instance->SetGameState(GameState::GAMEPLAY);
    hud->RewardUser(RewardType::SkipLevel);
    EXPECT_TRUE(hud->isLevelSkiped);
    hud->OnClickPause();
    EXPECT_EQ(GameManager::Instance->currentState, GameState::GAMEPLAY);  // dead during the skip
    world.RunFor(1.0f);
    EXPECT_FALSE(LevelManager::isLevelCompleted);  // the reveal is still running, slot by slot
    ASSERT_TRUE(world.RunUntil([] { return LevelManager::isLevelCompleted; }, 8));
    for (const std::string& w : flow->words())
        for (WordItem* slot : hud->answersContainer->SlotsOf(w)) EXPECT_TRUE(slot->text->enabled()) << w;
    EXPECT_EQ(UserPrefs::playingLevel, 10);
    ASSERT_TRUE(world.RunUntil([] { return GameManager::Instance->currentState == GameState::WORDCOMPLETE; }, 4));
    world.RunFor(3);
    GameManager::Instance->NextLevel();
    world.RunFor(0.2f);
    EXPECT_FALSE(hud->isLevelSkiped);  // the next task's start clears it
}

TEST_F(CareerHudTest, FreeCoinsVideoPaysSavesAndCountsUp) {
    Open(3);
    const int before = UserPrefs::TotalCoins;
    hud->RewardUser(RewardType::HUD_FreeCoins);
    EXPECT_EQ(UserPrefs::TotalCoins, before + Constants::coinReward_FreeCoins());
    EXPECT_EQ(hud->CoinsCount->text(), std::to_string(before));  // the count waits for the flying coins
    world.RunFor(2.5f);
    EXPECT_EQ(hud->CoinsCount->text(), std::to_string(before + Constants::coinReward_FreeCoins()));
    UserPrefs::Load();  // what the store holds
    EXPECT_EQ(UserPrefs::TotalCoins, before + Constants::coinReward_FreeCoins());
    hud->RewardUser(RewardType::Wheel_30Coins);  // not the HUD's reward
    EXPECT_EQ(UserPrefs::TotalCoins, before + Constants::coinReward_FreeCoins());
}

TEST_F(CareerHudTest, CoinsSpentOnTheAutoAnswerAndWonByVideoReachTheAnalyticsAsCoinEvents) {
    auto& analytics = wltest::RecordingAnalytics::Install();
    Open(7);  // past the guided first tasks
    UserPrefs::totalAutoCompleteCount = 0;
    UserPrefs::TotalCoins = 1000;
    const int price = UserPrefs::coinConsume_OnGetAutoComplete();
    // The auto-answer is on sale once the player has let go of a first drag.
    wltest::Press(world, hud->letterContainer->allButtons[0]->gameObject());
    wltest::Lift(world);
    ASSERT_TRUE(world.RunUntil([&] { return hud->enableGetAutoAns; }, 3));
    wltest::Tap(world, GameObject::Find("Canvas/Hud/BottomButtons/AutoAnswerButton"));
    ASSERT_EQ(UserPrefs::TotalCoins, 1000 - price);
    hud->RewardUser(RewardType::HUD_FreeCoins);
    ASSERT_EQ(analytics.resources.size(), 2u);
    const auto& spent = analytics.resources[0];
    EXPECT_TRUE(spent.sink);
    EXPECT_EQ(spent.itemId, "GamePlay_AutoAns");
    EXPECT_EQ(spent.amount, price);
    const auto& won = analytics.resources[1];
    EXPECT_FALSE(won.sink);
    EXPECT_EQ(won.itemId, "HUDFree_Coin");
    EXPECT_EQ(won.amount, Constants::coinReward_FreeCoins());
    for (const auto& r : analytics.resources) EXPECT_EQ(r.currency + "/" + r.itemType, "Coin/Coin");
}

TEST_F(CareerHudTest, TheSceneStartedAloneStartsTheAnalyticsOnceAcrossReloads) {
    auto& analytics = wltest::RecordingAnalytics::Install();
    Open(3);
    SceneManager::LoadScene("GamePlay");  // the career scene again, as a restart of the task does
    ASSERT_TRUE(world.RunUntil([&] { return Ready(); }, 8));
    EXPECT_EQ(FindObjectsOfType<GAInitializer>().size(), 1u);
    EXPECT_EQ(analytics.initialised, 1);
    EXPECT_EQ(analytics.build, Application::version());
}

TEST_F(CareerHudTest, TheLineEndFollowsTheFingerButStaysWithinTheDialRadius) {
    Open(3);
    GameObject* first = hud->letterContainer->allButtons[0]->rayCastReceiver->gameObject();
    wltest::Press(world, first);
    ASSERT_TRUE(hud->currentSelectedLine);
    Vector2 from = wltest::ScreenPointOf(first);
    wltest::SlideTo(world, from, {from.x + 4000, from.y + 4000});
    LineRenderer* line = hud->currentSelectedLine.Get();
    Vector3 end = line->useWorldSpace ? line->GetPosition(1) : line->transform()->TransformPoint(line->GetPosition(1));
    float dx = end.x - hud->letterContainerPosition.x, dy = end.y - hud->letterContainerPosition.y;
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), hud->LetterContainerDialRadious, 1.0f);
    wltest::Lift(world);
    EXPECT_FALSE(hud->currentSelectedLine);
    EXPECT_EQ(Hud::currentWord, "");
}

// The side buttons that can be up together: bonus, challenge, wheel, the level skip after misses, and either
// the double-reward offer or the running period's icon. Each must be seen whole and take its own taps.
TEST_F(CareerHudTest, EverySideButtonThatCanShowTogetherIsVisibleAndTakesItsOwnTap) {
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Restart();
        Screen::SetSize(w, h);
        Open(8);
        for (bool period : {false, true}) {
            SCOPED_TRACE(period ? "double-reward period running" : "double reward offered");
            if (period) UserPrefs::Set2XRewardAvailedTime();
            hud->skipLevelButton->SetActive(true);
            hud->inGameChallengeButton->SetActive(true);
            hud->wheelOfFoutuneBtnOB->SetActive(true);
            hud->inGame2XRewardButton->SetActive(!period);
            hud->inGame2XRewardIcon->SetActive(period);
            world.Step();
            std::vector<GameObject*> shown;
            for (Transform* t : GameObject::Find("Canvas/Hud/SideButtons")->transform()->children())
                if (t->gameObject()->activeSelf()) shown.push_back(t->gameObject());
            ASSERT_EQ(shown.size(), 5u);
            auto rect = [](GameObject* go) {
                auto c = go->rectTransform()->GetWorldCorners();
                return Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
            };
            for (size_t i = 0; i < shown.size(); ++i) {
                Rect a = rect(shown[i]);
                for (size_t j = i + 1; j < shown.size(); ++j) {
                    Rect b = rect(shown[j]);
                    const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                                       b.y + b.height <= a.y;
                    EXPECT_TRUE(apart) << shown[i]->name() << " overlaps " << shown[j]->name();
                }
                if (!shown[i]->GetComponent<Button>()) continue;
                Graphic* hit = EventSystem::Raycast({a.x + a.width / 2, a.y + a.height / 2});
                ASSERT_NE(hit, nullptr) << shown[i]->name();
                EXPECT_TRUE(hit->transform()->IsChildOf(shown[i]->transform()) || hit->gameObject() == shown[i])
                    << "a tap on " << shown[i]->name() << " lands on " << hit->gameObject()->name();
            }
        }
    }
}

}  // namespace
