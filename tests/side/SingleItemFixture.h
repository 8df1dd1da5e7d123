/*
 * Gives the single-item order tests a known starting state and short ways to write and read rows
 * in it. Setup fills the log-in globals and the database, and teardown clears the globals again,
 * since they outlive a single test. The add helpers write straight into the tables, so a test can
 * start from a given state without going through the code it checks, and the read helpers query
 * the tables just as directly. The window variant adds a scripted run of the order window, with
 * the test's own steps carried out while it is open.
 */
#pragma once

#include "DxsrForm.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "SingleItemOrders.h"
#include "TestDb.h"
#include "Yuan.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace pelm::test {

// Single-item orders: a fresh database with two staff members, a service and a physical category
// with one goods item each, the super user at the counter and the clock at 15 June 2026, 10:00.
class SingleItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentOperator = kSuperUser;
        StudioName = QStringLiteral("示例婚纱摄影");  // as the log-in reads it from 用户信息
        db.dm().exec("update [用户信息] set [联系电话]='0571-8888'");
        addStaff(QStringLiteral("王芳"));
        addStaff(QStringLiteral("赵敏"));
        addCategory(QStringLiteral("放大"), QStringLiteral("虚拟商品"));
        addCategory(QStringLiteral("相框"), QStringLiteral("实物商品"));
        addGoods(QStringLiteral("F01"), QStringLiteral("放大12寸"), 25, QStringLiteral("虚拟商品"), QStringLiteral("放大"), 7);
        addGoods(QStringLiteral("X01"), QStringLiteral("水晶相框"), 25, QStringLiteral("实物商品"), QStringLiteral("相框"), 1);
    }
    void TearDown() override
    {
        CurrentOperator.clear();
        StudioName.clear();
    }

    double number(const QString& sql, const Params& params = {}) { return db.dm().sum(sql, params); }
    // Returns the first field of the first row, or an empty string when no row matches, so a
    // missing row and an empty text look alike here.
    QString text(const QString& sql, const Params& params = {})
    {
        const auto row = db.dm().firstOf(sql, params);
        return row ? row->field(row->fieldNames().value(0)).asString() : QString();
    }
    void addStaff(const QString& name)
    {
        db.dm().exec("insert into [员工信息] ([员工姓名]) values (:n)", {{"n", name}});
    }
    void addCategory(const QString& name, const QString& kind)
    {
        db.dm().exec("insert into [商品类型] ([商品类型],[商品属性]) values (:n,:k)", {{"n", name}, {"k", kind}});
    }
    void addGoods(const QString& code, const QString& name, double price, const QString& kind, const QString& category,
                  int stock)
    {
        db.dm().insert("商品信息", {{"商品编号", code}, {"商品名称", name}, {"卖价", price}, {"商品属性", kind},
                                    {"商品分类", category}, {"数量", stock}});
    }
    int stock(const QString& code)
    {
        return int(number("select [数量] from [商品信息] where [商品编号]=:c", {{"c", code}}));
    }
    // A stored order as the window's save leaves it (no ledger row).
    void addOrder(const QString& no, const QString& name, double owed, double deposit, double pickupPaid = 0,
                  const QString& taken = QStringLiteral("2026-06-15"), const QString& pickupDay = QStringLiteral("2026-06-20"),
                  bool pickedUp = false, const QString& staff = QStringLiteral("王芳"))
    {
        // The debt is stored as passed, not worked out from lines or deposit, so a test has to
        // pick figures that fit its own sums. 取件收款时间 is left out; a test that needs it sets it
        // afterwards.
        db.dm().insert("单项收入", {{"客户编号", no}, {"客户姓名", name}, {"客户电话", "13800000001"},
                                    {"客户地址", "人民路1号"}, {"客户欠款", owed}, {"定金收款", deposit},
                                    {"定金收款时间", taken}, {"取件收款", pickupPaid}, {"取件日期", pickupDay},
                                    {"门市人员", staff}, {"是否已经取走", pickedUp}});
    }
    void addLine(const QString& no, const QString& code, const QString& name, double price, int quantity,
                 const QString& staff = QStringLiteral("赵敏"))
    {
        db.dm().insert("单项收入明细", {{"客户编号", no}, {"商品编号", code}, {"商品名称", name}, {"单价", price},
                                        {"数量", quantity}, {"服务人员", staff}});
    }
    double count(const QString& table, const QString& no)
    {
        // A table name can't be bound as a parameter, so it is put into the text; the order number
        // is bound.
        return number(QStringLiteral("select count(*) from [%1] where [客户编号]=:n").arg(table), {{"n", no}});
    }
    // What the checks' page holds: 刘洋 with 王芳, taken on 14 June for pickup on 20 June.
    static SingleItemPage validPage()
    {
        SingleItemPage p;
        // The spaces around the texts let a test see that a save stores them trimmed.
        p.name = QStringLiteral(" 刘洋 ");
        p.phone = QStringLiteral(" 13800000009 ");
        p.address = QStringLiteral(" 解放路2号 ");
        p.remark = QStringLiteral(" 加急 ");
        p.staff = QStringLiteral("王芳");
        p.depositDate = QStringLiteral("2026-06-14");
        p.pickupDate = QStringLiteral("2026-06-20");
        // 75 is the sum of twoLines(), 2 x 25 + 1 x 25; with 20 down, 55 stays owed.
        p.receivable = yuan(75);
        p.deposit = yuan(20);
        return p;
    }
    static std::vector<SingleItemLine> twoLines()
    {
        return {{QStringLiteral("F01"), QStringLiteral("放大12寸"), yuan(25), 2, QStringLiteral("赵敏")},
                {QStringLiteral("X01"), QStringLiteral("水晶相框"), yuan(25), 1, QStringLiteral("王芳")}};
    }

    // Declared before the scripted interface, so it is built first and destroyed after it.
    TestDb db;
    ui::ScriptedUi ui;
};

// The single-item window on that database.
class SingleItemWindowTest : public SingleItemTest {
protected:
    void TearDown() override
    {
        // The windows go first, while the globals and the database they were opened on still
        // exist.
        destroyWindows();
        SingleItemTest::TearDown();
    }

    // Opens the window as the main window's command does; `work` runs while it is on screen.
    void inWindow(const std::function<void(TdxsrForm*)>& work)
    {
        ui.onModal["TdxsrForm"] = [work](QDialog* d) {
            d->show();
            // Lets the show take effect before the work, which may check focus or visibility.
            QApplication::processEvents();
            work(static_cast<TdxsrForm*>(d));
            // Work that pays at pickup or cancels may have closed the window already.
            if (d->isVisible())
                d->close();
            return d->result();
        };
        TdxsrForm::OpenFrom(nullptr);
    }
};

} // namespace pelm::test
