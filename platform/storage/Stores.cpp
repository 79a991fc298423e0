// The process-wide settings store and engine preference store.
#include "platform/storage/Stores.h"

#include "platform/engine/base/Statics.h"

namespace wl {
namespace {

// Holds both stores and the open flag as one state that Open and Close refill by assignment, so
// references handed out earlier see the new contents.
struct StoresState {
    SettingsStore settings;
    SettingsStore enginePrefs;
    bool open = false;
};

StoresState& State() {
    // Built on the first call, so the stores can be reached during static initialisation, whatever
    // order the source files are initialised in.
    static StoresState state;
    return state;
}

StaticReset resetStores{[] { Stores::Close(); }};

}  // namespace

void Stores::Open(const std::filesystem::path& dataDir) {
    auto& state = State();
    state.settings = SettingsStore(dataDir, SettingsFileName);
    state.enginePrefs = SettingsStore(dataDir, EnginePrefsFileName);
    state.open = true;
}

bool Stores::IsOpen() { return State().open; }

void Stores::Close() {
    auto& state = State();
    state.settings = SettingsStore();
    state.enginePrefs = SettingsStore();
    state.open = false;
}

SettingsStore& Stores::Settings() { return State().settings; }
SettingsStore& Stores::EnginePrefs() { return State().enginePrefs; }

}  // namespace wl
