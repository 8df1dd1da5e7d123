#pragma once

#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "TestDb.h"
#include "TwinOrders.h"
#include "WindowRegistry.h"
#include "Yuan.h"

#include <gtest/gtest.h>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace pelm::test {

// Videography and make-up: a fresh database with two staff members, the super user at the counter
// and the clock pinned to 15 June 2026, 10:00.
class TwinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentOperator = kSuperUser;
        StudioName = QStringLiteral("示例婚纱摄影");  // as the log-in reads it from 用户信息
        addStaff(QStringLiteral("王芳"), QStringLiteral("13900000001"));
        addStaff(QStringLiteral("赵敏"), QStringLiteral("13900000002"));
    }
    void TearDown() override
    {
        CurrentOperator.clear();
        StudioName.clear();
    }

    double number(const QString& sql, const Params& params = {}) { return db.dm().sum(sql, params); }
    QString text(const QString& sql, const Params& params = {})
    {
        const auto row = db.dm().firstOf(sql, params);
        return row ? row->field(row->fieldNames().value(0)).asString() : QString();
    }
    void addStaff(const QString& name, const QString& phone)
    {
        db.dm().exec("insert into [员工信息] ([员工姓名],[联系电话]) values (:n,:p)", {{"n", name}, {"p", phone}});
    }
    // A stored order, as a save leaves it (no ledger row).
    void addOrder(const TwinConfig& c, const QString& no, double price, double deposit, double extra,
                  const QString& booked = QStringLiteral("2026-06-15"), const QString& artist = QStringLiteral("王芳"),
                  const QString& bride = QStringLiteral("李娜"), const QString& groom = QStringLiteral("张伟"))
    {
        db.dm().insert(c.table, {{"客户编号", no},
                                 {"男宾姓名", groom},
                                 {"女宾姓名", bride},
                                 {"男宾电话", "13800000001"},
                                 {"女宾电话", "13800000002"},
                                 {"预约日期", booked},
                                 {c.appointmentColumn, "2026-06-20 14:30:00"},
                                 {"价格", price},
                                 {"定金", deposit},
                                 {"补款", extra},
                                 {c.artistColumn, artist}});
    }
    double ledgerRows(const QString& no)
    {
        return number(QStringLiteral("select count(*) from [交款明细] where [客户编号]=:n"), {{"n", no}});
    }
    double orderRows(const TwinConfig& c)
    {
        return number(QStringLiteral("select count(*) from [%1]").arg(c.table));
    }
    // A page that passes every check: make-up for 李娜 with 王芳, price 1000.00 and deposit 200.00.
    static TwinOrderPage validPage()
    {
        TwinOrderPage p;
        p.groomName = QStringLiteral(" 张伟 ");
        p.brideName = QStringLiteral(" 李娜 ");
        p.groomPhone = QStringLiteral("13800000001");
        p.bridePhone = QStringLiteral("13800000002");
        p.groomAddress = QStringLiteral("人民路1号");
        p.brideAddress = QStringLiteral("解放路2号");
        p.bookingDate = QStringLiteral("2026-06-15");
        p.appointmentDate = QStringLiteral("2026-06-20");
        p.appointmentTime = QStringLiteral("14:30:00");
        p.type = QStringLiteral("中式");
        p.price = yuan(1000);
        p.deposit = yuan(200);
        p.artist = QStringLiteral("王芳");
        p.discs = QStringLiteral(" 2 ");
        p.remark = QStringLiteral(" 早到半小时 ");
        return p;
    }

    TestDb db;
    ui::ScriptedUi ui;
};

// The make-up and videography windows on that database.
class TwinWindowTest : public TwinTest {
protected:
    void TearDown() override
    {
        destroyWindows();
        TwinTest::TearDown();
    }
};

} // namespace pelm::test
