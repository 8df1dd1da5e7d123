// Times the opening of today's lists and of the overdue pickups on a big database:
// pelm_bench_today <db.zpd> [runs] [yyyy-mm-dd]
// Each of the six lists of TjrywForm as its opener or button reads it (TjrywForm::ShowList), and the
// overdue window's preparation (TwqjkhForm::Prepare) with its printout built, each checked against
// the order-by-order reading of every order. The day is 2025-12-20 unless given; the runs of one
// operation go back a day each, the last on that day, so that each reads its rows. Nothing is written.
#include "BenchKit.h"
#include "Clock.h"
#include "DatabaseSetup.h"
#include "JrywForm.h"
#include "PelmarDM.h"
#include "TodayLists.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "WqjkhForm.h"
#include "WqjkhreportForm.h"

#include <cstdio>
#include <vector>

namespace {

using bench::measure;
using bench::Runs;
const auto report = bench::reportMarkingSlow;
const bench::Check check("the list and the order-by-order reading");

// The rows' values of one field, sorted: ties of the lists' sort order come in no fixed order.
QStringList sortedField(const std::vector<pelm::Record>& rows, const QString& field)
{
    QStringList out;
    for (const pelm::Record& r : rows)
        out << r.text(field);
    out.sort();
    return out;
}

// The field's values in the rows' order never go down.
bool ascending(const std::vector<pelm::Record>& rows, const QString& field)
{
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].text(field) < rows[i - 1].text(field))
            return false;
    return true;
}

void printPlan(pelm::TpelmarDMForm& dm, const pelm::DataSet& ds, const pelm::Params& params)
{
    for (const pelm::Record& r : dm.allOf(QStringLiteral("explain query plan ") + ds.sql(), params))
        std::printf("    plan %s: %s\n", qPrintable(ds.name()), qPrintable(r.text(QStringLiteral("detail"))));
}

int run(const QString& path, int runs, const QDate& today)
{
    pelm::TpelmarDMForm dm;
    dm.mainADOC.setDatabase(path, pelm::defaultDatabasePassword());
    dm.mainADOC.open();
    pelm::setClock(QDateTime(today, QTime(8, 30)));
    bench::NoDialogs quiet;
    pelm::ui::setDriver(&quiet);

    const std::vector<pelm::Record> orders = dm.ADODS_sylcxx.all();
    std::printf("%s: %zu photo orders, today %s, %d runs each\n", qPrintable(path), orders.size(),
                qPrintable(today.toString(Qt::ISODate)), runs);

    const QString stepColumn[7] = {{}, QStringLiteral("拍照时间"), QStringLiteral("选片时间"), QStringLiteral("取件时间"),
                                   QStringLiteral("拍照时间"), QStringLiteral("选片时间"), QStringLiteral("取件时间")};
    const char* const names[7] = {"", "today's shoots (mode 1)", "today's selections (mode 2)", "today's pickups (mode 3)",
                                  "tomorrow's shoots (mode 4)", "tomorrow's selections (mode 5)",
                                  "tomorrow's pickups (mode 6)"};
    for (int mode : {1, 3})
        printPlan(dm, *pelm::TodayListOf(mode)->list,
                  {{pelm::TodayListOf(mode)->parameter, today}});
    printPlan(dm, dm.ADOQ_yqwqkh, {{QStringLiteral("qjsj"), today}});

    std::printf("%-44s %9s %9s %9s %9s\n", "operation", "best ms", "median", "worst", "rows");
    pelm::TjrywForm* lists = pelm::jrywForm();
    for (int mode = 1; mode <= 6; ++mode) {
        const pelm::TodayList list = *pelm::TodayListOf(mode);
        // Each run on another day, so that every run reads its rows (the same read twice is served from memory).
        int back = runs;
        const Runs r = measure(runs, [&] {
            pelm::setClock(QDateTime(today.addDays(--back), QTime(8, 30)));
            lists->ShowList(mode);
        });
        const QString day = today.addDays(list.daysAhead).toString(Qt::ISODate);
        std::vector<pelm::Record> expected;
        for (const pelm::Record& o : orders)
            if (o.text(stepColumn[mode]) == day && o.boolean(QStringLiteral("预约")) && !o.boolean(QStringLiteral("取件")))
                expected.push_back(o);
        const std::vector<pelm::Record> shown = list.list->rows();
        check(sortedField(shown, QStringLiteral("客户编号")) == sortedField(expected, QStringLiteral("客户编号")), names[mode]);
        check(ascending(shown, QStringLiteral("会员卡号")), names[mode]);
        report(names[mode], r, list.list->recordCount());
    }
    lists->FormClose();

    pelm::TwqjkhForm* overdue = pelm::wqjkhForm();
    int back = runs;
    const Runs opening = measure(runs, [&] {
        pelm::setClock(QDateTime(today.addDays(--back), QTime(8, 30)));
        overdue->Prepare();
    });
    const QString day = today.toString(Qt::ISODate);
    std::vector<pelm::Record> expected;
    for (const pelm::Record& o : orders)
        if (!o.isNull(QStringLiteral("取件时间")) && o.text(QStringLiteral("取件时间")) < day && !o.boolean(QStringLiteral("取件")))
            expected.push_back(o);
    const std::vector<pelm::Record> shown = dm.ADOQ_yqwqkh.rows();
    check(sortedField(shown, QStringLiteral("客户编号")) == sortedField(expected, QStringLiteral("客户编号")), "overdue pickups");
    check(ascending(shown, QStringLiteral("约定取件日期")), "overdue pickups");
    report("overdue window opening", opening, static_cast<long long>(shown.size()));
    report("  its printout built", measure(runs, [&] { pelm::OverduePickupsPrintout(dm.ADOQ_yqwqkh.rows()); }),
           static_cast<long long>(shown.size()));
    overdue->FormClose();

    pelm::destroyWindows();
    pelm::ui::setDriver(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::benchMain(argc, argv, {"pelm_bench_today", "<db.zpd> [runs] [yyyy-mm-dd]", 5, QDate(2025, 12, 20)},
                            [](const bench::Args& a) { return run(a.path, a.runs, a.day); });
}
