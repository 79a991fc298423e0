// Keyboard play: typed letters chosen in order through the press and drag paths, Backspace, Enter, and keys the wheel must not take.
#include "platform/ui/Image.h"
#include "tests/board/WheelTestScene.h"

using namespace wl;
using wheeltest::WheelTest;

namespace {

TEST_F(WheelTest, TypedLettersAreChosenInOrderAndEnterHandsTheWordOver) {
    Letters("TACE");
    Type("cat");
    EXPECT_EQ(Chosen(), "CAT");
    EXPECT_EQ(Hud::currentWord, "CAT");
    EXPECT_EQ(Played("LETTERCHOSE").size(), 3u);
    // No finger: the path ends on the last typed letter wherever the mouse is.
    Pointer(PointerPhase::Move, EventSystem::CanvasToScreen({400, 600}));
    EXPECT_NEAR(Vector3::Distance(wheel.curve->line->positions().back(), wheel.curve->allPositions.back()), 0, 0.01f);

    Type("xc");  // not on the wheel / already chosen
    EXPECT_EQ(Hud::currentWord, "CAT");

    Key(KeyCode::Return);
    ASSERT_EQ(manager->words.size(), 1u);
    EXPECT_EQ(manager->words[0], "CAT");
    EXPECT_EQ(Hud::currentWord, "");
    EXPECT_TRUE(Button(0)->isLock);
    Type("e");  // locked while the word is judged
    EXPECT_EQ(Chosen(), "CAT");

    hud->ResetCurrentWord();
    Type("ace");
    EXPECT_EQ(Hud::currentWord, "ACE");
}

TEST_F(WheelTest, AClickWhileTypingLeavesTheTypedWordForEnter) {
    Letters("TACE");
    Type("ca");
    // Clicks beside the wheel (where the shuffle button sits) and above it: the word stays.
    for (Vector2 at : {EventSystem::CanvasToScreen({-400, -900}), EventSystem::CanvasToScreen({0, 500})}) {
        Pointer(PointerPhase::Down, at);
        Pointer(PointerPhase::Up, at);
        EXPECT_TRUE(manager->words.empty());
        EXPECT_EQ(Hud::currentWord, "CA");
    }
    Type("t");
    Key(KeyCode::Return);
    ASSERT_EQ(manager->words.size(), 1u);
    EXPECT_EQ(manager->words[0], "CAT");
}

TEST_F(WheelTest, ARepeatedLetterTakesTheNextButtonOfIt) {
    Letters("PAPE");
    Type("papa");
    EXPECT_EQ(Hud::currentWord, "PAP");  // one A on the wheel
    EXPECT_TRUE(Button(0)->isUsed);
    EXPECT_TRUE(Button(2)->isUsed);
}

TEST_F(WheelTest, BackspaceGivesTheLastLetterBackAndEmptiesTheWordAtTheEnd) {
    Letters("TACE");
    Type("tea");
    Key(KeyCode::Backspace);
    EXPECT_EQ(Chosen(), "TE");
    EXPECT_EQ(Hud::currentWord, "TE");
    Type("c");
    EXPECT_EQ(Hud::currentWord, "TEC");
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);
    EXPECT_EQ(Hud::currentWord, "T");
    Key(KeyCode::Backspace);  // the last one: no word left, nothing to hand over
    EXPECT_EQ(Hud::currentWord, "");
    EXPECT_FALSE(LetterButton::isPointerDown);
    Key(KeyCode::Return);
    EXPECT_TRUE(manager->words.empty());
    Type("at");
    Key(KeyCode::Return);
    ASSERT_EQ(manager->words.size(), 1u);
    EXPECT_EQ(manager->words[0], "AT");
}

TEST_F(WheelTest, KeysAddToADragAndAreRefusedWhereAFingerWouldBe) {
    Letters("TACE");
    Drag({0, 1});  // T A with the pointer
    Type("c");
    EXPECT_EQ(Hud::currentWord, "TAC");
    Lift();
    hud->ResetCurrentWord();

    // A pop-up over the wheel takes the keys as it takes the finger.
    GameObject* popup = GameObject::CreateUI("Popup", GameObject::Find("Canvas")->transform());
    popup->rectTransform()->SetSizeDelta({1080, 1920});
    popup->AddComponent<Image>()->raycastTarget = true;
    Type("ta");
    EXPECT_EQ(Hud::currentWord, "");
    Destroy(popup);
    world.Step();

    LevelManager::isLevelCompleted = true;
    Type("ta");
    EXPECT_EQ(Hud::currentWord, "");
    LevelManager::isLevelCompleted = false;
    Type("ta");
    EXPECT_EQ(Hud::currentWord, "TA");
}

}  // namespace
