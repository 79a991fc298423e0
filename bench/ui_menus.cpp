// Frame cost at 1080 x 1920 of the main menu (its daily-challenge countdown running and the side buttons taking
// turns at their animation) and of the level list while a finger scrolls it over the career scene: the engine
// step alone, and the step with the software render.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/CareerBench.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/base/DateTime.h"
#include "platform/engine/base/Debug.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/storage/Stores.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/GameScenes.h"
#include "tests/support/Player.h"
#include "ui/LevelSelection.h"
#include "ui/MainMenuScript.h"

namespace {

// The "MainMenu" scene on a player folder, as a later launch shows it.
class Menus {
public:
    Menus() : scene_(30, false), backend_(1080, 1920) {
        UserPrefs::isFirstlaunch = false;
        UserPrefs::Save();
        // Today's daily reward is taken, so no reward panel stands over the menu.
        wl::Stores::EnginePrefs().SetInt("LastReward", 1);
        wl::Stores::EnginePrefs().SetString("LastRewardTime", wl::DateTime::Now().ToRoundTrip());
        // Claimed a moment ago: the challenge is locked and its countdown runs.
        wl::Stores::Settings().SetString("DailyChallenge", wl::DateTime::Now().ToRoundTrip());
        game_scenes::RegisterAll();
        wl::SceneManager::LoadScene("MainMenu");
        world.Step();
        world.RunFor(2);
        ok_ = MainMenuScript::Instance && wl::GameObject::Find("MainMenu(Clone)/Content/PlayButton");
    }
    ~Menus() { wl::Engine::SetRenderHook(nullptr); }  // before the backend goes; the scene cleans up after
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;

    // Play, on into the career scene, and the level list over it with a finger down on it.
    void OpenLevelList() {
        ok_ = false;
        wltest::Tap(world, wl::GameObject::Find("MainMenu(Clone)/Content/PlayButton"));
        world.RunFor(6);
        bench::PassStoryPanel();
        world.RunFor(1);
        if (!GameManager::Instance || wl::SceneManager::GetActiveScene().name() != "GamePlay") return;
        GameManager::Instance->SetGameState(GameState::LEVEL_SELECTION_MENU);
        world.RunFor(1);
        auto* mask = wl::FindObjectOfType<wl::RectMask2D>();
        scroll_ = wl::FindObjectOfType<wl::ScrollRect>();
        if (!mask || !scroll_ || !wl::FindObjectOfType<LevelSelection>()) return;
        finger_ = wltest::ScreenPointOf(mask->gameObject());
        wl::Input::EnqueuePointer(wl::PointerPhase::Down, finger_);
        world.Step();
        ok_ = true;
    }
    // One frame of the list under a finger that sweeps up and down by a third of the screen.
    void ScrollFrame() {
        phase_ = (phase_ + 1) % 60;
        const float t = phase_ < 30 ? phase_ / 30.0f : (60 - phase_) / 30.0f;
        wl::Input::EnqueuePointer(wl::PointerPhase::Move, {finger_.x, finger_.y - 320 + 640 * t});
        world.Step();
    }
    bool ok() const { return ok_ && scene_.ok() && backend_.ok(); }
    void Render(bool on) { bench::RenderEachFrame(backend_, on); }
    float listPosition() const { return scroll_ ? scroll_->verticalNormalizedPosition() : 0; }

private:
    bench::CareerScene scene_;  // the player folder and the stores, on task 30

public:
    wl::HeadlessWorld& world = scene_.world;

private:
    wl::HeadlessBackend backend_;
    wl::ScrollRect* scroll_ = nullptr;
    wl::Vector2 finger_;
    int phase_ = 0;
    bool ok_ = false;
};

void MainMenu(benchmark::State& state, bool render) {
    Menus menus;
    if (!menus.ok()) {
        state.SkipWithError("the main menu did not come up");
        return;
    }
    menus.Render(render);
    for (auto _ : state) menus.world.Step();
}

void LevelList(benchmark::State& state, bool render) {
    Menus menus;
    menus.OpenLevelList();
    if (!menus.ok()) {
        state.SkipWithError("the level list did not open over the career scene");
        return;
    }
    menus.Render(render);
    float lowest = 1, highest = 0;
    for (auto _ : state) {
        menus.ScrollFrame();
        lowest = std::min(lowest, menus.listPosition());
        highest = std::max(highest, menus.listPosition());
    }
    state.counters["scrolled"] = highest - lowest;  // share of the list's length swept
}

void BM_MainMenuUpdate(benchmark::State& state) { MainMenu(state, false); }
void BM_MainMenuUpdateAndRender(benchmark::State& state) { MainMenu(state, true); }
void BM_LevelListScrollUpdate(benchmark::State& state) { LevelList(state, false); }
void BM_LevelListScrollUpdateAndRender(benchmark::State& state) { LevelList(state, true); }

BENCHMARK(BM_MainMenuUpdate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MainMenuUpdateAndRender)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LevelListScrollUpdate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LevelListScrollUpdateAndRender)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
