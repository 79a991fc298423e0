// The shared record of failed writes.
#include "platform/storage/SaveHealth.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/engine/base/Statics.h"

namespace wl {
namespace {

// Keeps one process-wide list of the files whose latest write failed, and a running count of
// failures, behind a single mutex. Failed adds a file or updates its reason, and Succeeded takes
// it off the list but leaves the count alone. The readers return copies, so a caller can go
// through the list without holding the lock.
struct State {
    std::mutex mutex;
    std::vector<SaveHealth::Problem> problems;
    std::uint64_t failures = 0;
};

// Built on the first call, so code that runs during static initialization finds it ready.
State& S() {
    static State s;
    return s;
}

StaticReset reset{[] {
    std::lock_guard lock(S().mutex);
    S().problems.clear();
    S().failures = 0;
}};

}  // namespace

void SaveHealth::Failed(const std::string& file, const std::string& reason) {
    std::lock_guard lock(S().mutex);
    auto& list = S().problems;
    auto it = std::find_if(list.begin(), list.end(), [&](const Problem& p) { return p.file == file; });
    // A repeated failure changes the reason in place, so the file keeps its position in the list.
    if (it == list.end())
        list.push_back({file, reason});
    else
        it->reason = reason;
    // A file that fails three times in a row is one problem but three failures.
    ++S().failures;
}

void SaveHealth::Succeeded(const std::string& file) {
    std::lock_guard lock(S().mutex);
    auto& list = S().problems;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Problem& p) { return p.file == file; }), list.end());
}

std::vector<SaveHealth::Problem> SaveHealth::Problems() {
    std::lock_guard lock(S().mutex);
    return S().problems;
}

bool SaveHealth::Healthy() {
    std::lock_guard lock(S().mutex);
    return S().problems.empty();
}

std::uint64_t SaveHealth::FailureCount() {
    std::lock_guard lock(S().mutex);
    return S().failures;
}

std::string SaveHealth::ReasonForErrno(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "the disk is full";
        case EROFS:
        case EACCES:
        case EPERM:
            return "its files are read-only";
        default:
            return std::string("the disk reports \"") + std::strerror(error) + "\"";
    }
}

}  // namespace wl
