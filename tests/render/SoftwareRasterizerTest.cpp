// The off-screen rasteriser: quad coverage without seams, copies and blends against a plain reference,
// resampling and its kept copies, triangles, clipping, the skipped clear, and the alpha runs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/AlphaRuns.h"
#include "platform/render/DrawList.h"
#include "platform/render/SdlTexture.h"
#include "platform/render/SoftwareRasterizer.h"

namespace {

using wl::Color;
using wl::DrawVertex;

uint32_t Rgba(int r, int g, int b, int a = 255) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24; }
int Ch(uint32_t p, int c) { return int((p >> (c * 8)) & 0xFF); }

// The blend the rasteriser must give, worked out the slow way.
uint32_t Over(uint32_t dst, uint32_t texel, uint32_t mod) {
    const double a = (Ch(texel, 3) / 255.0) * (Ch(mod, 3) / 255.0);
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
        const double s = Ch(texel, c) * (Ch(mod, c) / 255.0);
        out |= uint32_t(std::lround(s * a + Ch(dst, c) * (1 - a))) << (c * 8);
    }
    return out | uint32_t(std::lround(255 * a + Ch(dst, 3) * (1 - a))) << 24;
}

// Channels within `tol` of each other.
::testing::AssertionResult Near(uint32_t got, uint32_t want, int tol = 1) {
    for (int c = 0; c < 4; ++c)
        if (std::abs(Ch(got, c) - Ch(want, c)) > tol)
            return ::testing::AssertionFailure() << "got " << got << ", want " << want;
    return ::testing::AssertionSuccess();
}

Color ToColor(uint32_t p) { return Color::FromRGBA8(uint8_t(Ch(p, 0)), uint8_t(Ch(p, 1)), uint8_t(Ch(p, 2)), uint8_t(Ch(p, 3))); }

std::shared_ptr<wl::SdlTexture> MakeTexture(int w, int h, const std::vector<uint32_t>& px) {
    auto tex = wl::SdlTexture::CreateBlank(w, h, "test");
    SDL_Surface* s = tex->surface();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = px[size_t(y * w + x)];
    tex->MarkDirty();
    return tex;
}

// A screen-aligned rectangle in the corner order the UI uses; uv spans the given rectangle.
void AddRect(wl::DrawList& list, float x, float y, float w, float h, Color c, const wl::TextureRef& tex = nullptr,
             wl::Rect uv = {0, 0, 1, 1}) {
    DrawVertex v[4];
    v[0] = {{x, y + h}, c, {uv.xMin(), uv.yMax()}};
    v[1] = {{x, y}, c, {uv.xMin(), uv.yMin()}};
    v[2] = {{x + w, y}, c, {uv.xMax(), uv.yMin()}};
    v[3] = {{x + w, y + h}, c, {uv.xMax(), uv.yMax()}};
    list.AddQuad(tex, v);
}

struct Target {
    int w, h;
    std::vector<uint32_t> px;
    wl::SoftwareRasterizer raster;
    Target(int width, int height) : w(width), h(height), px(size_t(width * height)) {
        raster.SetTarget(px.data(), w, h, w);
    }
    uint32_t at(int x, int y) {
        raster.Finish();
        return px[size_t(y * w + x)];
    }
    void Frame(const wl::DrawList& list, Color clear = Color::Black()) {
        raster.BeginFrame(clear);
        raster.Draw(list);
        raster.Finish();
    }
};

TEST(SoftwareRasterizerTest, QuadsMeetWithoutSeamsOrOverlapOnHalfPixelEdges) {
    // Three translucent quads side by side and one below, edges on half pixels (a 9-slice at half scale).
    Target t(40, 20);
    wl::DrawList list;
    const Color half(1, 1, 1, 0.5f);
    AddRect(list, 2.5f, 2.5f, 10, 8, half);
    AddRect(list, 12.5f, 2.5f, 7.25f, 8, half);
    AddRect(list, 19.75f, 2.5f, 10, 8, half);
    AddRect(list, 2.5f, 10.5f, 27.25f, 5, half);
    t.Frame(list);
    const uint32_t once = Over(Rgba(0, 0, 0), Rgba(255, 255, 255, 128), Rgba(255, 255, 255));
    for (int y = 3; y < 16; ++y)
        for (int x = 3; x < 30; ++x) ASSERT_TRUE(Near(t.at(x, y), once)) << x << "," << y;  // each pixel blended once
    EXPECT_EQ(t.at(2, 5), Rgba(0, 0, 0));
    EXPECT_EQ(t.at(30, 5), Rgba(0, 0, 0));
    EXPECT_EQ(t.at(5, 16), Rgba(0, 0, 0));
    EXPECT_EQ(t.raster.stats().fills, 4u);
}

TEST(SoftwareRasterizerTest, OneToOneCopiesMatchThePlainBlendForEveryKindOfTexel) {
    // Rows mixing long opaque stretches, transparent gaps and soft edges, widths not a multiple of four.
    const int w = 53, h = 6;
    std::vector<uint32_t> px(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = x < 20 ? 255 : x < 38 ? 0 : (x * 37 + y * 11) % 256;
            px[size_t(y * w + x)] = Rgba((x * 5) % 256, (y * 40) % 256, 200 - x, a);
        }
    auto tex = MakeTexture(w, h, px);
    const uint32_t background = Rgba(30, 60, 90, 200);
    struct Case {
        const char* name;
        Color color;
    };
    const Case cases[] = {{"untinted", Color::White()},
                          {"tinted", Color::FromRGBA8(250, 128, 10)},
                          {"translucent", Color::FromRGBA8(255, 255, 255, 100)},
                          {"tinted translucent", Color::FromRGBA8(90, 200, 120, 177)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Target t(64, 16);
        wl::DrawList list;
        AddRect(list, 3, 4, float(w), float(h), c.color, tex);
        t.Frame(list, ToColor(background));
        EXPECT_EQ(t.raster.stats().copies, 1u);
        const uint32_t mod = Rgba(int(std::lround(c.color.r * 255)), int(std::lround(c.color.g * 255)),
                                  int(std::lround(c.color.b * 255)), int(std::lround(c.color.a * 255)));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_TRUE(Near(t.at(3 + x, 4 + y), Over(background, px[size_t(y * w + x)], mod))) << x << "," << y;
        EXPECT_EQ(t.at(2, 4), background);
        EXPECT_EQ(t.at(3 + w, 4), background);
    }
}

TEST(SoftwareRasterizerTest, ScaledQuadsAreFilteredAndKeptCopiesDrawTheSame) {
    // 2 x 2 texels (black, white / white, black) stretched to 8 x 8: the middle blends, corners stay put.
    auto tex = MakeTexture(2, 2, {Rgba(0, 0, 0), Rgba(255, 255, 255), Rgba(255, 255, 255), Rgba(0, 0, 0)});
    wl::DrawList list;
    AddRect(list, 0, 0, 48, 48, Color::White(), tex);
    Target t(48, 48);
    t.Frame(list);
    EXPECT_EQ(t.raster.stats().scaled, 1u);
    EXPECT_EQ(t.at(0, 0), Rgba(0, 0, 0));
    EXPECT_EQ(t.at(47, 0), Rgba(255, 255, 255));
    EXPECT_TRUE(Near(t.at(23, 23), Rgba(128, 128, 128), 8));  // between all four
    const std::vector<uint32_t> first = t.px;

    // Seen again: a resampled copy is kept and gives the same pixels.
    t.Frame(list);
    EXPECT_EQ(t.raster.stats().cached, 1u);
    EXPECT_EQ(t.raster.cachedImageCount(), 1u);
    EXPECT_EQ(t.px, first);

    // A changed texture is not drawn from the stale copy.
    SDL_Surface* s = tex->surface();
    for (int i = 0; i < 4; ++i) static_cast<uint32_t*>(s->pixels)[i / 2 * (s->pitch / 4) + i % 2] = Rgba(0, 255, 0);
    tex->MarkDirty();
    t.Frame(list);
    EXPECT_EQ(t.at(23, 23), Rgba(0, 255, 0));

    // Transparent texels do not darken a soft edge: white at half alpha stays white where it shows.
    auto edge = MakeTexture(2, 1, {Rgba(255, 255, 255), Rgba(0, 0, 0, 0)});
    wl::DrawList soft;
    AddRect(soft, 0, 0, 48, 48, Color::White(), edge);
    t.Frame(soft, Color::White());
    for (int x = 0; x < 48; ++x) ASSERT_TRUE(Near(t.at(x, 10), Rgba(255, 255, 255), 1)) << x;

    // Copies nobody draws any more are let go.
    t.Frame(wl::DrawList{});
    t.Frame(wl::DrawList{});
    EXPECT_EQ(t.raster.cachedImageCount(), 0u);
}

TEST(SoftwareRasterizerTest, WhatIsKeptOfAStretchedQuadDrawsWhatResamplingItDraws) {
    // An opaque gradient magnified (kept as texel rows), the same picture shrunk (kept as pixels) and a
    // soft-edged one magnified, each tinted several ways and at a fractional position.
    const int tw = 14, th = 18;
    std::vector<uint32_t> opaque(size_t(tw * th)), soft(size_t(tw * th));
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            opaque[size_t(y * tw + x)] = Rgba(x * 18, y * 14, (x * y * 23) % 256);
            soft[size_t(y * tw + x)] = Rgba(x * 18, y * 14, 90, (x * 90 + y * 17) % 256);
        }
    auto gradient = MakeTexture(tw, th, opaque), edged = MakeTexture(tw, th, soft);
    struct Case {
        const char* name;
        wl::TextureRef tex;
        float w, h;
    };
    const Case cases[] = {{"magnified", gradient, 61.3f, 90.6f}, {"shrunk", gradient, 9.6f, 11.5f}, {"soft", edged, 61.3f, 90.6f}};
    const Color tints[] = {Color::White(), Color::FromRGBA8(90, 200, 120, 177), Color::FromRGBA8(255, 255, 255, 100)};
    for (const Case& c : cases)
        for (const Color& tint : tints) {
            SCOPED_TRACE(c.name);
            Target t(72, 100);
            wl::DrawList list;
            AddRect(list, 3.4f, 2.7f, c.w, c.h, tint, c.tex);
            t.Frame(list, Color::FromRGBA8(30, 60, 90, 200));
            EXPECT_EQ(t.raster.stats().scaled, 1u);
            const std::vector<uint32_t> resampled = t.px;
            t.Frame(list, Color::FromRGBA8(30, 60, 90, 200));
            EXPECT_EQ(t.raster.stats().cached, 1u);
            EXPECT_EQ(t.px, resampled);
        }

    // Texels of one colour draw as a fill, blended as the texel would be; the cell's neighbours do not
    // bleed into it (the middle texel of a 3 x 3 picture, as a 9-slice's centre).
    auto cells = MakeTexture(3, 3, {Rgba(0, 0, 0), Rgba(0, 0, 0), Rgba(0, 0, 0), Rgba(0, 0, 0), Rgba(250, 240, 230),
                                    Rgba(0, 0, 0), Rgba(0, 0, 0), Rgba(0, 0, 0), Rgba(0, 0, 0)});
    const uint32_t background = Rgba(30, 60, 90, 200), tint = Rgba(255, 255, 255, 128);
    Target t(48, 48);
    wl::DrawList list;
    AddRect(list, 0, 0, 48, 48, ToColor(tint), cells, wl::Rect{1.0f / 3, 1.0f / 3, 1.0f / 3, 1.0f / 3});
    t.Frame(list, ToColor(background));
    EXPECT_EQ(t.raster.stats().fills, 1u);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) ASSERT_TRUE(Near(t.at(x, y), Over(background, Rgba(250, 240, 230), tint))) << x << "," << y;
}

TEST(SoftwareRasterizerTest, TrianglesShareEdgesOnceInterpolateAndRespectClips) {
    // A rotated translucent square as two triangles: the shared diagonal must not be blended twice.
    Target t(64, 200);  // taller than a band: the triangles cross band boundaries
    wl::DrawList list;
    const Color c(1, 0, 0, 0.5f);
    const DrawVertex v[4] = {{{32.5f, 10}, c, {}}, {{60, 100}, c, {}}, {{32.5f, 190}, c, {}}, {{4, 100}, c, {}}};
    list.AddQuad(nullptr, v);
    t.Frame(list);
    EXPECT_EQ(t.raster.stats().triangles, 2u);
    const uint32_t once = Over(Rgba(0, 0, 0), Rgba(255, 0, 0, 128), Rgba(255, 255, 255));
    for (int y = 40; y < 160; ++y)
        for (int x = 26; x < 38; ++x) ASSERT_TRUE(Near(t.at(x, y), once)) << x << "," << y;
    EXPECT_EQ(t.at(5, 15), Rgba(0, 0, 0));

    // Vertex colours blend across the face; a clip rectangle cuts it.
    wl::DrawList grad;
    const DrawVertex g[3] = {{{0, 0}, Color(1, 0, 0), {}}, {{64, 0}, Color(0, 1, 0), {}}, {{0, 64}, Color(0, 0, 1), {}}};
    const uint32_t tri[3] = {0, 1, 2};
    grad.PushClip(wl::Rect{0, 0, 40, 200});
    grad.AddTriangles(nullptr, g, 3, tri, 3);
    grad.PopClip();
    t.Frame(grad);
    EXPECT_GT(Ch(t.at(1, 1), 0), 240);
    EXPECT_GT(Ch(t.at(38, 1), 1), 140);
    EXPECT_GT(Ch(t.at(1, 60), 2), 220);
    EXPECT_EQ(t.at(45, 1), Rgba(0, 0, 0));  // inside the triangle, outside the clip
    EXPECT_EQ(t.at(40, 40), Rgba(0, 0, 0));  // outside the triangle

    // A textured triangle samples the texel under each pixel: red, green / blue, white.
    auto tex = MakeTexture(2, 2, {Rgba(255, 0, 0), Rgba(0, 255, 0), Rgba(0, 0, 255), Rgba(255, 255, 255)});
    wl::DrawList textured;
    const DrawVertex tv[3] = {{{0, 0}, Color::White(), {0, 0}}, {{64, 0}, Color::White(), {1, 0}},
                              {{0, 64}, Color::White(), {0, 1}}};
    textured.AddTriangles(tex, tv, 3, tri, 3);
    t.Frame(textured);
    EXPECT_EQ(t.at(3, 3), Rgba(255, 0, 0));
    const uint32_t right = t.at(50, 3), below = t.at(3, 50), between = t.at(3, 32);
    EXPECT_GT(Ch(right, 1), 200);
    EXPECT_LT(Ch(right, 0), 60);
    EXPECT_GT(Ch(below, 2), 200);
    EXPECT_LT(Ch(below, 0), 60);
    EXPECT_TRUE(Near(between, Rgba(128, 0, 127), 8));  // halfway down: red and blue filtered evenly
}

TEST(SoftwareRasterizerTest, TheClearIsLeftOutOnlyWhenTheFirstQuadHidesEverything) {
    Target t(32, 32);
    t.raster.BeginFrame(Color(0, 0, 1));
    EXPECT_EQ(t.at(5, 5), Rgba(0, 0, 255));  // nothing drawn: reading still sees the clear

    wl::DrawList cover;
    AddRect(cover, 0, 0, 32, 32, Color(0, 1, 0));
    AddRect(cover, 4, 4, 4, 4, Color(1, 0, 0, 0.5f));
    t.Frame(cover, Color(0, 0, 1));
    EXPECT_EQ(t.at(20, 20), Rgba(0, 255, 0));
    EXPECT_TRUE(Near(t.at(5, 5), Rgba(128, 127, 0)));

    wl::DrawList glass;
    AddRect(glass, 0, 0, 32, 32, Color(0, 1, 0, 0.5f));  // covers, but lets the clear through
    t.Frame(glass, Color(0, 0, 1));
    EXPECT_TRUE(Near(t.at(20, 20), Rgba(0, 128, 127)));
}

TEST(SoftwareRasterizerTest, AnOpaquePanelHidesOnlyWhatLiesUnderItAndBeforeIt) {
    Target t(300, 300);
    wl::DrawList list;
    AddRect(list, 0, 0, 300, 300, Color(1, 0, 0, 0.5f));  // a translucent backdrop, partly under the panel
    AddRect(list, 20, 20, 100, 100, Color(0, 0, 1));       // also partly under it
    AddRect(list, 50, 50, 200, 200, Color(0, 1, 0));       // the opaque panel
    AddRect(list, 100, 100, 20, 20, Color(1, 1, 1));       // drawn on the panel
    t.Frame(list);
    EXPECT_TRUE(Near(t.at(10, 10), Rgba(128, 0, 0)));
    EXPECT_EQ(t.at(30, 30), Rgba(0, 0, 255));
    EXPECT_EQ(t.at(60, 30), Rgba(0, 0, 255));  // above the panel, beside the cut
    EXPECT_EQ(t.at(30, 100), Rgba(0, 0, 255));  // left of the panel
    EXPECT_EQ(t.at(60, 60), Rgba(0, 255, 0));
    EXPECT_EQ(t.at(249, 249), Rgba(0, 255, 0));
    EXPECT_TRUE(Near(t.at(260, 260), Rgba(128, 0, 0)));
    EXPECT_EQ(t.at(110, 110), Rgba(255, 255, 255));

    // A stretched picture wholly under a stretched opaque one (a scene left drawing under the next
    // one's backdrop) is never resampled or kept; the backdrop is.
    std::vector<uint32_t> px(64);
    for (int i = 0; i < 64; ++i) px[size_t(i)] = Rgba(i * 4, 255 - i * 4, 90);
    auto under = MakeTexture(8, 8, px), backdrop = MakeTexture(8, 8, px);
    wl::DrawList scenes;
    AddRect(scenes, 60, 60, 150, 150, Color::White(), under);
    AddRect(scenes, 0, 0, 300, 300, Color::White(), backdrop);
    for (int frame = 0; frame < 3; ++frame) t.Frame(scenes);
    EXPECT_EQ(t.raster.stats().cached, 1u);
    EXPECT_EQ(t.raster.stats().scaled, 0u);
    EXPECT_EQ(t.raster.cachedImageCount(), 1u);
}

TEST(SoftwareRasterizerTest, GeometryFarOffOrNotANumberIsDroppedNotDrawnWild) {
    Target t(16, 16);
    auto tex = MakeTexture(1, 1, {Rgba(255, 0, 0)});
    wl::DrawList list;
    const float nan = std::nanf("");
    AddRect(list, nan, 0, 8, 8, Color::White());
    AddRect(list, -3e9f, -3e9f, 6e9f, 6e9f, Color::White(), tex);
    AddRect(list, 0, 0, 8, 8, Color::White(), tex, wl::Rect{0, 0, 1e9f, 1});
    AddRect(list, 8, 8, 4, 4, Color(0, 1, 0));  // still drawn after them
    t.Frame(list);
    EXPECT_EQ(t.at(2, 2), Rgba(0, 0, 0));
    EXPECT_EQ(t.at(9, 9), Rgba(0, 255, 0));
}

TEST(SoftwareRasterizerTest, AlphaRunsSkipGapsAndMarkOpaqueAndSolidStretches) {
    const int w = 80;
    std::vector<uint32_t> row(w, 0);
    for (int x = 2; x < 6; ++x) row[size_t(x)] = Rgba(10, 10, 10, 100);   // soft
    for (int x = 6; x < 30; ++x) row[size_t(x)] = Rgba(50, 60, 70);      // opaque, one colour
    for (int x = 30; x < 34; ++x) row[size_t(x)] = Rgba(1, 2, 3, 0);     // short gap: stays inside
    for (int x = 34; x < 40; ++x) row[size_t(x)] = Rgba(9, 9, 9, 255);   // short opaque: folded in
    for (int x = 60; x < 78; ++x) row[size_t(x)] = Rgba(x, 0, 0);        // opaque, varied (after a long gap)
    wl::AlphaRuns runs;
    runs.Build(row.data(), w, 1, w);
    ASSERT_EQ(runs.end(0) - runs.begin(0), 4);
    const wl::AlphaRuns::Run* r = runs.begin(0);
    EXPECT_EQ(r[0].x0, 2);
    EXPECT_EQ(r[0].x1, 6);
    EXPECT_FALSE(r[0].opaque);
    EXPECT_TRUE(r[1].opaque && r[1].solid);
    EXPECT_EQ(r[1].x1, 30);
    EXPECT_EQ(r[2].x0, 30);
    EXPECT_EQ(r[2].x1, 40);
    EXPECT_FALSE(r[2].opaque);
    EXPECT_EQ(r[3].x0, 60);
    EXPECT_EQ(r[3].x1, 78);
    EXPECT_TRUE(r[3].opaque);
    EXPECT_FALSE(r[3].solid);
    EXPECT_FALSE(runs.opaque());

    std::vector<uint32_t> full(size_t(8 * 3), Rgba(1, 1, 1));
    runs.Build(full.data(), 8, 3, 8);
    EXPECT_TRUE(runs.opaque());  // a narrow image that is opaque everywhere still counts
}

}  // namespace
