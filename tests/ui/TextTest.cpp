// Text: the rich-text parser, layout (alignment, wrapping, corners, preferred size, auto-size) and
// a drawn label with outline and underlay.
#include <unistd.h>
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/RenderAssets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using wl::Color;
using wl::RichRun;
using wl::RichText;
using wl::Text;
using wl::Vector2;

// Tests text from markup to pixels. The parser tests call RichText directly, without the engine;
// the layout tests put labels under a canvas and read back character corners, line numbers and
// sizes; the last test renders a scene off-screen and samples its pixels. Layout tests change
// fields such as the alignment and query at once, with no world step between, so each query has to
// reflect the current settings. The text scale is shared by the labels, so the test that changes
// it sets it back.
struct ParseCase {
    const char* input;
    // Each run holds its text, its colour, its alpha and its font size. The colour is nullopt
    // where no tag sets one, which is different from being set to white.
    std::vector<RichRun> runs;
};

const Color kWhite = Color::White();
const Color kRed{1, 0, 0};

TEST(RichTextTest, ParsesTheTagsLabelsUse) {
    const float cf = float(0xcf) / 255.0f;
    // A closing tag restores what was in force outside it, so r is red again after the blue b.
    // Relative sizes build on the enclosing size: 50% of 30 is 15, and +4 inside that is 19. The
    // last two digits of an eight-digit colour are its alpha, 0x80 = 128.
    const ParseCase cases[] = {
        {"plain", {{"plain", std::nullopt, 1, 30}}},
        {"<color=\"white\"><alpha=#cf>_", {{"_", kWhite, cf, 30}}},
        {"<color=white>A</color>B", {{"A", kWhite, 1, 30}, {"B", std::nullopt, 1, 30}}},
        {"<color=#ff0000>R<color=#0000ff80>b</color>r</color>",
         {{"R", kRed, 1, 30}, {"b", Color::FromRGBA8(0, 0, 255, 128), 1, 30}, {"r", kRed, 1, 30}}},
        {"<size=40>big</size>small", {{"big", std::nullopt, 1, 40}, {"small", std::nullopt, 1, 30}}},
        {"<size=50%>h<size=+4>i</size></size>", {{"h", std::nullopt, 1, 15}, {"i", std::nullopt, 1, 19}}},
        {"a<br>b\\nc\nd", {{"a\nb\nc\nd", std::nullopt, 1, 30}}},
        // Unknown or malformed tags stay as text.
        {"<b>x</b>", {{"<b>x</b>", std::nullopt, 1, 30}}},
        {"<color=nope>x", {{"<color=nope>x", std::nullopt, 1, 30}}},
        {"<alpha=#zz>x", {{"<alpha=#zz>x", std::nullopt, 1, 30}}},
        {"1 < 2 <color=red>!</color>", {{"1 < 2 ", std::nullopt, 1, 30}, {"!", kRed, 1, 30}}},
        {"<size=abc>x<", {{"<size=abc>x<", std::nullopt, 1, 30}}},
        {"<size=+1e39>x", {{"<size=+1e39>x", std::nullopt, 1, 30}}},  // no float holds it
        {"<size=1e37>x", {{"<size=1e37>x", std::nullopt, 1, 30}}},    // no screen shows it
        {"<size=4096>x", {{"x", std::nullopt, 1, 4096}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::Parse(c.input, 30), c.runs) << c.input;
    // Stripping drops the tags but keeps the line break that a br tag stands for.
    EXPECT_EQ(RichText::StripTags("<color=\"white\"><alpha=#cf>A</color><br>B"), "A\nB");
}

TEST(RichTextTest, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(RichText::DecodeUtf8("aé€"), (std::vector<uint32_t>{'a', 0xE9, 0x20AC}));
    // The byte 0xff can't occur in UTF-8, so it becomes U+FFFD and decoding goes on with the next
    // byte. The literal is split because b is a hex digit and would otherwise be read as part of
    // the escape.
    EXPECT_EQ(RichText::DecodeUtf8("a\xff" "b"), (std::vector<uint32_t>{'a', 0xFFFD, 'b'}));
    // These are the first two bytes of the three-byte euro sign. A cut-off sequence gives one
    // replacement for each byte, not one for the whole.
    EXPECT_EQ(RichText::DecodeUtf8("\xe2\x82"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));
}

class TextTest : public wltest::EngineTest {
protected:
    void SetUp() override {
        wl::Screen::SetSize(540, 960);
        // Installed before a test makes its first label, since measuring text needs a font.
        wl::RenderAssets::Install();
        canvas = wl::GameObject::CreateUI("Canvas");
        canvas->AddComponent<wl::Canvas>();
    }
    // The label keeps its default position at the middle of the canvas, so its rectangle runs from
    // minus half to plus half of the size on both axes.
    Text* MakeText(const std::string& s, Vector2 size, float fontSize = 40) {
        auto* go = wl::GameObject::CreateUI("Label", canvas->transform());
        go->rectTransform()->SetSizeDelta(size);
        auto* t = go->AddComponent<Text>();
        t->fontSize = fontSize;
        t->SetText(s);
        return t;
    }
    wl::GameObject* canvas = nullptr;
};

TEST_F(TextTest, AlignsALineWithinItsRect) {
    Text* t = MakeText("WORD", {600, 100});
    ASSERT_EQ(t->characterCount(), 4);
    t->alignment = Text::HorizontalAlignment::Left;
    // Corners run lower-left, upper-left, upper-right, lower-right. Index 0 therefore gives the
    // left edge, and index 2 of the last character gives the right edge.
    EXPECT_NEAR(t->GetCharacterCorners(0)[0].x, -300, 0.01f);
    t->alignment = Text::HorizontalAlignment::Right;
    EXPECT_NEAR(t->GetCharacterCorners(3)[2].x, 300, 0.01f);
    t->alignment = Text::HorizontalAlignment::Center;
    // The middle of the line lies halfway between the first character's left edge and the last
    // one's right edge.
    const float mid = (t->GetCharacterCorners(0)[0].x + t->GetCharacterCorners(3)[2].x) / 2;
    EXPECT_NEAR(mid, 0, 0.01f);

    t->verticalAlignment = Text::VerticalAlignment::Top;
    EXPECT_NEAR(t->GetCharacterCorners(0)[1].y, 50, 0.01f);
    t->verticalAlignment = Text::VerticalAlignment::Bottom;
    EXPECT_NEAR(t->GetCharacterCorners(0)[0].y, -50, 0.01f);
    t->verticalAlignment = Text::VerticalAlignment::Middle;
    const auto c = t->GetCharacterCorners(0);
    EXPECT_NEAR((c[0].y + c[1].y) / 2, 0, 0.01f);
}

TEST_F(TextTest, CornersRunLeftToRightAlongALineAndFollowTheTransform) {
    Text* t = MakeText("<color=red>AB</color> CD", {800, 100});
    // Tags take no place in the count: A, B, the space, C and D.
    ASSERT_EQ(t->characterCount(), 5);
    float lastRight = -1e9f;
    for (int i = 0; i < 5; ++i) {
        auto c = t->GetCharacterCorners(i);
        EXPECT_LT(c[0].y, c[1].y);          // lower-left below upper-left
        EXPECT_LT(c[1].x, c[2].x);          // upper-left left of upper-right
        EXPECT_FLOAT_EQ(c[3].x, c[2].x);
        // Neighbours may touch but not overlap; the small slack absorbs rounding.
        EXPECT_GE(c[0].x, lastRight - 0.01f);
        lastRight = c[2].x;
    }
    EXPECT_FALSE(t->characterInfo()[2].isVisible);  // the space
    EXPECT_EQ(t->characterInfo()[0].color, kRed);
    auto before = t->GetCharacterCorners(4);
    // Corners are returned with the label's transform applied, so moving the label shifts them by
    // the same amount without any change to the text.
    t->transform()->SetLocalPosition({100, 20, 0});
    auto after = t->GetCharacterCorners(4);
    EXPECT_NEAR(after[0].x - before[0].x, 100, 0.01f);
    EXPECT_NEAR(after[0].y - before[0].y, 20, 0.01f);
    // Four corners for each of the five characters, including the invisible space.
    EXPECT_EQ(t->GetAllCharacterCorners().size(), 20u);
}

TEST_F(TextTest, LineBreaksCountAsCharactersAndStartNewLines) {
    // A real newline, a br tag and a typed backslash followed by n must all behave alike.
    for (const char* s : {"AB\nCD", "AB<br>CD", "AB\\nCD"}) {
        Text* t = MakeText(s, {800, 400});
        EXPECT_EQ(t->characterCount(), 5) << s;
        EXPECT_EQ(t->lineCount(), 2) << s;
        EXPECT_EQ(t->characterInfo()[3].line, 1) << s;
        EXPECT_NEAR(t->GetCharacterCorners(3)[0].x, t->GetCharacterCorners(0)[0].x, 0.01f) << s;
        EXPECT_LT(t->GetCharacterCorners(3)[0].y, t->GetCharacterCorners(0)[0].y) << s;
    }
}

TEST_F(TextTest, WrapsWholeWordsWithinTheWidth) {
    Text* t = MakeText("alpha beta gamma delta epsilon", {260, 600});
    EXPECT_GT(t->lineCount(), 1);
    const auto& info = t->characterInfo();
    for (size_t i = 0; i < info.size(); ++i) {
        // Spaces have no visible shape and separate the words, so neither check below applies to
        // them.
        if (!info[i].isVisible) continue;
        // Half of the 260 width, plus a little for rounding.
        EXPECT_LE(t->GetCharacterCorners(int(i))[2].x, 130.01f) << "character " << i;
        // Letters of one word share a line.
        if (i > 0 && info[i - 1].isVisible) {
            EXPECT_EQ(info[i].line, info[i - 1].line) << "character " << i;
        }
    }
    // The same label must lay itself out again once wrapping is off.
    t->wrap = false;
    EXPECT_EQ(t->lineCount(), 1);

    // A word longer than the width breaks between letters rather than overflowing.
    Text* longWord = MakeText("ABCDEFGHIJKLMNOP", {120, 600});
    EXPECT_GT(longWord->lineCount(), 1);
}

TEST_F(TextTest, PreferredSizeGrowsWithTheText) {
    Text* one = MakeText("WW", {1000, 100});
    Text* two = MakeText("WWWW", {1000, 100});
    EXPECT_GT(one->preferredWidth(), 0);
    // Twice the letters give twice the width. The 1000-unit box is wide enough that wrapping plays
    // no part.
    EXPECT_NEAR(two->preferredWidth(), 2 * one->preferredWidth(), 0.5f);
    Text* lines = MakeText("WW\nWW", {1000, 100});
    // The widest line sets the width, so a second equal line adds height only.
    EXPECT_NEAR(lines->preferredWidth(), one->preferredWidth(), 0.5f);
    EXPECT_GT(lines->preferredHeight(), 1.8f * one->preferredHeight());
    // The tag's 80 is twice the default size of 40, so the width should double.
    Text* big = MakeText("<size=80>WW</size>", {1000, 100});
    EXPECT_NEAR(big->preferredWidth(), 2 * one->preferredWidth(), 3.0f);  // hinted advances round per size
    Text* empty = MakeText("", {1000, 100});
    EXPECT_EQ(empty->preferredSize(), Vector2(0, 0));
    EXPECT_EQ(empty->characterCount(), 0);
}

TEST_F(TextTest, AutoSizeShrinksToFitBetweenItsLimits) {
    Text* t = MakeText("a long sentence that will not fit in a small box at a large size", {300, 120});
    t->autoSize = true;
    t->fontSizeMin = 10;
    t->fontSizeMax = 80;
    const float used = t->fontSizeUsed();
    EXPECT_LT(used, 80);
    EXPECT_GE(used, 10);
    // Finds the full height of the laid-out text from the highest upper corner and the lowest
    // lower corner. The limits start inside out so that the first character replaces both.
    float top = -1e9f, bottom = 1e9f;
    for (int i = 0; i < t->characterCount(); ++i) {
        auto c = t->GetCharacterCorners(i);
        top = std::max(top, c[1].y), bottom = std::min(bottom, c[0].y);
    }
    EXPECT_LE(top - bottom, 120.01f);

    t->SetText("hi");
    EXPECT_FLOAT_EQ(t->fontSizeUsed(), 80);  // short text grows to the maximum
}

TEST_F(TextTest, TheReadersTextSizeGrowsLabelsAsFarAsTheyFitAndLeavesLettersThatOptOut) {
    Text* line = MakeText("PLAY", {600, 50});
    Text* tight = MakeText("A WIDE LABEL", {300, 60});
    Text* wrapped = MakeText("words that wrap over lines in a box", {300, 150});
    Text* letter = MakeText("A", {100, 100}, 60);
    // Opting out keeps this label at 60 while the others react to the scale.
    letter->followsTextScale = false;
    Text* fitted = MakeText("hi", {400, 300});
    fitted->autoSize = true;
    fitted->fontSizeMax = 50;
    // Read before the scale changes, as the baseline that the larger setting must not fall below.
    const float tightAt1 = tight->fontSizeUsed();
    // The setting is static and reaches labels that already exist. The single line goes from 40 to
    // 40 x 1.4 = 56, although its rectangle is only 50 high.
    Text::SetTextScale(1.4f);
    EXPECT_FLOAT_EQ(line->fontSizeUsed(), 56);  // a line of its own may stand taller than its rectangle
    EXPECT_GE(tight->fontSizeUsed(), tightAt1);  // never smaller than designed...
    EXPECT_LE(tight->preferredWidth(), 300.5f);  // ...and no wider than its box
    float top = -1e9f, bottom = 1e9f;
    for (int i = 0; i < wrapped->characterCount(); ++i) {
        auto c = wrapped->GetCharacterCorners(i);
        top = std::max(top, c[1].y), bottom = std::min(bottom, c[0].y);
    }
    EXPECT_LE(top - bottom, 150.01f);  // wrapped text keeps to its box
    EXPECT_FLOAT_EQ(letter->fontSizeUsed(), 60);
    // For an auto-sized label the scale raises the upper limit: 50 x 1.4 = 70, and the short text
    // has room to reach it.
    EXPECT_FLOAT_EQ(fitted->fontSizeUsed(), 70);
    // The scale outlives this test's labels, so it's put back to 1; later tests would otherwise
    // measure enlarged text.
    Text::SetTextScale(1);
    EXPECT_FLOAT_EQ(line->fontSizeUsed(), 40);
}

TEST_F(TextTest, MaterialPropertiesByName) {
    Text* t = MakeText("A", {100, 100});
    t->SetMaterialColor("_UnderlayColor", kRed);
    t->SetMaterialFloat("_UnderlayDilate", 0.95f);
    t->SetMaterialColor("_OutlineColor", kWhite);
    t->SetMaterialFloat("_OutlineWidth", 0.2f);
    EXPECT_EQ(t->GetMaterialColor("_UnderlayColor"), kRed);
    EXPECT_FLOAT_EQ(t->GetMaterialFloat("_UnderlayDilate"), 0.95f);
    EXPECT_EQ(t->GetMaterialColor("_OutlineColor"), kWhite);
    t->SetMaterialFloat("_Glow", 1);
    // Exactly one line means the unknown name was logged and the four known ones above were not.
    // The assert guards the index used next.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("_Glow"), std::string::npos);
}

// Draws a small scene off-screen and checks what reached the pixels.
TEST_F(TextTest, DrawsLabelsWithOutlineAndUnderlayOffScreen) {
    wl::HeadlessBackend backend(540, 960);
    ASSERT_TRUE(backend.ok());
    auto* panelGo = wl::GameObject::CreateUI("Panel", canvas->transform());
    panelGo->rectTransform()->SetSizeDelta({900, 700});
    auto* panel = panelGo->AddComponent<wl::Image>();
    panel->SetSprite("sprites/button_rect_primary");
    panel->type = wl::Image::Type::Sliced;

    Text* title = MakeText("<color=#ffd54a>Word</color>loom <size=60>rich</size>\ntext", {800, 300}, 90);
    title->alignment = Text::HorizontalAlignment::Center;
    title->verticalAlignment = Text::VerticalAlignment::Middle;
    title->SetMaterialColor("_OutlineColor", Color::FromRGBA8(40, 20, 80));
    title->SetMaterialFloat("_OutlineWidth", 0.25f);
    title->SetMaterialColor("_UnderlayColor", Color(0, 0, 0, 0.5f));
    title->SetMaterialFloat("_UnderlayDilate", 0.5f);
    title->SetMaterialFloat("_UnderlayOffsetY", -0.6f);
    title->transform()->SetLocalPosition({0, 120, 0});

    Text* slot = MakeText("<color=\"white\"><alpha=#cf>_ A B", {800, 120}, 70);
    slot->alignment = Text::HorizontalAlignment::Center;
    slot->SetMaterialColor("_UnderlayColor", Color::FromRGBA8(30, 90, 160));
    slot->SetMaterialFloat("_UnderlayDilate", 0.95f);
    slot->transform()->SetLocalPosition({0, -180, 0});

    auto* coinGo = wl::GameObject::CreateUI("Ring", canvas->transform());
    coinGo->rectTransform()->SetSizeDelta({200, 200});
    coinGo->transform()->SetLocalPosition({0, -600, 0});
    auto* ring = coinGo->AddComponent<wl::Image>();
    ring->color = Color::FromRGBA8(90, 200, 120);
    ring->type = wl::Image::Type::Filled;
    ring->fillMethod = wl::Image::FillMethod::Radial360;
    ring->fillOrigin = wl::Image::Origin360Top;
    ring->SetFillAmount(0.7f);

    // Lets the world run one frame before anything is drawn.
    world.Step();
    backend.BeginFrame(Color::FromRGBA8(250, 240, 225));
    wl::Canvas::RenderAll(backend);
    // The process id keeps test processes running side by side from overwriting each other's
    // picture.
    const std::string file = ::testing::TempDir() + std::to_string(::getpid()) + "-text_scene.png";
    ASSERT_TRUE(backend.SaveScreenshot(file));
    // Setting this variable saves an extra copy to the given path for a person to look at; the
    // test's outcome doesn't depend on it.
    if (const char* keep = std::getenv("WL_KEEP_SCREENSHOT")) backend.SaveScreenshot(keep);

    // Loading the file back shows that a readable PNG was written, at the full screen size. The
    // surface belongs to the caller and is freed below.
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    SDL_FreeSurface(png);
    // The filled ring: the green face is drawn 0.7 of the way round from the top, clockwise.
    const Vector2 ringCentre = wl::Canvas::CanvasToScreen({0, -600});
    // Screen y counts up from the bottom while PixelAt counts down from the top, hence the
    // subtraction. At scale 0.5 the ring's centre is (270, 180) on screen, so row 780.
    const int cx = int(ringCentre.x), cy = 960 - int(ringCentre.y);
    // Fill 0.7 sweeps 252 degrees clockwise from the top. This point lies at 135 degrees and is
    // covered; the next one lies at 315 degrees and isn't. Both are inside the ring's 100-pixel
    // square.
    EXPECT_EQ(backend.PixelAt(cx + 30, cy + 30), Color::FromRGBA8(90, 200, 120));  // lower-right: covered
    EXPECT_NE(backend.PixelAt(cx - 30, cy - 30), Color::FromRGBA8(90, 200, 120));  // upper-left: not yet
    // Somewhere in the title's band the outline colour shows.
    bool outline = false;
    const int ty = 960 - int(wl::Canvas::CanvasToScreen({0, 120}).y);
    // Searches 60 rows either side of the title's centre and stops at the first exact match. One
    // pixel of pure outline colour is enough, since blended edge pixels won't compare equal.
    for (int y = ty - 60; y < ty + 60 && !outline; ++y)
        for (int x = 40; x < 500 && !outline; ++x) outline = backend.PixelAt(x, y) == Color::FromRGBA8(40, 20, 80);
    EXPECT_TRUE(outline);
}

}  // namespace
