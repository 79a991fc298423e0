// Layout groups: grid cells with a fixed column count and spacing, vertical lists, skipped inactive children.
#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "tests/ui/UiTestSupport.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace wl;
using namespace wltest;

namespace {

// Tests layout groups by the positions and sizes their children end up with. Each test puts a
// panel in the middle of a canvas, fills it with boxes and runs a layout pass through SetLayout,
// ForceRebuild or a world step. After a change to the group or its children another pass must run
// before positions are read. Expected numbers are measured from the panel's centre with y pointing
// up.
class LayoutGroupTest : public EngineTest {
protected:
    void SetUp() override { canvas = MakeCanvas(); }
    GameObject* Panel(Vector2 size) {
        GameObject* p = GameObject::CreateUI("Panel", canvas->transform());
        p->rectTransform()->SetSizeDelta(size);
        return p;
    }
    std::vector<GameObject*> Children(GameObject* parent, int n, Vector2 size = {50, 40}) {
        std::vector<GameObject*> out;
        // Boxes are created in index order, which is also the order the groups place them in.
        for (int i = 0; i < n; ++i) out.push_back(MakeBox(Indexed("C", i), parent->transform(), {0, 0}, size));
        return out;
    }
    // Centre of a child relative to the panel's centre.
    static Vector2 Centre(GameObject* go) {
        // Corners 0 and 2 are opposite, so their average is the centre wherever the pivot is.
        // These are world coordinates and match panel coordinates only because the panel sits at
        // the origin.
        auto c = go->rectTransform()->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    GameObject* canvas = nullptr;
};

TEST_F(LayoutGroupTest, GridFillsRowsFromTheUpperLeftWithFixedColumns) {
    GameObject* panel = Panel({400, 400});
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    // The first value is the left padding and the third the top: -200 + 5 = -195 and 200 - 15 =
    // 185.
    grid->padding = {5, 0, 15, 0};
    auto kids = Children(panel, 5);
    kids[1]->SetActive(false);  // skipped: the rest close up
    grid->SetLayout();

    // Panel spans x -200..200, y -200..200; cells start at (-195, 185) going right and down.
    struct Want { int child; Vector2 centre; };
    // Child 0 is centred half a cell in, at -195 + 50 and 185 - 40. Columns step by 100 + 10 and
    // rows by 80 + 20, so child 4, the fourth active one, wraps to y 45.
    for (auto w : std::vector<Want>{{0, {-145, 145}}, {2, {-35, 145}}, {3, {75, 145}}, {4, {-145, 45}}}) {
        EXPECT_NEAR(Centre(kids[w.child]).x, w.centre.x, 1e-3) << w.child;
        EXPECT_NEAR(Centre(kids[w.child]).y, w.centre.y, 1e-3) << w.child;
        EXPECT_EQ(kids[w.child]->rectTransform()->rect().size(), Vector2(100, 80));
    }
    EXPECT_EQ(grid->ColumnCount(), 3);
    EXPECT_EQ(grid->RowCount(), 2);

    // Centred alignment moves the whole block.
    grid->padding = {};
    grid->childAlignment = TextAnchor::MiddleCenter;
    grid->SetLayout();
    // The block is 3 x 100 + 2 x 10 = 320 wide and 2 x 80 + 20 = 180 high. Its upper-left corner
    // is (-160, 90), and half a cell in gives (-110, 50).
    EXPECT_NEAR(Centre(kids[0]).x, -110, 1e-3);
    EXPECT_NEAR(Centre(kids[0]).y, 50, 1e-3);
}

TEST_F(LayoutGroupTest, VerticalListSpacesChildrenTopDownAndFollowsChanges) {
    GameObject* panel = Panel({300, 500});
    auto* list = panel->AddComponent<VerticalLayoutGroup>();
    list->spacing = 10;
    list->padding = {0, 0, 20, 0};
    list->childAlignment = TextAnchor::UpperCenter;
    auto kids = Children(panel, 3);
    kids[2]->rectTransform()->SetSizeDelta({50, 60});
    world.Step();  // laid out before drawing
    // Each centre is the previous lower edge, less the spacing, less half the child's own height.
    // The first lower edge is 230 - 40 = 190.
    EXPECT_NEAR(Centre(kids[0]).y, 250 - 20 - 20, 1e-3);
    EXPECT_NEAR(Centre(kids[1]).y, 190 - 10 - 20, 1e-3);
    EXPECT_NEAR(Centre(kids[2]).y, 140 - 10 - 30, 1e-3);
    EXPECT_NEAR(Centre(kids[1]).x, 0, 1e-3);

    kids[0]->SetActive(false);
    list->spacing = -20;  // negative spacing overlaps, as the pause menu's list does
    list->ForceRebuild();
    EXPECT_NEAR(Centre(kids[1]).y, 230 - 20, 1e-3);
    // Child 1 now ends at 190; a spacing of -20 lifts the next top edge to 210.
    EXPECT_NEAR(Centre(kids[2]).y, 190 + 20 - 30, 1e-3);
}

TEST_F(LayoutGroupTest, RowControlsAndExpandsChildSizes) {
    GameObject* panel = Panel({400, 100});
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 20;
    row->childControlWidth = row->childControlHeight = true;
    row->childForceExpandWidth = row->childForceExpandHeight = true;
    auto kids = Children(panel, 3);
    row->SetLayout();
    // (400 - 2 x 20) / 3 = 120 each, full height.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(kids[i]->rectTransform()->rect().width, 120, 1e-3);
        EXPECT_NEAR(kids[i]->rectTransform()->rect().height, 100, 1e-3);
        // The first centre is -200 + 60, and each step is 120 + 20.
        EXPECT_NEAR(Centre(kids[i]).x, -140 + 140.0f * i, 1e-3);
    }
}

}  // namespace
