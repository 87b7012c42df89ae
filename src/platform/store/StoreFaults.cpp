/*
 * Counts the store's fault points and, at the armed one, ends the process or makes that operation
 * fail. Hit is the one counter, called by the store for its own operations and by the wrappers
 * here that close, write, truncate or sync a file; the other wrappers just forward. They form an
 * SQLite file layer, copied from the default one, that puts a small header before each real file.
 * Arming has to come before a database is opened, since the store chooses its layer at that
 * moment.
 */
#include "platform/store/StoreFaults.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Absolute position in the process-wide count, not a number of points left; 0 means disarmed.
int armedPoint = 0;
int pointsSeen = 0;
StoreFaults::Action armedAction = StoreFaults::Action::Exit;
bool environmentRead = false;

constexpr const char* LayerName = "zemra-faults";

// A file of the counting layer: our header, then the real file.
struct FaultFile {
    // Has to stay the first member: SQLite passes a sqlite3_file pointer, which Real casts back to
    // FaultFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->real; }

int Close(sqlite3_file* f) {
    // The real file is closed even when a failure is simulated, so its handle does not leak; only
    // the result changes.
    bool failed = StoreFaults::Hit();
    int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
    return failed ? SQLITE_IOERR_CLOSE : rc;
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (StoreFaults::Hit()) return SQLITE_IOERR_WRITE;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (StoreFaults::Hit()) return SQLITE_IOERR_TRUNCATE;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (StoreFaults::Hit()) return SQLITE_IOERR_FSYNC;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

const sqlite3_io_methods Methods = {3,     Close,       Read,      Write,    Truncate,    Sync,
                                    FileSize, Lock,     Unlock,    CheckReservedLock,     FileControl,
                                    SectorSize, DeviceCharacteristics, ShmMap, ShmLock,   ShmBarrier,
                                    ShmUnmap, Fetch,    Unfetch};

sqlite3_vfs layer;

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* under = static_cast<sqlite3_vfs*>(vfs->pAppData);
    auto* wrapped = reinterpret_cast<FaultFile*>(file);
    // SQLite allocates szOsFile bytes for file; FileLayer sets that to our header plus the real
    // layer's size, so the real file fits right behind the header.
    wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    std::memset(wrapped->real, 0, static_cast<std::size_t>(under->szOsFile));
    // Passes under, not vfs, because the copied layer's pAppData no longer holds what the default
    // layer put there.
    int rc = under->xOpen(under, name, wrapped->real, flags, outFlags);
    // Without real methods the file is not open and must not be closed.
    wrapped->base.pMethods = wrapped->real->pMethods ? &Methods : nullptr;
    return rc;
}
}  // namespace

void StoreFaults::Arm(int point, Action action) {
    // With 5 points already seen, Arm(3, ...) fires at the 8th.
    armedPoint = point > 0 ? pointsSeen + point : 0;
    armedAction = action;
}

void StoreFaults::ArmFromEnvironment() {
    if (environmentRead) return;
    environmentRead = true;
    const char* at = std::getenv(AtVariable);
    if (!at || !*at) return;
    const char* mode = std::getenv(ModeVariable);
    // A mode other than exactly "fail" means Exit; text that is no number becomes 0 in atoi and
    // disarms.
    Arm(std::atoi(at), mode && std::string(mode) == "fail" ? Action::Fail : Action::Exit);
}

bool StoreFaults::Armed() { return armedPoint > 0; }

bool StoreFaults::Hit() {
    if (armedPoint <= 0) return false;
    // The test for equality makes the fault fire once: later operations succeed again, while Armed
    // stays true.
    if (++pointsSeen != armedPoint) return false;
    if (armedAction == Action::Exit) _exit(ExitCode);
    return true;
}

const char* StoreFaults::FileLayer() {
    if (sqlite3_vfs_find(LayerName)) return LayerName;
    sqlite3_vfs* under = sqlite3_vfs_find(nullptr);
    layer = *under;
    layer.iVersion = under->iVersion < 3 ? under->iVersion : 3;
    layer.szOsFile = static_cast<int>(sizeof(FaultFile)) + under->szOsFile;
    layer.zName = LayerName;
    layer.pAppData = under;
    layer.pNext = nullptr;
    layer.xOpen = Open;
    // The 0 keeps the default layer as default, so only connections that name this one are
    // counted.
    sqlite3_vfs_register(&layer, 0);
    return LayerName;
}
