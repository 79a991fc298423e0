// Whether the player's data is reaching the disk: every store reports each write of a file here, from any thread,
// so the game can tell the player at once and the quit can say what could not be saved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wl {

class SaveHealth {
public:
    // The latest write of `file` failed; `reason` is how a player would say it ("the disk is full").
    static void Failed(const std::string& file, const std::string& reason);
    // The latest write of `file` went through: an earlier failure of it is over.
    static void Succeeded(const std::string& file);

    struct Problem {
        std::string file, reason;
    };
    // Files whose latest write failed, oldest failure first.
    static std::vector<Problem> Problems();
    static bool Healthy();
    // Counts every failure reported so far; a watcher compares it with the last count it saw.
    static std::uint64_t FailureCount();

    // The reason for an errno value of a failed write.
    static std::string ReasonForErrno(int error);
};

}  // namespace wl
