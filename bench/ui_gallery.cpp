// One full frame of the UI gallery at 1080 x 1920 on the off-screen software renderer, and the draw-list build alone.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/base/Debug.h"
#include "platform/render/DrawList.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/ui/Canvas.h"

#include "scenes/GalleryScene.h"

namespace {

// Update, layout, animation, particles, draw-list build and software rasterisation of one frame.
void BM_GalleryFrame(benchmark::State& state) {
    wl::Debug::SetConsoleEnabled(false);
    wl::HeadlessWorld world;
    wl::HeadlessBackend backend(1080, 1920);
    if (!backend.ok()) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    wl::Engine::SetRenderHook([&] {
        backend.BeginFrame(wl::Color::Black());
        wl::Canvas::RenderAll(backend);
        backend.Present();
    });
    GalleryScene::Build();
    world.RunFor(0.5f);  // particles up to their steady count
    for (auto _ : state) world.Step();
    wl::Engine::SetRenderHook(nullptr);
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The engine step alone: updates, layout, animator, particles; nothing drawn.
void BM_GalleryStep(benchmark::State& state) {
    wl::Debug::SetConsoleEnabled(false);
    wl::HeadlessWorld world;
    wl::HeadlessBackend backend(1080, 1920);  // sets the screen size and the texture loader's renderer
    GalleryScene::Build();
    world.RunFor(0.5f);
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_GalleryStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame's draw list, without the engine step or rasterising.
void BM_GalleryDrawList(benchmark::State& state) {
    wl::Debug::SetConsoleEnabled(false);
    wl::HeadlessWorld world;
    wl::HeadlessBackend backend(1080, 1920);
    if (!backend.ok()) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    GalleryScene::Build();
    world.RunFor(0.5f);
    wl::DrawList list;
    for (auto _ : state) {
        list.Clear();
        wl::Canvas::BuildFrame(list, {1080, 1920});
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_GalleryDrawList)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
