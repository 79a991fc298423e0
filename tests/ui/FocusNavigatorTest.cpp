// The focus ring played with the keys: reading order, arrows, a pop-up that covers the screen, presses and the
// ring giving way to a finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "support/EngineTest.h"
#include "tests/ui/UiTestSupport.h"

using namespace wl;
using namespace wltest;

namespace {

class FocusNavigatorTest : public EngineTest {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        navigator = GameObject::Create("Keys")->AddComponent<FocusNavigator>();
        // A screen of four buttons: two on a row at the top, one below each.
        for (auto [name, at] : std::vector<std::pair<std::string, Vector2>>{
                 {"TopLeft", {-200, 300}}, {"TopRight", {200, 300}}, {"Low", {-200, 0}}, {"LowRight", {200, -10}}}) {
            Button* b = MakeBox(name, canvas->transform(), at, {200, 120})->AddComponent<Button>();
            b->onClick.AddListener([this, name = name] { pressed.push_back(name); });
        }
        world.Step();
    }
    void Key(KeyCode key) {
        Input::EnqueueKey(key, true);
        world.Step();
        Input::EnqueueKey(key, false);
        world.Step();
    }
    std::string On() const {
        return FocusNavigator::ringShown() ? navigator->focused()->gameObject()->name() : "";
    }
    GameObject* canvas = nullptr;
    FocusNavigator* navigator = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(FocusNavigatorTest, TabGoesInReadingOrderAndArrowsGoToTheNearestButtonThatWay) {
    EXPECT_EQ(On(), "");
    Key(KeyCode::Tab);  // the first key shows the ring on the first button
    EXPECT_EQ(On(), "TopLeft");
    GameObject* ring = GameObject::Find("FocusRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->activeSelf());
    Key(KeyCode::Tab);
    EXPECT_EQ(On(), "TopRight");
    Key(KeyCode::Tab);
    EXPECT_EQ(On(), "Low");  // rows from the top, a few units of height apart still count as one row
    Key(KeyCode::Tab);
    EXPECT_EQ(On(), "LowRight");
    Key(KeyCode::Tab);
    EXPECT_EQ(On(), "TopLeft");  // round again
    Input::EnqueueKey(KeyCode::LeftShift, true);
    Key(KeyCode::Tab);
    Input::EnqueueKey(KeyCode::LeftShift, false);
    EXPECT_EQ(On(), "LowRight");

    Key(KeyCode::UpArrow);
    EXPECT_EQ(On(), "TopRight");
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(On(), "TopLeft");
    Key(KeyCode::UpArrow);
    EXPECT_EQ(On(), "TopLeft");  // nothing that way: it stays
    Key(KeyCode::DownArrow);
    EXPECT_EQ(On(), "Low");
    EXPECT_TRUE(pressed.empty());
}

TEST_F(FocusNavigatorTest, EnterAndSpacePressTheButtonAndAPopUpKeepsTheRingOnItself) {
    Key(KeyCode::Tab);
    Key(KeyCode::Return);
    Key(KeyCode::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"TopLeft", "TopLeft"}));

    // A pop-up: a backdrop over the whole screen and its own button; the screen below is out of reach.
    GameObject* popup = MakeBox("Backdrop", canvas->transform(), {0, 0}, {2000, 3000});
    Button* ok = MakeBox("Ok", popup->transform(), {0, -400}, {300, 120})->AddComponent<Button>();
    ok->onClick.AddListener([&] { pressed.push_back("Ok"); });
    world.Step();
    EXPECT_EQ(On(), "");  // the ring went with the button it was on
    Key(KeyCode::Return);
    EXPECT_EQ(pressed.size(), 2u);  // nothing to press while the ring is hidden
    Key(KeyCode::Tab);
    EXPECT_EQ(On(), "Ok");
    Key(KeyCode::Tab);
    EXPECT_EQ(On(), "Ok");
    Key(KeyCode::Return);
    EXPECT_EQ(pressed.back(), "Ok");

    // A finger hides the ring; letters typed hide it too; the next key brings it back where it was.
    Pointer(world, PointerPhase::Down, {900, 900});
    Pointer(world, PointerPhase::Up, {900, 900});
    EXPECT_EQ(On(), "");
    Key(KeyCode::Tab);
    EXPECT_EQ(On(), "Ok");
    Key(KeyCode::A);
    EXPECT_EQ(On(), "");
    Destroy(popup);
    world.Step();
    Key(KeyCode::Tab);
    EXPECT_EQ(On(), "TopLeft");
}

TEST_F(FocusNavigatorTest, ControlQQuitsEvenWhileAnAdOwnsTheKeyboardAndQAloneDoesNot) {
    Key(KeyCode::Q);
    EXPECT_FALSE(Application::quitRequested());
    Input::SetKeyboardCaptured(true);
    Input::EnqueueKey(KeyCode::LeftControl, true);
    Key(KeyCode::Q);
    EXPECT_TRUE(Application::quitRequested());
    Application::ClearQuit();
}

}  // namespace
