// Desktop open-link: scheme checks, store-link mapping and a shell-free launch.
#include "platform/sdk/OpenLink.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <thread>
#include <vector>

#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"

// Turns a link into a web address and hands it to a launcher. Open asks ToWebUrl, which first maps
// the link by its scheme and then requires a host; a link that fails either step is logged and
// never reaches the launcher. The launcher is one replaceable function shared by the whole
// process, by default the one that spawns the desktop opener with this environment.
extern char** environ;

namespace wl {
namespace {

// A function-local static is built on first use, so resetLauncher and early callers do not depend
// on initialisation order.
OpenLink::Launcher& CurrentLauncher() {
    static OpenLink::Launcher launcher = OpenLink::LaunchDesktopOpener;
    return launcher;
}

StaticReset resetLauncher{[] { CurrentLauncher() = OpenLink::LaunchDesktopOpener; }};

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The cast matters: std::tolower is undefined for negative char values, which UTF-8 bytes can be.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The query value of `key` in a store link ("details?id=com.x"), or "".
std::string QueryValue(const std::string& link, const std::string& key) {
    size_t q = link.find('?');
    if (q == std::string::npos) return "";
    std::string query = link.substr(q + 1);
    size_t pos = 0;
    // The bound includes query.size(), so a query ending in "&" yields one last empty pair. For
    // "a=1&id=com.x" the first pair is "a=1", then pos becomes 4 and "com.x" is returned.
    while (pos <= query.size()) {
        size_t amp = query.find('&', pos);
        std::string pair = query.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        // Matching with the "=" keeps "id" from accepting "idx=5".
        if (StartsWith(pair, key + "=")) return pair.substr(key.size() + 1);
        if (amp == std::string::npos) break;
        pos = amp + 1;
    }
    return "";
}

// The id is appended to a store address, so characters such as "&", "#" and "%" that could change
// that address are refused.
bool SafeIdentifier(const std::string& id) {
    if (id.empty()) return false;
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

// A web address names a host: "https:///etc/passwd" has none and would open a local file.
std::optional<std::string> WithHost(std::string url) {
    // Needs "://" in url, which every result of MappedToWeb has.
    size_t start = url.find("://") + 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Drops user details and then the port: "user@host:80" becomes "host", while ":80" becomes
    // empty and is refused. Only this copy is cut; the address is returned whole.
    if (size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (size_t colon = authority.find(':'); colon != std::string::npos) authority.erase(colon);
    if (authority.empty()) return std::nullopt;
    return url;
}

std::optional<std::string> MappedToWeb(const std::string& link) {
    if (link.empty()) return std::nullopt;
    for (char c : link)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return std::nullopt;
    // Lower case serves the scheme test only; ids and paths keep their case.
    std::string lower = Lower(link);
    if (StartsWith(lower, "https://") || StartsWith(lower, "http://")) return link;
    if (StartsWith(lower, "market://")) {
        std::string id = QueryValue(link, "id");
        if (!SafeIdentifier(id)) return std::nullopt;
        return "https://play.google.com/store/apps/details?id=" + id;
    }
    if (StartsWith(lower, "amzn://")) {
        std::string id = QueryValue(link, "p");
        if (!SafeIdentifier(id)) return std::nullopt;
        return "https://www.amazon.com/gp/mas/dl/android?p=" + id;
    }
    if (StartsWith(lower, "itms-apps://") || StartsWith(lower, "itms://")) {
        return "https://" + link.substr(link.find("://") + 3);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> OpenLink::ToWebUrl(const std::string& link) {
    auto web = MappedToWeb(link);
    return web ? WithHost(*web) : std::nullopt;
}

bool OpenLink::Open(const std::string& link) {
    auto web = ToWebUrl(link);
    if (!web) {
        Debug::LogWarning("OpenLink: refused to open \"" + link + "\"");
        return false;
    }
    return CurrentLauncher()(*web);
}

void OpenLink::SetLauncher(Launcher launcher) { CurrentLauncher() = std::move(launcher); }

bool OpenLink::LaunchDesktopOpener(const std::string& webUrl) {
    std::string program = "xdg-open";
    // The address is a single argument, so no character in it is read as a command. The list must
    // end in null.
    std::vector<char*> argv{program.data(), const_cast<char*>(webUrl.c_str()), nullptr};
    pid_t pid = 0;
    // Returns the error number itself instead of setting errno.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Debug::LogWarning("OpenLink: could not start xdg-open for " + webUrl);
        return false;
    }
    // The opener hands the link to the browser and exits; it is reaped off the frame, so no link leaves a zombie.
    std::thread([pid] {
        // Retries when a signal interrupts the wait, which would otherwise end with the child
        // unreaped.
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace wl
