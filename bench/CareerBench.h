// Shared set-up of the career benchmarks: a temporary player folder (on disk or in memory) with the
// stores opened, and the real "GamePlay" scene loaded on a chosen task.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/Scene.h"
#include "platform/engine/base/Debug.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/storage/Stores.h"
#include "scenes/GameScenes.h"
#include "story/LevelDescription.h"
#include "ui/PopUp.h"

namespace bench {

// Draws every frame into `backend` (the software rasteriser) while on; off: frames are only updated.
// The story panel that opens a career task, closed as a reader done with it would.
inline void PassStoryPanel() {
    if (auto* story = wl::FindObjectOfType<LevelDescription>()) story->OnClickContinue();
}

// The daily reward the main menu opens by itself on a run's first visit, closed unclaimed.
inline void PassDailyReward() {
    for (PopUp* p : wl::FindObjectsOfType<PopUp>())
        if (p->MenuType == GameState::DAILYREWARD) p->BackButton();
}

inline void RenderEachFrame(wl::HeadlessBackend& backend, bool on) {
    if (!on) {
        wl::Engine::SetRenderHook(nullptr);
        return;
    }
    wl::Engine::SetRenderHook([&backend] {
        backend.BeginFrame(wl::Color::Black());
        wl::Canvas::RenderAll(backend);
        backend.Present();
    });
}

class CareerScene {
public:
    // `inMemory`: the folder lives in /dev/shm, where syncs cost nothing.
    CareerScene(int task, bool inMemory) {
        namespace fs = std::filesystem;
        fs::path base = inMemory ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "wl-bench-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) dir_ = made;
        wl::Debug::SetConsoleEnabled(false);
        wl::Application::SetDataPath(WL_SOURCE_DIR "/data");
        wl::Application::SetPersistentDataPath(dir_.string());
        wl::Stores::Open(dir_);
        UserPrefs::Load();
        UserPrefs::playingLevel = UserPrefs::currentLevel = UserPrefs::unlockedLevels = task;
    }
    ~CareerScene() {
        wl::Engine::SetRenderHook(nullptr);
        world.Reset();
        wl::Stores::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    CareerScene(const CareerScene&) = delete;
    CareerScene& operator=(const CareerScene&) = delete;

    // The game manager (kept across the load) opens the databases, then the scene loads and its
    // flow waits `settleSeconds` to start the task; the task's story panel is passed as a reader would.
    GameManager* Load(float settleSeconds) {
        auto* gm = wl::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->currentState = GameState::GAMEPLAY;
        world.RunFor(0.6f);
        game_scenes::RegisterAll();
        wl::SceneManager::LoadScene("GamePlay");
        world.Step();
        world.RunFor(settleSeconds);
        PassStoryPanel();
        world.RunFor(1);
        return gm;
    }
    bool ok() const { return !dir_.empty(); }

    wl::HeadlessWorld world;

private:
    std::filesystem::path dir_;
};

}  // namespace bench
