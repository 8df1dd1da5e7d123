/*
 * Checks the rules behind pickup, owed payments and vouchers by calling their functions directly,
 * without opening a window. The pickup tests follow the path of a visit: LoadPickupLines() copies
 * an order's goods lines into work tables, ticks are set there, and SavePickup() carries them to
 * the order lines and, once nothing is left, closes the order and credits the balances. The
 * payment tests compare the ledger row with the sums on the order. The voucher tests build a
 * Printout and read its labels by name. Expected dates rest on a test day of 2026-06-15.
 */
#include "GoodsVouchers.h"
#include "OrderOnCard.h"
#include "Pickup.h"
#include "PickupFixture.h"
#include "OwedPayment.h"
#include "QjpzreportForm.h"


namespace pelm::test {
namespace {

class PickupRules : public PickupTest {
protected:
    void SetUp() override
    {
        PickupTest::SetUp();
        // C9 is only named as the referrer here; it has no member row until a test adds one, and
        // neither has C1. That lets the tests choose who can be credited.
        addOrder(s("KH1"), s("C1"), {{s("推荐人员"), s("C9")}, {s("欠款"), 300}, {s("已收款"), 1700}, {s("应收款"), 2000}});
        addShootStaff(s("KH1"));
        album = addPackageLine(s("KH1"), s("水晶相册"), 1, {}, {{s("制作完成"), true}});
        // The frame was picked up on an earlier day, so ticking the album and the extra line is
        // enough to complete the order.
        frame = addPackageLine(s("KH1"), s("相框"), 1, {}, {{s("制作完成"), true}, {s("取件"), true}, {s("取件日期"), s("2026-06-01")}});
        extra = addExtraLine(s("KH1"), s("加洗"), 4, {}, {{s("制作完成"), true}});
        // The three payments sum to 1000 + 900 - 200 = 1700, the figure the award is worked out
        // from and the same as 已收款 on the order.
        addPayment(s("KH1"), 1000);
        addPayment(s("KH1"), 900, s("选片收款"));
        addPayment(s("KH1"), -200, s("客户退款"));
        // Comes last because it fills the work tables from the lines stored so far; a goods line
        // added afterwards would not be among the rows that tick() changes and visit() reads.
        LoadPickupLines(s("KH1"));
    }
    void tick(const QString& work, qint64 id, bool picked, const QString& day = s("2026-06-15"))
    {
        // Writes to the work table directly, so CheckTick() is not consulted. Rows there keep the
        // 编号 of the order line, which is why the ids returned by addPackageLine() and
        // addExtraLine() find them.
        db.dm().update(work, {{s("取件"), picked}, {s("取件日期"), day}}, {{s("编号"), id}});
    }
    // Reads the work tables at the moment of the call, so the tick() calls of a test have to come
    // before it.
    PickupVisit visit()
    {
        PickupVisit v;
        v.card = s("C1");
        v.customerNo = s("KH1");
        v.package = PickupTicks(db.dm().ADODS_tmpqjtxsp.all());
        v.extra = PickupTicks(db.dm().ADODS_tmpqjzjsp.all());
        return v;
    }

    qint64 album = 0, frame = 0, extra = 0;
};

TEST_F(PickupRules, LinesNeverPickedUpShowTodayAndPickedOnesTheirDayAndTick)
{
    const auto work = db.dm().ADODS_tmpqjtxsp.all();
    ASSERT_EQ(work.size(), 2u);
    // The album has no stored pickup date and shows the test day, as a proposal; the frame keeps
    // its own 2026-06-01. Loading changes neither order line.
    EXPECT_EQ(work[0].text(s("取件日期")), s("2026-06-15"));
    EXPECT_FALSE(work[0].boolean(s("取件")));
    EXPECT_TRUE(work[0].boolean(s("制作完成")));
    EXPECT_EQ(work[1].text(s("取件日期")), s("2026-06-01"));
    EXPECT_TRUE(work[1].boolean(s("取件")));
    // The argument says whether the line is finished. An empty result means the tick is allowed,
    // otherwise it holds the message and icon to show.
    EXPECT_TRUE(CheckTick(true) == std::nullopt);
    EXPECT_EQ(CheckTick(false)->message, PickupText::OnlyFinished);
    EXPECT_EQ(CheckTick(false)->icon, Icon::Exclamation);
    // Month and day need no leading zero, but the date has to exist: month 13, an empty text and a
    // word are refused.
    EXPECT_TRUE(CheckPickupDateText(s("2026-6-16")) == std::nullopt);
    for (const char* bad : {"", "2026-13-01", "明天"})
        EXPECT_EQ(CheckPickupDateText(s(bad))->message, PickupText::DateInvalid) << bad;
}

TEST_F(PickupRules, ASaveWithLinesLeftWritesTicksAndDatesAndCreditsNothing)
{
    addMember(s("C1"), 100, 10, 10);
    tick(s("临时取件套系商品"), album, true, s("2026-06-16"));
    // tick() still writes the day 2026-06-15 beside the cleared tick. The save ignores it and
    // stores Null, since a line that is not picked up has no pickup date.
    tick(s("临时取件套系商品"), frame, false);  // unticked again at this visit
    const PickupSaved saved = SavePickup(visit());
    EXPECT_FALSE(saved.closed);
    EXPECT_FALSE(saved.credited);
    EXPECT_EQ(line(s("摄影套系商品"), album).text(s("取件日期")), s("2026-06-16"));
    EXPECT_TRUE(line(s("摄影套系商品"), album).boolean(s("取件")));
    EXPECT_FALSE(line(s("摄影套系商品"), frame).boolean(s("取件")));
    EXPECT_TRUE(line(s("摄影套系商品"), frame).isNull(s("取件日期")));
    // The extra line was left alone. Its work row shows the test day, yet that proposal must not
    // reach the order line while the tick is missing.
    EXPECT_TRUE(line(s("摄影增加商品"), extra).isNull(s("取件日期")));
    EXPECT_FALSE(order(s("KH1")).boolean(s("取件")));
    // Payments of 1700 are on the ledger already, but they are credited when the order closes, so
    // the member stays at 100 and the order can still be found by its card.
    EXPECT_EQ(member(s("C1")).money(s("消费汇总")), yuan(100));
    EXPECT_TRUE(OpenOrderOf(s("C1")).has_value());
}

TEST_F(PickupRules, TheSaveThatLeavesNothingClosesTheOrderAndCreditsMemberAndReferrerOnce)
{
    // Total, points and points left start at different values, so that a sum added to the wrong
    // column would show: 100, 10 and 4 become 1800, 180 and 174.
    addMember(s("C1"), 100, 10, 4);
    // Inserted by hand because addMember() cannot store a Null balance.
    db.dm().insert(s("贵宾信息"), {{s("会员卡号"), s("C9")}, {s("消费汇总"), 50}, {s("会员积分"), QVariant()}, {s("剩余积分"), QVariant()}});
    tick(s("临时取件套系商品"), album, true);
    tick(s("临时取件增加商品"), extra, true);
    const PickupSaved saved = SavePickup(visit());
    EXPECT_TRUE(saved.closed);
    EXPECT_TRUE(saved.credited);
    EXPECT_EQ(saved.award.totalPaid, yuan(1700));  // the refund counts negative
    // 1700 yuan at 10 yuan a point give 170 points, which go in full to the member and in full to
    // the referrer.
    EXPECT_EQ(saved.award.points, 170);
    EXPECT_TRUE(order(s("KH1")).boolean(s("取件")));
    EXPECT_EQ(member(s("C1")).money(s("消费汇总")), yuan(1800));
    EXPECT_EQ(member(s("C1")).real(s("会员积分")), 180);
    EXPECT_EQ(member(s("C1")).real(s("剩余积分")), 174);
    // A Null balance counts as 0; the referrer's consumption stays.
    EXPECT_EQ(member(s("C9")).real(s("会员积分")), 170);
    EXPECT_EQ(member(s("C9")).real(s("剩余积分")), 170);
    EXPECT_EQ(member(s("C9")).money(s("消费汇总")), yuan(50));
    EXPECT_FALSE(OpenOrderOf(s("C1")).has_value());

    // 保存 again while the closed order is still in the window: no balance changes.
    const PickupSaved again = SavePickup(visit());
    EXPECT_TRUE(again.closed);
    EXPECT_FALSE(again.credited);
    EXPECT_EQ(member(s("C1")).money(s("消费汇总")), yuan(1800));
    EXPECT_EQ(member(s("C9")).real(s("会员积分")), 170);
}

TEST_F(PickupRules, ANonMemberCardStillCreditsAMemberReferrerAndRateZeroGivesNoPoints)
{
    setRate(0);
    addMember(s("C9"), 0, 3, 3);
    // C1 has no member row in this test. The save must neither fail on that nor create one, and it
    // still reports the order as credited.
    tick(s("临时取件套系商品"), album, true);
    tick(s("临时取件增加商品"), extra, true);
    const PickupSaved saved = SavePickup(visit());
    EXPECT_TRUE(saved.credited);
    // A rate of 0 has to be caught before the division; the referrer keeps the 3 points.
    EXPECT_EQ(saved.award.points, 0);
    EXPECT_EQ(rows(s("贵宾信息"), {{s("会员卡号"), s("C1")}}), 0);
    EXPECT_EQ(member(s("C9")).real(s("会员积分")), 3);

    // With a rate, refunds beyond the payments lower the balances.
    setRate(10);
    addOrder(s("KH2"), s("C2"));
    addMember(s("C2"), 500, 50, 50);
    // 100 - 300 = -200 yuan, which is -20 points: the total goes from 500 to 300 and the points
    // from 50 to 30. Negative sums are credited like positive ones, without a floor at zero.
    addPayment(s("KH2"), 100);
    addPayment(s("KH2"), -300, s("客户退款"));
    // With both tick lists empty no line is left to pick up, so this first save closes the order.
    const PickupSaved refunded = SavePickup({s("C2"), s("KH2"), {}, {}});  // no goods lines: complete at once
    EXPECT_TRUE(refunded.credited);
    EXPECT_EQ(member(s("C2")).money(s("消费汇总")), yuan(300));
    EXPECT_EQ(member(s("C2")).real(s("会员积分")), 30);
}

TEST_F(PickupRules, AFailingWriteLeavesNoTickAndNoCredit)
{
    // The member row is needed for the failure: an SQLite trigger fires per updated row, and
    // without C1 in the table the update would touch none.
    addMember(s("C1"), 100, 10, 10);
    tick(s("临时取件套系商品"), album, true);
    tick(s("临时取件增加商品"), extra, true);
    db.exec("create trigger [refuse] before update on [贵宾信息] begin select raise(abort, 'locked'); end");
    // The ticks, the closing of the order and the credit form one unit. When the balance update is
    // refused, the album and the order have to read as they did before the save.
    EXPECT_THROW(SavePickup(visit()), DbError);
    EXPECT_FALSE(line(s("摄影套系商品"), album).boolean(s("取件")));
    EXPECT_FALSE(order(s("KH1")).boolean(s("取件")));
}

TEST_F(PickupRules, TheSaveNeedsTheLoadedOrdersShootStaff)
{
    // A number made of blanks counts as no order loaded, and the focus goes to the field where the
    // card is entered.
    EXPECT_EQ(CheckOrderHasShootStaff(s("  "))->message, OrderOnCardText::NoOrderLoaded);
    EXPECT_EQ(CheckOrderHasShootStaff(s("  "))->focus, s("Edit1"));
    // A 制单人 on the order is not enough; the check looks for the order's row in 拍照服务人员, which KH2
    // lacks and KH1 got in SetUp().
    addOrder(s("KH2"), s("C2"), {{s("制单人"), s("王芳")}});
    EXPECT_EQ(CheckOrderHasShootStaff(s("KH2"))->message, s("服务人员是空的，请到拍照流程选择服务人员！"));
    EXPECT_EQ(CheckOrderHasShootStaff(s("KH1")), std::nullopt);
}

TEST_F(PickupRules, TheStatusIsTheLoadedOrdersAlsoAfterTheClose)
{
    // Closing the order here proves that the status is read by customer number. A lookup through
    // OpenOrderOf() would no longer find it.
    db.dm().update(s("摄影流程"), {{s("拍照"), true}, {s("备注信息"), s("客户要求加急")}, {s("取件"), true}}, {{s("客户编号"), s("KH1")}});
    const OrderStatus st = OrderStatusOf(s("KH1"));
    EXPECT_TRUE(st.booked);
    EXPECT_TRUE(st.shot);
    EXPECT_FALSE(st.selected);
    EXPECT_TRUE(st.pickedUp);
    EXPECT_EQ(st.note, s("客户要求加急"));
    // The note is stored without the blanks around it, and an order number that matches no row
    // raises a UserError instead of being passed over.
    SaveFlowNote(s("KH1"), s("  已通知客户  "));
    EXPECT_EQ(order(s("KH1")).text(s("备注信息")), s("已通知客户"));
    EXPECT_THROW(SaveFlowNote(s("KH404"), s("x")), UserError);
}

class OwedPaymentRules : public PickupTest {
protected:
    void SetUp() override
    {
        PickupTest::SetUp();
        // 取件收款 starts at 50 rather than 0, so a payment that replaced the sum instead of adding to
        // it would be noticed: 50 + 300 = 350.
        addOrder(s("KH1"), s("C1"), {{s("欠款"), 300}, {s("已收款"), 1700}, {s("取件收款"), 50}});
        p.card = s("C1");
        p.customerNo = s("KH1");
        p.groom = s("张伟");
        p.bride = s("李娜");
        p.package = s("浪漫套系");
        p.owed = yuan(300);
        p.amount = yuan(300);
        p.paidOn = QDate(2026, 6, 15);
        p.staff = s("王芳");
        p.performance = s("二次业绩");
        p.operatorName = s("小李");
    }
    OwedPayment p;
};

TEST_F(OwedPaymentRules, StaffAndPerformanceAreCheckedFirst)
{
    OwedPayment none = p;
    // Staff, performance and amount are all wanting, which fixes the order of the messages: staff
    // first, then performance once the staff is filled in.
    none.amount = yuan(0);
    none.staff.clear();
    none.performance.clear();
    EXPECT_EQ(CheckOwedPayment(none)->message, s("门市人员不能为空！"));
    EXPECT_EQ(CheckOwedPayment(none)->focus, s("ComboBox1"));
    none.staff = s("王芳");
    EXPECT_EQ(CheckOwedPayment(none)->message, s("业绩项目不能为空！"));
    EXPECT_EQ(CheckOwedPayment(none)->focus, s("ComboBox2"));
    EXPECT_EQ(CheckOwedPayment(p), std::nullopt);
}

TEST_F(OwedPaymentRules, APaymentIsOneLedgerRowAndTheOrdersMoneyMovesWithIt)
{
    // Returns what is still owed after the payment: 300 - 300 = 0. The same 300 is added to 取件收款
    // and 已收款 on the order.
    EXPECT_EQ(RecordOwedPayment(p), yuan(0));
    const Record pay = row(s("select * from [交款明细] where [客户编号]='KH1'"));
    EXPECT_EQ(pay.text(s("会员编号")), s("C1"));
    EXPECT_EQ(pay.text(s("交款项目")), s("取件补款"));
    EXPECT_EQ(pay.money(s("金额")), yuan(300));
    EXPECT_EQ(pay.text(s("交款时间")), s("2026-06-15"));
    EXPECT_EQ(pay.text(s("门市人员")), s("王芳"));
    EXPECT_EQ(pay.text(s("业绩项目")), s("二次业绩"));
    EXPECT_EQ(pay.text(s("操作人员")), s("小李"));
    const Record o = order(s("KH1"));
    EXPECT_EQ(o.money(s("取件收款")), yuan(350));
    EXPECT_EQ(o.money(s("已收款")), yuan(2000));
    EXPECT_EQ(o.money(s("欠款")), yuan(0));

    // The remaining amount is handed in, because p.owed still holds the 300 from before the
    // payment.
    const Printout r = OwedPaymentReceipt(p, yuan(0));
    EXPECT_EQ(r.text(s("QRLabel1")), s("示例婚纱摄影收款凭证"));
    EXPECT_EQ(r.text(s("QRLabel2")), s("电话：0000-12345678  "));
    EXPECT_EQ(r.text(s("QRLabel7")), s("交费项目：取件补款"));
    EXPECT_EQ(r.text(s("QRLabel8")), s("交费金额：300.00"));
    EXPECT_EQ(r.text(s("QRLabel9")), s("欠款：0.00"));
    EXPECT_EQ(r.text(s("QRLabel10")), s("交费大写：叁佰元整"));
    EXPECT_EQ(r.text(s("QRLabel12")), s("收款日期：2026-06-15"));
    EXPECT_EQ(r.text(s("QRLabel13")), s("制单人员：小李"));

    // Paying more than owed leaves a negative amount owing; 0 writes nothing and reports what is owed.
    p.amount = yuan(120);
    // The order owes 0 by now, so 120 more leaves -120. Starting from p.owed would give 180: the
    // result comes from the order row, not from what the window showed.
    EXPECT_EQ(RecordOwedPayment(p), yuan(-120));
    p.amount = yuan(0);
    EXPECT_EQ(RecordOwedPayment(p), yuan(-120));
    EXPECT_EQ(rows(s("交款明细")), 2);
}

TEST_F(OwedPaymentRules, APaymentForAnOrderNoLongerThereWritesNothing)
{
    p.customerNo = s("KH404");
    // The order is missing, so the payment must be refused as a whole; a ledger row without an
    // order would count in no sum on an order.
    EXPECT_THROW(RecordOwedPayment(p), UserError);
    EXPECT_EQ(rows(s("交款明细")), 0);
}

class VoucherRules : public PickupTest {
protected:
    void SetUp() override
    {
        PickupTest::SetUp();
        // The vouchers draw on two sources. Phone, 制单人, pickup time and the money come from this
        // row, the other texts from `shown`, which stands for what the window displays.
        addOrder(s("KH1"), s("C1"), {{s("男宾手机"), s("13900000001")}, {s("制单人"), s("王芳")}, {s("应收款"), 3000},
                                     {s("已收款"), 2500}, {s("欠款"), 500}, {s("取件时间"), s("2026-07-10")}});
        shown.card = s("C1");
        shown.customerNo = s("KH1");
        shown.package = s("浪漫套系");
        shown.sample = s("李选样");
        shown.groom = s("张伟");
        shown.bride = s("李娜");
        shown.bookedOn = s("2026-05-01");
        shown.shotOn = s("2026-05-20");
        shown.selectedOn = s("2026-06-01");
        shown.weddingOn = s("2026-10-01");
    }
    // Work-table rows: name i, quantity i, the flag given per line.
    static std::vector<Record> work(const char* flag, int count, const std::function<bool(int)>& set)
    {
        const auto layout = std::make_shared<RecordLayout>(
            QStringList{QStringLiteral("商品名称"), QStringLiteral("数量"), QString::fromUtf8(flag)},
            QVector<ColumnKind>{ColumnKind::Text, ColumnKind::Integer, ColumnKind::Boolean});
        std::vector<Record> rs;
        // Name and quantity carry the same number, so a slot text such as 商品7|7 tells which work
        // row filled it and that the two labels belong together.
        for (int i = 1; i <= count; ++i)
            rs.emplace_back(layout, QVector<QVariant>{QStringLiteral("商品%1").arg(i), i, set(i) ? 1 : 0});
        return rs;
    }
    // Reads the labels in slot order as name|quantity; an empty slot gives a bare "|".
    static QStringList slotTexts(const Printout& p, const std::vector<TqjpzreportForm::Slot>& places)
    {
        QStringList t;
        for (const auto& place : places)
            t << p.text(place.name) + QLatin1Char('|') + p.text(place.quantity);
        return t;
    }
    ShownOrder shown;
};

TEST_F(VoucherRules, TheUnfinishedGoodsVoucherFillsTwentyAndTenSlotsInWorkTableOrder)
{
    // 25 unfinished package lines among finished ones, 12 unfinished extra lines.
    const auto package = work("已完成", 30, [](int i) { return i % 6 == 0; });
    const auto extra = work("已完成", 12, [](int) { return false; });
    const Printout v = UnfinishedGoodsVoucher(shown, package, extra);
    EXPECT_EQ(v.text(s("QRLabel1")), s("示例婚纱摄影取件凭证"));
    EXPECT_EQ(v.text(s("QRLabel2")), s("卡号:C1"));
    EXPECT_EQ(v.text(s("QRLabel11")), s("选样:李选样"));
    EXPECT_EQ(v.text(s("QRLabel12")), s("约单:王芳"));
    EXPECT_EQ(v.text(s("QRLabel13")), s("选片:2026-06-01"));
    EXPECT_EQ(v.text(s("QRLabel14")), s("取件:2026-07-10"));
    EXPECT_EQ(v.text(s("QRLabel17")), s("电话:13900000001"));
    EXPECT_EQ(v.text(s("QRLabel18")), s("应收:3000.00"));
    EXPECT_EQ(v.text(s("QRLabel73")), s("欠款:500.00"));
    EXPECT_EQ(v.text(s("QRLabel19")), s("婚期:2026-10-01"));
    EXPECT_EQ(v.text(s("QRLabel71")), s("打印日期：2026-06-15 10:00:00"));
    QStringList expected;
    // i walks the work rows and n counts the unfinished ones. The loop ends after i = 23, as 23
    // less the finished 6, 12 and 18 makes 20.
    for (int i = 1, n = 0; n < 20; ++i)
        if (i % 6 != 0) {
            expected << QStringLiteral("商品%1|%1").arg(i);
            ++n;
        }
    EXPECT_EQ(slotTexts(v, TqjpzreportForm::PackageSlots()), expected);
    // The labels of the slots are not numbered in one run: slot 1 is QRLabel20 and slot 2 is
    // QRLabel22, but slot 20 is QRLabel80. Use PackageSlots() rather than counting on.
    EXPECT_EQ(v.text(s("QRLabel80")), s("商品23"));  // slot 20: the 20th unfinished line
    EXPECT_EQ(slotTexts(v, TqjpzreportForm::ExtraSlots()).last(), s("商品10|10"));

    // Without the order row: empty texts and 0.00.
    shown.customerNo = s("KH404");
    const Printout lost = UnfinishedGoodsVoucher(shown, {}, {});
    EXPECT_EQ(lost.text(s("QRLabel14")), s("取件:"));
    EXPECT_EQ(lost.text(s("QRLabel72")), s("已收:0.00"));
    EXPECT_EQ(lost.text(s("QRLabel12")), s("约单:"));
    EXPECT_EQ(lost.text(s("QRLabel20")), QString());
}

TEST_F(VoucherRules, TheNextPickupVoucherListsTheUntickedLinesWithoutGapsUnderToday)
{
    const auto package = work("取件", 5, [](int i) { return i == 2 || i == 4; });
    const Printout v = NextPickupVoucher(shown, package, {});
    EXPECT_EQ(v.text(s("QRLabel1")), s("示例婚纱摄影下次取件凭证"));
    // The order carries 2026-07-10 as its pickup time, but this voucher shows the test day
    // instead.
    EXPECT_EQ(v.text(s("QRLabel14")), s("取件:2026-06-15"));
    const QStringList slotsShown = slotTexts(v, TqjpzreportForm::PackageSlots()).mid(0, 4);
    EXPECT_EQ(slotsShown, QStringList({s("商品1|1"), s("商品3|3"), s("商品5|5"), s("|")}));
    EXPECT_EQ(v.text(s("QRLabel52")), QString());
}

TEST_F(VoucherRules, TheBookingReprintListsEveryLineWithSampleAloneAndTheOrdersMoneyOfToday)
{
    const auto v = BookingVoucherReprint(shown, {{s("水晶相册"), 1}, {s("相框"), 2}}, {{s("加洗"), 4}});
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->text(s("QRLabel1")), s("示例婚纱摄影预约凭证"));
    // shown.sample is set, yet the caption stands alone: a booking voucher is about the time
    // before samples were chosen. QRLabel13 and QRLabel14 carry booking and shoot here instead of
    // selection and pickup.
    EXPECT_EQ(v->text(s("QRLabel11")), s("选样:"));
    EXPECT_EQ(v->text(s("QRLabel13")), s("预约:2026-05-01"));
    EXPECT_EQ(v->text(s("QRLabel14")), s("拍照:2026-05-20"));
    EXPECT_EQ(v->text(s("QRLabel72")), s("已收:2500.00"));
    EXPECT_EQ(v->text(s("QRLabel22")), s("相框"));
    EXPECT_EQ(v->text(s("QRLabel23")), s("2"));
    EXPECT_EQ(v->text(s("QRLabel52")), s("加洗"));
    shown.customerNo = s("KH404");
    EXPECT_FALSE(BookingVoucherReprint(shown, {}, {}).has_value());
}

TEST_F(VoucherRules, AReprintedRefundShowsItsNegativeAmountAndTheOwedAmountOfToday)
{
    // Written without addPayment() because the receipt prints the card and the staff, which that
    // helper does not store.
    db.dm().insert(s("交款明细"), {{s("会员编号"), s("C1")}, {s("客户编号"), s("KH1")}, {s("交款项目"), s("客户退款")},
                                   {s("金额"), -200}, {s("交款时间"), s("2026-05-03")}, {s("门市人员"), s("王芳")}});
    const auto payments = db.dm().ADOQ_bdzd.all({{s("khbh"), s("KH1")}});
    ASSERT_EQ(payments.size(), 1u);
    const Printout r = ReceiptReprint(payments[0], s("小李"));
    EXPECT_EQ(r.text(s("QRLabel1")), s("示例婚纱摄影收款凭证"));
    EXPECT_EQ(r.text(s("QRLabel7")), s("交费项目：客户退款"));
    EXPECT_EQ(r.text(s("QRLabel8")), s("交费金额：-200.00"));
    // The refund is of 2026-05-03, but the owed amount is read from the order now and is not what
    // was owed on that day.
    EXPECT_EQ(r.text(s("QRLabel9")), s("欠款：500.00"));
    EXPECT_EQ(r.text(s("QRLabel5")), s("卡号：C1"));
    EXPECT_EQ(r.text(s("QRLabel11")), s("服务人员：王芳"));
    EXPECT_EQ(r.text(s("QRLabel12")), s("收款日期：2026-05-03"));
    EXPECT_EQ(r.text(s("QRLabel13")), s("制单人员：小李"));
}

TEST(VoucherSlots, EveryFillEmptiesTheSlotsOfAnEarlierVoucherFirst)
{
    Printout p = TqjpzreportForm::QuickRep1();
    std::vector<VoucherLine> many;
    for (int i = 0; i < 25; ++i)
        many.push_back({QStringLiteral("L%1").arg(i), 1});
    // 25 lines overflow both groups, so all 20 package slots and 10 extra slots hold text before
    // the second fill.
    FillVoucherSlots(p, many, many);
    FillVoucherSlots(p, {{QStringLiteral("一"), 2}}, {});
    EXPECT_EQ(p.text(QStringLiteral("QRLabel20")), QStringLiteral("一"));
    EXPECT_EQ(p.text(QStringLiteral("QRLabel21")), QStringLiteral("2"));
    for (const auto& place : TqjpzreportForm::PackageSlots()) {
        // The first slot is the one the second fill uses; the other package names and the extra
        // quantities must be blank again, or goods of the earlier voucher would be printed with
        // this one.
        if (place.name != QStringLiteral("QRLabel20")) {
            EXPECT_EQ(p.text(place.name), QString()) << place.name.toStdString();
        }
    }
    for (const auto& place : TqjpzreportForm::ExtraSlots())
        EXPECT_EQ(p.text(place.quantity), QString());
}

} // namespace
} // namespace pelm::test
