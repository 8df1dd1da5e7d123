/*
 * Provides the ledger, clock and window set-up that the finance tests stand on. The base fixture
 * owns the test database and small writers that put one row into one table, and marchLedger()
 * chains them into a month whose totals can be worked out by hand. Two derived fixtures add a
 * scripted user interface: SetUp pins the clock and then registers the windows, and TearDown
 * destroys the windows while database and script still exist. Global values such as the studio
 * name outlive a fixture, so TearDown clears them too.
 */
#pragma once

#include "ChartWindow.h"
#include "FinanceWindows.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "TestDb.h"
#include "Values.h"
#include "WindowRegistry.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QDate>
#include <QTableView>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace pelm::test {

// A fresh database with helpers that write the ledger rows the finance reports read.
class FinanceTest : public ::testing::Test {
protected:
    static QDate d(int y, int m, int day) { return QDate(y, m, day); }

    // Writes one payment; a refund is a payment with a negative amount. cls carries the
    // performance class, and leaving it empty keeps the money in the income but out of both
    // classes: the 100 in marchLedger() counts in the 1050 of income and not in the 950 of
    // performance.
    void pay(double amount, const QDate& day, const QString& cls = {}, const QString& staff = {},
             const QString& kind = QStringLiteral("预约收款"), const QString& order = QStringLiteral("KH1"))
    {
        db.dm().insert(QStringLiteral("交款明细"), {{QStringLiteral("会员编号"), QStringLiteral("V1")},
                                                   {QStringLiteral("客户编号"), order},
                                                   {QStringLiteral("交款项目"), kind},
                                                   {QStringLiteral("金额"), amount},
                                                   {QStringLiteral("交款时间"), day},
                                                   {QStringLiteral("门市人员"), staff},
                                                   {QStringLiteral("业绩项目"), cls},
                                                   {QStringLiteral("操作人员"), QStringLiteral("超级用户")}});
    }
    void cash(double amount, const QDate& day, const QString& reason = QStringLiteral("午饭"),
              const QString& payee = QStringLiteral("李四"))
    {
        db.dm().insert(QStringLiteral("现金支出"), {{QStringLiteral("支出原因"), reason},
                                                   {QStringLiteral("支出金额"), amount},
                                                   {QStringLiteral("支款人"), payee},
                                                   {QStringLiteral("支出日期"), day}});
    }
    // Writes one fixed expense, which the reports total apart from the daily ones of cash(): March
    // gives 1000 here and 120 there.
    void fixed(double amount, const QDate& day, const QString& item = QStringLiteral("房租"))
    {
        db.dm().insert(QStringLiteral("固定费用支出"), {{QStringLiteral("项目"), item},
                                                       {QStringLiteral("金额"), amount},
                                                       {QStringLiteral("日期"), day}});
    }
    // Writes one booking. open = false makes a void order, which the order and package counts
    // still include, since they go by the booking date.
    void book(const QString& order, const QString& package, const QDate& day, bool open = true)
    {
        db.dm().insert(QStringLiteral("摄影流程"), {{QStringLiteral("客户编号"), order},
                                                   {QStringLiteral("套系名称"), package},
                                                   {QStringLiteral("预约时间"), day},
                                                   {QStringLiteral("预约"), open}});
    }

    // The March 2024 ledger the reviewer's checks use: A and B at the counter, one void order.
    void marchLedger()
    {
        // Classes over the month: first 500 + 200 = 700, second 300 - 50 = 250. With the unclassed
        // 100 the income is 1050.
        pay(500, d(2024, 3, 1), QStringLiteral("一次业绩"), QStringLiteral("A"));
        pay(300, d(2024, 3, 10), QStringLiteral("二次业绩"), QStringLiteral("A"), QStringLiteral("选片收款"));
        pay(200, d(2024, 3, 15), QStringLiteral("一次业绩"), QStringLiteral("B"));
        pay(-50, d(2024, 3, 20), QStringLiteral("二次业绩"), QStringLiteral("A"), QStringLiteral("退款"));
        pay(100, d(2024, 3, 31), QString(), QString(), QStringLiteral("婚纱租售"));
        cash(120, d(2024, 3, 5));
        fixed(1000, d(2024, 3, 10));
        // Three bookings fall inside March, KH3 on its last day, so a window that dropped its end
        // day would count two.
        book(QStringLiteral("KH1"), QStringLiteral("浪漫经典"), d(2024, 3, 1));
        book(QStringLiteral("KH2"), QStringLiteral("浪漫经典"), d(2024, 3, 12));
        book(QStringLiteral("KH3"), QStringLiteral("欧式宫廷"), d(2024, 3, 31), false);
        // Outside the window on both sides.
        pay(999, d(2024, 2, 29), QStringLiteral("一次业绩"), QStringLiteral("A"));
        pay(999, d(2024, 4, 1), QStringLiteral("二次业绩"), QStringLiteral("A"));
        cash(999, d(2024, 4, 1));
        fixed(999, d(2024, 2, 29));
        book(QStringLiteral("KH4"), QStringLiteral("浪漫经典"), d(2024, 4, 1));
    }

    TestDb db;
};

// The windows, their openers and a pinned "today" of 5 March 2024 (a Tuesday).
class FinanceWindowTest : public FinanceTest {
protected:
    void SetUp() override
    {
        // The clock is pinned before a window can be opened, as the default dates and the daily
        // report are taken from it. The studio name goes into the printout titles.
        ui.pinClock(QDateTime(d(2024, 3, 5), QTime(17, 30)));
        StudioName = QStringLiteral("蓝天影楼");
        RegisterFinanceWindows();
    }
    void TearDown() override
    {
        // Windows go first: db and ui are members and are destroyed after TearDown has returned.
        destroyWindows();
        StudioName.clear();
    }
    // Reads the display role, so the result is the formatted text a user sees, 700.00 rather than
    // 700. An invalid index gives an empty string.
    QString cell(QTableView* grid, int row, int column) { return grid->model()->index(row, column).data().toString(); }
    std::vector<Record> table(const QString& name) { return db.dm().allOf(QStringLiteral("select * from [%1]").arg(name)); }

    ui::ScriptedUi ui;
};

// The charts on the finance database, "today" pinned to 5 March 2024.
class ChartTest : public FinanceTest {
protected:
    void SetUp() override
    {
        ui.pinClock(QDateTime(d(2024, 3, 5), QTime(17, 30)));
        RegisterFinanceWindows();
    }
    void TearDown() override
    {
        destroyWindows();
        CurrentOperator.clear();
    }
    // A booking with the columns the charts group by.
    void order(const QString& no, const QDate& day, bool booked, const QVariant& package,
               const QString& clerk = QStringLiteral("王芳"), const QString& origin = QStringLiteral("金水区"))
    {
        // Card number and names are derived from no, so the rows can be told apart: 7 gives V7, 男7
        // and 女7. package is a QVariant, which lets a test pass a null as well as a name.
        db.dm().insert(QStringLiteral("摄影流程"), {{QStringLiteral("客户编号"), no},
                                                   {QStringLiteral("会员编号"), QStringLiteral("V") + no},
                                                   {QStringLiteral("男宾姓名"), QStringLiteral("男") + no},
                                                   {QStringLiteral("女宾姓名"), QStringLiteral("女") + no},
                                                   {QStringLiteral("套系名称"), package},
                                                   {QStringLiteral("制单人"), clerk},
                                                   {QStringLiteral("客源地"), origin},
                                                   {QStringLiteral("预约时间"), day},
                                                   {QStringLiteral("预约"), booked}});
    }
    void cancelled(const QString& no, const QString& reason, const QDate& day, const QString& note = {})
    {
        db.dm().insert(QStringLiteral("退单客户"), {{QStringLiteral("会员卡号"), QStringLiteral("V") + no},
                                                   {QStringLiteral("客户编号"), no},
                                                   {QStringLiteral("退单原因"), reason},
                                                   {QStringLiteral("退单备注"), note},
                                                   {QStringLiteral("退单日期"), day}});
    }
    std::vector<std::pair<QString, Money>> analysis()
    {
        std::vector<std::pair<QString, Money>> out;
        // Sorting by rowid fixes the order, and the vector of pairs keeps it along with repeated
        // names, which a map would lose.
        for (const Record& r : db.dm().allOf(QStringLiteral("select * from [收入支出分析] order by rowid")))
            out.emplace_back(r.text(QStringLiteral("分析项目")), r.money(QStringLiteral("统计金额")));
        return out;
    }
    static QStringList legend(const ChartWindow* w)
    {
        QStringList out;
        // Without a series the list stays empty, so an undrawn chart can be compared with an empty
        // legend.
        if (w->ChartSeries)
            for (QBarSet* s : w->ChartSeries->barSets())
                out << s->label();
        return out;
    }
    ui::ScriptedUi ui;
};

} // namespace pelm::test
