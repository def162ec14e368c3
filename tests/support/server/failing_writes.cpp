/*
 * Puts a VFS of its own in front of SQLite's default one, so that writes and syncs can be made to
 * fail on demand. The constructor registers it as the default; Open then pairs each file with the
 * system's file, and the wrappers forward to that one. Write and Sync first look at the shared
 * failure code, which FailWith sets. This state belongs to the whole program, so only one
 * FailingWrites may live at a time, and databases opened through it should be closed before it
 * goes.
 */
#include "support/server/failing_writes.hpp"

#include <atomic>
#include <cerrno>
#include <stdexcept>

#include <sqlite3.h>

namespace quorvane::server {
namespace {

/// The file of the default VFS lies right behind ours.
struct File {
    // Has to stay first: SQLite passes around a pointer to this base, and Real casts it back to
    // File.
    sqlite3_file base;
    sqlite3_file* real;
};

// The errno to fail with, or 0 to let writes through. Atomic, because the thread that sets it need
// not be the one that writes.
std::atomic<int> failure{0};
sqlite3_vfs* systemVfs = nullptr;
sqlite3_vfs shim{};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}

int Read(sqlite3_file* file, void* bytes, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), bytes, amount, offset);
}

// A failing write never reaches the real file. ENOSPC becomes SQLITE_FULL, as SQLite reports a
// full disk by a code of its own; others, such as EROFS, become SQLITE_IOERR_WRITE.
int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    if (const int error = failure.load(); error != 0) {
        errno = error;
        return error == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    }
    return Real(file)->pMethods->xWrite(Real(file), bytes, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    if (const int error = failure.load(); error != 0) {
        errno = error;
        return SQLITE_IOERR_FSYNC;
    }
    return Real(file)->pMethods->xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* result) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), result);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, pages);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

// SQLite uses the shared-memory methods from version 2 and Fetch and Unfetch from version 3, so
// the real files must offer them as well. The table below is filled by position and has to keep
// the order of the struct.
constexpr int MethodsVersion = 3;
const sqlite3_io_methods Methods{
    MethodsVersion,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

// SQLite allocates szOsFile bytes for each file, and the real file takes the part behind ours:
// with 8-byte pointers, File fills bytes 0 to 15 and the real one starts at 16.
int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* const ours = reinterpret_cast<File*>(file);
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    const int result = systemVfs->xOpen(systemVfs, name, ours->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so ours is set
    // exactly when the real file has methods to forward to.
    ours->base.pMethods = ours->real->pMethods != nullptr ? &Methods : nullptr;
    return result;
}

/// SQLite asks this for the reason of a failed write, which it keeps as the system's `errno`.
int LastError(sqlite3_vfs* vfs, int size, char* text) {
    if (const int error = failure.load(); error != 0) {
        return error;
    }
    return systemVfs->xGetLastError(vfs, size, text);
}

}  // namespace

FailingWrites::FailingWrites() {
    systemVfs = sqlite3_vfs_find(nullptr);
    if (systemVfs == nullptr || systemVfs->iVersion < 1) {
        throw std::runtime_error("SQLite has no default VFS");
    }
    // Copying keeps the system's functions for everything not replaced below, such as deleting
    // files and finding full paths.
    shim = *systemVfs;
    shim.zName = "quorvane-failing-writes";
    // Room for both files; without our part added, the real file would run past SQLite's
    // allocation.
    shim.szOsFile = static_cast<int>(sizeof(File)) + systemVfs->szOsFile;
    shim.pNext = nullptr;
    shim.xOpen = Open;
    shim.xGetLastError = LastError;
    // The 1 makes it the default, so databases opened from now on without naming a VFS go through
    // it.
    sqlite3_vfs_register(&shim, 1);
}

// Clears the failure first, so a later instance starts with writes passing, then makes the
// system's VFS the default again.
FailingWrites::~FailingWrites() {
    failure = 0;
    sqlite3_vfs_unregister(&shim);
    sqlite3_vfs_register(systemVfs, 1);
}

void FailingWrites::FailWith(int error) {
    failure = error;
}

}  // namespace quorvane::server
