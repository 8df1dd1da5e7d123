// Times the data layer against the same SQL run through bare SQLite calls: pelm_bench <db.zpd> [runs]
// Both sides use the one connection of the data module, so page cache and cipher settings are shared;
// each operation alternates the two sides and reports the best and the median of its runs.
#include "DatabaseSetup.h"
#include "DbError.h"
#include "Filter.h"
#include "PelmarDM.h"

#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>
#include <sqlite3.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

struct Runs {
    std::vector<double> ms;
    double best() const { return *std::min_element(ms.begin(), ms.end()); }
    double median() const
    {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
};

// What was read, so neither side can skip work and both sides can be checked to agree.
struct Tally {
    qint64 rows = 0;
    qint64 texts = 0;  // non-empty text values
    double numbers = 0;
    bool operator==(const Tally& o) const
    {
        return rows == o.rows && texts == o.texts && std::fabs(numbers - o.numbers) < 1e-6 * (1 + std::fabs(numbers));
    }
};

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "pelm_bench: the data layer and bare SQLite disagree on %s\n", what);
        std::exit(1);
    }
}

// ---------------------------------------------------------------- bare SQLite

class Stmt {
public:
    Stmt(sqlite3* db, const char* sql) : db_(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
            throw pelm::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~Stmt() { sqlite3_finalize(st_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    sqlite3_stmt* get() const { return st_; }
    void restart()
    {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }
    void bind(int i, const std::string& text)
    {
        sqlite3_bind_text(st_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    // Steps through every row and reads every column as a client cursor must: text as text, numbers as numbers.
    void readAll(Tally& t)
    {
        const int n = sqlite3_column_count(st_);
        int rc;
        while ((rc = sqlite3_step(st_)) == SQLITE_ROW) {
            ++t.rows;
            for (int i = 0; i < n; ++i) {
                switch (sqlite3_column_type(st_, i)) {
                case SQLITE_INTEGER:
                    t.numbers += static_cast<double>(sqlite3_column_int64(st_, i));
                    break;
                case SQLITE_FLOAT:
                    t.numbers += sqlite3_column_double(st_, i);
                    break;
                case SQLITE_TEXT:
                    if (sqlite3_column_text(st_, i) && sqlite3_column_bytes(st_, i) > 0)
                        ++t.texts;
                    break;
                default:
                    break;
                }
            }
        }
        if (rc != SQLITE_DONE)
            throw pelm::DbError(QString::fromUtf8(sqlite3_errmsg(db_)));
    }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// Opens the file the way the connection does: key, the pinned cipher settings, first read of the schema.
void bareOpenClose(const QString& path, const QString& password)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw pelm::DbError(QStringLiteral("open failed"));
    const QByteArray key = password.toUtf8();
    sqlite3_key(db, key.constData(), key.size());
    const int rc = sqlite3_exec(db,
                                "PRAGMA cipher_page_size = 1024; PRAGMA kdf_iter = 64000; PRAGMA cipher_use_hmac = ON;"
                                "SELECT count(*) FROM sqlite_master",
                                nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw pelm::DbError(QStringLiteral("bare open failed (%1)").arg(rc));
}

// ---------------------------------------------------------------- data layer

bool isNumeric(pelm::ColumnKind k)
{
    using K = pelm::ColumnKind;
    return k == K::Integer || k == K::Real || k == K::Money || k == K::Boolean;
}

// Reads the current row by field name, as the windows do.
void readRow(const pelm::DataSet& ds, const QStringList& names, const std::vector<bool>& numeric, Tally& t)
{
    ++t.rows;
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
    ++t.rows;
    for (int i = 0; i < names.size(); ++i) {
        const pelm::Field f = r.field(names[i]);
        if (numeric[i])
            t.numbers += f.asFloat();
        else if (!f.asString().isEmpty())
            ++t.texts;
    }
}

// ---------------------------------------------------------------- report

struct Line {
    std::string operation;
    Runs layer, bare;
};
std::vector<Line> g_lines;

// Runs both sides in turn; `untimed` runs before each data-layer run (to release what the last run loaded).
void measure(const std::string& operation, int runs, double divisor, const std::function<void()>& layer,
             const std::function<void()>& bare, const std::function<void()>& untimed = {})
{
    std::fprintf(stderr, "  %s ...\n", operation.c_str());
    Line l{operation, {}, {}};
    for (int r = 0; r < runs; ++r) {
        if (untimed)
            untimed();
        auto t0 = Clock::now();
        layer();
        l.layer.ms.push_back(msSince(t0) / divisor);
        t0 = Clock::now();
        bare();
        l.bare.ms.push_back(msSince(t0) / divisor);
    }
    g_lines.push_back(std::move(l));
}

void printTable(int runs)
{
    std::printf("\n%-40s %21s %21s %7s\n", "operation", "data layer ms", "bare SQLite ms", "ratio");
    std::printf("%-40s %10s %10s %10s %10s %7s\n", "", "best", "median", "best", "median", "(best)");
    for (const Line& l : g_lines) {
        const double ratio = l.layer.best() / l.bare.best();
        std::printf("%-40s %10.3f %10.3f %10.3f %10.3f %6.2fx%s\n", l.operation.c_str(), l.layer.best(),
                    l.layer.median(), l.bare.best(), l.bare.median(), ratio, ratio > 1.5 ? "  over 1.5x" : "");
    }
    std::printf("(%d runs each, the two sides alternating)\n", runs);
}

int run(const QString& path, int runs)
{
    const QString password = pelm::defaultDatabasePassword();
    pelm::TpelmarDMForm dm;
    dm.mainADOC.setDatabase(path, password);
    dm.mainADOC.open();
    sqlite3* db = dm.mainADOC.handle();

    {
        Stmt v(db, "select sqlite_version(), (select count(*) from [摄影流程]), (select count(*) from [交款明细])");
        sqlite3_step(v.get());
        Stmt c(db, "PRAGMA cipher_version");
        const bool hasCipher = sqlite3_step(c.get()) == SQLITE_ROW;
        std::printf("SQLCipher %s (SQLite %s), %s: %lld photo orders, %lld payments\n",
                    hasCipher ? reinterpret_cast<const char*>(sqlite3_column_text(c.get(), 0)) : "?",
                    reinterpret_cast<const char*>(sqlite3_column_text(v.get(), 0)), qPrintable(path),
                    sqlite3_column_int64(v.get(), 1), sqlite3_column_int64(v.get(), 2));
    }

    // ---- opening the connection (key derivation and first read of the schema)
    measure("open connection", std::max(3, runs / 2), 1,
            [&] {
                pelm::Connection c;
                c.setDatabase(path, password);
                c.open();
            },
            [&] { bareOpenClose(path, password); });

    // ---- (a) lookup of one order by its number
    constexpr int kLookups = 500;
    std::vector<std::string> keys;
    for (int i = 0; i < kLookups; ++i)
        keys.push_back("KH" + std::to_string(1 + (static_cast<qint64>(i) * 7919 + 13) % 100000));
    pelm::DataSet& byKey = dm.ADOQ_sylckhbhxx;
    QStringList names;
    std::vector<bool> numeric;
    {
        const auto t0 = Clock::now();
        byKey.setParam(QStringLiteral("khbh"), QStringLiteral("KH1"));
        byKey.open();
        std::printf("first lookup (prepares the statement): %.3f ms\n", msSince(t0));
        std::fflush(stdout);
        names = byKey.fieldNames();
        for (int i = 0; i < byKey.fieldCount(); ++i)
            numeric.push_back(isNumeric(byKey.columnKind(i)));
    }
    Stmt bareByKey(db, "select * from [摄影流程] where [客户编号]=?1");
    Tally tLayer, tBare;
    measure("lookup by order number (per lookup)", runs, kLookups,
            [&] {
                tLayer = {};
                for (const std::string& k : keys) {
                    byKey.setParam(QStringLiteral("khbh"), QString::fromStdString(k));
                    byKey.open();
                    for (byKey.first(); !byKey.eof(); byKey.next())
                        readRow(byKey, names, numeric, tLayer);
                }
            },
            [&] {
                tBare = {};
                for (const std::string& k : keys) {
                    bareByKey.restart();
                    bareByKey.bind(1, k);
                    bareByKey.readAll(tBare);
                }
            });
    check(tLayer == tBare && tLayer.rows == kLookups, "the lookups");

    // ---- (a') the same lookups as records, leaving the named object alone
    measure("lookup by order number, first() (per lookup)", runs, kLookups,
            [&] {
                tLayer = {};
                for (const std::string& k : keys)
                    if (const std::optional<pelm::Record> r = byKey.first({{"khbh", QString::fromStdString(k)}}))
                        readRecord(*r, names, numeric, tLayer);
            },
            [&] {
                tBare = {};
                for (const std::string& k : keys) {
                    bareByKey.restart();
                    bareByKey.bind(1, k);
                    bareByKey.readAll(tBare);
                }
            });
    check(tLayer == tBare && tLayer.rows == kLookups, "the lookups through first()");
    int found = 0;
    measure("exists() by order number (per lookup)", runs, kLookups,
            [&] {
                found = 0;
                for (const std::string& k : keys)
                    found += byKey.exists({{"khbh", QString::fromStdString(k)}}) ? 1 : 0;
            },
            [&] {
                for (const std::string& k : keys) {
                    bareByKey.restart();
                    bareByKey.bind(1, k);
                    sqlite3_step(bareByKey.get());
                }
            });
    check(found == kLookups, "the lookups through exists()");

    // ---- (b) opening the whole order list
    pelm::DataSet& all = dm.ADODS_sylcxx;
    Stmt bareAll(db, "select * from [摄影流程] order by [会员编号]");
    int loaded = 0;
    all.open();  // the first open also works out whether the rows can be edited
    all.close();
    measure("open 100000-row data set", runs, 1,
            [&] {
                all.open();
                loaded = all.recordCount();
            },
            [&] {
                tBare = {};
                bareAll.restart();
                bareAll.readAll(tBare);
            },
            [&] { all.close(); });
    check(loaded == tBare.rows, "the row count of the order list");

    // ---- (c) client-side filter on a typed text (the data set stays open)
    const QString typed = QStringLiteral("明");
    int shown = 0;
    Stmt bareLike(db, "select * from [摄影流程] where [男宾姓名] like ?1 order by [会员编号]");
    const std::string pattern = "%" + typed.toStdString() + "%";
    all.open();
    all.setFilter(pelm::Filter::contains(QStringLiteral("男宾姓名"), QString()));
    all.setFiltered(true);
    // Each keystroke sets a new filter on the open, filtered data set.
    measure("filter 100000 rows on groom's name", runs, 1,
            [&] {
                all.setFilter(pelm::Filter::contains(QStringLiteral("男宾姓名"), typed));
                shown = all.recordCount();
            },
            [&] {
                tBare = {};
                bareLike.restart();
                bareLike.bind(1, pattern);
                bareLike.readAll(tBare);
            });
    check(shown == tBare.rows, "the filtered rows");
    all.setFiltered(false);
    all.close();

    // ---- (d) monthly sums over the payment ledger, twelve months of 2021
    const QString sumSql = QStringLiteral("select sum([金额]) from [交款明细] where [交款时间]>=:time1 and [交款时间]<=:time2");
    Stmt bareSum(db, "select sum([金额]) from [交款明细] where [交款时间]>=?1 and [交款时间]<=?2");
    std::vector<std::pair<std::string, std::string>> months;
    for (int m = 1; m <= 12; ++m) {
        const QDate d(2021, m, 1);
        months.emplace_back(d.toString(QStringLiteral("yyyy-MM-dd")).toStdString(),
                            d.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy-MM-dd")).toStdString());
    }
    double sumLayer = 0, sumBare = 0;
    measure("monthly sum of payments (per month)", runs, static_cast<double>(months.size()),
            [&] {
                sumLayer = 0;
                for (const auto& [t1, t2] : months)
                    sumLayer += pelm::DM().sum(sumSql, {{"time1", QString::fromStdString(t1)},
                                                        {"time2", QString::fromStdString(t2)}});
            },
            [&] {
                sumBare = 0;
                for (const auto& [t1, t2] : months) {
                    bareSum.restart();
                    bareSum.bind(1, t1);
                    bareSum.bind(2, t2);
                    if (sqlite3_step(bareSum.get()) == SQLITE_ROW)
                        sumBare += sqlite3_column_double(bareSum.get(), 0);
                }
            });
    check(std::fabs(sumLayer - sumBare) < 0.005, "the payment sums");

    std::printf("order list: %d rows; groom's name contains \"%s\": %d rows; payments of 2021: %.2f yuan\n",
                loaded, qPrintable(typed), shown, sumLayer);
    printTable(runs);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: pelm_bench <db.zpd> [runs]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!QFileInfo(path).isFile()) {
        std::fprintf(stderr, "pelm_bench: no such file %s (make it with pelm_bench_generate)\n", argv[1]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // results and progress lines stay in order when piped
    const int runs = argc == 3 ? std::max(1, std::atoi(argv[2])) : 7;
    try {
        return run(path, runs);
    } catch (const pelm::DbError& e) {
        std::fprintf(stderr, "pelm_bench: %s\n", e.what());
        return 1;
    }
}
