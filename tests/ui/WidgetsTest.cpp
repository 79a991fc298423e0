// Buttons and toggles driven through real pointer input: clicks, interactable, pressed look, groups.
#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "tests/ui/UiTestSupport.h"
#include "platform/engine/Tween.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace wl;
using namespace wltest;

namespace {

// Drives buttons, toggles and toggle groups through pointer input, and canvas groups by building
// frames directly. SetUp gives each case a canvas and an event system, and the cases hang their
// boxes under that canvas. A tap is a press and a release at one canvas point with a world step
// after each, so its effect can be checked on the next line. The alpha case needs no input: a
// probe graphic keeps the group alpha its Draw receives.
class WidgetsTest : public EngineTest {
protected:
    void SetUp() override { canvas = MakeCanvas(); }
    void Tap(Vector2 at) {
        Pointer(world, PointerPhase::Down, at);
        Pointer(world, PointerPhase::Up, at);
    }
    GameObject* canvas = nullptr;
};

TEST_F(WidgetsTest, ButtonClicksOnlyWhenInteractable) {
    GameObject* go = MakeBox("Play", canvas->transform(), {0, 0}, {300, 120});
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // The box is 300 wide and centred at 0, so it ends at x = 150 and a tap at 400 misses it.
    Tap({400, 0});  // beside it
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);

    // A canvas group above that is not interactable switches it off too, without blocking rays.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, ButtonShowsThePressedLookWhileHeldAndRestoresIt) {
    GameObject* go = MakeBox("Play", canvas->transform(), {0, 0}, {300, 120});
    auto* box = go->GetComponent<Box>();
    box->color = Color(1, 0.5f, 0.5f, 1);
    auto* button = go->AddComponent<Button>();
    // With no fade the pressed look can be checked after a single step; a longer one could still
    // be on its way.
    button->fadeDuration = 0;

    Pointer(world, PointerPhase::Down, {0, 0});
    EXPECT_TRUE(button->isPressed());
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, button->pressedScale);
    EXPECT_FLOAT_EQ(box->color.r, button->pressedColor.r);
    // The pressed colour multiplies the box's own: red starts at 1 and so equals pressedColor.r,
    // while green starts at 0.5 and ends at half of pressedColor.g.
    EXPECT_FLOAT_EQ(box->color.g, 0.5f * button->pressedColor.g);
    Pointer(world, PointerPhase::Up, {0, 0});
    EXPECT_FALSE(button->isPressed());
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
    EXPECT_EQ(box->color, Color(1, 0.5f, 0.5f, 1));
}

TEST_F(WidgetsTest, ToggleFlipsOnClickShowsItsGraphicAndRaisesChanges) {
    GameObject* go = MakeBox("Sound", canvas->transform(), {0, 0}, {120, 120});
    GameObject* check = MakeBox("Check", go->transform(), {0, 0}, {80, 80});
    auto* toggle = go->AddComponent<Toggle>();
    toggle->graphic = check->GetComponent<Box>();
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    // Going off first makes the next call a real change whatever the toggle starts as, so the
    // empty list shows that false as second argument holds the event back.
    toggle->SetIsOn(false, false);
    toggle->SetIsOn(true, false);  // silent set
    EXPECT_TRUE(check->activeSelf());
    EXPECT_TRUE(changes.empty());

    Tap({0, 0});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->activeSelf());
    Tap({0, 0});
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOn(true);  // no change, no event
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The centres fall at x = -300, 0 and 300. Each box is 120 wide, so a tap on one centre
        // cannot touch a neighbour.
        auto* t = MakeBox(Indexed("T", i), canvas->transform(), {-300.0f + 300 * i, 0}, {120, 120})->AddComponent<Toggle>();
        t->SetGroup(group);
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    Tap({300, 0});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    Tap({300, 0});  // the one that is on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);
    // The same tap that left the toggle on above now turns it off, leaving the group with none on.
    group->allowSwitchOff = true;
    Tap({300, 0});
    EXPECT_FALSE(group->AnyTogglesOn());
}

// Draws nothing but remembers the group alpha it was drawn with.
class AlphaProbe : public Graphic {
public:
    void Draw(DrawContext& ctx) override { drawnAlpha = ctx.groupAlpha; }
    // Lies outside the alpha range, so a probe that was never drawn cannot pass for one drawn at
    // 0.
    float drawnAlpha = -1;
};

TEST_F(WidgetsTest, CanvasGroupAlphaMultipliesDownTheSubtreeAndFades) {
    GameObject* outer = GameObject::CreateUI("Popup", canvas->transform());
    GameObject* inner = GameObject::CreateUI("Body", outer->transform());
    auto* probe = GameObject::CreateUI("Label", inner->transform())->AddComponent<AlphaProbe>();
    auto* a = outer->AddComponent<CanvasGroup>();
    auto* b = inner->AddComponent<CanvasGroup>();
    a->alpha = 0.5f;
    b->alpha = 0.5f;
    DrawList list;
    Canvas::BuildFrame(list, {540, 960});
    EXPECT_FLOAT_EQ(probe->drawnAlpha, 0.25f);
    // Without the outer group's 0.5 only the inner 0.5 counts, where both together gave 0.25.
    b->ignoreParentGroups = true;
    Canvas::BuildFrame(list, {540, 960});
    EXPECT_FLOAT_EQ(probe->drawnAlpha, 0.5f);

    // A fade tween drives the group as an alpha target.
    b->ignoreParentGroups = false;
    Tweens::Fade(a, 0, 0.2f);
    // Runs past the 0.2 s fade, so the outer alpha has reached 0 and the product is 0 whatever the
    // inner group holds.
    world.RunFor(0.25f);
    Canvas::BuildFrame(list, {540, 960});
    EXPECT_FLOAT_EQ(probe->drawnAlpha, 0);
}

}  // namespace
