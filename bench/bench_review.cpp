// Times the order review and the flow-status editor on a big database: pelm_bench_review <db.zpd> [runs]
// The review's opening, its "开始审核" over the last 30 days and over a whole year, its card search on
// the card with the most orders, and one order loaded through "审核入口"; the editor's card listing
// with the newest order loaded. The lists are checked against a scan of every order. Nothing is written.
#include "BenchKit.h"
#include "DatabaseSetup.h"
#include "EntryKit.h"
#include "PelmarDM.h"
#include "ShddForm.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "XglcztForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using bench::measure;
using bench::report;
using bench::Runs;
const bench::Check check("the window and the scan of every order");

// Keeps the box's own order and its repeats, so comparing the result with a scan list fails on a
// wrong order or a double entry as well as on a missing one.
QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// SQLite only describes the statement after "explain query plan" and does not run it, so printing
// a plan changes nothing and fetches no orders. The cut to 90 characters affects the printed title
// alone.
void plan(const QString& sql, const pelm::Params& params)
{
    std::printf("  plan of %s\n", qPrintable(sql.left(90)));
    for (const pelm::Record& step : pelm::DM().allOf(QStringLiteral("explain query plan ") + sql, params))
        std::printf("    %s\n", qPrintable(step.text(QStringLiteral("detail"))));
}

int run(const QString& path, int runs)
{
    pelm::TpelmarDMForm dm;
    dm.mainADOC.setDatabase(path, pelm::defaultDatabasePassword());
    dm.mainADOC.open();
    bench::NoDialogs quiet;
    pelm::ui::setDriver(&quiet);

    // The scan: every order in the order of its row.
    const std::vector<pelm::Record> orders =
        dm.allOf(QStringLiteral("select [编号],[客户编号],[会员编号],[预约时间],[预约] from [摄影流程] order by [编号]"));
    // A null QDate sorts before every valid date, so the first dated order replaces it in the
    // std::max below.
    QDate newest;
    std::map<QString, QStringList> byCard;
    for (const pelm::Record& o : orders) {
        newest = std::max(newest, o.date(QStringLiteral("预约时间")));
        byCard[o.text(QStringLiteral("会员编号"))] << o.text(QStringLiteral("客户编号"));
    }
    // Both ends count. Rows stay in [编号] order, which the comparison with the combo box depends
    // on.
    auto booked = [&](const QDate& first, const QDate& last) {
        QStringList out;
        for (const pelm::Record& o : orders) {
            const QDate d = o.date(QStringLiteral("预约时间"));
            if (o.boolean(QStringLiteral("预约")) && d >= first && d <= last)
                out << o.text(QStringLiteral("客户编号"));
        }
        return out;
    };
    // On a tie the first card in map order stays: with A 3, B 5 and C 5 orders the result is B.
    // The isNull test has to come first, because byCard[busiest] on a null string would insert an
    // empty key during the walk.
    QString busiest;
    for (const auto& [card, numbers] : byCard)
        if (busiest.isNull() || numbers.size() > byCard[busiest].size())
            busiest = card;
    // Pins today to the newest order's date before the first window is asked for, so the result
    // does not depend on the day the benchmark runs.
    pelm::setClock(QDateTime(newest, QTime(10, 0)));
    std::printf("%s: %zu photo orders, today %s, %d runs each\n", qPrintable(path), orders.size(),
                qPrintable(newest.toString(Qt::ISODate)), runs);
    std::printf("%-44s %9s %9s %9s %9s\n", "operation", "best ms", "median", "worst", "rows");

    pelm::TshddForm* review = pelm::shddForm();
    report("review opening (lists refilled, grids empty)", measure(runs, [&] { review->Prepare(); }), 0);

    // No dates are set here: the click uses the period that Prepare left, so this must run before
    // the date edits are changed below. For a newest order on 2025-12-31 the check expects
    // 2025-12-01 to 2025-12-31.
    const Runs month = measure(runs, [&] { review->BitBtn1Click(); });
    check(items(review->ComboBox1) == booked(newest.addDays(-30), newest), "the last 30 days");
    report("开始审核, last 30 days, newest loaded", month, review->ComboBox1->count());

    // The calendar year of the newest order, not the twelve months before it: 2025-06-10 gives
    // 2025-01-01 to 2025-12-31.
    review->DateEdit1->setDate(QDate(newest.year(), 1, 1));
    review->DateEdit2->setDate(QDate(newest.year(), 12, 31));
    const Runs year = measure(runs, [&] { review->BitBtn1Click(); });
    check(items(review->ComboBox1) == booked(QDate(newest.year(), 1, 1), QDate(newest.year(), 12, 31)), "the year");
    report("开始审核, a whole year, newest loaded", year, review->ComboBox1->count());

    review->Edit1->setText(busiest);
    const Runs card = measure(runs, [&] { review->BitBtn2Click(); });
    // Unlike the two period checks, this expects the card's orders of any date, whether or not
    // [预约] is set.
    check(items(review->ComboBox1) == byCard[busiest], "the card");
    report("确定 (card with most orders), newest loaded", card, review->ComboBox1->count());
    report("审核入口 change (one order loaded)", measure(runs, [&] { review->ComboBox1Change(); }), 1);
    review->FormClose();

    pelm::TxglcztForm* editor = pelm::xglcztForm();
    editor->Reset();
    editor->Edit1->setText(busiest);
    const Runs listed = measure(runs, [&] { editor->BitBtn3Click(); });
    check(items(editor->ComboBox1) == byCard[busiest], "the editor's card");
    report("flow editor 确定, newest loaded", listed, editor->ComboBox1->count());

    plan(dm.ADOQ_sylcyysjxx.sql(), {{QStringLiteral("time1"), QStringLiteral("2025-12-01")},
                                    {QStringLiteral("time2"), QStringLiteral("2025-12-31")}});
    plan(dm.ADOQ_hybhxx.sql(), {{QStringLiteral("hybh"), busiest}});

    // The windows are destroyed while dm, declared at the top of this function, still exists.
    pelm::destroyWindows();
    // The driver is a local object, so the pointer to it is cleared before the function returns.
    pelm::ui::setDriver(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::benchMain(argc, argv, {"pelm_bench_review", "<db.zpd> [runs]", 5},
                            [](const bench::Args& a) { return run(a.path, a.runs); });
}
