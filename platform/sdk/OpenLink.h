// Opening links on a desktop: only web links and the phone stores' own links (mapped to their web
// pages) are opened, by starting the desktop's opener directly, never through a shell.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace wl {

class OpenLink {
public:
    // The web address a link opens, or nothing when the link is refused (another scheme, spaces
    // or control characters, an address without a host).
    static std::optional<std::string> ToWebUrl(const std::string& link);

    // Opens the link; false when it was refused or the opener could not be started.
    static bool Open(const std::string& link);

    // What actually starts the opener (tests and headless runs replace it).
    using Launcher = std::function<bool(const std::string& webUrl)>;
    static void SetLauncher(Launcher launcher);
    // Starts `xdg-open <url>` as a child process with no shell in between; a thread of its own reaps it.
    static bool LaunchDesktopOpener(const std::string& webUrl);
};

}  // namespace wl
