// Images and the canvas: fill geometry, 9-slice corners, sprite loading, canvas scaling, draw order and group alpha.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderAssets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "support/EngineTest.h"

namespace {

using wl::Image;
using wl::Vector2;

// Tests image shapes as triangle lists in local coordinates, and whole canvases as the vertices
// they put into a draw list. The shape tests take LocalTriangles and reduce it to a summed area or
// a bounding box, so those figures don't depend on how a shape is cut into triangles. The canvas
// tests build a small object tree, call BuildFrame and read colours or texture coordinates back by
// vertex index, so they do depend on how many vertices a graphic emits. The fixture sets the same
// screen size before each test.
float Area(const std::vector<Vector2>& tris) {
    float a = 0;
    // Three points make a triangle; an empty list gives 0 and an incomplete group at the end is
    // ignored.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector2 p = tris[i], q = tris[i + 1], r = tris[i + 2];
        // Half the cross product of two edges. The absolute value makes winding irrelevant, but it
        // also means overlapping triangles add up instead of cancelling, so an overlap shows as
        // too much area.
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

struct Extent {
    // The limits start inside out so that the first point replaces them all. With no points they
    // stay that way, and a width taken from them is hugely negative.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};
Extent Extents(const std::vector<Vector2>& pts) {
    Extent e;
    for (auto p : pts) {
        e.minX = std::min(e.minX, p.x), e.maxX = std::max(e.maxX, p.x);
        e.minY = std::min(e.minY, p.y), e.maxY = std::max(e.maxY, p.y);
    }
    return e;
}

// The sprite covers its whole texture and has the same border on all four sides. Only the
// texture's dimensions are set, which is enough for tests that look at geometry and never draw.
wl::SpriteRef FakeSprite(float w, float h, float border) {
    auto tex = std::make_shared<wl::Texture>();
    tex->width = int(w), tex->height = int(h);
    auto s = std::make_shared<wl::Sprite>();
    s->texture = tex;
    s->rect = wl::Rect{0, 0, w, h};
    for (float& b : s->border) b = border;
    return s;
}

class ImageTest : public wltest::EngineTest {
protected:
    void SetUp() override { wl::Screen::SetSize(540, 960); }
    Image* MakeImage(Vector2 size, wl::Transform* parent = nullptr) {
        auto* go = wl::GameObject::CreateUI("Image", parent);
        go->rectTransform()->SetSizeDelta(size);
        return go->AddComponent<Image>();
    }
};

struct FillCase {
    Image::FillMethod method;
    int origin;
    float amount;
    float expectedArea;  // of a 100 x 100 rectangle centred on the pivot
};

TEST_F(ImageTest, FilledImagesCoverTheirFillAmount) {
    using M = Image::FillMethod;
    // The expected area is the amount times 100 x 100. A radial 0.125 is a 45 degree turn from the
    // middle of an edge to a corner: a triangle with legs of 50 and 50, so 1250.
    const FillCase cases[] = {
        {M::Horizontal, Image::Left, 0, 0},        {M::Horizontal, Image::Left, 0.5f, 5000},
        {M::Horizontal, Image::Right, 1, 10000},   {M::Vertical, Image::Bottom, 0, 0},
        {M::Vertical, Image::Top, 0.5f, 5000},     {M::Vertical, Image::Bottom, 1, 10000},
        {M::Radial360, Image::Origin360Top, 0, 0}, {M::Radial360, Image::Origin360Bottom, 0.125f, 1250},
        {M::Radial360, Image::Origin360Bottom, 0.5f, 5000}, {M::Radial360, Image::Origin360Left, 0.75f, 7500},
        {M::Radial360, Image::Origin360Right, 1, 10000},
    };
    // One image serves every case, so the triangles must follow each change of method, origin and
    // amount and keep nothing from the case before.
    Image* img = MakeImage({100, 100});
    img->type = Image::Type::Filled;
    for (const auto& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->SetFillAmount(c.amount);
        EXPECT_NEAR(Area(img->LocalTriangles()), c.expectedArea, 1.0f)
            << "method " << int(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
}

TEST_F(ImageTest, FillGrowsFromItsOriginAndDirection) {
    // Centred on its pivot, the rectangle spans x -100..100 and y -50..50.
    Image* img = MakeImage({200, 100});
    img->type = Image::Type::Filled;
    img->SetFillAmount(0.25f);

    img->fillMethod = Image::FillMethod::Horizontal;
    img->fillOrigin = Image::Right;
    Extent e = Extents(img->LocalTriangles());
    // A quarter of the 200 width is 50, measured inwards from the right edge: 100 - 50 = 50.
    EXPECT_FLOAT_EQ(e.minX, 50);
    EXPECT_FLOAT_EQ(e.maxX, 100);

    img->fillMethod = Image::FillMethod::Vertical;
    img->fillOrigin = Image::Top;
    e = Extents(img->LocalTriangles());
    // A quarter of the 100 height is 25, measured down from the top edge: 50 - 25 = 25.
    EXPECT_FLOAT_EQ(e.minY, 25);
    EXPECT_FLOAT_EQ(e.maxY, 50);

    // A quarter turn from the bottom: clockwise sweeps through the lower-left, anticlockwise the lower-right.
    img->fillMethod = Image::FillMethod::Radial360;
    img->fillOrigin = Image::Origin360Bottom;
    img->fillClockwise = true;
    e = Extents(img->LocalTriangles());
    // Ninety degrees fills exactly one quadrant, so the shape reaches the left edge and stops at
    // the centre in both x and y.
    EXPECT_NEAR(e.minX, -100, 1e-3);
    EXPECT_NEAR(e.maxX, 0, 1e-3);
    EXPECT_NEAR(e.maxY, 0, 1e-3);
    img->fillClockwise = false;
    e = Extents(img->LocalTriangles());
    EXPECT_NEAR(e.minX, 0, 1e-3);
    EXPECT_NEAR(e.maxX, 100, 1e-3);
}

TEST_F(ImageTest, SlicedCornersKeepTheirSizeAndShrinkOnlyWhenTheRectIsSmaller) {
    Image* img = MakeImage({400, 200});
    img->sprite = FakeSprite(100, 100, 20);
    img->type = Image::Type::Sliced;
    auto tris = img->LocalTriangles();
    // Three rows of three cells, each cell two triangles with their own six vertices. The slices
    // taken below rely on this layout.
    ASSERT_EQ(tris.size(), 9u * 6u);
    // The lower-left cell is the first quad: 20 x 20 units whatever the rectangle's size.
    Extent corner = Extents({tris.begin(), tris.begin() + 6});
    EXPECT_FLOAT_EQ(corner.maxX - corner.minX, 20);
    EXPECT_FLOAT_EQ(corner.maxY - corner.minY, 20);
    EXPECT_NEAR(Area(tris), 400 * 200, 1);

    img->fillCenter = false;
    // Without the centre a frame is left: the hole is 400 - 2 x 20 = 360 wide and 200 - 2 x 20 =
    // 160 high, which leaves 22400.
    EXPECT_NEAR(Area(img->LocalTriangles()), 400 * 200 - 360 * 160, 1);

    // Two 20-unit borders need 40 units but only 30 are there, so each shrinks by 30/40 to 15. The
    // corners then meet in the middle and the total is still 30 x 30 = 900.
    img->rectTransform()->SetSizeDelta({30, 30});
    img->fillCenter = true;
    tris = img->LocalTriangles();
    corner = Extents({tris.begin(), tris.begin() + 6});
    EXPECT_FLOAT_EQ(corner.maxX - corner.minX, 15);
    EXPECT_NEAR(Area(tris), 900, 0.5f);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRect) {
    Image* img = MakeImage({200, 200});
    img->sprite = FakeSprite(100, 50, 0);
    img->preserveAspect = true;
    Extent e = Extents(img->LocalTriangles());
    // The sprite is twice as wide as high. The full width of 200 therefore allows a height of 100,
    // while using the full height would need a width of 400.
    EXPECT_FLOAT_EQ(e.maxX - e.minX, 200);
    EXPECT_FLOAT_EQ(e.maxY - e.minY, 100);
    EXPECT_FLOAT_EQ(e.minY, -50);  // centred by the pivot
}

TEST_F(ImageTest, SpritesLoadByPathWithTheirNineSliceBorders) {
    // SetUp doesn't install the asset loaders, so this test does it before its first load.
    wl::RenderAssets::Install();
    auto pill = wl::Resources::Load<wl::Sprite>("sprites/button_pill");
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->texture->width, 320);
    EXPECT_EQ(pill->texture->height, 128);
    EXPECT_TRUE(pill->HasBorder());
    EXPECT_FLOAT_EQ(pill->border[0], 62);

    // sprites.json lists borders as left, top, right, bottom; the sprite keeps left, bottom, right, top.
    auto disabled = wl::Resources::Load<wl::Sprite>("sprites/button_pill_disabled");
    ASSERT_TRUE(disabled);
    // Index 1 is the bottom and index 3 the top. The two values differ, so copying the file's
    // order straight across would swap them and fail here.
    EXPECT_FLOAT_EQ(disabled->border[1], 66);
    EXPECT_FLOAT_EQ(disabled->border[3], 60);

    // A sprite that can't be found gives an empty reference, and so does a path that climbs out
    // with two dots.
    EXPECT_FALSE(wl::Resources::Load<wl::Sprite>("sprites/no_such_sprite"));
    EXPECT_FALSE(wl::Resources::Load<wl::Sprite>("../CMakeLists"));
    expectErrors = true;  // the missing file is logged
}

struct ScreenCase {
    int w, h;
    float scale;
    Vector2 canvasSize;
};

TEST_F(ImageTest, CanvasScalesTheReferenceLayoutToTheScreen) {
    // The scale is the smaller of width / 1080 and height / 1920, and the canvas size is the
    // screen divided by it. For 1536 x 2048 the ratios are 1.42 and 1.07, so height decides and
    // the canvas grows wider than 1080 instead.
    const ScreenCase cases[] = {
        {540, 960, 0.5f, {1080, 1920}},
        {1080, 2340, 1.0f, {1080, 2340}},
        {1536, 2048, 2048.0f / 1920.0f, {1536 * 1920.0f / 2048.0f, 1920}},
    };
    auto* root = wl::GameObject::CreateUI("Canvas");
    auto* canvas = root->AddComponent<wl::Canvas>();
    auto* corner = wl::GameObject::CreateUI("Corner", root->transform());
    // With both anchors on one point and no size, the rectangle collapses onto the canvas's
    // upper-right corner and follows it when the canvas is resized.
    corner->rectTransform()->SetAnchors({1, 1}, {1, 1});
    corner->rectTransform()->SetSizeDelta({0, 0});
    for (const auto& c : cases) {
        wl::Screen::SetSize(c.w, c.h);
        // No world step runs in this test, so the canvas is refitted by hand after the screen
        // changes.
        canvas->FitToScreen();
        EXPECT_FLOAT_EQ(wl::Canvas::CurrentScale(), c.scale) << c.w << "x" << c.h;
        EXPECT_NEAR(root->rectTransform()->rect().width, c.canvasSize.x, 0.01f);
        EXPECT_NEAR(root->rectTransform()->rect().height, c.canvasSize.y, 0.01f);
        // A child anchored to the upper-right corner lands on the screen's upper-right pixel.
        Vector2 s = wl::Canvas::CanvasToScreen(corner->transform()->position().xy());
        EXPECT_NEAR(s.x, c.w, 0.01f);
        EXPECT_NEAR(s.y, c.h, 0.01f);
        Vector2 back = wl::Canvas::ScreenToCanvas(s);
        EXPECT_NEAR(back.x, corner->transform()->position().x, 0.01f);
    }
}

// Halves the alpha of everything below it, like a canvas group.
class HalfAlpha : public wl::Behaviour, public wl::IAlphaGroup {
public:
    float GroupAlpha() const override { return 0.5f; }
};

TEST_F(ImageTest, CanvasDrawsActiveEnabledGraphicsInSiblingOrder) {
    auto* root = wl::GameObject::CreateUI("Canvas");
    root->AddComponent<wl::Canvas>();
    const wl::Color colours[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
    std::vector<Image*> images;
    for (const auto& c : colours) {
        images.push_back(MakeImage({10, 10}, root->transform()));
        images.back()->color = c;
    }
    auto* nested = MakeImage({10, 10}, images[0]->transform());  // drawn right after its parent
    nested->color = {0, 1, 1};
    // Three ways to change what is drawn: an inactive object drops out, a disabled component drops
    // out, and the last image moves to the front of the order. That leaves images 3 and 0 and the
    // nested one.
    images[1]->gameObject()->SetActive(false);
    images[2]->SetEnabled(false);
    images[3]->transform()->SetAsFirstSibling();

    auto drawnColours = [] {
        wl::DrawList list;
        wl::Canvas::BuildFrame(list, {540, 960});
        std::vector<wl::Color> out;
        // A plain image emits six vertices of one colour, so every sixth vertex stands for one
        // image.
        for (size_t i = 0; i < list.vertices.size(); i += 6) out.push_back(list.vertices[i].color);
        return out;
    };
    EXPECT_EQ(drawnColours(), (std::vector<wl::Color>{colours[3], colours[0], nested->color}));

    // The group sits on image 0 itself, so it fades that image as well as its child. With image 2
    // back, the order is 3, 0, nested, 2.
    images[0]->gameObject()->AddComponent<HalfAlpha>();
    images[2]->SetEnabled(true);
    auto drawn = drawnColours();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_FLOAT_EQ(drawn[1].a, 0.5f);
    EXPECT_FLOAT_EQ(drawn[2].a, 0.5f);  // the child inherits the group
    EXPECT_FLOAT_EQ(drawn[3].a, 1.0f);
}

TEST_F(ImageTest, CanvasesDrawBySortingOrder) {
    auto* back = wl::GameObject::CreateUI("Back");
    // This canvas is created first but has the higher order, so drawing in creation order would
    // fail the checks below.
    back->AddComponent<wl::Canvas>()->sortingOrder = 5;
    auto* front = wl::GameObject::CreateUI("Front");
    front->AddComponent<wl::Canvas>()->sortingOrder = -1;
    MakeImage({10, 10}, back->transform())->color = {1, 0, 0};
    MakeImage({10, 10}, front->transform())->color = {0, 0, 1};
    wl::DrawList list;
    wl::Canvas::BuildFrame(list, {540, 960});
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.vertices[0].color, wl::Color(0, 0, 1));
    EXPECT_EQ(list.vertices[6].color, wl::Color(1, 0, 0));
}

TEST_F(ImageTest, RawImageMapsItsUvRectFromTheLowerLeft) {
    auto* root = wl::GameObject::CreateUI("Canvas");
    root->AddComponent<wl::Canvas>();
    auto* go = wl::GameObject::CreateUI("Raw", root->transform());
    auto* raw = go->AddComponent<wl::RawImage>();
    // The right half and the lowest quarter of the texture, as x, y, width and height counted from
    // the lower left.
    raw->uvRect = wl::Rect{0.5f, 0, 0.5f, 0.25f};
    wl::DrawList list;
    wl::Canvas::BuildFrame(list, {540, 960});
    // A raw image emits four shared corners, unlike the six vertices of an image.
    ASSERT_EQ(list.vertices.size(), 4u);
    // Vertex 0 is the lower-left corner: u 0.5, and v 1 (the texture's bottom row, top-left origin).
    EXPECT_FLOAT_EQ(list.vertices[0].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(list.vertices[0].uv.y, 1.0f);
    // Vertex 2 lies on the upper edge: the flipped height is 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(list.vertices[2].uv.y, 0.75f);
}

}  // namespace
