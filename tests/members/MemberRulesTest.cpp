/*
 * Checks the member rules directly on the test database, without windows: VIP conditions, member
 * records, rebate points, redeemed goods, card changes and the referrer ranking. Each test seeds
 * rows through the fixture, calls one rule and reads the tables back. A refused input comes back
 * as a value with message, icon and the field to focus, and an empty value means success. A
 * vanished member record or a failing statement is thrown instead, and then no table may be left
 * half written.
 */
#include "CardChange.h"
#include "DbError.h"
#include "MemberRecords.h"
#include "MembersFixture.h"
#include "Rebate.h"
#include "RedeemedGoods.h"
#include "ReferrerRanking.h"

namespace pelm::test {
namespace {

using MemberRules = MembersTest;

// ---------------------------------------------------------------- VIP conditions and records

TEST_F(MemberRules, VipConditionsRefuseRateZeroAndKeepCommissionMode)
{
    // The commission mode is no argument of the save, so 2 serves as a marker: it survives only if
    // the save leaves that column alone.
    db.exec(QStringLiteral("update [贵宾条件] set [提成方式]=2"));
    auto r = SaveVipConditions(Money::fromYuan(680), Money::fromYuan(0.004));  // rounds to 0.00
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, MemberText::RateZero);
    EXPECT_EQ(r->icon, Icon::Exclamation);
    EXPECT_EQ(r->focus, QStringLiteral("CurrencyEdit2"));
    // The threshold of 680 was valid, yet 5000 and 10 are still stored: the rate is checked before
    // anything is written.
    EXPECT_EQ(ReadVipConditions().threshold, Money::fromYuan(5000));
    EXPECT_EQ(ReadVipConditions().rate, Money::fromYuan(10));

    // An empty result means saved, so EXPECT_FALSE is the success case here.
    EXPECT_FALSE(SaveVipConditions(Money::fromYuan(0), Money::fromYuan(0.5)));  // a threshold of 0 is not tested
    EXPECT_EQ(ReadVipConditions().threshold, Money());
    EXPECT_EQ(ReadVipConditions().rate, Money::fromYuan(0.5));
    EXPECT_EQ(number(QStringLiteral("select [提成方式] from [贵宾条件]")), 2);
    EXPECT_EQ(count(QStringLiteral("贵宾条件")), 1);

    // A file that lost its row gets one back instead of a success that wrote nothing.
    db.exec(QStringLiteral("delete from [贵宾条件]"));
    EXPECT_FALSE(SaveVipConditions(Money::fromYuan(680), Money::fromYuan(20)));
    EXPECT_EQ(count(QStringLiteral("贵宾条件")), 1);
    EXPECT_EQ(ReadVipConditions().threshold, Money::fromYuan(680));
}

TEST_F(MemberRules, MemberRecordSaveWritesIdPhoneAndPhotoOnlyAndDeleteLeavesOrders)
{
    const qint64 id = addMember(QStringLiteral("A1"), QStringLiteral("张伟"), QStringLiteral("李娜"));
    addMember(QStringLiteral("A2"), QStringLiteral("王强"), QStringLiteral("赵敏"));
    addOrder(QStringLiteral("KH1"), QStringLiteral("A1"), QStringLiteral("2026-06-01"));
    // ID number and phone are trimmed on the way in. Card and names are not passed at all and must
    // come out unchanged below.
    SaveMemberRecord(id, QStringLiteral("  110101 "), QStringLiteral(" 13800000000 "), QStringLiteral("/tmp/a.png"));
    const auto row = db.dm().firstOf(QStringLiteral("select * from [贵宾信息] where [编号]=:i"), {{"i", id}});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("身份证号"), QStringLiteral("110101"));
    EXPECT_EQ(row->text("联系电话"), QStringLiteral("13800000000"));
    EXPECT_EQ(row->text("照片"), QStringLiteral("/tmp/a.png"));
    EXPECT_EQ(row->text("会员卡号"), QStringLiteral("A1"));
    EXPECT_EQ(row->text("男宾姓名"), QStringLiteral("张伟"));

    // One member row is left, that of A2, and the order booked on card A1 stays although its
    // member is gone.
    DeleteMemberRecord(id);
    EXPECT_EQ(count(QStringLiteral("贵宾信息")), 1);
    EXPECT_EQ(count(QStringLiteral("摄影流程")), 1);
    // The id is stale now. An update would match no row and look like success, so the save has to
    // throw.
    EXPECT_THROW(SaveMemberRecord(id, QString(), QString(), QString()), UserError) << "a deleted record is not saved";
}

// ---------------------------------------------------------------- points and the rebate save

TEST_F(MemberRules, PointsAddUpExactlyToTheCent)
{
    // Points are whole hundredths held as {redeemed, remaining}; adding goods moves points from
    // the second to the first. Here {0, 10000} becomes {6000, 4000}, then {10000, 0}, and removing
    // 4000 leads back to {6000, 4000}.
    RebatePoints p{0, PointsCents(100.00)};
    p = AfterAdding(p, PointsCents(60));
    EXPECT_EQ(PointsText(p.redeemed), QStringLiteral("60.00"));
    EXPECT_EQ(PointsText(p.remaining), QStringLiteral("40.00"));
    p = AfterAdding(p, PointsCents(40));
    EXPECT_EQ(PointsText(p.remaining), QStringLiteral("0.00"));
    p = AfterRemoving(p, PointsCents(40));
    EXPECT_EQ(PointsText(p.remaining), QStringLiteral("40.00"));
    EXPECT_EQ(PointsText(p.redeemed), QStringLiteral("60.00"));

    // 0.1 + 0.2 of binary floats is not 0.3; in hundredths it is.
    RebatePoints q{0, PointsCents(0.3)};
    // In hundredths this is 30 - 10 - 20, which is exactly 0.
    q = AfterAdding(AfterAdding(q, PointsCents(0.1)), PointsCents(0.2));
    EXPECT_EQ(q.remaining, 0);
    EXPECT_EQ(PointsCentsOfText(QStringLiteral("12.35")), 1235);
    // Text that is no number counts as 0 points and raises no error.
    EXPECT_EQ(PointsCentsOfText(QStringLiteral("abc")), 0);
}

// Gives each test one member with 100 points, a physical article at 5 points with 1 in stock, and
// a service at 8 points with 7 in stock. The tests build their baskets from these with save() and
// line().
class RebateSaveTest : public MembersTest {
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        // The three numbers are the total, the redeemed and the remaining points.
        memberId = addMember(QStringLiteral("V100"), QStringLiteral("张伟"), QStringLiteral("李娜"), 100, 0, 100);
        addGoods(QStringLiteral("SW01"), QStringLiteral("水晶相框"), 5, 1, RebateText::PhysicalGoods, QStringLiteral("相框"));
        addGoods(QStringLiteral("XN01"), QStringLiteral("精修照片"), 8, 7, RebateText::ServiceGoods, QStringLiteral("后期"));
        CurrentOperator = QStringLiteral("前台小王");
        // The log stores the time of the save, so the clock is pinned to make the expected text
        // exact.
        ui.pinClock(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0)));
    }
    // Card and groom carry stray spaces so that the stored rows show the trimming. The two amounts
    // are the member's new balances after the basket, not amounts to subtract.
    RebateSave save(std::vector<RebateLine> lines, qint64 redeemed, qint64 remaining)
    {
        RebateSave s;
        s.memberId = memberId;
        s.card = QStringLiteral(" V100 ");
        s.groom = QStringLiteral("张伟 ");
        s.bride = QStringLiteral("李娜");
        s.phone = QStringLiteral("139V100");
        s.points = {redeemed, remaining};
        s.lines = std::move(lines);
        s.operatorName = CurrentOperator;
        return s;
    }
    // Takes the unit price in points and converts it to hundredths; every line gets the same
    // service person.
    static RebateLine line(const QString& code, const QString& name, double unit, int quantity)
    {
        return RebateLine{code, name, PointsCents(unit), quantity, QStringLiteral("王芳")};
    }
    qint64 memberId = 0;
};

TEST_F(RebateSaveTest, WritesLogLedgerStockAndPointsTogether)
{
    // The basket costs 2*5 + 3*5 + 8 + 1 = 34 points, which leaves 66 of the 100. Code GONE has no
    // goods row behind it.
    SaveRebate(save({line("SW01", "水晶相框", 5, 2), line("SW01", "水晶相框", 5, 3), line("XN01", "精修照片", 8, 1),
                     line("GONE", "已删商品", 1, 1)},
                    PointsCents(34), PointsCents(66)));
    // 1 - 2 - 3 = -4. Working from the stock read before the save would lose one of the two lines
    // and end at -1 or -2.
    EXPECT_EQ(stock(QStringLiteral("SW01")), -4) << "two lines of one goods lower the stock twice, below zero";
    EXPECT_EQ(stock(QStringLiteral("XN01")), 7) << "services keep their stock";
    EXPECT_EQ(memberValue("V100", "积分返利"), 34);
    EXPECT_EQ(memberValue("V100", "剩余积分"), 66);
    // The total of points earned stays at 100; a redemption only shifts the split between redeemed
    // and remaining.
    EXPECT_EQ(memberValue("V100", "会员积分"), 100);

    // Rows come back in insertion order, so log[1] is the second basket line, the one with
    // quantity 3.
    const auto log = db.dm().allOf(QStringLiteral("select * from [兑换商品记录] order by rowid"));
    ASSERT_EQ(log.size(), 4u) << "goods no longer listed are still logged";
    EXPECT_EQ(log[0].text("返利时间"), QStringLiteral("2024-03-05 14:30:00"));
    EXPECT_EQ(log[0].text("会员卡号"), QStringLiteral("V100"));
    EXPECT_EQ(log[0].text("男宾姓名"), QStringLiteral("张伟"));
    EXPECT_EQ(log[0].text("女宾姓名"), QStringLiteral("李娜"));
    EXPECT_EQ(log[0].text("联系电话"), QStringLiteral("139V100"));
    EXPECT_EQ(log[1].integer("数量"), 3);
    EXPECT_EQ(log[1].real("单价"), 5);
    EXPECT_EQ(log[1].text("服务人员"), QStringLiteral("王芳"));

    const auto ledger = db.dm().allOf(QStringLiteral("select * from [销售单明细] order by rowid"));
    ASSERT_EQ(ledger.size(), 4u);
    // Each basket line has its ledger row too. The customer number is empty and the sales channel
    // marks the row as a member rebate.
    for (const Record& r : ledger) {
        EXPECT_EQ(r.text("销售日期"), QStringLiteral("2024-03-05"));
        EXPECT_EQ(r.text("销售途径"), QStringLiteral("会员返利"));
        EXPECT_EQ(r.text("客户编号"), QString());
        EXPECT_EQ(r.text("客户姓名"), QStringLiteral("张伟"));
        EXPECT_EQ(r.text("门市人员"), QStringLiteral("前台小王"));
    }
    // 2*5 = 10 and 3*5 = 15. The basket counts in hundredths while the ledger holds yuan, so the
    // save converts.
    EXPECT_EQ(ledger[0].money("总金额"), Money::fromYuan(10));
    EXPECT_EQ(ledger[1].money("总金额"), Money::fromYuan(15));
    EXPECT_EQ(ledger[2].money("单价"), Money::fromYuan(8));
}

TEST_F(RebateSaveTest, AFailingLineWritesNothing)
{
    // The second ledger row of the save fails.
    db.exec(QStringLiteral("create trigger [fail_second] before insert on [销售单明细] "
                           "when (select count(*) from [销售单明细]) >= 1 begin select raise(abort, 'disk full'); end"));
    EXPECT_THROW(SaveRebate(save({line("SW01", "水晶相框", 5, 2), line("SW01", "水晶相框", 5, 3)}, PointsCents(25),
                                 PointsCents(75))),
                 DbError);
    EXPECT_EQ(count(QStringLiteral("兑换商品记录")), 0);
    EXPECT_EQ(count(QStringLiteral("销售单明细")), 0);
    EXPECT_EQ(stock(QStringLiteral("SW01")), 1);
    EXPECT_EQ(memberValue("V100", "积分返利"), 0);
    EXPECT_EQ(memberValue("V100", "剩余积分"), 100);
}

TEST_F(RebateSaveTest, EmptyBasketPostsThePointsAndAMissingMemberWritesNothing)
{
    // A basket without lines is accepted: the points are posted and nothing is logged.
    SaveRebate(save({}, 0, PointsCents(100)));
    EXPECT_EQ(count(QStringLiteral("兑换商品记录")), 0);
    EXPECT_EQ(memberValue("V100", "剩余积分"), 100);

    // Without the member row there is no balance to post to. The whole save is refused, so neither
    // the log nor the stock may show the basket line.
    db.exec(QStringLiteral("delete from [贵宾信息]"));
    EXPECT_THROW(SaveRebate(save({line("SW01", "水晶相框", 5, 1)}, PointsCents(5), PointsCents(95))), UserError);
    EXPECT_EQ(count(QStringLiteral("兑换商品记录")), 0);
    EXPECT_EQ(stock(QStringLiteral("SW01")), 1);
}

// ---------------------------------------------------------------- redeemed goods

TEST_F(MemberRules, RedeemedGoodsFilterTakesWholeDaysAndLiteralTexts)
{
    const auto log = [this](const QString& at, const QString& card, const QString& goods) {
        db.dm().insert(QStringLiteral("兑换商品记录"), {{"返利时间", at}, {"会员卡号", card}, {"商品名称", goods}});
    };
    // The rows sit on the edges of the window from March 1 to March 5. The first second of March 1
    // and the last minute of March 5 belong to it; the rows one second before March 1 and at
    // midnight of March 6 do not.
    log(QStringLiteral("2024-03-01 00:00:00"), QStringLiteral("12"), QStringLiteral("水晶相框"));
    log(QStringLiteral("2024-03-05 23:59:30"), QStringLiteral("A12"), QStringLiteral("精修照片"));
    // The percent sign in this goods name tells a literal match from a LIKE wildcard further down.
    log(QStringLiteral("2024-03-03 10:00:00"), QStringLiteral("120"), QStringLiteral("相框%"));
    log(QStringLiteral("2024-03-03 11:00:00"), QStringLiteral("21"), QStringLiteral("水晶相框"));
    log(QStringLiteral("2024-02-29 23:59:59"), QStringLiteral("12"), QStringLiteral("水晶相框"));
    log(QStringLiteral("2024-03-06 00:00:00"), QStringLiteral("12"), QStringLiteral("水晶相框"));
    DataSet& list = db.dm().ADODS_dhspjl;
    list.open();
    // Runs one filter on the open list and returns the cards found, in list order. The filter is
    // switched off again so that the next call starts from all rows.
    const auto cards = [&](const Filter& f) {
        list.setFilter(f);
        list.setFiltered(true);
        QStringList out;
        for (const Record& r : list.rows())
            out << r.text("会员卡号");
        list.setFiltered(false);
        return out.join(QLatin1Char(' '));
    };
    const QString d1 = QStringLiteral("2024-03-01");
    const QString d2 = QStringLiteral("2024-03-05");
    // The list is ordered by time and not by insertion: A12 was logged second but comes last, on
    // March 5.
    EXPECT_EQ(cards(RedeemedGoodsFilter(d1, d2, {}, {})), QStringLiteral("12 120 21 A12"));
    // The card text is trimmed and matched anywhere in the card: "12" is found in 12, 120 and A12
    // but not in 21.
    EXPECT_EQ(cards(RedeemedGoodsFilter(d1, d2, QStringLiteral(" 12 "), {})), QStringLiteral("12 120 A12"));
    // Both texts must match, so A12 drops out because its goods name has no "相框".
    EXPECT_EQ(cards(RedeemedGoodsFilter(d1, d2, QStringLiteral("12"), QStringLiteral("相框"))), QStringLiteral("12 120"));
    // As a wildcard the percent sign would match 水晶相框 as well and bring card 12 back.
    EXPECT_EQ(cards(RedeemedGoodsFilter(d1, d2, {}, QStringLiteral("框%"))), QStringLiteral("120")) << "literal %";
    EXPECT_EQ(cards(RedeemedGoodsFilter(d2, d1, {}, {})), QString()) << "a reversed window finds nothing";
    // The month filter ends at the given day: the row of March 6 stays out, or card 12 would be
    // listed twice.
    EXPECT_EQ(cards(RedeemedGoodsOfMonth(QDate(2024, 3, 5))), QStringLiteral("12 120 21 A12"));
}

// ---------------------------------------------------------------- card change

class CardChangeTest : public MembersTest {
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        addMember(QStringLiteral("A"), QStringLiteral("张伟"), QStringLiteral("李娜"), 50, 10, 40);
        addOrder(QStringLiteral("KH1"), QStringLiteral("A"), QStringLiteral("2026-06-01"));
        addOrder(QStringLiteral("KH2"), QStringLiteral("C"), QStringLiteral("2026-06-02"), QStringLiteral("A"));
        const Params card{{"会员编号", QStringLiteral("A")}, {"客户编号", QStringLiteral("KH1")}};
        db.dm().insert(QStringLiteral("交款明细"), {{"会员编号", QStringLiteral("A")}, {"客户编号", QStringLiteral("KH1")}, {"金额", 100}});
        // The card column is called 会员编号 in these tables and 会员卡号 in those of the next loop. The
        // last two tables listed here are not counted by where(), as a card change leaves them
        // alone.
        for (const char* t : {"客户状态", "摄影套系商品", "摄影替换商品", "摄影增加商品", "拍摄需求", "客户调查"})
            db.dm().insert(QString::fromUtf8(t), card);
        for (const char* t : {"拍照服务人员", "退单客户"})
            db.dm().insert(QString::fromUtf8(t), {{"会员卡号", QStringLiteral("A")}, {"客户编号", QStringLiteral("KH1")}});
        db.dm().insert(QStringLiteral("兑换商品记录"), {{"会员卡号", QStringLiteral("A")}, {"商品名称", QStringLiteral("相框")}});
    }
    // Rows of each card table that hold the card.
    QString where(const QString& card)
    {
        // The result is one text such as "贵宾信息:1 交款明细:1", so the state of all ten tables can be
        // compared with a single equality.
        QStringList out;
        for (const auto& [t, c] : std::vector<std::pair<const char*, const char*>>{
                 {"兑换商品记录", "会员卡号"}, {"贵宾信息", "会员卡号"}, {"交款明细", "会员编号"},
                 {"客户状态", "会员编号"}, {"拍照服务人员", "会员卡号"}, {"摄影流程", "会员编号"},
                 {"摄影套系商品", "会员编号"}, {"摄影替换商品", "会员编号"}, {"摄影增加商品", "会员编号"},
                 {"退单客户", "会员卡号"}}) {
            // Table and column names cannot be bound as parameters and are put into the text; the
            // card itself is bound.
            const double n = number(QStringLiteral("select count(*) from [%1] where [%2]=:c").arg(QString::fromUtf8(t), QString::fromUtf8(c)),
                                    {{"c", card}});
            out << QStringLiteral("%1:%2").arg(QString::fromUtf8(t)).arg(n);
        }
        return out.join(QLatin1Char(' '));
    }
};

TEST_F(CardChangeTest, RefusalsChangeNothing)
{
    addMember(QStringLiteral("M"), QStringLiteral("陈"), QStringLiteral("周"));  // a record whose orders are gone
    // B2 exists only as the card of an order and M only as a member record. Either is enough to
    // make a new card count as taken.
    addOrder(QStringLiteral("KH3"), QStringLiteral("B2"), QStringLiteral("2026-06-03"));
    const QString before = where(QStringLiteral("A"));
    // The old card is looked up among the orders, so M is unknown although it has a member record.
    // The third case shows the trimming: " A " is the old card itself and therefore taken.
    struct Case {
        QString oldCard, newCard, message, focus;
    } cases[] = {
        {QStringLiteral("  "), QStringLiteral("B"), CardText::OldEmpty, QStringLiteral("Edit1")},
        {QStringLiteral("A"), QStringLiteral(" "), CardText::NewEmpty, QStringLiteral("Edit2")},
        {QStringLiteral("A"), QStringLiteral(" A "), CardText::NewTaken, QStringLiteral("Edit2")},
        {QStringLiteral("M"), QStringLiteral("B"), CardText::OldUnknown, QStringLiteral("Edit1")},
        {QStringLiteral("A"), QStringLiteral("B2"), CardText::NewTaken, QStringLiteral("Edit2")},
        {QStringLiteral("A"), QStringLiteral("M"), CardText::NewTaken, QStringLiteral("Edit2")},
    };
    for (const Case& c : cases) {
        const Check r = ChangeMemberCard(c.oldCard, c.newCard);
        ASSERT_TRUE(r) << c.oldCard.toStdString() << " -> " << c.newCard.toStdString();
        EXPECT_EQ(r->message, c.message);
        EXPECT_EQ(r->icon, Icon::Error);
        EXPECT_EQ(r->focus, c.focus);
    }
    // Six refusals later the counts for A are the same, and A and M are still the only member
    // records.
    EXPECT_EQ(where(QStringLiteral("A")), before);
    EXPECT_EQ(count(QStringLiteral("贵宾信息")), 2);
}

TEST_F(CardChangeTest, MovesTheTenTablesAndKeepsReferrerRequirementsAndSurveys)
{
    const QString onA = where(QStringLiteral("A"));
    // Both cards are trimmed; otherwise no row would match " A " and the new card would be stored
    // with its spaces.
    EXPECT_FALSE(ChangeMemberCard(QStringLiteral(" A "), QStringLiteral(" B ")));
    EXPECT_EQ(where(QStringLiteral("B")), onA);
    // Each table held exactly one row of A, so no ":1" left means that every count for A is 0.
    EXPECT_EQ(where(QStringLiteral("A")).count(QStringLiteral(":1")), 0);
    EXPECT_EQ(text(QStringLiteral("select [推荐人员] from [摄影流程] where [客户编号]='KH2'")), QStringLiteral("A"));
    EXPECT_EQ(text(QStringLiteral("select [会员编号] from [拍摄需求]")), QStringLiteral("A"));
    EXPECT_EQ(text(QStringLiteral("select [会员编号] from [客户调查]")), QStringLiteral("A"));
    EXPECT_EQ(memberValue("B", "剩余积分"), 40) << "the points go with the card";
}

TEST_F(CardChangeTest, AFailureHalfwayLeavesEveryTableOnTheOldCard)
{
    // SQLite runs such a trigger once for each updated row, so it is the seeded cancelled order
    // that makes the card change fail.
    db.exec(QStringLiteral("create trigger [fail_cancel] before update on [退单客户] begin select raise(abort, 'locked'); end"));
    const QString onA = where(QStringLiteral("A"));
    EXPECT_THROW(ChangeMemberCard(QStringLiteral("A"), QStringLiteral("B")), DbError);
    // Counts equal to those before the call show that tables already moved were rolled back to
    // card A.
    EXPECT_EQ(where(QStringLiteral("A")), onA);
}

// ---------------------------------------------------------------- member data edit

TEST_F(CardChangeTest, DataEditReadsFirstOrderAndWritesEveryOrderOfTheCard)
{
    // A second order on the card lets the test tell a save to one order from a save to all of
    // them.
    addOrder(QStringLiteral("KH9"), QStringLiteral("A"), QStringLiteral("2026-06-09"));
    db.exec(QStringLiteral("update [摄影流程] set [结婚日期]='2026-10-01', [出生日期]='1995-05-05', [客源地]='城东' "
                           "where [会员编号]='A'"));
    CoupleData d;
    EXPECT_EQ(ReadCoupleData(QStringLiteral(" "), d)->message, CardText::CardEmpty);
    EXPECT_EQ(ReadCoupleData(QStringLiteral("ZZ"), d)->message, CardText::CardUnknown);
    // A successful read returns nothing and fills d; the card is trimmed before the lookup.
    ASSERT_FALSE(ReadCoupleData(QStringLiteral(" A "), d));
    EXPECT_EQ(d.groom, QStringLiteral("新郎KH1")) << "the first order in table order";
    EXPECT_EQ(d.weddingDate, QDate(2026, 10, 1));
    EXPECT_EQ(d.origin, QStringLiteral("城东"));

    // The checks in their order; nothing is written by any of them.
    CoupleData empty;
    EXPECT_EQ(SaveCoupleData(QStringLiteral(""), true, d)->message, CardText::CardEmpty);
    // Groom and bride are both empty here and the groom is reported, so his check comes first.
    // With the groom filled in, the next call stops at the bride's field, Edit9.
    EXPECT_EQ(SaveCoupleData(QStringLiteral("A"), true, empty)->message, CardText::GroomEmpty);
    empty.groom = QStringLiteral("甲");
    EXPECT_EQ(SaveCoupleData(QStringLiteral("A"), true, empty)->focus, QStringLiteral("Edit9"));
    // Card and names are valid in this call, so the missing confirmation is the one reason left to
    // refuse it; that check comes last.
    const Check notConfirmed = SaveCoupleData(QStringLiteral("A"), false, d);
    EXPECT_EQ(notConfirmed->message, CardText::NotConfirmed);
    EXPECT_EQ(notConfirmed->icon, Icon::Exclamation);
    EXPECT_EQ(notConfirmed->focus, QStringLiteral("BitBtn3"));

    d.groom = QStringLiteral(" 张大伟 ");
    d.bride = QStringLiteral("李小娜");
    d.groomPhone = QStringLiteral("010-1234 ");
    // Cleared values must be written too, the origin as an empty text and the wedding date as
    // null, rather than skipped as unchanged.
    d.origin.clear();
    d.weddingDate = QDate();
    ASSERT_FALSE(SaveCoupleData(QStringLiteral("A"), true, d));
    // The two rows are KH1 and KH9. The birth date set above must still be there after the save.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [摄影流程] where [会员编号]='A' and [男宾姓名]='张大伟' "
                                    "and [结婚日期] is null and [客源地]='' and [出生日期]='1995-05-05'")),
              2);
    // KH2 only names A as its referrer, so its couple keeps their own names.
    EXPECT_EQ(text(QStringLiteral("select [男宾姓名] from [摄影流程] where [客户编号]='KH2'")), QStringLiteral("新郎KH2"));
    // The edit also reaches the member record and the redemption log, where the groom's phone,
    // trimmed, becomes the contact phone.
    EXPECT_EQ(text(QStringLiteral("select [女宾姓名]||[联系电话] from [贵宾信息] where [会员卡号]='A'")), QStringLiteral("李小娜010-1234"));
    EXPECT_EQ(text(QStringLiteral("select [男宾姓名]||[联系电话] from [兑换商品记录]")), QStringLiteral("张大伟010-1234"));
}

// ---------------------------------------------------------------- referrer ranking

TEST_F(MemberRules, ReferrerRankingCountsBookedOrdersOfTheWindow)
{
    // A leftover of an earlier ranking. It must be gone afterwards, so the rebuild has to empty
    // the table first.
    db.dm().insert(QStringLiteral("推荐人业绩汇总"), {{"推荐人", QStringLiteral("OLD")}, {"推荐个数", 9}});
    // The two amounts are the price and the discount, and the last argument tells whether the
    // order is booked. KH3 is not booked, KH5 has no referrer and KH6 lies one day before the
    // window, so none of them counts.
    addOrder(QStringLiteral("KH1"), QStringLiteral("C1"), QStringLiteral("2026-06-01"), QStringLiteral("R1"), 3000, 200);
    addOrder(QStringLiteral("KH2"), QStringLiteral("C2"), QStringLiteral("2026-06-15"), QStringLiteral("R1"), 5000, 0);
    addOrder(QStringLiteral("KH3"), QStringLiteral("C3"), QStringLiteral("2026-06-10"), QStringLiteral("R1"), 999, 0, false);
    addOrder(QStringLiteral("KH4"), QStringLiteral("C4"), QStringLiteral("2026-06-10"), QStringLiteral("R2"), 1000.10, 0.2);
    addOrder(QStringLiteral("KH5"), QStringLiteral("C5"), QStringLiteral("2026-06-10"), QString(), 8000, 0);
    addOrder(QStringLiteral("KH6"), QStringLiteral("C6"), QStringLiteral("2026-05-31"), QStringLiteral("R3"), 100, 0);
    RebuildReferrerRanking(QStringLiteral("2026-06-01"), QStringLiteral("2026-06-15"));
    const auto rows = db.dm().ADODS_tjryjhz.all();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text("推荐人"), QStringLiteral("R1"));
    EXPECT_EQ(rows[0].integer("推荐个数"), 2);
    // (3000 - 200) + 5000 = 7800, with KH2 on the last day of the window included. For R2 it is
    // 1000.10 - 0.20 = 999.90, exact to the cent.
    EXPECT_EQ(rows[0].text("业绩"), QStringLiteral("7800.00"));
    EXPECT_EQ(rows[1].text("推荐人"), QStringLiteral("R2"));
    EXPECT_EQ(rows[1].text("业绩"), QStringLiteral("999.90"));

    // The detail lists the unbooked order too.
    const auto detail = db.dm().ADOQ_tjyyjmx.all(
        {{"time1", QStringLiteral("2026-06-01")}, {"time2", QStringLiteral("2026-06-15")}, {"tjry", QStringLiteral("R1")}});
    EXPECT_EQ(detail.size(), 3u);

    // A reversed window matches no order, but the table is still emptied, so the ranking of the
    // previous call does not linger.
    RebuildReferrerRanking(QStringLiteral("2026-06-15"), QStringLiteral("2026-06-01"));
    EXPECT_EQ(count(QStringLiteral("推荐人业绩汇总")), 0);
}

} // namespace
} // namespace pelm::test
