#pragma once

#include "PelmarDM.h"
#include "TestDb.h"
#include "Values.h"

#include <QDate>
#include <gtest/gtest.h>

namespace pelm::test {

// A fresh database with helpers that write the ledger rows the finance reports read.
class FinanceTest : public ::testing::Test {
protected:
    static QDate d(int y, int m, int day) { return QDate(y, m, day); }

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
    void fixed(double amount, const QDate& day, const QString& item = QStringLiteral("房租"))
    {
        db.dm().insert(QStringLiteral("固定费用支出"), {{QStringLiteral("项目"), item},
                                                       {QStringLiteral("金额"), amount},
                                                       {QStringLiteral("日期"), day}});
    }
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
        pay(500, d(2024, 3, 1), QStringLiteral("一次业绩"), QStringLiteral("A"));
        pay(300, d(2024, 3, 10), QStringLiteral("二次业绩"), QStringLiteral("A"), QStringLiteral("选片收款"));
        pay(200, d(2024, 3, 15), QStringLiteral("一次业绩"), QStringLiteral("B"));
        pay(-50, d(2024, 3, 20), QStringLiteral("二次业绩"), QStringLiteral("A"), QStringLiteral("退款"));
        pay(100, d(2024, 3, 31), QString(), QString(), QStringLiteral("婚纱租售"));
        cash(120, d(2024, 3, 5));
        fixed(1000, d(2024, 3, 10));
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

} // namespace pelm::test
