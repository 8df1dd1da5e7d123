#pragma once

#include <QDate>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace pelm {

// Backup, restore, compaction and cleaning of the database file, and the automatic copy at exit:
// the rules beside the maintenance windows, with no widget in the way.

// The temporary file of a compaction: "pelm1.zpd" beside the database file.
QString CompactionTempPath(const QString& databaseFile);

// The message of every failed compaction.
QString CompactionFailedMessage();

// Compacts the data module's database file: closes the connection, compacts into "pelm1.zpd" with the
// same key, checks the copy and puts it in place with one rename. False on failure, with the file as
// it was; nothing is shown. The connection stays closed either way; the next data access opens it.
// `refreshStatistics` (the exit's compaction): the checked copy's stale planner statistics are
// gathered anew before it goes in (refreshStaleStatistics); when that fails it goes in without them.
bool CompactDataModuleFile(bool refreshStatistics = false);
// The same, showing the compaction-failed message (exclamation icon) when it fails.
bool CompactDatabaseFile(QWidget* parent = nullptr);

// The folder of the automatic copies: the INI setting [backup] AutoBackupFolder, else "qvbak" in the
// user's home.
QString DefaultAutoBackupFolder();
QString AutoBackupFolder();
// "pelm" + the day as yymmdd + ".zpb": pelm251231.zpb for 31 December 2025.
QString AutoBackupFileName(const QDate& day);

// The day a file was created, as a calendar date in universal time: its birth time where the file
// system keeps one (ext4 does, and Qt reads it), otherwise its last modification.
QDate FileCreationDate(const QFileInfo& file);
using CreationDateSource = std::function<QDate(const QFileInfo&)>;
// Tests put their own dates in place of the file system's (nullptr restores FileCreationDate).
void setCreationDateSource(CreationDateSource source);

// Deletes every "*.zpb" file of the folder (never a folder, never another file) created before
// today - 3 days. Returns the names of the files deleted.
QStringList PruneAutomaticBackups(const QString& folder, const QDate& today);

enum class AutoBackupResult { Written, NoFolder, CopyFailed };
// Today's automatic copy: creates the folder when missing (no folder: nothing more is done), writes a
// checked copy of the database under today's name (replacing one of the same day), and prunes the old
// copies only once that copy is in place. Nothing is shown.
AutoBackupResult WriteAutomaticBackup(const QString& databaseFile, const QString& password, const QString& folder,
                                      const QDate& today);

// The default folder of the manual backup and of the restore: "backup" in the program's folder.
QString DefaultBackupFolder();
// The manual backup's file: the folder as typed, "/" and "pelm.zpb".
QString ManualBackupFile(const QString& folder);

// Writes a checked, consistent copy of the data module's database to `target` while the connection
// stays open. Returns the reason it failed, or an empty text.
QString BackupDatabaseTo(const QString& target);

// Replaces the data module's database by the file at `source` once it has been checked to open with
// the installation's password, to hold this system's tables, to be whole and not to come from a newer
// program; the copy goes in with one rename and the connection is opened again (an older file is
// brought up to date as on every opening). Returns the reason it was refused or failed, with the
// database unchanged, or an empty text.
QString RestoreDatabaseFrom(const QString& source);

// The business tables the cleaning empties, in the order it empties them.
const QStringList& CleanedTables();
// Empties them in one transaction: all of them or none.
void CleanBusinessData();

} // namespace pelm
