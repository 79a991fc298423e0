// The pointing hand: its targets in word order, its speed, rests and passes, the repeated-letter rule, closing it, and the HUD's timing of it.
#include "platform/engine/Time.h"
#include "platform/storage/Stores.h"
#include "tests/board/WheelTestScene.h"

using namespace wl;
using wheeltest::WheelTest;

namespace {

class HandTutorialTest : public WheelTest {
protected:
    HandTutorial* hand() const { return wheel.hand; }
    bool HandShown() const { return hand()->hand->gameObject()->activeInHierarchy(); }
    Vector3 HandAt() const { return hand()->hand->position(); }
    Vector3 AnchorOf(int i) const { return Button(i)->_line->transform()->position(); }
    bool Outlined(int i) const {
        return Button(i)->letterText->GetMaterialColor("_OutlineColor") == Button(i)->selectedOutlineColor;
    }
    void Show(float delay) {
        hand()->toturialStartDelay = delay;
        hand()->gameObject()->SetActive(true);
    }
};

TEST_F(HandTutorialTest, TheHandTracesTheTargetWordRestsAndStartsAgain) {
    Letters("TEGA", 2, "get");
    LetterButton *t = Button(0), *e = Button(1), *g = Button(2);
    Show(1.5f);
    world.RunFor(1.45f);
    EXPECT_FALSE(HandShown());
    ASSERT_TRUE(world.RunUntil([&] { return HandShown(); }, 0.1f));
    EXPECT_EQ(hand()->correctWord, "GET");
    // G first, whatever its place on the wheel; the hand sets off for E at once.
    EXPECT_EQ(hand()->oldTarget.Get(), g);
    EXPECT_EQ(hand()->target.Get(), e);
    EXPECT_TRUE(Outlined(2));
    EXPECT_TRUE(g->_line->gameObject()->activeSelf());
    EXPECT_FALSE(Outlined(1));

    // G to E at animationTime units per second, G's trail following the hand.
    const float speed = hand()->animationTime;
    const float ge = Vector3::Distance(AnchorOf(2), AnchorOf(1));
    const float et = Vector3::Distance(AnchorOf(1), AnchorOf(0));
    world.RunFor(ge / speed * 0.6f);
    EXPECT_GT(Vector3::Distance(HandAt(), AnchorOf(1)), 5);
    EXPECT_NEAR(Vector2::Distance(g->_line->GetPosition(1).xy(), HandAt().xy()), 0, 0.5f);
    EXPECT_FALSE(Outlined(1));
    float t0 = Time::time() - ge / speed * 0.6f;
    ASSERT_TRUE(world.RunUntil([&] { return Outlined(1); }, 0.5f));
    EXPECT_NEAR(Time::time() - t0, ge / speed, 0.04f);
    EXPECT_NEAR(Vector3::Distance(HandAt(), AnchorOf(1)), 0, 0.01f);

    // A fifth of a second on E, then on to T with E's trail.
    t0 = Time::time();
    ASSERT_TRUE(world.RunUntil([&] { return hand()->target.Get() == t; }, 0.5f));
    EXPECT_NEAR(Time::time() - t0, 0.2f, 0.04f);
    EXPECT_TRUE(e->_line->gameObject()->activeSelf());
    t0 = Time::time();
    ASSERT_TRUE(world.RunUntil([&] { return Outlined(0); }, 1));
    EXPECT_NEAR(Time::time() - t0, et / speed, 0.04f);
    EXPECT_NEAR(Vector3::Distance(HandAt(), AnchorOf(0)), 0, 0.01f);

    // The word is done: 0.2 s on T and a second's rest, then the pass starts over at G with the letters cleared.
    t0 = Time::time();
    ASSERT_TRUE(world.RunUntil([&] { return hand()->currentIndex == 1; }, 2));
    EXPECT_NEAR(Time::time() - t0, 1.2f, 0.04f);
    EXPECT_EQ(hand()->oldTarget.Get(), g);
    EXPECT_TRUE(Outlined(2));
    EXPECT_FALSE(Outlined(0));
    EXPECT_FALSE(Outlined(1));
    EXPECT_FALSE(t->_line->gameObject()->activeSelf());
}

TEST_F(HandTutorialTest, ARepeatedLetterNeedsAButtonOfItsOwn) {
    Letters("TOTA", 2, "tot");
    Show(0);
    world.Step();
    EXPECT_EQ(hand()->oldTarget.Get(), Button(0));
    EXPECT_EQ(hand()->target.Get(), Button(1));
    ASSERT_TRUE(world.RunUntil([&] { return hand()->target.Get() == Button(2); }, 2));  // the other T

    Letters("TOA", 2, "tot");
    hand()->RestartTutorial();
    EXPECT_EQ(hand()->target.Get(), Button(1));
    // No second T left: the pass ends on O and no new pass is due.
    world.RunFor(3);
    EXPECT_EQ(hand()->target.Get(), Button(1));
    EXPECT_NEAR(Vector3::Distance(HandAt(), AnchorOf(1)), 0, 0.01f);
    EXPECT_FALSE(hand()->IsInvoking());
}

TEST_F(HandTutorialTest, APressOnALetterClosesTheHandForGoodUntilShownAgain) {
    Letters("TEGA", 2, "get");
    Show(0);
    world.RunFor(0.3f);
    ASSERT_TRUE(HandShown());
    Press(3);
    EXPECT_FALSE(hand()->gameObject()->activeSelf());
    EXPECT_TRUE(UserPrefs::isDialTutorialFinished);
    EXPECT_TRUE(Stores::Settings().GetBool("isTutorialFinished"));
    // The press still counts, and the hand's own letters are all back to normal.
    EXPECT_EQ(Hud::currentWord, "A");
    EXPECT_FALSE(Outlined(2));
    Lift();
    hud->ResetCurrentWord();
    world.RunFor(3);
    EXPECT_FALSE(HandShown());
}

TEST_F(HandTutorialTest, TheHudShowsTheBoughtHandAfterWordsAndShuffles) {
    Letters("TEGA", 2, "get");
    hud->ActiveHandToturialOnPointerUp();  // not bought: nothing
    world.RunFor(2);
    EXPECT_FALSE(hand()->gameObject()->activeSelf());

    hud->isAutoCompleteAvailed = true;
    struct Case {
        const char* what;
        std::function<void()> call;
        float delay;
    };
    std::vector<Case> cases = {
        {"after a judged word", [&] { hud->ActiveHandToturialOnPointerUp(); }, 0.75f},
        {"after a found word", [&] { hud->ActiveHandToturialOnNextWord(); }, 1.5f},
        {"after a shuffle", [&] { hud->OnClickShuffleLetters(); }, 0.7f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (hand()->gameObject()->activeSelf()) hand()->CloseTutorial();
        c.call();
        world.RunFor(c.delay - 0.05f);
        EXPECT_FALSE(HandShown());
        world.RunFor(0.1f);
        EXPECT_TRUE(HandShown());
    }
    // A shuffle while it shows closes it at once and brings it back later.
    hud->OnClickShuffleLetters();
    EXPECT_FALSE(HandShown());
    world.RunFor(0.75f);
    EXPECT_TRUE(HandShown());
}

TEST_F(HandTutorialTest, TheHandComingBackWaitsForTheFingerToLift) {
    Letters("TEGA", 2, "get");
    hud->isAutoCompleteAvailed = true;
    // A shuffle brings the bought hand back 0.7 s later; the player is swiping by then.
    hud->OnClickShuffleLetters();
    world.RunFor(0.6f);
    Drag({0, 1});
    world.RunFor(0.5f);
    EXPECT_EQ(Hud::currentWord, "TE");  // the swipe is the player's until the lift
    Over(2);
    Lift();
    ASSERT_EQ(manager->words.size(), 1u);
    EXPECT_EQ(manager->words[0], "TEG");
    EXPECT_EQ(Hud::currentWord, "");
    // Then the hand shows again.
    hud->ResetCurrentWord();
    EXPECT_TRUE(world.RunUntil([&] { return HandShown(); }, 2));
}

TEST_F(HandTutorialTest, TheNudgeShakesTheTargetLettersInTurnButNotWhileTheHandShows) {
    Letters("TEGA", 2, "get");
    auto shaking = [&](int i) { return Button(i)->_animator->GetCurrentStateInfo().IsName("LetterShake"); };
    Show(5);
    world.Step();
    wheel.container->AnimateLetters();
    EXPECT_FALSE(wheel.container->isShakingButtons);
    hand()->gameObject()->SetActive(false);

    wheel.container->AnimateLetters();
    EXPECT_TRUE(shaking(2));  // G now, E half a second later, then T
    EXPECT_FALSE(shaking(1));
    world.RunFor(0.51f);
    EXPECT_TRUE(shaking(1));
    EXPECT_FALSE(wheel.container->canStopAnimationOnClick);
    world.RunFor(1.0f);
    EXPECT_TRUE(wheel.container->canStopAnimationOnClick);
    // Once it has run its course the next letter chosen stops it.
    wheel.container->AnimateLetters();
    world.RunFor(1.6f);
    Press(3);
    EXPECT_FALSE(wheel.container->isShakingButtons);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(shaking(i)) << i;
}

}  // namespace
