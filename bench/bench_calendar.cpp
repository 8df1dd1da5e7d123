// Times the shop calendar on the ten-year database through its window, as the counter uses it:
//   pelm_bench_calendar <ten-year.zpd> <copy.zpd> [runs]
// The copy is made once from the ten-year file and gets what the generator leaves out: ten years of
// bridal make-ups (12 000, a fifth of them still owing) and dress orders (20 000, four in five
// rentals, most of them returned). The ten-year file itself is never written; the copy's 门市日历 is.
// Every month built is checked day by day against counts made here from every row of the three
// tables, or the benchmark stops with an error. It exits with 1 when a month's "查询" takes 300 ms or
// more (median).
#include "BenchKit.h"
#include "Clock.h"
#include "DatabaseSetup.h"
#include "EntryKit.h"
#include "MsrlForm.h"
#include "PelmarDM.h"
#include "ShopCalendar.h"
#include "Ui.h"
#include "Values.h"
#include "WindowRegistry.h"

#include <QHash>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using bench::count;
using bench::measure;
using bench::report;
using bench::Runs;
using pelm::DM;

// What the generator leaves out, with a fixed seed so that every copy holds the same rows.
void addFixtures()
{
    // The rows follow from the sequence of draws, so adding or dropping a single rng() call
    // changes the rows made after it.
    std::mt19937 rng(20240305);
    const QDate first(2016, 1, 1);
    // daysTo leaves out the last day, so 1 is added: 3652 + 1 = 3653 days. The remainder then runs
    // from 0 to 3652 and can reach 2025-12-31 itself.
    const int days = first.daysTo(QDate(2025, 12, 31)) + 1;
    auto day = [&] { return first.addDays(static_cast<qint64>(rng() % days)); };
    const char* const names[] = {"李娜", "王芳", "张丽", "刘洋", "陈静", "杨帆", "赵敏", "周婷"};
    const char* const artists[] = {"小吴", "小郑", "小冯", "小陈"};

    // One transaction around up to 32 000 inserts: a commit for each row would take far longer,
    // and a run broken off halfway leaves no partial fixtures behind.
    pelm::Transaction tx(DM().mainADOC);
    // Starting at the present row count makes this a top-up: a copy that already holds 12 000
    // make-ups gets none, so later runs reuse the file as it is.
    for (qint64 i = count(QStringLiteral("新娘妆")); i < 12000; ++i) {
        // Hours run from 7 to 20 and minutes are 0, 15, 30 or 45, so appointments lie between
        // 07:00 and 20:45.
        const QDateTime at(day(), QTime(7 + static_cast<int>(rng() % 14), static_cast<int>(rng() % 4) * 15, 0));
        const double price = 300 + (rng() % 20) * 50;
        const double deposit = 100;
        // Prices run from 300 to 1250 and the deposit is 100, so a zero 补款 always leaves a
        // balance. Otherwise 补款 is price minus deposit, the two add up to the price and the
        // make-up is not counted as open.
        const bool owing = rng() % 5 == 0;
        DM().insert(QStringLiteral("新娘妆"), {{QStringLiteral("客户编号"), QStringLiteral("XN%1").arg(i + 1)},
                                               {QStringLiteral("男宾姓名"), QStringLiteral("张伟")},
                                               {QStringLiteral("女宾姓名"), QString::fromUtf8(names[rng() % 8])},
                                               {QStringLiteral("预约日期"), at.date().addDays(-30)},
                                               {QStringLiteral("结婚日期"), at.date()},
                                               {QStringLiteral("化妆时间"), at},
                                               {QStringLiteral("化妆类型"), QStringLiteral("新娘妆")},
                                               {QStringLiteral("化妆师"), QString::fromUtf8(artists[rng() % 4])},
                                               {QStringLiteral("价格"), price},
                                               {QStringLiteral("定金"), deposit},
                                               {QStringLiteral("补款"), owing ? 0.0 : price - deposit}});
    }
    for (qint64 i = count(QStringLiteral("婚纱租售")); i < 20000; ++i) {
        const QDate tryOn = day();
        const bool sale = rng() % 5 == 0;
        // Only rentals draw for a return. A fifth are sales and a fifth of the rest stay out, so
        // about 16 %, some 3200 of 20 000, remain for the calendar to count.
        const bool returned = !sale && rng() % 10 < 8;
        DM().insert(QStringLiteral("婚纱租售"),
                    {{QStringLiteral("客户编号"), QStringLiteral("ZS%1").arg(i + 1)},
                     {QStringLiteral("女宾姓名"), QString::fromUtf8(names[rng() % 8])},
                     {QStringLiteral("婚纱编号"), QStringLiteral("A%1").arg(rng() % 300, 3, 10, QLatin1Char('0'))},
                     {QStringLiteral("试穿时间"), tryOn},
                     {QStringLiteral("结婚时间"), tryOn.addDays(14)},
                     {QStringLiteral("取件时间"), QDateTime(tryOn.addDays(13), QTime(9, 0))},
                     {QStringLiteral("还件时间"), returned ? QVariant(QDateTime(tryOn.addDays(16), QTime(18, 0))) : QVariant()},
                     {QStringLiteral("租售状态"), sale ? QStringLiteral("出售") : QStringLiteral("出租")},
                     {QStringLiteral("实际价格"), 300.0 + double(rng() % 10) * 100},
                     {QStringLiteral("还件"), returned}});
    }
    tx.commit();
}

// The counts of every day, made here from every row of the three tables.
struct Expected {
    // Keyed by the day as yyyy-mm-dd. The five places are photo, selection, pick-up, make-up and
    // try-on, the same order as in totals() and checkMonth(); all three must change together.
    QHash<QString, QList<int>> byDay;
    void add(const QString& day, int which)
    {
        // operator[] makes an empty list for a new day, which has to be filled with zeros before a
        // place in it can be incremented.
        QList<int>& c = byDay[day];
        if (c.isEmpty())
            c = {0, 0, 0, 0, 0};
        ++c[which];
    }
    // A day with nothing on it yields five zeros, so quiet days compare equal to a calendar row of
    // zeros.
    QList<int> of(const QString& day) const { return byDay.value(day, {0, 0, 0, 0, 0}); }
};

Expected countEverything()
{
    Expected e;
    const char* const steps[] = {"拍照时间", "选片时间", "取件时间"};
    for (const pelm::Record& r : DM().allOf(QStringLiteral("select [预约],[取件],[拍照时间],[选片时间],[取件时间] from [摄影流程]"))) {
        // Only orders that are booked and not yet picked up count.
        if (!r.boolean(QStringLiteral("预约")) || r.boolean(QStringLiteral("取件")))
            continue;
        // Each step that has a date counts under its own day, so one order can appear in up to
        // three columns; an empty date is skipped.
        for (int s = 0; s < 3; ++s)
            if (!r.isNull(QString::fromUtf8(steps[s])))
                e.add(r.text(QString::fromUtf8(steps[s])), s);
    }
    // Still owing means that deposit and 补款 do not add up to the price: 100 + 0 against 500
    // counts, 100 + 400 does not. The make-up time carries an hour, so its first ten characters
    // are taken as the day.
    for (const pelm::Record& r : DM().allOf(QStringLiteral("select * from [新娘妆]")))
        if (r.money(QStringLiteral("定金")) + r.money(QStringLiteral("补款")) != r.money(QStringLiteral("价格")))
            e.add(r.text(QStringLiteral("化妆时间")).left(10), 3);
    // Sales and returned dresses drop out; a rental still out counts on its try-on day, not on the
    // wedding day.
    for (const pelm::Record& r : DM().allOf(QStringLiteral("select * from [婚纱租售]")))
        if (!r.boolean(QStringLiteral("还件")) && r.text(QStringLiteral("租售状态")) == QStringLiteral("出租"))
            e.add(r.text(QStringLiteral("试穿时间")), 4);
    return e;
}

// The month's totals per column, as the calendar shows them.
QString totals()
{
    int t[5] = {0, 0, 0, 0, 0};
    const char* const columns[] = {"拍照客户", "选片客户", "取件客户", "新娘化妆", "试穿婚纱"};
    for (const pelm::Record& r : DM().ADODS_msrl.rows())
        for (int c = 0; c < 5; ++c)
            t[c] += int(r.integer(QString::fromUtf8(columns[c])));
    return QStringLiteral("拍照 %1, 选片 %2, 取件 %3, 化妆 %4, 试穿 %5").arg(t[0]).arg(t[1]).arg(t[2]).arg(t[3]).arg(t[4]);
}

// How SQLite runs a day's count of each list: searches through the date indexes, never a scan.
void printPlans()
{
    const QDate day(2025, 12, 5);
    for (int list = 0; list < pelm::kShopCalendarLists; ++list) {
        pelm::DataSet& ds = pelm::ShopCalendarList(list);
        QStringList steps;
        pelm::Params params;
        // Only the names that occur in a list's SQL are bound, as the lists do not all use the
        // same parameter.
        for (const QString& name : {QStringLiteral("pzsj"), QStringLiteral("xpsj"), QStringLiteral("qjsj"), QStringLiteral("scsj")})
            if (ds.sql().contains(QLatin1Char(':') + name))
                params.push_back({name, pelm::dateValue(day)});
        // A list that filters by time takes a range over the whole day in place of a single date,
        // so params is replaced and not added to.
        if (ds.sql().contains(QStringLiteral(":time1")))
            params = {{QStringLiteral("time1"), QStringLiteral("2025-12-05 00:00:00")},
                      {QStringLiteral("time2"), QStringLiteral("2025-12-05 23:59:59")}};
        // EXPLAIN QUERY PLAN does not run the count; it returns the steps SQLite would take, one
        // row each, described in the detail column.
        for (const pelm::Record& r :
             DM().allOf(QStringLiteral("explain query plan select count(*) from (%1)").arg(ds.sql()), params))
            steps << r.text(QStringLiteral("detail"));
        std::printf("  plan of %s: %s\n", qPrintable(ds.name()), qPrintable(steps.join(QStringLiteral("; "))));
    }
}

void checkMonth(const Expected& e, int year, int month)
{
    const std::vector<pelm::Record> rows = DM().ADODS_msrl.rows();
    const int days = QDate(year, month, 1).daysInMonth();
    // The row count is checked first because the loop indexes rows by day: a short calendar fails
    // here instead of being read past its end. The loop stops at the first day that differs.
    bool ok = static_cast<int>(rows.size()) == days;
    for (int d = 0; ok && d < days; ++d) {
        const pelm::Record& r = rows[size_t(d)];
        const QString day = pelm::ShopCalendarDayKey(year, month, d + 1);
        const QList<int> got{int(r.integer(QStringLiteral("拍照客户"))), int(r.integer(QStringLiteral("选片客户"))),
                             int(r.integer(QStringLiteral("取件客户"))), int(r.integer(QStringLiteral("新娘化妆"))),
                             int(r.integer(QStringLiteral("试穿婚纱")))};
        ok = r.text(QStringLiteral("日期项目")) == day && got == e.of(day);
    }
    if (!ok) {
        std::fprintf(stderr, "pelm_bench_calendar: the calendar of %d-%02d and the counts of every row disagree\n", year, month);
        std::exit(1);
    }
}

int run(const QString& path, int runs)
{
    pelm::TpelmarDMForm dm;
    dm.mainADOC.setDatabase(path, pelm::defaultDatabasePassword());
    dm.mainADOC.open();
    // Today is pinned to the last day of the fixtures, so the results do not depend on the date
    // the benchmark is run.
    pelm::setClock(QDateTime(QDate(2025, 12, 31), QTime(10, 0)));
    bench::NoDialogs quiet;
    pelm::ui::setDriver(&quiet);
    addFixtures();

    const qint64 open = static_cast<qint64>(DM().sum(QStringLiteral("select count(*) from [摄影流程] where [预约]<>0 and [取件]=0")));
    std::printf("%s: %lld photo orders (%lld open), %lld make-ups, %lld dress orders; today 2025-12-31, %d runs each\n",
                qPrintable(path), count(QStringLiteral("摄影流程")), open, count(QStringLiteral("新娘妆")),
                count(QStringLiteral("婚纱租售")), runs);
    // Counted once, after the fixtures are in, as the reference for all months below.
    const Expected expected = countEverything();
    printPlans();
    std::printf("%-44s %9s %9s %9s %9s\n", "operation", "best ms", "median", "worst", "rows");

    pelm::TmsrlForm* w = pelm::msrlForm();
    report("opening (calendar emptied, lists empty)", measure(runs, [&] { w->Prepare(); }), 0);

    // The month with the most to count, then months of every kind.
    QHash<QString, int> perMonth;
    // The first seven characters of the day are its month, 2025-12-05 giving 2025-12, and all five
    // columns are added up under it.
    for (auto it = expected.byDay.cbegin(); it != expected.byDay.cend(); ++it)
        for (int c : it.value())
            perMonth[it.key().left(7)] += c;
    // On equal totals the earlier month wins. QHash iterates in no fixed order, so without this
    // rule two runs could pick different months.
    QString busiest = QStringLiteral("2025-12");
    for (auto it = perMonth.cbegin(); it != perMonth.cend(); ++it)
        if (it.value() > perMonth.value(busiest) || (it.value() == perMonth.value(busiest) && it.key() < busiest))
            busiest = it.key();
    struct Month {
        int year, month;
    };
    // Besides the busiest month these are a recent one, a leap February with 29 days and an older
    // one with 31. If 2025-12 is itself the busiest, it is measured twice.
    const Month months[] = {
        {busiest.left(4).toInt(), busiest.mid(5, 2).toInt()}, {2025, 12}, {2024, 2}, {2020, 7},
    };
    double slowest = 0;
    for (const Month& m : months) {
        w->RxSpinEdit1->setValue(m.year);
        w->RxSpinEdit2->setValue(m.month);
        const Runs r = measure(runs, [&] { w->BitBtn1Click(); });
        // Checked outside the timing, on what the last of the runs left in the calendar.
        checkMonth(expected, m.year, m.month);
        const QByteArray what = QStringLiteral("查询 %1-%2").arg(m.year).arg(m.month, 2, 10, QLatin1Char('0')).toUtf8();
        report(what.constData(), r, DM().ADODS_msrl.recordCount());
        std::printf("  %s\n", qPrintable(totals()));
        // The slowest month's median is kept for the limit, so a single slow run does not fail the
        // benchmark.
        slowest = std::max(slowest, r.median());
    }

    // A click on each day of the last month built: its five lists read.
    long long listed = 0;
    const Runs clicks = measure(runs, [&] {
        // Reset in each run, so the figure reported is one pass over the month and not the sum of
        // all runs.
        listed = 0;
        for (int d = 0; d < DM().ADODS_msrl.recordCount(); ++d) {
            // The current row has to be moved first, as the click handler is given no day of its
            // own.
            DM().ADODS_msrl.moveTo(d);
            w->DBGrid1CellClick();
            for (int list = 0; list < pelm::kShopCalendarLists; ++list)
                listed += pelm::ShopCalendarList(list).recordCount();
        }
    });
    // Each run covers the whole month, so its time is divided by the number of days: 62 ms over 31
    // days is 2 ms a click. The rows column still shows the month's total.
    Runs perDay = clicks;
    for (double& ms : perDay.ms)
        ms /= std::max(1, DM().ADODS_msrl.recordCount());
    report("click on a day (five lists), per day", perDay, listed);

    // The windows go while dm, a local of this function, still exists, and the driver is unset
    // before quiet goes out of scope, which would leave a dangling pointer.
    w->FormClose();
    pelm::destroyWindows();
    pelm::ui::setDriver(nullptr);
    // A median of exactly 300 ms already fails. The clicks on days are reported but have no limit.
    if (slowest >= 300) {
        std::fprintf(stderr, "pelm_bench_calendar: a month's 查询 took %.1f ms (median), over 300 ms\n", slowest);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Seven runs unless the command line says otherwise. The empty day means no date is accepted,
    // and true selects the form with two files, where a.path is the copy, made only when it is
    // missing.
    return bench::benchMain(argc, argv, {"pelm_bench_calendar", "<ten-year.zpd> <copy.zpd> [runs]", 7, {}, true},
                            [](const bench::Args& a) { return run(a.path, a.runs); });
}
