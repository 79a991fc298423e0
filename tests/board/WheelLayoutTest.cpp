// The wheel's layout: start angles and direction, the touch areas, the fly-out of a new word, and the shuffles' permutations.
#include <cmath>
#include <set>

#include "platform/engine/Random.h"
#include "tests/board/WheelTestScene.h"

using namespace wl;
using wheeltest::WheelTest;

namespace {

float AngleOf(Vector3 p) {
    float a = std::atan2(p.y, p.x) * Mathf::Rad2Deg;
    return a < 0 ? a + 360 : a;
}
float Wrap(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360 : a;
}

TEST_F(WheelTest, LettersStandAtTheStartAngleAndRunClockwiseExceptForUp) {
    struct Case {
        const char* letters;
        int level;
        const char* target;
        std::vector<float> degrees;  // of each letter in wheel order
    };
    std::vector<Case> cases = {
        {"AB", 0, "AB", {180, 0}},                       // first levels: left, then right
        {"ABC", 1, "CAB", {210, 90, 330}},               // odd count on the first levels
        {"ABCD", 2, "BAD", {0, 270, 180, 90}},           // right, bottom, left, top
        {"ABCDE", 3, "BEAD", {90, 18, 306, 234, 162}},  // the first one on top
        {"PUSH", 2, "UP", {0, 90, 180, 270}},            // "UP" turns the other way
        {"PUSH", 2, "up", {0, 270, 180, 90}},            // only the exact word does
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letters + std::string(" level ") + std::to_string(c.level) + " " + c.target);
        Letters(c.letters, c.level, c.target);
        ASSERT_EQ(wheel.container->allButtons.size(), c.degrees.size());
        for (size_t i = 0; i < c.degrees.size(); ++i) {
            LetterButton* b = Button(static_cast<int>(i));
            EXPECT_EQ(b->GetText(), std::string(1, c.letters[i]));
            EXPECT_NEAR(AngleOf(b->targetPosition), c.degrees[i], 0.01f) << "letter " << i;
            EXPECT_NEAR(b->targetPosition.Magnitude(), static_cast<float>(wheel.container->radious), 0.01f);
            // Settled on its place, with its touch area turned to face outwards.
            EXPECT_NEAR(Vector3::Distance(b->transform()->localPosition(), b->targetPosition), 0, 0.01f);
            EXPECT_NEAR(Wrap(b->rayCastReceiver->localEulerZ()), Wrap(c.degrees[i] + 45), 0.01f);
            EXPECT_NEAR(b->rayCastReceiver->localPosition().Magnitude(), 8, 0.01f);
        }
    }
}

TEST_F(WheelTest, ANewWordReusesTheButtonsHidesTheRestAndFliesOutFromNearTheCentre) {
    Letters("ABCDE");
    Letters("XYZ", 2, "ZY");
    EXPECT_EQ(wheel.container->transform()->childCount(), 5);
    for (int i = 3; i < 5; ++i) EXPECT_FALSE(wheel.container->transform()->GetChild(i)->gameObject()->activeSelf());

    Vector3 previous = Button(0)->targetPosition;
    hud->allLetters = "MNOP";
    wheel.container->PopulateButtons();
    LetterButton* b = Button(0);
    EXPECT_EQ(b->GetText(), "M");
    // It starts near the centre, a sixth of the old and new places together, and is out within a few frames.
    Vector3 expected = (previous + b->targetPosition) / 6;
    EXPECT_NEAR(Vector3::Distance(b->transform()->localPosition(), expected), 0, 0.01f);
    world.RunFor(0.2f);
    EXPECT_NEAR(Vector3::Distance(b->transform()->localPosition(), b->targetPosition), 0, 0.01f);
}

TEST_F(WheelTest, AShuffleNeverLeavesTheOrderAsItWasAndDipsTowardsTheCentre) {
    for (const std::string letters : {"AB", "ABC", "ABCDEFG"}) {
        Letters(letters);
        std::vector<Vector3> places;
        for (auto& b : wheel.container->allButtons) places.push_back(b->targetPosition);
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            Random::InitState(seed);
            std::vector<Vector3> before;
            for (auto& b : wheel.container->allButtons) before.push_back(b->targetPosition);
            wheel.container->ShuffleButtons(false);
            bool moved = false;
            std::set<int> taken;
            for (size_t i = 0; i < before.size(); ++i) {
                Vector3 t = Button(static_cast<int>(i))->targetPosition;
                moved = moved || !(t == before[i]);
                for (size_t k = 0; k < places.size(); ++k)
                    if (Vector3::Distance(t, places[k]) < 0.01f) taken.insert(static_cast<int>(k));
            }
            EXPECT_TRUE(moved) << letters << " seed " << seed;
            EXPECT_EQ(taken.size(), places.size()) << letters << " seed " << seed << ": not a permutation";
            world.RunFor(0.4f);
        }
    }

    // Two letters always swap; on its way a letter first comes in towards the centre.
    Letters("AB");
    Vector3 start = Button(0)->transform()->localPosition();
    wheel.container->ShuffleButtons(false);
    world.RunFor(0.08f);
    EXPECT_LT(Button(0)->transform()->localPosition().Magnitude(), start.Magnitude() * 0.6f);
    world.RunFor(0.3f);
    EXPECT_NEAR(Vector3::Distance(Button(0)->transform()->localPosition(), -start), 0, 0.01f);
}

TEST_F(WheelTest, AShuffleWithAButtonMissingMovesNothing) {
    Letters("ABC");
    std::vector<Vector3> before;
    for (auto& b : wheel.container->allButtons) before.push_back(b->targetPosition);
    Destroy(Button(1)->gameObject());
    world.Step();
    wheel.container->ShuffleButtons(false);
    EXPECT_TRUE(Button(0)->targetPosition == before[0]);
    EXPECT_TRUE(Button(2)->targetPosition == before[2]);
}

TEST_F(WheelTest, ShuffleOnStartHidesTheLettersThenShowsThemAnyOrderAndHoldsTheAutoAnswer) {
    // From level 6 a new word comes in shuffled; unlike the button's shuffle it may keep the order.
    bool sawIdentity = false, sawChange = false;
    for (uint64_t seed = 1; seed <= 30 && !(sawIdentity && sawChange); ++seed) {
        Random::InitState(seed);
        UserPrefs::playingLevel = 6;
        hud->allLetters = "AB";
        hud->enableGetAutoAns = true;
        wheel.container->PopulateButtons();
        std::vector<Vector3> places = {Button(0)->targetPosition, Button(1)->targetPosition};
        EXPECT_FALSE(hud->enableGetAutoAns);
        EXPECT_FALSE(Button(0)->gameObject()->activeSelf());
        EXPECT_FALSE(Button(1)->gameObject()->activeSelf());
        world.RunFor(0.78f);
        EXPECT_FALSE(Button(0)->gameObject()->activeSelf());
        EXPECT_TRUE(Played("GAMEPLAY_DIALLETTEREFFECT").empty() || seed > 1);
        world.RunFor(0.05f);
        EXPECT_TRUE(Button(0)->gameObject()->activeSelf());
        EXPECT_FALSE(hud->enableGetAutoAns);
        world.RunFor(0.8f);
        EXPECT_TRUE(hud->enableGetAutoAns);
        bool same = Button(0)->targetPosition == places[0];
        (same ? sawIdentity : sawChange) = true;
    }
    EXPECT_TRUE(sawIdentity);
    EXPECT_TRUE(sawChange);
    EXPECT_FALSE(Played("GAMEPLAY_DIALLETTEREFFECT").empty());

    // Below level 6 in the career a word stays in wheel order.
    Letters("ABCD", 5);
    EXPECT_TRUE(Button(0)->gameObject()->activeSelf());
    EXPECT_NEAR(AngleOf(Button(0)->targetPosition), 0, 0.01f);
}

}  // namespace
