// Frame cost of the career scene at 1080 x 1920 with the step-complete panel open and coins flying from it to the
// counter: the engine step alone, and the step with the software render.
#include <benchmark/benchmark.h>

#include "bench/CareerBench.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "services/CoinMoveEffect.h"
#include "ui/PopUp.h"

namespace {

class PanelWithCoins {
public:
    PanelWithCoins() : scene_(9, false), backend_(1080, 1920) {
        scene_.Load(5.5f);
        wl::GameObject* go = wl::Instantiate(wl::Resources::LoadTemplate("Panels/StepComplete"));
        popup_ = go ? go->GetComponent<PopUp>() : nullptr;
        scene_.world.RunFor(1.5f);  // the panel has opened and set itself up
    }
    ~PanelWithCoins() {
        wl::Engine::SetRenderHook(nullptr);
        scene_.world.Reset();  // while the backend its textures came from still stands
    }
    bool ok() const { return popup_ && CoinMoveEffect::Instance && backend_.ok(); }
    void Render(bool on) { bench::RenderEachFrame(backend_, on); }
    // Ten more coins leave the panel whenever the last ones have landed (untimed).
    void KeepCoinsFlying() {
        if (Flying() > 0) return;
        CoinMoveEffect::Instance->StartAnimation(CoinMoveEffect::ItemType::Coins, 10, popup_->coinStartPosition.Get(),
                                                 popup_->coinEndPosition.Get(), 0);
    }
    int Flying() const {
        int n = 0;
        for (auto& item : CoinMoveEffect::Instance->itemsPool) n += item && item->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    void Frame() { scene_.world.Step(); }

private:
    bench::CareerScene scene_;
    wl::HeadlessBackend backend_;
    PopUp* popup_ = nullptr;
};

void Run(benchmark::State& state, bool render) {
    PanelWithCoins panel;
    if (!panel.ok()) {
        state.SkipWithError("the career scene did not show the panel");
        return;
    }
    panel.Render(render);
    int flyingFrames = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        panel.KeepCoinsFlying();
        state.ResumeTiming();
        panel.Frame();
        ++frames;
        flyingFrames += panel.Flying() > 0 ? 1 : 0;
    }
    state.counters["flying_share"] = frames ? static_cast<double>(flyingFrames) / frames : 0;
}

void BM_CareerPanelCoinsUpdate(benchmark::State& state) { Run(state, false); }
void BM_CareerPanelCoinsUpdateAndRender(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_CareerPanelCoinsUpdate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CareerPanelCoinsUpdateAndRender)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
