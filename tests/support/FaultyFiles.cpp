/*
 * Wraps SQLite's default file layer so that reads or writes can be made to fail on demand. The
 * constructor registers the wrapper as the default layer, vfsOpen pairs each opened file with a
 * file of the real layer, and the file functions forward to that one. Reads and writes first ask
 * failing() about the fault held in the single shared Layer, which arm() and disarm() change.
 */
#include "FaultyFiles.h"

#include <cassert>
#include <optional>
#include <sqlite3.h>

namespace pelm::test {

namespace {

struct Fault {
    FaultyFiles::Call call;
    int code;
};

struct Layer {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    std::optional<Fault> fault;
};

Layer& layer()
{
    static Layer l;
    return l;
}

// The real layer's file follows the wrapper in the same allocation.
struct File {
    // Must stay the first member: SQLite passes a sqlite3_file pointer, which is cast back to
    // File.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f)
{
    return reinterpret_cast<File*>(f)->real;
}

bool failing(FaultyFiles::Call call, int* code)
{
    // The code is written only on a match, so callers read it only after true. A fault is not used
    // up: with Write armed, every write on every open file fails until disarm(), while reads still
    // go through.
    const std::optional<Fault>& f = layer().fault;
    if (!f || f->call != call)
        return false;
    *code = f->code;
    return true;
}

int fileClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int fileRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at)
{
    int code;
    return failing(FaultyFiles::Call::Read, &code) ? code : real(f)->pMethods->xRead(real(f), buf, n, at);
}
int fileWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at)
{
    int code;
    return failing(FaultyFiles::Call::Write, &code) ? code : real(f)->pMethods->xWrite(real(f), buf, n, at);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int fileSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int fileLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int fileCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fileDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }

// Version 1: no shared memory and no memory mapping, which a rollback journal does not need.
const sqlite3_io_methods kMethods = {1,           fileClose,      fileRead,  fileWrite, fileTruncate, fileSync,
                                     fileSize,    fileLock,       fileUnlock, fileCheckReservedLock,
                                     fileControl, fileSectorSize, fileDeviceCharacteristics,
                                     nullptr,     nullptr,        nullptr,   nullptr,   nullptr,      nullptr};

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    File* file = reinterpret_cast<File*>(f);
    // One File past the start is the space that szOsFile reserved for the real layer's file.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // Cleared so that an open which fails without setting methods leaves null for the test below.
    file->real->pMethods = nullptr;
    sqlite3_vfs* realVfs = layer().real;
    const int rc = realVfs->xOpen(realVfs, name, file->real, flags, outFlags);
    // SQLite calls xClose even after a failed open if methods are set, so the wrapper has methods
    // exactly when the real file does.
    file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
    return rc;
}

} // namespace

FaultyFiles::FaultyFiles()
{
    Layer& l = layer();
    assert(!l.real);
    l.real = sqlite3_vfs_find(nullptr);
    // The copy keeps the real layer's other functions, such as deleting files; only opening is
    // replaced.
    l.vfs = *l.real;
    l.vfs.zName = "faulty-files";
    l.vfs.szOsFile = int(sizeof(File)) + l.real->szOsFile;
    l.vfs.xOpen = vfsOpen;
    l.fault.reset();
    sqlite3_vfs_register(&l.vfs, 1);
}

FaultyFiles::~FaultyFiles()
{
    Layer& l = layer();
    sqlite3_vfs_unregister(&l.vfs);
    sqlite3_vfs_register(l.real, 1);
    // Null again, so the next instance passes the constructor's assert.
    l.real = nullptr;
    l.fault.reset();
}

void FaultyFiles::arm(Call call, int code)
{
    layer().fault = Fault{call, code};
}

void FaultyFiles::disarm()
{
    layer().fault.reset();
}

} // namespace pelm::test
