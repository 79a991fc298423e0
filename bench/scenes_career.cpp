// Frame cost of the career scene at 1080 x 1920 while a finger drags on the wheel and letters fly: the engine step
// alone, and the step with the software render.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/CareerBench.h"
#include "board/AnswersContainer.h"
#include "board/LetterButton.h"
#include "board/LetterContainer.h"
#include "board/WordsEffects.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/base/Debug.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/storage/Stores.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameScenes.h"
#include "tests/support/Player.h"
#include "ui/Hud.h"

namespace fs = std::filesystem;

namespace {

// Task 9 (RED;RID;RIDE on D, E, R, I) of the real scene, two letters chosen and the finger held between them.
class CareerDrag {
public:
    CareerDrag() : scene_(9, false), backend_(1080, 1920) {
        scene_.Load(5.5f);  // the flow's start wait, the task, the letters' shuffle in
        hud_ = wl::FindObjectOfType<Hud>();
        effects_ = wl::FindObjectOfType<WordsEffects>();
        if (!hud_ || !effects_ || !hud_->letterContainer || hud_->letterContainer->allButtons.size() < 2) return;
        auto& buttons = hud_->letterContainer->allButtons;
        a_ = wltest::ScreenPointOf(buttons[0]->rayCastReceiver->gameObject());
        b_ = wltest::ScreenPointOf(buttons[1]->rayCastReceiver->gameObject());
        centre_ = wltest::ScreenPointOf(wl::GameObject::Find("LettersContainerImg"));
        wl::Input::EnqueuePointer(wl::PointerPhase::Down, a_);
        scene_.world.Step();
        Slide(b_);
        ok_ = LetterButton::isPointerDown && Hud::currentWord.size() == 2;
    }
    ~CareerDrag() {
        wl::Engine::SetRenderHook(nullptr);
        scene_.world.Reset();  // while the backend its textures came from still stands
    }
    bool ok() const { return ok_ && backend_.ok(); }
    void Render(bool on) { bench::RenderEachFrame(backend_, on); }
    // Sends a bonus word's letters and a found word's letters on their way (untimed, when the last ones landed).
    void KeepLettersFlying() {
        if (effects_->textCounts > 0) return;
        effects_->ShowEffect();
        if (hud_->answersContainer) hud_->answersContainer->ShowText("RIDE");
    }
    // One frame: the finger wanders near the wheel's centre (never over a letter) and the path follows it.
    void Frame() {
        phase_ = (phase_ + 1) % 60;
        float t = static_cast<float>(phase_) / 60.0f;
        wl::Vector2 p{centre_.x + (b_.x - centre_.x) * 0.3f * t, centre_.y + (a_.y - centre_.y) * 0.3f * (1 - t)};
        wl::Input::EnqueuePointer(wl::PointerPhase::Move, p);
        scene_.world.Step();
    }
    int flying() const { return effects_->textCounts; }

private:
    void Slide(wl::Vector2 to) {
        for (int i = 1; i <= 4; ++i) {
            float t = static_cast<float>(i) / 4.0f;
            wl::Input::EnqueuePointer(wl::PointerPhase::Move, {a_.x + (to.x - a_.x) * t, a_.y + (to.y - a_.y) * t});
            scene_.world.Step();
        }
    }
    bench::CareerScene scene_;
    wl::HeadlessBackend backend_;
    Hud* hud_ = nullptr;
    WordsEffects* effects_ = nullptr;
    wl::Vector2 a_, b_, centre_;
    int phase_ = 0;
    bool ok_ = false;
};

void Run(benchmark::State& state, bool render) {
    CareerDrag drag;
    if (!drag.ok()) {
        state.SkipWithError("the career scene did not reach a drag");
        return;
    }
    drag.Render(render);
    int flyingFrames = 0, dragFrames = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        drag.KeepLettersFlying();
        state.ResumeTiming();
        drag.Frame();
        ++frames;
        flyingFrames += drag.flying() > 0 ? 1 : 0;
        dragFrames += LetterButton::isPointerDown ? 1 : 0;
    }
    state.counters["drag_share"] = frames ? static_cast<double>(dragFrames) / frames : 0;
    state.counters["flying_share"] = frames ? static_cast<double>(flyingFrames) / frames : 0;
}

void BM_CareerDragUpdate(benchmark::State& state) { Run(state, false); }
void BM_CareerDragUpdateAndRender(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_CareerDragUpdate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CareerDragUpdateAndRender)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
