// The career HUD against the panels that exist: a button or timer whose panel is not registered leaves play as
// it is, a level skip paid for while a panel is up waits for play, and the career offers no hint button.
#include "board/LetterButton.h"
#include "board/LetterContainer.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/render/HeadlessBackend.h"
#include "scenes/GameScenes.h"
#include "support/DataFolderTest.h"
#include "ui/Hud.h"
#include "ui/SubMenuManager.h"

using namespace wl;

namespace {

class CareerPanelGateTest : public wltest::DataFolderTest {
protected:
    void Open(int task) {
        UserPrefs::playingLevel = UserPrefs::currentLevel = UserPrefs::unlockedLevels = task;
        UserPrefs::isFirstlaunch = false;
        UserPrefs::showRateUs = false;
        UserPrefs::Save();
        game_scenes::RegisterAll();
        {
            // The panel registry, kept across loads as the main menu's would be: only the pause panel here.
            Resources::RegisterTemplate("Test/Pause", MakeTemplate("Pause", [](GameObject&) {}));
            Engine::BuildScope scope;
            auto* smm = GameObject::Create("SubMenuManager")->AddComponent<SubMenuManager>();
            smm->subMenus = {{"Test/Pause", GameState::PAUSED}};
        }
        SceneManager::LoadScene("GamePlay");
        world.Step();
        ASSERT_TRUE(world.RunUntil([&] { return Ready(); }, 8));
        hud = FindObjectOfType<Hud>();
        ASSERT_TRUE(SubMenuManager::Instance);
    }
    bool Ready() {
        auto* h = FindObjectOfType<Hud>();
        auto* f = FindObjectOfType<LevelManager>();
        if (!h || !f || !f->currentLevel || LetterButton::isPointerDown || LevelManager::isLevelCompleted) return false;
        return !h->letterContainer->allButtons.empty();
    }
    static GameState State() { return GameManager::Instance->currentState; }

    std::unique_ptr<HeadlessBackend> backend = std::make_unique<HeadlessBackend>(540, 960);
    Hud* hud = nullptr;
};

TEST_F(CareerPanelGateTest, AButtonOrTimerWhoseScreenIsNotThereLeavesPlayAndTheCardAsTheyWere) {
    Open(8);  // the third step of chapter 3: the surprise card is due
    GameManager::Instance->SetGameState(GameState::GAMEPLAY);
    hud->OnClickWheelBtn();
    EXPECT_EQ(State(), GameState::GAMEPLAY);
    EXPECT_TRUE(log.Contains("No panel for WHEELOFFORTUNE yet; staying in GAMEPLAY"));
    hud->OnClickAddCoin();
    EXPECT_EQ(State(), GameState::GAMEPLAY);

    const int cardAt = UserPrefs::showCardSelectPanelAtLevelIndex;
    const bool cardDue = UserPrefs::ShowCardOrChallenge;
    hud->ShowInGameCardSelect();
    EXPECT_EQ(State(), GameState::GAMEPLAY);
    EXPECT_EQ(UserPrefs::showCardSelectPanelAtLevelIndex, cardAt);  // the card is kept for later
    EXPECT_EQ(UserPrefs::ShowCardOrChallenge, cardDue);
    hud->OnClickPause();  // a registered panel opens as ever
    EXPECT_EQ(State(), GameState::PAUSED);
}

TEST_F(CareerPanelGateTest, ASkipPaidWhilePausedWaitsForPlayAndThenCompletesTheTask) {
    Open(9);
    GameManager::Instance->SetGameState(GameState::GAMEPLAY);
    GameManager::Instance->SetGameState(GameState::PAUSED);
    hud->RewardUser(RewardType::SkipLevel);
    EXPECT_FALSE(hud->isLevelSkiped);  // nothing locked while the panel is up
    world.RunFor(1);
    EXPECT_FALSE(LevelManager::isLevelCompleted);
    GameManager::Instance->OnClickBackButton();  // resume
    ASSERT_TRUE(world.RunUntil([] { return LevelManager::isLevelCompleted; }, 8));
    EXPECT_EQ(UserPrefs::playingLevel, 10);
    ASSERT_TRUE(world.RunUntil([] { return State() == GameState::WORDCOMPLETE; }, 4));
}

TEST_F(CareerPanelGateTest, TheCareerOffersNoHintButtonSinceItsLevelFlowHasNoHints) {
    Open(3);
    ASSERT_TRUE(hud->hintButton);
    EXPECT_EQ(hud->hintButton->name(), "HintButton");
    EXPECT_FALSE(hud->hintButton->activeInHierarchy());
}

}  // namespace
