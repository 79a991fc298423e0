// Application facts and the quit request.
#include "platform/engine/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "BuildInfo.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"

namespace wl {
namespace {

struct AppState {
    std::string persistent;
    std::string data = std::string(WL_SOURCE_DIR) + "/data";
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

const std::string& Application::dataPath() { return A().data; }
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
