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

// The gallery built on a fresh world at 1080 x 1920 (drawn each frame when asked), run until its particles
// reach their steady count.
struct Gallery {
    explicit Gallery(bool drawn = false) {
        wl::Debug::SetConsoleEnabled(false);
        if (drawn && backend.ok())
            wl::Engine::SetRenderHook([this] {
                backend.BeginFrame(wl::Color::Black());
                wl::Canvas::RenderAll(backend);
                backend.Present();
            });
        GalleryScene::Build();  // the backend above sets the screen size and the texture loader's renderer
        world.RunFor(0.5f);
    }
    ~Gallery() { wl::Engine::SetRenderHook(nullptr); }
    wl::HeadlessWorld world;
    wl::HeadlessBackend backend{1080, 1920};
};

// Update, layout, animation, particles, draw-list build and software rasterisation of one frame.
void BM_GalleryFrame(benchmark::State& state) {
    Gallery gallery(/*drawn=*/true);
    if (!gallery.backend.ok()) return state.SkipWithError("no off-screen renderer");
    for (auto _ : state) gallery.world.Step();
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The engine step alone: updates, layout, animator, particles; nothing drawn.
void BM_GalleryStep(benchmark::State& state) {
    Gallery gallery;
    for (auto _ : state) gallery.world.Step();
}
BENCHMARK(BM_GalleryStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame's draw list, without the engine step or rasterising.
void BM_GalleryDrawList(benchmark::State& state) {
    Gallery gallery;
    if (!gallery.backend.ok()) return state.SkipWithError("no off-screen renderer");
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
