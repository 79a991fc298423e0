// The game's two key-value stores, reachable from anywhere: the settings store and the engine preference store.
#pragma once

#include <filesystem>

#include "platform/storage/SettingsStore.h"

namespace wl {

// Before Open both are in-memory stores that never write. The references stay valid for the whole run:
// Open and wl::ResetAllStatics() replace the contents, not the objects. Main thread only.
class Stores {
public:
    static constexpr const char* SettingsFileName = "settings.json";
    static constexpr const char* EnginePrefsFileName = "engine-prefs.json";

    // Opens dataDir/"settings.json" and dataDir/"engine-prefs.json". Unsaved values of the stores
    // being replaced are dropped; callers flush first if they need them.
    static void Open(const std::filesystem::path& dataDir);
    static bool IsOpen();
    // Back to the in-memory stores (also what ResetAllStatics does).
    static void Close();

    static SettingsStore& Settings();
    static SettingsStore& EnginePrefs();
};

}  // namespace wl
