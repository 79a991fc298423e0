// Spelling on the wheel through the real pointer path: choosing, giving back, the letter limit, lift and lock, and the ignored presses.
#include "platform/engine/Path.h"
#include "tests/board/WheelTestScene.h"

using namespace wl;
using wheeltest::WheelTest;

namespace {

TEST_F(WheelTest, DraggingChoosesLettersAndOnlyTheSecondToLastGivesTheLastBack) {
    Letters("ABCD");
    Drag({0, 1, 2});
    EXPECT_EQ(Chosen(), "ABC");
    EXPECT_EQ(Hud::currentWord, "ABC");
    EXPECT_TRUE(Button(2)->isUsed);

    Over(0);  // an earlier letter that is not the second-to-last: nothing
    EXPECT_EQ(Hud::currentWord, "ABC");
    Over(2);  // back onto the last one: nothing either
    EXPECT_EQ(Hud::currentWord, "ABC");

    Over(1);  // back over the second-to-last takes the last one off
    EXPECT_EQ(Chosen(), "AB");
    EXPECT_EQ(Hud::currentWord, "AB");
    EXPECT_FALSE(Button(2)->isUsed);
    EXPECT_EQ(hud->currentSelectedLine.Get(), Button(1)->_line.Get());

    Over(0);  // and again, down to the first letter
    EXPECT_EQ(Hud::currentWord, "A");
    EXPECT_TRUE(LetterButton::isPointerDown);

    Over(2);  // a given-back letter can be chosen again, and the drag goes on
    Over(3);
    EXPECT_EQ(Hud::currentWord, "ACD");
    EXPECT_EQ(Played("LETTERCHOSE").size(), 5u);

    Lift();
    ASSERT_EQ(manager->words.size(), 1u);
    EXPECT_EQ(manager->words[0], "ACD");
    EXPECT_EQ(Hud::currentWord, "");
}

TEST_F(WheelTest, PressingAndLiftingWithoutMovingHandsOverOneLetter) {
    Letters("ABC");
    Press(1);
    Over(1);  // the enter that comes with the press itself is not a second choice
    EXPECT_EQ(Hud::currentWord, "B");
    Lift();
    ASSERT_EQ(manager->words.size(), 1u);
    EXPECT_EQ(manager->words[0], "B");
}

TEST_F(WheelTest, AWheelOfNLettersTakesAtMostNAndThePathStopsFollowingAtTheLast) {
    Letters("ABC");
    Drag({0, 1});
    EXPECT_FALSE(wheel.curve->isLimitReached);
    Over(2);
    EXPECT_EQ(Hud::currentWord, "ABC");
    EXPECT_TRUE(wheel.curve->isLimitReached);

    // Every letter is taken, so the path ends on the last letter whatever the finger does.
    Vector3 last = wheel.curve->allPositions.back();
    Pointer(PointerPhase::Move, {10, 10});
    std::vector<Vector3> line = wheel.curve->line->positions();
    ASSERT_GE(line.size(), 2u);
    EXPECT_NEAR(Vector3::Distance(line.back(), last), 0, 0.01f);
    EXPECT_EQ(wheel.curve->allPositions.size(), 3u);

    // Giving one back lets the path follow the finger again.
    Over(1);
    EXPECT_FALSE(wheel.curve->isLimitReached);
    Pointer(PointerPhase::Move, {10, 10});
    EXPECT_NEAR(Vector3::Distance(wheel.curve->line->positions().back(), wheel.curve->FingerPoint()), 0, 0.01f);
}

TEST_F(WheelTest, HandedOverWordsLockTheWheelUntilTheLevelFlowResetsIt) {
    Letters("ABC");
    Drag({0, 1});
    Lift();
    EXPECT_TRUE(Button(0)->isLock);
    Drag({2, 0});  // the check is running: nothing counts
    EXPECT_EQ(Hud::currentWord, "");
    EXPECT_EQ(Chosen(), "AB");
    EXPECT_FALSE(Button(2)->isUsed);
    Lift();

    hud->ResetCurrentWord();  // what the level flow calls when it is done
    EXPECT_FALSE(LetterButton::isPointerDown);
    EXPECT_EQ(Chosen(), "");
    EXPECT_FALSE(Button(0)->isUsed);
    Drag({2, 0});
    EXPECT_EQ(Hud::currentWord, "CA");
}

TEST_F(WheelTest, PressesAreIgnoredWhileTheLevelIsDoneSkippedAutoFillingOrUnderTwoFingers) {
    Letters("ABC");
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    std::vector<Case> cases = {
        {"level complete", [](bool on) { LevelManager::isLevelCompleted = on; }},
        {"level skipped", [&](bool on) { hud->isLevelSkiped = on; }},
        {"auto-fill running", [](bool on) { AutoComplete::enableAutoFill = on; }},
    };
    for (auto& c : cases) {
        c.set(true);
        Drag({0, 1});
        EXPECT_EQ(Hud::currentWord, "") << c.what;
        EXPECT_FALSE(LetterButton::isPointerDown) << c.what;
        Lift();
        c.set(false);
    }
    // A second finger already down: the press of the other is not taken.
    Input::EnqueuePointer(PointerPhase::Down, {5, 5}, 1);
    Press(0);
    EXPECT_EQ(Hud::currentWord, "");
    Input::EnqueuePointer(PointerPhase::Up, {5, 5}, 1);
    Lift();
    Drag({0, 1});
    EXPECT_EQ(Hud::currentWord, "AB");
    EXPECT_TRUE(manager->words.empty());
}

TEST_F(WheelTest, ThePathIsTheSmoothedCurveThroughTheLettersAndTheFingerWithinTheDial) {
    Letters("ABCD");
    Press(0);
    Pointer(PointerPhase::Move, EventSystem::CanvasToScreen({0, -480}));
    // One letter: the piece from it to the finger.
    ASSERT_EQ(wheel.curve->line->positionCount(), 12 * 4);
    Vector3 anchor = Button(0)->_line->transform()->position();
    EXPECT_NEAR(Vector3::Distance(wheel.curve->line->positions().back(), wheel.curve->FingerPoint()), 0, 0.01f);
    EXPECT_LT(Vector2::Distance(wheel.curve->line->GetPosition(0).xy(), anchor.xy()), 15);

    Over(1);
    Vector2 far = EventSystem::CanvasToScreen({2000, -480});  // well outside the wheel
    Pointer(PointerPhase::Move, far);
    Vector3 finger = wheel.curve->FingerPoint();
    Vector3 centre = wheel.curve->letterContainerPosition;
    EXPECT_NEAR(Vector2::Distance(finger.xy(), centre.xy()), wheel.curve->LetterContainerDialRadious, 0.01f);

    std::vector<Vector3> through = wheel.curve->allPositions;
    ASSERT_EQ(through.size(), 2u);
    for (auto& p : through) EXPECT_EQ(p.z, 80);
    through.push_back(finger);
    std::vector<Vector3> want = Path::Smooth(through, 12);
    ASSERT_EQ(want.size(), static_cast<size_t>(12 * 5));
    const auto& got = wheel.curve->line->positions();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(Vector3::Distance(got[i], want[i]), 0, 0.01f) << i;
    EXPECT_TRUE(wheel.curve->dot1->gameObject()->activeSelf());
    EXPECT_NEAR(Vector3::Distance(wheel.curve->dot1->position(), got.front()), 0, 0.01f);
    EXPECT_NEAR(Vector3::Distance(wheel.curve->dot2->position(), got.back()), 0, 0.01f);

    Lift();
    hud->ResetCurrentWord();
    world.Step();
    EXPECT_EQ(wheel.curve->line->positionCount(), 0);
    EXPECT_TRUE(wheel.curve->allPositions.empty());
    EXPECT_FALSE(wheel.curve->dot1->gameObject()->activeSelf());
}

TEST_F(WheelTest, AFrozenPathEndsAtTheLastLetterAndTheNextPressThawsIt) {
    Letters("ABCD");
    Drag({0, 1});
    Lift();
    wheel.curve->freezLine = true;  // the level flow judges the word
    Pointer(PointerPhase::Move, EventSystem::CanvasToScreen({300, 0}));
    EXPECT_NEAR(Vector3::Distance(wheel.curve->line->positions().back(), wheel.curve->allPositions.back()), 0, 0.01f);
    EXPECT_EQ(wheel.curve->allPositions.size(), 2u);

    hud->ResetCurrentWord();
    Press(2);
    EXPECT_FALSE(wheel.curve->freezLine);
    Pointer(PointerPhase::Move, EventSystem::CanvasToScreen({300, -300}));
    EXPECT_NEAR(Vector3::Distance(wheel.curve->line->positions().back(), wheel.curve->FingerPoint()), 0, 0.01f);
}

}  // namespace
