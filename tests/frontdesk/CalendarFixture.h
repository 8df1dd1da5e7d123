/*
 * Extends the front desk fixture with helpers that insert photo orders, make-ups, dress orders and
 * operator rights straight into their tables, and with readers for the calendar table 门市日历. A test
 * fills the source tables first, has the calendar built, and then compares calendarDays and
 * countsOn with what it expects.
 */
#pragma once

#include "FrontdeskFixture.h"

namespace pelm::test {

// The front desk's fixture with the orders the shop calendar counts: photo orders with step dates,
// make-ups and dress orders.
class CalendarTest : public FrontdeskTest {
protected:
    // A photo order booked and not picked up unless `more` says otherwise (拍照时间, 取件 ...).
    void addPhotoOrder(const QString& no, const QString& card, const Params& more)
    {
        // Bride and groom get names ending in the order number, so they differ between orders. The
        // last two values, the birth date and the wedding date, stay empty.
        addOrder({no, card, QStringLiteral("新娘") + no, QStringLiteral("新郎") + no, {}, {}});
        // The order row exists by now, so the extra columns are written by an update on its
        // customer number. With nothing extra the update is skipped.
        if (!more.empty())
            DM().update(QStringLiteral("摄影流程"), more, {{QStringLiteral("客户编号"), no}});
    }
    // Writes to 新娘妆 alone, without a photo order. The booking date is fixed at 2024-01-10, so `at`
    // is the one date that varies between make-ups.
    void addMakeUp(const QString& no, const QString& at, double price, double deposit, double extra = 0)
    {
        DM().insert(QStringLiteral("新娘妆"), {{QStringLiteral("客户编号"), no},
                                               {QStringLiteral("男宾姓名"), QStringLiteral("张伟")},
                                               {QStringLiteral("女宾姓名"), QStringLiteral("李娜")},
                                               {QStringLiteral("预约日期"), QStringLiteral("2024-01-10")},
                                               {QStringLiteral("化妆时间"), at},
                                               {QStringLiteral("化妆类型"), QStringLiteral("新娘妆")},
                                               {QStringLiteral("化妆师"), QStringLiteral("王芳")},
                                               {QStringLiteral("价格"), price},
                                               {QStringLiteral("定金"), deposit},
                                               {QStringLiteral("补款"), extra}});
    }
    // Of the dates just the fitting, 试穿时间, is set. State and return flag are separate columns, so
    // a test can combine them freely.
    void addDressOrder(const QString& no, const QString& tryOn, const QString& state, bool returned)
    {
        DM().insert(QStringLiteral("婚纱租售"), {{QStringLiteral("客户编号"), no},
                                                 {QStringLiteral("女宾姓名"), QStringLiteral("李娜")},
                                                 {QStringLiteral("女宾手机"), QStringLiteral("13800000000")},
                                                 {QStringLiteral("婚纱编号"), QStringLiteral("A01")},
                                                 {QStringLiteral("试穿时间"), tryOn},
                                                 {QStringLiteral("租售状态"), state},
                                                 {QStringLiteral("实际价格"), 300},
                                                 {QStringLiteral("门市负责"), QStringLiteral("王芳")},
                                                 {QStringLiteral("还件"), returned}});
    }
    // One right of an operator (who need not exist for the check).
    void grant(const QString& who, const QString& function, bool granted)
    {
        // Removing the old row first leaves one row for this operator and function, so a second
        // call replaces the right instead of adding a contradicting row.
        DM().remove(QStringLiteral("工作人员操作权限"), {{QStringLiteral("操作人员"), who}, {QStringLiteral("系统功能名称"), function}});
        DM().insert(QStringLiteral("工作人员操作权限"), {{QStringLiteral("操作人员"), who},
                                                         {QStringLiteral("系统功能名称"), function},
                                                         {QStringLiteral("操作权限"), granted}});
    }
    // In rowid order, so the result shows the order in which the days were written, not a sorted
    // one.
    QStringList calendarDays() { return column(QStringLiteral("select [日期项目] from [门市日历] order by rowid")); }
    // The counts of a day as the table holds them: 拍照, 选片, 取件, 化妆, 试穿.
    QList<int> countsOn(const QString& day)
    {
        // A day without a row gives an empty list, which a test can tell from a day present with
        // five zeros.
        const auto row = DM().firstOf(QStringLiteral("select * from [门市日历] where [日期项目]=:d"), {{QStringLiteral("d"), day}});
        if (!row)
            return {};
        QList<int> out;
        // The order of these names fixes the positions in the result: index 0 is 拍照客户 and index 4
        // is 试穿婚纱.
        for (const char* c : {"拍照客户", "选片客户", "取件客户", "新娘化妆", "试穿婚纱"})
            out << static_cast<int>(row->integer(QString::fromUtf8(c)));
        return out;
    }
};

} // namespace pelm::test
