// Times the front desk's care lists on a big database: pelm_bench_frontdesk <db.zpd> [runs] [yyyy-mm-dd]
// A birthday "查询" (each of the four pages, as its button runs it: the list rebuilt and shown again)
// and the opening of the anniversary window (every order loaded into the name search, the four lists
// filtered from its rows, the date search reading this month's weddings), each checked against the
// order-by-order scan of every order. The day is
// 2025-12-31 unless given, so that the tomorrow and next-month lists reach into January.
// The birthday result tables of the file are rewritten; nothing else is.
#include "BenchKit.h"
#include "CareLists.h"
#include "Clock.h"
#include "DatabaseSetup.h"
#include "JhznForm.h"
#include "KhsrForm.h"
#include "PelmarDM.h"
#include "Ui.h"
#include "WindowRegistry.h"

#include <QTableView>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::measure;
using bench::Runs;
const auto report = bench::reportMarkingSlow;
const bench::Check check("the list and the order-by-order scan");

// The lists as the counter knows them, order by order over 摄影流程 in the order of 会员编号.
bool fallsOn(const QDate& d, pelm::CareDay day, const QDate& today)
{
    const auto md = [](const QDate& x) { return x.toString(QStringLiteral("MM-dd")); };
    switch (day) {
    case pelm::CareDay::Today: return md(d) == md(today);
    case pelm::CareDay::Tomorrow: return md(d) == md(today.addDays(1));
    case pelm::CareDay::ThisMonth: return d.month() == today.month();
    case pelm::CareDay::NextMonth: return d.month() == today.month() % 12 + 1;
    }
    return false;
}

QStringList scanned(const std::vector<pelm::Record>& orders, const QString& dateColumn, pelm::CareDay day, const QDate& today)
{
    QStringList out;
    for (const pelm::Record& r : orders)
        if (!r.isNull(dateColumn) && fallsOn(r.date(dateColumn), day, today))
            out << r.text(QStringLiteral("客户编号"));
    return out;
}

QStringList numbers(const pelm::DataSet& list)
{
    QStringList out;
    for (const pelm::Record& r : list.rows())
        out << r.text(QStringLiteral("客户编号"));
    return out;
}

int run(const QString& path, int runs, const QDate& today)
{
    pelm::TpelmarDMForm dm;
    dm.mainADOC.setDatabase(path, pelm::defaultDatabasePassword());
    dm.mainADOC.open();
    pelm::setClock(QDateTime(today, QTime(10, 0)));
    bench::NoDialogs quiet;
    pelm::ui::setDriver(&quiet);

    const std::vector<pelm::Record> orders = dm.ADODS_sylcxx.all();
    std::printf("%s: %zu photo orders, today %s, %d runs each\n", qPrintable(path), orders.size(),
                qPrintable(today.toString(Qt::ISODate)), runs);
    std::printf("%-44s %9s %9s %9s %9s\n", "operation", "best ms", "median", "worst", "rows");

    // ---- the birthday window: each page's 查询 as its button runs it
    pelm::TkhsrForm* birthdays = pelm::khsrForm();
    birthdays->Prepare();
    const char* const pages[4] = {"birthday 查询, today", "birthday 查询, tomorrow", "birthday 查询, this month",
                                  "birthday 查询, next month"};
    const std::function<void()> queries[4] = {[&] { birthdays->BitBtn1Click(); }, [&] { birthdays->BitBtn5Click(); },
                                              [&] { birthdays->BitBtn9Click(); }, [&] { birthdays->BitBtn13Click(); }};
    for (int page = 0; page < 4; ++page) {
        const Runs r = measure(runs, queries[page]);
        const pelm::DataSet& list = pelm::TkhsrForm::List(page);
        check(numbers(list) == scanned(orders, QStringLiteral("出生日期"), pelm::kCareDays[page], today), pages[page]);
        report(pages[page], r, list.recordCount());
    }
    report("birthday window opening (lists emptied)", measure(runs, [&] { birthdays->Prepare(); }), 0);
    birthdays->FormClose();

    // ---- the anniversary window: its whole preparation, then its parts
    pelm::TjhznForm* anniversaries = pelm::jhznForm();
    // Closed before each opening, as between two openings by the clerk: the lists let every order go,
    // and the opening reads them again.
    const Runs opening = measure(runs, [&] { anniversaries->Prepare(); }, [&] { anniversaries->FormClose(); });
    const char* const lists[4] = {"today", "tomorrow", "this month", "next month"};
    long long listed = 0;
    for (int page = 0; page < 4; ++page) {
        const pelm::DataSet& list = pelm::TjhznForm::List(page);
        check(numbers(list) == scanned(orders, QStringLiteral("结婚日期"), pelm::kCareDays[page], today), lists[page]);
        listed += list.recordCount();
    }
    check(dm.ADODS_hqkhcx.recordCount() == static_cast<int>(orders.size()), "the name search");
    report("anniversary window opening (whole)", opening, listed);
    report("  four anniversary lists filtered from its rows", measure(runs, [&] {
               for (int page = 0; page < 4; ++page) {
                   pelm::DataSet& list = pelm::TjhznForm::List(page);
                   list.setFiltered(false);
                   list.setFilter(pelm::AnniversaryFilter(pelm::kCareDays[page], today));
                   list.setFiltered(true);
               }
           }),
           listed);
    const QString monthStart = QDate(today.year(), today.month(), 1).toString(Qt::ISODate);
    report("  every order into ADODS_hqkhcx", measure(runs, [&] { dm.ADODS_hqkhcx.open(); }, [&] {
               anniversaries->FormClose();  // the lists hold the same rows
           }),
           dm.ADODS_hqkhcx.recordCount());
    anniversaries->Prepare();
    long long weddings = 0;
    for (const pelm::Record& r : orders) {
        const QString d = r.text(QStringLiteral("结婚日期"));
        weddings += !r.isNull(QStringLiteral("结婚日期")) && d >= monthStart && d <= today.toString(Qt::ISODate) ? 1 : 0;
    }
    check(dm.ADODS_hqrqcx.recordCount() == weddings, "the date search");
    report("  ADODS_hqrqcx: this month's weddings up to today", measure(runs, [&] {
               dm.ADODS_hqrqcx.close();
               dm.ADODS_hqrqcx.open();
           }),
           dm.ADODS_hqrqcx.recordCount());
    anniversaries->FormClose();

    pelm::destroyWindows();
    pelm::ui::setDriver(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::benchMain(argc, argv, {"pelm_bench_frontdesk", "<db.zpd> [runs] [yyyy-mm-dd]", 5, QDate(2025, 12, 31)},
                            [](const bench::Args& a) { return run(a.path, a.runs, a.day); });
}
