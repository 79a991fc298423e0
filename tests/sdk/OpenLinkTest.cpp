// Open-link: which links open, what they map to, and that refused ones never reach the launcher.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "platform/sdk/OpenLink.h"

using wl::OpenLink;

// Only the mapping is tested here, so nothing is launched. Web links come back unchanged and store
// links become the store's web page with the same app id.
TEST(OpenLinkTest, MapsStoreLinksAndRefusesEverythingElse) {
    struct Case {
        const char* link;
        const char* expected;  // nullptr: refused
    };
    // The refused links fall into groups: other schemes, characters such as a semicolon, space or
    // newline, a leading dash, and links without a host. In the last group a user name or a port
    // alone does not count as a host, while both are accepted around a real one.
    const Case cases[] = {
        {"https://wordloom.example/privacy", "https://wordloom.example/privacy"},
        {"http://wordloom.example", "http://wordloom.example"},
        {"market://details?id=com.wordloom.game", "https://play.google.com/store/apps/details?id=com.wordloom.game"},
        {"amzn://apps/android?p=com.wordloom.game", "https://www.amazon.com/gp/mas/dl/android?p=com.wordloom.game"},
        {"market://details?id=com.x;rm -rf", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"https://a.example/x y", nullptr},
        {"https://a.example/\n--flag", nullptr},
        {"-https://a.example", nullptr},
        {"https://", nullptr},
        {"https:///etc/passwd", nullptr},
        {"http://user@/etc/passwd", nullptr},
        {"https://:443/x", nullptr},
        {"itms-apps:///etc/passwd", nullptr},
        {"https://user@wordloom.example:8080/x", "https://user@wordloom.example:8080/x"},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        auto web = OpenLink::ToWebUrl(c.link);
        if (c.expected)
            EXPECT_EQ(web.value_or("<refused>"), c.expected) << c.link;
        else
            EXPECT_FALSE(web.has_value()) << c.link;
    }
}

TEST(OpenLinkTest, OnlyAcceptedLinksReachTheLauncher) {
    wl::Debug::SetConsoleEnabled(false);
    std::vector<std::string> launched;
    OpenLink::SetLauncher([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    EXPECT_TRUE(OpenLink::Open("https://wordloom.example/faq"));
    EXPECT_FALSE(OpenLink::Open("ftp://wordloom.example"));
    EXPECT_EQ(launched, (std::vector<std::string>{"https://wordloom.example/faq"}));
    // The installed launcher refers to the local vector, so the statics are reset before that
    // vector goes away.
    wl::ResetAllStatics();
}

namespace {
// Children of this process still in the process table (running or zombie) whose command is `name`.
int ChildrenNamed(const std::string& name) {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!stat || !std::getline(stat, line)) continue;
        // A stat line reads like "123 (xdg-open) Z 77". The command may itself hold spaces or
        // brackets, so its end is the last closing bracket, and state and parent are read from
        // behind it.
        size_t open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        int ppid = 0;
        char state = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) != 2) continue;
        // In that example the brackets are at 4 and 13, which gives a name of 13 - 4 - 1 = 8
        // characters.
        if (ppid == ::getpid() && line.substr(open + 1, close - open - 1) == name) ++n;
    }
    return n;
}
}  // namespace

TEST(OpenLinkTest, TheDesktopOpenerLeavesNoZombieBehind) {
    // A stand-in opener on the PATH that exits at once, as xdg-open does once the browser has the link.
    auto dir = std::filesystem::temp_directory_path() / ("wl-openlink-" + std::to_string(::getpid()));
    // The process id in the name keeps test runs side by side out of each other's folder.
    std::filesystem::create_directories(dir);
    {
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\nexit 0\n";
    }
    // A new file is not executable by default. The stream is closed by now, which matters because
    // Linux refuses to run a file still open for writing.
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied, because the setenv below may invalidate the pointer that getenv returned.
    std::string saved = oldPath ? oldPath : "";
    ::setenv("PATH", (dir.string() + ":" + saved).c_str(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(OpenLink::LaunchDesktopOpener("https://wordloom.example/" + std::to_string(i)));
    int left = 3;
    // Openers still running count as well, so the test polls for up to 200 times 10 ms, about two
    // seconds, and stops as soon as none is left.
    for (int wait = 0; wait < 200 && left > 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        left = ChildrenNamed("xdg-open");
    }
    EXPECT_EQ(left, 0) << "an opened link left its opener in the process table";
    ::setenv("PATH", saved.c_str(), 1);
    std::filesystem::remove_all(dir);
}
