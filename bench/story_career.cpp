// Frame cost of the career scene at 1080 x 1920 on the town's street while Nell speaks (her mouth following
// the voice, eyes wandering, the bubble up) and three cars drive by: the engine step alone, and with the
// software render.
#include <benchmark/benchmark.h>

#include "CareerBench.h"
#include "core/UserPrefs.h"
#include "story/ExpressionManager.h"
#include "story/NPCCarController.h"

namespace {

void Run(benchmark::State& state, bool render) {
    bench::CareerScene scene(10, false);  // chapter 4: the town, with its street
    wl::HeadlessBackend backend(1080, 1920);
    UserPrefs::showCardSelectPanelAtLevelIndex = 1000;  // no surprise card over the play
    scene.Load(5.5f);
    scene.world.RunFor(6);  // the cars come onto the street
    ExpressionManager* nell = ExpressionManager::Instance.Get();
    if (!nell || !nell->lipSync || wl::FindObjectsOfType<NPCCarController>().size() < 3) {
        state.SkipWithError("no character or no traffic in the career scene");
        return;
    }
    bench::RenderEachFrame(backend, render);
    int talking = 0, frames = 0;
    for (auto _ : state) {
        if (!nell->lipSync->isTalking()) {
            state.PauseTiming();
            nell->PlaySound(StateForExpression::Default);
            state.ResumeTiming();
        }
        scene.world.Step();
        ++frames;
        talking += nell->lipSync->isTalking() ? 1 : 0;
    }
    bench::RenderEachFrame(backend, false);
    state.counters["talking_share"] = frames ? static_cast<double>(talking) / frames : 0;
    state.counters["cars"] = static_cast<double>(wl::FindObjectsOfType<NPCCarController>().size());
}

void BM_StoryCareerFrameUpdate(benchmark::State& state) { Run(state, false); }
void BM_StoryCareerFrameUpdateAndRender(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_StoryCareerFrameUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoryCareerFrameUpdateAndRender)->Unit(benchmark::kMillisecond);

}  // namespace
