/*
 * Tests the rules behind the review and the flow-status editor by calling their functions
 * directly, with no window open. Rows go in through the fixture's helpers, a rule function runs,
 * and the stored order is read back to see what changed and what did not. Functions that can
 * refuse return a Check: empty means accepted, otherwise it holds the message, the icon and the
 * name of the field to focus. That is why success is written as ASSERT_FALSE or EXPECT_FALSE here.
 */
#include "FlowStatus.h"
#include "GoodsCost.h"
#include "OrderReview.h"
#include "ReviewFixture.h"
#include "Values.h"

namespace pelm::test {
namespace {

using ReviewRules = ReviewTest;

// The suite name is an alias of ReviewTest, so the tests run on that fixture under a name of their
// own.
TEST_F(ReviewRules, PeriodListsBookedOrdersOfBothBoundDaysInTheOrderOfTheirRows)
{
    // The rows are not in date order: sorting by booking day would give KH3, KH7, KH12, while the
    // expected list follows the inserts. KH4 and KH5 lie one day outside March on either side,
    // 2024 being a leap year. KH6 falls inside but is not booked, and KH7 shows that a picked-up
    // order still counts.
    addOrder(QStringLiteral("KH12"), QStringLiteral("C1"), QStringLiteral("2024-03-31"));
    addOrder(QStringLiteral("KH3"), QStringLiteral("C2"), QStringLiteral("2024-03-01"));
    addOrder(QStringLiteral("KH4"), QStringLiteral("C3"), QStringLiteral("2024-02-29"));
    addOrder(QStringLiteral("KH5"), QStringLiteral("C4"), QStringLiteral("2024-04-01"));
    addOrder(QStringLiteral("KH6"), QStringLiteral("C5"), QStringLiteral("2024-03-15"), /*booked*/ false);
    addOrder(QStringLiteral("KH7"), QStringLiteral("C6"), QStringLiteral("2024-03-15"), true, /*pickedUp*/ true);

    ReviewPeriod p;
    // The second bound has a month without its leading zero and is still read as 31 March.
    ASSERT_FALSE(ReadReviewPeriod(QStringLiteral("2024-03-01"), QStringLiteral("2024-3-31"), p));
    EXPECT_EQ(p.first, QDate(2024, 3, 1));
    EXPECT_EQ(p.last, QDate(2024, 3, 31));
    // The newest order comes last whatever its number's text sorts as.
    EXPECT_EQ(OrdersBookedIn(p), (QStringList{QStringLiteral("KH12"), QStringLiteral("KH3"), QStringLiteral("KH7")}));

    // The same p is used again, so a successful read must replace both bounds.
    ASSERT_FALSE(ReadReviewPeriod(QStringLiteral("2024-04-01"), QStringLiteral("2024-04-30"), p));
    EXPECT_EQ(OrdersBookedIn(p), QStringList{QStringLiteral("KH5")});
    // Reversed bounds are accepted by the reader; they simply match no order.
    ASSERT_FALSE(ReadReviewPeriod(QStringLiteral("2024-03-31"), QStringLiteral("2024-03-01"), p));
    EXPECT_TRUE(OrdersBookedIn(p).isEmpty()) << "a period that ends before it starts holds nothing";
}

TEST_F(ReviewRules, AnEmptyOrUnreadableBoundIsRefusedWithItsField)
{
    // In each row one bound is bad and the other good, so the focus name shows that the right
    // field is blamed. Blanks count as empty, while a day that does not exist, another date format
    // and plain text count as unreadable.
    struct Case {
        const char* first;
        const char* last;
        QString message;
        const char* focus;
    } cases[] = {
        {"", "2024-03-31", ReviewText::PeriodEmpty, "DateEdit1"},
        {"2024-03-01", "  ", ReviewText::PeriodEmpty, "DateEdit2"},
        {"2024-02-30", "2024-03-31", ReviewText::PeriodInvalid, "DateEdit1"},
        {"2024-03-01", "31.03.2024", ReviewText::PeriodInvalid, "DateEdit2"},
        {"2024-03-01", "' or 1=1 --", ReviewText::PeriodInvalid, "DateEdit2"},
    };
    for (const Case& c : cases) {
        // A new period for each case, so nothing read earlier can carry over.
        ReviewPeriod p;
        const Check r = ReadReviewPeriod(QString::fromUtf8(c.first), QString::fromUtf8(c.last), p);
        // Stops here if the bound was accepted, because the lines below dereference r.
        ASSERT_TRUE(r.has_value()) << c.first << " / " << c.last;
        EXPECT_EQ(r->message, c.message) << c.first << " / " << c.last;
        EXPECT_EQ(r->icon, Icon::Error);
        EXPECT_EQ(r->focus, QString::fromLatin1(c.focus)) << c.first << " / " << c.last;
    }
}

TEST_F(ReviewRules, CardListsEveryOrderOfTheCardOldestFirst)
{
    // Unlike the period search, the card search asks for neither 预约 nor an open order: KH9 is
    // picked up and KH10 is not booked, yet both are listed. Sorted as text, KH10 and KH11 would
    // come before KH9, so the expected list also proves the order of the rows.
    addOrder(QStringLiteral("KH9"), QStringLiteral("A1"), QStringLiteral("2023-01-05"), true, true);
    addOrder(QStringLiteral("KH2"), QStringLiteral("B7"), QStringLiteral("2023-02-01"));
    addOrder(QStringLiteral("KH10"), QStringLiteral("A1"), QStringLiteral("2023-06-01"), false);
    addOrder(QStringLiteral("KH11"), QStringLiteral("A1"), QStringLiteral("2024-01-01"));
    // The blanks around the card are trimmed before the lookup.
    EXPECT_EQ(OrdersOfCard(QStringLiteral(" A1 ")),
              (QStringList{QStringLiteral("KH9"), QStringLiteral("KH10"), QStringLiteral("KH11")}));
    EXPECT_TRUE(OrdersOfCard(QStringLiteral("A2")).isEmpty());
}

TEST_F(ReviewRules, GoodsCostTakesTheCurrentPurchasePriceOfPackageAndExtraLines)
{
    addGoods(QStringLiteral("P01"), QStringLiteral("相册"), 12.50, 80);
    addGoods(QStringLiteral("P02"), QStringLiteral("相框"), 3.00, 30);
    addGoods(QStringLiteral("P03"), QStringLiteral("水晶"), 0.10);
    // Package cost is 4 × 12.50 = 50.00. The GONE line has no goods row to take a price from, so
    // its 9 pieces add nothing and do not make the call fail.
    addPackageLine(QStringLiteral("KH1"), QStringLiteral("P01"), QStringLiteral("相册"), 4);
    addPackageLine(QStringLiteral("KH1"), QStringLiteral("GONE"), QStringLiteral("已删除的商品"), 9);
    // The extra line was sold at 30, but its cost is 2 × 3.00 = 6.00 from the purchase price.
    addExtraLine(QStringLiteral("KH1"), QStringLiteral("P02"), QStringLiteral("相框"), 30, 2);
    // Counting this replaced line would add 5 × 12.50 = 62.50 to the cost, and the total of 56
    // would no longer hold.
    addReplacedLine(QStringLiteral("KH1"), QStringLiteral("P01"), QStringLiteral("相册"), 80, 5);
    addPackageLine(QStringLiteral("KH2"), QStringLiteral("P01"), QStringLiteral("相册"), 100);  // another order

    GoodsCost cost = OrderGoodsCost(QStringLiteral("KH1"));
    EXPECT_EQ(cost.package, yuan(50));
    EXPECT_EQ(cost.extra, yuan(6));
    EXPECT_EQ(cost.total(), yuan(56));

    // Cents are added exactly: 0.10 three times on each side is 0.30, and the total 0.60.
    addExtraLine(QStringLiteral("KH3"), QStringLiteral("P03"), QStringLiteral("水晶"), 1, 3);
    addPackageLine(QStringLiteral("KH3"), QStringLiteral("P03"), QStringLiteral("水晶"), 3);
    cost = OrderGoodsCost(QStringLiteral("KH3"));
    // Comparing the text shows the exact cents; in binary doubles 0.1 × 3 comes out slightly above
    // 0.3.
    EXPECT_EQ(cost.package.text(), QStringLiteral("0.30"));
    EXPECT_EQ(cost.total(), yuan(0.6));

    // An order without lines, or one that does not exist, costs zero and is not an error.
    cost = OrderGoodsCost(QStringLiteral("KH404"));
    EXPECT_EQ(cost.package + cost.extra + cost.total(), yuan(0));
}

TEST_F(ReviewRules, ReviewSaveWritesOpinionAndReviewerOfAnExistingOrderOnly)
{
    // The old opinion and reviewer are there so that a refused save can be told from one that
    // wrote.
    addOrder(QStringLiteral("KH1"), QStringLiteral("A1"), QStringLiteral("2024-03-02"),
             true, false, {{"审核意见", QStringLiteral("旧意见")}, {"审核人", QStringLiteral("王芳")}});

    // The number is blank but the reviewer is given, and in the next call it is the other way
    // round, so each refusal has one cause.
    Check r = SaveReview(QStringLiteral("  "), QStringLiteral("好"), QStringLiteral("王芳"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, ReviewText::NumberEmpty);
    EXPECT_EQ(r->focus, QStringLiteral("ComboBox1"));
    r = SaveReview(QStringLiteral("KH1"), QStringLiteral("好"), QStringLiteral(" "));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, ReviewText::ReviewerEmpty);
    EXPECT_EQ(r->focus, QStringLiteral("ComboBox2"));
    // Read after both refusals: neither touched the opinion.
    EXPECT_EQ(order(QStringLiteral("KH1")).text(QStringLiteral("审核意见")), QStringLiteral("旧意见"));

    // A number that names no order writes nothing and says so.
    r = SaveReview(QStringLiteral("KH"), QStringLiteral("好"), QStringLiteral("赵敏"));
    // KH is the beginning of KH1, so this also shows that the number must match as a whole.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, ReviewText::NumberUnknown);
    EXPECT_EQ(r->icon, Icon::Error);
    EXPECT_EQ(order(QStringLiteral("KH1")).text(QStringLiteral("审核人")), QStringLiteral("王芳"));

    // Number, opinion and reviewer are each trimmed, the number before the lookup and the other
    // two before they are stored.
    EXPECT_FALSE(SaveReview(QStringLiteral(" KH1 "), QStringLiteral("  价格合理 "), QStringLiteral(" 赵敏 ")));
    EXPECT_EQ(order(QStringLiteral("KH1")).text(QStringLiteral("审核意见")), QStringLiteral("价格合理"));
    EXPECT_EQ(order(QStringLiteral("KH1")).text(QStringLiteral("审核人")), QStringLiteral("赵敏"));
    // An empty opinion is stored as empty text beside the reviewer.
    EXPECT_FALSE(SaveReview(QStringLiteral("KH1"), QString(), QStringLiteral("王芳")));
    // text() gives an empty string in the next check, so isNull is needed to tell stored empty
    // text from Null. Emptied dates in the flow status go the other way and become Null.
    EXPECT_FALSE(order(QStringLiteral("KH1")).isNull(QStringLiteral("审核意见")));
    EXPECT_EQ(order(QStringLiteral("KH1")).text(QStringLiteral("审核意见")), QString());
    EXPECT_EQ(order(QStringLiteral("KH1")).text(QStringLiteral("审核人")), QStringLiteral("王芳"));
}

TEST_F(ReviewRules, FlowStatusReadsAndWritesTheNineColumnsOnly)
{
    // The nine columns are the four flags, their four dates and the note. 已收款 and 审核人 are filled
    // as well, to show later that the save leaves other columns of the row alone.
    addOrder(QStringLiteral("KH1"), QStringLiteral("A1"), QStringLiteral("2024-03-02"), true, true,
             {{"拍照", true}, {"选片", true}, {"拍照时间", QStringLiteral("2024-03-10")}, {"选片时间", QStringLiteral("2024-03-20")},
              {"取件时间", QStringLiteral("2024-04-01")}, {"备注信息", QStringLiteral("已取完")}, {"已收款", 3000},
              {"审核人", QStringLiteral("王芳")}});
    addPackageLine(QStringLiteral("KH1"), QStringLiteral("P01"), QStringLiteral("相册"), 1);
    // There is no where clause because the table holds just the one line added above.
    db.exec(QStringLiteral("update [摄影套系商品] set [取件]=1, [出库]=1, [制作完成]=1"));
    addPayment(QStringLiteral("KH1"), QStringLiteral("预约收款"), 3000, QStringLiteral("2024-03-02"));
    addMember(QStringLiteral("A1"), 3000, 300, 300);

    auto s = ReadFlowStatus(QStringLiteral("KH1"));
    ASSERT_TRUE(s);
    // Flags and dates share their order: 预约, 拍照, 选片, 取件. Index 3 is therefore the pickup in both
    // arrays.
    EXPECT_EQ(s->flags, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(s->dates, (std::array<QString, 4>{QStringLiteral("2024-03-02"), QStringLiteral("2024-03-10"),
                                               QStringLiteral("2024-03-20"), QStringLiteral("2024-04-01")}));
    EXPECT_EQ(s->note, QStringLiteral("已取完"));
    // An unknown number gives no status at all, not one with cleared flags.
    EXPECT_FALSE(ReadFlowStatus(QStringLiteral("KH2")));

    // Reopened: 取件 cleared, the pickup date emptied, the note trimmed.
    s->flags[3] = false;
    s->dates[3] = QString();
    s->dates[1] = QStringLiteral("2024/3/11");
    s->note = QStringLiteral("  客户加做 ");
    ASSERT_FALSE(SaveFlowStatus(QStringLiteral("KH1"), *s));
    // The slashed date is stored in the usual form, 2024/3/11 as 2024-03-11, and the emptied one
    // as Null.
    const Record o = order(QStringLiteral("KH1"));
    EXPECT_FALSE(o.boolean(QStringLiteral("取件")));
    EXPECT_TRUE(o.boolean(QStringLiteral("预约")) && o.boolean(QStringLiteral("拍照")) && o.boolean(QStringLiteral("选片")));
    EXPECT_TRUE(o.isNull(QStringLiteral("取件时间")));
    EXPECT_EQ(o.text(QStringLiteral("拍照时间")), QStringLiteral("2024-03-11"));
    EXPECT_EQ(o.text(QStringLiteral("备注信息")), QStringLiteral("客户加做"));
    EXPECT_EQ(o.money(QStringLiteral("已收款")), yuan(3000));
    EXPECT_EQ(o.text(QStringLiteral("审核人")), QStringLiteral("王芳"));
    // It is the card's open order again; lines, payments and the member's balance stay as they were.
    const auto open = db.dm().ADOQ_hybhwqjxx.first({{"hybh", QStringLiteral("A1")}});
    // The lookup by card finds an order that is booked and not picked up, so clearing 取件 alone
    // brings KH1 back into it.
    ASSERT_TRUE(open);
    EXPECT_EQ(open->text(QStringLiteral("客户编号")), QStringLiteral("KH1"));
    EXPECT_EQ(number(QStringLiteral("select count(*) from [摄影套系商品] where [取件]<>0 and [出库]<>0")), 1);
    EXPECT_EQ(number(QStringLiteral("select sum([金额]) from [交款明细] where [客户编号]='KH1'")), 3000);
    EXPECT_EQ(number(QStringLiteral("select [消费汇总] from [贵宾信息]")), 3000);
    EXPECT_EQ(number(QStringLiteral("select [会员积分] from [贵宾信息]")), 300);
    EXPECT_EQ(number(QStringLiteral("select [剩余积分] from [贵宾信息]")), 300);

    // Any combination is taken as it stands, every date emptied stores Null.
    FlowStatus odd;
    // Picked up without being booked or photographed is accepted: the save does not demand that
    // the steps follow one another. The dates and the note stay as the default constructor leaves
    // them.
    odd.flags = {false, false, true, true};
    ASSERT_FALSE(SaveFlowStatus(QStringLiteral("KH1"), odd));
    const Record cleared = order(QStringLiteral("KH1"));
    for (const QString& column : kFlowDateColumns)
        EXPECT_TRUE(cleared.isNull(column)) << column.toStdString();
    EXPECT_TRUE(cleared.boolean(QStringLiteral("取件")) && !cleared.boolean(QStringLiteral("拍照")));
    EXPECT_EQ(cleared.text(QStringLiteral("备注信息")), QString());
}

TEST_F(ReviewRules, FlowStatusRefusalsWriteNothing)
{
    // Three orders of one card: KH1 is closed, KH2 is open and KH3 is not booked. A card may have
    // one open order, so KH2 blocks the other two.
    addOrder(QStringLiteral("KH1"), QStringLiteral("A1"), QStringLiteral("2023-03-02"), true, true,
             {{"备注信息", QStringLiteral("第一张")}});
    addOrder(QStringLiteral("KH2"), QStringLiteral("A1"), QStringLiteral("2024-05-02"));
    addOrder(QStringLiteral("KH3"), QStringLiteral("A1"), QStringLiteral("2024-06-02"), false);
    // The note 改过 marks whatever this lambda builds; counting it later shows whether a refused
    // save wrote anything.
    auto status = [](bool booked, bool pickedUp, const QString& pickupOn = {}) {
        FlowStatus s;
        s.flags = {booked, false, false, pickedUp};
        s.dates[3] = pickupOn;
        s.note = QStringLiteral("改过");
        return s;
    };
    // The bad date is tried with 取件 set, so the open-order rule cannot be what refuses it. Both
    // open-order refusals focus CheckBox4, even for KH3, where it is booking that would open the
    // order.
    struct Case {
        const char* no;
        FlowStatus status;
        QString message;
        Icon icon;
        const char* focus;
    } cases[] = {
        {" ", status(true, true), FlowText::NumberEmpty, Icon::Error, "ComboBox1"},
        {"KH1", status(true, true, QStringLiteral("2024-13-01")), FlowText::DateInvalid(QStringLiteral("取件时间")), Icon::Error,
         "DateEdit4"},
        {"KH9", status(true, true), FlowText::OrderGone, Icon::Error, "ComboBox1"},
        // Reopening the closed order, or booking the void one again, while KH2 is open.
        {"KH1", status(true, false), FlowText::AnotherOpenOrder(QStringLiteral("KH2")), Icon::Exclamation, "CheckBox4"},
        {"KH3", status(true, false), FlowText::AnotherOpenOrder(QStringLiteral("KH2")), Icon::Exclamation, "CheckBox4"},
    };
    for (const Case& c : cases) {
        const Check r = SaveFlowStatus(QString::fromUtf8(c.no), c.status);
        ASSERT_TRUE(r.has_value()) << c.no;
        EXPECT_EQ(r->message, c.message) << c.no;
        EXPECT_EQ(r->icon, c.icon) << c.no;
        EXPECT_EQ(r->focus, QString::fromLatin1(c.focus)) << c.no;
    }
    EXPECT_EQ(FlowText::AnotherOpenOrder(QStringLiteral("KH2")),
              QStringLiteral("该卡号已有未完成流程的定单KH2，不能再将本定单改为未完成状态！"));
    // Looks at the whole table, so a write to the wrong order would be noticed too.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [摄影流程] where [备注信息]='改过'")), 0);

    // The open order itself may be corrected; closing it lets the other one be reopened.
    ASSERT_FALSE(SaveFlowStatus(QStringLiteral("KH2"), status(true, false, QStringLiteral("2024-07-01"))));
    // KH2 stays open in this save and is accepted, so an order does not count as its own rival.
    EXPECT_EQ(order(QStringLiteral("KH2")).text(QStringLiteral("取件时间")), QStringLiteral("2024-07-01"));
    // KH2 has to be closed before the next line; reopening KH1 first would be refused as in the
    // table above.
    ASSERT_FALSE(SaveFlowStatus(QStringLiteral("KH2"), status(true, true)));
    ASSERT_FALSE(SaveFlowStatus(QStringLiteral("KH1"), status(true, false)));
    const auto open = db.dm().ADOQ_hybhwqjxx.first({{"hybh", QStringLiteral("A1")}});
    ASSERT_TRUE(open);
    // The card has one open order again, now KH1.
    EXPECT_EQ(open->text(QStringLiteral("客户编号")), QStringLiteral("KH1"));
}

} // namespace
} // namespace pelm::test
