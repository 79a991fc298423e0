// Benchmark: one frame of a busy canvas (200 images, 40 labels) at 1080 x 1920 with the off-screen
// software renderer: building the draw list, and building plus drawing it.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/base/Debug.h"
#include "platform/render/HeadlessBackend.h"

namespace {

// Fills one canvas with overlapping images and tagged labels, then measures it at two depths:
// BM_BuildDrawList stops once the vertices and commands are in a DrawList, while BM_SoftwareFrame
// has the backend draw them too. Both create the world, then the backend, then the canvas, and run
// one untimed frame first so that one-off glyph and texture work stays out of the loop.
const char* const kSprites[] = {"sprites/coin", "sprites/icon_star", "sprites/slot_tile", "sprites/letter_bubble",
                                "sprites/button_pill_green", "sprites/panel_rounded"};

void BuildBusyCanvas() {
    auto* canvas = wl::GameObject::CreateUI("Canvas");
    canvas->AddComponent<wl::Canvas>();
    for (int i = 0; i < 200; ++i) {
        auto* go = wl::GameObject::CreateUI("Image", canvas->transform());
        go->rectTransform()->SetSizeDelta({120, 120});
        // Ten columns by twenty rows; the integer division picks the row. Image 37 is column 7,
        // row 3, at (250, -590). Steps of 100 and 90 are smaller than the 120 size, so neighbours
        // overlap.
        go->rectTransform()->SetAnchoredPosition({float(i % 10) * 100 - 450, float(i / 10) * 90 - 860});
        auto* img = go->AddComponent<wl::Image>();
        // Every fourth image is left without a sprite; the modulo keeps the index inside the six
        // names.
        if (i % 4 != 3) img->SetSprite(kSprites[i % 6]);
        // Remainders 4 and 5 are the pill and the panel in kSprites. The type is also set on
        // images that got no sprite, such as number 11.
        if (i % 6 >= 4) img->type = wl::Image::Type::Sliced;
        // One image in five is translucent, so blending over its neighbours is part of the load.
        img->color = wl::Color(1, 1, 1, i % 5 == 0 ? 0.6f : 1.0f);
    }
    for (int i = 0; i < 40; ++i) {
        auto* go = wl::GameObject::CreateUI("Label", canvas->transform());
        go->rectTransform()->SetSizeDelta({480, 80});
        // Two columns 540 apart, wide enough for 480-wide labels not to overlap sideways. Label 7
        // lands at (270, -590).
        go->rectTransform()->SetAnchoredPosition({i % 2 ? 270.0f : -270.0f, float(i / 2) * 90 - 860});
        auto* t = go->AddComponent<wl::Text>();
        t->fontSize = 40;
        t->SetText("<color=white>Label</color> number " + std::to_string(i));
        // Labels 0, 3, up to 39, 14 of the 40, get an underlay, so the labels do not all share the
        // same material settings.
        if (i % 3 == 0) {
            t->SetMaterialColor("_UnderlayColor", wl::Color(0, 0, 0, 0.5f));
            t->SetMaterialFloat("_UnderlayDilate", 0.5f);
        }
    }
}

void BM_BuildDrawList(benchmark::State& state) {
    wl::Debug::SetConsoleEnabled(false);
    wl::HeadlessWorld world;
    wl::HeadlessBackend backend(1080, 1920);
    BuildBusyCanvas();
    wl::DrawList list;
    wl::Canvas::BuildFrame(list, backend.size());  // rasterises the glyphs once
    for (auto _ : state) {
        // The same list is reused, so it is emptied first and the counters below describe one
        // frame.
        list.Clear();
        wl::Canvas::BuildFrame(list, backend.size());
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["triangles"] = double(list.TriangleCount());
    state.counters["batches"] = double(list.commands.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SoftwareFrame(benchmark::State& state) {
    wl::Debug::SetConsoleEnabled(false);
    wl::HeadlessWorld world;
    wl::HeadlessBackend backend(1080, 1920);
    BuildBusyCanvas();
    backend.BeginFrame(wl::Color::Black());
    wl::Canvas::RenderAll(backend);  // uploads textures and glyphs once
    for (auto _ : state) {
        backend.BeginFrame(wl::Color::Black());
        wl::Canvas::RenderAll(backend);
        benchmark::DoNotOptimize(backend.surface());
    }
    state.counters["batches"] = double(backend.lastCommandCount());
    const auto& st = backend.rasterStats();
    state.counters["copies"] = double(st.copies);
    state.counters["scaled"] = double(st.scaled);
    state.counters["cached"] = double(st.cached);
    state.counters["fills"] = double(st.fills);
    state.counters["triangles"] = double(st.triangles);
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
