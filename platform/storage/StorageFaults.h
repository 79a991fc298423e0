// Faults of the player's data folder that are not damage: a full disk, a file that may not be read, an I/O error.
#pragma once

#include <optional>
#include <string>

namespace wl {

// A store or database that meets such a fault reports it here and leaves its file as it is. While a fault is
// reported, no store or database writes anything: a file that could not be read must not be saved over with
// defaults, and a full disk must not cut a save in half. The fault lasts for the run; the next start looks
// again. Any thread may report; the first fault is the one kept.
class StorageFaults {
public:
    enum class Kind { DiskFull, NoAccess, IoError };
    struct Fault {
        Kind kind;
        std::string file;    // the file it was met on
        std::string detail;  // the system's or SQLite's own words
    };

    // The fault an errno value stands for; none for errors that say nothing about the folder.
    static std::optional<Kind> FromErrno(int error);
    // How a player would say it: "the disk is full", "a file may not be read", "the disk reports an error".
    static std::string Reason(Kind kind);
    static void Report(Kind kind, const std::string& file, const std::string& detail);
    static std::optional<Fault> First();
    static bool Any();
    // Back to no fault (what wl::ResetAllStatics does).
    static void Clear();
};

}  // namespace wl
