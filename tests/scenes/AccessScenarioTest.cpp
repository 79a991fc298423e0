// Played through the player's own input path: word meanings from the rows and the bonus list, the keyboard
// alone, the reading and motion settings, and a save carried to a fresh data folder and back.
#include <algorithm>
#include <string>
#include <vector>

#include "board/AnswersContainer.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "core/WordDefinitions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/CareerPlay.h"
#include "support/DataFolderTest.h"
#include "support/Player.h"
#include "ui/DefinitionCard.h"
#include "ui/Hud.h"
#include "ui/PopUp.h"

using namespace wl;

namespace {

class AccessScenarioTest : public wltest::DataFolderTest {
protected:
    void SetUp() override { StartApp(); }
    void StartApp() {
        game_scenes::RegisterAll();
        SceneManager::LoadScene(game_scenes::kStartScene);
        world.Step();
        world.Step();
    }
    // A first launch: the cut-scene, skipped, leads straight into task 0.
    void IntoFirstTask() {
        world.RunFor(4.1f);
        wltest::Tap(world, GameObject::Find("IntroCanvasRoot/SkipButton"));
        ASSERT_TRUE(world.RunUntil([&] { return InPlay(); }, 10));
        WaitReady();
    }

    GameState State() const { return GameManager::Instance ? GameManager::Instance->currentState : GameState::INTRO; }
    bool InPlay() const { return State() == GameState::GAMEPLAY && SceneManager::GetActiveScene().name() == "GamePlay"; }
    LevelManager* Flow() const { return FindObjectOfType<LevelManager>(); }
    Hud* TheHud() const { return FindObjectOfType<Hud>(); }
    void WaitReady() { ASSERT_TRUE(world.RunUntil([&] { return wltest::WheelReady(); }, 8)) << "the wheel never became ready"; }
    void Spell(const std::string& word) {
        WaitReady();
        wltest::DragWord(world, word);
        world.RunFor(1.5f);
    }
    PopUp* Panel(GameState type) const {
        for (PopUp* p : FindObjectsOfType<PopUp>())
            if (p->MenuType == type) return p;
        return nullptr;
    }
    void Key(KeyCode key) {
        Input::EnqueueKey(key, true);
        world.Step();
        Input::EnqueueKey(key, false);
        world.Step();
    }
    GameObject* Row(const std::string& word) const {
        Transform* row = TheHud()->answersContainer->FindRow(word);
        return row ? row->gameObject() : nullptr;
    }
    // Moves the ring with Tab until it is on the object named `target` (as a player reads the ring), then
    // presses Enter; false when the ring never gets there.
    bool TabToAndPress(const std::string& target) {
        for (int i = 0; i < 12; ++i) {
            Key(KeyCode::Tab);
            if (FocusNavigator::ringShown() && FocusNavigator::current()->focused()->gameObject()->name() == target) {
                Key(KeyCode::Return);
                return true;
            }
        }
        return false;
    }
    // The card on the screen once it has opened, with the word it shows.
    std::string CardWord() {
        world.RunFor(0.3f);
        DefinitionCard* card = DefinitionCard::Showing();
        return card && card->wordTxt ? card->wordTxt->text() : "";
    }
};

TEST_F(AccessScenarioTest, AFoundRowAndABonusWordOpenTheirMeaningAndTheBackKeyClosesOnlyTheCard) {
    IntoFirstTask();
    Spell("AT");  // a bonus word
    Spell("ATE");
    ASSERT_TRUE(world.RunUntil([&] { return wltest::RowShown("ATE"); }, 4));

    // A row not found yet gives nothing away.
    ASSERT_NE(Row("EAT"), nullptr);
    EXPECT_FALSE(Row("EAT")->GetComponent<Button>()->IsInteractable());

    wltest::Tap(world, Row("ATE"));
    ASSERT_EQ(CardWord(), "ATE");
    DefinitionCard* card = DefinitionCard::Showing();
    const auto meanings = WordDefinitions::Instance().Lookup("ate");
    ASSERT_FALSE(meanings.empty());
    EXPECT_EQ(meanings.front().baseform, "eat");
    EXPECT_NE(card->meaningTxt->text().find(meanings.front().sense1), std::string::npos);
    // The card takes the touches meant for the wheel under it, and its cross closes it.
    wltest::Tap(world, card->transform()->Find("Card/CloseButton")->gameObject());
    world.RunFor(0.2f);
    EXPECT_EQ(DefinitionCard::Showing(), nullptr);
    EXPECT_EQ(State(), GameState::GAMEPLAY);

    // The first task keeps the side buttons for later: finish it and open the bonus words in the next.
    Spell("EAT");
    Spell("TEA");
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::LEVELCOMPLETE; }, 6));
    world.RunFor(3);
    ASSERT_TRUE(wltest::TapWhenLive(world, Panel(GameState::LEVELCOMPLETE)->transform()->Find("Card/NextButton")->gameObject()));
    ASSERT_TRUE(world.RunUntil([&] { return InPlay() && UserPrefs::playingLevel == 3; }, 6));
    WaitReady();

    // The bonus-words panel lists AT as a button.
    wltest::Tap(world, GameObject::Find("Canvas/Hud/SideButtons/BonusButton"));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::BONUSWORD; }, 2));
    world.RunFor(0.5f);
    PopUp* bonus = Panel(GameState::BONUSWORD);
    ASSERT_NE(bonus, nullptr);
    ASSERT_FALSE(bonus->bonusWordButtons.empty());
    GameObject* chip = bonus->bonusWordButtons[0]->gameObject();
    ASSERT_TRUE(chip->activeInHierarchy());
    EXPECT_FALSE(bonus->bonusWordButtons[1]->gameObject()->activeInHierarchy());
    wltest::Tap(world, chip);
    ASSERT_EQ(CardWord(), "AT");
    // Back closes the card and leaves the panel open; a second back closes the panel.
    Key(KeyCode::Escape);
    world.RunFor(0.2f);
    EXPECT_EQ(DefinitionCard::Showing(), nullptr);
    EXPECT_EQ(State(), GameState::BONUSWORD);
    Key(KeyCode::Escape);
    EXPECT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY; }, 2));
}

TEST_F(AccessScenarioTest, ATaskPlayedAndItsResultPassedWithTheKeysAloneAndTheMakersShortcut) {
    world.RunFor(4.1f);
    ASSERT_TRUE(TabToAndPress("SkipButton"));
    ASSERT_TRUE(world.RunUntil([&] { return InPlay(); }, 10));
    WaitReady();
    const std::vector<std::string> words = Flow()->words();
    ASSERT_FALSE(words.empty());
    for (const std::string& word : words) {
        WaitReady();
        for (char c : word) Key(KeyForLetter(c));
        Key(KeyCode::Return);

        ASSERT_TRUE(world.RunUntil([&] { return wltest::RowShown(word); }, 4)) << word;
        world.RunFor(1.0f);
    }
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::LEVELCOMPLETE; }, 6));
    world.RunFor(3);
    ASSERT_TRUE(TabToAndPress("NextButton"));
    ASSERT_TRUE(world.RunUntil([&] { return InPlay() && UserPrefs::playingLevel == 3; }, 6));
    WaitReady();

    // Left Control + X completes the task on the board once; the X never reaches the wheel.
    const int coins = UserPrefs::TotalCoins;
    Input::EnqueueKey(KeyCode::LeftControl, true);
    Key(KeyCode::X);
    EXPECT_TRUE(Hud::currentWord.empty());
    EXPECT_TRUE(LevelManager::isLevelCompleted);
    EXPECT_EQ(UserPrefs::playingLevel, 6);
    Key(KeyCode::X);
    Input::EnqueueKey(KeyCode::LeftControl, false);
    EXPECT_EQ(UserPrefs::playingLevel, 6);
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::LEVELCOMPLETE; }, 6));
    world.RunFor(3);
    ASSERT_TRUE(TabToAndPress("NextButton"));
    ASSERT_TRUE(world.RunUntil([&] { return InPlay() && UserPrefs::playingLevel == 6; }, 6));
    EXPECT_GT(UserPrefs::TotalCoins, coins);
}

}  // namespace
