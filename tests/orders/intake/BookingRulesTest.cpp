/*
 * Drives the booking rules through a real database opened by the fixture: numbering, amounts,
 * discount limits, field checks, the save and its rollback, goods entry, customer details and
 * shooting requirements. The goods of a booking are not part of the Booking value; they sit in
 * work tables, and both BookingAmountsFor and SaveBooking take them from there, so a test fills
 * those tables before it computes or saves. The Check functions return an optional-like result:
 * empty means accepted, otherwise it carries the message and the control to focus. Column names
 * and messages are compared literally.
 */
#include "BookingGoods.h"
#include "BookingNumbers.h"
#include "BookingSave.h"
#include "CustomerDetails.h"
#include "GoodsEntry.h"
#include "IntakeFixture.h"
#include "Values.h"

namespace pelm::test {
namespace {

// The shared builders for the tests below. booking() gives an accepted starting point, so a test
// changes just the field it is about, and any refusal then comes from that change.
class BookingRules : public IntakeTest {
protected:
    // A booking that passes every check: a new card, names, a package of 1200.00, department and staff.
    Booking booking()
    {
        // Discount, deposit, referrer and the optional dates stay at their defaults here. With the
        // work tables empty, the receivable is therefore the plain package price of 1200.00.
        Booking b;
        b.card = QStringLiteral("C001");
        b.manualNo = QStringLiteral("S-17");
        b.groom = QStringLiteral("张伟");
        b.bride = QStringLiteral("李娜");
        b.package = QStringLiteral("浪漫套系");
        b.packagePrice = yuan(1200);
        b.bookedOn = QDate(2026, 6, 15);
        b.department = QStringLiteral("门市部");
        b.staff = QStringLiteral("王芳");
        b.operatorName = QStringLiteral("小李");
        return b;
    }
    // Writes straight into a work table and bypasses CheckGoodsEntry and AppendGoodsLine, so a
    // test can set up goods without first meeting their rules.
    void workLine(const QString& table, const Params& values) { db.dm().insert(table, values); }
    // The example order: package goods, one line of 80.00 replaced, 2 × 50.00 extra.
    void exampleGoods()
    {
        // Package goods carry no price: they are covered by the package price and do not enter the
        // amounts. Only the replaced and extra lines below move the receivable.
        workLine(QStringLiteral("临时销售套系商品"), {{QStringLiteral("商品名称"), QStringLiteral("水晶相册")}, {QStringLiteral("数量"), 1}, {QStringLiteral("商品编号"), QStringLiteral("XC01")}});
        workLine(QStringLiteral("临时销售套系商品"), {{QStringLiteral("商品名称"), QStringLiteral("放大照")}, {QStringLiteral("数量"), 2}, {QStringLiteral("商品编号"), QStringLiteral("FD01")}});
        // A replaced line is a credit: 80.00 × 1 comes off the receivable. The extra line after it
        // adds 50.00 × 2 = 100.00, a net change of +20.00.
        workLine(QStringLiteral("临时替换商品"), {{QStringLiteral("商品名称"), QStringLiteral("12寸相框")}, {QStringLiteral("单价"), 80}, {QStringLiteral("数量"), 1}, {QStringLiteral("商品编号"), QStringLiteral("XK12")}});
        workLine(QStringLiteral("临时增加商品"), {{QStringLiteral("商品名称"), QStringLiteral("摆台")}, {QStringLiteral("单价"), 50}, {QStringLiteral("数量"), 2}, {QStringLiteral("服务人员"), QStringLiteral("王芳")}, {QStringLiteral("商品编号"), QStringLiteral("BT01")}});
    }
    // Reads an order back by its customer number. A missing order is reported as a failure but
    // does not stop the test: the empty record returned instead lets the caller's comparisons run
    // without touching an empty optional.
    Record order(const QString& no)
    {
        const auto r = db.dm().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), no}});
        EXPECT_TRUE(r.has_value()) << no.toStdString();
        return r.value_or(Record());
    }
};

// The candidate is the newest order's number plus one, moved on while an order, survey or
// requirement holds it. The steps build on each other, so the order of the inserts matters.
TEST_F(BookingRules, TheNextNumberSkipsNumbersStillHeldByOrdersRequirementsOrSurveys)
{
    // With no orders at all the count starts at 1.
    EXPECT_EQ(NextBookingNumber(), QStringLiteral("KH1"));

    // A survey or a requirement that outlived its order keeps its number from being given again.
    db.dm().insert(QStringLiteral("客户调查"), {{QStringLiteral("客户编号"), QStringLiteral("KH1")}});
    db.dm().insert(QStringLiteral("拍摄需求"), {{QStringLiteral("客户编号"), QStringLiteral("KH2")}});
    // There is still no order, so the count starts at KH1, finds it held by the survey, finds KH2
    // held by the requirement, and stops at KH3.
    EXPECT_EQ(NextBookingNumber(), QStringLiteral("KH3"));

    addOrder(QStringLiteral("KH009"));
    // The digits are read as a number and written back without padding, so KH009 leads to KH10 and
    // not KH010.
    EXPECT_EQ(NextBookingNumber(), QStringLiteral("KH10"));

    // The newest order counts, not the highest number: KH7 after KH12 gives KH8...
    addOrder(QStringLiteral("KH12"));
    addOrder(QStringLiteral("KH7"));
    EXPECT_EQ(NextBookingNumber(), QStringLiteral("KH8"));
    // ...or KH9 while a requirement row holds KH8.
    db.dm().insert(QStringLiteral("拍摄需求"), {{QStringLiteral("客户编号"), QStringLiteral("KH8")}});
    EXPECT_EQ(NextBookingNumber(), QStringLiteral("KH9"));

    // In time the count reaches the older order's KH12, which is never given twice.
    addOrder(QStringLiteral("KH11"));
    // KH11 is now the newest order, so the first candidate is KH12; the older order holds it,
    // which leaves KH13.
    EXPECT_EQ(NextBookingNumber(), QStringLiteral("KH13"));
}

// Receivable = package − discount − replaced goods + extra goods, and owed = receivable − deposit.
TEST_F(BookingRules, AmountsFollowPackageDiscountGoodsAndDeposit)
{
    // The arguments are package, discount, replaced, extra and deposit: 1200 − 200 − 80 + 100 =
    // 1020, and 1020 − 500 = 520.
    const BookingAmounts a = BookingAmountsOf(yuan(1200), yuan(200), yuan(80), yuan(100), yuan(500));
    EXPECT_EQ(a.receivable.text(), QStringLiteral("1020.00"));
    EXPECT_EQ(a.received.text(), QStringLiteral("500.00"));
    EXPECT_EQ(a.owed.text(), QStringLiteral("520.00"));

    // The same from the work tables, as the window and the save see them.
    exampleGoods();
    Booking b = booking();
    b.discount = yuan(200);
    b.deposit = yuan(500);
    // The booking supplies package, discount and deposit, and the work tables supply the 80.00 and
    // the 100.00, so the result must match the direct calculation above.
    const BookingAmounts fromTables = BookingAmountsFor(b);
    EXPECT_EQ(fromTables.receivable, yuan(1020));
    EXPECT_EQ(fromTables.owed, yuan(520));

    // A deposit above the receivable leaves a negative amount owing; cents do not drift.
    EXPECT_EQ(BookingAmountsOf(yuan(100), {}, {}, {}, yuan(150)).owed, yuan(-50));
    // In binary floating point 0.1 + 0.2 is not exactly 0.3, so this holds only if the amounts are
    // kept or rounded to whole cents.
    EXPECT_EQ(BookingAmountsOf(yuan(0.1), {}, {}, yuan(0.2), {}).receivable.text(), QStringLiteral("0.30"));
}

// The right is the lowest share of the list price an operator may charge: 0.80 allows up to 20 %
// off, 1.00 allows no discount and 0 allows any price.
TEST_F(BookingRules, APriceWithinTheRightPassesAtTheLimitAndFailsACentBelow)
{
    // One row per price: the amount charged, the list price, the operator's right and whether the
    // price is accepted.
    struct Case { double charged, list, right; bool ok; };
    // The limit itself passes, so 80.00 of 100 is accepted at 0.80. For 19.99 at 0.9 the limit is
    // 17.991, which falls between two cents: 17.99 is refused and 18.00 accepted.
    const Case cases[] = {
        {80.00, 100, 0.80, true},   {79.99, 100, 0.80, false}, {810, 1000, 0.80, true}, {790, 1000, 0.80, false},
        {100, 100, 1.00, true},     {99.99, 100, 1.00, false}, {0.01, 100, 0, true},    {18.00, 19.99, 0.9, true},
        {17.99, 19.99, 0.9, false}, {27, 30, 0.9, true},
        // A right of four decimals puts the limit at 1057.0001 fen: 10.57 is a share of 0.880099..., below it.
        {10.57, 12.01, 0.8801, false}, {10.58, 12.01, 0.8801, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithinDiscountRight(yuan(c.charged), yuan(c.list), c.right), c.ok) << c.charged << " of " << c.list << " at " << c.right;
    // The right is shown with two decimals, so 0.8 appears as 0.80 in the message.
    EXPECT_EQ(DiscountRightExceeded(0.8), QStringLiteral("当前操作人员最高打折权限为0.80，优惠金额超标！"));
}

// Where a row clears two fields, it proves which check comes first: the user sees one message at a
// time, and the focus goes to the control that belongs to it.
TEST_F(BookingRules, TheSaveChecksItsFieldsInOrder)
{
    // VIP9 is a member and so a valid referrer. OPEN1 only has an order, which does two jobs
    // below: it blocks a new booking on that card, and it shows that having an order does not make
    // a card a referrer.
    addMember(QStringLiteral("VIP9"));
    addOrder(QStringLiteral("KH1"), QStringLiteral("OPEN1"), true);
    struct Case {
        std::function<void(Booking&)> change;
        const char* message;
        const char* focus;
    };
    // The OPEN1 row names the valid referrer VIP9 so that only the open order can refuse it. In
    // the last row 1200 − 240.01 = 959.99, one cent under the limit of 960.00 that a right of 0.80
    // gives.
    const Case cases[] = {
        {[](Booking& b) { b.card.clear(); b.groom.clear(); }, "会员卡号不能为空！", "Edit1"},
        {[](Booking& b) { b.groom.clear(); b.bride.clear(); }, "男宾姓名不能为空！", "Edit4"},
        {[](Booking& b) { b.bride.clear(); }, "女宾姓名不能为空！", "Edit5"},
        {[](Booking& b) { b.package.clear(); }, "套系名称不能为空！", "ComboBox1"},
        {[](Booking& b) { b.bookedOn = QDate(); }, "预约时间不能为空！", "DateEdit1"},
        {[](Booking& b) { b.department.clear(); }, "定单部门不能为空！", "ComboBox2"},
        {[](Booking& b) { b.staff.clear(); }, "定单人员不能为空！", "ComboBox3"},
        // The referrer equal to the card is refused before its existence is checked.
        {[](Booking& b) { b.referrer = b.card; }, "推荐人不能为自身！", "Edit7"},
        {[](Booking& b) { b.referrer = QStringLiteral("OPEN1"); }, "推荐人卡号不存在！", "Edit7"},
        {[](Booking& b) { b.card = QStringLiteral("OPEN1"); b.referrer = QStringLiteral("VIP9"); }, "该卡号的客户没有完成取件操作，\n不能再进行预约！", "Edit1"},
        {[](Booking& b) { b.discount = yuan(240.01); }, "当前操作人员最高打折权限为0.80，优惠金额超标！", "CurrencyEdit2"},
    };
    for (const Case& c : cases) {
        // A fresh booking for each row, so that one row's change cannot leak into the next.
        Booking b = booking();
        c.change(b);
        const Check r = CheckBooking(b, 0.80);
        // ASSERT and not EXPECT, because the lines after it dereference the result.
        ASSERT_TRUE(r.has_value()) << c.message;
        EXPECT_EQ(r->message, QString::fromUtf8(c.message));
        EXPECT_EQ(r->focus, QString::fromLatin1(c.focus)) << c.message;
    }

    Booking b = booking();
    b.referrer = QStringLiteral("VIP9");
    b.discount = yuan(240);  // exactly 20 % off
    EXPECT_FALSE(CheckBooking(b, 0.80));
    // With no right to discount, a discount of 0 still saves; a price of 0 skips the check; 超级用户 is never refused.
    b.discount = yuan(0);
    EXPECT_FALSE(CheckBooking(b, 1.0));
    b.discount = yuan(0.01);
    // At a right of 1.0 the limit is the full 1200.00, so one cent off is already refused.
    EXPECT_TRUE(CheckBooking(b, 1.0));
    b.packagePrice = yuan(0);
    // The discount of 0.01 is still set here, so it is the zero package price alone that lets the
    // booking through.
    EXPECT_FALSE(CheckBooking(b, 1.0));
    b.packagePrice = yuan(1200);
    b.discount = yuan(1200);
    b.operatorName = kSuperUser;
    // The discount takes off the whole 1200.00 against a right of 1.0; only the operator name
    // makes this pass.
    EXPECT_FALSE(CheckBooking(b, 1.0));
}

// One save spreads over the order, its step row, its payment and three goods tables, tied together
// by the new customer number. This test reads each of them back.
TEST_F(BookingRules, ASaveWritesTheOrderItsStepsItsDepositAndItsGoods)
{
    // An earlier order under another card fixes the next number at KH5 without leaving C001 with
    // an order of its own.
    addOrder(QStringLiteral("KH4"), QStringLiteral("OLD"));
    exampleGoods();
    Booking b = booking();
    b.discount = yuan(200);
    b.deposit = yuan(500);
    b.shootOn = QDate(2026, 7, 1);
    b.photoCount = QStringLiteral("30");
    b.referrer.clear();
    b.remarks = QStringLiteral("要外景");
    const BookingSaved saved = SaveBooking(b);
    EXPECT_EQ(saved.customerNo, QStringLiteral("KH5"));
    // The receivable of 1020.00 is far below the membership threshold of 5000.
    EXPECT_FALSE(saved.promoted);

    const Record o = order(QStringLiteral("KH5"));
    EXPECT_EQ(o.text(QStringLiteral("会员编号")), QStringLiteral("C001"));
    EXPECT_EQ(o.text(QStringLiteral("手工编号")), QStringLiteral("S-17"));
    EXPECT_EQ(o.text(QStringLiteral("男宾姓名")), QStringLiteral("张伟"));
    EXPECT_EQ(o.text(QStringLiteral("女宾姓名")), QStringLiteral("李娜"));
    EXPECT_EQ(o.money(QStringLiteral("套系价格")), yuan(1200));
    EXPECT_EQ(o.money(QStringLiteral("套系打折")), yuan(200));
    EXPECT_EQ(o.money(QStringLiteral("预约收款")), yuan(500));
    EXPECT_EQ(o.money(QStringLiteral("应收款")), yuan(1020));
    EXPECT_EQ(o.money(QStringLiteral("已收款")), yuan(500));
    EXPECT_EQ(o.money(QStringLiteral("欠款")), yuan(520));
    // A new order has only its booking step done; the later steps start as false.
    EXPECT_TRUE(o.boolean(QStringLiteral("预约")));
    EXPECT_FALSE(o.boolean(QStringLiteral("拍照")));
    EXPECT_FALSE(o.boolean(QStringLiteral("选片")));
    EXPECT_FALSE(o.boolean(QStringLiteral("取件")));
    EXPECT_EQ(o.date(QStringLiteral("预约时间")), QDate(2026, 6, 15));
    EXPECT_EQ(o.date(QStringLiteral("拍照时间")), QDate(2026, 7, 1));
    // Dates left unset in the booking are stored as null, not as some placeholder date.
    EXPECT_TRUE(o.isNull(QStringLiteral("结婚日期")));
    EXPECT_TRUE(o.isNull(QStringLiteral("选片时间")));
    EXPECT_TRUE(o.isNull(QStringLiteral("出生日期")));
    // The count is text in the booking and a number on the order, so "30" is stored as 30.
    EXPECT_EQ(o.integer(QStringLiteral("套系张数")), 30);
    EXPECT_EQ(o.text(QStringLiteral("制单人")), QStringLiteral("王芳"));
    EXPECT_EQ(o.text(QStringLiteral("定单部门")), QStringLiteral("门市部"));
    EXPECT_EQ(o.text(QStringLiteral("操作人员")), QStringLiteral("小李"));
    EXPECT_EQ(o.text(QStringLiteral("备注信息")), QStringLiteral("要外景"));
    EXPECT_EQ(o.text(QStringLiteral("男宾手机")), QString());

    // The step row is created along with the order, with its step names empty and its times null.
    const auto steps = db.dm().ADOQ_khztxx.all({{QStringLiteral("khbh"), QStringLiteral("KH5")}});
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].text(QStringLiteral("会员编号")), QStringLiteral("C001"));
    EXPECT_EQ(steps[0].text(QStringLiteral("导入片")), QString());
    EXPECT_TRUE(steps[0].isNull(QStringLiteral("验收时间")));

    const auto paid = db.dm().allOf(QStringLiteral("select * from [交款明细] where [客户编号]='KH5'"));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].money(QStringLiteral("金额")), yuan(500));
    EXPECT_EQ(paid[0].text(QStringLiteral("交款项目")), QStringLiteral("预约收款"));
    EXPECT_EQ(paid[0].text(QStringLiteral("业绩项目")), QStringLiteral("一次业绩"));
    EXPECT_EQ(paid[0].text(QStringLiteral("门市人员")), QStringLiteral("王芳"));
    EXPECT_EQ(paid[0].text(QStringLiteral("操作人员")), QStringLiteral("小李"));
    EXPECT_EQ(paid[0].text(QStringLiteral("会员编号")), QStringLiteral("C001"));
    // The payment time holds the date alone, without a time of day.
    EXPECT_EQ(paid[0].value(QStringLiteral("交款时间")).toString(), QStringLiteral("2026-06-15"));

    // Matching on both columns shows that the copied goods lines carry the customer number and the
    // card number, which the work tables did not have.
    EXPECT_EQ(rows(QStringLiteral("摄影套系商品"), {{QStringLiteral("客户编号"), QStringLiteral("KH5")}, {QStringLiteral("会员编号"), QStringLiteral("C001")}}), 2);
    EXPECT_EQ(rows(QStringLiteral("摄影替换商品"), {{QStringLiteral("客户编号"), QStringLiteral("KH5")}, {QStringLiteral("单价"), 80}}), 1);
    const auto extra = db.dm().ADOQ_syzjspkhbh.all({{QStringLiteral("khbh"), QStringLiteral("KH5")}});
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_EQ(extra[0].text(QStringLiteral("服务人员")), QStringLiteral("王芳"));
    EXPECT_EQ(extra[0].integer(QStringLiteral("数量")), 2);
    // Goods start as not issued, not collected and not finished. These flags must be real zeros or
    // nulls that no condition here matches.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [摄影套系商品] where [出库]<>0 or [取件]<>0 or [制作完成]<>0 or [取件日期] is not null")), 0);
    EXPECT_EQ(number(QStringLiteral("select count(*) from [摄影增加商品] where [出库]<>0 or [取件]<>0 or [制作完成]<>0")), 0);
    const auto lines = db.dm().ADOQ_sytxspkhbh.all({{QStringLiteral("khbh"), QStringLiteral("KH5")}});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text(QStringLiteral("商品名称")), QStringLiteral("水晶相册"));  // in the work table's order
    EXPECT_EQ(lines[1].integer(QStringLiteral("数量")), 2);

    // A zero deposit writes no payment; an empty count is stored as 0.
    db.exec(QStringLiteral("delete from [临时替换商品]"));
    // A different card is used because C001 now has an open order from the first save.
    Booking second = booking();
    second.card = QStringLiteral("C002");
    second.photoCount.clear();
    const BookingSaved zero = SaveBooking(second);
    EXPECT_EQ(zero.customerNo, QStringLiteral("KH6"));
    EXPECT_EQ(rows(QStringLiteral("交款明细"), {{QStringLiteral("客户编号"), QStringLiteral("KH6")}}), 0);
    EXPECT_EQ(order(QStringLiteral("KH6")).integer(QStringLiteral("套系张数")), 0);
}

// Membership depends on the receivable, not on the deposit: nothing is paid in this test, yet the
// card is promoted.
TEST_F(BookingRules, AReceivableThatReachesTheThresholdMakesTheCardAMember)
{
    // The threshold comes from a table row. If the seeded value were different, the amounts below
    // would test nothing, so the test stops here.
    ASSERT_EQ(number(QStringLiteral("select [消费金额] from [贵宾条件]")), 5000);
    Booking b = booking();
    b.packagePrice = yuan(4999.99);
    // One cent below the threshold creates no member row.
    EXPECT_FALSE(SaveBooking(b).promoted);
    EXPECT_EQ(rows(QStringLiteral("贵宾信息")), 0);

    b.card = QStringLiteral("C002");
    b.packagePrice = yuan(5000);
    EXPECT_TRUE(SaveBooking(b).promoted);
    const auto member = db.dm().ADOQ_gbkhxx.first({{QStringLiteral("hykh"), QStringLiteral("C002")}});
    ASSERT_TRUE(member);
    EXPECT_EQ(member->text(QStringLiteral("男宾姓名")), QStringLiteral("张伟"));
    EXPECT_EQ(member->text(QStringLiteral("女宾姓名")), QStringLiteral("李娜"));
    // A new member starts with zero totals and points; the booking that earned the membership is
    // not credited.
    for (const char* points : {"消费汇总", "会员积分", "积分返利", "剩余积分"})
        EXPECT_EQ(member->real(QString::fromUtf8(points)), 0) << points;

    // Extra goods count towards the threshold; a card that is a member already gets no second row.
    db.exec(QStringLiteral("update [摄影流程] set [取件]=1"));
    b.packagePrice = yuan(4900);
    // 4900 + 100 × 1 = 5000 reaches the threshold exactly.
    db.dm().insert(QStringLiteral("临时增加商品"), {{QStringLiteral("单价"), 100}, {QStringLiteral("数量"), 1}});
    EXPECT_FALSE(SaveBooking(b).promoted);
    b.card = QStringLiteral("C003");
    // The extra line is still in the work table after the save for C002, which is why C003 also
    // reaches 5000. SaveBooking does not empty the work tables; EmptyBookingWorkTables does that.
    EXPECT_TRUE(SaveBooking(b).promoted);
    EXPECT_EQ(rows(QStringLiteral("贵宾信息")), 2);
}

// The save is a single transaction, and an error in one of its writes reaches the caller as
// DbError after the rollback.
TEST_F(BookingRules, ASaveThatFailsPartWayLeavesNothingBehind)
{
    exampleGoods();
    Booking b = booking();
    // A deposit above zero makes the save write a payment row, so there is one to be rolled back.
    b.deposit = yuan(300);
    // The extra goods cannot be written: the order, its steps, its payment and its other goods go too.
    db.exec(QStringLiteral("drop table [摄影增加商品]"));
    EXPECT_THROW(SaveBooking(b), DbError);
    for (const char* table : {"摄影流程", "客户状态", "交款明细", "摄影套系商品", "摄影替换商品", "贵宾信息"})
        EXPECT_EQ(rows(QString::fromUtf8(table)), 0) << table;
    // Depth 0 shows the failed save closed its transaction, so later writes do not end up inside
    // it.
    EXPECT_EQ(db.conn().transactionDepth(), 0);
}

// An order counts as open while 预约 is set and 取件 is not; clearing the first or setting the second
// frees the card.
TEST_F(BookingRules, OpeningAnOrderNeedsACardWithoutAnOpenOrder)
{
    EXPECT_EQ(CheckCardForBooking(QString())->message, QStringLiteral("会员卡号不能为空！"));
    addOrder(QStringLiteral("KH1"), QStringLiteral("C1"), true);
    const Check open = CheckCardForBooking(QStringLiteral("C1"));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->message, QStringLiteral("该卡号的客户没有完成取件操作，\n不能再进行预约！"));
    EXPECT_EQ(open->icon, Icon::Exclamation);
    db.exec(QStringLiteral("update [摄影流程] set [取件]=1"));
    EXPECT_FALSE(CheckCardForBooking(QStringLiteral("C1")));
    // A voided order (预约 cleared) is no open order either.
    addOrder(QStringLiteral("KH2"), QStringLiteral("C2"), false);
    EXPECT_FALSE(CheckCardForBooking(QStringLiteral("C2")));
}

TEST_F(BookingRules, GoodsEntryChecksTheRightTheSalespersonAndThePoints)
{
    // The salesperson is left empty on purpose: gifts into the package are accepted without one,
    // while the modes in the loop below insist on it.
    GoodsLine line{QStringLiteral("XK01"), QStringLiteral("相框"), yuan(80), 1, QString()};
    using namespace GoodsEntryMode;
    // The right applies in every mode, free gifts included; 超级用户 and goods listed at 0 are free.
    EXPECT_FALSE(CheckGoodsEntry(GiftIntoPackage, line, yuan(100), 0, QStringLiteral("小李"), 0.8));
    line.unitPrice = yuan(79.99);
    // The limit is 100 × 0.8 = 80.00, so the price just lowered to 79.99 is one cent short.
    const Check low = CheckGoodsEntry(GiftIntoPackage, line, yuan(100), 0, QStringLiteral("小李"), 0.8);
    ASSERT_TRUE(low);
    EXPECT_EQ(low->message, QStringLiteral("当前操作人员最高打折权限为0.80，优惠金额超标！"));
    EXPECT_EQ(low->focus, QStringLiteral("CurrencyEdit1"));
    EXPECT_FALSE(CheckGoodsEntry(GiftIntoPackage, line, yuan(100), 0, kSuperUser, 1.0));
    EXPECT_FALSE(CheckGoodsEntry(GiftIntoPackage, line, yuan(0), 0, QStringLiteral("小李"), 1.0));

    for (int mode : {BookingExtra, PointsRebate, ShootExtra, SelectionExtra, SingleItem}) {
        // A list price of 0, 超级用户 and 1000 points rule out the price and points checks, so only
        // the missing salesperson can be the cause.
        const Check r = CheckGoodsEntry(mode, line, yuan(0), 1000, kSuperUser, 1.0);
        ASSERT_TRUE(r) << mode;
        EXPECT_EQ(r->message, QStringLiteral("请选择服务人员！"));
        EXPECT_EQ(r->focus, QStringLiteral("ComboBox1"));
    }
    line.staff = QStringLiteral("王芳");
    line.unitPrice = yuan(25);
    // A rebate costs unit price times quantity in points: 25 × 4 = 100. So 100 points left are
    // enough and 99.99 are not.
    line.quantity = 4;
    EXPECT_FALSE(CheckGoodsEntry(PointsRebate, line, yuan(25), 100, kSuperUser, 1.0));  // exactly the points left
    EXPECT_EQ(CheckGoodsEntry(PointsRebate, line, yuan(25), 99.99, kSuperUser, 1.0)->message, QStringLiteral("会员剩余积分不足，不能兑换！"));
    EXPECT_FALSE(CheckGoodsEntry(SingleItem, line, yuan(25), 0, kSuperUser, 1.0));  // points are the rebate's alone
}

// The mode selects the work table and the column that takes the goods code. Three modes share the
// extra goods table, and the rebate table names its code column 编号.
TEST_F(BookingRules, EachModeWritesItsOwnWorkTable)
{
    const GoodsLine line{QStringLiteral("XK01"), QStringLiteral("相框"), yuan(45.5), 3, QStringLiteral("王芳")};
    struct Case { int mode; const char* table; const char* codeColumn; bool priced; };
    const Case cases[] = {
        {GoodsEntryMode::GiftIntoPackage, "临时销售套系商品", "商品编号", false},
        {GoodsEntryMode::BookingExtra, "临时增加商品", "商品编号", true},
        {GoodsEntryMode::PointsRebate, "临时会员返利", "编号", true},
        {GoodsEntryMode::ShootExtra, "临时增加商品", "商品编号", true},
        {GoodsEntryMode::SelectionExtra, "临时增加商品", "商品编号", true},
        {GoodsEntryMode::SingleItem, "临时单项收入商品", "商品编号", true},
    };
    for (const Case& c : cases) {
        const QString table = QString::fromUtf8(c.table);
        // Because modes share a table, it is emptied each time; otherwise the line from an earlier
        // mode would spoil the count of 1.
        db.exec(QStringLiteral("delete from [%1]").arg(table));
        DataSet* shown = GoodsEntryWorkTable(c.mode);
        ASSERT_NE(shown, nullptr);
        shown->open();  // as the caller's grid has it
        ASSERT_TRUE(AppendGoodsLine(c.mode, line));
        // The data set was opened while the table was empty, so a count of 1 means AppendGoodsLine
        // refreshed it and placed it on the new row.
        ASSERT_EQ(shown->recordCount(), 1) << c.table;
        EXPECT_EQ(shown->currentRow(), 0);
        // This local hides the fixture's rows() until the end of the loop body; the calls after
        // the loop mean the fixture's again.
        const auto rows = db.dm().allOf(QStringLiteral("select * from [%1]").arg(table));
        ASSERT_EQ(rows.size(), 1u) << c.table;
        const Record& r = rows[0];
        EXPECT_EQ(r.text(QString::fromUtf8(c.codeColumn)), QStringLiteral("XK01")) << c.table;
        EXPECT_EQ(r.text(QStringLiteral("商品名称")), QStringLiteral("相框"));
        EXPECT_EQ(r.integer(QStringLiteral("数量")), 3);
        EXPECT_EQ(r.text(QStringLiteral("当前时间")), QStringLiteral("2026-06-15 10:00:00"));
        // The gift table is checked for neither price nor salesperson, since gifts are part of the
        // package.
        if (c.priced) {
            EXPECT_DOUBLE_EQ(r.real(QStringLiteral("单价")), 45.5) << c.table;
            EXPECT_EQ(r.text(QStringLiteral("服务人员")), QStringLiteral("王芳"));
        }
        // Closed so that each mode starts from a closed data set, and so that the append after the
        // loop runs without an open grid.
        shown->close();
    }
    // Without its grid open the line still lands; an unknown mode writes nothing.
    db.exec(QStringLiteral("delete from [临时增加商品]"));
    EXPECT_TRUE(AppendGoodsLine(GoodsEntryMode::BookingExtra, line));
    EXPECT_EQ(rows(QStringLiteral("临时增加商品")), 1);
    EXPECT_FALSE(AppendGoodsLine(1, line));
    EXPECT_EQ(GoodsEntryWorkTable(8), nullptr);
}

// The details are stored on the order in any case; a card that is also a member gets its phone
// number updated too.
TEST_F(BookingRules, CustomerDetailsGoOnTheOrderAndTheMembersPhone)
{
    addOrder(QStringLiteral("KH1"), QStringLiteral("C1"));
    addOrder(QStringLiteral("KH2"), QStringLiteral("C2"));
    addMember(QStringLiteral("C2"));
    CustomerDetails d;
    d.groomMobile = QStringLiteral("13800000001");
    d.brideMobile = QStringLiteral("13900000002");
    d.origin = QStringLiteral("本市");
    d.birthday = QDate(1998, 3, 8);
    d.address = QStringLiteral("人民路1号");

    struct Case { std::function<void(CustomerDetails&)> change; const char* message; const char* focus; };
    // The first row clears both phones to show that the groom's is asked for before the bride's.
    const Case missing[] = {
        {[](CustomerDetails& x) { x.groomMobile.clear(); x.brideMobile.clear(); }, "男宾手机不能为空！", "Edit3"},
        {[](CustomerDetails& x) { x.brideMobile.clear(); }, "女宾手机不能为空！", "Edit8"},
        {[](CustomerDetails& x) { x.origin.clear(); }, "客源地不能为空！", "ComboBox1"},
    };
    for (const Case& c : missing) {
        CustomerDetails x = d;
        c.change(x);
        const Check r = CheckCustomerDetails(x);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->message, QString::fromUtf8(c.message));
        EXPECT_EQ(r->focus, QString::fromLatin1(c.focus));
    }
    EXPECT_FALSE(CheckCustomerDetails(d));

    SaveCustomerDetails(QStringLiteral("KH1"), QStringLiteral("C1"), d);  // not a member: the order only
    // The one row is C2's from the setup: saving details for C1 must not create a member.
    EXPECT_EQ(rows(QStringLiteral("贵宾信息")), 1);
    // C1 has no member row, so these details can only have come back from its order.
    const auto back = CustomerDetailsOfCard(QStringLiteral("C1"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->groomMobile, d.groomMobile);
    EXPECT_EQ(back->origin, d.origin);
    EXPECT_EQ(back->birthday, d.birthday);
    EXPECT_FALSE(back->weddingOn.isValid());
    EXPECT_TRUE(order(QStringLiteral("KH1")).isNull(QStringLiteral("结婚日期")));

    SaveCustomerDetails(QStringLiteral("KH2"), QStringLiteral("C2"), d);
    const auto member = db.dm().ADOQ_gbkhxx.first({{QStringLiteral("hykh"), QStringLiteral("C2")}});
    ASSERT_TRUE(member);
    // The member row has one phone field, and it takes the bride's number, not the groom's.
    EXPECT_EQ(member->text(QStringLiteral("联系电话")), d.brideMobile);
    EXPECT_FALSE(CustomerDetailsOfCard(QStringLiteral("C9")));
}

TEST_F(BookingRules, TheRequirementIsInsertedOnceWithTheOrdersHeadAndThenOnlyChanged)
{
    // The answer is trimmed and closed with ；, so the stored text stays a list of terminated
    // answers.
    EXPECT_EQ(WithRequirementAnswer(QStringLiteral("外景；"), QStringLiteral(" 海边 ")), QStringLiteral("外景；海边；"));
    EXPECT_FALSE(SaveShootingRequirement(QStringLiteral("KH1"), QStringLiteral("外景；"), true));  // no such order
    EXPECT_EQ(rows(QStringLiteral("拍摄需求")), 0);

    Booking b = booking();
    b.manualNo = QStringLiteral("S-1");
    const QString no = SaveBooking(b).customerNo;
    ASSERT_TRUE(SaveShootingRequirement(no, QStringLiteral("  外景；  "), true));
    // Moving the clock between the two saves makes a rewritten survey date visible: it must stay
    // 2026-06-15 and not become 2026-07-01.
    ui.pinClock(QDateTime(QDate(2026, 7, 1), QTime(9, 0)));
    // The new text replaces the old one as a whole; it is not appended, and the row count stays at
    // 1.
    ASSERT_TRUE(SaveShootingRequirement(no, QStringLiteral("外景；海边；"), false));
    const auto stored = db.dm().ADOQ_psxqxx.all({{QStringLiteral("khbh"), no}});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text(QStringLiteral("拍摄需求")), QStringLiteral("外景；海边；"));
    EXPECT_EQ(stored[0].date(QStringLiteral("调查日期")), QDate(2026, 6, 15));
    // Number, package and price are copied from the order when the requirement is inserted; the
    // caller passes only the text.
    EXPECT_EQ(stored[0].text(QStringLiteral("手工编号")), QStringLiteral("S-1"));
    EXPECT_EQ(stored[0].text(QStringLiteral("套系名称")), QStringLiteral("浪漫套系"));
    EXPECT_EQ(stored[0].money(QStringLiteral("套系价格")), yuan(1200));
    EXPECT_EQ(StoredShootingRequirement(no), QStringLiteral("外景；海边；"));
    // No stored requirement gives an empty result, which is distinct from an empty text.
    EXPECT_FALSE(StoredShootingRequirement(QStringLiteral("KH99")));
}

TEST_F(BookingRules, APackageFillsThePackageGoodsAndAReplacementCreditsTheCurrentPrice)
{
    addGoods(QStringLiteral("XC01"), QStringLiteral("水晶相册"), 600);
    addGoods(QStringLiteral("XK12"), QStringLiteral("12寸相框"), 80);
    addPackage(QStringLiteral("浪漫套系"), 1200, 30, {{QStringLiteral("XC01"), 1}, {QStringLiteral("XK12"), 2}});
    addPackage(QStringLiteral("空套系"), 500, 0);
    // The return value is the number of lines loaded, so a package without goods gives 0.
    EXPECT_EQ(LoadPackageGoods(QStringLiteral("空套系")), 0);
    EXPECT_EQ(LoadPackageGoods(QStringLiteral("浪漫套系")), 2);
    const auto lines = db.dm().ADODS_tmpxstxsp.all();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text(QStringLiteral("商品编号")), QStringLiteral("XK12"));
    EXPECT_EQ(lines[1].integer(QStringLiteral("数量")), 2);
    EXPECT_EQ(lines[1].text(QStringLiteral("当前时间")), QStringLiteral("2026-06-15 10:00:00"));
    EXPECT_FALSE(lines[1].boolean(QStringLiteral("出库")));

    // The credit is the goods' price now, times the line's quantity; goods gone from the catalogue credit 0.
    db.exec(QStringLiteral("update [商品信息] set [卖价]=90 where [商品编号]='XK12'"));
    // The price was 80 when the package was loaded and is 90 now, and the credit uses 90. The
    // price is looked up at this moment, so the update has to come first.
    AppendReplacedLine(lines[1]);
    db.exec(QStringLiteral("delete from [商品信息] where [商品编号]='XC01'"));
    AppendReplacedLine(lines[0]);
    const auto replaced = db.dm().ADODS_tmpthsp.all();
    ASSERT_EQ(replaced.size(), 2u);
    EXPECT_EQ(replaced[0].money(QStringLiteral("单价")), yuan(90));
    EXPECT_EQ(replaced[1].money(QStringLiteral("单价")), yuan(0));
    // The name survives although the catalogue row is gone, because it is taken from the line
    // itself.
    EXPECT_EQ(replaced[1].text(QStringLiteral("商品名称")), QStringLiteral("水晶相册"));
    // 90 × 2 + 0 × 1 = 180.
    EXPECT_EQ(GoodsLinesTotal(replaced), yuan(180));

    EmptyBookingWorkTables();
    EXPECT_EQ(rows(QStringLiteral("临时销售套系商品")) + rows(QStringLiteral("临时替换商品")) + rows(QStringLiteral("临时增加商品")), 0);
}

} // namespace
} // namespace pelm::test
