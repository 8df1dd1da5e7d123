/*
 * Runs the order rules for make-up and videography directly, with no window open. The tests build
 * a page with validPage or a stored row with addOrder, pass it to a check, save, payment, cancel
 * or receipt function together with a TwinConfig, and read the order table and the 交款明细 ledger
 * back. The config selects the table, the number prefix and the wording, so the same functions
 * serve both kinds of order. Steps inside a test build on each other, because a new order's number
 * follows from the newest row already stored.
 */
#include "DbError.h"
#include "TwinFixture.h"
#include "TwinOrders.h"
#include "TwinReceipts.h"

namespace pelm::test {
namespace {

// Adds nothing to TwinTest; it only gives the suite its name. GoogleTest builds a new fixture
// object for each test, so numbering starts again from an empty order table.
class TwinOrderRules : public TwinTest {};

// Every case changes one or two fields of a page that would otherwise pass. Where two required
// fields are blank, the expected message shows which check runs first: with the bride's phone and
// the make-up date both empty, the phone is reported.
TEST_F(TwinOrderRules, SaveRefusesMissingFieldsAndUnreadableDatesInOrder)
{
    // An empty message means that the page must be accepted. The focus is the name of the control
    // that should receive the cursor and is compared only when there is a refusal.
    struct Case {
        TwinKind kind;
        std::function<void(TwinOrderPage&)> change;
        QString message;
        QString focus;
    };
    // The two kinds require opposite halves of the couple: videography needs the groom's name and
    // phone, make-up the bride's, so blanking the other half passes. The wedding date may be empty
    // but not unreadable, and 2026-02-30 is refused although its form is right, because that day
    // does not exist.
    const Case cases[] = {
        {TwinKind::Videography, [](TwinOrderPage& p) { p.groomName = "  "; }, "男宾姓名不能为空！", "Edit2"},
        {TwinKind::Videography, [](TwinOrderPage& p) { p.groomPhone.clear(); }, "男宾电话不能为空！", "Edit4"},
        {TwinKind::Videography, [](TwinOrderPage& p) { p.bridePhone.clear(); p.brideName.clear(); }, "", ""},
        {TwinKind::Videography, [](TwinOrderPage& p) { p.appointmentDate.clear(); }, "拍摄日期不能为空！", "DateEdit3"},
        {TwinKind::Videography, [](TwinOrderPage& p) { p.artist = " "; }, "摄像师不能为空！", "ComboBox3"},
        {TwinKind::MakeUp, [](TwinOrderPage& p) { p.brideName.clear(); }, "女宾姓名不能为空！", "Edit3"},
        {TwinKind::MakeUp, [](TwinOrderPage& p) { p.bridePhone.clear(); p.appointmentDate.clear(); }, "女宾电话不能为空！", "Edit5"},
        {TwinKind::MakeUp, [](TwinOrderPage& p) { p.groomName.clear(); p.groomPhone.clear(); }, "", ""},
        {TwinKind::MakeUp, [](TwinOrderPage& p) { p.appointmentDate.clear(); p.artist.clear(); }, "化妆日期不能为空！", "DateEdit3"},
        {TwinKind::MakeUp, [](TwinOrderPage& p) { p.artist.clear(); }, "化妆师不能为空！", "ComboBox3"},
        // Dates and the time are read before anything is written.
        {TwinKind::MakeUp, [](TwinOrderPage& p) { p.bookingDate.clear(); }, "预约日期不能为空！", "DateEdit1"},
        {TwinKind::MakeUp, [](TwinOrderPage& p) { p.bookingDate = "2026-02-30"; }, "预约日期不是有效的日期！", "DateEdit1"},
        {TwinKind::MakeUp, [](TwinOrderPage& p) { p.weddingDate = "明天"; }, "结婚日期不是有效的日期！", "DateEdit2"},
        {TwinKind::MakeUp, [](TwinOrderPage& p) { p.weddingDate.clear(); }, "", ""},
        {TwinKind::MakeUp, [](TwinOrderPage& p) { p.appointmentDate = "2026-13-01"; }, "化妆日期不是有效的日期！", "DateEdit3"},
        {TwinKind::MakeUp, [](TwinOrderPage& p) { p.appointmentTime = "25:61:00"; }, "化妆时间不是有效的时间！", "MaskEdit1"},
        {TwinKind::Videography, [](TwinOrderPage& p) { p.appointmentTime = "14:3"; }, "拍摄时间不是有效的时间！", "MaskEdit1"},
        {TwinKind::Videography, [](TwinOrderPage& p) { p.appointmentTime = "23:59:59"; }, "", ""},
    };
    for (const Case& c : cases) {
        // A fresh page for each case keeps one case's change out of the next.
        TwinOrderPage p = validPage();
        c.change(p);
        const TwinConfig& config = c.kind == TwinKind::MakeUp ? MakeUpConfig() : VideographyConfig();
        const Check r = CheckTwinOrder(config, p);
        // An accepted page returns no check, which is mapped to an empty text so that refusals and
        // passes share one comparison. The guard below keeps an absent result from being
        // dereferenced.
        EXPECT_EQ(r ? r->message : QString(), c.message);
        if (r) {
            EXPECT_EQ(r->focus, c.focus) << c.message.toStdString();
            EXPECT_EQ(r->icon, Icon::Error);
        }
    }
}

// With a price of 1000 and a deposit of 200, the save must write one order row with 补款 at 0 and
// one ledger row of 200.
TEST_F(TwinOrderRules, NewMakeUpOrderWritesItsRowAndOneDepositRow)
{
    const TwinConfig& c = MakeUpConfig();
    // An operator other than the fixture's super user shows that 操作人员 is taken from
    // CurrentOperator, while 门市人员 is the artist of the page.
    CurrentOperator = QStringLiteral("小王");
    TwinOrderPage p = validPage();
    p.weddingDate = QStringLiteral("2026-10-01");
    // The table is empty, so numbering starts at XN1. The last argument is empty because a new
    // order has no number until it is saved.
    EXPECT_EQ(SaveTwinOrder(c, p, true, QString()), QStringLiteral("XN1"));

    const auto order = db.dm().firstOf("select * from [新娘妆]");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->text("客户编号"), QStringLiteral("XN1"));
    EXPECT_EQ(order->text("女宾姓名"), QStringLiteral("李娜")) << "trimmed";
    EXPECT_EQ(order->text("男宾地址"), QStringLiteral("人民路1号"));
    EXPECT_EQ(order->text("预约日期"), QStringLiteral("2026-06-15"));
    EXPECT_EQ(order->text("结婚日期"), QStringLiteral("2026-10-01"));
    // The page keeps date and time in two fields; the row holds them joined in one column.
    EXPECT_EQ(order->text("化妆时间"), QStringLiteral("2026-06-20 14:30:00"));
    EXPECT_EQ(order->text("化妆类型"), QStringLiteral("中式"));
    EXPECT_EQ(order->text("化妆师"), QStringLiteral("王芳"));
    EXPECT_EQ(order->text("流程备注"), QStringLiteral("早到半小时"));
    EXPECT_EQ(order->money("价格"), yuan(1000.0));
    EXPECT_EQ(order->money("定金"), yuan(200.0));
    EXPECT_EQ(order->money("补款"), yuan(0.0));

    // The whole ledger is read, not just the rows of XN1, so a stray row under another number
    // would fail the count.
    const auto rows = db.dm().allOf("select * from [交款明细]");
    ASSERT_EQ(rows.size(), 1u);
    const Record& paid = rows[0];
    EXPECT_EQ(paid.text("会员编号"), QString());
    EXPECT_EQ(paid.text("客户编号"), QStringLiteral("XN1"));
    EXPECT_EQ(paid.text("交款项目"), QStringLiteral("新娘妆"));
    EXPECT_EQ(paid.money("金额"), yuan(200.0));
    EXPECT_EQ(paid.text("交款时间"), QStringLiteral("2026-06-15"));
    EXPECT_EQ(paid.text("门市人员"), QStringLiteral("王芳"));
    EXPECT_EQ(paid.text("业绩项目"), QStringLiteral("一次业绩"));
    EXPECT_EQ(paid.text("操作人员"), QStringLiteral("小王"));
}

TEST_F(TwinOrderRules, DepositDecidesTheLedgerRowAndTheNumberIsTakenAtSave)
{
    const TwinConfig& c = VideographyConfig();
    // The next number is one more than that of the row inserted last, not of the highest number:
    // SX12 is stored after SX20, so the save gives SX13 and not SX21.
    addOrder(c, "SX20", 500, 0, 0);
    addOrder(c, "SX12", 500, 0, 0);  // newest by 编号

    TwinOrderPage p = validPage();
    p.deposit = Money();
    EXPECT_EQ(SaveTwinOrder(c, p, true, QString()), QStringLiteral("SX13"));
    EXPECT_EQ(ledgerRows("SX13"), 0) << "no row for a zero deposit";
    EXPECT_TRUE(db.dm().firstOf("select * from [婚礼摄像] where [客户编号]='SX13' and [结婚日期] is null"))
        << "an empty wedding date is stored as Null";
    EXPECT_EQ(text("select [光盘张数] from [婚礼摄像] where [客户编号]='SX13'"), QStringLiteral("2"));

    // Only a deposit of exactly zero skips the ledger; a negative one is posted with its sign.
    // SX13 is now the newest row, so this save becomes SX14.
    p.deposit = yuan(-50);
    EXPECT_EQ(SaveTwinOrder(c, p, true, QString()), QStringLiteral("SX14"));
    EXPECT_EQ(number("select [金额] from [交款明细] where [客户编号]='SX14'"), -50.0);
    EXPECT_EQ(text("select [交款项目] from [交款明细] where [客户编号]='SX14'"), QStringLiteral("婚礼摄像"));
}

// The page carries a new price and a false deposit and extra payment. The price goes from 1000 to
// 1200, while the stored 200 and 150 must survive the 999 on the page.
TEST_F(TwinOrderRules, SavingAnExistingOrderChangesItsRowButNeitherItsMoneyNorTheLedger)
{
    const TwinConfig& c = VideographyConfig();
    addOrder(c, "SX1", 1000, 200, 150);
    // A second order shows that the update is limited to the given number.
    addOrder(c, "SX2", 800, 100, 0);
    TwinOrderPage p = validPage();
    p.groomName = QStringLiteral("张伟强");
    p.price = yuan(1200);
    p.deposit = yuan(999);  // a read-only field never changes what the ledger holds
    p.extra = yuan(999);
    p.artist = QStringLiteral("赵敏");
    // For an existing order the last argument picks the row, and the same number is returned
    // instead of a new one.
    EXPECT_EQ(SaveTwinOrder(c, p, false, "SX1"), QStringLiteral("SX1"));

    const auto order = db.dm().firstOf("select * from [婚礼摄像] where [客户编号]='SX1'");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->text("男宾姓名"), QStringLiteral("张伟强"));
    EXPECT_EQ(order->money("价格"), yuan(1200.0));
    EXPECT_EQ(order->money("定金"), yuan(200.0));
    EXPECT_EQ(order->money("补款"), yuan(150.0));
    EXPECT_EQ(order->text("摄像师"), QStringLiteral("赵敏")) << "the videographer of a saved order may change";
    // addOrder writes no ledger row, so a count of zero proves that the save posted nothing.
    EXPECT_EQ(number("select count(*) from [交款明细]"), 0);
    EXPECT_EQ(text("select [男宾姓名] from [婚礼摄像] where [客户编号]='SX2'"), QStringLiteral("张伟"));

    // An order that is gone is an error, and nothing is written.
    EXPECT_THROW(SaveTwinOrder(c, p, false, "SX9"), UserError);
    // Still the two rows from the start: the failed save did not fall back to inserting SX9. The
    // depth check shows that the exception left no transaction open.
    EXPECT_EQ(orderRows(c), 2);
    EXPECT_EQ(db.conn().transactionDepth(), 0);
}

TEST_F(TwinOrderRules, ASaveThatFailsHalfwayLeavesNothing)
{
    const TwinConfig& c = MakeUpConfig();
    // The trigger makes the database refuse each ledger insert while the order table stays
    // writable. The page needs its non-zero deposit here, since a zero one would never reach the
    // trigger.
    db.exec("create trigger [no_ledger] before insert on [交款明细] begin select raise(abort, 'ledger locked'); end");
    EXPECT_THROW(SaveTwinOrder(c, validPage(), true, QString()), DbError);
    EXPECT_EQ(orderRows(c), 0) << "the order row went with the failed deposit row";
    EXPECT_EQ(db.conn().transactionDepth(), 0);
}

TEST_F(TwinOrderRules, CancellationDeletesTheOrderAndEveryPaymentOfItsNumber)
{
    const TwinConfig& c = MakeUpConfig();
    SaveTwinOrder(c, validPage(), true, QString());  // XN1 with its deposit
    SaveTwinOrder(c, validPage(), true, QString());  // XN2
    // XN1 now has two ledger rows, 200 and 100, and XN2 has one, which gives the total of 3
    // checked below.
    RecordExtraPayment(c, "XN1", "王芳", yuan(100));
    ASSERT_EQ(ledgerRows("XN1"), 2);

    EXPECT_FALSE(CancelTwinOrder(c, QString())) << "a page holding a new order deletes nothing";
    EXPECT_EQ(number("select count(*) from [交款明细]"), 3);
    EXPECT_TRUE(CancelTwinOrder(c, "XN1"));
    EXPECT_EQ(orderRows(c), 1);
    EXPECT_EQ(ledgerRows("XN1"), 0);
    EXPECT_EQ(ledgerRows("XN2"), 1);
}

TEST_F(TwinOrderRules, ExtraPaymentsAddUpFromTheStoredValue)
{
    const TwinConfig& c = MakeUpConfig();
    addOrder(c, "XN1", 1000, 200, 0);
    // Zero is refused, and so is 0.001 yuan, which counts as zero. A negative amount passes, since
    // it is a way to lower what was paid.
    EXPECT_EQ(CheckExtraPayment(Money())->message, QStringLiteral("补款金额不能为零！"));
    EXPECT_EQ(CheckExtraPayment(yuan(0.001))->focus, QStringLiteral("CurrencyEdit1"));
    EXPECT_FALSE(CheckExtraPayment(yuan(-20)));

    // The return value is the new total of 补款, not the amount just paid: 0 + 100 = 100, then 100 +
    // 50 = 150.
    EXPECT_EQ(RecordExtraPayment(c, "XN1", "赵敏", yuan(100)), yuan(100.0));
    EXPECT_EQ(RecordExtraPayment(c, "XN1", "王芳", yuan(50)), yuan(150.0));
    EXPECT_EQ(number("select [补款] from [新娘妆] where [客户编号]='XN1'"), 150.0);
    // Sorting by rowid gives the order of insertion, so index 0 is the payment of 100.
    const auto rows = db.dm().allOf("select * from [交款明细] where [客户编号]='XN1' order by rowid");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].money("金额"), yuan(100.0));
    EXPECT_EQ(rows[0].text("门市人员"), QStringLiteral("赵敏")) << "the artist on the page at the moment of the payment";
    EXPECT_EQ(rows[1].money("金额"), yuan(50.0));
    for (const Record& r : rows) {
        EXPECT_EQ(r.text("业绩项目"), QStringLiteral("二次业绩"));
        EXPECT_EQ(r.text("交款项目"), QStringLiteral("新娘妆"));
        EXPECT_EQ(r.text("交款时间"), QStringLiteral("2026-06-15"));
    }
    // 150 - 200 = -50: the total itself may fall below zero.
    EXPECT_EQ(RecordExtraPayment(c, "XN1", "王芳", yuan(-200)), yuan(-50.0)) << "a negative payment lowers 补款";

    // An order that is not there gets no payment.
    for (const QString& missing : {QStringLiteral("XN7"), QString()}) {
        // A try block instead of EXPECT_THROW, because the text of the message is checked too. The
        // failure line is reached only when the call returns normally.
        try {
            RecordExtraPayment(c, missing, "王芳", yuan(80));
            ADD_FAILURE() << "paid on a missing order";
        } catch (const UserError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("没有找到该客户编号的订单，补款没有入帐！"));
        }
    }
    // The three rows are 100, 50 and -200; neither refused attempt added one.
    EXPECT_EQ(number("select count(*) from [交款明细]"), 3);
    EXPECT_EQ(db.conn().transactionDepth(), 0);
}

// Paid is deposit plus extra payment, 200 + 150 = 350, and owed is the price less that, 1000 - 350
// = 650. The number is passed with blanks around it and printed without them.
TEST_F(TwinOrderRules, ReceiptStatesEverythingPaidAndWhatIsOwed)
{
    CurrentOperator = QStringLiteral("小王");
    TwinOrderPage p = validPage();
    p.extra = yuan(150);
    Printout r = TwinReceiptFromPage(MakeUpConfig(), p, " XN4 ");
    const std::pair<const char*, const char*> expected[] = {
        {"QRLabel1", "示例婚纱摄影收款凭证"},
        {"QRLabel2", "电话：0000-12345678  "},
        {"QRLabel3", "女宾姓名：李娜"},
        {"QRLabel4", "电话：13800000002"},
        {"QRLabel5", "项目：新娘妆"},
        {"QRLabel6", "编号：XN4"},
        {"QRLabel7", "备注：早到半小时"},
        {"QRLabel8", "交费金额：350.00"},
        {"QRLabel9", "欠款：650.00"},
        {"QRLabel10", "交费大写：叁佰伍拾元整"},
        {"QRLabel11", "服务人员：王芳 13900000001"},
        {"QRLabel12", "收款日期：2026-06-15"},
        {"QRLabel13", "制单人员：小王"},
        {"QRLabel14", "贵宾签字："},
        {"QRLabel15", "收银签字："},
        {"QRLabel16", "打印日期：2026-06-15 10:00:00"},
        {"QRLabel17", "化妆时间：2026-06-20 14:30:00"},
    };
    for (const auto& [label, text] : expected)
        EXPECT_EQ(r.text(QString::fromLatin1(label)), QString::fromUtf8(text)) << label;
    EXPECT_EQ(r.pageMm, QSizeF(190, 93));

    // Videography: the groom, and its own item line; an artist without a staff row has no phone.
    p.artist = QStringLiteral("外聘");
    // The page still has 350 paid, so a price of 200 leaves 200 - 350 = -150, printed with its
    // sign rather than cut to zero.
    p.price = yuan(200);
    r = TwinReceiptFromPage(VideographyConfig(), p, "SX2");
    EXPECT_EQ(r.text("QRLabel3"), QStringLiteral("男宾姓名：张伟"));
    EXPECT_EQ(r.text("QRLabel4"), QStringLiteral("电话：13800000001"));
    EXPECT_EQ(r.text("QRLabel5"), QStringLiteral("交费项目：婚礼摄像"));
    EXPECT_EQ(r.text("QRLabel9"), QStringLiteral("欠款：-150.00")) << "over-paid";
    EXPECT_EQ(r.text("QRLabel11"), QStringLiteral("服务人员：外聘 "));
    EXPECT_EQ(r.text("QRLabel17"), QStringLiteral("拍摄时间：2026-06-20 14:30:00"));

    // The reprint reads the row.
    addOrder(VideographyConfig(), "SX3", 900, 300, 100, "2026-06-01", "赵敏");
    // The query takes a range of booking dates, and an order booked on its first day is included.
    const auto row = DM().ADOQ_hlsxcx.first({{"time1", "2026-06-01"}, {"time2", "2026-06-30"}});
    ASSERT_TRUE(row);
    r = TwinReceiptFromRow(VideographyConfig(), *row);
    EXPECT_EQ(r.text("QRLabel3"), QStringLiteral("男宾姓名：张伟"));
    EXPECT_EQ(r.text("QRLabel4"), QStringLiteral("电话：13800000001"));
    EXPECT_EQ(r.text("QRLabel5"), QStringLiteral("项目：婚礼摄像"));
    EXPECT_EQ(r.text("QRLabel6"), QStringLiteral("编号：SX3"));
    // From the row, paid is 300 + 100 = 400 and owed is 900 - 400 = 500.
    EXPECT_EQ(r.text("QRLabel8"), QStringLiteral("交费金额：400.00"));
    EXPECT_EQ(r.text("QRLabel9"), QStringLiteral("欠款：500.00"));
    EXPECT_EQ(r.text("QRLabel10"), QStringLiteral("交费大写：肆佰元整"));
    EXPECT_EQ(r.text("QRLabel11"), QStringLiteral("服务人员：赵敏 13900000002"));
    // The receipt date is the order's booking date, not the pinned today of 15 June.
    EXPECT_EQ(r.text("QRLabel12"), QStringLiteral("收款日期：2026-06-01"));
    EXPECT_EQ(r.text("QRLabel17"), QStringLiteral("拍摄时间：2026-06-20 14:30:00"));
}

} // namespace
} // namespace pelm::test
