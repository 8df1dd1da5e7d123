// Times the bar charts on the ten-year database through their windows, as a user draws them:
//   pelm_bench_charts <ten-year.zpd> <copy.zpd> [runs]
// The copy is made once from the ten-year file and gets what the generator leaves out: the
// expenses of ten busy years (20 000 cash, 5 000 fixed), 3 000 cancelled orders (kept void, one or
// two reasons each in 退单客户) and the survey answer counters. The ten-year file itself is never
// written. Each figure is the best and the median of its runs, the drawing of the chart included.
#include "BenchKit.h"
#include "ChartWindow.h"
#include "Clock.h"
#include "DatabaseSetup.h"
#include "DbError.h"
#include "EntryKit.h"
#include "KydtjForm.h"
#include "PelmarDM.h"
#include "RdyydcForm.h"
#include "SrpbForm.h"
#include "TdyytjForm.h"
#include "TxpbForm.h"
#include "WindowRegistry.h"
#include "XjpbForm.h"
#include "YltjForm.h"
#include "ZcpbForm.h"

#include <QApplication>
#include <QChartView>
#include <QFile>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

using bench::count;
using bench::measure;
using bench::Runs;
using pelm::DM;

// What the generator leaves out, with a fixed seed so that every copy holds the same rows.
void addFixtures()
{
    // The rows come from raw rng() values and %, not from the standard distributions, whose
    // results differ between libraries. Each draw moves the sequence on, so adding or reordering
    // one changes the rows drawn after it.
    std::mt19937 rng(20240305);
    const QDate first(2016, 1, 1);
    // Both ends count: daysTo gives 3652, so days is 3653 and rng() % days runs from 0
    // (2016-01-01) to 3652 (2025-12-31).
    const int days = first.daysTo(QDate(2025, 12, 31)) + 1;
    auto day = [&] { return first.addDays(static_cast<qint64>(rng() % days)); };
    const char* const reasons[] = {"午饭", "打车", "快递费", "文具", "饮用水", "花材", "道具", "清洁用品", "停车费", "茶点"};
    const char* const payees[] = {"李娜", "王芳", "张丽", "刘洋", "陈静", "杨帆", "赵敏", "周婷"};
    const char* const items[] = {"房租", "水费", "电费", "网络费", "广告费", "物业费", "设备维护", "样片制作"};
    const char* const why[] = {"价格太高", "服务不满意", "婚期改变", "选择了别家", "家人反对", "其他原因"};
    const char* const answers[] = {"朋友介绍", "路过", "报纸广告", "网络", "电视广告", "老客户"};

    // One transaction holds all the rows added below; without it SQLite would commit each insert
    // by itself, tens of thousands of times.
    pelm::Transaction tx(DM().mainADOC);
    // Counting starts at the rows already there, so a table with 1 200 rows gets 18 800 more and a
    // full one none. Amounts run from 1.00 to 500.99: a draw of 12345 gives 123.45 + 1 = 124.45.
    for (qint64 i = count(QStringLiteral("现金支出")); i < 20000; ++i)
        DM().insert(QStringLiteral("现金支出"),
                    {{QStringLiteral("支出原因"), QString::fromUtf8(reasons[rng() % 10])},
                     {QStringLiteral("支出金额"), (rng() % 50000) / 100.0 + 1},
                     {QStringLiteral("支款人"), QString::fromUtf8(payees[rng() % 8])},
                     {QStringLiteral("支出日期"), day()}});
    // Topped up in the same way, with amounts from 100.00 to 10 099.99.
    for (qint64 i = count(QStringLiteral("固定费用支出")); i < 5000; ++i)
        DM().insert(QStringLiteral("固定费用支出"),
                    {{QStringLiteral("项目"), QString::fromUtf8(items[rng() % 8])},
                     {QStringLiteral("金额"), (rng() % 1000000) / 100.0 + 100},
                     {QStringLiteral("日期"), day()}});
    // This table is filled all or nothing: a single row in it skips the block, since a second pass
    // would give the same orders more reasons.
    if (count(QStringLiteral("退单客户")) == 0) {
        // Every 33rd order is cancelled some days after its booking and kept void.
        for (int n = 17; n <= 100000; n += 33) {
            // n takes 17, 50, 83 and so on up to 99974, which makes 3 030 numbers to try.
            const QString no = QStringLiteral("KH%1").arg(n);
            const auto order = DM().firstOf(QStringLiteral("select [会员编号],[预约时间] from [摄影流程] where [客户编号]=:khbh"),
                                            {{QStringLiteral("khbh"), no}});
            // A number without an order is passed over before anything is drawn for it, so it uses
            // up no random values.
            if (!order)
                continue;
            const QDate on = order->date(QStringLiteral("预约时间")).addDays(static_cast<qint64>(rng() % 30));
            const int reasonsChosen = 1 + static_cast<int>(rng() % 2);
            // Two reasons of one order are neighbours in why, so they differ: n = 17 takes why[5]
            // and, when two are drawn, why[0], as 18 % 6 is 0. Both rows carry the same date.
            for (int k = 0; k < reasonsChosen; ++k)
                DM().insert(QStringLiteral("退单客户"), {{QStringLiteral("会员卡号"), order->text(QStringLiteral("会员编号"))},
                                                         {QStringLiteral("客户编号"), no},
                                                         {QStringLiteral("退单原因"), QString::fromUtf8(why[(n + k) % 6])},
                                                         {QStringLiteral("退单备注"), QString()},
                                                         {QStringLiteral("退单日期"), on}});
            DM().update(QStringLiteral("摄影流程"), {{QStringLiteral("预约"), false}}, {{QStringLiteral("客户编号"), no}});
        }
    }
    for (const char* table : {"客户调查入店原因", "客户调查比较影楼"}) {
        if (count(QString::fromUtf8(table)) > 0)
            continue;
        // The counters are 1000, 1317 and so on up to 2585, which gives six bars of different
        // heights.
        for (int i = 0; i < 6; ++i)
            DM().insert(QString::fromUtf8(table), {{QStringLiteral("调查项目"), QString::fromUtf8(answers[i])},
                                                   {QStringLiteral("数量"), 1000 + 317 * i}});
    }
    tx.commit();
}

// The start button of a chart window, then the chart drawn as the screen would show it.
void startAndDraw(pelm::ChartWindow* w)
{
    w->BitBtn1Click();
    // grab() paints the chart into a pixmap at once, and the pixmap is thrown away. main runs no
    // event loop, so without this call the painting would be missing from the time.
    w->DBChart1->grab();
}

void line(const char* what, const Runs& r, double limitMs)
{
    // 50 is the width of the name column and has to match the heading that main prints.
    bench::limitRow(50, what, r, limitMs);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when QApplication is constructed, so the variable must be set before
    // that. A value the user has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: pelm_bench_charts <ten-year.zpd> <copy.zpd> [runs]\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString copy = QString::fromLocal8Bit(argv[2]);
    // atoi gives 0 for text that is no number, and max turns that into one run.
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
    // An existing copy is used again as it is, with the rows an earlier run added. Delete it to
    // start afresh from the ten-year file.
    if (!QFile::exists(copy) && !QFile::copy(source, copy)) {
        std::fprintf(stderr, "pelm_bench_charts: cannot copy %s to %s\n", argv[1], argv[2]);
        return 1;
    }

    try {
        pelm::TpelmarDMForm dm;
        dm.mainADOC.setDatabase(copy, pelm::defaultDatabasePassword());
        dm.mainADOC.open();
        addFixtures();
        std::printf("交款明细 %lld, 摄影流程 %lld, 现金支出 %lld, 固定费用支出 %lld, 退单客户 %lld\n",
                    count(QStringLiteral("交款明细")), count(QStringLiteral("摄影流程")), count(QStringLiteral("现金支出")),
                    count(QStringLiteral("固定费用支出")), count(QStringLiteral("退单客户")));

        // The last full year of the file, seen from its last day.
        const QDate today(2025, 12, 31);
        // The year charts type no dates and take the period that PreparePeriod sets, while their
        // row labels say 2025. The pinned day and those labels have to change together.
        pelm::setClock(QDateTime(today, QTime(18, 0)));
        // The windows are fetched before the first timing, so whatever a first call of these
        // functions costs stays out of the figures.
        std::vector<pelm::ChartWindow*> windows{pelm::srpbForm(), pelm::zcpbForm(), pelm::xjpbForm(), pelm::txpbForm(),
                                                pelm::kydtjForm(), pelm::tdyytjForm(), pelm::rdyydcForm()};
        // One size for all, so that the drawing share of the rows can be compared.
        for (pelm::ChartWindow* w : windows)
            w->resize(800, 560);
        auto year = [&](pelm::ChartWindow* w) {
            w->PreparePeriod();
            startAndDraw(w);
        };
        auto period = [&](pelm::ChartWindow* w, const char* first, const char* last) {
            w->PreparePeriod();
            // The dates are typed after PreparePeriod, so that the start button finds these and
            // not the prepared ones.
            w->DateEdit1->setText(QString::fromLatin1(first));
            w->DateEdit2->setText(QString::fromLatin1(last));
            startAndDraw(w);
        };

        std::printf("%-50s %9s %9s %8s\n", "chart, drawn (ms)", "best", "median", "limit");
        line("monthly income of 2025 (TsrpbForm)", measure(runs, [&] { year(pelm::srpbForm()); }), 1000);
        // Taken now, because the next measurement closes and refills this window. front() and
        // back() need at least one bar.
        const QString income = QStringLiteral("%1 bars, %2 .. %3")
                                   .arg(pelm::srpbForm()->bars().size())
                                   .arg(pelm::LegendText(pelm::srpbForm()->bars().front(), pelm::ChartValues::Money),
                                        pelm::LegendText(pelm::srpbForm()->bars().back(), pelm::ChartValues::Money));
        line("monthly income of 2025, first after connecting",
             measure(
                 runs, [&] { year(pelm::srpbForm()); },
                 [&] {
                     // The windows are closed before the connection under them is. Reopening drops
                     // what the connection had cached, but not the system's file cache, so this is
                     // a new connection rather than a cold disk.
                     for (pelm::ChartWindow* w : windows)
                         w->FormClose();
                     DM().mainADOC.close();
                     DM().mainADOC.open();
                 }),
             1000);
        line("monthly expenses of 2025 (TzcpbForm)", measure(runs, [&] { year(pelm::zcpbForm()); }), 1000);
        line("bookings per clerk in 2025 (TxjpbForm)", measure(runs, [&] { year(pelm::xjpbForm()); }), 1000);
        line("bookings per package in 2025 (TtxpbForm)",
             measure(runs, [&] { period(pelm::txpbForm(), "2025-01-01", "2025-12-31"); }), 1000);
        line("bookings per package, December 2025",
             measure(runs, [&] { period(pelm::txpbForm(), "2025-12-01", "2025-12-31"); }), 300);
        line("bookings per origin, December 2025 (TkydtjForm)",
             measure(runs, [&] { period(pelm::kydtjForm(), "2025-12-01", "2025-12-31"); }), 300);
        line("bookings per origin in 2025",
             measure(runs, [&] { period(pelm::kydtjForm(), "2025-01-01", "2025-12-31"); }), 1000);
        line("cancellations per reason, December 2025",
             measure(runs, [&] { period(pelm::tdyytjForm(), "2025-12-01", "2025-12-31"); }), 300);
        line("cancellation list (BitBtn3 of TtdyytjForm), 2025", measure(runs, [&] {
                 // Only the first date is typed here and PreparePeriod is not called, so the
                 // second date is what the December row above left in the field. Moving this row
                 // changes the period it lists.
                 pelm::tdyytjForm()->DateEdit1->setText(QStringLiteral("2025-01-01"));
                 pelm::tdyytjForm()->BitBtn3Click();
             }),
             1000);
        line("survey answers (TrdyydcForm), built at opening", measure(runs, [&] {
                 pelm::rdyydcForm()->BuildChart();
                 pelm::rdyydcForm()->DBChart1->grab();
             }),
             100);
        std::printf("2025 income: %s; 2025 bookings per package: %zu bars\n", qPrintable(income),
                    pelm::txpbForm()->bars().size());
        std::printf("(%d runs each; today pinned to %s)\n", runs, qPrintable(today.toString(Qt::ISODate)));
        for (pelm::ChartWindow* w : windows)
            w->FormClose();
        // The windows have to go before dm, whose scope ends with this block.
        pelm::destroyWindows();
    } catch (const pelm::UserError& e) {
        std::fprintf(stderr, "pelm_bench_charts: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
