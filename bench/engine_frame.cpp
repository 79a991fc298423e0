// Engine budgets: one frame of 2,000 updating objects with pending delayed calls, and 10,000 delayed calls.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/base/Debug.h"

namespace {

// Measures world steps with many objects whose Update turns them one degree. One benchmark leaves
// a far-off Tick pending on each object, so the frame carries the delayed calls without firing
// them; the other queues short Ticks and fires them in a single step.
class Spinner : public wl::Behaviour {
public:
    Spinner() {
        RegisterMethod("Tick", [this] { ++ticks; });
    }
    int ticks = 0;
    float angle = 0;

protected:
    void Update() override {
        angle += 1.0f;
        transform()->SetLocalEulerZ(angle);
    }
};

void BM_Frame2000Objects(benchmark::State& state) {
    wl::Debug::SetConsoleEnabled(false);
    wl::HeadlessWorld world;
    for (int i = 0; i < 2000; ++i) {
        auto* s = wl::GameObject::Create("Obj")->AddComponent<Spinner>();
        s->Invoke("Tick", 1e6f);  // pending for the whole run
    }
    // An untimed step keeps first-frame work out of the measurement.
    world.Step();
    for (auto _ : state) world.Step();
    state.counters["objects"] = 2000;
}
BENCHMARK(BM_Frame2000Objects)->Unit(benchmark::kMillisecond);

void BM_ScheduleAndFire10000Invokes(benchmark::State& state) {
    wl::Debug::SetConsoleEnabled(false);
    wl::HeadlessWorld world;
    std::vector<Spinner*> owners;
    for (int i = 0; i < 100; ++i) owners.push_back(wl::GameObject::Create("Owner")->AddComponent<Spinner>());
    world.Step();
    for (auto _ : state) {
        // Each owner gets 100 calls per pass, with delays from 0 to 0.009 s. As 100 is a multiple
        // of 10, an owner's delay never varies: owner 37 always uses 0.007 s.
        for (int i = 0; i < 10000; ++i) owners[static_cast<size_t>(i % 100)]->Invoke("Tick", 0.001f * static_cast<float>(i % 10));
        world.Step(0.02f);  // every call is due within this frame
    }
}
BENCHMARK(BM_ScheduleAndFire10000Invokes)->Unit(benchmark::kMillisecond);

}  // namespace
