// A full disk for SQLite, for the length of a scope: a file-system shim installed as SQLite's default that fails
// what a full disk fails. Growing the shared-memory index of a write-ahead log gives "disk I/O error" with
// ENOSPC behind it (what SQLite reports when it cannot make its "-shm" file), and writes give SQLITE_FULL.
#pragma once

#include <sqlite3.h>

#include <cerrno>

namespace wltest {

// Puts a thin layer between SQLite and its default file system, so that databases opened while the
// object lives can be read and locked but not written. Opening a file goes to the real file system
// first and then wraps the result. From there most calls are forwarded to the wrapped file, while
// writes and shared-memory mapping fail without reaching it. Connections opened through the shim
// must be closed before the object goes, as they keep using its members.
class FullDisk {
public:
    FullDisk() {
        base_ = sqlite3_vfs_find(nullptr);
        // Starting from a copy keeps the real file system's other entries, such as delete and
        // access; just the fields set below differ.
        vfs_ = *base_;
        vfs_.zName = "wltest-full-disk";
        // SQLite allocates this many bytes for each file, so the block must hold the wrapper and,
        // right behind it, the real file system's own file object.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = Open;
        vfs_.pNext = nullptr;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDisk() { sqlite3_vfs_unregister(&vfs_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    // SQLite's file pointer is cast to this type, so `self` must stay the first member.
    struct File {
        sqlite3_file self;
        sqlite3_file* real;
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        auto* self = static_cast<FullDisk*>(vfs->pAppData);
        auto* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        file->self.pMethods = nullptr;
        int rc = self->base_->xOpen(self->base_, name, file->real, flags, outFlags);
        // SQLite calls xClose on a file whose method table is set, even after a failed open. The
        // table is therefore filled in only when there is a real open file to forward to.
        if (rc == SQLITE_OK && file->real->pMethods) file->self.pMethods = &kMethods;
        return rc;
    }
    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
        return Real(f)->pMethods->xRead(Real(f), p, n, at);
    }
    // Fails even when the write would overwrite existing bytes, not just when the file would grow.
    static int Write(sqlite3_file*, const void*, int, sqlite3_int64) {
        errno = ENOSPC;
        return SQLITE_FULL;
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
    static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
    static int ShmMap(sqlite3_file*, int, int, int, void volatile** out) {
        *out = nullptr;
        errno = ENOSPC;
        return SQLITE_IOERR_SHMSIZE;
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
    static int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
        *out = nullptr;  // no memory-mapped reads: every read goes through Read
        (void)f, (void)at, (void)n;
        return SQLITE_OK;
    }
    // Fetch hands out no pages, so there is nothing to release.
    static int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

    // Entries follow the field order of SQLite's struct. The leading 3 is the interface version,
    // which tells SQLite that the shared-memory and fetch entries are present.
    static constexpr sqlite3_io_methods kMethods = {
        3,         Close,     Read,       Write,    Truncate, Sync,    FileSize,   Lock,
        Unlock,    CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics,
        ShmMap,    ShmLock,   ShmBarrier, ShmUnmap, Fetch,    Unfetch,
    };

    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
};

}  // namespace wltest
