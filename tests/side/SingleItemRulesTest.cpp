/*
 * Checks the order rules without a window: validating a page, numbering and saving an order,
 * cancelling it, taking money at pickup or for arrears, and building the printed papers. A test
 * stores rows or fills a value object, calls one rule function and then reads back the tables or
 * the printout. The money tests follow one chain: receivable less deposit less pickup payments is
 * the debt, payments above zero add ledger rows, and ending a pickup turns order lines into sales
 * and lowers physical stock. Neighbouring orders are often stored as well, to show that a change
 * stays within its own order.
 */
#include "DbError.h"
#include "DxsrdjreportForm.h"
#include "DxsrreportForm.h"
#include "SingleItemFixture.h"
#include "SingleItemOrders.h"
#include "SingleItemReceipt.h"

#include <functional>

namespace pelm::test {
namespace {

class SingleItemRules : public SingleItemTest {
protected:
    // Builds the values a payment is recorded from. The debt passed here is what a dialog would
    // show and is independent of the stored row, so a test can make the two differ.
    PickupPayment pickup(const QString& no, double owed, double amount, bool end, int mode = kPickupFromOrderPage)
    {
        PickupPayment p;
        p.mode = mode;
        p.customerNo = no;
        p.customerName = QStringLiteral("刘洋");
        p.customerPhone = QStringLiteral("13800000009");
        // Padded on purpose: the sales rows hold the name trimmed, while the ledger row keeps the
        // spaces.
        p.staff = QStringLiteral(" 王芳 ");
        p.owedBefore = yuan(owed);
        p.amount = yuan(amount);
        p.date = QDate(2026, 6, 15);
        p.endPickup = end;
        return p;
    }
};

// Runs one table of cases through the page check. Each case spoils a valid page in its own way and
// names the one refusal expected, or none.
TEST_F(SingleItemRules, ChecksStopAtTheFirstMissingFieldAndReadBothDatesBeforeASave)
{
    struct Case {
        SingleItemAction action;
        // Applied to a fresh valid page, so it states just what differs from a page that passes.
        std::function<void(SingleItemPage&)> change;
        int lines;
        // Empty when the page must pass.
        QString message;
        // The name of the field to be focused; empty when the refusal points to no field, as with
        // missing lines.
        QString focus;
    };
    const auto save = SingleItemAction::Save;
    const auto slip = SingleItemAction::Slip;
    // The first case breaks name, staff and lines together and expects the name message alone,
    // which fixes the order of the checks. The unreadable pickup date with 0 lines shows that a
    // save checks the dates before it counts the lines. 30 February has the right form but is no
    // calendar date, so form alone is not enough. A slip with both dates empty reports 收款时间 first.
    const Case cases[] = {
        {save, [](SingleItemPage& p) { p.name = "  "; p.staff.clear(); }, 0, "客户姓名不能为空！", "Edit1"},
        {save, [](SingleItemPage& p) { p.staff = " "; }, 2, "门市人员不能为空！", "ComboBox2"},
        {save, [](SingleItemPage& p) { p.pickupDate.clear(); }, 2, "取件时间不能为空！", "DateEdit2"},
        {save, [](SingleItemPage&) {}, 0, "忘记给客户添加商品了吧？", ""},
        {save, [](SingleItemPage&) {}, 2, "", ""},
        // A save reads both dates before its first statement.
        {save, [](SingleItemPage& p) { p.pickupDate = "2026-02-30"; }, 2, "取件日期不是有效的日期！", "DateEdit2"},
        {save, [](SingleItemPage& p) { p.pickupDate = "下周"; }, 0, "取件日期不是有效的日期！", "DateEdit2"},
        {save, [](SingleItemPage& p) { p.depositDate = "2026-13-01"; }, 2, "收款时间不是有效的日期！", "DateEdit1"},
        {save, [](SingleItemPage& p) { p.depositDate.clear(); }, 2, "收款时间不能为空！", "DateEdit1"},
        // The slip also wants 收款时间, but prints the dates as they are shown.
        {slip, [](SingleItemPage& p) { p.depositDate.clear(); p.pickupDate.clear(); }, 2, "收款时间不能为空！", "DateEdit1"},
        {slip, [](SingleItemPage& p) { p.pickupDate.clear(); }, 0, "取件时间不能为空！", "DateEdit2"},
        {slip, [](SingleItemPage&) {}, 0, "忘记给客户添加商品了吧？", ""},
        {slip, [](SingleItemPage&) {}, 1, "", ""},
    };
    for (const Case& c : cases) {
        // A new page each time, so one case's change can't leak into the next.
        SingleItemPage p = validPage();
        c.change(p);
        const Check r = CheckSingleItemOrder(c.action, p, c.lines);
        // A passing check holds no value, and reading that as an empty text lets one comparison
        // cover passes and refusals.
        EXPECT_EQ(r ? r->message : QString(), c.message);
        if (r) {
            EXPECT_EQ(r->focus, c.focus) << c.message.toStdString();
            // Missing lines are a reminder with the exclamation icon; the other refusals in the
            // table are errors.
            EXPECT_EQ(r->icon, c.message == SingleItemText::NoLines ? Icon::Exclamation : Icon::Error);
        }
    }
}

// Follows a new order into its three tables: the order row, its lines and the ledger.
TEST_F(SingleItemRules, NewOrderGetsTheNumberAfterTheNewestRowWithItsLinesAndOneDepositRow)
{
    CurrentOperator = QStringLiteral("小王");
    addOrder(QStringLiteral("LW90"), QStringLiteral("旧单"), 0, 0);
    // Added after LW90, so numbering has to go by the last row and not by the highest number: 41 +
    // 1 gives LW42, where the highest would give LW91.
    addOrder(QStringLiteral("LW41"), QStringLiteral("新近"), 0, 0);  // the newest row
    EXPECT_EQ(NextSingleItemNumber(), QStringLiteral("LW42"));

    // The flag marks the order as new, and the LW7 passed along is then ignored. The returned
    // number is the one that counts, so callers must use it from here on.
    const QString no = SaveSingleItemOrder(validPage(), twoLines(), true, QStringLiteral("LW7"));
    EXPECT_EQ(no, QStringLiteral("LW42")) << "numbered at the save, not by what the page offered";

    const auto order = db.dm().ADOQ_dxsrkhbhxx.first({{"khbh", no}});
    ASSERT_TRUE(order);
    EXPECT_EQ(order->text("客户姓名"), QStringLiteral("刘洋"));
    EXPECT_EQ(order->text("客户电话"), QStringLiteral("13800000009"));
    EXPECT_EQ(order->text("客户地址"), QStringLiteral("解放路2号"));
    EXPECT_EQ(order->text("备注"), QStringLiteral("加急"));
    // 75 receivable less 20 down.
    EXPECT_EQ(order->money("客户欠款"), yuan(55.0));
    EXPECT_EQ(order->money("定金收款"), yuan(20.0));
    EXPECT_EQ(order->money("取件收款"), yuan(0.0));
    EXPECT_EQ(order->date("定金收款时间"), QDate(2026, 6, 14));
    EXPECT_EQ(order->date("取件日期"), QDate(2026, 6, 20));
    // Nothing has been paid at pickup yet, so the date stays null while the amount is stored as 0.
    EXPECT_TRUE(order->isNull("取件收款时间"));
    EXPECT_FALSE(order->boolean("是否已经取走"));
    EXPECT_EQ(order->text("门市人员"), QStringLiteral("王芳"));

    // The lines come back in the order they were passed in, which the index checks below rely on.
    const auto lines = SingleItemLinesOf(db.dm().ADOQ_dxsrmxkhbhxx.all({{"khbh", no}}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].code, QStringLiteral("F01"));
    EXPECT_EQ(lines[0].quantity, 2);
    EXPECT_EQ(lines[0].staff, QStringLiteral("赵敏"));
    EXPECT_EQ(lines[1].name, QStringLiteral("水晶相框"));
    // Worked out from the stored lines, 2 x 25 + 1 x 25, and not from a figure on the order row.
    EXPECT_EQ(StoredSingleItemReceivable(no), yuan(75.0));
    EXPECT_EQ(StoredSingleItemReceivable(QStringLiteral("LW9")), Money()) << "no lines: nothing receivable";

    const auto paid = db.dm().allOf("select * from [交款明细] where [客户编号]=:n", {{"n", no}});
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].money("金额"), yuan(20.0));
    EXPECT_EQ(paid[0].text("交款项目"), QStringLiteral("单项收入"));
    EXPECT_EQ(paid[0].text("业绩项目"), QStringLiteral("二次业绩"));
    EXPECT_EQ(paid[0].date("交款时间"), QDate(2026, 6, 14)) << "dated 收款时间, not the day of the save";
    EXPECT_EQ(paid[0].text("门市人员"), QStringLiteral("王芳"));
    // The ledger names two people: the staff member from the page and the operator logged in at
    // the time of the save.
    EXPECT_EQ(paid[0].text("操作人员"), QStringLiteral("小王"));
    EXPECT_EQ(paid[0].text("会员编号"), QString());

    // A deposit of 0 posts nothing.
    SingleItemPage none = validPage();
    none.deposit = Money();
    // LW42 is now the newest row, so this save gets LW43, although no number was offered at all.
    const QString second = SaveSingleItemOrder(none, twoLines(), true, QString());
    EXPECT_EQ(second, QStringLiteral("LW43"));
    EXPECT_EQ(count("交款明细", second), 0);
    EXPECT_EQ(count("单项收入明细", second), 2);
}

// Saves an order a second time with one line fewer, then once more after its row has been deleted.
TEST_F(SingleItemRules, SavingAnExistingOrderRewritesItsLinesAndPostsNothing)
{
    // The figures fit the two lines below: 75 receivable less 20 down and 30 paid at pickup leaves
    // 25.
    addOrder(QStringLiteral("LW1"), QStringLiteral("刘洋"), 25, 20, 30, "2026-06-14", "2026-06-20", false);
    // Filled in by hand, so the check further down can tell a date left alone from one cleared by
    // the save.
    db.dm().exec("update [单项收入] set [取件收款时间]='2026-06-15' where [客户编号]='LW1'");
    addLine(QStringLiteral("LW1"), "F01", "放大12寸", 25, 2);
    addLine(QStringLiteral("LW1"), "X01", "水晶相框", 25, 1);
    addOrder(QStringLiteral("LW2"), QStringLiteral("别家"), 10, 0);
    addLine(QStringLiteral("LW2"), "F01", "放大12寸", 10, 1);
    db.dm().insert("交款明细", {{"客户编号", "LW1"}, {"金额", 20}, {"交款项目", "单项收入"}});

    SingleItemPage p = validPage();
    p.name = QStringLiteral("刘洋洋");
    // Just the frame is kept, so the receivable falls from 75 to 25, less than the 50 already
    // paid. The debt has to turn negative and not stop at 0.
    p.receivable = yuan(25);
    p.pickupPaid = yuan(30);
    const std::vector<SingleItemLine> kept{twoLines()[1]};
    EXPECT_EQ(SaveSingleItemOrder(p, kept, false, QStringLiteral("LW1")), QStringLiteral("LW1"));

    const auto lines = SingleItemLinesOf(db.dm().ADOQ_dxsrmxkhbhxx.all({{"khbh", "LW1"}}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].code, QStringLiteral("X01"));
    EXPECT_EQ(count("单项收入明细", "LW2"), 1) << "another order's lines stay";
    EXPECT_EQ(count("交款明细", "LW1"), 1) << "no ledger row for an existing order";
    const auto order = db.dm().ADOQ_dxsrkhbhxx.first({{"khbh", "LW1"}});
    ASSERT_TRUE(order);
    EXPECT_EQ(order->text("客户姓名"), QStringLiteral("刘洋洋"));
    EXPECT_EQ(order->money("客户欠款"), yuan(-25.0)) << "25 owed less 20 down and 30 paid";
    EXPECT_EQ(order->date("取件收款时间"), QDate(2026, 6, 15)) << "left as it was";
    EXPECT_EQ(count("单项收入", "LW1"), 1);

    // The order's row has gone: the save stops before it touches the lines left behind.
    db.dm().exec("delete from [单项收入] where [客户编号]='LW1'");
    // The refusal comes as an exception. Getting past the call is reported as a failure without
    // ending the test, so the table checks below still run.
    try {
        SaveSingleItemOrder(p, twoLines(), false, QStringLiteral("LW1"));
        ADD_FAILURE() << "saved an order that is not there";
    } catch (const UserError& e) {
        EXPECT_EQ(e.message(), SingleItemText::SavedOrderMissing);
    }
    // The one line is left from the save before. Clearing the lines first would give 0 here, and
    // adding the two passed in would give more than 1.
    EXPECT_EQ(count("单项收入明细", "LW1"), 1);
    EXPECT_EQ(count("单项收入", "LW1"), 0);
}

// Cancels one of two orders that have rows in all three tables.
TEST_F(SingleItemRules, CancellationRemovesTheLinesTheOrderAndItsLedgerRowsAlone)
{
    addOrder(QStringLiteral("LW1"), QStringLiteral("刘洋"), 25, 20, 30);
    addLine(QStringLiteral("LW1"), "F01", "放大12寸", 25, 3);
    addOrder(QStringLiteral("LW2"), QStringLiteral("别家"), 10, 0);
    addLine(QStringLiteral("LW2"), "F01", "放大12寸", 10, 1);
    // LW1 gets two ledger rows, so removing a single one would not be enough.
    for (const char* no : {"LW1", "LW1", "LW2"})
        db.dm().insert("交款明细", {{"客户编号", no}, {"金额", 10}});

    // An empty or unknown number is answered with false and deletes nothing; the count below still
    // finds both orders.
    EXPECT_FALSE(CancelSingleItemOrder(QString()));
    EXPECT_FALSE(CancelSingleItemOrder(QStringLiteral("LW9")));
    EXPECT_EQ(number("select count(*) from [单项收入]"), 2);

    EXPECT_TRUE(CancelSingleItemOrder(QStringLiteral("LW1")));
    for (const char* table : {"单项收入", "单项收入明细", "交款明细"}) {
        EXPECT_EQ(count(table, "LW1"), 0) << table;
        EXPECT_EQ(count(table, "LW2"), 1) << table;
    }
}

// Ends two pickups: a plain one with a service and a physical item, then one with repeated and
// deleted goods.
TEST_F(SingleItemRules, EndingAPickupIssuesEveryLineAndLowersOnlyPhysicalStock)
{
    addOrder(QStringLiteral("LW1"), QStringLiteral("刘洋"), 55, 20);
    // 12.5 differs from the 25 on the goods row, so the sales check shows that the price comes
    // from the order line.
    addLine(QStringLiteral("LW1"), "F01", "放大12寸", 12.5, 2);
    addLine(QStringLiteral("LW1"), "X01", "水晶相框", 10, 3);

    // 55 owed less 55 paid leaves 0, and the paid total rises from 0 to 55.
    const PickupResult r = RecordPickupPayment(pickup(QStringLiteral("LW1"), 55, 55, true));
    EXPECT_EQ(r.owed, yuan(0.0));
    EXPECT_EQ(r.pickupPaid, yuan(55.0));

    // Sorted by rowid to get the sales in the order they were written, which follows the order
    // lines.
    const auto sales = db.dm().allOf("select * from [销售单明细] where [客户编号]='LW1' order by rowid");
    ASSERT_EQ(sales.size(), 2u);
    EXPECT_EQ(sales[0].text("商品编号"), QStringLiteral("F01"));
    EXPECT_EQ(sales[0].money("单价"), yuan(12.5));
    EXPECT_EQ(sales[0].integer("数量"), 2);
    EXPECT_EQ(sales[0].money("总金额"), yuan(25.0));
    EXPECT_EQ(sales[1].money("单价"), yuan(10.0));
    EXPECT_EQ(sales[1].money("总金额"), yuan(30.0));
    for (const Record& s : sales) {
        EXPECT_EQ(s.text("销售途径"), QStringLiteral("单项收入"));
        EXPECT_EQ(s.date("销售日期"), QDate(2026, 6, 15));
        EXPECT_EQ(s.text("客户姓名"), QStringLiteral("刘洋"));
        EXPECT_EQ(s.text("门市人员"), QStringLiteral("王芳")) << "trimmed";
    }
    EXPECT_EQ(stock("F01"), 7) << "a service keeps its count";
    // 1 in stock less 3 issued. A pickup is not refused for lack of stock.
    EXPECT_EQ(stock("X01"), -2) << "no lower bound";

    const auto order = db.dm().ADOQ_dxsrkhbhxx.first({{"khbh", "LW1"}});
    ASSERT_TRUE(order);
    EXPECT_TRUE(order->boolean("是否已经取走"));
    EXPECT_EQ(order->date("取件收款时间"), QDate(2026, 6, 15));
    const auto paid = db.dm().allOf("select * from [交款明细] where [客户编号]='LW1'");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].money("金额"), yuan(55.0));
    EXPECT_EQ(paid[0].text("交款项目"), QStringLiteral("单项收入"));
    EXPECT_EQ(paid[0].text("业绩项目"), QStringLiteral("二次业绩"));
    EXPECT_EQ(paid[0].text("门市人员"), QStringLiteral(" 王芳 ")) << "the ledger takes the field as shown";

    // One goods item on two lines comes off the stock twice; goods that are gone are sold without stock.
    addGoods(QStringLiteral("X02"), QStringLiteral("木相框"), 8, QStringLiteral("实物商品"), QStringLiteral("相框"), 10);
    addOrder(QStringLiteral("LW2"), QStringLiteral("周杰"), 45, 0);
    // Both lines name the same goods, so the second has to start from the stock the first one
    // left: 10 - 1 - 4 = 5. Working from the count before the pickup would end at 9 or 6.
    addLine(QStringLiteral("LW2"), "X02", "木相框", 8, 1);
    addLine(QStringLiteral("LW2"), "X02", "木相框", 8, 4);
    addLine(QStringLiteral("LW2"), "G99", "已删商品", 5, 1);
    RecordPickupPayment(pickup(QStringLiteral("LW2"), 45, 45, true));
    EXPECT_EQ(stock("X02"), 5);
    EXPECT_EQ(count("销售单明细", "LW2"), 3);
    // The missing goods row is not created on the way either.
    EXPECT_EQ(number("select count(*) from [商品信息] where [商品编号]='G99'"), 0);
}

// Pays in two steps: money without ending the pickup, then the end without money.
TEST_F(SingleItemRules, APartPaymentLeavesTheOrderOpenAndAZeroPaymentPostsNothing)
{
    addOrder(QStringLiteral("LW1"), QStringLiteral("刘洋"), 55, 20, 0);
    addLine(QStringLiteral("LW1"), "X01", "水晶相框", 25, 3);

    PickupResult r = RecordPickupPayment(pickup(QStringLiteral("LW1"), 55, 30, false));
    // 55 owed less 30 paid.
    EXPECT_EQ(r.owed, yuan(25.0));
    auto order = db.dm().ADOQ_dxsrkhbhxx.first({{"khbh", "LW1"}});
    ASSERT_TRUE(order);
    EXPECT_EQ(order->money("客户欠款"), yuan(25.0));
    EXPECT_EQ(order->money("取件收款"), yuan(30.0));
    EXPECT_EQ(order->date("取件收款时间"), QDate(2026, 6, 15));
    EXPECT_FALSE(order->boolean("是否已经取走"));
    EXPECT_EQ(number("select count(*) from [销售单明细]"), 0);
    // The tick was off, so no goods have left the stock, whatever was paid.
    EXPECT_EQ(stock("X01"), 1);
    EXPECT_EQ(count("交款明细", "LW1"), 1);

    // Nothing more paid, the pickup ended: no ledger row, the goods issued.
    r = RecordPickupPayment(pickup(QStringLiteral("LW1"), 25, 0, true));
    // The debt is unchanged by a payment of 0. The paid figure is the order's total so far, not
    // the amount of this call, hence 30.
    EXPECT_EQ(r.owed, yuan(25.0));
    EXPECT_EQ(r.pickupPaid, yuan(30.0));
    order = db.dm().ADOQ_dxsrkhbhxx.first({{"khbh", "LW1"}});
    // An order can be ended with money still owed; the rest is then paid as arrears.
    EXPECT_TRUE(order->boolean("是否已经取走"));
    EXPECT_EQ(count("交款明细", "LW1"), 1);
    EXPECT_EQ(count("销售单明细", "LW1"), 1);
    // The three frames leave the stock now, at the end of the pickup: 1 - 3.
    EXPECT_EQ(stock("X01"), -2);
}

// Pays off an order that was picked up earlier, when its goods were already dealt with.
TEST_F(SingleItemRules, ArrearsArePaidFromTheStoredRowAndNeverIssueGoods)
{
    addOrder(QStringLiteral("LW1"), QStringLiteral("刘洋"), 25, 20, 30, "2026-06-01", "2026-06-05", true);
    addLine(QStringLiteral("LW1"), "X01", "水晶相框", 25, 3);

    // The page claims 99, the row holds 25. Taking the payment from the stored row gives 0; taking
    // it from the shown figure would leave 74.
    PickupPayment p = pickup(QStringLiteral("LW1"), 99, 25, false, kPickupArrears);  // a stale figure shown
    const PickupResult r = RecordPickupPayment(p);
    EXPECT_EQ(r.owed, yuan(0.0));
    // 30 paid before plus 25 now.
    EXPECT_EQ(r.pickupPaid, yuan(55.0));
    const auto order = db.dm().ADOQ_dxsrkhbhxx.first({{"khbh", "LW1"}});
    ASSERT_TRUE(order);
    EXPECT_EQ(order->money("客户欠款"), yuan(0.0));
    EXPECT_EQ(order->money("取件收款"), yuan(55.0));
    EXPECT_EQ(order->date("取件收款时间"), QDate(2026, 6, 15));
    EXPECT_TRUE(order->boolean("是否已经取走")) << "the tick is not used";
    EXPECT_EQ(number("select count(*) from [销售单明细]"), 0);
    EXPECT_EQ(stock("X01"), 1);
    EXPECT_EQ(count("交款明细", "LW1"), 1);
}

// Tries both payment modes with an empty and an unknown number. The tick is set each time, so a
// missing guard would show up in the sales as well as in the ledger.
TEST_F(SingleItemRules, APaymentForAnOrderThatIsNotThereWritesNothing)
{
    for (int mode : {kPickupFromOrderPage, kPickupArrears}) {
        for (const QString& no : {QString(), QStringLiteral("LW5")}) {
            try {
                RecordPickupPayment(pickup(no, 55, 30, true, mode));
                ADD_FAILURE() << "recorded a payment for no order";
            } catch (const UserError& e) {
                EXPECT_EQ(e.message(), SingleItemText::OrderMissing);
            }
        }
    }
    // Counts the whole table and not one order, so a row under an empty number would be found too.
    EXPECT_EQ(number("select count(*) from [交款明细]"), 0);
    EXPECT_EQ(number("select count(*) from [销售单明细]"), 0);
}

// No order LW3 is stored: the receipt is made from the payment values and the globals alone.
TEST_F(SingleItemRules, ThePickupReceiptStatesThisPaymentAndWhatIsLeft)
{
    CurrentOperator = QStringLiteral("小王");
    PickupPayment p = pickup(QStringLiteral("LW3"), 55, 50, true);
    p.staff = QStringLiteral("王芳");
    // The time of printing is passed in apart from the payment date, so QRLabel12 and QRLabel16
    // can be told apart.
    const Printout r = SingleItemPickupReceipt(p, QStringLiteral("0571-8888"), QDateTime(QDate(2026, 6, 15), QTime(10, 5, 9)));
    // The debt printed is the one after this payment, 55 - 50 = 5. Captions without a value, such
    // as QRLabel5, are still printed.
    const std::pair<const char*, const char*> expected[] = {
        {"QRLabel1", "示例婚纱摄影收款凭证"},
        {"QRLabel2", "电话：0571-8888  "},
        {"QRLabel17", "套系名称："},
        {"QRLabel7", "交费项目：单项业务"},
        {"QRLabel3", "客户姓名：刘洋"},
        {"QRLabel4", "联系电话：13800000009"},
        {"QRLabel5", "卡号："},
        {"QRLabel6", "编号：LW3"},
        {"QRLabel8", "交费金额：50.00"},
        {"QRLabel9", "欠款：5.00"},
        {"QRLabel10", "交费大写：伍拾元整"},
        {"QRLabel11", "服务人员：王芳"},
        {"QRLabel12", "收款日期：2026-06-15"},
        {"QRLabel13", "制单人员：小王"},
        {"QRLabel16", "打印日期：2026-06-15 10:05:09"},
    };
    for (const auto& [label, text] : expected)
        EXPECT_EQ(r.text(QString::fromLatin1(label)), QString::fromUtf8(text)) << label;
}

// Prints a stored list with its totals, then an empty one.
TEST_F(SingleItemRules, TheListPrintsItsRowsWithTheirTotalsAndAnEmptyListZeroTotals)
{
    addOrder(QStringLiteral("LW1"), QStringLiteral("刘洋"), 55, 20, 0.5);
    // Picked up already, yet still listed: this query goes by the period.
    addOrder(QStringLiteral("LW2"), QStringLiteral("周杰"), 10.25, 5, 0, "2026-06-15", "2026-06-21", true);
    const auto rows = db.dm().ADOQ_dxywcx.all({{"time1", "2026-06-01"}, {"time2", "2026-06-30"}});
    const Printout p = SingleItemList(QStringLiteral("单项业务查询"), rows);
    EXPECT_EQ(p.text("QRLabel1"), QStringLiteral("单项业务查询"));
    const auto printed = p.bandRows();
    ASSERT_EQ(printed.size(), 2u);
    // Amounts carry two decimals and dates are in year-month-day form.
    EXPECT_EQ(printed[0], (QStringList{"LW1", "刘洋", "13800000001", "55.00", "20.00", "0.50", "", "2026-06-20", "王芳"}));
    EXPECT_EQ(printed[1][0], QStringLiteral("LW2"));
    // 55 + 10.25 owed; the deposits add up to 20 + 5 and the pickup payments to 0.5 + 0.
    EXPECT_EQ(p.text("QRExpr1"), QStringLiteral("65.25"));
    EXPECT_EQ(p.text("QRExpr2"), QStringLiteral("25.00"));
    EXPECT_EQ(p.text("QRExpr3"), QStringLiteral("0.50"));
    EXPECT_EQ(p.text("QRLabel2"), QStringLiteral("合计栏："));

    // The totals have to be set even when no row adds to them.
    const Printout empty = SingleItemList(QStringLiteral("欠款客户查询"), {});
    EXPECT_TRUE(empty.bandRows().empty());
    for (const char* total : {"QRExpr1", "QRExpr2", "QRExpr3"})
        EXPECT_EQ(empty.text(QString::fromLatin1(total)), QStringLiteral("0.00")) << total;
}

// Fills the slip's values by hand and compares each label with its text.
TEST_F(SingleItemRules, TheDepositSlipPrintsThePageAndItsLines)
{
    DepositSlipValues v;
    v.studioName = StudioName;
    v.phone = QStringLiteral("0571-8888");
    v.customerNo = QStringLiteral("LW42");
    v.name = QStringLiteral("刘洋");
    v.customerPhone = QStringLiteral("13800000009");
    // Received and owed are two separate inputs, printed as given; the slip does not work one out
    // from the other or from the lines.
    v.received = yuan(50);
    v.owed = yuan(25);
    v.staff = QStringLiteral("王芳");
    // The dates are texts here, because the slip repeats what the page shows.
    v.depositDate = QStringLiteral("2026-06-15");
    v.pickupDate = QStringLiteral("2026-06-20");
    v.operatorName = QStringLiteral("小王");
    v.printedAt = QDateTime(QDate(2026, 6, 15), QTime(10, 0, 0));
    const Printout p = SingleItemDepositSlip(v, {twoLines()[0]});
    const std::pair<const char*, const char*> expected[] = {
        {"QRLabel1", "示例婚纱摄影收款凭证"},     {"QRLabel2", "电话：0571-8888  "},
        {"QRLabel3", "客户编号：LW42"},           {"QRLabel4", "客户姓名：刘洋"},
        {"QRLabel5", "联系电话：13800000009"},    {"QRLabel6", "交款项目：单项业务"},
        {"QRLabel7", "交费金额：50.00"},          {"QRLabel8", "欠    款：25.00"},
        {"QRLabel9", "交费大写：伍拾元整"},       {"QRLabel10", "服务人员：王芳"},
        {"QRLabel11", "收款日期：2026-06-15"},    {"QRLabel12", "取件日期：2026-06-20"},
        {"QRLabel13", "制单人员：小王"},          {"QRLabel14", "打印日期：2026-06-15 10:00:00"},
    };
    for (const auto& [label, text] : expected)
        EXPECT_EQ(p.text(QString::fromLatin1(label)), QString::fromUtf8(text)) << label;
    // A row holds name, unit price and quantity; the serving staff member of the line is not
    // printed.
    EXPECT_EQ(p.bandRows(), (std::vector<QStringList>{{"放大12寸", "25.00", "2"}}));
    EXPECT_EQ(p.pageMm, QSizeF(190, 100));
    // A slip without lines can still be built; refusing it is the job of the page check.
    EXPECT_TRUE(SingleItemDepositSlip(v, {}).bandRows().empty());
}

} // namespace
} // namespace pelm::test
