// A drawn picture of the board mid-play: rows with found and bought letters, the spelled word and a word in flight.
#include <unistd.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>

#include "board/LetterWheelKit.h"
#include "board/PlayOnShow.h"
#include "platform/render/HeadlessBackend.h"
#include "tests/board/RowsTestScene.h"

using rowstest::RowsTest;

namespace {

// Walks the half-open rectangle in steps of four pixels both ways and counts the different colours
// met. The list is searched linearly, which stays cheap because a key has only 12 bits.
int DistinctColours(const wl::HeadlessBackend& backend, int x0, int y0, int x1, int y1) {
    std::vector<uint32_t> seen;
    for (int y = y0; y < y1; y += 4)
        for (int x = x0; x < x1; x += 4) {
            wl::Color c = backend.PixelAt(x, y);
            // Each channel is cut to 16 levels, so tiny shading differences don't count as new
            // colours: 0.50 and 0.52 give 7.5 and 7.8, and both become 7.
            uint32_t key = (uint32_t(c.r * 15) << 8) | (uint32_t(c.g * 15) << 4) | uint32_t(c.b * 15);
            if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
        }
    return static_cast<int>(seen.size());
}

}  // namespace

TEST_F(RowsTest, DrawsTheBoardMidPlay) {
    wl::HeadlessBackend backend(1080, 1920);
    ASSERT_TRUE(backend.ok());
    // The fixture's SetUp has already run by now. The world is emptied so that the background can
    // be built first, and SetUp is then called again to point the fixture's members at the new
    // scene.
    world.Reset();
    {
        wl::Engine::BuildScope scope;
        wl::GameObject* bgRoot = wl::GameObject::CreateUI("Background");
        bgRoot->AddComponent<wl::Canvas>()->sortingOrder = -1;
        auto* bg = wl::GameObject::CreateUI("BG", bgRoot->transform());
        bg->rectTransform()->Stretch();
        bg->AddComponent<wl::Image>()->SetSprite("sprites/bg_meadow");
    }
    SetUp();
    wl::Image* praise = nullptr;
    {
        wl::Engine::BuildScope scope;
        auto wheel = LetterWheelKit::Build(canvas->transform(), {0, -560}, 640);
        hud->letterContainer = wheel.container;
        praise = AnswerRowsKit::BuildPraise(canvas->transform(), {0, 700});
        // The flying letters draw above everything else.
        effects->transform()->SetAsLastSibling();
    }
    // Has to follow SetUp, which puts the level back to 4.
    UserPrefs::playingLevel = 12;
    hud->allLetters = "AEDL";
    Rows({"LED", "DEAL", "LEAD", "DALE"});
    display->PopulateWordLetterContainer();
    hud->letterContainer->PopulateButtons();
    // LED shows as found and LEAD with one bought letter, while DEAL and DALE stay hidden.
    rows->ShowAlreadyCompletedWords("LED");
    rows->ShowFeatureAnswer("LEAD", "L");
    world.RunFor(1.5f);

    // Mid-drag: three letters spelled.
    Spell("dea");
    world.Step();
    backend.BeginFrame(wl::Color::Black());
    wl::Canvas::RenderAll(backend);
    if (const char* keep = std::getenv("WL_KEEP_SCREENSHOT_DRAG")) backend.SaveScreenshot(keep);
    EXPECT_GT(DistinctColours(backend, 200, 1080, 880, 1200), 6);

    // DEAL is spelled and found: its letters take off towards their row while the display clears.
    Spell("deal");
    rows->ShowText("DEAL");
    display->StartScaleEffect();
    praise->SetSprite(AnswerRowsKit::PraiseVariants()[1].sprite);
    praise->transform()->parent()->gameObject()->SetActive(true);
    world.RunFor(0.2f);
    display->ResetAllTextFields();
    // Held as Refs because a letter may be gone before the run below ends. The predicate tests the
    // Ref before using it.
    std::vector<wl::Ref<MoveText>> letters;
    for (auto* m : Flying()) letters.emplace_back(m);
    ASSERT_EQ(letters.size(), 4u);
    const wl::Vector3 from = letters[0]->transform()->position();
    const wl::Vector3 to = letters[0]->target->position();
    // Stops once the first letter has covered 45% of the way from where it was just measured: on a
    // path of 400 units, just past 180. The fine frames keep it from jumping far beyond that, and
    // four seconds is the limit.
    world.RunUntil(
        [&] { return letters[0] && wl::Vector3::Distance(letters[0]->transform()->position(), from) > 0.45f * wl::Vector3::Distance(from, to); },
        4, 1.0f / 120);
    ASSERT_TRUE(letters[0]) << "still in flight";
    EXPECT_EQ(RowState("DEAL"), "....") << "no letter has landed yet";

    backend.BeginFrame(wl::Color::Black());
    wl::Canvas::RenderAll(backend);
    // The process id keeps test processes running side by side from writing the same file.
    const std::string file = ::testing::TempDir() + std::to_string(::getpid()) + "-rows_mid_play.png";
    ASSERT_TRUE(backend.SaveScreenshot(file));
    if (const char* keep = std::getenv("WL_KEEP_SCREENSHOT")) backend.SaveScreenshot(keep);

    // The rows' band is drawn with many colours, not a flat fill.
    EXPECT_GT(DistinctColours(backend, 100, 200, 980, 900), 12);
}
