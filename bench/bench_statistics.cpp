// Times what fresh planner statistics change on a ten-year file, and what the exit's compaction pays
// for them:
//   pelm_bench_statistics <ten-year.zpd> <copy.zpd> [runs]
// The copy is made from the ten-year file and given the statistics of the delivered file (those of
// the few tables that ship with rows), as a studio's file has after years of use that never
// refreshed them. Then: the plan and the time of the day lists, the calendar's day lists and the
// goods sales summary; the exit's compaction with its statistics step timed on its own; the same
// plans and times again; and a second compaction, on a day like any other (nothing stale). The
// copy is rewritten by each run; the ten-year file is never written.
#include "BenchKit.h"
#include "DatabaseFile.h"
#include "DatabaseSetup.h"
#include "PelmarDM.h"
#include "TableAccess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

using bench::Clock;
using bench::measure;
using bench::msSince;
using bench::Runs;
using pelm::DM;

struct Statement {
    const char* name;
    pelm::DataSet* ds;
    pelm::Params params;
};

// The rows of sqlite_stat1 of the file as the build delivers it.
std::vector<pelm::Record> deliveredStatistics(const QString& password)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("delivered.zpd"));
    const QString sql = QStringLiteral(PELM_SQL_DIR);
    pelm::createDatabaseFromScripts(path, password, {sql + QStringLiteral("/schema.sql"), sql + QStringLiteral("/seed.sql")});
    pelm::Connection c;
    c.setDatabase(path, password);
    c.open();
    pelm::TableAccess t(c);
    return t.allOf(QStringLiteral("select tbl, idx, stat from sqlite_stat1"));
}

QString plan(const Statement& s)
{
    QStringList lines;
    for (const pelm::Record& r : DM().allOf(QStringLiteral("explain query plan ") + s.ds->sql(), s.params))
        lines << r.text(QStringLiteral("detail"));
    return lines.join(QStringLiteral("; "));
}

// The statements' times under a header of their own, then how SQLite runs each.
void timeAll(const std::vector<Statement>& statements, int runs, const char* when)
{
    std::printf("%s %9s %9s %9s\n", bench::padded(when, 50).c_str(), "best ms", "median", "rows");
    QStringList plans;
    for (const Statement& s : statements) {
        size_t rows = 0;
        const Runs r = measure(runs, [&] { rows = s.ds->all(s.params).size(); });
        std::printf("%s %9.2f %9.2f %9zu\n", bench::padded(s.name, 50).c_str(), r.best(), r.median(), rows);
        plans << QStringLiteral("  plan of %1: %2").arg(QString::fromUtf8(s.name).section(QLatin1Char(' '), 0, 0), plan(s));
    }
    for (const QString& p : plans)
        std::printf("%s\n", qPrintable(p));
}

int run(const bench::Args& args)
{
    const QString password = pelm::defaultDatabasePassword();
    const std::vector<pelm::Record> delivered = deliveredStatistics(password);
    pelm::TpelmarDMForm dm;
    dm.mainADOC.setDatabase(args.path, password);
    dm.mainADOC.open();  // a file of an older layout is upgraded here, statistics and all
    {
        pelm::Transaction tx(dm.mainADOC);
        dm.exec(QStringLiteral("delete from sqlite_stat1"));
        for (const pelm::Record& r : delivered)
            dm.exec(QStringLiteral("insert into sqlite_stat1 (tbl, idx, stat) values (:t, :i, :s)"),
                    {{QStringLiteral("t"), r.value(QStringLiteral("tbl"))}, {QStringLiteral("i"), r.value(QStringLiteral("idx"))},
                     {QStringLiteral("s"), r.value(QStringLiteral("stat"))}});
        tx.commit();
    }
    // The planner reads the statistics when it connects.
    dm.mainADOC.close();
    dm.mainADOC.open();

    const QString day = QStringLiteral("2025-12-20");
    const QString next = QStringLiteral("2025-12-21");
    const std::vector<Statement> statements = {
        {"ADOQ_jtpzkh today's shoots", &dm.ADOQ_jtpzkh, {{"pzsj", day}}},
        {"ADOQ_jtxpkh today's selections", &dm.ADOQ_jtxpkh, {{"xpsj", day}}},
        {"ADOQ_jtqjkh today's pickups", &dm.ADOQ_jtqjkh, {{"qjsj", day}}},
        {"ADOQ_mtpzkh tomorrow's shoots", &dm.ADOQ_mtpzkh, {{"pzsj", next}}},
        {"ADOQ_mtxpkh tomorrow's selections", &dm.ADOQ_mtxpkh, {{"xpsj", next}}},
        {"ADOQ_mtqjkh tomorrow's pickups", &dm.ADOQ_mtqjkh, {{"qjsj", next}}},
        {"ADOQ_msrlpzkh a day's shoots", &dm.ADOQ_msrlpzkh, {{"pzsj", day}}},
        {"ADOQ_msrlxpkh a day's selections", &dm.ADOQ_msrlxpkh, {{"xpsj", day}}},
        {"ADOQ_msrlqjkh a day's pickups", &dm.ADOQ_msrlqjkh, {{"qjsj", day}}},
        {"ADOQ_msrlxnz a day's make-ups", &dm.ADOQ_msrlxnz, {{"time1", day}, {"time2", day + QStringLiteral(" 23:59:59")}}},
        {"ADOQ_msrlhszs a day's dress fittings", &dm.ADOQ_msrlhszs, {{"scsj", day}}},
        {"ADOQ_xsspcxhz a month's goods sold", &dm.ADOQ_xsspcxhz, {{"time1", QStringLiteral("2025-12-01")},
                                                                   {"time2", QStringLiteral("2025-12-31")}}},
    };
    std::printf("%s: %lld photo orders, %lld payments, %lld package goods lines, %lld sales lines; %d runs each\n",
                qPrintable(args.path), bench::count(QStringLiteral("摄影流程")), bench::count(QStringLiteral("交款明细")),
                bench::count(QStringLiteral("摄影套系商品")), bench::count(QStringLiteral("销售单明细")), args.runs);
    timeAll(statements, args.runs, "with the delivered statistics");

    // The exit's compaction, its statistics step timed apart.
    const QString file = dm.mainADOC.path();
    const QString temp = QFileInfo(file).dir().filePath(QStringLiteral("pelm1.zpd"));
    struct Exit {
        double totalMs = 0, statisticsMs = 0;
        qint64 before = 0, after = 0;  // rows of sqlite_stat1
    };
    const auto compact = [&] {
        Exit e;
        dm.closeAll();
        dm.mainADOC.close();
        const auto t0 = Clock::now();
        pelm::compactDatabaseFile(file, password, temp, [&](sqlite3* db, const pelm::TableCounts& rows) {
            e.before = rows.at(QStringLiteral("sqlite_stat1"));
            const auto s0 = Clock::now();
            pelm::refreshStaleStatistics(db, rows);
            e.statisticsMs = msSince(s0);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "select count(*) from sqlite_stat1", -1, &st, nullptr);
            e.after = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
            sqlite3_finalize(st);
        });
        e.totalMs = msSince(t0);
        dm.mainADOC.open();
        return e;
    };
    const Exit firstExit = compact();
    timeAll(statements, args.runs, "after an exit");
    const Exit nextExit = compact();
    std::printf("%s %9s %9s %9s %9s\n", bench::padded("exit's compaction", 50).c_str(), "whole ms", "stats ms", "before",
                "after");
    for (const auto& [what, e] : {std::pair{"first exit, with the delivered statistics", firstExit},
                                  std::pair{"the next exit, nothing stale", nextExit}})
        std::printf("%s %9.0f %9.0f %9lld %9lld\n", bench::padded(what, 50).c_str(), e.totalMs, e.statisticsMs, e.before,
                    e.after);
    std::printf("(before, after: rows of sqlite_stat1; %d runs of each statement)\n", args.runs);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::benchMain(argc, argv, {"pelm_bench_statistics", "<ten-year.zpd> <copy.zpd> [runs]", 7, {}, true}, run);
}
