/*
 * Runs the dress order rules against a test database: the check of a filled page, the question
 * about money owed, and the saving, cancelling and correcting of an order. The tests take a valid
 * page from page(), change the fields they are about, hand it to the free functions and read the
 * outcome back with SQL. Three places have to agree after each write: the order row, its ledger
 * rows and the dress's sold mark. The saving clock matters too, because ledger rows carry the day
 * of the save and not a date from the page.
 */
#include "DressOrders.h"
#include "SideFixture.h"

namespace pelm::test {
namespace {

// The fixture's stock and its page() belong together: the page names A01, which is unsold, and 王芳,
// who is on the staff list. A test can therefore spoil one field and be sure that the refusal
// comes from that field.
class DressOrderRules : public SideTest {
protected:
    void SetUp() override
    {
        SideTest::SetUp();
        // The two amounts are the rental price and then the sale price. The last argument of S09
        // marks it sold from the start, which the sold-dress refusals depend on.
        addDress(QStringLiteral("A01"), 300, 3000);
        addDress(QStringLiteral("S09"), 500, 5000, true);
        addStaff(QStringLiteral("王芳"), QStringLiteral("13900000001"));
    }

    // Amounts are in yuan, and a, b and c fill the three payment slots. Names and dress code carry
    // blanks on purpose, so that a save which forgot to trim would be noticed. The customer number
    // stays empty until a test sets it for an update.
    static DressOrderPage page(double price, double a, double b, double c, const QString& state = DressOrderText::Rental)
    {
        DressOrderPage p;
        p.groomName = QStringLiteral(" 张伟 ");
        p.brideName = QStringLiteral(" 李娜 ");
        p.brideMobile = QStringLiteral("13800000000");
        p.address = QStringLiteral("人民路1号");
        p.state = state;
        p.dressCode = QStringLiteral(" A01 ");
        p.tryOnDate = QStringLiteral("2026-06-10");
        p.pickupDate = QStringLiteral("2026-06-15");
        p.pickupTime = QStringLiteral("08:00:00");
        // No return date is set beside this time. The page still passes the check, so a
        // well-formed time alone is accepted, while 99:99:99 without a date is refused.
        p.returnTime = QStringLiteral("08:00:00");
        p.deposit = yuan(500);
        p.price = yuan(price);
        p.first = yuan(a);
        p.second = yuan(b);
        p.third = yuan(c);
        p.counterStaff = QStringLiteral("王芳");
        return p;
    }
    double orders() { return number(QStringLiteral("select count(*) from [婚纱租售]")); }
    double ledgerRows(const QString& no)
    {
        return number(QStringLiteral("select count(*) from [交款明细] where [客户编号]=:n"), {{"n", no}});
    }
    // A bound parameter cannot stand for a column name, so the name is put into the SQL text and
    // just the order number is bound. The value is read as a number; text columns go through
    // text() instead.
    double column(const QString& no, const QString& col)
    {
        return number(QStringLiteral("select [%1] from [婚纱租售] where [客户编号]=:n").arg(col), {{"n", no}});
    }
};

// Works through a table in which each entry spoils one thing on a valid page and names the
// message, the control to focus and the icon expected for it.
TEST_F(DressOrderRules, SaveRefusesMissingFieldsAndUnusableDresses)
{
    struct Case { QString what; std::function<void(DressOrderPage&)> change; QString message, focus; Icon icon; };
    const auto E = Icon::Error;
    const auto X = Icon::Exclamation;
    const Case cases[] = {
        {"bride", [](DressOrderPage& p) { p.brideName = QStringLiteral("  "); }, DressOrderText::BrideEmpty, "Edit3", E},
        {"mobile", [](DressOrderPage& p) { p.brideMobile.clear(); }, DressOrderText::MobileEmpty, "Edit4", E},
        {"dress", [](DressOrderPage& p) { p.dressCode = QStringLiteral(" "); }, DressOrderText::DressEmpty, "Edit6", E},
        {"price", [](DressOrderPage& p) { p.price = Money(); }, DressOrderText::PriceZero, "CurrencyEdit6", E},
        {"staff", [](DressOrderPage& p) { p.counterStaff = QStringLiteral(" "); }, DressOrderText::StaffEmpty, "ComboBox3", E},
        {"unknown dress", [](DressOrderPage& p) { p.dressCode = QStringLiteral("Z99"); }, DressOrderText::NoSuchDress, "Edit6", X},
        {"sold dress", [](DressOrderPage& p) { p.dressCode = QStringLiteral("S09"); }, DressOrderText::DressSold, "Edit6", X},
        {"try-on date", [](DressOrderPage& p) { p.tryOnDate = QStringLiteral("2026-02-30"); }, DressOrderText::TryOnInvalid, "DateEdit1", E},
        {"pickup time", [](DressOrderPage& p) { p.pickupTime = QStringLiteral("25:61:00"); }, DressOrderText::PickupInvalid, "MaskEdit1", E},
        {"return time", [](DressOrderPage& p) { p.returnDate = QStringLiteral("2026-06-20"); p.returnTime = QStringLiteral("18:6x:00"); },
         DressOrderText::ReturnInvalid, "MaskEdit2", E},
        {"return date", [](DressOrderPage& p) { p.returnDate = QStringLiteral("20260620x"); }, DressOrderText::ReturnInvalid, "DateEdit4", E},
        {"returned without date", [](DressOrderPage& p) { p.returned = true; }, DressOrderText::ReturnDateEmpty, "DateEdit4", X},
        {"a time without a date", [](DressOrderPage& p) { p.returnTime = QStringLiteral("99:99:99"); }, DressOrderText::ReturnInvalid, "MaskEdit2", E},
    };
    for (const Case& c : cases) {
        // A new page for each case keeps one case's damage from leaking into the next.
        DressOrderPage p = page(300, 100, 0, 0);
        c.change(p);
        const Check r = CheckDressOrder(p);
        // This has to be an ASSERT, since the lines after it dereference the result.
        ASSERT_TRUE(r) << c.what.toStdString();
        EXPECT_EQ(r->message, c.message) << c.what.toStdString();
        EXPECT_EQ(r->focus, c.focus) << c.what.toStdString();
        EXPECT_EQ(r->icon, c.icon) << c.what.toStdString();
        // A refusal on saving asks for no field to be emptied, so the typed text stays; the check
        // made on leaving the dress field, tested further down, does ask for it.
        EXPECT_TRUE(r->clear.isEmpty());
    }
    // The unspoiled page passes, which proves that the refusals above came from the changes and
    // not from the page itself.
    EXPECT_FALSE(CheckDressOrder(page(300, 100, 0, 0)));
    // The loop compares constants with constants, so the wording itself is pinned here.
    EXPECT_EQ(DressOrderText::ReturnDateEmpty, QStringLiteral("已选择还件，还件时间不能为空！"));

    // With true as the second argument, the result for a sold dress also lists Edit6 as a field to
    // clear.
    const Check leaving = CheckDressAvailable(QStringLiteral("S09"), true);
    ASSERT_TRUE(leaving);
    EXPECT_EQ(leaving->message, QStringLiteral("该婚纱已经出售，不能继续租售！"));
    EXPECT_EQ(leaving->clear, QStringList{QStringLiteral("Edit6")});
}

TEST_F(DressOrderRules, OwingQuestionOnlyForSalesAndReturnedRentals)
{
    struct Case { DressOrderPage p; bool returned; QString question; };
    // Each page gives the price and then three payments. 300 - (100 + 0 + 50) leaves 150 and 300 -
    // (200 + 100 + 50) leaves -50; either one asks once the rental is returned, because the test
    // is for a difference from zero and not for a shortfall. In plain doubles 0.1 + 0.2 - 0.3 is
    // about 5.6e-17, which would raise the question on a sale paid in full.
    const Case cases[] = {
        {page(300, 100, 0, 50), false, QString()},                                   // an open rental owes quietly
        {page(300, 100, 0, 50), true, DressOrderText::ReturnOwing},
        {page(300, 200, 100, 50), true, DressOrderText::ReturnOwing},                // paid too much
        {page(300, 200, 100, 0), true, QString()},
        {page(3000, 1000, 0, 0, DressOrderText::Sale), false, DressOrderText::SaleOwing},
        {page(3000, 1000, 1000, 1000, DressOrderText::Sale), false, QString()},
        {page(0.3, 0.1, 0.2, 0, DressOrderText::Sale), false, QString()},            // no binary noise left
    };
    for (const Case& c : cases) {
        DressOrderPage p = c.p;
        p.returned = c.returned;
        EXPECT_EQ(DressOwingQuestion(p), c.question) << p.price.text().toStdString() << " " << p.first.text().toStdString();
    }
}

TEST_F(DressOrderRules, RentalStoresItsOwedAmountAndRepostsItsPayments)
{
    DressOrderPage p = page(300, 100, 0, 50);
    // Written without leading zeros to show that the date is normalised on its way into the table,
    // where it reads 2026-07-01.
    p.weddingDate = QStringLiteral("2026-7-1");
    const QString no = SaveDressOrder(p, true);
    EXPECT_EQ(no, QStringLiteral("ZS1"));
    // 300 - (100 + 0 + 50) = 150. The deposit of 500 is stored in its own column and does not
    // reduce what is owed.
    EXPECT_EQ(column(no, QStringLiteral("欠款")), 150);
    EXPECT_EQ(text(QStringLiteral("select [女宾姓名] from [婚纱租售]")), QStringLiteral("李娜"));
    EXPECT_EQ(text(QStringLiteral("select [婚纱编号] from [婚纱租售]")), QStringLiteral("A01"));
    EXPECT_EQ(text(QStringLiteral("select [结婚时间] from [婚纱租售]")), QStringLiteral("2026-07-01"));
    // Pickup date and pickup time are two fields on the page but one column in the table.
    EXPECT_EQ(text(QStringLiteral("select [取件时间] from [婚纱租售]")), QStringLiteral("2026-06-15 08:00:00"));
    // Without a return date the column is NULL, even though the page holds a return time.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [婚纱租售] where [还件时间] is null")), 1);
    EXPECT_EQ(column(no, QStringLiteral("押金")), 500);
    EXPECT_FALSE(sold(QStringLiteral("A01")));

    // Ordering by rowid gives the rows in the order they were inserted, so the loop can expect 100
    // and then 50. The empty second slot has no row.
    DataSet ledger(&db.conn(), QStringLiteral("l"),
                   QStringLiteral("select * from [交款明细] where [客户编号]='ZS1' order by rowid"));
    ledger.open();
    ASSERT_EQ(ledger.recordCount(), 2);
    for (double amount : {100.0, 50.0}) {
        EXPECT_EQ(ledger.field(QStringLiteral("金额")).asMoney(), yuan(amount));
        EXPECT_EQ(ledger.field(QStringLiteral("交款项目")).asString(), QStringLiteral("婚纱租售"));
        EXPECT_EQ(ledger.field(QStringLiteral("业绩项目")).asString(), QStringLiteral("二次业绩"));
        EXPECT_EQ(ledger.field(QStringLiteral("门市人员")).asString(), QStringLiteral("王芳"));
        EXPECT_EQ(ledger.field(QStringLiteral("操作人员")).asString(), kSuperUser);
        // The page's pickup date is the same day. The second save below, made on the 18th, is what
        // shows that this date follows the clock.
        EXPECT_EQ(ledger.field(QStringLiteral("交款时间")).asDateText(), QStringLiteral("2026-06-15"));
        EXPECT_EQ(ledger.field(QStringLiteral("会员编号")).asString(), QString());
        // The member number must be an empty text and not NULL, so the null check is needed beside
        // the comparison.
        EXPECT_FALSE(ledger.field(QStringLiteral("会员编号")).isNull());
        ledger.next();
    }

    // Saved again on a later day with a third payment added: the rows follow the slots and the day.
    ui.pinClock(QDateTime(QDate(2026, 6, 18), QTime(9, 0)));
    // An update finds its order by this number, which page() leaves empty; it comes from the first
    // save.
    p.customerNo = no;
    p.second = yuan(20);
    EXPECT_EQ(SaveDressOrder(p, false), no);
    EXPECT_EQ(orders(), 1);
    EXPECT_EQ(ledgerRows(no), 3);
    // All three rows carry the new day, including the two payments already posted on the 15th: a
    // save replaces the order's ledger rows instead of adding the difference.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [交款明细] where [交款时间]='2026-06-18'")), 3);
    // 300 - (100 + 20 + 50) = 130.
    EXPECT_EQ(column(no, QStringLiteral("欠款")), 130);

    // Emptying a slot takes its ledger row away on the next save, leaving 100 and 50.
    p.second = Money();
    SaveDressOrder(p, false);
    EXPECT_EQ(ledgerRows(no), 2);
    EXPECT_EQ(SaveDressOrder(page(300, 0, 0, 0), true), QStringLiteral("ZS2"));
    EXPECT_EQ(ledgerRows(QStringLiteral("ZS2")), 0);
}

TEST_F(DressOrderRules, UpdateOfAnOrderThatIsGoneWritesNothing)
{
    db.exec(QStringLiteral("insert into [交款明细] ([客户编号],[金额]) values ('ZS9', 80)"));
    // A sale paid in full would mark A01 sold and post a payment if the save got past the missing
    // order, so the checks below would catch a partial write.
    DressOrderPage p = page(3000, 3000, 0, 0, DressOrderText::Sale);
    p.customerNo = QStringLiteral("ZS9");
    EXPECT_THROW(SaveDressOrder(p, false), UserError);
    EXPECT_EQ(orders(), 0);
    EXPECT_EQ(ledgerRows(QStringLiteral("ZS9")), 1) << "the old ledger rows stay";
    EXPECT_FALSE(sold(QStringLiteral("A01")));
    // The exception must not leave a transaction open, or later writes on this connection would
    // become part of it.
    EXPECT_EQ(db.conn().transactionDepth(), 0);
}

TEST_F(DressOrderRules, SaleMarksItsDressSoldWithTheOrderOrNotAtAll)
{
    const QString no = SaveDressOrder(page(3000, 1000, 500, 0, DressOrderText::Sale), true);
    EXPECT_TRUE(sold(QStringLiteral("A01")));
    // 3000 - (1000 + 500 + 0) = 1500. A sale marks its dress sold even while money is owed.
    EXPECT_EQ(column(no, QStringLiteral("欠款")), 1500);
    const Check again = CheckDressOrder(page(300, 0, 0, 0));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->message, DressOrderText::DressSold);

    // A failure at the ledger rows leaves neither the sold mark nor the order.
    addDress(QStringLiteral("A02"), 300, 3000);
    db.exec(QStringLiteral("alter table [交款明细] rename to [交款明细旧]"));
    DressOrderPage p = page(3000, 3000, 0, 0, DressOrderText::Sale);
    p.dressCode = QStringLiteral("A02");
    // The renamed table makes the ledger insert fail, and the order and the sold mark have to be
    // rolled back with it. The one order counted below is the first sale.
    EXPECT_THROW(SaveDressOrder(p, true), DbError);
    EXPECT_FALSE(sold(QStringLiteral("A02")));
    EXPECT_EQ(orders(), 1);
    EXPECT_EQ(db.conn().transactionDepth(), 0);
}

TEST_F(DressOrderRules, CancellationDeletesTheOrderAndGivesASoldDressBack)
{
    const QString sale = SaveDressOrder(page(3000, 1000, 0, 0, DressOrderText::Sale), true);
    addDress(QStringLiteral("A02"), 300, 3000);
    DressOrderPage rental = page(300, 100, 0, 0);
    // The rental gets a dress of its own, so that giving back the sold A01 can be told apart from
    // what happens to the rental.
    rental.dressCode = QStringLiteral("A02");
    const QString rent = SaveDressOrder(rental, true);
    ASSERT_TRUE(sold(QStringLiteral("A01")));

    // An unknown or empty number is answered with false, not with an exception, and deletes
    // nothing.
    EXPECT_FALSE(CancelDressOrder(QStringLiteral("ZS99")));
    EXPECT_FALSE(CancelDressOrder(QString()));
    EXPECT_EQ(orders(), 2);

    EXPECT_TRUE(CancelDressOrder(sale));
    EXPECT_FALSE(sold(QStringLiteral("A01")));
    EXPECT_FALSE(CheckDressOrder(page(300, 0, 0, 0))) << "the dress can be rented again";
    EXPECT_EQ(ledgerRows(sale), 0);
    // The rental's single payment survives, so the ledger rows are deleted by order number.
    EXPECT_EQ(ledgerRows(rent), 1);

    // A rental's dress is left as it stands, whatever the page shows.
    db.exec(QStringLiteral("update [婚纱库] set [已售]=1 where [婚纱编号]='S09'"));
    EXPECT_TRUE(CancelDressOrder(rent));
    EXPECT_EQ(orders(), 0);
    EXPECT_EQ(ledgerRows(rent), 0);
    EXPECT_TRUE(sold(QStringLiteral("S09")));
}

TEST_F(DressOrderRules, CorrectionStoresPriceAndPaymentsAndRepostsTheLedger)
{
    const QString no = SaveDressOrder(page(500, 300, 0, 0), true);
    ASSERT_EQ(column(no, QStringLiteral("欠款")), 200);
    // A correction finds its order by this row id, while the ledger rows hang on the customer
    // number, so it needs both. The query has no condition because the table holds one order.
    const qint64 id = qint64(number(QStringLiteral("select [编号] from [婚纱租售]")));
    ui.pinClock(QDateTime(QDate(2026, 6, 25), QTime(9, 0)));

    // After the staff name come the price and the three payments: 500 - (300 + 200) = 0 owed.
    DressPaymentCorrection c{id, no, QStringLiteral("王芳"), yuan(500), yuan(300), yuan(200), Money()};
    CorrectDressPayments(c);
    EXPECT_EQ(column(no, QStringLiteral("欠款")), 0);
    EXPECT_EQ(column(no, QStringLiteral("二次交款")), 200);
    EXPECT_EQ(ledgerRows(no), 2);
    EXPECT_EQ(number(QStringLiteral("select count(*) from [交款明细] where [交款时间]='2026-06-25' and [门市人员]='王芳'")), 2);

    // Price and payment are lowered together: had just the payment been stored, 500 - 250 would
    // still show 250 owed.
    c = DressPaymentCorrection{id, no, QStringLiteral("王芳"), yuan(250), yuan(250), Money(), Money()};
    CorrectDressPayments(c);
    EXPECT_EQ(column(no, QStringLiteral("实际价格")), 250) << "the lowered price is stored with what is owed";
    EXPECT_EQ(column(no, QStringLiteral("欠款")), 0);

    c = DressPaymentCorrection{id, no, QStringLiteral("王芳"), yuan(250), Money(), Money(), Money()};
    CorrectDressPayments(c);
    EXPECT_EQ(ledgerRows(no), 0);
    EXPECT_EQ(column(no, QStringLiteral("欠款")), 250);

    // The customer number is still valid, but no order has this id. The correction has to fail
    // before the payment of 100 reaches the ledger.
    c.orderId = id + 1;
    c.first = yuan(100);
    EXPECT_THROW(CorrectDressPayments(c), UserError);
    EXPECT_EQ(ledgerRows(no), 0);
}

} // namespace
} // namespace pelm::test
