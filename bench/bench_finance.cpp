// Times the finance reports on the ten-year database through their windows, as a user opens them:
//   pelm_bench_finance <ten-year.zpd> <copy.zpd> [runs]
// The copy is made once from the ten-year file and gets the expenses a studio of that size writes
// (20 000 cash and 5 000 fixed expenses over the ten years) when it does not hold them yet; the
// ten-year file itself is never written. Every figure is the best and the median of its runs.
#include "BenchKit.h"
#include "CounterPerformance.h"
#include "CwbbForm.h"
#include "DatabaseSetup.h"
#include "DbError.h"
#include "FinanceCalendarPage.h"
#include "FinanceDates.h"
#include "FinancialCalendar.h"
#include "IncomeExpense.h"
#include "PelmarDM.h"
#include "Clock.h"
#include "EntryKit.h"
#include "RcwbbForm.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

using bench::count;
using bench::measure;
using bench::Runs;

// The expenses of ten busy years: a few petty-cash items a day and the monthly running costs,
// spread over the generator's years with a fixed seed so that every copy holds the same rows.
void addExpenses(qint64 cashWanted, qint64 fixedWanted)
{
    using pelm::DM;
    std::mt19937 rng(20240305);
    const QDate first(2016, 1, 1);
    const int days = first.daysTo(QDate(2025, 12, 31)) + 1;
    auto day = [&] { return first.addDays(static_cast<qint64>(rng() % days)); };
    const char* const reasons[] = {"午饭", "打车", "快递费", "文具", "饮用水", "花材", "道具", "清洁用品", "停车费", "茶点"};
    const char* const payees[] = {"李娜", "王芳", "张丽", "刘洋", "陈静", "杨帆", "赵敏", "周婷"};
    const char* const items[] = {"房租", "水费", "电费", "网络费", "广告费", "物业费", "设备维护", "样片制作"};

    pelm::Transaction tx(DM().mainADOC);
    for (qint64 i = count(QStringLiteral("现金支出")); i < cashWanted; ++i)
        DM().insert(QStringLiteral("现金支出"),
                    {{QStringLiteral("支出原因"), QString::fromUtf8(reasons[rng() % 10])},
                     {QStringLiteral("支出金额"), (rng() % 50000) / 100.0 + 1},
                     {QStringLiteral("支款人"), QString::fromUtf8(payees[rng() % 8])},
                     {QStringLiteral("支出日期"), day()}});
    for (qint64 i = count(QStringLiteral("固定费用支出")); i < fixedWanted; ++i)
        DM().insert(QStringLiteral("固定费用支出"),
                    {{QStringLiteral("项目"), QString::fromUtf8(items[rng() % 8])},
                     {QStringLiteral("金额"), (rng() % 1000000) / 100.0 + 100},
                     {QStringLiteral("日期"), day()}});
    tx.commit();
}

void line(const char* what, const Runs& r, double limitMs)
{
    bench::limitRow(46, what, r, limitMs);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: pelm_bench_finance <ten-year.zpd> <copy.zpd> [runs]\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString copy = QString::fromLocal8Bit(argv[2]);
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
    if (!QFile::exists(copy) && !QFile::copy(source, copy)) {
        std::fprintf(stderr, "pelm_bench_finance: cannot copy %s to %s\n", argv[1], argv[2]);
        return 1;
    }

    try {
        pelm::TpelmarDMForm dm;
        dm.mainADOC.setDatabase(copy, pelm::defaultDatabasePassword());
        dm.mainADOC.open();
        addExpenses(20000, 5000);
        std::printf("交款明细 %lld, 摄影流程 %lld, 现金支出 %lld, 固定费用支出 %lld\n", count(QStringLiteral("交款明细")),
                    count(QStringLiteral("摄影流程")), count(QStringLiteral("现金支出")),
                    count(QStringLiteral("固定费用支出")));

        // The last full year of the file, seen from its last day.
        const QDate today(2025, 12, 31);
        pelm::setClock(QDateTime(today, QTime(18, 0)));
        pelm::TcwbbForm* report = pelm::cwbbForm();
        pelm::TrcwbbForm* daily = pelm::rcwbbForm();

        std::printf("%-46s %9s %9s %8s\n", "operation (ms)", "best", "median", "limit");
        const Runs year = measure(runs, [&] {
            report->Prepare(pelm::YearStart(today));
            report->BitBtn1Click();
            report->BitBtn4Click();
        });
        line("yearly report: open, pages 1 and 2 counted", year, 1000);
        const QString yearFigures = QStringLiteral("一次业绩 %1, 二次业绩 %2, 收入合计 %3, 支出合计 %4, 定单个数 %5")
                                        .arg(report->Edit1->text(), report->Edit2->text(), report->Edit5->text(),
                                             report->Edit6->text(), report->Edit7->text());
        // The first report after the program connected: the connection's page cache starts empty
        // (the file itself stays in the system's cache).
        const Runs coldYear = measure(
            runs,
            [&] {
                report->Prepare(pelm::YearStart(today));
                report->BitBtn1Click();
                report->BitBtn4Click();
            },
            [&] {
                report->FormClose();
                pelm::DM().mainADOC.close();
                pelm::DM().mainADOC.open();
            });
        line("yearly report, first after connecting", coldYear, 1000);
        const Runs month = measure(runs, [&] {
            report->Prepare(pelm::MonthStart(today));
            report->BitBtn1Click();
            report->BitBtn4Click();
        });
        line("monthly report: open, pages 1 and 2 counted", month, 300);
        report->TabSheet3->RxSpinEdit1->setValue(2025);
        report->TabSheet3->RxSpinEdit2->setValue(12);
        const Runs calendar = measure(runs, [&] { report->TabSheet3->BitBtn12Click(); });
        line("financial calendar: one month (31 days)", calendar, 300);
        const Runs day = measure(runs, [&] {
            daily->Prepare();
            daily->BitBtn1Click();
            daily->BitBtn4Click();
        });
        line("daily report: open, pages 1 and 2 counted", day, 100);
        std::printf("2025 figures: %s\n", qPrintable(yearFigures));
        std::printf("(%d runs each; today pinned to %s)\n", runs, qPrintable(today.toString(Qt::ISODate)));
        report->FormClose();
        daily->FormClose();
        pelm::destroyWindows();
    } catch (const pelm::UserError& e) {
        std::fprintf(stderr, "pelm_bench_finance: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
