// Times the data layer against the same SQL run through bare SQLite calls: pelm_bench <db.zpd> [rounds]
// The bare side is what any program would write: its own connection to the same file, opened as the
// program opens its own (same threading mode, key, cipher settings and page cache size),
// sqlite3_column_* calls for every value of every row. Each operation runs in paired rounds, data
// layer then bare, and reports both medians, the median of the rounds' ratios and what that ratio
// says (within 15 % either way: at parity). Peak memory is measured in child processes, one operation each, so that one
// side's allocations never count against the other.
#include "BareSqlite.h"
#include "DatabaseSetup.h"
#include "DbError.h"
#include "Filter.h"
#include "PelmarDM.h"
#include "SchemaUpgrade.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <sqlite3.h>

namespace {

using Clock = std::chrono::steady_clock;
using BenchParams = std::vector<std::pair<QString, QVariant>>;

// steady_clock never jumps when the system time is set, so a difference cannot come out negative.
double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Takes its own copy because it sorts, which leaves the rounds of the caller in their order. An
// even count gives the mean of the middle two: {1, 2, 3, 10} gives 2.5. The list must not be
// empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The highest resident size the process has had so far, in kB; 0 when the file or the line is not
// there. It never falls when memory is freed, so it can be read after the work is done.
long peakKb()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// Times are worth comparing only when both sides did the same work, so a difference ends the
// program at once. The table is printed at the very end, so after a failed check there is none.
void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "pelm_bench: the data layer and bare SQLite disagree on %s\n", what);
        std::exit(1);
    }
}

using bench::BareDb;
using bench::Stmt;
using bench::Tally;

// ---------------------------------------------------------------- data layer

bool isNumeric(pelm::ColumnKind k)
{
    using K = pelm::ColumnKind;
    // The layer side sorts values by the kind of their column, the bare side by the storage type
    // SQLite reports. The tallies are compared afterwards, so a kind missing here would count
    // numbers as texts and fail the check.
    return k == K::Integer || k == K::Real || k == K::Money || k == K::Boolean;
}

// Reads the current row by field name, as the windows do.
void readRow(const pelm::DataSet& ds, const QStringList& names, const std::vector<bool>& numeric, Tally& t)
{
    ++t.rows;
    // Looking each field up by its name is part of what is timed. numeric runs parallel to names,
    // so both must come from the same data set. An empty text counts as nothing, as it does on the
    // bare side.
    for (int i = 0; i < names.size(); ++i) {
        const pelm::Field f = ds.field(names[i]);
        if (numeric[i])
            t.numbers += f.asFloat();
        else if (!f.asString().isEmpty())
            ++t.texts;
    }
}

void readRecord(const pelm::Record& r, const QStringList& names, const std::vector<bool>& numeric, Tally& t)
{
    // Counts exactly as readRow does, but from a record that stands apart from the current row of
    // a data set, so both ways of looking up can be held against the same bare tally.
    ++t.rows;
    for (int i = 0; i < names.size(); ++i) {
        const pelm::Field f = r.field(names[i]);
        if (numeric[i])
            t.numbers += f.asFloat();
        else if (!f.asString().isEmpty())
            ++t.texts;
    }
}

// ---------------------------------------------------------------- the SQL of the windows

const QString kOrdersSql = QStringLiteral("select * from [摄影流程] order by [会员编号]");
// SQLite numbers named parameters in the order they first appear, so :time1 is 1 and :time2 is 2.
// The bare side binds by those numbers, and swapping the conditions would swap its dates.
const QString kPaymentsSql = QStringLiteral("select * from [交款明细] where [交款时间]>=:time1 and [交款时间]<=:time2");
const QString kListA = QStringLiteral(
    "select [客户编号],[手工编号],[会员编号],[女宾姓名],[男宾姓名],[套系名称],[套系价格],[结婚日期],[女宾固定电话],"
    "[女宾手机],[男宾电话],[男宾手机],[通信地址],[工作单位],[预约时间],[拍照时间],[选片时间],[取件时间],[选片张数],"
    "[预约收款],[拍照收款],[选片收款],[取件收款],[制单人] from [摄影流程] order by [会员编号]");
// <>0 is not true for NULL, so an order with no value in 欠款 is left out, while a negative one is
// listed.
const QString kListB = QStringLiteral(
    "select [客户编号],[手工编号],[会员编号],[男宾姓名],[女宾姓名],[预约],[拍照],[选片],[取件],[欠款],[拍照收款人],"
    "[选片收款人],[结婚日期],[男宾电话],[通信地址],[男宾手机],[工作单位],[套系名称],[套系价格],[预约时间],[拍照时间],"
    "[选片时间],[取件时间],[选片张数],[预约收款],[拍照收款],[选片收款],[取件收款],[制单人] from [摄影流程] "
    "where [欠款]<>0 order by [会员编号]");
QString unfinishedSql(const QString& table)
{
    // A table name cannot be bound as a parameter, so it is put into the text; arg() replaces
    // every %1 at once. 客户编号 exists in both tables and has to be qualified. A goods line without
    // its order drops out of the join.
    return QStringLiteral("select [%1].[会员编号],[%1].[客户编号],[取件时间],[商品名称],[数量],[男宾姓名],[女宾姓名] "
                          "from [%1],[摄影流程] where [%1].[客户编号]=[摄影流程].[客户编号] and [选片]<>0 "
                          "and [制作完成]=0 order by [取件时间]")
        .arg(table);
}
const QString kSumSql = QStringLiteral("select sum([金额]) from [交款明细] where [交款时间]>=:time1 and [交款时间]<=:time2");
const QString kStaffSumSql = QStringLiteral("select sum([金额]) from [交款明细] where [交款时间]>=:time1 and "
                                            "[交款时间]<=:time2 and [门市人员]=:msry and [业绩项目]=:yjxm");
// Dates are written yyyy-MM-dd, where the order of the text is the order of the days. These two
// bounds therefore let every dated payment through, but not one whose 交款时间 is NULL.
const QString kAllTime1 = QStringLiteral("1900-01-01");
const QString kAllTime2 = QStringLiteral("2999-12-31");

// ---------------------------------------------------------------- report

struct Line {
    std::string operation;
    // Entry i of both lists comes from the same round, which is what lets printTable form a ratio
    // per round.
    std::vector<double> layer, bare;
};
// measure appends here and printTable prints the lines in that order once all the work is done.
std::vector<Line> g_lines;

// Paired rounds: `untimed` runs before each round (to release what the last one loaded, or to drop the caches).
void measure(const std::string& operation, int rounds, double divisor, const std::function<void()>& layer,
             const std::function<void()>& bare, const std::function<void()>& untimed = {})
{
    // Progress goes to stderr, so that redirected results hold the tables alone.
    std::fprintf(stderr, "  %s ...\n", operation.c_str());
    Line l{operation, {}, {}};
    for (int r = 0; r < rounds; ++r) {
        // This runs once a round, before the layer side and not between the two sides. What the
        // last round loaded is therefore still there when measure returns, and the checks after it
        // rely on that.
        if (untimed)
            untimed();
        auto t0 = Clock::now();
        layer();
        // With a divisor the figure is per item: 500 lookups in 10 ms are entered as 0.02.
        l.layer.push_back(msSince(t0) / divisor);
        t0 = Clock::now();
        bare();
        l.bare.push_back(msSince(t0) / divisor);
    }
    g_lines.push_back(std::move(l));
}

void printTable(int rounds)
{
    std::printf("\n%-44s %12s %12s %8s\n", "operation", "layer ms", "bare ms", "ratio");
    for (const Line& l : g_lines) {
        // Each round is compared with itself, so a slow spell of the machine that hits both sides
        // cancels out. Layer {10, 12, 30} against bare {10, 20, 20} gives 1.0, 0.6 and 1.5, so the
        // ratio is 1.0, although the two medians alone would give 0.6. The floor of 1e-6 keeps a
        // bare time of zero from dividing.
        std::vector<double> ratios;
        for (size_t i = 0; i < l.layer.size(); ++i)
            ratios.push_back(l.layer[i] / std::max(l.bare[i], 1e-6));
        const double ratio = median(ratios);
        std::printf("%-44s %12.3f %12.3f %7.2fx  %s\n", l.operation.c_str(), median(l.layer), median(l.bare), ratio,
                    bench::verdict(ratio));
    }
    std::printf("(medians of %d paired rounds; the ratio is the median of the rounds' ratios)\n", rounds);
}

// ---------------------------------------------------------------- peak memory (child processes)

// The operations whose peak is measured, each run alone in a fresh process.
enum class Peak { Orders, Payments, CustomerQuery };

// Runs in the child process and does one operation on one side. The result includes starting the
// program and opening the file, which both sides have to do.
long runPeak(Peak what, bool layer, const QString& path)
{
    const QString password = pelm::defaultDatabasePassword();
    if (layer) {
        pelm::TpelmarDMForm dm;
        dm.mainADOC.setDatabase(path, password);
        dm.mainADOC.open();
        switch (what) {
        case Peak::Orders:
            dm.ADODS_sylcxx.open();
            break;
        case Peak::Payments:
            // Both bounds must be set before open() runs the select.
            dm.ADOQ_jkmxjksjxx.setParam(QStringLiteral("time1"), kAllTime1);
            dm.ADOQ_jkmxjksjxx.setParam(QStringLiteral("time2"), kAllTime2);
            dm.ADOQ_jkmxjksjxx.open();
            break;
        case Peak::CustomerQuery:
            for (pelm::DataSet* d : {&dm.ADODS_khcx1, &dm.ADODS_khcx2, &dm.ADODS_khcx3, &dm.ADODS_khcx4, &dm.ADODS_khcx5}) {
                // Four of the sets take kListA; only the fourth, the owing orders, takes kListB.
                // The timed customer query in run() sets them up in the same way, and the two
                // should stay alike.
                d->setSql(d == &dm.ADODS_khcx4 ? kListB : kListA);
                d->open();
                // No order has this number, so the set shows nothing, yet its rows were loaded by
                // open() and count towards the peak.
                d->setFilter(pelm::Filter::equals(QStringLiteral("客户编号"), QStringLiteral("XXXYYYZZZ")));
                d->setFiltered(true);
            }
            break;
        }
        return peakKb();
    }
    BareDb db(path, password);
    Tally t;
    switch (what) {
    case Peak::Orders: {
        Stmt s(db.get(), kOrdersSql);
        s.readAll(t);
        break;
    }
    case Peak::Payments: {
        Stmt s(db.get(), kPaymentsSql);
        s.bind(1, kAllTime1);
        s.bind(2, kAllTime2);
        s.readAll(t);
        break;
    }
    case Peak::CustomerQuery: {
        // The four sets over all orders share one select, so the bare side reads kListA once and
        // kListB once.
        Stmt a(db.get(), kListA);
        a.readAll(t);
        Stmt b(db.get(), kListB);
        b.readAll(t);
        break;
    }
    }
    return peakKb();
}

// Returns kB, or -1 when the pipe cannot be made, the child prints nothing or it ends with an
// error.
long childPeak(Peak what, bool layer, const QString& path)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    // A failed fork gives -1 and takes the parent's path: no writer is left, read() returns 0 and
    // the result is -1.
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The child's only output on stdout, the number printed by main, now goes into the pipe.
        // Its stderr is still the parent's, so its error messages are seen.
        dup2(fds[1], STDOUT_FILENO);
        const std::string w = std::to_string(static_cast<int>(what));
        const QByteArray p = path.toLocal8Bit();
        // Starting the program again gives the child a new address space and with it a new peak;
        // after fork alone it would begin with the parent's memory. The four arguments after the
        // name make argc 5, which is how main knows this mode, and the order must match what main
        // reads.
        execl("/proc/self/exe", "pelm_bench", "--peak", w.c_str(), layer ? "layer" : "bare", p.constData(),
              static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves the output buffers copied from the parent
        // unwritten, where exit would print them a second time. 127 makes the parent return -1.
        _exit(127);
    }
    // The parent's own write end has to be closed before reading, or read() would wait for ever on
    // a child that ends without printing.
    close(fds[1]);
    // Zeroed, and one byte is held back in read(), so the text is always terminated for atol. The
    // number is short enough to arrive in a single read.
    char buf[64] = {};
    const ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    int status = 0;
    // Collects the child, so that none is left as a zombie, and gives the exit status tested
    // below.
    waitpid(pid, &status, 0);
    return (n > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) ? std::atol(buf) : -1;
}

void printPeaks(const QString& path, int rounds)
{
    struct Case {
        Peak what;
        const char* name;
    };
    const Case cases[] = {{Peak::Orders, "open 100000-row order list"},
                          {Peak::Payments, "open all payments"},
                          {Peak::CustomerQuery, "customer query: five data sets"}};
    std::printf("\n%-44s %12s %12s %8s\n", "peak memory of a fresh process", "layer MB", "bare MB", "ratio");
    // One to three children for each side, however many rounds the timings have: with three, the
    // three cases start 18 processes.
    const int n = std::max(1, std::min(rounds, 3));
    for (const Case& c : cases) {
        std::fprintf(stderr, "  peak: %s ...\n", c.name);
        std::vector<double> layer, bare;
        for (int i = 0; i < n; ++i) {
            layer.push_back(childPeak(c.what, true, path) / 1024.0);
            bare.push_back(childPeak(c.what, false, path) / 1024.0);
        }
        // Unlike in printTable, this ratio is that of the two medians, since the two children of a
        // round share nothing that would pair them.
        std::printf("%-44s %12.1f %12.1f %7.2fx\n", c.name, median(layer), median(bare), median(layer) / median(bare));
    }
    std::printf("(VmHWM of a process that opens the file and runs only that operation; median of %d)\n", n);
}

// ---------------------------------------------------------------- timings

int run(const QString& path, int rounds)
{
    const QString password = pelm::defaultDatabasePassword();
    int versionBefore = 0;
    {
        // The version has to be read before the data layer opens the file, because that open may
        // raise it. The inner block ends the probe before the upgrade starts.
        BareDb probe(path, password);
        Stmt u(probe.get(), QStringLiteral("PRAGMA user_version"));
        if (sqlite3_step(u.get()) == SQLITE_ROW)
            versionBefore = sqlite3_column_int(u.get(), 0);
    }
    pelm::TpelmarDMForm dm;
    dm.mainADOC.setDatabase(path, password);
    const auto opened = Clock::now();
    dm.mainADOC.open();  // upgrades a file of an older schema first
    const double openMs = msSince(opened);
    // Opened after the data layer, so that both sides work on the upgraded file with the same
    // indexes.
    BareDb bare(path, password);
    sqlite3* db = bare.get();

    {
        Stmt v(db, QStringLiteral("select sqlite_version(), (select count(*) from [摄影流程]), "
                                  "(select count(*) from [交款明细]), (select count(*) from [摄影套系商品]), "
                                  "(select count(*) from [摄影增加商品])"));
        sqlite3_step(v.get());
        Stmt c(db, QStringLiteral("PRAGMA cipher_version"));
        const bool hasCipher = sqlite3_step(c.get()) == SQLITE_ROW;
        Stmt p(db, QStringLiteral("PRAGMA page_size"));
        sqlite3_step(p.get());
        Stmt u(db, QStringLiteral("PRAGMA user_version"));
        sqlite3_step(u.get());
        // The text pointers belong to their statements, so these must not be stepped or destroyed
        // before the line is printed.
        std::printf("SQLCipher %s (SQLite %s), %s (%.0f MB, %d-byte pages, schema version %d):\n"
                    "  %lld photo orders, %lld payments, %lld package goods lines, %lld extra goods lines\n",
                    hasCipher ? reinterpret_cast<const char*>(sqlite3_column_text(c.get(), 0)) : "?",
                    reinterpret_cast<const char*>(sqlite3_column_text(v.get(), 0)), qPrintable(path),
                    QFileInfo(path).size() / 1048576.0, sqlite3_column_int(p.get(), 0), sqlite3_column_int(u.get(), 0),
                    sqlite3_column_int64(v.get(), 1), sqlite3_column_int64(v.get(), 2), sqlite3_column_int64(v.get(), 3),
                    sqlite3_column_int64(v.get(), 4));
        if (versionBefore < pelm::kSchemaVersion)
            std::printf("  first open upgraded the file from schema version %d to %d (indexes, statistics): %.1f s\n",
                        versionBefore, pelm::kSchemaVersion, openMs / 1000);
    }

    // ---- opening the connection (key derivation and first read of the schema)
    measure("open connection", std::max(3, rounds / 2), 1,
            [&] {
                // Both connections go out of scope inside the timed function, so each side also
                // pays for ending its own.
                pelm::Connection c;
                c.setDatabase(path, password);
                c.open();
            },
            [&] { BareDb fresh(path, password); });

    // ---- lookup of one order by its number, 500 numbers spread over the file
    {
    QStringList keys;
    {
        // Takes rowid 7, 207, 407 and so on; with 100 000 rows that is exactly 500 orders, spread
        // evenly instead of lying on neighbouring pages.
        Stmt k(db, QStringLiteral("select [客户编号] from [摄影流程] where rowid % 200 = 7 limit 500"));
        while (sqlite3_step(k.get()) == SQLITE_ROW)
            keys << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(k.get(), 0)));
    }
    pelm::DataSet& byKey = dm.ADOQ_sylckhbhxx;
    // One open ahead of the timing, only to learn the names and kinds of the columns. value(0)
    // gives an empty text when there are no keys, where keys[0] would be out of range.
    byKey.setParam(QStringLiteral("khbh"), keys.value(0));
    byKey.open();
    const QStringList names = byKey.fieldNames();
    std::vector<bool> numeric;
    for (int i = 0; i < byKey.fieldCount(); ++i)
        numeric.push_back(isNumeric(byKey.columnKind(i)));
    // Prepared once and used again for each key, so the bare side pays for compiling the select
    // before the timing and not in it.
    Stmt bareByKey(db, QStringLiteral("select * from [摄影流程] where [客户编号]=?1"));
    Tally tLayer, tBare;
    measure("lookup by order number (per lookup)", rounds, keys.size(),
            [&] {
                // Emptied every round, so that the check afterwards sees the rows of one round and
                // not their sum.
                tLayer = {};
                for (const QString& k : keys) {
                    byKey.close();
                    byKey.setParam(QStringLiteral("khbh"), k);
                    byKey.open();
                    for (byKey.first(); !byKey.eof(); byKey.next())
                        readRow(byKey, names, numeric, tLayer);
                }
            },
            [&] {
                tBare = {};
                for (const QString& k : keys) {
                    // SQLite refuses to bind to a statement that has been stepped and not reset,
                    // so restart() comes first.
                    bareByKey.restart();
                    bareByKey.bind(1, k);
                    bareByKey.readAll(tBare);
                }
            });
    // Equal tallies are not enough, as two sides that find nothing are equal too. Every key came
    // from the table and must give at least one row.
    check(tLayer == tBare && tLayer.rows >= keys.size(), "the lookups");
    byKey.close();

    // The same lookups as records, leaving the named object alone.
    measure("lookup by order number, first() (per lookup)", rounds, keys.size(),
            [&] {
                tLayer = {};
                for (const QString& k : keys)
                    if (const std::optional<pelm::Record> r = byKey.first({{"khbh", k}}))
                        readRecord(*r, names, numeric, tLayer);
            },
            [&] {
                tBare = {};
                for (const QString& k : keys) {
                    bareByKey.restart();
                    bareByKey.bind(1, k);
                    // A single step, because first() hands out one record as well. The values are
                    // counted by hand under the rules of readRecord: numbers are added, texts with
                    // content counted, NULL passed over.
                    if (sqlite3_step(bareByKey.get()) == SQLITE_ROW) {
                        ++tBare.rows;
                        for (int i = 0; i < sqlite3_column_count(bareByKey.get()); ++i) {
                            sqlite3_stmt* st = bareByKey.get();
                            if (sqlite3_column_type(st, i) == SQLITE_INTEGER || sqlite3_column_type(st, i) == SQLITE_FLOAT)
                                tBare.numbers += sqlite3_column_double(st, i);
                            else if (sqlite3_column_type(st, i) == SQLITE_TEXT && sqlite3_column_bytes(st, i) > 0)
                                ++tBare.texts;
                        }
                    }
                }
            });
    check(tLayer == tBare, "the lookups through first()");
    int found = 0;
    measure("exists() by order number (per lookup)", rounds, keys.size(),
            [&] {
                found = 0;
                for (const QString& k : keys)
                    found += byKey.exists({{"khbh", k}}) ? 1 : 0;
            },
            [&] {
                for (const QString& k : keys) {
                    bareByKey.restart();
                    bareByKey.bind(1, k);
                    // exists() needs no values, so the bare side only steps to the row and reads
                    // no column.
                    sqlite3_step(bareByKey.get());
                }
            });
    check(found == keys.size(), "the lookups through exists()");
    }

    // ---- full opens: a list loaded client side against stepping the same select
    auto fullOpen = [&](const std::string& label, pelm::DataSet& ds, const QString& sql, const BenchParams& params,
                        bool cold) {
        ds.close();
        // An empty text means the data set keeps the select it already has.
        if (!sql.isEmpty())
            ds.setSql(sql);
        for (const auto& [n, v] : params)
            ds.setParam(n, v);
        ds.open();  // the first open also works out whether the rows can be edited
        // Kept from the open before the timing and compared below, so the first and the last open
        // must load the same number of rows.
        const int loaded = ds.recordCount();
        Tally t;
        measure(label, rounds, 1,
                [&] { ds.open(); },
                [&] {
                    // Prepared in the round, since a cold round has just reopened the connection.
                    t = {};
                    // The text comes from the data set itself, so both sides run the same select.
                    // Values are bound by position, so params must list them in the order in which
                    // their names first appear in it.
                    Stmt s(bare.get(), ds.sql());
                    int i = 1;
                    for (const auto& p : params)
                        s.bind(i++, p.second.toString());
                    s.readAll(t);
                },
                [&] {
                    ds.close();
                    if (cold) {
                        // Both connections are reopened, so both start with an empty page cache.
                        // The system's file cache is untouched.
                        dm.mainADOC.close();
                        dm.mainADOC.open();
                        bare.reopen();
                    }
                });
        // The set is still open from the last round, since the closing step runs only at the start
        // of one.
        check(ds.recordCount() == t.rows && loaded == t.rows, label.c_str());
        ds.close();
        return loaded;
    };
    const QString noSql;
    const int orders = fullOpen("open 100000-row order list ADODS_sylcxx", dm.ADODS_sylcxx, noSql, {}, false);
    fullOpen("  the same, cold cache (reopened before each)", dm.ADODS_sylcxx, noSql, {}, true);
    // The cold rounds reopened the bare connection: statements below are made on the new one.
    db = bare.get();
    const int payments = fullOpen("open all payments ADOQ_jkmxjksjxx", dm.ADOQ_jkmxjksjxx, noSql,
                                  {{QStringLiteral("time1"), kAllTime1}, {QStringLiteral("time2"), kAllTime2}}, false);
    const int unfinishedPackage = fullOpen("unfinished package goods ADODS_wwctxsp", dm.ADODS_wwctxsp,
                                           unfinishedSql(QStringLiteral("摄影套系商品")), {}, false);
    const int unfinishedExtra = fullOpen("unfinished extra goods ADODS_wwczjsp", dm.ADODS_wwczjsp,
                                         unfinishedSql(QStringLiteral("摄影增加商品")), {}, false);
    const int openOrders = fullOpen("open-order list ADODS_wqjkh", dm.ADODS_wqjkh, noSql, {}, false);
    // Measured against the real current day, so the number of rows changes with the day of the
    // run. Both sides get the same text.
    const int overdue = fullOpen("overdue pickups ADOQ_yqwqkh", dm.ADOQ_yqwqkh, noSql,
                                 {{QStringLiteral("qjsj"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))}},
                                 false);
    const int booked = fullOpen("customer status ADODS_khzt", dm.ADODS_khzt, noSql, {}, false);

    // ---- the customer query: five data sets, four of them over all orders, each filtered to nothing
    {
        pelm::DataSet* sets[] = {&dm.ADODS_khcx1, &dm.ADODS_khcx2, &dm.ADODS_khcx3, &dm.ADODS_khcx4, &dm.ADODS_khcx5};
        auto openAll = [&] {
            for (pelm::DataSet* d : sets) {
                d->setSql(d == &dm.ADODS_khcx4 ? kListB : kListA);
                d->open();
                d->setFilter(pelm::Filter::equals(QStringLiteral("客户编号"), QStringLiteral("XXXYYYZZZ")));
                d->setFiltered(true);
            }
        };
        auto closeAll = [&] {
            for (pelm::DataSet* d : sets) {
                // The filter is taken off before closing, so that every round opens the sets
                // unfiltered, as the first one did.
                d->setFiltered(false);
                d->close();
            }
        };
        // One untimed pass first, because a first open does extra work that later ones do not
        // repeat.
        openAll();
        closeAll();
        Stmt a(db, kListA), b(db, kListB);
        Tally t;
        measure("customer query: five data sets ADODS_khcx1-5", rounds, 1, openAll,
                [&] {
                    t = {};
                    a.restart();
                    a.readAll(t);
                    b.restart();
                    b.readAll(t);
                },
                closeAll);
        // An empty grid must come from the filter and not from a closed set, so both are checked.
        // closeAll ran before the last round and not after it, so the sets are still open.
        for (pelm::DataSet* d : sets)
            check(d->isOpen() && d->recordCount() == 0, "the customer query's empty grids");
        closeAll();
    }

    // ---- client-side filter on a typed text (the data set stays open)
    pelm::DataSet& all = dm.ADODS_sylcxx;
    const QString typed = QStringLiteral("王");
    int shown = 0;
    Stmt bareLike(db, QStringLiteral("select * from [摄影流程] where [男宾姓名] like ?1 order by [会员编号]"));
    all.open();
    // Filtering is switched on with an empty text beforehand, so that the timing covers setting
    // the typed text and not the loading of the rows.
    all.setFilter(pelm::Filter::contains(QStringLiteral("男宾姓名"), QString()));
    all.setFiltered(true);
    Tally tLike;
    measure("filter 100000 rows on the groom's name", rounds, 1,
            [&] {
                all.setFilter(pelm::Filter::contains(QStringLiteral("男宾姓名"), typed));
                // Asking for the count inside the timing makes sure the filter has been worked out
                // by then.
                shown = all.recordCount();
            },
            [&] {
                tLike = {};
                bareLike.restart();
                // A percent sign on both sides finds the text anywhere in the name. The typed
                // character is no wildcard itself, so LIKE and the filter look for the same thing.
                bareLike.bind(1, QStringLiteral("%") + typed + QStringLiteral("%"));
                bareLike.readAll(tLike);
            });
    check(shown == tLike.rows, "the filtered rows");
    all.setFiltered(false);
    all.close();

    // ---- sums over the payment ledger
    Stmt bareSum(db, QStringLiteral("select sum([金额]) from [交款明细] where [交款时间]>=?1 and [交款时间]<=?2"));
    std::vector<std::pair<QString, QString>> months;
    for (int m = 1; m <= 12; ++m) {
        const QDate d(2021, m, 1);
        // The last day is one month on and one day back, which suits every length: 2021-02-01
        // becomes 2021-03-01 and then 2021-02-28.
        months.emplace_back(d.toString(QStringLiteral("yyyy-MM-dd")),
                            d.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy-MM-dd")));
    }
    double sumLayer = 0, sumBare = 0;
    measure("monthly sum of payments (per month)", rounds, static_cast<double>(months.size()),
            [&] {
                sumLayer = 0;
                for (const auto& [t1, t2] : months)
                    sumLayer += pelm::DM().sum(kSumSql, {{"time1", t1}, {"time2", t2}});
            },
            [&] {
                sumBare = 0;
                for (const auto& [t1, t2] : months) {
                    bareSum.restart();
                    bareSum.bind(1, t1);
                    bareSum.bind(2, t2);
                    sumBare += bareSum.first();
                }
            });
    // Half a cent of room, since sums of floating-point amounts may differ in their last digits.
    check(std::fabs(sumLayer - sumBare) < 0.005, "the monthly sums");
    double yearLayer = 0, yearBare = 0;
    measure("yearly sum of payments (2021)", rounds, 1,
            [&] { yearLayer = pelm::DM().sum(kSumSql, {{"time1", QStringLiteral("2021-01-01")}, {"time2", QStringLiteral("2021-12-31")}}); },
            [&] {
                bareSum.restart();
                bareSum.bind(1, QStringLiteral("2021-01-01"));
                bareSum.bind(2, QStringLiteral("2021-12-31"));
                yearBare = bareSum.first();
            });
    // The year is also compared with the sum of its twelve months. A gap or an overlap between the
    // month ranges would show here, even if both sides made the same mistake.
    check(std::fabs(yearLayer - yearBare) < 0.005 && std::fabs(yearLayer - sumLayer) < 0.01, "the yearly sum");

    // The staff-performance sum: one staff member's first-share payments of one month.
    QString staff;
    {
        // Picks the name with the most payments since March 2021, so that the sums below have many
        // rows to add. It stays empty when there are none.
        Stmt s(db, QStringLiteral("select [门市人员] from [交款明细] where [交款时间]>='2021-03-01' group by [门市人员] "
                                  "order by count(*) desc limit 1"));
        if (sqlite3_step(s.get()) == SQLITE_ROW)
            staff = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)));
    }
    // Numbers 1 to 4 stand in the same order as the names in kStaffSumSql, with the same four
    // conditions.
    Stmt bareStaff(db, QStringLiteral("select sum([金额]) from [交款明细] where [交款时间]>=?1 and [交款时间]<=?2 and "
                                      "[门市人员]=?3 and [业绩项目]=?4"));
    double staffLayer = 0, staffBare = 0;
    measure("staff-performance sum (per month)", rounds, static_cast<double>(months.size()),
            [&] {
                staffLayer = 0;
                for (const auto& [t1, t2] : months)
                    staffLayer += pelm::DM().sum(kStaffSumSql, {{"time1", t1}, {"time2", t2}, {"msry", staff},
                                                                {"yjxm", QStringLiteral("一次业绩")}});
            },
            [&] {
                staffBare = 0;
                for (const auto& [t1, t2] : months) {
                    bareStaff.restart();
                    bareStaff.bind(1, t1);
                    bareStaff.bind(2, t2);
                    bareStaff.bind(3, staff);
                    bareStaff.bind(4, QStringLiteral("一次业绩"));
                    staffBare += bareStaff.first();
                }
            });
    check(std::fabs(staffLayer - staffBare) < 0.005, "the staff sums");

    std::printf("  loaded: order list %d rows, payments %d, unfinished package goods %d, unfinished extra goods %d,\n"
                "  open orders %d, overdue pickups %d, booked orders %d; groom's name contains \"%s\": %d rows;\n"
                "  payments of 2021: %.2f yuan; %s's first-share payments of 2021: %.2f yuan\n",
                orders, payments, unfinishedPackage, unfinishedExtra, openOrders, overdue, booked, qPrintable(typed), shown,
                sumLayer, qPrintable(staff), staffLayer);
    printTable(rounds);
    // Comes last and starts processes of its own, so what this process has loaded by now has no
    // part in those figures.
    printPeaks(path, rounds);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The call that childPeak makes. An ordinary call has three arguments at most, the name
    // included, so the two cannot be confused.
    if (argc == 5 && std::strcmp(argv[1], "--peak") == 0) {
        try {
            // stdout must carry this number and nothing else, because the parent reads it with
            // atol. The first argument is the Peak value as an integer, so the enum's order
            // matters only within one build.
            std::printf("%ld\n", runPeak(static_cast<Peak>(std::atoi(argv[2])), std::strcmp(argv[3], "layer") == 0,
                                         QString::fromLocal8Bit(argv[4])));
            return 0;
        } catch (const pelm::DbError& e) {
            std::fprintf(stderr, "pelm_bench: %s\n", e.what());
            return 1;
        }
    }
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: pelm_bench <db.zpd> [rounds]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    // Tested here because SQLite by default creates a database that does not exist, and a mistyped
    // path would leave an empty file behind.
    if (!QFileInfo(path).isFile()) {
        std::fprintf(stderr, "pelm_bench: no such file %s\n", argv[1]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // results and progress lines stay in order when piped
    // Text that is no number, zero and negative values all become one round, so median never gets
    // an empty list.
    const int rounds = argc == 3 ? std::max(1, std::atoi(argv[2])) : 7;
    try {
        return run(path, rounds);
    } catch (const pelm::DbError& e) {
        std::fprintf(stderr, "pelm_bench: %s\n", e.what());
        return 1;
    }
}
