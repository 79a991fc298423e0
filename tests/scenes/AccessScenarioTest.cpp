// Played through the player's own input path: word meanings from the rows and the bonus list, the keyboard
// alone, the reading and motion settings, and a save carried to a fresh data folder and back.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "board/AnswersContainer.h"
#include "board/CrosswordsAlgorithm.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/PortableSave.h"
#include "core/UserPrefs.h"
#include "core/WordDefinitions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Stores.h"
#include "platform/engine/Input.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/CareerPlay.h"
#include "support/DataFolderTest.h"
#include "support/NoDailyReward.h"
#include "support/Player.h"
#include "board/LetterButton.h"
#include "board/LetterContainer.h"
#include "board/WordContainer.h"
#include "board/WordItem.h"
#include "platform/ui/Image.h"
#include "ui/DefinitionCard.h"
#include "ui/GamePalette.h"
#include "ui/Hud.h"
#include "ui/PopUp.h"
#include "ui/Toast.h"

using namespace wl;

namespace {

class AccessScenarioTest : public wltest::DataFolderTest {
protected:
    void SetUp() override { StartApp(); }
    void StartApp() {
        wltest::NoDailyRewardWaiting();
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
    // The button named `name` on the screen now (the first one found).
    GameObject* ButtonNamed(const std::string& name) const {
        for (Button* b : FindObjectsOfType<Button>())
            if (b->gameObject()->name() == name) return b->gameObject();
        return nullptr;
    }
    void TapNamed(const std::string& name) {
        GameObject* go = nullptr;
        ASSERT_TRUE(world.RunUntil([&] { return (go = ButtonNamed(name)) != nullptr; }, 4)) << name;
        ASSERT_TRUE(wltest::TapWhenLive(world, go)) << name;
    }
    // Into the career from the main menu of a later launch.
    void FromTheMenuIntoPlay() {
        ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU; }, 6));
        TapNamed("PlayButton");
        ASSERT_TRUE(world.RunUntil([&] { return InPlay(); }, 6));
        WaitReady();
    }
    // What the toast says now ("" when none shows).
    std::string ToastSays() const {
        Toast* toast = Toast::current();
        Text* t = toast ? toast->gameObject()->GetComponentInChildren<Text>(true) : nullptr;
        return t ? t->text() : "";
    }
    // A later launch, from the main menu into the settings panel.
    void IntoSettings() {
        Restart();
        StartApp();
        ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU; }, 6));
        TapNamed("SettingsButton");
        ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::SETTINGS; }, 2));
        world.RunFor(0.5f);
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

TEST_F(AccessScenarioTest, AFoundWordOnTheChallengeBoardOpensItsMeaningAndAHiddenOneGivesNothingAway) {
    SceneManager::LoadScene("DailyChallenge");
    CrosswordsAlgorithm* board = nullptr;
    ASSERT_TRUE(world.RunUntil([&] { return (board = FindObjectOfType<CrosswordsAlgorithm>()) && !board->data.empty(); }, 3));
    world.RunFor(2);
    Hud::currentWord = "";
    wltest::DragWord(world, "RED");
    world.RunFor(2);
    const CrosswordsAlgorithm::WordData* red = nullptr;
    for (const auto& d : board->data)
        if (d.word == "RED" || d.word == "red") red = &d;
    ASSERT_NE(red, nullptr);
    ASSERT_TRUE(red->iscompleted);
    // A tile of a word still hidden takes no press.
    for (const auto& d : board->data) {
        if (d.iscompleted) continue;
        for (const auto& t : d.wordTiles) {
            const bool crossing = std::find(red->wordTiles.begin(), red->wordTiles.end(), t) != red->wordTiles.end();
            if (!crossing) {
                EXPECT_FALSE(t->GetComponent<Button>()->IsInteractable()) << d.word;
            }
        }
    }
    wltest::Tap(world, red->wordTiles.back().Get());
    EXPECT_EQ(CardWord(), "RED");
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

TEST_F(AccessScenarioTest, ReadingSettingsChangedInTheSettingsPanelActInTheCareerAndOutlastARestart) {
    IntoFirstTask();
    Restart();
    StartApp();
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU; }, 6));
    TapNamed("SettingsButton");
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::SETTINGS; }, 2));
    PopUp* settings = Panel(GameState::SETTINGS);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->textSizeTxt->text(), "Normal");
    TapNamed("TextSize");
    TapNamed("TextSize");
    EXPECT_EQ(settings->textSizeTxt->text(), "Larger");
    for (const char* id : {"HighContrast", "ReducedMotion", "ShapeFeedback"}) TapNamed(id);
    EXPECT_EQ(Text::textScale(), UserPrefs::TextScaleFor(2));
    TapNamed("CloseButton");
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU; }, 2));

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "after the change" : "after a restart");
        FromTheMenuIntoPlay();
        Hud* hud = TheHud();
        // Larger text on the HUD's labels, the same letter tiles on the wheel.
        EXPECT_GT(hud->levelNo->fontSizeUsed(), hud->levelNo->fontSize);
        ASSERT_FALSE(hud->letterContainer->allButtons.empty());
        Text* wheelLetter = hud->letterContainer->allButtons[0]->letterText.Get();
        ASSERT_NE(wheelLetter, nullptr);
        EXPECT_FLOAT_EQ(wheelLetter->fontSizeUsed(), wheelLetter->fontSize);
        // The high-contrast palette: dark revealed tiles under pale letters.
        ASSERT_FALSE(hud->answersContainer->words.empty());
        const auto slots = hud->answersContainer->SlotsOf(hud->answersContainer->words[0]);
        ASSERT_FALSE(slots.empty()) << hud->answersContainer->words[0];
        WordItem* slot = slots[0];
        auto* tile = slot->transform()->GetChild(1)->gameObject()->GetComponent<Image>();
        EXPECT_EQ(tile->color, GamePalette::Get("tile_tint"));
        EXPECT_LT(tile->color.r, 0.2f);
        EXPECT_GT(slot->text->color.r, 0.9f);

        // A miss: a cross by the word, and the letters dim rather than shake.
        ASSERT_FALSE(hud->wordContainer->allTextFields.empty());
        Transform* first = hud->wordContainer->allTextFields[0]->transform();
        wltest::DragThrough(world, wltest::WheelPath("TA"), nullptr);
        const float x = first->position().x;
        wltest::Lift(world);
        world.Step();
        world.Step();
        EXPECT_TRUE(hud->feedbackBadge->activeSelf());
        EXPECT_EQ(hud->feedbackIcon->sprite->name.find("icon_close") != std::string::npos, true);
        EXPECT_FLOAT_EQ(first->position().x, x);
        world.RunFor(1.5f);
        EXPECT_FALSE(hud->feedbackBadge->activeSelf());
        // A find: a tick.
        WaitReady();
        wltest::DragWord(world, hud->correctWord);
        EXPECT_TRUE(hud->feedbackBadge->activeSelf());
        EXPECT_NE(hud->feedbackIcon->sprite->name.find("icon_check"), std::string::npos);
        if (run == 0) {
            Restart();
            StartApp();
        }
    }
    EXPECT_EQ(UserPrefs::textSize, 2);
    EXPECT_TRUE(UserPrefs::isHighContrast && UserPrefs::isReducedMotion && UserPrefs::isShapeFeedback);
}

TEST_F(AccessScenarioTest, AGameExportedFromTheSettingsComesBackWholeInAFreshDataFolderAndADamagedSaveChangesNothing) {
    IntoFirstTask();
    Spell("AT");
    Spell("ATE");
    ASSERT_TRUE(world.RunUntil([&] { return wltest::RowShown("ATE"); }, 4));
    const int coins = UserPrefs::TotalCoins, task = UserPrefs::playingLevel;
    IntoSettings();
    TapNamed("ExportButton");
    EXPECT_EQ(ToastSays(), "Your game is saved to Saves/wordloom-save.json.");
    const std::filesystem::path saved = PortableSave::PanelFile();
    ASSERT_TRUE(std::filesystem::exists(saved));
    const std::string file = (std::filesystem::temp_directory_path() / ("wl-carried-" + std::to_string(::getpid()) + ".json")).string();
    std::filesystem::copy_file(saved, file, std::filesystem::copy_options::overwrite_existing);

    // Another machine: a fresh data folder, its first launch, then the save put in its Saves folder.
    Stores::Settings().Flush();
    world.Reset();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Application::SetPersistentDataPath(dir.string());
    Stores::Open(dir);
    StartApp();
    IntoFirstTask();
    EXPECT_EQ(UserPrefs::newWordsCount, 0);
    std::filesystem::copy_file(file, PortableSave::PanelFile(), std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(file);
    IntoSettings();
    TapNamed("ImportButton");
    EXPECT_EQ(ToastSays(), "Your game from Saves/wordloom-save.json is loaded.");
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU; }, 2));
    EXPECT_EQ(UserPrefs::TotalCoins, coins);
    FromTheMenuIntoPlay();
    EXPECT_EQ(UserPrefs::playingLevel, task);
    EXPECT_EQ(Flow()->wordsCompleted(), std::vector<std::string>{"ATE"});
    EXPECT_EQ(TheHud()->correctWord, "EAT");  // the first task shows one word at a time: on to the next
    ASSERT_TRUE(UserPrefs::allNewWords);
    EXPECT_EQ(UserPrefs::allNewWords->front(), "AT");

    // A damaged save: refused with what is wrong, and the game stays as it is.
    { std::ofstream(PortableSave::PanelFile()) << R"({"format": "wordloom-save", "version": 1, "prefs": {}, "settings": {"TotalCoins": {"int": -3}}})"; }
    IntoSettings();
    const std::string before = [&] {
        std::ifstream in(dir / "settings.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    TapNamed("ImportButton");
    EXPECT_EQ(ToastSays(), "Not loaded: settings.TotalCoins -3 is out of range (0 to 999999999). Nothing was changed.");
    EXPECT_EQ(State(), GameState::SETTINGS);
    EXPECT_EQ(UserPrefs::TotalCoins, coins);
    std::ifstream in(dir / "settings.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
}

// Pictures of the career with large text and with high contrast, and of a definition card, at two phone sizes.
TEST_F(AccessScenarioTest, Screenshots) {
    const char* folder = std::getenv("WL_ACCESS_SHOTS");
    if (!folder) GTEST_SKIP() << "set WL_ACCESS_SHOTS to a folder to write the pictures";
    std::filesystem::create_directories(folder);
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        for (const char* look : {"large_text", "high_contrast"}) {
            Restart();
            HeadlessBackend backend(w, h);
            ASSERT_TRUE(backend.ok());
            auto& settings = Stores::Settings();
            settings.SetBool("isFirstlaunch", false);
            settings.SetInt("TextSize", std::string(look) == "large_text" ? 2 : 0);
            settings.SetBool("HighContrast", std::string(look) == "high_contrast");
            settings.SetBool("ShapeFeedback", true);
            settings.SetInt("playingLevel", 3);  // a task that shows all its rows: TO and NOT
            StartApp();
            ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU; }, 6));
            TapNamed("PlayButton");
            ASSERT_TRUE(world.RunUntil([&] { return InPlay(); }, 6));
            world.RunFor(4);  // the rows and the wheel in place (the early tasks' pointing hand keeps moving)
            if (!wltest::RowShown("NOT")) {
                wltest::DragWord(world, "NOT");
                world.RunFor(1.5f);
            }
            ASSERT_TRUE(world.RunUntil([&] { return wltest::RowShown("NOT"); }, 4));
            world.RunFor(2.5f);
            auto shot = [&](const std::string& what) {
                backend.BeginFrame(Color::Black());
                Canvas::RenderAll(backend);
                backend.Present();
                EXPECT_TRUE(backend.SaveScreenshot(std::string(folder) + "/" + what + "_" + std::to_string(w) + "x" +
                                                   std::to_string(h) + ".png"));
            };
            shot(std::string("career_") + look);
            ASSERT_NE(Row("NOT"), nullptr);
            wltest::Tap(world, Row("NOT"));
            ASSERT_EQ(CardWord(), "NOT");
            shot(std::string("definition_") + look);
            Key(KeyCode::Escape);
            // The bonus words as buttons.
            wltest::DragWord(world, "ON");
            world.RunFor(1.5f);
            wltest::Tap(world, GameObject::Find("Canvas/Hud/SideButtons/BonusButton"));
            world.RunFor(1.5f);
            shot(std::string("bonus_words_") + look);
            Key(KeyCode::Escape);
        }
    }
}

}  // namespace
