// The money dialogs of the shoot against a real database: package and goods top-ups, the package
// change and the cancellation, each one transaction that reads the order by its customer number.
#include "ShootFixture.h"

#include "Cancellation.h"
#include "ShootOrder.h"
#include "DbError.h"
#include "PackageChange.h"
#include "TopUps.h"

namespace pelm::test {
namespace {

// Adds to the shared fixture a ready-made OrderContext that names the same order, couple and
// package as a default addOrder() row. Only the card text varies, so that a test can hand in a
// padded card such as "  C1 " and then look for "C1" in the written rows.
class ShootDialogRules : public ShootTest {
protected:
    OrderContext context(const QString& card = QStringLiteral("C1"))
    {
        return {QStringLiteral("KH1"), card, QStringLiteral("张三"), QStringLiteral("李四"), QStringLiteral("浪漫套系")};
    }
};

TEST_F(ShootDialogRules, PackageTopUpMovesTheStoredMoneyAndPostsFirstPerformance)
{
    addOrder({.received = 2000, .owed = 1000, .packageTopUps = 300, .goodsTopUps = 40});
    // The 800 is the new running total, the stored 300 plus this 500, and both 拍照收款 and 套系补款 must
    // end up holding it. The 500 itself moves the balance: received 2000 + 500 = 2500, owed 1000 -
    // 500 = 500.
    const TopUpPosted p = RecordPackageTopUp(context("  C1 "), yuan(500), yuan(800), QDate(2026, 6, 15), "王门市");

    EXPECT_EQ(p.owedAfter, yuan(500.0));
    const Record o = order();
    EXPECT_EQ(o.money("拍照收款"), yuan(800.0));
    EXPECT_EQ(o.money("套系补款"), yuan(800.0));
    EXPECT_EQ(o.money("已收款"), yuan(2500.0));
    EXPECT_EQ(o.money("欠款"), yuan(500.0));
    EXPECT_EQ(o.money("补款总额"), yuan(40.0));  // a package top-up leaves the goods top-ups alone
    EXPECT_EQ(o.text("拍照收款人"), "王门市");
    const auto rows = payments();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text("会员编号"), "C1");  // the trimmed card
    EXPECT_EQ(rows[0].text("交款项目"), "套系补款");
    EXPECT_EQ(rows[0].text("金额"), "500.00");
    EXPECT_EQ(rows[0].text("业绩项目"), "一次业绩");
    EXPECT_EQ(rows[0].text("门市人员"), "王门市");
    EXPECT_EQ(rows[0].text("操作人员"), "超级用户");
    EXPECT_EQ(rows[0].text("交款时间"), "2026-06-15");

    const Printout r = TopUpReceipt(context(), TopUpText::PackageItem, yuan(500), p.owedAfter, "王门市", QDate(2026, 6, 15));
    EXPECT_EQ(r.text("QRLabel7"), "交费项目：套系补款");
    EXPECT_EQ(r.text("QRLabel8"), "交费金额：500.00");
    EXPECT_EQ(r.text("QRLabel9"), "欠款：500.00");
    EXPECT_EQ(r.text("QRLabel10"), "交费大写：伍佰元整");
    EXPECT_EQ(r.text("QRLabel12"), "收款日期：2026-06-15");
}

TEST_F(ShootDialogRules, TopUpRefusalsAndNegativeAmounts)
{
    ASSERT_TRUE(CheckPackageTopUp(yuan(0)));
    // 0.001 yuan is less than one fen, and it gets the same refusal as a plain zero.
    EXPECT_EQ(CheckPackageTopUp(yuan(0.001))->message, "补款金额不能为零！");
    EXPECT_EQ(CheckPackageTopUp(yuan(0))->focus, "CurrencyEdit2");
    EXPECT_FALSE(CheckPackageTopUp(yuan(-50)));
    // Both entries are wrong here and the staff message wins, so the staff check comes before the
    // amount check.
    EXPECT_EQ(CheckGoodsTopUp("", yuan(0))->message, "定单人不能为空！");
    EXPECT_EQ(CheckGoodsTopUp("", yuan(10))->focus, "ComboBox1");
    EXPECT_EQ(CheckGoodsTopUp("王门市", yuan(0))->focus, "CurrencyEdit1");
    EXPECT_FALSE(CheckGoodsTopUp("王门市", yuan(-1)));

    // A negative top-up sets an over-payment right: received falls, owing rises.
    addOrder({.received = 2000, .owed = 1000, .packageTopUps = 300});
    // 300 - 100 gives the 200 passed as the new total, while received goes 2000 - 100 = 1900 and
    // owed 1000 + 100 = 1100.
    RecordPackageTopUp(context(), yuan(-100), yuan(200), QDate(2026, 6, 15), "王门市");
    EXPECT_EQ(order().money("已收款"), yuan(1900.0));
    EXPECT_EQ(order().money("欠款"), yuan(1100.0));
    EXPECT_EQ(order().money("套系补款"), yuan(200.0));
    EXPECT_EQ(payments().back().money("金额"), yuan(-100.0));
}

TEST_F(ShootDialogRules, GoodsTopUpPostsSecondPerformanceAndLeavesPackageTopUps)
{
    addOrder({.received = 2000, .owed = 1000, .packageTopUps = 300, .goodsTopUps = 40});
    // No running total is passed here, unlike the package top-up, so the 100 in 补款总额 has to come
    // from the stored 40 plus 60. Received becomes 2000 + 60 = 2060 and owed 1000 - 60 = 940.
    const TopUpPosted p = RecordGoodsTopUp(context(" C1"), yuan(60), QDate(2026, 6, 15), "赵二次");
    EXPECT_EQ(p.owedAfter, yuan(940.0));
    const Record o = order();
    EXPECT_EQ(o.money("补款总额"), yuan(100.0));
    EXPECT_EQ(o.money("已收款"), yuan(2060.0));
    EXPECT_EQ(o.money("欠款"), yuan(940.0));
    EXPECT_EQ(o.money("套系补款"), yuan(300.0));
    EXPECT_EQ(o.money("拍照收款"), yuan(300.0));
    const Record pay = payments().back();
    EXPECT_EQ(pay.text("交款项目"), "商品补款");
    EXPECT_EQ(pay.text("业绩项目"), "二次业绩");
    EXPECT_EQ(pay.text("门市人员"), "赵二次");
    EXPECT_EQ(pay.text("会员编号"), "C1");
}

TEST_F(ShootDialogRules, TopUpsOfAMissingOrderWriteNothing)
{
    addOrder({.no = "KH2"});  // the card's order under another number: never computed from
    // The unary plus turns each captureless lambda into a plain function pointer. Two lambdas have
    // two different types, and the braced list can be deduced only when its elements share one
    // type.
    for (auto post : {+[](const OrderContext& c) { RecordPackageTopUp(c, yuan(500), yuan(500), QDate(2026, 6, 15), "王门市"); },
                      +[](const OrderContext& c) { RecordGoodsTopUp(c, yuan(500), QDate(2026, 6, 15), "王门市"); }}) {
        try {
            post(context());
            FAIL() << "posted to a missing order";
        } catch (const UserError& e) {
            EXPECT_EQ(e.message(), "找不到该客户的定单，请重新查找！");
        }
    }
    EXPECT_EQ(number("select count(*) from [交款明细]"), 0);
    EXPECT_EQ(order("KH2").money("已收款"), yuan(2000.0));
}

TEST_F(ShootDialogRules, PackageChangeMovesMoneyRebuildsGoodsAndTakesThePayment)
{
    // The figures to follow: receivable 3500 - 3000 + 3800 = 4300, received 2000 + 800 = 2800,
    // owed 1500 + 800 - 800 = 1500, goods top-ups 40 + 800 = 840. The 500 by which receivable
    // exceeds the package price is carried over unchanged.
    addOrder({.packagePrice = 3000, .receivable = 3500, .received = 2000, .owed = 1500, .goodsTopUps = 40});
    addPackage("豪华套系", 3800, 60, {{"G1", 2}, {"G2", 1}});
    addPackageLine("旧套系的", 1, "G0");
    addPackageLine("赠品", 1, "G7");
    addReplacedLine("台历", 30, 1, "G3");
    addExtraLine("水晶", 50, 2, "G4", /*issued*/ true);  // an issued extra line does not block the change
    LoadShootWorkTables("KH1");
    const PackageChangeEntry e{.package = "豪华套系", .price = yuan(3800), .photoCount = 60, .payNow = true, .payment = yuan(800), .staff = "推甲"};
    ASSERT_FALSE(CheckPackageChange("KH1", e));

    const PackageChanged c = ChangePackage(context(" C1 "), yuan(3000), e);

    EXPECT_TRUE(c.paid);
    EXPECT_EQ(c.owedAfter, yuan(1500.0));
    const Record o = order();
    EXPECT_EQ(o.text("套系名称"), "豪华套系");
    EXPECT_EQ(o.money("套系价格"), yuan(3800.0));
    EXPECT_EQ(o.integer("套系张数"), 60);
    EXPECT_EQ(o.money("应收款"), yuan(4300.0));
    EXPECT_EQ(o.money("已收款"), yuan(2800.0));
    EXPECT_EQ(o.money("欠款"), yuan(1500.0));
    EXPECT_EQ(o.money("补款总额"), yuan(840.0));
    const auto lines = dm().allOf("select * from [摄影套系商品] where [客户编号]='KH1' order by [编号]");
    ASSERT_EQ(lines.size(), 2u);  // the new package's goods; the free gift went with the old one
    EXPECT_EQ(lines[0].text("商品编号"), "G1");
    EXPECT_EQ(lines[0].integer("数量"), 2);
    EXPECT_EQ(lines[0].text("会员编号"), "C1");
    EXPECT_FALSE(lines[0].boolean("出库"));
    const auto work = dm().allOf("select * from [临时销售套系商品] order by rowid");
    ASSERT_EQ(work.size(), 2u);
    // The table loaded before the change already had two lines, G0 and G7, so a size of 2 proves
    // little by itself. Finding G2 shows that the old lines were replaced.
    EXPECT_EQ(work[1].text("商品编号"), "G2");
    EXPECT_EQ(work[1].text("当前时间"), "2026-06-15 10:00:00");
    EXPECT_EQ(count("摄影替换商品"), 1);
    EXPECT_EQ(count("摄影增加商品"), 1);
    const Record pay = payments().back();
    EXPECT_EQ(pay.text("交款项目"), "更换套系补款");
    EXPECT_EQ(pay.money("金额"), yuan(800.0));
    EXPECT_EQ(pay.text("业绩项目"), "二次业绩");
    EXPECT_EQ(pay.text("门市人员"), "推甲");
    EXPECT_EQ(pay.text("会员编号"), "C1");
    // Neither the context nor the entry sets a date here, so the row is dated with the fixture's
    // pinned day.
    EXPECT_EQ(pay.text("交款时间"), "2026-06-15");
}

TEST_F(ShootDialogRules, CheaperPackageWithoutPaymentWritesNoLedgerRow)
{
    addOrder({.packagePrice = 3000, .receivable = 3500, .received = 2000, .owed = 1500});
    addPackage("简约套系", 2000, 10, {{"G1", 1}});
    for (const bool ticked : {false, true}) {
        const PackageChangeEntry e{.package = "简约套系", .price = yuan(2000), .photoCount = 10, .payNow = ticked, .payment = yuan(0), .staff = "推甲"};
        // The price is read back in each round. The first moves receivable 3500 - 3000 + 2000 =
        // 2500 and owed 1500 - 1000 = 500; the second sees 2000 against 2000, a difference of
        // zero, and must leave both amounts alone.
        const PackageChanged c = ChangePackage(context(), order().money("套系价格"), e);
        EXPECT_FALSE(c.paid);
    }
    EXPECT_EQ(order().money("应收款"), yuan(2500.0));
    EXPECT_EQ(order().money("欠款"), yuan(500.0));
    EXPECT_EQ(payments().size(), 0u);
}

TEST_F(ShootDialogRules, PackageChangeRefusals)
{
    addOrder();
    addPackage("豪华套系", 3800, 60);
    const PackageChangeEntry good{.package = "豪华套系", .price = yuan(3800), .photoCount = 60};
    EXPECT_EQ(CheckPackageChange("KH1", {.package = ""})->message, "套系名称不能为空！");
    EXPECT_EQ(CheckPackageChange("KH1", {.package = ""})->focus, "ComboBox1");
    // Ticking immediate payment makes the staff name mandatory, even though no payment amount is
    // given.
    const Check noStaff = CheckPackageChange("KH1", {.package = "豪华套系", .payNow = true});
    ASSERT_TRUE(noStaff);
    EXPECT_EQ(noStaff->message, "推单人员不能为空！");
    EXPECT_EQ(noStaff->focus, "ComboBox2");

    // An issued package line comes first, whatever the entries, and the save itself refuses it too.
    addPackageLine("相册", 1, "G2", /*issued*/ true);
    const Check issued = CheckPackageChange("KH1", {.package = ""});
    ASSERT_TRUE(issued);
    EXPECT_EQ(issued->message, "套系中有部分商品已出库，不能再更换套系！");
    EXPECT_EQ(issued->icon, Icon::Exclamation);
    // The entries are good this time, so the issued line alone causes the refusal. The unchanged
    // package name and the single remaining line show that nothing of the change was kept.
    EXPECT_THROW(ChangePackage(context(), yuan(3000), good), UserError);
    EXPECT_EQ(order().text("套系名称"), "浪漫套系");
    EXPECT_EQ(count("摄影套系商品"), 1);

    // A missing order is refused before anything is written.
    EXPECT_THROW(ChangePackage({"KH9", "C1", "", "", ""}, yuan(3000), good), UserError);
}

TEST_F(ShootDialogRules, VoidingKeepsTheOrderEmptiedWithItsRefundAndReasons)
{
    addOrder({.received = 2000, .owed = 1000, .orderTaker = "王门市"});
    // addOrder() does not set these two columns, so they are given values here; otherwise the
    // checks that voiding clears them would pass without proving anything.
    dm().exec("update [摄影流程] set [推荐人员]='C8', [拍照]=1 where [客户编号]='KH1'");
    dm().insert("交款明细", {{"客户编号", "KH1"}, {"交款项目", "预约收款"}, {"金额", 2000}});
    addPackageLine("相册", 1, "G2");
    addReplacedLine("台历", 30, 1, "G3");
    addExtraLine("水晶", 50, 2, "G4");
    dm().insert("拍照服务人员", {{"客户编号", "KH1"}, {"摄影师", "摄甲"}});
    ASSERT_FALSE(CheckCancellation("KH1", yuan(1000)));

    // The two reasons are equal, yet each gets its own row in 退单客户; duplicates are not merged.
    // Card and note are given with blanks and stored without them.
    CancelOrder(context("C1 "), {.voidOrder = true, .refund = yuan(1000), .note = " 退了 ", .reason1 = "价格", .reason2 = "价格",
                                 .date = QDate(2026, 6, 15)});

    const Record o = order();
    // With 预约 cleared the row stays in the table but no longer counts as an open order, which is
    // also how the lookup by card treats a voided one.
    for (const char* flag : {"预约", "拍照", "选片", "取件"})
        EXPECT_FALSE(o.boolean(flag)) << flag;
    for (const char* money : {"应收款", "已收款", "欠款"})
        EXPECT_EQ(o.money(money), yuan(0.0)) << money;
    EXPECT_EQ(o.text("推荐人员"), "");
    const auto rows = payments();
    ASSERT_EQ(rows.size(), 2u);  // the deposit stays beside the refund
    EXPECT_EQ(rows[1].text("交款项目"), "客户退单");
    // The refund is booked as a negative payment, while the slip below prints the same 1000.00 as
    // a positive amount under its own label.
    EXPECT_EQ(rows[1].text("金额"), "-1000.00");
    EXPECT_EQ(rows[1].text("业绩项目"), "一次业绩");
    // CancelOrder receives no staff name; the row carries the one the order was booked with in
    // 制单人.
    EXPECT_EQ(rows[1].text("门市人员"), "王门市");
    EXPECT_EQ(rows[1].text("会员编号"), "C1");
    const auto reasons = dm().allOf("select * from [退单客户] order by rowid");
    ASSERT_EQ(reasons.size(), 2u);
    EXPECT_EQ(reasons[0].text("会员卡号"), "C1");
    EXPECT_EQ(reasons[1].text("退单原因"), "价格");
    EXPECT_EQ(reasons[1].text("退单备注"), "退了");
    EXPECT_EQ(reasons[1].text("退单日期"), "2026-06-15");
    for (const char* table : {"客户状态", "拍照服务人员", "摄影套系商品", "摄影替换商品", "摄影增加商品"})
        EXPECT_EQ(count(QString::fromUtf8(table)), 0) << table;

    const Printout slip = CancellationSlip(context(), "王门市", yuan(1000), QDate(2026, 6, 15));
    EXPECT_EQ(slip.text("QRLabel1"), "示例婚纱摄影收款凭证");
    EXPECT_EQ(slip.text("QRLabel7"), "交费项目：客户退单");
    EXPECT_EQ(slip.text("QRLabel8"), "退款金额：1000.00");
    EXPECT_EQ(slip.text("QRLabel9"), "欠款：0.00");
    EXPECT_EQ(slip.text("QRLabel10"), "退款大写：壹仟元整");
    EXPECT_EQ(slip.text("QRLabel11"), "服务人员：王门市");
    EXPECT_EQ(slip.text("QRLabel12"), "退款日期：2026-06-15");
}

TEST_F(ShootDialogRules, VoidingWithoutRefundRecordsOnlyTheReasons)
{
    addOrder();
    // A zero refund writes no ledger row, and the empty first reason is skipped, so 退单客户 gets one
    // row and not two.
    CancelOrder(context(), {.voidOrder = true, .refund = yuan(0), .reason1 = "", .reason2 = "服务", .date = QDate(2026, 6, 15)});
    EXPECT_EQ(payments().size(), 0u);
    EXPECT_EQ(number("select count(*) from [退单客户]"), 1);
    EXPECT_FALSE(order().boolean("预约"));
}

TEST_F(ShootDialogRules, DeletingRemovesTheOrderAndItsPayments)
{
    addOrder();
    addOrder({.no = "KH2", .card = "C2"});
    dm().insert("交款明细", {{"客户编号", "KH1"}, {"交款项目", "预约收款"}, {"金额", 2000}});
    dm().insert("交款明细", {{"客户编号", "KH2"}, {"交款项目", "预约收款"}, {"金额", 100}});
    addPackageLine("相册", 1, "G2");
    // With voidOrder false the refund of 300 and the reason leave no trace: the payments go with
    // the order, and 退单客户 stays empty.
    CancelOrder(context(), {.voidOrder = false, .refund = yuan(300), .reason1 = "价格", .date = QDate(2026, 6, 15)});
    EXPECT_EQ(count("摄影流程"), 0);
    EXPECT_EQ(count("交款明细"), 0);
    EXPECT_EQ(count("摄影套系商品"), 0);
    EXPECT_EQ(count("客户状态"), 0);
    EXPECT_EQ(number("select count(*) from [退单客户]"), 0);
    EXPECT_EQ(count("摄影流程", "KH2"), 1);
    EXPECT_EQ(count("交款明细", "KH2"), 1);
}

TEST_F(ShootDialogRules, CancellationRefusals)
{
    addOrder();
    const Check negative = CheckCancellation("KH1", yuan(-10));
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->message, "退款金额不能为负数！");
    EXPECT_EQ(negative->focus, "CurrencyEdit1");
    // The save refuses the negative refund on its own, without relying on the dialog to have
    // called CheckCancellation first. 预约 still being set shows that the order was not voided.
    EXPECT_THROW(CancelOrder(context(), {.voidOrder = true, .refund = yuan(-10)}), UserError);
    EXPECT_TRUE(order().boolean("预约"));

    EXPECT_THROW(CancelOrder({"KH9", "C1", "", "", ""}, {.voidOrder = false}), UserError);

    // An issued extra line blocks as an issued package line does; nothing is written.
    addExtraLine("水晶", 50, 2, "G4", /*issued*/ true);
    const Check issued = CheckCancellation("KH1", yuan(0));
    ASSERT_TRUE(issued);
    EXPECT_EQ(issued->message, "套系中有部分商品已出库，不能再退单！");
    EXPECT_EQ(issued->icon, Icon::Exclamation);
    EXPECT_THROW(CancelOrder(context(), {.voidOrder = false}), UserError);
    EXPECT_EQ(count("摄影流程"), 1);
    EXPECT_EQ(count("摄影增加商品"), 1);
}

} // namespace
} // namespace pelm::test
