/*
 * Checks the rules behind the selection window without opening one: points, work tables, goods
 * saving, payments, refunds, promotion, production steps, the order note and the finder's filter.
 * Most tests insert an order through the fixture, call one rule and read the tables back. Goods
 * pass through temporary work tables, which must be loaded for an order before that order is
 * saved. Refusals come in two forms, a Check that carries message and focus for the window, and a
 * UserError thrown by the writing functions; after a refused write the tests also look for rows
 * that should not have changed.
 */
#include "MemberPoints.h"
#include "OpenOrderFinder.h"
#include "ProductionSteps.h"
#include "SelectionFixture.h"
#include "OrderContext.h"
#include "SelectionOrder.h"
#include "ShootOrder.h"
#include "SelectionPayment.h"
#include "SelectionRefund.h"
#include "VipPromotion.h"

#include "DbError.h"
#include "Values.h"

namespace pelm::test {
namespace {

// Adds nothing to the base; it gives these tests a suite name of their own.
class SelectionRules : public SelectionTest {};

// An empty string stands for "accepted", so a test can compare the outcome in one expression
// whether or not there was a refusal.
QString refusalOf(const Check& c)
{
    return c ? c->message : QString();
}

// The exact halves show the rounding rule: 125 / 1000 = 0.125 goes down to 0.12 and 375 / 1000 =
// 0.375 goes up to 0.38, each to the even digit. A rate of 0 must give 0 points and not a division
// by zero.
TEST(MemberPoints, HundredthsRoundedHalfToEvenAndNothingAtRateZero)
{
    const struct {
        double amount, rate, points;
    } cases[] = {
        {1000, 10, 100}, {1, 3, 0.33},  {125, 1000, 0.12}, {375, 1000, 0.38},
        {-50, 10, -5},   {1234.56, 10, 123.46}, {1234.56, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PointsFromAmount(yuan(c.amount), c.rate), c.points) << c.amount << " at " << c.rate;
}

// Balances round differently from earned points: -0.125 becomes -0.13, where half-to-even would
// give -0.12. The comparison is exact on purpose. In binary, 0.1 - 0.3 comes out slightly off
// -0.2, and the result must be rounded back to the same double as the literal.
TEST(MemberPoints, BalancesKeepHundredthsWithHalvesAwayFromZero)
{
    const struct {
        double balance, points, after;
    } cases[] = {
        {0.29, 0, 0.29},  // 28.999999999999996 hundredths: not truncated to 0.28
        {1.005, 0, 1.01}, // a stored half held just below it in binary
        {-0.125, 0, -0.13},
        {100, 0.33, 100.33},
        {0.1, -0.3, -0.2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointsAdded(c.balance, c.points), c.after) << c.balance << " + " << c.points;
}

TEST_F(SelectionRules, TheWorkTablesTakeEveryLineOfTheOrderIssuedOnesIncluded)
{
    addOrder("KH1", "C1", 1200, 500);
    addOrder("KH2", "C2", 800, 0);
    addPackageLine("KH1", "C1", "XC01", "水晶相册", 1, true);
    addPackageLine("KH1", "C1", "BT01", "摆台", 2);
    addPackageLine("KH2", "C2", "BT01", "摆台", 5);
    addReplacedLine("KH1", "C1", "XK12", "12寸相框", 80, 1);
    addExtraLine("KH1", "C1", "JP", "精修片", 30, 4);

    // Only KH1's lines may arrive. KH2 has a stand line of 5 pieces, so a load that ignored the
    // order would give three package rows and not two.
    LoadShootWorkTables(u8("KH1"));
    const auto package = db.dm().allOf(u8("select * from [临时销售套系商品] order by rowid"));
    ASSERT_EQ(package.size(), 2u);
    EXPECT_EQ(package[0].text(u8("商品名称")), u8("水晶相册"));
    EXPECT_TRUE(package[0].boolean(u8("出库")));
    EXPECT_EQ(package[1].integer(u8("数量")), 2);
    EXPECT_FALSE(package[1].boolean(u8("出库")));
    // The load stamps its rows with the current time, so this expects the test clock to stand at
    // 10:00 on 2026-06-15.
    EXPECT_EQ(package[0].text(u8("当前时间")), u8("2026-06-15 10:00:00"));
    EXPECT_EQ(rows("临时替换商品", {{u8("单价"), 80}}), 1);
    EXPECT_EQ(rows("临时增加商品", {{u8("服务人员"), u8("王芳")}, {u8("数量"), 4}}), 1);

    LoadShootWorkTables(u8("KH2"));  // a second load replaces the first
    EXPECT_EQ(rows("临时销售套系商品"), 1);
    EXPECT_EQ(rows("临时替换商品"), 0);
}

// The save must treat two kinds of line differently. An issued line keeps its row, id and
// production marks; an open line is written as a new row with its marks gone.
TEST_F(SelectionRules, GoodsSaveKeepsIssuedLinesAndWritesTheOthersAnew)
{
    addOrder("KH1", "C1", 1200, 500);
    addOrder("KH2", "C2", 800, 0);
    const qint64 issued = addPackageLine("KH1", "C1", "XC01", "水晶相册", 1, true);
    const qint64 first = addPackageLine("KH1", "C1", "BT01", "摆台", 2);
    addPackageLine("KH1", "C1", "XK12", "12寸相框", 1);
    // Gives an open line a pickup date and a finished mark, so that the checks below can see both
    // disappear when the line is written anew.
    db.dm().update(u8("摄影套系商品"), {{u8("取件日期"), u8("2026-07-01")}, {u8("制作完成"), true}}, {{u8("编号"), first}});
    addReplacedLine("KH1", "C1", "OLD", "旧商品", 10, 1);
    // Inserted last, so its id is the highest so far. Any line of KH1 with a higher id afterwards
    // must have been inserted by the save and not updated in place.
    const qint64 otherOrder = addPackageLine("KH2", "C2", "BT01", "摆台", 5);
    LoadShootWorkTables(u8("KH1"));

    // The blanks around the card must not reach the stored lines, which are checked for plain C1.
    // The three figures are stored as passed in, here 1100.50 - 500.00 = 600.50.
    SaveShootGoods(u8("KH1"), u8(" C1 "), yuan(1100.5), yuan(500), yuan(600.5));

    const auto lines = all("摄影套系商品", "KH1");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].integer(u8("编号")), issued);
    EXPECT_TRUE(lines[0].boolean(u8("制作完成")));
    EXPECT_EQ(lines[0].text(u8("负责人")), u8("赵美工"));
    EXPECT_EQ(lines[0].text(u8("取件日期")), u8("2026-07-01"));
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_GT(lines[i].integer(u8("编号")), otherOrder);
        EXPECT_FALSE(lines[i].boolean(u8("制作完成")));
        EXPECT_FALSE(lines[i].boolean(u8("出库")));
        EXPECT_TRUE(lines[i].isNull(u8("取件日期")));
        EXPECT_TRUE(lines[i].isNull(u8("完成日期")));
        EXPECT_EQ(lines[i].text(u8("会员编号")), u8("C1"));
    }
    EXPECT_EQ(lines[1].text(u8("商品名称")), u8("摆台"));
    // The replaced line was read into the work table and comes back once, neither lost nor
    // doubled, and the other order's line is untouched.
    EXPECT_EQ(rows("摄影替换商品", {{u8("客户编号"), u8("KH1")}}), 1);
    EXPECT_EQ(rows("摄影套系商品", {{u8("客户编号"), u8("KH2")}}), 1);
    const Record o = order("KH1");
    EXPECT_EQ(o.money(u8("应收款")), yuan(1100.5));
    EXPECT_EQ(o.money(u8("已收款")), yuan(500));
    EXPECT_EQ(o.money(u8("欠款")), yuan(600.5));

    // Saved again: the issued line is still written once.
    SaveShootGoods(u8("KH1"), u8("C1"), yuan(1100.5), yuan(500), yuan(600.5));
    EXPECT_EQ(rows("摄影套系商品", {{u8("客户编号"), u8("KH1")}}), 3);
    EXPECT_EQ(rows("摄影套系商品", {{u8("编号"), issued}}), 1);
}

TEST_F(SelectionRules, GoodsSaveOfAVanishedOrderWritesNothing)
{
    addOrder("KH1", "C1", 1200, 500);
    addPackageLine("KH1", "C1", "BT01", "摆台", 2);
    // Loaded while the order still exists, so the work tables hold a line that a faulty save could
    // write.
    LoadShootWorkTables(u8("KH1"));
    db.dm().remove(u8("摄影流程"), {{u8("客户编号"), u8("KH1")}});
    db.dm().remove(u8("摄影套系商品"), {});
    // A marker in place of the real lines: if the refused save had cleared or rewritten the
    // order's goods, this row would be gone or have company.
    db.dm().insert(u8("摄影套系商品"), {{u8("客户编号"), u8("KH1")}, {u8("商品名称"), u8("留下")}});

    // Caught by hand and not with EXPECT_THROW because the message matters too: it must be the
    // "not found" text.
    try {
        SaveShootGoods(u8("KH1"), u8("C1"), yuan(1), yuan(1), yuan(0));
        FAIL() << "no refusal";
    } catch (const UserError& e) {
        EXPECT_EQ(e.message(), OrderText::NotFound);
    }
    EXPECT_EQ(rows("摄影套系商品", {{u8("商品名称"), u8("留下")}}), 1);
    EXPECT_EQ(rows("摄影套系商品"), 1);
}

// The two extra lines differ only in the issued flag, so the refusal can only come from that flag.
// The amount of a line is price times quantity, 30 × 2 = 60.
TEST_F(SelectionRules, IssuedLinesAreNeitherReplacedNorDeleted)
{
    addOrder("KH1", "C1", 1200, 0);
    addPackageLine("KH1", "C1", "XC01", "水晶相册", 1, true);
    addExtraLine("KH1", "C1", "JP", "精修片", 30, 2, true);
    addExtraLine("KH1", "C1", "JP", "精修片", 30, 2);
    LoadShootWorkTables(u8("KH1"));
    const auto package = db.dm().allOf(u8("select * from [临时销售套系商品]"));
    const auto extra = db.dm().allOf(u8("select * from [临时增加商品] order by rowid"));
    EXPECT_EQ(refusalOf(CheckReplaceable(package[0])), u8("该商品已出库，不能再替换！"));
    EXPECT_EQ(refusalOf(CheckDeletable(package[0])), u8("该商品已出库，不能再删除！"));
    EXPECT_EQ(refusalOf(CheckDeletable(extra[0])), u8("该商品已出库，不能再删除！"));
    EXPECT_EQ(refusalOf(CheckDeletable(extra[1])), QString());
    EXPECT_EQ(LineAmount(extra[1]), yuan(60));

    // The credit comes from the goods catalogue, which had no XC01 until now, and is the price of
    // one piece. Goods that are not in the catalogue credit 0 and are not an error.
    addGoods("XC01", "水晶相册", 50);
    EXPECT_EQ(ReplacementCredit(u8("XC01")), yuan(50));
    EXPECT_EQ(ReplacementCredit(u8("GONE")), yuan(0));
}

// Keeps owed = receivable - received through both kinds of move. Goods worth -100 take 1000 to 900
// and the debt from 700 to 600. A payment of 100.10 then takes the received sum to 400.10 and the
// debt to 499.90, leaving the receivable alone.
TEST_F(SelectionRules, FiguresMoveGoodsAgainstTheDebtAndPaymentsAgainstIt)
{
    SelectionFigures f{yuan(1000), yuan(300), yuan(700)};
    f.moveGoods(yuan(-100));
    EXPECT_EQ(f.receivable, yuan(900));
    EXPECT_EQ(f.owed, yuan(600));
    EXPECT_EQ(f.received, yuan(300));
    f.movePaid(yuan(100.1));
    EXPECT_EQ(f.received, yuan(400.1));
    EXPECT_EQ(f.owed, yuan(499.9));
    EXPECT_EQ(f.receivable, yuan(900));
}

// ---------------------------------------------------------------- selection payment

class SelectionPaymentRules : public SelectionTest {
protected:
    // KH1 owes 3000 - 1300 = 1700, and 300 of what it paid came from an earlier selection payment.
    // KH2 is there to show that a payment on KH1 leaves other orders alone.
    void SetUp() override
    {
        SelectionTest::SetUp();
        addOrder("KH1", "C1", 3000, 1300, {{u8("选片收款"), 300}});
        addPackageLine("KH1", "C1", "XC01", "水晶相册", 1, true);
        addPackageLine("KH1", "C1", "BT01", "摆台", 2);
        addExtraLine("KH1", "C1", "JP", "精修片", 30, 2);
        addOrder("KH2", "C2", 500, 0);
        addExtraLine("KH2", "C2", "JP", "精修片", 30, 1);
    }
    // A payment that passes every check, so a test can spoil one field and know which one caused
    // the refusal. The prior total matches the 300 stored on the order. The pickup date is written
    // without a leading zero on purpose, and the sold count is left blank.
    SelectionPayment payment(double amount)
    {
        SelectionPayment p;
        p.customerNo = u8("KH1");
        p.card = u8("C1");
        p.selectedOnText = u8("2026-06-15");
        p.staff = u8("小李");
        p.pickupOnText = u8("2026-7-20");
        p.extraGiftText = u8("5");
        p.soldText = QString();
        p.priorTotal = yuan(300);
        p.amount = yuan(amount);
        p.paidOn = QDate(2026, 6, 15);
        p.operatorName = u8("超级用户");
        return p;
    }
};

// The 100 paid now raises the selection total from 300 to 400 and the received sum from 1300 to
// 1400, and lowers the debt from 1700 to 1600. The blank sold count is stored as 0, and the pickup
// date 2026-7-20 as 2026-07-20.
TEST_F(SelectionPaymentRules, APaymentAddsToTheStoredFiguresAndTheLedger)
{
    const SelectionPaid paid = RecordSelectionPayment(payment(100));
    EXPECT_EQ(paid.runningTotal, yuan(400));
    EXPECT_EQ(paid.sold, 0);
    EXPECT_EQ(paid.extraGifts, 5);
    const Record o = order("KH1");
    EXPECT_EQ(o.money(u8("选片收款")), yuan(400));
    EXPECT_EQ(o.money(u8("已收款")), yuan(1400));
    EXPECT_EQ(o.money(u8("欠款")), yuan(1600));
    EXPECT_TRUE(o.boolean(u8("选片")));
    EXPECT_EQ(o.integer(u8("赠送张数")), 5);
    EXPECT_EQ(o.integer(u8("选片张数")), 0);
    EXPECT_EQ(o.text(u8("选片时间")), u8("2026-06-15"));
    EXPECT_EQ(o.text(u8("取件时间")), u8("2026-07-20"));
    EXPECT_EQ(o.text(u8("二次制单")), u8("小李"));
    EXPECT_EQ(o.text(u8("选片收款人")), u8("小李"));

    const auto ledger = db.dm().allOf(u8("select * from [交款明细]"));
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0].text(u8("交款项目")), u8("选片收款"));
    EXPECT_EQ(ledger[0].money(u8("金额")), yuan(100));
    EXPECT_EQ(ledger[0].text(u8("业绩项目")), u8("二次业绩"));
    EXPECT_EQ(ledger[0].text(u8("门市人员")), u8("小李"));
    EXPECT_EQ(ledger[0].text(u8("会员编号")), u8("C1"));
    EXPECT_EQ(ledger[0].text(u8("交款时间")), u8("2026-06-15"));
    EXPECT_EQ(ledger[0].text(u8("操作人员")), u8("超级用户"));

    // Every line of the order takes the pickup date, the issued one too; other orders keep theirs.
    EXPECT_EQ(rows("摄影套系商品", {{u8("取件日期"), u8("2026-07-20")}}), 2);
    EXPECT_EQ(rows("摄影增加商品", {{u8("取件日期"), u8("2026-07-20")}}), 1);
    // Written as plain SQL because rows() compares with "=", which cannot find a null pickup date.
    EXPECT_EQ(number(u8("select count(*) from [摄影增加商品] where [客户编号]='KH2' and [取件日期] is null")), 1);
}

// A selection without money is still a selection: the order is marked as selected while its three
// sums stay as they were, and the ledger gets no row of 0.00.
TEST_F(SelectionPaymentRules, AZeroPaymentWritesNoLedgerRowAndStillSelects)
{
    RecordSelectionPayment(payment(0));
    EXPECT_EQ(rows("交款明细"), 0);
    const Record o = order("KH1");
    EXPECT_TRUE(o.boolean(u8("选片")));
    EXPECT_EQ(o.money(u8("已收款")), yuan(1300));
    EXPECT_EQ(o.money(u8("欠款")), yuan(1700));
    EXPECT_EQ(o.money(u8("选片收款")), yuan(300));
}

// Each case spoils one field of a valid payment and names the message and the control that should
// get the focus. The lambdas capture nothing, so they convert to plain function pointers.
// 2026-13-40 is no date and is refused like an empty one; 99999999999 is all digits but too large
// for a 32-bit integer.
TEST_F(SelectionPaymentRules, EveryInputIsCheckedBeforeAnythingIsWritten)
{
    const struct {
        void (*spoil)(SelectionPayment&);
        const char* message;
        const char* focus;
    } cases[] = {
        {[](SelectionPayment& p) { p.selectedOnText.clear(); }, "选片时间不能为空！", "DateEdit1"},
        {[](SelectionPayment& p) { p.selectedOnText = QStringLiteral("2026-13-40"); }, "选片时间不能为空！", "DateEdit1"},
        {[](SelectionPayment& p) { p.staff.clear(); }, "二次人员不能为空！", "ComboBox1"},
        {[](SelectionPayment& p) { p.pickupOnText.clear(); }, "取件时间不能为空！", "DateEdit3"},
        {[](SelectionPayment& p) { p.extraGiftText = QStringLiteral("99999999999"); }, "套系外赠送张数必须是整数！", "Edit3"},
        {[](SelectionPayment& p) { p.soldText = QStringLiteral("1x"); }, "摄影师卖片张数必须是整数！", "Edit4"},
    };
    for (const auto& c : cases) {
        SelectionPayment p = payment(100);
        c.spoil(p);
        const Check refused = CheckSelectionPayment(p);
        // Must be an ASSERT, since the lines below dereference the refusal.
        ASSERT_TRUE(refused) << c.message;
        EXPECT_EQ(refused->message, u8(c.message));
        EXPECT_EQ(refused->icon, Icon::Error);
        EXPECT_EQ(refused->focus, QString::fromLatin1(c.focus));
        // The writing function refuses the same input by itself, so a caller that forgets the
        // check still writes nothing.
        EXPECT_THROW(RecordSelectionPayment(p), UserError) << c.message;
    }
    EXPECT_EQ(rows("交款明细"), 0);
    EXPECT_FALSE(order("KH1").boolean(u8("选片")));
}

TEST_F(SelectionPaymentRules, APaymentOnAVanishedOrderWritesNoLedgerRow)
{
    db.dm().remove(u8("摄影流程"), {{u8("客户编号"), u8("KH1")}});
    EXPECT_THROW(RecordSelectionPayment(payment(100)), UserError);
    EXPECT_EQ(rows("交款明细"), 0);
    // The goods lines are still there although the order row is gone, so a pickup date on them
    // would show that the payment wrote part of its changes.
    EXPECT_EQ(rows("摄影套系商品", {{u8("取件日期"), u8("2026-07-20")}}), 0);
}

// No shoot staff gives an empty name, which the window uses to refuse the payment. With several
// rows the earliest one counts.
TEST_F(SelectionPaymentRules, ThePhotographerIsTheFirstShootStaffRows)
{
    EXPECT_EQ(SelectionPhotographer(u8("KH1")), QString());
    addShootStaff("KH1", "赵摄影");
    addShootStaff("KH1", "钱摄影");
    EXPECT_EQ(SelectionPhotographer(u8("KH1")), u8("赵摄影"));
}

// ---------------------------------------------------------------- refund and promotion

TEST_F(SelectionRules, ARefundIsANegativeLedgerRowOffTheStoredFigures)
{
    // A refund of 200 lowers the received sum from 1000 to 800 and raises the debt from 500 to
    // 700; the receivable has no part in it.
    addOrder("KH1", "C1", 1500, 1000);
    EXPECT_EQ(order("KH1").money(u8("欠款")), yuan(500));
    const RefundPosted posted = RecordRefund(u8("KH1"), u8("C1"), yuan(200), QDate(2026, 6, 15), u8("小李"), u8("超级用户"));
    EXPECT_EQ(posted.owedAfter, yuan(700));
    const Record o = order("KH1");
    EXPECT_EQ(o.money(u8("已收款")), yuan(800));
    EXPECT_EQ(o.money(u8("欠款")), yuan(700));
    const auto ledger = db.dm().allOf(u8("select * from [交款明细]"));
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0].money(u8("金额")), yuan(-200));
    EXPECT_EQ(ledger[0].text(u8("交款项目")), u8("客户退款"));
    EXPECT_EQ(ledger[0].text(u8("业绩项目")), u8("二次业绩"));
    EXPECT_EQ(ledger[0].text(u8("门市人员")), u8("小李"));

    // A negative refund moves the money the other way.
    RecordRefund(u8("KH1"), u8("C1"), yuan(-50), QDate(2026, 6, 15), u8("小李"), u8("超级用户"));
    EXPECT_EQ(order("KH1").money(u8("已收款")), yuan(850));
    // Both postings stay in the ledger with their own sign: -200 for the refund and +50 for the
    // negative one, together -150.
    EXPECT_EQ(number(u8("select sum([金额]) from [交款明细]")), -150);

    // With no order left to book on, the refund must throw before the ledger grows; the two rows
    // counted are the earlier ones.
    db.dm().remove(u8("摄影流程"), {});
    EXPECT_THROW(RecordRefund(u8("KH1"), u8("C1"), yuan(10), QDate(2026, 6, 15), u8("小李"), u8("超级用户")), UserError);
    EXPECT_EQ(rows("交款明细"), 2);

    EXPECT_EQ(refusalOf(CheckRefund(QString(), yuan(10))), u8("门市人员不能为空！"));
    // An amount below one hundredth counts as zero, so 0.001 is refused like 0.
    EXPECT_EQ(refusalOf(CheckRefund(u8("小李"), yuan(0.001))), u8("退款金额不能为零！"));
    EXPECT_EQ(CheckRefund(u8("小李"), yuan(0))->focus, u8("CurrencyEdit1"));
}

// The voucher is built from the passed values and the studio name alone; no order is stored for
// this test. The amount appears twice, in figures and in Chinese capital numerals, and the two
// must agree.
TEST_F(SelectionRules, TheRefundVoucherSpeaksOfARefund)
{
    StudioName = u8("示例影楼");
    RefundVoucherValues v;
    v.package = u8("浪漫套系");
    v.bride = u8("李娜");
    v.groom = u8("张伟");
    v.card = u8("C1");
    v.customerNo = u8("KH1");
    v.amount = yuan(200);
    v.owedAfter = yuan(700);
    v.staff = u8("小李");
    v.refundDateText = u8("2026-06-15");
    const Printout p = RefundVoucher(v);
    EXPECT_EQ(p.text(u8("QRLabel1")), u8("示例影楼退款凭证"));
    EXPECT_EQ(p.text(u8("QRLabel7")), u8("退费项目：客户退款"));
    EXPECT_EQ(p.text(u8("QRLabel8")), u8("退款金额：200.00"));
    EXPECT_EQ(p.text(u8("QRLabel9")), u8("欠款：700.00"));
    EXPECT_EQ(p.text(u8("QRLabel10")), u8("退款大写：贰佰元整"));
    EXPECT_EQ(p.text(u8("QRLabel12")), u8("退款日期：2026-06-15"));
}

// At 10 yuan a point, 1234.56 earns 123.456 points, rounded to 123.46. That number is both the
// total and the remaining balance of the new member, with nothing yet paid back. Blanks and the
// tab around the names are cut off.
TEST_F(SelectionRules, APromotionMakesAMemberWithPointsOfTheReceivableOnce)
{
    setMoneyPerPoint(10);
    EXPECT_EQ(refusalOf(CheckVipPromotion(u8("C1"))), QString());
    EXPECT_DOUBLE_EQ(PromoteToVip(u8("C1"), u8(" 张伟 "), u8("李娜\t"), yuan(1234.56)), 123.46);
    const auto member = db.dm().ADOQ_gbkhxx.first({{u8("hykh"), u8("C1")}});
    ASSERT_TRUE(member);
    EXPECT_EQ(member->text(u8("男宾姓名")), u8("张伟"));
    EXPECT_EQ(member->text(u8("女宾姓名")), u8("李娜"));
    EXPECT_EQ(member->money(u8("消费汇总")), yuan(1234.56));
    EXPECT_DOUBLE_EQ(member->real(u8("会员积分")), 123.46);
    EXPECT_DOUBLE_EQ(member->real(u8("剩余积分")), 123.46);
    EXPECT_EQ(member->real(u8("积分返利")), 0);

    const Check again = CheckVipPromotion(u8("C1"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->message, u8("该客户已经是贵宾，不用再提升了！"));
    EXPECT_EQ(again->icon, Icon::Exclamation);
    // The promotion itself refuses a second time, not only the check before it, so the member
    // table keeps one row for the card.
    EXPECT_THROW(PromoteToVip(u8("C1"), u8("张伟"), u8("李娜"), yuan(10)), UserError);
    EXPECT_EQ(rows("贵宾信息"), 1);

    // At rate 0 the promotion still goes through for a new card but yields no points.
    setMoneyPerPoint(0);
    EXPECT_EQ(PromoteToVip(u8("C2"), u8("甲"), u8("乙"), yuan(5000)), 0);
}

// ---------------------------------------------------------------- production steps

TEST_F(SelectionRules, StepsAreWrittenInAnyOrderAndAMissingStepRowIsRefused)
{
    addOrder("KH1", "C1", 1000, 0);
    addStepRow("KH1", "C1");
    // Step indexes start at 0, so 7 is the last step and 0 the first. Writing the last one first
    // shows that no step waits for the ones before it.
    SaveProductionStep(u8("KH1"), 7, u8("小李"), QDate(2026, 6, 20));
    SaveProductionStep(u8("KH1"), 0, u8("王芳"), QDate(2026, 6, 10));
    // The row may be dereferenced unchecked because addStepRow put it there; KH2 below shows the
    // empty case.
    const auto steps = StepsOf(*StepRowOf(u8("KH1")));
    EXPECT_TRUE(steps[7].written);
    EXPECT_EQ(steps[7].employee, u8("小李"));
    EXPECT_EQ(steps[7].date, QDate(2026, 6, 20));
    EXPECT_TRUE(steps[0].written);
    for (int i = 1; i < 7; ++i)
        EXPECT_FALSE(steps[static_cast<std::size_t>(i)].written) << i;

    addOrder("KH2", "C2", 1000, 0);
    // Adding an order does not create its step row. A save must then refuse with its own message
    // and not silently update nothing.
    EXPECT_FALSE(StepRowOf(u8("KH2")));
    try {
        SaveProductionStep(u8("KH2"), 2, u8("小李"), QDate(2026, 6, 20));
        FAIL() << "no refusal";
    } catch (const UserError& e) {
        EXPECT_EQ(e.message(), StepText::NoStepRow);
    }

    // Control names count from 1 while steps count from 0: step 3 points to ComboBox4 and step 5
    // to DateEdit6.
    EXPECT_EQ(CheckStepSave(3, QString(), QDate(2026, 1, 1))->focus, u8("ComboBox4"));
    EXPECT_EQ(CheckStepSave(3, QString(), QDate(2026, 1, 1))->message, u8("员工不能为空！"));
    EXPECT_EQ(CheckStepSave(5, u8("小李"), QDate())->focus, u8("DateEdit6"));
    EXPECT_EQ(CheckStepSave(5, u8("小李"), QDate())->message, u8("时间不能为空！"));
}

TEST_F(SelectionRules, TheNoteIsStoredTrimmedAndAMissingOrderIsRefused)
{
    addOrder("KH1", "C1", 1000, 0, {{u8("备注信息"), u8("旧备注")}});
    SaveOrderNote(u8("KH1"), u8("  精修加急\n"));
    EXPECT_EQ(order("KH1").text(u8("备注信息")), u8("精修加急"));
    // An empty note is a valid one and wipes the old text; it is not taken as "leave unchanged".
    SaveOrderNote(u8("KH1"), QString());
    EXPECT_EQ(order("KH1").text(u8("备注信息")), QString());
    EXPECT_THROW(SaveOrderNote(u8("KH9"), u8("x")), UserError);
}

// ---------------------------------------------------------------- finder

TEST_F(SelectionRules, TheFinderMatchesAnyOfItsSixColumnsLiterally)
{
    // The searched text sits in a different column in each order. KH4 holds a matching address too
    // but is picked up already, so it must not turn up in any result.
    addOrder("KH1", "C1", 0, 0, {{u8("通信地址"), u8("人民路*号")}});
    addOrder("KH2", "C2", 0, 0, {{u8("男宾姓名"), u8("王*")}});
    addOrder("KH3", "K3", 0, 0, {{u8("套系名称"), u8("韩式")}});
    addOrder("KH4", "C4", 0, 0, {{u8("取件"), true}, {u8("通信地址"), u8("人民路")}});
    DataSet& list = db.dm().ADODS_wqjkh;
    list.open();
    const auto cards = [&](const QString& typed) {
        // The previous filter is switched off first, so that each search starts from the whole
        // list. Blank input gives an empty filter, which is not set at all, and all three open
        // orders show.
        list.setFiltered(false);
        const Filter f = OpenOrderFinderFilter(typed);
        if (!f.isEmpty()) {
            list.setFilter(f);
            list.setFiltered(true);
        }
        QStringList found;
        for (const Record& r : list.rows())
            found << r.text(u8("会员编号"));
        return found;
    };
    // The asterisk is ordinary text here: it finds the two orders that contain one and not every
    // order. The quote and the percent sign below are taken literally as well, and kh3 finds KH3
    // regardless of case.
    EXPECT_EQ(cards(u8("*")), QStringList({u8("C1"), u8("C2")}));
    EXPECT_EQ(cards(u8("  ")), QStringList({u8("C1"), u8("C2"), u8("K3")}));
    EXPECT_EQ(cards(u8("人民路")), QStringList{u8("C1")});
    EXPECT_EQ(cards(u8("kh3")), QStringList{u8("K3")});
    EXPECT_EQ(cards(u8("韩式")), QStringList{u8("K3")});
    EXPECT_EQ(cards(u8("a'b%")), QStringList());
    list.close();
}

} // namespace
} // namespace pelm::test
