// The fault of the data folder met in this run, if any.
#include "platform/storage/StorageFaults.h"

#include <cerrno>
#include <mutex>

#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"

namespace wl {
namespace {

// Keeps one fault for the whole process behind a mutex: the first Report is stored and logged, and
// later ones are dropped until Clear empties the slot. Readers get a copy, so nothing guarded is
// used outside the lock.
std::mutex mutex;
std::optional<StorageFaults::Fault> first;

StaticReset resetFaults{[] { StorageFaults::Clear(); }};

}  // namespace

std::optional<StorageFaults::Kind> StorageFaults::FromErrno(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return Kind::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return Kind::NoAccess;
        case EIO:
        case EISDIR:
        case ENOTDIR:
        case ELOOP:
        case ENXIO: return Kind::IoError;
        // Other errors, such as ENOENT for a missing file, give no fault.
        default: return std::nullopt;
    }
}

std::string StorageFaults::Reason(Kind kind) {
    switch (kind) {
        case Kind::DiskFull: return "the disk is full";
        case Kind::NoAccess: return "a file may not be read";
        case Kind::IoError: break;
    }
    return "the disk reports an error";
}

void StorageFaults::Report(Kind kind, const std::string& file, const std::string& detail) {
    {
        std::lock_guard lock(mutex);
        // Returns before the log call too, so repeated faults do not fill the log.
        if (first) return;
        first = Fault{kind, file, detail};
    }
    // Logged after the lock is released; the mutex is not recursive, so a log handler that asked
    // for First() would otherwise deadlock.
    Debug::LogError("Storage: " + file + ": " + detail + "; nothing is written to the data folder in this run");
}

std::optional<StorageFaults::Fault> StorageFaults::First() {
    std::lock_guard lock(mutex);
    return first;
}

bool StorageFaults::Any() { return First().has_value(); }

void StorageFaults::Clear() {
    std::lock_guard lock(mutex);
    first.reset();
}

}  // namespace wl
