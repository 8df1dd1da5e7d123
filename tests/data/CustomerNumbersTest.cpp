#include "CustomerNumbers.h"
#include "DbError.h"
#include "TestDb.h"

#include <gtest/gtest.h>

using namespace pelm;
using pelm::test::TestDb;

namespace {

// Rows are added in the order given, so the last one is the newest by 编号.
void addOrders(TestDb& db, const QString& table, const QStringList& numbers)
{
    for (const QString& no : numbers)
        db.dm().exec(QStringLiteral("insert into [%1] ([客户编号]) values (:n)").arg(table), {{"n", no}});
}

TEST(NextCustomerNumber, FollowsTheNewestRowByItsNumber)
{
    struct Case { const char* table; const char* prefix; QStringList rows; const char* next; };
    const Case cases[] = {
        {"婚纱租售", "ZS", {}, "ZS1"},
        {"婚纱租售", "ZS", {"ZS1", "ZS2"}, "ZS3"},
        {"婚礼摄像", "SX", {"SX20", "SX12"}, "SX13"},           // the newest row counts, not the highest number
        {"新娘妆", "XN", {"XN5", "XN9", "XN手工"}, "XN10"},      // a stray newest number: the highest one counts
        {"新娘妆", "XN", {"手工"}, "XN1"},
        {"单项收入", "LW", {"LW0099"}, "LW100"},
        {"摄影流程", "KH", {"KH7", "KH 8"}, "KH8"},              // "KH 8" is no KH number
    };
    for (const Case& c : cases) {
        TestDb db;
        addOrders(db, QString::fromUtf8(c.table), c.rows);
        EXPECT_EQ(NextCustomerNumber(QString::fromUtf8(c.table), QString::fromUtf8(c.prefix)), QString::fromUtf8(c.next))
            << c.table << " " << c.rows.join(',').toStdString();
    }
}

TEST(NextCustomerNumber, RefusesANameThatIsNoTable)
{
    TestDb db;
    EXPECT_THROW(NextCustomerNumber(QStringLiteral("没有这个表"), QStringLiteral("ZS")), DbError);
    EXPECT_THROW(NextCustomerNumber(QStringLiteral("婚纱租售] --"), QStringLiteral("ZS")), DbError);
    EXPECT_EQ(CustomerNumberSerial(QStringLiteral("ZS12"), QStringLiteral("ZS")), 12);
    EXPECT_EQ(CustomerNumberSerial(QStringLiteral("SX12"), QStringLiteral("ZS")), 0);
    EXPECT_EQ(CustomerNumberSerial(QStringLiteral("ZS１２"), QStringLiteral("ZS")), 0);  // full-width digits
}

} // namespace
