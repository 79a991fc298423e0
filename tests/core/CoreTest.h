// Fixture of the game-core tests: a fresh world, a temporary player data folder with the stores opened on it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/base/Clock.h"
#include "platform/storage/Stores.h"
#include "support/EngineTest.h"

namespace coretest {

class CoreTest : public wltest::EngineTest {
protected:
    CoreTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wl-core-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) dir = made;
        wl::Application::SetDataPath(WL_TEST_DATA_DIR);
        wl::Application::SetPersistentDataPath(dir.string());
        wl::Stores::Open(dir);
    }
    ~CoreTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A new run of the app on the same data folder: every static back to its start, the stores re-read.
    void Restart() {
        wl::Stores::Settings().Flush();
        wl::Stores::EnginePrefs().Flush();
        world.Reset();
        wl::Application::SetDataPath(WL_TEST_DATA_DIR);
        wl::Application::SetPersistentDataPath(dir.string());
        wl::Stores::Open(dir);
    }
    std::filesystem::path dir;
};

}  // namespace coretest
