// The SDL backends: off-screen drawing of a draw list, clipping, screenshots, fonts and key mapping.
#include <unistd.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/SdlTexture.h"
#include "platform/render/SdlWindowBackend.h"
#include "support/EngineTest.h"

namespace {

using wl::Color;
using wl::DrawVertex;

void AddRect(wl::DrawList& list, float x, float y, float w, float h, Color c, const wl::TextureRef& tex = nullptr) {
    DrawVertex v[4];
    v[0] = {{x, y + h}, c, {0, 1}};
    v[1] = {{x, y}, c, {0, 0}};
    v[2] = {{x + w, y}, c, {1, 0}};
    v[3] = {{x + w, y + h}, c, {1, 1}};
    list.AddQuad(tex, v);
}

class BackendTest : public wltest::EngineTest {};

TEST_F(BackendTest, DrawsAListOffScreenAndWritesItAsPng) {
    wl::HeadlessBackend backend(64, 32);
    ASSERT_TRUE(backend.ok());
    EXPECT_EQ(wl::Screen::width(), 64);
    EXPECT_EQ(wl::Screen::height(), 32);
    wl::DrawList list;
    AddRect(list, 8, 8, 16, 16, Color(1, 0, 0));
    AddRect(list, 16, 8, 16, 16, Color(0, 0, 1, 0.5f));  // half over the red one
    backend.BeginFrame(Color::Black());
    backend.Render(list);
    EXPECT_EQ(backend.lastCommandCount(), 1u);  // same texture (none), same clip: one batch
    EXPECT_EQ(backend.PixelAt(10, 10), Color(1, 0, 0));
    const Color mixed = backend.PixelAt(20, 10);
    EXPECT_NEAR(mixed.r, 0.5f, 0.02f);
    EXPECT_NEAR(mixed.b, 0.5f, 0.02f);
    EXPECT_EQ(backend.PixelAt(40, 10), Color::Black());

    const std::string file = ::testing::TempDir() + std::to_string(::getpid()) + "-backend_shot.png";
    ASSERT_TRUE(backend.SaveScreenshot(file));
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 64);
    EXPECT_EQ(png->h, 32);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + 10 * rgba->pitch + 10 * 4;
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST_F(BackendTest, ClipRectanglesNestAndLimitDrawing) {
    wl::HeadlessBackend backend(64, 64);
    wl::DrawList list;
    list.PushClip(wl::Rect{0, 0, 32, 64});
    list.PushClip(wl::Rect{16, 0, 48, 32});  // intersected: x 16..32, y 0..32
    AddRect(list, 0, 0, 64, 64, Color(0, 1, 0));
    list.PopClip();
    list.PopClip();
    AddRect(list, 60, 60, 4, 4, Color(1, 1, 1));
    EXPECT_EQ(list.commands.size(), 2u);
    backend.BeginFrame(Color::Black());
    backend.Render(list);
    EXPECT_EQ(backend.PixelAt(20, 20), Color(0, 1, 0));
    EXPECT_EQ(backend.PixelAt(8, 20), Color::Black());
    EXPECT_EQ(backend.PixelAt(40, 20), Color::Black());
    EXPECT_EQ(backend.PixelAt(20, 40), Color::Black());
    EXPECT_EQ(backend.PixelAt(62, 62), Color(1, 1, 1));  // unclipped after the pops
}

TEST_F(BackendTest, TexturedQuadsSampleTheLoadedPng) {
    wl::HeadlessBackend backend(128, 128);
    auto tex = wl::Resources::Load<wl::Texture>("sprites/button_rect_green");
    ASSERT_TRUE(tex);
    wl::DrawList list;
    AddRect(list, 0, 0, 128, 128, Color::White(), tex);
    backend.BeginFrame(Color::Black());
    backend.Render(list);
    const Color centre = backend.PixelAt(64, 64);
    EXPECT_GT(centre.g, centre.r);  // a green button
    EXPECT_GT(centre.g, 0.3f);
    // A texture the backend cannot draw is skipped rather than drawn as a white box.
    wl::DrawList foreign;
    AddRect(foreign, 0, 0, 128, 128, Color::White(), std::make_shared<wl::Texture>());
    backend.BeginFrame(Color::Black());
    backend.Render(foreign);
    EXPECT_EQ(backend.PixelAt(64, 64), Color::Black());
}

TEST_F(BackendTest, PicturesDecodedInTheBackgroundKnowTheirSizeAtOnceAndTheirPixelsWhenUsed) {
    const std::string dir = ::testing::TempDir();
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(src);
    SDL_FillRect(src, nullptr, SDL_MapRGBA(src->format, 10, 200, 30, 255));
    const std::string good = dir + "bg_good.png";
    ASSERT_EQ(IMG_SavePNG(src, good.c_str()), 0);
    SDL_FreeSurface(src);
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string cut = dir + "bg_cut.png", notPng = dir + "bg_text.png";
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, 40);  // the header, then nothing
    std::ofstream(notPng, std::ios::binary) << "not a picture";

    // Many at once, as a scene asks for them; each keeps its own pixels.
    std::vector<std::shared_ptr<wl::SdlTexture>> pictures;
    for (int i = 0; i < 12; ++i) pictures.push_back(wl::SdlTexture::LoadFileInBackground(good, "good"));
    for (auto& t : pictures) t->Prefetch();  // what shows them is enabled: the workers decode them
    for (auto& t : pictures) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width, 6);
        EXPECT_EQ(t->height, 3);
        ASSERT_TRUE(t->surface());
        const auto* px = static_cast<const uint8_t*>(t->surface()->pixels);
        EXPECT_EQ((std::vector<int>{px[0], px[1], px[2], px[3]}), (std::vector<int>{10, 200, 30, 255}));
    }

    // A picture cut short keeps the size its header gave and draws nothing; a file that is no picture is refused.
    auto broken = wl::SdlTexture::LoadFileInBackground(cut, "cut");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->width, 6);
    broken->Prefetch();
    EXPECT_FALSE(broken->surface());
    EXPECT_TRUE(log.ContainsSubstring("Texture \"cut\" could not be read"));
    EXPECT_FALSE(wl::SdlTexture::LoadFileInBackground(notPng, "text"));
    EXPECT_FALSE(wl::SdlTexture::LoadFileInBackground(dir + "bg_missing.png", "missing"));
    wl::HeadlessBackend backend(8, 8);
    wl::DrawList list;
    AddRect(list, 0, 0, 8, 8, Color::White(), broken);
    backend.BeginFrame(Color::Black());
    backend.Render(list);
    EXPECT_EQ(backend.PixelAt(4, 4), Color::Black());
    expectErrors = true;
}

TEST_F(BackendTest, FontsCacheGlyphsAndReportMetrics) {
    auto font = wl::Font::Default();
    ASSERT_TRUE(font);
    const auto line = font->Line(40);
    EXPECT_GT(line.ascent, 20);
    EXPECT_GT(line.descent, 0);
    EXPECT_GE(line.lineHeight, line.ascent + line.descent - 1);
    EXPECT_GT(font->Advance('W', 40), font->Advance('i', 40));
    const auto& a = font->GetGlyph('A', 40);
    const auto& again = font->GetGlyph('A', 40);
    EXPECT_EQ(&a, &again);  // rasterised once
    ASSERT_TRUE(a.texture);
    EXPECT_GT(a.height, 20);
    const auto& outlined = font->GetGlyph('A', 40, 3);
    EXPECT_NEAR(outlined.width, a.width + 6, 2);
    EXPECT_FALSE(font->GetGlyph(' ', 40).texture);  // nothing to draw for a space
    EXPECT_FALSE(wl::Font::Load("fonts/Missing"));
    expectErrors = true;
}

TEST_F(BackendTest, GlyphCacheKeepsABoundedNumberOfPagesAndDropsTheLeastRecentlyUsed) {
    auto font = wl::Font::Default();
    ASSERT_TRUE(font);
    // Big letters at many sizes, as labels popping in and out would ask for: far more than the pages allowed.
    const auto first = font->GetGlyph('W', 200);
    ASSERT_TRUE(first.texture);
    for (int size = 150; size < 420; size += 3) {
        for (char c = 'A'; c <= 'Z'; ++c) {
            ASSERT_TRUE(font->GetGlyph(static_cast<uint32_t>(c), size).texture) << c << size;
            font->GetGlyph('W', 200);  // in use on every frame: never the one dropped
        }
        ASSERT_LE(font->atlasPageCount(), wl::GlyphAtlas::kMaxPages);
    }
    EXPECT_EQ(font->atlasPageCount(), wl::GlyphAtlas::kMaxPages);
    EXPECT_EQ(font->GetGlyph('W', 200).texture, first.texture);  // still cached where it was
    // A glyph of a dropped page is drawn again from a fresh bitmap.
    const auto again = font->GetGlyph('B', 150);
    ASSERT_TRUE(again.texture);
    EXPECT_NEAR(again.height, font->GetGlyph('B', 150).height, 0.01f);
    // A glyph larger than a page has a page of its own, which counts towards the bound too.
    EXPECT_TRUE(font->GetGlyph('W', 1024, 40).texture);
    EXPECT_LE(font->atlasPageCount(), wl::GlyphAtlas::kMaxPages);
}

TEST_F(BackendTest, AWindowRendererHoldsTheGlyphPagesAloneAndTheGlyphsComeBackWhenItGoes) {
    auto font = wl::Font::Default();
    ASSERT_TRUE(font);
    const int side = wl::GlyphAtlas::kPageSize;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    // The most ink any pixel of the glyph's cell has, once its page is drawn 1:1 by the renderer.
    auto inkOnRenderer = [&](const wl::Font::Glyph& g) {
        SDL_FillRect(target, nullptr, 0);
        SDL_RenderCopy(renderer, std::static_pointer_cast<wl::SdlTexture>(g.texture)->Native(renderer), nullptr, nullptr);
        int ink = 0;
        for (int y = int(g.uv.y * side); y < int((g.uv.y + g.uv.height) * side); ++y)
            for (int x = int(g.uv.x * side); x < int((g.uv.x + g.uv.width) * side); ++x)
                ink = std::max(ink, int(static_cast<const uint8_t*>(target->pixels)[y * target->pitch + x * 4 + 3]));
        return ink;
    };
    const auto a = font->GetGlyph('A', 60);
    auto page = std::static_pointer_cast<wl::SdlTexture>(a.texture);
    ASSERT_NE(page->Native(renderer), nullptr);
    EXPECT_FALSE(page->hasPixels()) << "the renderer holds the page alone";
    const auto b = font->GetGlyph('B', 60);  // copied straight into the renderer's page
    ASSERT_EQ(b.texture, a.texture);
    EXPECT_GT(inkOnRenderer(a), 200);
    EXPECT_GT(inkOnRenderer(b), 200);

    // The renderer gone, the page is gone with it: its glyphs are drawn again onto a page of their own.
    wl::SdlTexture::ForgetRenderer(renderer);
    SDL_DestroyRenderer(renderer);
    EXPECT_TRUE(page->lost());
    renderer = SDL_CreateSoftwareRenderer(target);
    const auto again = font->GetGlyph('B', 60);
    ASSERT_TRUE(again.texture);
    EXPECT_NE(again.texture, a.texture);
    EXPECT_GT(inkOnRenderer(again), 200);
    EXPECT_NE(font->GetGlyph('A', 60).texture, a.texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST_F(BackendTest, MissingFontsAreReportedOnceNotPerLabel) {
    const std::string data = wl::Application::dataPath();
    wl::Application::SetDataPath(::testing::TempDir() + "no-fonts-here");
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(wl::Font::Default());
        EXPECT_FALSE(wl::Font::Load("fonts/Quicksand-Bold"));
    }
    wl::Application::SetDataPath(data);
    EXPECT_EQ(log.Count(wl::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("is missing or damaged"));
    expectErrors = true;
}

TEST_F(BackendTest, KeysMapToEngineKeys) {
    EXPECT_EQ(wl::SdlWindowBackend::MapKey(SDLK_ESCAPE), wl::KeyCode::Escape);
    EXPECT_EQ(wl::SdlWindowBackend::MapKey(SDLK_AC_BACK), wl::KeyCode::Escape);
    EXPECT_EQ(wl::SdlWindowBackend::MapKey(SDLK_q), wl::KeyCode::Q);
    EXPECT_EQ(wl::SdlWindowBackend::MapKey(SDLK_7), wl::KeyCode::Alpha7);
    EXPECT_EQ(wl::SdlWindowBackend::MapKey(SDLK_RETURN), wl::KeyCode::Return);
    EXPECT_EQ(wl::SdlWindowBackend::MapKey(SDLK_CAPSLOCK), wl::KeyCode::None);
}

TEST_F(BackendTest, WindowEventsReachInputWithYFlipped) {
    auto events = wl::SdlWindowBackend::ForEvents(540, 960);
    std::vector<wl::PointerEvent> seen;
    auto sub = wl::Input::onPointer.Subscribe([&](const wl::PointerEvent& e) { seen.push_back(e); });
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100, e.button.y = 10;  // near the top of the window
    events->HandleEvent(e);
    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    e.tfinger.x = 0.5f, e.tfinger.y = 0.75f;
    events->HandleEvent(e);
    e.type = SDL_FINGERUP;
    events->HandleEvent(e);
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_AC_BACK;
    events->HandleEvent(e);
    e = SDL_Event{};
    e.type = SDL_QUIT;
    events->HandleEvent(e);
    world.Step();

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, wl::PointerPhase::Down);
    EXPECT_EQ(seen[0].screenPosition, wl::Vector2(100, 950));
    EXPECT_EQ(seen[1].pointerId, 0);  // the first finger is pointer 0, like the mouse
    EXPECT_EQ(seen[1].screenPosition, wl::Vector2(270, 240));
    EXPECT_EQ(seen[2].phase, wl::PointerPhase::Up);
    EXPECT_TRUE(wl::Input::GetKeyDown(wl::KeyCode::Escape));
    EXPECT_TRUE(wl::Application::quitRequested());
}

// A picture read from a file needs its pixels only until a renderer holds them; a texture drawn into
// (a glyph page) keeps them.
TEST_F(BackendTest, AFilesPixelsGoOnceARendererHoldsThemAndAreReadAgainWhenWanted) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(::testing::TempDir()) / "wl_texture_coin.png";
    fs::copy_file(fs::path(wl::Application::dataPath()) / "sprites" / "coin.png", file, fs::copy_options::overwrite_existing);
    auto tex = wl::SdlTexture::LoadFile(file.string(), "sprites/coin");
    ASSERT_NE(tex, nullptr);
    ASSERT_TRUE(tex->hasPixels());
    const size_t bytes = size_t(tex->surface()->pitch) * tex->height;
    std::vector<uint8_t> decoded(bytes);
    std::memcpy(decoded.data(), tex->surface()->pixels, bytes);

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, tex->width, tex->height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* native = tex->Native(renderer);
    ASSERT_NE(native, nullptr);
    EXPECT_FALSE(tex->hasPixels());
    EXPECT_EQ(tex->Native(renderer), native) << "drawn again from what the renderer holds";
    EXPECT_FALSE(tex->hasPixels());

    // A renderer made anew (or the software rasteriser) gets the same pixels, read from the file again.
    wl::SdlTexture::ForgetRenderer(renderer);
    SDL_DestroyRenderer(renderer);
    renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(tex->Native(renderer), nullptr);
    SDL_FillRect(target, nullptr, 0);
    SDL_RenderCopy(renderer, tex->Native(renderer), nullptr, nullptr);
    const auto* mid = static_cast<const uint8_t*>(target->pixels) + (tex->height / 2) * target->pitch + (tex->width / 2) * 4;
    EXPECT_GT(mid[3], 0) << "the coin was drawn from the pixels read again";
    ASSERT_NE(tex->surface(), nullptr);
    EXPECT_EQ(std::memcmp(tex->surface()->pixels, decoded.data(), bytes), 0);

    auto page = wl::SdlTexture::CreateBlank(16, 16, "glyphs#0");
    ASSERT_NE(page->Native(renderer), nullptr);
    EXPECT_TRUE(page->hasPixels()) << "made in memory, it has no file to come back from";

    // The file gone meanwhile: one error, then the texture is skipped like any unreadable one.
    wl::SdlTexture::ForgetRenderer(renderer);
    ASSERT_NE(tex->Native(renderer), nullptr);
    EXPECT_FALSE(tex->hasPixels());
    fs::remove(file);
    wl::SdlTexture::ForgetRenderer(renderer);
    expectErrors = true;
    EXPECT_EQ(tex->Native(renderer), nullptr);
    EXPECT_EQ(tex->surface(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("could not be read again"));
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// What nothing draws for a while (a closed panel, a slide already passed) gives its memory back; what is
// drawn keeps it, and a picture drawn again after its release reads the same pixels from its file.
TEST_F(BackendTest, PicturesNothingDrawsForAWhileLetGoOfTheirPixelsAndTheRenderersCopy) {
    const std::string dir = wl::Application::dataPath() + "/sprites/";
    auto shown = wl::SdlTexture::LoadFile(dir + "coin.png", "sprites/coin");
    auto hidden = wl::SdlTexture::LoadFile(dir + "coin.png", "sprites/coin#2");
    auto page = wl::SdlTexture::CreateBlank(16, 16, "glyphs#0");
    ASSERT_TRUE(shown && hidden && page);
    const size_t bytes = size_t(shown->surface()->pitch) * shown->height;
    std::vector<uint8_t> decoded(bytes);
    std::memcpy(decoded.data(), hidden->surface()->pixels, bytes);

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(hidden->Native(renderer), nullptr);
    for (uint64_t f = 0; f < wl::SdlTexture::kIdleFrames + 60; ++f) {
        ASSERT_NE(shown->Native(renderer), nullptr);
        ASSERT_NE(page->surface(), nullptr);
        wl::SdlTexture::FrameShown();
    }
    EXPECT_EQ(shown->Native(renderer), shown->Native(renderer)) << "drawn every frame: the renderer's copy stays";
    EXPECT_TRUE(page->hasPixels()) << "made in memory, it has no file to come back from";
    EXPECT_FALSE(hidden->hasPixels());

    // Shown again: its pixels come back from the file, for the software rasteriser as for a renderer.
    ASSERT_NE(hidden->surface(), nullptr);
    EXPECT_EQ(std::memcmp(hidden->surface()->pixels, decoded.data(), bytes), 0);
    EXPECT_NE(hidden->Native(renderer), nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST_F(BackendTest, HidingMinimisingAndTheBackgroundMakeTheWindowInvisibleUntilItComesBack) {
    auto events = wl::SdlWindowBackend::ForEvents(540, 960);
    auto window = [&](Uint32 type, Uint8 event) {
        SDL_Event e{};
        e.type = type;
        e.window.event = event;
        events->HandleEvent(e);
        return wl::Application::isVisible();
    };
    struct Case {
        Uint32 away, awayEvent, back, backEvent;
    } cases[] = {
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT, SDL_WINDOWEVENT_MAXIMIZED},
        {SDL_APP_DIDENTERBACKGROUND, 0, SDL_APP_DIDENTERFOREGROUND, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(window(c.away, static_cast<Uint8>(c.awayEvent))) << c.away << "/" << c.awayEvent;
        EXPECT_FALSE(window(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST));  // focus alone does not bring it back
        EXPECT_TRUE(window(c.back, static_cast<Uint8>(c.backEvent))) << c.back << "/" << c.backEvent;
    }
    window(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
}

}  // namespace
