#pragma once

#include <QString>

namespace pelm {

// The running program's hold on its database file, so that a second copy of the program started on the
// same file (on this machine or through a shared folder) stops before it reads or writes anything: two
// copies on one file undo each other's payments and goods lines.
// The hold is a lock of the operating system on a companion file beside the database ("pelm.zpd.lock"),
// never on the database file itself, which the compaction and the restore replace by a rename. The
// system lets go of it when the process ends in any way, so a crash leaves nothing to clear away.
class DatabaseLock {
public:
    DatabaseLock() = default;
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    // Takes the hold on the database file at `databaseFile`. Returns the refusal to show when another
    // program holds it, or when its companion cannot be opened in a folder the program may write. Empty
    // when the hold is taken, and also when there is nothing the program could write (no such file, a
    // folder it may not write): the opening of the database then says why it cannot go on.
    QString hold(const QString& databaseFile);
    bool held() const { return fd_ >= 0; }
    void release();

    static QString companionPath(const QString& databaseFile);

private:
    int fd_ = -1;
};

// The start-up's first step: takes the hold for the whole run, or shows why not (a message box) and
// returns false.
bool HoldDatabaseFile(DatabaseLock& lock, const QString& databaseFile);

} // namespace pelm
