/*
 * Checks that amounts end up in the database as whole cents, whichever way they are written, and
 * that amounts needing no rounding are left as they are. The first test pushes the same set of
 * awkward doubles through a table of write paths and reads the ledger back after each. The others
 * count row changes to see when a trigger does a second write, and feed in text that is or is not
 * an amount. Comparisons are exact, with no tolerance, because a leftover binary fraction is just
 * what they look for.
 */
#include "DbError.h"
#include "TestDb.h"
#include "Values.h"

#include <functional>
#include <gtest/gtest.h>

using namespace pelm;
using pelm::test::TestDb;

namespace {

// The amount stored for customer KH9 in the payment ledger, read without any rounding on the way.
QVariant storedAmount(TestDb& db)
{
    // A missing row comes back as the text "no row" instead of a null, so the failure message can
    // tell it from an empty amount.
    const auto r = db.dm().firstOf("select [金额] from [交款明细] where [客户编号]='KH9'");
    return r ? r->value("金额") : QVariant(QStringLiteral("no row"));
}

} // namespace

// Runs each write path against each amount. A new path needs one more entry whose write leaves a
// KH9 row in the ledger; the loop does the clearing, reading and comparing.
TEST(Money, EveryWritePathStoresCents)
{
    // Each path writes base + add into one amount: computed by the program where it passes a value, by SQL
    // where the statement adds. 0.1 + 0.2 is 0.30000000000000004 in either; 1.005 is 1.00499999999999989.
    struct Path {
        const char* name;
        std::function<void(TestDb&, double base, double add)> write;
    };
    const Path paths[] = {
        {"setField on append",
         [](TestDb& db, double base, double add) {
             DataSet ds(&db.conn(), "jk", "select * from [交款明细]");
             ds.open();
             ds.append();
             ds.setField("客户编号", "KH9");
             ds.setField("金额", base + add);
             ds.post();
             // The data set's own copy is checked too: after post it must show the rounded amount,
             // not the 0.30000000000000004 that was handed to setField.
             EXPECT_EQ(ds.field("金额").asFloat(), roundMoney(base + add));  // the row as the file holds it
         }},
        {"setField on edit",
         [](TestDb& db, double base, double add) {
             db.exec("insert into [交款明细] ([客户编号],[金额]) values ('KH9',0)");
             DataSet ds(&db.conn(), "jk", "select * from [交款明细] where [客户编号]='KH9'");
             ds.open();
             ds.edit();
             ds.setField("金额", base + add);
             ds.post();
         }},
        {"bound parameter",
         [](TestDb& db, double base, double add) {
             db.dm().exec("insert into [交款明细] ([客户编号],[金额]) values ('KH9',:je)", {{"je", base + add}});
         }},
        {"SQL arithmetic",
         [](TestDb& db, double base, double add) {
             // Two roundings can happen here. The base is stored first, so 1.005 is already 1.01
             // before 0 is added; 0.1 and 0.2 are both whole cents, and it is their sum in SQL
             // that needs rounding.
             db.dm().exec("insert into [交款明细] ([客户编号],[金额]) values ('KH9',:je)", {{"je", base}});
             db.dm().exec("update [交款明细] set [金额]=[金额]+:je where [客户编号]='KH9'", {{"je", add}});
         }},
        {"insert by column name",
         [](TestDb& db, double base, double add) { db.dm().insert("交款明细", {{"客户编号", "KH9"}, {"金额", base + add}}); }},
        {"update by column name",
         [](TestDb& db, double base, double add) {
             // The row starts without an amount, so the value read back can come only from the
             // update.
             db.dm().insert("交款明细", {{"客户编号", "KH9"}});
             db.dm().update("交款明细", {{"金额", base + add}}, {{"客户编号", "KH9"}});
         }},
        {"copyRows fixed value",
         [](TestDb& db, double base, double add) {
             // The source row has no amount. The copy takes its customer and amount from the fixed
             // values, while KH8 just picks the row to copy.
             db.dm().insert("交款明细", {{"客户编号", "KH8"}, {"交款项目", "定金"}});
             db.dm().copyRows("交款明细", "交款明细", {{"客户编号", "KH9"}, {"金额", base + add}}, {{"客户编号", "KH8"}});
         }},
    };
    struct Amount { double base, add, stored; };
    const Amount amounts[] = {{0.1, 0.2, 0.3}, {1.005, 0, 1.01}, {-2.675, 0, -2.68}, {880, 0.5, 880.5}, {0, 0, 0}};
    // Guards the test itself: if these two doubles were equal, the first amount would prove
    // nothing about rounding.
    ASSERT_NE(0.1 + 0.2, 0.3);
    for (const Path& p : paths) {
        TestDb db;
        for (const Amount& a : amounts) {
            // The amounts of one path share a database, so the ledger is emptied first; otherwise
            // storedAmount could return the row of an earlier amount.
            db.exec("delete from [交款明细]");
            p.write(db, a.base, a.add);
            const QVariant v = storedAmount(db);
            EXPECT_EQ(v.toDouble(), a.stored) << p.name << " " << a.base << "+" << a.add << " stored "
                                              << v.toString().toStdString();
        }
    }
}

TEST(Money, TriggersLeaveRoundedNullAndTextAmountsAloneAndRewriteOnlyWhenNeeded)
{
    TestDb db;
    // SQLite's total_changes also counts rows changed by triggers, so the difference across one
    // insert is 1 when the row is stored as given and 2 when a trigger rewrites it.
    const auto changes = [&] { return db.number("select total_changes()"); };
    double before = changes();
    db.dm().exec("insert into [交款明细] ([客户编号],[金额]) values ('KH1',:je)", {{"je", 12.34}});
    EXPECT_EQ(changes() - before, 1);  // already in cents: no second write
    before = changes();
    db.dm().exec("insert into [交款明细] ([客户编号],[金额]) values ('KH2',:je)", {{"je", 12.345}});
    EXPECT_EQ(changes() - before, 2);
    before = changes();
    db.dm().exec("update [交款明细] set [门市人员]='王芳'");  // no amount written: the trigger is not even run
    // The ledger holds KH1 and KH2, so two rows change once each; a trigger rewriting them would
    // raise the count.
    EXPECT_EQ(changes() - before, 2);

    db.dm().exec("insert into [交款明细] ([客户编号],[金额]) values ('KH3',NULL)");
    db.dm().exec("insert into [交款明细] ([客户编号],[金额]) values ('KH4',7)");
    EXPECT_EQ(db.number("select count(*) from [交款明细] where [客户编号]='KH3' and [金额] is null"), 1);
    EXPECT_EQ(db.number("select [金额] from [交款明细] where [客户编号]='KH2'"), 12.35);
    EXPECT_EQ(db.number("select [金额] from [交款明细] where [客户编号]='KH4'"), 7);

    // Amounts that "still owe" nothing compare equal to 0 after arithmetic.
    db.dm().insert("摄影流程", {{"客户编号", "KH5"}, {"应收款", 0.3}, {"已收款", 0.1}});
    // In plain doubles 0.1+0.2 is slightly above 0.3, and the debt would come out as a tiny
    // negative number that is <>0. Rounding the sum to 0.3 as it is stored makes the subtraction
    // exactly 0.
    db.dm().exec("update [摄影流程] set [已收款]=[已收款]+:je where [客户编号]='KH5'", {{"je", 0.2}});
    db.dm().exec("update [摄影流程] set [欠款]=[应收款]-[已收款] where [客户编号]='KH5'");
    EXPECT_EQ(db.number("select count(*) from [摄影流程] where [客户编号]='KH5' and [欠款]<>0"), 0);
}

TEST(Money, TextThatIsNoAmountIsRefusedNamingTheColumn)
{
    TestDb db;
    // The exception is caught by hand because its message has to be inspected as well: it must
    // contain the column name.
    try {
        db.dm().insert("交款明细", {{"客户编号", "KH1"}, {"金额", "十元"}});
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("金额")) << e.message().toStdString();
    }
    EXPECT_EQ(db.number("select count(*) from [交款明细]"), 0);
    // Text that does hold an amount is accepted: the blanks around it are ignored and 12.345 is
    // stored as 12.35.
    db.dm().insert("交款明细", {{"客户编号", "KH1"}, {"金额", " 12.345 "}});
    EXPECT_EQ(db.number("select [金额] from [交款明细]"), 12.35);
}
