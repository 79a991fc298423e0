// Frame cost of the reward wheel spinning over the main menu at 1080 x 1920: the engine step alone, and the step
// with the software render.
#include <benchmark/benchmark.h>

#include "bench/CareerBench.h"
#include "core/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/render/HeadlessBackend.h"
#include "services/WheelOfFortune.h"
#include "ui/PopUp.h"

namespace {

// Opens the reward wheel over the main menu and times world steps while it turns. The constructor
// brings the scene up and finds the wheel; Run checks ok() before anything touches that pointer,
// chooses whether frames are drawn, and restarts an ended spin with the clock paused.
class SpinningWheel {
public:
    SpinningWheel() : scene_(9, false), backend_(1080, 1920) {
        UserPrefs::isFirstlaunch = false;
        // The scenes are registered before one is loaded by name.
        game_scenes::RegisterAll();
        wl::SceneManager::LoadScene("MainMenu");
        scene_.world.RunFor(3);
        bench::PassDailyReward();
        if (GameManager::Instance) GameManager::Instance->SetGameState(GameState::WHEELOFFORTUNE);
        scene_.world.RunFor(1);
        // Stays null if the wheel did not open, which ok() reports.
        wheel_ = wl::FindObjectOfType<WheelOfFortune>();
    }
    ~SpinningWheel() {
        // The hook draws into backend_, so it is cleared before the members go. The world is reset
        // here too, because backend_ is declared after scene_ and is therefore destroyed first.
        wl::Engine::SetRenderHook(nullptr);
        scene_.world.Reset();
    }
    bool ok() const { return wheel_ && backend_.ok(); }
    void Render(bool on) { bench::RenderEachFrame(backend_, on); }
    // A new spin whenever the last one has ended (untimed).
    void KeepSpinning() {
        if (wheel_->isRotatingDial) return;
        // Drops the delayed calls still pending on the wheel, then sets the flags by hand so the
        // click can start a new spin at once.
        wheel_->CancelInvoke();
        wheel_->isLock = false;
        wheel_->canSpinDial = true;
        wheel_->OnStartStopButtonClick();
    }
    bool Spinning() const { return wheel_->isRotatingDial; }
    void Frame() { scene_.world.Step(); }

private:
    bench::CareerScene scene_;
    wl::HeadlessBackend backend_;
    WheelOfFortune* wheel_ = nullptr;
};

void Run(benchmark::State& state, bool render) {
    SpinningWheel wheel;
    if (!wheel.ok()) {
        state.SkipWithError("the wheel did not open");
        return;
    }
    wheel.Render(render);
    int spinning = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        wheel.KeepSpinning();
        state.ResumeTiming();
        wheel.Frame();
        ++frames;
        spinning += wheel.Spinning() ? 1 : 0;
    }
    // Share of frames that ended with the dial still turning: 90 of 100 gives 0.9. A low value
    // means the timing covers mostly an idle wheel.
    state.counters["spinning_share"] = frames ? static_cast<double>(spinning) / frames : 0;
}

void BM_WheelSpinUpdate(benchmark::State& state) { Run(state, false); }
void BM_WheelSpinUpdateAndRender(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_WheelSpinUpdate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WheelSpinUpdateAndRender)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
