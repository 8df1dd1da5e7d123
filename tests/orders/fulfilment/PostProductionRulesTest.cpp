/*
 * Exercises post-production saving, the completion dialog's checks and the unfinished-goods lists
 * against a real SQLite database. The save tests follow one path: a fixture builds order KH1, its
 * lines are loaded into work tables, rows there are marked finished, and a save carries them back
 * to the order's lines, the sales ledger and the stock. Loading must come before marking, because
 * the save takes its input from the work tables. The dialog tests need no database, and the list
 * tests build their own orders to check filtering, sorting and index use.
 */
#include "GoodsVouchers.h"
#include "OrderOnCard.h"
#include "PickupFixture.h"
#include "PostProduction.h"
#include "UnfinishedGoods.h"

#include <QFile>
#include <sqlite3.h>
#include <QTemporaryDir>

namespace pelm::test {
namespace {

class PostProductionRules : public PickupTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the order, goods and lines below are written through
        // it.
        PickupTest::SetUp();
        addOrder(s("KH1"), s("C1"), {{s("男宾姓名"), s("张伟")}, {s("女宾姓名"), s("李娜")}, {s("二次制单"), s("王芳")},
                                     {s("选片"), true}, {s("取件时间"), s("2026-07-10")}});
        addGoods(s("XC01"), s("水晶相册"), 600, true, 2);
        addGoods(s("YP01"), s("精修底片"), 20, false, 5);
        album = addPackageLine(s("KH1"), s("水晶相册"), 3, s("XC01"));
        // Starts unfinished but already with an employee, so a test can see 旧人 being cleared.
        prints = addPackageLine(s("KH1"), s("精修底片"), 1, s("YP01"), {{s("负责人"), s("旧人")}});
        frame = addPackageLine(s("KH1"), s("相框"), 1, s("XK01"));
        // Already finished and out of stock before loading. It shares XC01 with the album, so
        // issuing it a second time would show in that item's stock.
        issued = addPackageLine(s("KH1"), s("摆台"), 1, s("XC01"),
                                {{s("制作完成"), true}, {s("完成日期"), s("2026-06-01")}, {s("负责人"), s("李工")}, {s("出库"), true}});
        // GONE is never added to the goods, which gives the save a line without a price to look
        // up.
        gone = addExtraLine(s("KH1"), s("已下架商品"), 2, s("GONE"));
        // Must stay last: the work tables take their rows from the lines that exist at this
        // moment.
        LoadPostProductionLines(s("KH1"));
    }

    // The completion dialog's 确定 on a work-table row.
    void mark(const QString& work, qint64 id, bool finished, const QString& staff = s("李工"))
    {
        // Unfinished writes a null date and an empty employee whatever staff was passed. The
        // order's own line stays as it was until a save.
        db.dm().update(work, {{s("已完成"), finished}, {s("完成日期"), finished ? QVariant(s("2026-06-14")) : QVariant()},
                              {s("负责人"), finished ? staff : QString()}},
                       {{s("编号"), id}});
    }
    // Rereads the work tables at each call but does not reload them from the order, so a second
    // save can be tried on the rows left by the first.
    PostProductionOrder shown()
    {
        PostProductionOrder o;
        o.customerNo = s("KH1");
        o.groom = s("张伟");
        o.salesperson = s("王芳");
        o.package = PostProductionLines(db.dm().ADODS_tmphqtxsp.all());
        o.extra = PostProductionLines(db.dm().ADODS_tmphqzjsp.all());
        return o;
    }
    double stock(const char* code)
    {
        return number(s("select [数量] from [商品信息] where [商品编号]=:c"), {{s("c"), s(code)}});
    }

    // Line numbers (编号) set in SetUp. The same number finds a line in its work table and in the
    // order's table.
    qint64 album = 0, prints = 0, frame = 0, issued = 0, gone = 0;
};

TEST_F(PostProductionRules, TheWorkTablesMirrorTheOrdersLines)
{
    const auto work = db.dm().ADODS_tmphqtxsp.all();
    // An assertion that stops the test, because the indexes up to 3 below rely on four rows.
    ASSERT_EQ(work.size(), 4u);
    EXPECT_EQ(work[0].integer(s("编号")), album);
    EXPECT_EQ(work[0].integer(s("数量")), 3);
    EXPECT_FALSE(work[0].boolean(s("已完成")));
    EXPECT_EQ(work[3].integer(s("编号")), issued);
    EXPECT_TRUE(work[3].boolean(s("已完成")));
    EXPECT_TRUE(work[3].boolean(s("出库")));
    EXPECT_EQ(work[3].text(s("完成日期")), s("2026-06-01"));
    EXPECT_EQ(db.dm().ADODS_tmphqzjsp.all().size(), 1u);
}

TEST_F(PostProductionRules, SavingIssuesEachNewlyFinishedLineOnceWithItsLedgerRowAndStock)
{
    mark(s("临时后期套系商品"), album, true);
    mark(s("临时后期套系商品"), prints, true);
    mark(s("临时后期增加商品"), gone, true);
    // Three counts the newly issued lines, two from the package and one extra. The line that was
    // already issued is finished too but adds nothing.
    EXPECT_EQ(SavePostProduction(shown()), 3);

    const Record a = line(s("摄影套系商品"), album);
    EXPECT_TRUE(a.boolean(s("制作完成")));
    EXPECT_TRUE(a.boolean(s("出库")));
    EXPECT_EQ(a.text(s("完成日期")), s("2026-06-14"));
    EXPECT_EQ(a.text(s("负责人")), s("李工"));
    // Untouched lines are written back as loaded; the line issued before keeps everything.
    const Record f = line(s("摄影套系商品"), frame);
    EXPECT_FALSE(f.boolean(s("制作完成")));
    EXPECT_FALSE(f.boolean(s("出库")));
    EXPECT_TRUE(f.isNull(s("完成日期")));
    EXPECT_EQ(line(s("摄影套系商品"), issued).text(s("完成日期")), s("2026-06-01"));

    // Album, prints and gone give the three rows. XC01 has one ledger row and drops by the album's
    // quantity alone, 2 - 3 = -1, because the other XC01 line was out before.
    ASSERT_EQ(rows(s("销售单明细")), 3);
    const Record sale = row(s("select * from [销售单明细] where [商品编号]='XC01'"));
    // The sale carries its own date, not the completion date 2026-06-14 marked on the line.
    EXPECT_EQ(sale.text(s("销售日期")), s("2026-06-15"));
    EXPECT_EQ(sale.text(s("商品名称")), s("水晶相册"));
    EXPECT_EQ(sale.integer(s("数量")), 3);
    EXPECT_EQ(sale.money(s("单价")), yuan(600));
    EXPECT_EQ(sale.money(s("总金额")), yuan(1800));
    EXPECT_EQ(sale.text(s("客户编号")), s("KH1"));
    EXPECT_EQ(sale.text(s("客户姓名")), s("张伟"));
    EXPECT_EQ(sale.text(s("门市人员")), s("王芳"));
    EXPECT_EQ(sale.text(s("销售途径")), s("摄影套系商品"));
    // Physical goods go below zero; services keep their stock; goods no longer listed sell at 0.
    EXPECT_EQ(stock("XC01"), -1);
    EXPECT_EQ(stock("YP01"), 5);
    const Record lost = row(s("select * from [销售单明细] where [商品编号]='GONE'"));
    EXPECT_EQ(lost.money(s("单价")), yuan(0));
    EXPECT_EQ(lost.money(s("总金额")), yuan(0));
    EXPECT_EQ(lost.text(s("销售途径")), s("摄影增加商品"));
    EXPECT_TRUE(line(s("摄影增加商品"), gone).boolean(s("出库")));

    // The same rows saved again (the window did not reload): nothing is issued twice.
    EXPECT_EQ(SavePostProduction(shown()), 0);
    EXPECT_EQ(rows(s("销售单明细")), 3);
    EXPECT_EQ(stock("XC01"), -1);
}

TEST_F(PostProductionRules, ALineSetBackToUnfinishedLosesItsDateAndEmployee)
{
    // This row carried 旧人 from SetUp; the save has to write the emptied value over it rather than
    // skip the line as not finished.
    mark(s("临时后期套系商品"), prints, false);
    EXPECT_EQ(SavePostProduction(shown()), 0);
    const Record p = line(s("摄影套系商品"), prints);
    EXPECT_FALSE(p.boolean(s("制作完成")));
    EXPECT_TRUE(p.isNull(s("完成日期")));
    EXPECT_EQ(p.text(s("负责人")), QString());
    EXPECT_EQ(rows(s("销售单明细")), 0);
}

TEST_F(PostProductionRules, AFailureAtTheThirdLineLeavesNothingOfTheSaveAndASecondSaveIssuesOnce)
{
    mark(s("临时后期套系商品"), album, true);
    mark(s("临时后期套系商品"), prints, true);
    mark(s("临时后期套系商品"), frame, true);
    // Makes the update of the frame line fail while the lines before it succeed. SQLite's abort
    // undoes just the failing statement, so the clean state checked below depends on the save
    // rolling back its whole transaction.
    db.exec(QStringLiteral("create trigger [refuse] before update on [摄影套系商品] when new.[编号]=%1 "
                           "begin select raise(abort, 'disk full'); end").arg(frame));
    EXPECT_THROW(SavePostProduction(shown()), DbError);
    for (qint64 id : {album, prints, frame}) {
        const Record l = line(s("摄影套系商品"), id);
        EXPECT_FALSE(l.boolean(s("制作完成")));
        EXPECT_FALSE(l.boolean(s("出库")));
    }
    EXPECT_EQ(rows(s("销售单明细")), 0);
    EXPECT_EQ(stock("XC01"), 2);

    db.exec(QStringLiteral("drop trigger [refuse]"));
    // The work tables still hold the three marks, so the retry issues all of them, and stock moves
    // once from 2 to -1.
    EXPECT_EQ(SavePostProduction(shown()), 3);
    EXPECT_EQ(rows(s("销售单明细")), 3);
    EXPECT_EQ(stock("XC01"), -1);
}

TEST_F(PostProductionRules, ALineDeletedMeanwhileStopsTheSave)
{
    mark(s("临时后期套系商品"), album, true);
    // The frame is gone from the order but still in the work table loaded earlier. The save must
    // refuse with a UserError and leave the album unissued too, although the album itself was
    // valid.
    db.dm().remove(s("摄影套系商品"), {{s("编号"), frame}});
    EXPECT_THROW(SavePostProduction(shown()), UserError);
    EXPECT_FALSE(line(s("摄影套系商品"), album).boolean(s("出库")));
    EXPECT_EQ(rows(s("销售单明细")), 0);
}

TEST(CompletionDialog, ChecksWhatFinishedNeedsAndClearsWhatUnfinishedDoesNot)
{
    struct Case {
        CompletionEntry entry;
        QString message;
        QString focus;
    };
    // A finished entry needs a date that exists (February 30 does not) and an employee; a month of
    // one digit is accepted. An unfinished entry passes even with nonsense as its date. Empty
    // message and focus mean no objection is expected.
    const Case cases[] = {
        {{true, QString(), QStringLiteral("李工")}, PostProductionText::DateEmpty, QStringLiteral("DateEdit1")},
        {{true, QStringLiteral("2026-02-30"), QStringLiteral("李工")}, PostProductionText::DateInvalid, QStringLiteral("DateEdit1")},
        {{true, QStringLiteral("2026-06-14"), QString()}, PostProductionText::StaffEmpty, QStringLiteral("ComboBox2")},
        {{true, QStringLiteral("2026-6-14"), QStringLiteral("李工")}, QString(), QString()},
        {{false, QStringLiteral("nonsense"), QString()}, QString(), QString()},
    };
    for (const Case& c : cases) {
        const Check r = CheckCompletion(c.entry);
        EXPECT_EQ(r ? r->message : QString(), c.message) << c.entry.dateText.toStdString();
        EXPECT_EQ(r ? r->focus : QString(), c.focus);
    }
    const CompletionMarks done = MarksOf({true, QStringLiteral("2026-6-14"), QStringLiteral("李工")});
    EXPECT_EQ(done.date, QDate(2026, 6, 14));
    // A valid date and employee are dropped as soon as the entry is unfinished.
    const CompletionMarks undone = MarksOf({false, QStringLiteral("2026-06-14"), QStringLiteral("李工")});
    EXPECT_FALSE(undone.finished);
    EXPECT_FALSE(undone.date.isValid());
    EXPECT_TRUE(undone.staff.isEmpty());
}

class UnfinishedGoodsRules : public PickupTest {};

TEST_F(UnfinishedGoodsRules, ListUnfinishedLinesOfSelectedOrdersEarliestPickupFirstThroughThePartialIndex)
{
    // KH3 drops out because 选片 is false, and KH1's 相框 because it is finished. KH2 stays listed
    // although its order is picked up and its line is out: neither flag counts as finished.
    addOrder(s("KH1"), s("C1"), {{s("选片"), true}, {s("取件时间"), s("2026-07-10")}, {s("男宾姓名"), s("张伟")}});
    addOrder(s("KH2"), s("C2"), {{s("选片"), true}, {s("取件时间"), s("2026-07-01")}, {s("取件"), true}});
    addOrder(s("KH3"), s("C3"), {{s("选片"), false}, {s("取件时间"), s("2026-06-20")}});
    addOrder(s("KH4"), s("C4"), {{s("选片"), true}});  // no agreed pickup date yet
    addPackageLine(s("KH1"), s("水晶相册"), 2);
    addPackageLine(s("KH1"), s("相框"), 1, {}, {{s("制作完成"), true}});
    addPackageLine(s("KH2"), s("摆台"), 1, {}, {{s("出库"), true}});
    addPackageLine(s("KH3"), s("放大照"), 1);
    addPackageLine(s("KH4"), s("胶片"), 1);
    addExtraLine(s("KH1"), s("加洗"), 4);

    OpenUnfinishedGoods();
    QStringList names;
    for (const Record& r : db.dm().ADODS_wwctxsp.rows())
        names << r.text(s("客户编号")) + QLatin1Char('/') + r.text(s("商品名称"));
    // Without a pickup date KH4 sorts first, then KH2 on July 1 and KH1 on July 10.
    EXPECT_EQ(names, QStringList({s("KH4/胶片"), s("KH2/摆台"), s("KH1/水晶相册")}));
    EXPECT_EQ(db.dm().ADODS_wwctxsp.fieldNames(), UnfinishedGoodsFields());
    ASSERT_EQ(db.dm().ADODS_wwczjsp.recordCount(), 1);
    EXPECT_EQ(db.dm().ADODS_wwczjsp.rows()[0].text(s("男宾姓名")), s("张伟"));
    CloseUnfinishedGoods();

    for (const char* table : {"摄影套系商品", "摄影增加商品"}) {
        // The condition has to stand in the SQL as a literal: SQLite uses a partial index when the
        // query's WHERE clause implies the index's own, which it generally cannot tell from a
        // bound parameter.
        EXPECT_TRUE(UnfinishedGoodsSql(s(table)).contains(QStringLiteral("[制作完成]=0")));
        sqlite3_stmt* st = nullptr;
        const QByteArray text = ("EXPLAIN QUERY PLAN " + UnfinishedGoodsSql(s(table))).toUtf8();
        ASSERT_EQ(sqlite3_prepare_v2(db.conn().handle(), text.constData(), -1, &st, nullptr), SQLITE_OK);
        QString plan;
        // Column 3 of a query plan row is its readable detail, where SQLite names the index it
        // chose.
        while (sqlite3_step(st) == SQLITE_ROW)
            plan += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + QLatin1Char('\n');
        sqlite3_finalize(st);
        EXPECT_TRUE(plan.contains(s("ix_") + s(table) + s("_制作完成"))) << plan.toStdString();
    }
}

} // namespace
} // namespace pelm::test
