/*
 * Works on the database as a whole file: compacts it in place, copies it for the automatic and the
 * manual backup, swaps a backup in, and empties the business tables. Compaction and restore close
 * the data module's connection first, because a rename puts another file in its place, while the
 * manual backup leaves it open. At exit the order is compaction, dated copy, pruning, and a failed
 * step stops the ones after it. UserError from the file operations ends here as a bool, an enum
 * value or a message text, where an empty text means success.
 */
#include "Maintenance.h"

#include "DatabaseFile.h"
#include "DbError.h"
#include "InstallSettings.h"
#include "PelmarDM.h"
#include "Ui.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

namespace pelm {

namespace {

// The one slot for an override, created on first use, so it is ready whatever the order of static
// initialisation. It starts empty, and creationDate() then falls back to FileCreationDate().
CreationDateSource& creationDateSource()
{
    static CreationDateSource source;
    return source;
}

QDate creationDate(const QFileInfo& file)
{
    const CreationDateSource& source = creationDateSource();
    return source ? source(file) : FileCreationDate(file);
}

// The question box that asked has closed: the windows it covered are drawn again, so the screen
// shows the program as it is while the work runs (it handles no events until then).
void repaintWindowsNow()
{
    // User input stays queued, so a click or key cannot start something in a window that is only
    // being redrawn. repaint() then paints at once instead of waiting for the event loop, which
    // does not run during the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

QString CompactionTempPath(const QString& databaseFile)
{
    return QFileInfo(databaseFile).dir().filePath(QStringLiteral("pelm1.zpd"));
}

QString CompactionFailedMessage()
{
    return QStringLiteral("压缩失败,可能是其它程序也打开了此数据库，请退出其它程序后再试。");
}

bool CompactDataModuleFile(bool refreshStatistics)
{
    TpelmarDMForm& dm = DM();
    // Both closes come before the compaction: the compacted copy replaces the file by a rename,
    // and a connection still open would go on holding the old one. The path is still read from the
    // closed connection.
    dm.closeAll();
    dm.mainADOC.close();
    const QString file = dm.mainADOC.path();
    // UserError alone becomes false; another exception passes on to the caller.
    try {
        compactDatabaseFile(file, Installation().databasePassword, CompactionTempPath(file),
                            refreshStatistics ? StatisticsStep(refreshStaleStatistics) : StatisticsStep());
        return true;
    } catch (const UserError&) {
        return false;
    }
}

bool CompactDatabaseFile(QWidget* parent)
{
    if (CompactDataModuleFile())
        return true;
    ui::warn(parent, CompactionFailedMessage());
    return false;
}

QString DefaultAutoBackupFolder()
{
    return QDir::home().filePath(QStringLiteral("qvbak"));
}

QString AutoBackupFolder()
{
    const QString folder = Installation().autoBackupFolder;
    return folder.isEmpty() ? DefaultAutoBackupFolder() : folder;
}

QString AutoBackupFileName(const QDate& day)
{
    // The name depends on the day alone, so a second exit on the same day writes to the same file.
    return QStringLiteral("pelm") + day.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".zpb");
}

QDate FileCreationDate(const QFileInfo& file)
{
    const QDateTime born = file.birthTime();
    // The conversion to universal time can shift the day: a file born at 02:00 on 5 March in UTC+8
    // counts as 4 March.
    return (born.isValid() ? born : file.lastModified()).toUTC().date();
}

void setCreationDateSource(CreationDateSource source)
{
    creationDateSource() = std::move(source);
}

QStringList PruneAutomaticBackups(const QString& folder, const QDate& today)
{
    QStringList deleted;
    // The comparison below is strict, so the boundary day is kept: with today 10 March, a file
    // created on 7 March stays and one of 6 March goes.
    const QDate oldestKept = today.addDays(-3);
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList({QStringLiteral("*.zpb")},
                                                    QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            continue;
        // The creation date decides, not the day in the file name. A file that cannot be removed
        // is passed over and left out of the result.
        if (creationDate(entry) < oldestKept && QFile::remove(entry.absoluteFilePath()))
            deleted << entry.fileName();
    }
    return deleted;
}

AutoBackupResult WriteAutomaticBackup(const QString& databaseFile, const QString& password, const QString& folder,
                                      const QDate& today)
{
    // mkpath also creates missing parent folders, and succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return AutoBackupResult::NoFolder;
    try {
        copyDatabaseFile(databaseFile, password, QDir(folder).filePath(AutoBackupFileName(today)));
    } catch (const UserError&) {
        return AutoBackupResult::CopyFailed;  // the older copies are all there is: keep them
    }
    PruneAutomaticBackups(folder, today);
    return AutoBackupResult::Written;
}

bool CompactAndBackupOnExit()
{
    // Declared outside the inner scope so that the hourglass is gone before the warning box opens,
    // while the result is still at hand.
    bool compacted = false;
    {
        // No wait window and no status text at exit: the hourglass says the program is at work.
        const WaitCursor wait;
        repaintWindowsNow();
        // Every exit rewrites the file: its planner statistics follow it as it grows.
        compacted = CompactDataModuleFile(true);
        // The copy's own result does not change what is returned: false stands for a failed
        // compaction.
        if (compacted)
            WriteAutomaticBackup(DM().mainADOC.path(), Installation().databasePassword, AutoBackupFolder(), ui::today());
    }
    if (!compacted) {
        ui::warn(nullptr, CompactionFailedMessage());
        return false;
    }
    // Data access since the compaction would have opened the connection again, so it is closed
    // once more.
    DM().mainADOC.close();
    return true;
}

QString DefaultBackupFolder()
{
    return QDir(ProgramFolder()).filePath(QStringLiteral("backup"));
}

QString ManualBackupFile(const QString& folder)
{
    return folder + QStringLiteral("/pelm.zpb");
}

QString BackupDatabaseTo(const QString& target)
{
    const QFileInfo folder(QFileInfo(target).absolutePath());
    if (!folder.isDir())
        return QStringLiteral("备份路径不存在：%1").arg(QDir::toNativeSeparators(folder.filePath()));
    try {
        copyDatabaseFile(DM().mainADOC.path(), Installation().databasePassword, target);
        return {};
    } catch (const UserError& e) {
        return QStringLiteral("备份失败：%1").arg(e.message());
    }
}

// Works in three stages: the source is checked, a copy of it is opened on trial, and the copy is
// renamed over the database. The live connection is closed just before the last stage, so a
// refusal in the first two leaves it as it was.
QString RestoreDatabaseFrom(const QString& source)
{
    const QString password = Installation().databasePassword;
    const QString unchanged = QStringLiteral("\n不能恢复，数据库没有改动。");
    const FileCheck check = checkDatabaseFile(source, password, true);
    if (!check.ok())
        return describeProblem(check.problem, source) + unchanged;
    TpelmarDMForm& dm = DM();
    const QString database = dm.mainADOC.path();
    // The copy lies in the database's own folder, so the later rename stays within one file
    // system. For "x.zpd" it is "x.zpd.restore".
    const QString incoming = database + QStringLiteral(".restore");
    try {
        copyDatabaseFile(source, password, incoming);
        // The copy must open as the program opens its file (an older one is brought up to date here),
        // before it takes the database's place.
        Connection probe;
        probe.setDatabase(incoming, password);
        probe.open();
        // Closed before the rename, so that the probe no longer holds the file being moved.
        probe.close();
    } catch (const UserError& e) {
        QFile::remove(incoming);
        return e.message() + unchanged;
    }
    dm.closeAll();
    dm.mainADOC.close();
    try {
        replaceByRename(incoming, database);
    } catch (const UserError& e) {
        QFile::remove(incoming);
        return e.message() + unchanged;
    }
    dm.mainADOC.open();
    return {};
}

const QStringList& CleanedTables()
{
    // The names are split at single spaces, so a table name may not contain one. The space that
    // ends a line of the literal keeps its last name apart from the first of the next line.
    static const QStringList tables = QStringLiteral(
        "单项收入 单项收入明细 兑换商品记录 固定费用支出 婚礼摄像 婚纱租售 交款明细 进货单明细 客户状态 拍照服务人员 "
        "摄影流程 摄影套系商品 摄影替换商品 摄影增加商品 退单客户 现金支出 销售单明细 新娘妆 员工处罚 员工奖励 值柜 "
        "客户调查满意度")
                                          .split(QLatin1Char(' '));
    return tables;
}

void CleanBusinessData()
{
    TpelmarDMForm& dm = DM();
    // A delete that throws leaves the function before commit() is reached.
    Transaction tx(dm.mainADOC);
    for (const QString& table : CleanedTables())
        dm.exec(QStringLiteral("delete from [%1]").arg(table));  // names from the fixed list above
    tx.commit();
}

} // namespace pelm
