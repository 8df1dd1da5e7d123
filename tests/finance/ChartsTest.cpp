/*
 * Drives the finance charts from stored rows to drawn bars and checks the results in between. The
 * fixture's helpers add payments, expenses, orders and cancellations; a click on the window's
 * button then recomputes the figures, and the test compares bars, legend and data sets. The income
 * and expense charts go through one shared analysis table, refilled by each run, while the booking
 * and cancellation charts count rows within a period. Some tests show the window through a
 * scripted modal handler, others call PreparePeriod() and the click methods directly. Expected
 * values are written with their borders, just inside and just outside the period.
 */
#include "ChartBarPrint.h"
#include "ChartWindow.h"
#include "Connection.h"
#include "DataSet.h"
#include "DbError.h"
#include "EntryKit.h"
#include "FinanceFixture.h"
#include "FinanceWindows.h"
#include "KydtjForm.h"
#include "MonthlyTotals.h"
#include "PeriodCounts.h"
#include "SchemaUpgrade.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "SrpbForm.h"
#include "TdyytjForm.h"
#include "TxpbForm.h"
#include "WindowRegistry.h"
#include "XjpbForm.h"
#include "ZcpbForm.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <ostream>

namespace pelm::test {

TEST_F(ChartTest, IncomeChartHasOneBarPerMonthWithPaymentsInMonthOrder)
{
    // May nets 300-100=200, July 0.1+0.2=0.3 and August -50+20=-30. The two payments of 999 lie a
    // day outside the year on either side and would stand out in any sum. The rows are added out
    // of month order on purpose for the sorting check.
    pay(300, d(2024, 5, 2));
    pay(500, d(2024, 3, 15));
    pay(-100, d(2024, 5, 20), {}, {}, QStringLiteral("退款"));
    pay(0.1, d(2024, 7, 1));  // binary noise of many small amounts must not reach the bar
    pay(0.2, d(2024, 7, 2));
    pay(-50, d(2024, 8, 1), {}, {}, QStringLiteral("退款"));  // refunds beyond payments
    pay(20, d(2024, 8, 9));
    pay(999, d(2023, 12, 31));
    pay(999, d(2025, 1, 1));

    TsrpbForm* w = srpbForm();
    // The handler has to be registered before openTarget(), which shows the window and runs it.
    // Its return value ends the dialog, and the form stays usable for the checks that follow.
    ui.onModal["TsrpbForm"] = [&](QDialog*) {
        EXPECT_EQ(w->RxSpinEdit1->value(), 2024);
        EXPECT_EQ(w->ChartSeries, nullptr);  // nothing drawn until "开始评比"
        w->BitBtn1Click();
        return QDialog::Rejected;
    };
    openTarget(QStringLiteral("TsrpbForm"), nullptr);
    const ChartBars bars{{QStringLiteral("2024-03"), 500}, {QStringLiteral("2024-05"), 200},
                         {QStringLiteral("2024-07"), 0.3}, {QStringLiteral("2024-08"), -30}};
    EXPECT_EQ(w->bars(), bars);
    // The legend puts the amount with two decimals before the month, in the order of the bars.
    EXPECT_EQ(legend(w), (QStringList{QStringLiteral("500.00 2024-03"), QStringLiteral("200.00 2024-05"),
                                      QStringLiteral("0.30 2024-07"), QStringLiteral("-30.00 2024-08")}));
    // "开始评比" again gives the same table and one series.
    const auto table = analysis();
    w->BitBtn1Click();
    // A second run has to replace the year's rows and the series; adding to them would double the
    // table or stack two series.
    EXPECT_EQ(analysis(), table);
    EXPECT_EQ(w->bars(), bars);
    EXPECT_EQ(w->DBChart1->chart()->series().size(), 1);

    // A year without payments: an empty table, no bars.
    w->RxSpinEdit1->setValue(2022);
    w->BitBtn1Click();
    EXPECT_TRUE(analysis().empty());
    EXPECT_TRUE(w->bars().empty());

    w->BitBtn2Click();
    // The second button closes the data set and drops the series, so the next showing starts
    // without a chart.
    EXPECT_FALSE(DM().ADODS_srzcfx.isOpen());
    EXPECT_EQ(w->ChartSeries, nullptr);
}

TEST_F(ChartTest, ExpenseChartAddsBothLedgersAndTheIncomeChartReplacesItsRows)
{
    // March has both kinds of expense, 120+1000=1120. June has a fixed one only and December a
    // cash one only, so a month must appear even if just one ledger knows it.
    cash(120, d(2024, 3, 5));
    fixed(1000, d(2024, 3, 10));
    fixed(800, d(2024, 6, 1));  // a month with a fixed expense only
    cash(40.5, d(2024, 12, 31));
    cash(999, d(2025, 1, 1));
    pay(500, d(2024, 4, 1));

    TzcpbForm* w = zcpbForm();
    // The window is not shown here, so the test sets the period itself before the click.
    w->PreparePeriod();
    w->BitBtn1Click();
    EXPECT_EQ(w->bars(), (ChartBars{{QStringLiteral("2024-03"), 1120}, {QStringLiteral("2024-06"), 800},
                                    {QStringLiteral("2024-12"), 40.5}}));
    EXPECT_EQ(analysis().size(), 3u);

    srpbForm()->PreparePeriod();
    srpbForm()->BitBtn1Click();
    // Both charts use the same analysis table. After the income run only April is left, so none of
    // the three expense months may survive.
    EXPECT_EQ(analysis(), (std::vector<std::pair<QString, Money>>{{QStringLiteral("2024-04"), Money::fromYuan(500)}}));
}

// The year's months land together or not at all.
TEST_F(ChartTest, MonthlyRebuildIsOneTransaction)
{
    pay(500, d(2024, 3, 1));
    pay(300, d(2024, 5, 1));
    // Fills the table with two income months that the failing expense run must leave in place.
    RebuildMonthlyIncome(2024);
    const auto before = analysis();
    cash(10, d(2024, 1, 1));
    cash(20, d(2024, 2, 1));
    // The trigger lets 2024-01 through and fails at 2024-02, in the middle of the rebuild. An
    // abort in SQLite undoes only the failing statement, so whatever the rebuild did before it
    // comes back only if the whole transaction is rolled back.
    db.exec(QStringLiteral("create trigger [stop] before insert on [收入支出分析] when new.[分析项目]='2024-02' "
                           "begin select raise(abort, 'disk full'); end"));
    EXPECT_THROW(RebuildMonthlyExpense(2024), DbError);
    EXPECT_EQ(analysis(), before);
}

// A year's payments are summed from an index alone; a file made before that index gets it when
// opened, in place of the index on the day only.
TEST_F(ChartTest, IncomeMonthsSearchTheirCoveringIndexAlsoInAnUpgradedFile)
{
    // The name pattern matches both the index on the day alone and the one with the amount added,
    // so a leftover old index would show up as a second entry.
    auto indexes = [&] {
        QStringList names;
        for (const Record& r : db.dm().allOf(QStringLiteral(
                 "select name from sqlite_master where type='index' and tbl_name='交款明细' and name like 'ix_交款明细_交款时间%' order by name")))
            names << r.text(QStringLiteral("name"));
        return names;
    };
    auto plan = [&] {
        sqlite3_stmt* st = nullptr;
        // Groups by the first seven characters of the date, such as "2024-03". The range on the
        // bare column lets the index be searched; only the grouping uses the expression.
        const QByteArray sql = QStringLiteral(
            "EXPLAIN QUERY PLAN select substr([交款时间],1,7),sum([金额]) from [交款明细] "
            "where [交款时间]>='2024-01-01' and [交款时间]<='2024-12-31' group by substr([交款时间],1,7)").toUtf8();
        EXPECT_EQ(sqlite3_prepare_v2(db.conn().handle(), sql.constData(), -1, &st, nullptr), SQLITE_OK);
        QString out;
        while (sqlite3_step(st) == SQLITE_ROW)
            out += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + QLatin1Char('\n');
        sqlite3_finalize(st);
        return out;
    };
    EXPECT_EQ(indexes(), QStringList{QStringLiteral("ix_交款明细_交款时间_金额")});
    // COVERING means that the date and the amount both come from the index, without a visit to the
    // table row for each payment.
    EXPECT_TRUE(plan().contains(QStringLiteral("USING COVERING INDEX ix_交款明细_交款时间_金额"))) << plan().toStdString();

    pay(500, d(2024, 3, 1));
    // The test's own connection is closed while a second one turns the file back into the older
    // layout. The inner block ends that second connection before the first opens again.
    db.conn().close();
    {
        Connection c;
        c.setDatabase(db.path(), TestDb::password());
        c.openForBuilding();
        c.execScript(QStringLiteral("DROP INDEX [ix_交款明细_交款时间_金额];"
                                    "CREATE INDEX [ix_交款明细_交款时间] ON [交款明细] ([交款时间]);"
                                    "PRAGMA user_version = 4;"));  // the layout before this index
    }
    db.conn().open();
    // The lower user_version set above is what makes this open() upgrade the file.
    EXPECT_EQ(db.number(QStringLiteral("pragma user_version")), kSchemaVersion);
    EXPECT_EQ(indexes(), QStringList{QStringLiteral("ix_交款明细_交款时间_金额")});
    RebuildMonthlyIncome(2024);
    // The payment was made before the index was swapped, so it also shows that the new index was
    // filled from existing rows.
    EXPECT_EQ(analysis(), (std::vector<std::pair<QString, Money>>{{QStringLiteral("2024-03"), Money::fromYuan(500)}}));
}

TEST_F(ChartTest, BookingChartsCountOrdersStillBookedInThePeriod)
{
    // KH1 and KH2 sit on the first and last day and count; KH7 and KH8 are one day outside. KH4
    // has an empty package name and KH5 a Null one.
    order(QStringLiteral("KH1"), d(2024, 3, 1), true, QStringLiteral("浪漫经典"));
    order(QStringLiteral("KH2"), d(2024, 3, 31), true, QStringLiteral("浪漫经典"), QStringLiteral("李娜"));
    order(QStringLiteral("KH3"), d(2024, 3, 12), false, QStringLiteral("浪漫经典"));  // cancelled, kept void
    order(QStringLiteral("KH4"), d(2024, 3, 20), true, QString());
    order(QStringLiteral("KH5"), d(2024, 3, 21), true, QVariant(), QStringLiteral("李娜"), QString());
    order(QStringLiteral("KH6"), d(2024, 3, 22), true, QStringLiteral("欧式宫廷"));
    order(QStringLiteral("KH7"), d(2024, 2, 29), true, QStringLiteral("欧式宫廷"));
    order(QStringLiteral("KH8"), d(2024, 4, 1), true, QStringLiteral("欧式宫廷"));
    const QDate first = d(2024, 3, 1), last = d(2024, 3, 31);

    OpenPeriodCounts(DM().ADOQ_txpb, first, last);
    // Empty and Null package names share one bar with 2. The bars follow the order of the names,
    // not the size of the counts.
    EXPECT_EQ(BarsOf(DM().ADOQ_txpb.rows(), QStringLiteral("套系名称"), QStringLiteral("统计数量"), ChartValues::Count),
              (ChartBars{{QString(), 2}, {QStringLiteral("欧式宫廷"), 1}, {QStringLiteral("浪漫经典"), 2}}));
    OpenPeriodCounts(DM().ADOQ_kydpb, first, last);
    // KH5 was stored without a place of origin and forms the unnamed bar; KH1, KH2, KH4 and KH6
    // make the 4.
    EXPECT_EQ(BarsOf(DM().ADOQ_kydpb.rows(), QStringLiteral("客源地"), QStringLiteral("统计数量"), ChartValues::Count),
              (ChartBars{{QString(), 1}, {QStringLiteral("金水区"), 4}}));

    // The clerk chart counts the whole calendar year, both ends included.
    order(QStringLiteral("KH9"), d(2024, 1, 1), true, QStringLiteral("浪漫经典"), QStringLiteral("张丽"));
    order(QStringLiteral("KH10"), d(2024, 12, 31), true, QStringLiteral("浪漫经典"), QStringLiteral("张丽"));
    order(QStringLiteral("KH11"), d(2023, 12, 31), true, QStringLiteral("浪漫经典"), QStringLiteral("张丽"));
    order(QStringLiteral("KH12"), d(2025, 1, 1), true, QStringLiteral("浪漫经典"), QStringLiteral("张丽"));
    TxjpbForm* w = xjpbForm();
    ui.onModal["TxjpbForm"] = [&](QDialog*) {
        EXPECT_EQ(w->RxSpinEdit1->value(), 2024);
        w->BitBtn1Click();
        return QDialog::Rejected;
    };
    openTarget(QStringLiteral("TxjpbForm"), nullptr);
    // 张丽 has KH9 and KH10, the first and last day of the year, and 李娜 has KH2 and KH5. 王芳 gets 5
    // from KH1, KH4, KH6, KH7 and KH8, as the two dates outside March are inside the year; the
    // cancelled KH3 is not counted.
    EXPECT_EQ(w->bars(), (ChartBars{{QStringLiteral("张丽"), 2}, {QStringLiteral("李娜"), 2}, {QStringLiteral("王芳"), 5}}));
    EXPECT_EQ(legend(w), (QStringList{QStringLiteral("2 张丽"), QStringLiteral("2 李娜"), QStringLiteral("5 王芳")}));
}

TEST_F(ChartTest, CancellationsCountPerReasonAndListTheirRows)
{
    order(QStringLiteral("KH1"), d(2024, 1, 10), false, QStringLiteral("浪漫经典"));
    order(QStringLiteral("KH2"), d(2024, 2, 10), false, QStringLiteral("欧式宫廷"));
    // The orders date from January and February, but the period applies to the day of
    // cancellation. KH1 has two cancellations in March, which are two rows and count for two
    // reasons. The price reason gets 2, as its third entry falls on April 1.
    cancelled(QStringLiteral("KH1"), QStringLiteral("价格太高"), d(2024, 3, 20), QStringLiteral("电话回访"));
    cancelled(QStringLiteral("KH1"), QStringLiteral("服务不满意"), d(2024, 3, 20));
    cancelled(QStringLiteral("KH2"), QStringLiteral("价格太高"), d(2024, 3, 2));
    cancelled(QStringLiteral("KH2"), QStringLiteral("价格太高"), d(2024, 4, 1));  // outside

    TtdyytjForm* w = tdyytjForm();
    ui.onModal["TtdyytjForm"] = [&](QDialog*) {
        EXPECT_EQ(w->PageControl1->currentIndex(), 0);
        // With the tab bar hidden only the buttons change pages: BitBtn3Click goes to the list and
        // BitBtn1Click back to the chart.
        EXPECT_FALSE(w->PageControl1->tabBar()->isVisible());
        w->DateEdit1->setText(QStringLiteral("2024-03-01"));
        w->DateEdit2->setText(QStringLiteral("2024-03-31"));
        w->BitBtn3Click();
        EXPECT_EQ(w->PageControl1->currentIndex(), 1);
        w->BitBtn1Click();
        EXPECT_EQ(w->PageControl1->currentIndex(), 0);
        return QDialog::Rejected;
    };
    openTarget(QStringLiteral("TtdyytjForm"), nullptr);
    EXPECT_EQ(w->bars(), (ChartBars{{QStringLiteral("价格太高"), 2}, {QStringLiteral("服务不满意"), 1}}));

    // The list is still open after the dialog has ended, so its model can be read here.
    QAbstractItemModel* m = w->DBGrid1->model();
    QStringList heads;
    for (int c = 0; c < m->columnCount(); ++c)
        heads << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(heads, (QStringList{QStringLiteral("客户编号"), QStringLiteral("会员卡号"), QStringLiteral("男宾姓名"),
                                  QStringLiteral("女宾姓名"), QStringLiteral("套系名称"), QStringLiteral("退单原因"),
                                  QStringLiteral("退单备注"), QStringLiteral("退单日期")}));
    ASSERT_EQ(m->rowCount(), 3);
    auto cell = [&](int r, int c) { return m->index(r, c).data().toString(); };
    // The list is sorted by cancellation date, which puts KH2 of March 2 first.
    EXPECT_EQ(cell(0, 0), QStringLiteral("KH2"));
    EXPECT_EQ(cell(0, 7), QStringLiteral("2024-03-02"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("KH1"));
    EXPECT_EQ(cell(2, 0), QStringLiteral("KH1"));
    EXPECT_EQ((QStringList{cell(1, 5), cell(2, 5)}).size(), 2);
    // Both KH1 rows have the same date, so their order is not fixed; the test only asks that their
    // reasons differ.
    EXPECT_NE(cell(1, 5), cell(2, 5));
    EXPECT_EQ(cell(1, 2), QStringLiteral("男KH1"));
    EXPECT_EQ(cell(1, 4), QStringLiteral("浪漫经典"));
    EXPECT_EQ(w->DBGrid1->columnWidth(5), 100);

    w->BitBtn2Click();
    // Closing has to end both queries, the one for the list and the one for the chart.
    EXPECT_FALSE(DM().ADOQ_tdkh.isOpen());
    EXPECT_FALSE(DM().ADOQ_tdyypb.isOpen());
}

// A date edit left empty or holding no date stops the chart and the list before anything runs.
TEST_F(ChartTest, DateWindowsAreCheckedBeforeCounting)
{
    order(QStringLiteral("KH1"), d(2024, 3, 1), true, QStringLiteral("浪漫经典"));
    struct Case {
        const char* first;
        const char* last;
        const char* message;
        const char* focus;
    };
    // Each case spoils one of the two dates. Blanks alone count as empty, while February 30 and
    // free text count as invalid and get the other message.
    const Case cases[] = {
        {"", "2024-03-31", "统计日期不能为空！", "DateEdit1"},
        {"2024-03-01", "  ", "统计日期不能为空！", "DateEdit2"},
        {"2024-02-30", "2024-03-31", "统计日期不是有效的日期！", "DateEdit1"},
        {"2024-03-01", "三月底", "统计日期不是有效的日期！", "DateEdit2"},
    };
    // The three windows share the base class ChartWindow, so one loop can run the same checks on
    // each.
    std::vector<ChartWindow*> windows{txpbForm(), kydtjForm(), tdyytjForm()};
    for (ChartWindow* w : windows) {
        w->PreparePeriod();
        w->BitBtn1Click();  // a good period first: its chart must stay as it was
        const ChartBars drawn = w->bars();
        for (const Case& c : cases) {
            SCOPED_TRACE(w->objectName().toStdString() + " " + c.first + "/" + c.last);
            ui.messages.clear();
            w->DateEdit1->setText(QString::fromUtf8(c.first));
            w->DateEdit2->setText(QString::fromUtf8(c.last));
            w->BitBtn1Click();
            // An ASSERT, because back() below needs a message to exist. Exactly one is expected:
            // the check stops at the first bad date.
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.lastText(), QString::fromUtf8(c.message));
            EXPECT_EQ(ui.messages.back().icon, Icon::Error);
            EXPECT_EQ(w->bars(), drawn);
            // Only this window has a list besides its chart. Its button must run the same check,
            // leave the list query closed and stay on the chart page.
            if (w == tdyytjForm()) {
                ui.messages.clear();
                tdyytjForm()->BitBtn3Click();
                EXPECT_EQ(ui.lastText(), QString::fromUtf8(c.message));
                EXPECT_FALSE(DM().ADOQ_tdkh.isOpen());
                EXPECT_EQ(tdyytjForm()->PageControl1->currentIndex(), 0);
            }
        }
    }
}

} // namespace pelm::test
