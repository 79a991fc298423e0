// Application facts and the quit request.
#include "platform/engine/Application.h"

#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "BuildInfo.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"

namespace wl {
namespace {

struct AppState {
    std::string persistent;
    std::string data;  // found on first use
    std::function<void(const std::string&)> openUrl;
    bool quit = false;
    bool focused = true;
    bool visible = true;
};

AppState& A() {
    static AppState state;
    return state;
}

StaticReset resetApp{[] {
    A().quit = false;
    A().focused = true;
    A().visible = true;
}};

}  // namespace

std::string Application::DefaultPersistentDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/wordloom";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/wordloom";
    return "wordloom-data";
}

const std::string& Application::persistentDataPath() {
    if (A().persistent.empty()) SetPersistentDataPath(DefaultPersistentDataPath());
    return A().persistent;
}

bool Application::SetPersistentDataPath(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        Debug::LogError("Cannot create the data folder \"" + path + "\": " + ec.message());
        return false;
    }
    A().persistent = path;
    return true;
}

std::string Application::FindDataPath(const std::string& executableDir, const std::string& xdgDataDirs) {
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    if (!executableDir.empty()) {
        candidates.push_back(fs::path(executableDir) / ".." / "share" / "wordloom");
        candidates.push_back(fs::path(executableDir) / "data");
    }
    const std::string dirs = xdgDataDirs.empty() ? "/usr/local/share:/usr/share" : xdgDataDirs;
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        // Relative entries are ignored, as the XDG rules ask.
        if (end > start && dirs[start] == '/') candidates.push_back(fs::path(dirs.substr(start, end - start)) / "wordloom");
        start = end + 1;
    }
    for (const auto& dir : candidates) {
        std::error_code ec;
        // The sprite sheet's metadata marks a data folder (the player's own folder has none).
        if (fs::is_regular_file(dir / "sprites" / "sprites.json", ec)) return dir.lexically_normal().string();
    }
    return {};
}

std::string Application::ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

const std::string& Application::dataPath() {
    if (A().data.empty()) {
        const char* xdg = std::getenv("XDG_DATA_DIRS");
        A().data = FindDataPath(ExecutableDir(), xdg ? xdg : "");
        if (A().data.empty()) {
            Debug::LogError("The game's data folder was not found beside the executable (" + ExecutableDir() +
                            ") nor in $XDG_DATA_DIRS");
            A().data = ExecutableDir() + "/data";  // every load then misses and says so; nothing crashes
        }
    }
    return A().data;
}
void Application::SetDataPath(const std::string& path) { A().data = path; }

std::string Application::version() { return WL_VERSION_STRING; }

void Application::OpenURL(const std::string& url) {
    if (A().openUrl)
        A().openUrl(url);
    else
        Debug::LogWarning("Application.OpenURL: no open-link handler installed for " + url);
}

void Application::SetOpenUrlHandler(std::function<void(const std::string&)> handler) { A().openUrl = std::move(handler); }

void Application::Quit() { A().quit = true; }
bool Application::quitRequested() { return A().quit; }
void Application::ClearQuit() { A().quit = false; }
bool Application::isFocused() { return A().focused; }
void Application::SetFocused(bool focused) { A().focused = focused; }
bool Application::isVisible() { return A().visible; }
void Application::SetVisible(bool visible) { A().visible = visible; }

}  // namespace wl

namespace wl {

void Application::TuneHeap() {
#ifdef __GLIBC__
    // One heap for every thread: pictures decoded on the workers and freed on the main thread would
    // otherwise leave each worker's heap holding pages the game no longer uses.
    mallopt(M_ARENA_MAX, 1);
    // Large blocks (pictures, pixel buffers) always get pages of their own, which go back to the system
    // when freed, rather than a threshold that grows with them and leaves them in the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace wl
