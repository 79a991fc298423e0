// Fixture of tests that touch the player's data: a fresh world and a temporary data folder with the
// stores opened on it; Restart() is a new run of the app on the same folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/Application.h"
#include "platform/storage/Stores.h"
#include "support/EngineTest.h"

namespace wltest {

class DataFolderTest : public EngineTest {
protected:
    DataFolderTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wl-test-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) dir = made;
        OpenFolder();
    }
    ~DataFolderTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A new run of the app on the same data folder: every static back to its start, the stores re-read.
    void Restart() {
        wl::Stores::Settings().Flush();
        wl::Stores::EnginePrefs().Flush();
        world.Reset();
        OpenFolder();
    }
    std::filesystem::path dir;

private:
    void OpenFolder() {
        wl::Application::SetDataPath(WL_TEST_DATA_DIR);
        wl::Application::SetPersistentDataPath(dir.string());
        wl::Stores::Open(dir);
    }
};

}  // namespace wltest
