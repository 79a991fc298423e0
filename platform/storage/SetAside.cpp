// Set-aside copies of damaged files: time-stamped names and the few newest kept.
#include "platform/storage/SetAside.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <vector>

#include "platform/engine/base/Clock.h"

namespace wl {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSuffix = ".corrupt";

std::string Stamp(const DateTime& now) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d.%03dZ", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second(), now.Millisecond());
    return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The set-aside copies of file, oldest first: stamps sort by time, the unstamped copy of earlier versions first.
std::vector<fs::path> Copies(const fs::path& file) {
    const std::string base = file.filename().string();
    const std::string legacy = base + kSuffix;
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name == legacy || (name.size() > legacy.size() && name.rfind(base + ".", 0) == 0 && EndsWith(name, kSuffix)))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        if ((a == legacy) != (b == legacy)) return a == legacy;
        return a < b;
    });
    std::vector<fs::path> copies;
    for (const std::string& name : names) copies.push_back(file.parent_path() / name);
    return copies;
}

}  // namespace

fs::path SetAside(const fs::path& file, std::string& error) {
    // Two in the same millisecond: the later one is named a millisecond on, so names still sort by time.
    DateTime when = Clock::UtcNow();
    fs::path aside;
    std::error_code ec;
    do {
        aside = file.string() + "." + Stamp(when) + kSuffix;
        when = when.AddMilliseconds(1);
    } while (fs::exists(fs::symlink_status(aside, ec)));
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    fs::path wal = file.string() + "-wal";
    if (fs::exists(fs::symlink_status(wal, ec))) fs::rename(wal, aside.string() + "-wal", ec);
    fs::remove(file.string() + "-shm", ec);

    std::vector<fs::path> copies = Copies(file);
    for (std::size_t i = 0; i + kSetAsideCopies < copies.size(); ++i) {
        fs::remove(copies[i], ec);
        fs::remove(copies[i].string() + "-wal", ec);
    }
    return aside;
}

}  // namespace wl
