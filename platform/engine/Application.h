// Application facts: the player's data folder, the packaged data folder, the version, open-link, quit.
#pragma once

#include <functional>
#include <string>

namespace wl {

class Application {
public:
    // The player's writable folder (created when missing).
    static const std::string& persistentDataPath();
    // Sets it (from --data-dir, or $XDG_DATA_HOME/wordloom, or ~/.local/share/wordloom); creates it.
    static bool SetPersistentDataPath(const std::string& path);
    static std::string DefaultPersistentDataPath();

    // The packaged, read-only data folder: found on first use (FindDataPath from the executable's
    // folder and $XDG_DATA_DIRS), or set.
    static const std::string& dataPath();
    static void SetDataPath(const std::string& path);
    // The first folder holding the game's data: <exe>/../share/wordloom (installed), <exe>/data (a
    // build tree, an unpacked copy), then wordloom/ in each folder of `xdgDataDirs` (colon-separated;
    // empty means /usr/local/share:/usr/share). Empty when none does.
    static std::string FindDataPath(const std::string& executableDir, const std::string& xdgDataDirs);
    // The folder of the running executable (empty when the system does not tell).
    static std::string ExecutableDir();

    static std::string version();
    // The heap the game runs on, set once before anything is allocated: one arena for every thread and
    // large blocks on pages of their own (see Application.cpp).
    static void TuneHeap();
    static std::string platform() { return "Desktop"; }

    // Opens a link through the handler the app installed (the platform's safe open-link).
    static void OpenURL(const std::string& url);
    static void SetOpenUrlHandler(std::function<void(const std::string&)> handler);

    static void Quit();
    static bool quitRequested();
    static void ClearQuit();

    static bool isFocused();
    static void SetFocused(bool focused);
    // False while the window is hidden or minimised, or the app is in the background: the game pauses.
    static bool isVisible();
    static void SetVisible(bool visible);
};

}  // namespace wl
