// Raycast order and blocking, and the press / drag / enter / release sequence across several targets.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/EngineTest.h"
#include "tests/ui/UiTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"

using namespace wl;
using namespace wltest;

namespace {

class EventSystemTest : public EngineTest {
protected:
    // Positions in these tests are canvas units with the origin at the centre.
    void SetUp() override { canvas = MakeCanvas(); }
    GameObject* canvas = nullptr;
    // One list shared by the recorders of a test, so the order of events across different objects
    // can be compared.
    std::vector<std::string> events;
};

TEST_F(EventSystemTest, TopmostTargetWinsAndBlockersStopWhatIsBelow) {
    GameObject* below = MakeBox("Below", canvas->transform(), {0, 0}, {200, 200});
    // Made after Below under the same parent, so it lies on top and covers it completely.
    GameObject* backdrop = MakeBox("Backdrop", canvas->transform(), {0, 0}, {1080, 1920});
    EXPECT_EQ(EventSystem::Raycast({0, 0})->gameObject(), backdrop);

    // Not a raycast target, inactive, or under a group that lets rays through: the one below is hit.
    struct Case {
        const char* what;
        // Called with true to take the backdrop out of the raycast and with false to put it back,
        // which is why the cases below invert the flag.
        std::function<void(bool)> set;
    };
    std::vector<Case> cases = {
        {"raycastTarget off", [&](bool on) { backdrop->GetComponent<Box>()->raycastTarget = !on; }},
        {"inactive", [&](bool on) { backdrop->SetActive(!on); }},
        {"graphic disabled", [&](bool on) { backdrop->GetComponent<Box>()->SetEnabled(!on); }},
        {"group lets rays through", [&](bool on) {
             auto* g = backdrop->GetComponent<CanvasGroup>();
             // The group is added on first use and then stays; with blocksRaycasts back to true it
             // must block just as if it were not there.
             if (!g) g = backdrop->AddComponent<CanvasGroup>();
             g->blocksRaycasts = !on;
         }},
    };
    for (auto& c : cases) {
        c.set(true);
        Graphic* hit = EventSystem::Raycast({0, 0});
        // An assertion that stops the test, because the next line dereferences the hit.
        ASSERT_NE(hit, nullptr) << c.what;
        EXPECT_EQ(hit->gameObject(), below) << c.what;
        c.set(false);
        // Checking the restored backdrop shows that a case leaves nothing behind to colour the
        // next one.
        EXPECT_EQ(EventSystem::Raycast({0, 0})->gameObject(), backdrop) << c.what;
    }
    // Below reaches only 100 units to each side, so at x = 300 there is just the backdrop.
    EXPECT_EQ(EventSystem::Raycast({300, 0})->gameObject(), backdrop);
    EXPECT_EQ(EventSystem::RaycastAll({0, 0}).size(), 2u);
}

TEST_F(EventSystemTest, HigherSortingCanvasIsAboveAndGroupHidesItsSubtree) {
    GameObject* low = MakeBox("Low", canvas->transform(), {0, 0}, {100, 100});
    GameObject* popup = GameObject::CreateUI("Popup");
    // The order counts between canvases, so High wins over Low although the two share the same
    // place and size.
    popup->AddComponent<Canvas>()->sortingOrder = 5;
    GameObject* panel = GameObject::CreateUI("Panel", popup->transform());
    GameObject* high = MakeBox("High", panel->transform(), {0, 0}, {100, 100});
    EXPECT_EQ(EventSystem::Raycast({0, 0})->gameObject(), high);
    // The group sits on the parent and not on High itself, so this shows that the setting reaches
    // down to descendants. The ray then goes on to the canvas beneath.
    panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::Raycast({0, 0})->gameObject(), low);
}

TEST_F(EventSystemTest, DragKeepsEnteringTargetsAndUpGoesToThePressedOne) {
    // With a width of 200 the boxes span -400 to -200, -100 to 100 and 200 to 400, which leaves
    // gaps of 100 between them.
    for (auto [name, x] : std::vector<std::pair<const char*, float>>{{"A", -300}, {"B", 0}, {"C", 300}})
        MakeBox(name, canvas->transform(), {x, 0}, {200, 200})->AddComponent<Recorder>(&events);

    Pointer(world, PointerPhase::Down, {-300, 0});
    Pointer(world, PointerPhase::Move, {-250, 10});  // still inside A: nothing new
    Pointer(world, PointerPhase::Move, {0, 0});
    Pointer(world, PointerPhase::Move, {150, 0});    // the gap between B and C
    Pointer(world, PointerPhase::Move, {300, 0});
    Pointer(world, PointerPhase::Up, {300, 0});
    // The press belongs to A throughout: B and C are entered but get no down, and A gets the up
    // although the finger lifts over C. No click follows, since the release is not over A. The
    // exit from C comes last, after the up.
    std::vector<std::string> want = {"enter:A", "down:A", "exit:A", "enter:B", "exit:B",
                                     "enter:C", "up:A",   "exit:C"};
    EXPECT_EQ(events, want);
}

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverThePressedTarget) {
    GameObject* a = MakeBox("A", canvas->transform(), {-300, 0}, {200, 200});
    auto* rec = a->AddComponent<Recorder>(&events);
    // B has no recorder, so passing over it adds nothing to the list.
    MakeBox("B", canvas->transform(), {300, 0}, {200, 200});

    Pointer(world, PointerPhase::Down, {-300, 0});
    Pointer(world, PointerPhase::Move, {300, 0});
    Pointer(world, PointerPhase::Move, {-290, 0});  // back over A before the release
    Pointer(world, PointerPhase::Up, {-290, 0});
    // Only the end matters here: the click comes after the up and before the exit. Leaving A on
    // the way does not cancel the click, as long as the finger is back when it lifts.
    std::vector<std::string> tail(events.end() - 3, events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"up:A", "click:A", "exit:A"}));
    EXPECT_EQ(rec->lastPress, a);

    events.clear();
    Pointer(world, PointerPhase::Down, {-300, 0});
    // Released over B without a move in between: A still gets its up, exactly once, but no click.
    Pointer(world, PointerPhase::Up, {300, 0});
    EXPECT_EQ(std::count(events.begin(), events.end(), "click:A"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "up:A"), 1);
}

TEST_F(EventSystemTest, PressBubblesToTheNearestHandlerAndPointersAreSeparate) {
    // Letter has no box of its own, so a press can reach it only through its TouchArea child.
    GameObject* letter = GameObject::CreateUI("Letter", canvas->transform());
    letter->AddComponent<Recorder>(&events);
    MakeBox("TouchArea", letter->transform(), {-200, 0}, {150, 150});  // no handler of its own
    MakeBox("Other", canvas->transform(), {200, 0}, {150, 150})->AddComponent<Recorder>(&events);

    // The last argument is the pointer's id. Both are down at once, each with its own pressed
    // object.
    Pointer(world, PointerPhase::Down, {-200, 0}, 0);
    Pointer(world, PointerPhase::Down, {200, 0}, 1);
    EXPECT_EQ(Input::touchCount(), 2);
    auto* es = EventSystem::current();
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(es->pressedObject(0), letter);
    EXPECT_EQ(es->pressedObject(1)->name(), "Other");
    EXPECT_EQ(es->pressedPointerCount(), 2);
    // Lifted in the opposite order to the presses, so a release has to be matched by its id and
    // not by which came first.
    Pointer(world, PointerPhase::Up, {200, 0}, 1);
    Pointer(world, PointerPhase::Up, {-200, 0}, 0);
    EXPECT_NE(std::find(events.begin(), events.end(), "click:Letter"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "click:Other"), events.end());
    EXPECT_EQ(es->pressedPointerCount(), 0);
}

// Drags go to the pressed object for every move while held, wherever the pointer is.
class DragCounter : public Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    // Nothing is counted on the press; having the handler makes this object one that can take it.
    void OnPointerDown(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& e) override {
        ++drags;
        last = e.canvasPosition;
        // Copied from the latest drag event and not reset by the release, so a test can still read
        // it afterwards.
        dragging = e.dragging;
    }
    int drags = 0;
    Vector2 last;
    bool dragging = false;
};

TEST_F(EventSystemTest, DragsFollowThePressedObjectUntilRelease) {
    auto* counter = MakeBox("Handle", canvas->transform(), {0, 0}, {100, 100})->AddComponent<DragCounter>();
    Pointer(world, PointerPhase::Move, {0, 0});  // hovering only
    Pointer(world, PointerPhase::Down, {0, 0});
    Pointer(world, PointerPhase::Move, {200, 0});
    Pointer(world, PointerPhase::Move, {400, 300});
    Pointer(world, PointerPhase::Up, {400, 300});
    Pointer(world, PointerPhase::Move, {0, 0});
    // Of the four moves only the two made while pressed count, not the hover before or the move
    // after the release. Both end outside the handle, which reaches just 50 units from its centre.
    EXPECT_EQ(counter->drags, 2);
    EXPECT_TRUE(counter->dragging);
    EXPECT_NEAR(counter->last.x, 400, 1e-3);
    EXPECT_NEAR(counter->last.y, 300, 1e-3);
}

// A list: a masked window with a scroller, a tall content and a clickable entry in it.
TEST_F(EventSystemTest, AScrollerTakesOverADragFromTheEntryUnderTheFingerAndItsMaskShieldsAndClips) {
    GameObject* window = MakeBox("Window", canvas->transform(), {0, 0}, {400, 400});
    window->AddComponent<RectMask2D>();
    auto* scroll = window->AddComponent<ScrollRect>();
    GameObject* content = GameObject::CreateUI("Content", window->transform());
    // Anchors and pivot at the top centre put the content's top edge on the window's, at y = 200.
    // At 2000 tall in a window of 400 it has 1600 units to scroll.
    content->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->rectTransform()->SetPivot({0.5f, 1});
    content->rectTransform()->SetSizeDelta({400, 2000});
    scroll->content = content->rectTransform();
    GameObject* entry = MakeBox("Entry", content->transform(), {0, -100}, {200, 100});
    GameObject* below = MakeBox("Below", content->transform(), {0, -700}, {200, 100});  // outside the window
    for (GameObject* go : {entry, below}) {
        // Offsets now count from the content's top: the entry's centre is at 200 - 100 = 100 and
        // that of Below at 200 - 700 = -500, under the window's lower edge at -200.
        go->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        go->AddComponent<Recorder>(&events);
    }

    // A tap clicks; a short wobble still clicks; a drag past the threshold scrolls and does not.
    Pointer(world, PointerPhase::Down, {0, 100});
    Pointer(world, PointerPhase::Move, {0, 110});
    Pointer(world, PointerPhase::Up, {0, 110});
    EXPECT_EQ(std::count(events.begin(), events.end(), "click:Entry"), 1);
    EXPECT_GE(content->rectTransform()->anchoredPosition().y, 10);  // the content went with the finger
    // 1 is the top of the list. The wobble moved the content, so this brings the entry back to y =
    // 100 for the next press.
    scroll->SetVerticalNormalizedPosition(1);
    events.clear();
    Pointer(world, PointerPhase::Down, {0, 100});
    // 60 units is past the threshold, so the scroller has the drag from here on. Returning to the
    // start does not give the click back, but the entry still gets its up.
    Pointer(world, PointerPhase::Move, {0, 160});
    Pointer(world, PointerPhase::Move, {0, 100});  // back over the entry before the lift
    Pointer(world, PointerPhase::Up, {0, 100});
    EXPECT_EQ(std::count(events.begin(), events.end(), "click:Entry"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "up:Entry"), 1);

    // What lies outside the window is neither hit nor drawn.
    events.clear();
    // Without this the content could still be scrolled, and Below would not be at y = -500.
    scroll->SetVerticalNormalizedPosition(1);
    Pointer(world, PointerPhase::Down, {0, -500});  // "Below" sits here, outside the mask
    Pointer(world, PointerPhase::Up, {0, -500});
    EXPECT_TRUE(events.empty());
    // Both objects get an image, so if only one is drawn it is the mask that left the other out.
    below->AddComponent<Image>();
    entry->AddComponent<Image>();
    DrawList list;
    canvas->GetComponent<Canvas>()->BuildDrawList(list, {1080, 1920});
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].indexCount, 6u) << "only the entry inside the window is drawn: one quad";
    EXPECT_TRUE(list.commands[0].clip);

    // The wheel moves the content by whole steps, eased, and stops at the ends.
    Pointer(world, PointerPhase::Move, {0, 0});
    // The list is at its top and the pointer rests inside the window, so two steps down raise the
    // content by twice the sensitivity. The second of running time lets the easing finish.
    Input::EnqueueScroll({0, -2});
    world.RunFor(1);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 2 * scroll->scrollSensitivity, 1e-3);
    // Far more than the two steps needed to get back, so the position must stop at the top, 1,
    // instead of overshooting.
    Input::EnqueueScroll({0, 50});
    world.RunFor(1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

}  // namespace
