// What the fuzz targets share: a scratch folder for the files a reader opens, the input cut into fields, and a
// check that stops the run loudly (a broken promise of a reader counts as a finding, like a crash).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/Debug.h"

namespace wlfuzz {

// Stops the run with the broken promise named; libFuzzer keeps the input that did it.
#define WL_FUZZ_CHECK(cond, what)                                                   \
    do {                                                                            \
        if (!(cond)) {                                                              \
            std::fprintf(stderr, "fuzz check failed: %s (%s)\n", what, #cond);      \
            std::abort();                                                           \
        }                                                                           \
    } while (0)

// One folder per process, in memory where the machine has one, emptied by Fresh().
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "wl-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        wl::Debug::SetConsoleEnabled(false);  // readers warn about bad input on every run; that is their job
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Scratch(), ec);
        });
        return std::filesystem::path(pattern);
    }();
    return dir;
}

// The scratch folder, emptied.
inline const std::filesystem::path& Fresh() {
    const auto& dir = Scratch();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(entry.path(), ec);
    return dir;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The input cut at every NUL byte into at least `count` fields (missing ones are empty; the last takes the rest).
inline std::vector<std::string> Fields(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::string_view all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> out;
    while (out.size() + 1 < count) {
        auto nul = all.find('\0');
        if (nul == std::string_view::npos) break;
        out.emplace_back(all.substr(0, nul));
        all.remove_prefix(nul + 1);
    }
    out.emplace_back(all);
    out.resize(count);
    return out;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace wlfuzz
