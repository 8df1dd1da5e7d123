/*
 * Carries a pickup through two work tables: the order's goods lines are copied into them, ticked
 * there and written back by 编号. LoadPickupLines fills the tables, PickupTicks turns their rows
 * into the visit, and SavePickup stores it, tests whether the order is complete and, if this save
 * closes it, calls PickupPointsAward. The copied rows carry no customer number, so the tables hold
 * one order at a time and are emptied before a load. The status and flow note functions work on
 * the order row directly.
 */
#include "Pickup.h"

#include "Clock.h"
#include "MemberPoints.h"
#include "OrderOnCard.h"
#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

namespace {

const QString kPackageWork = QStringLiteral("临时取件套系商品");
const QString kExtraWork = QStringLiteral("临时取件增加商品");
const QString kPackageLines = QStringLiteral("摄影套系商品");
const QString kExtraLines = QStringLiteral("摄影增加商品");

// Table names cannot be bound as SQL parameters, so they go into the text from the constants
// above, while the values are bound. A 取件日期 that is Null and one that is an empty string both
// become today.
void fill(const QString& work, const QString& lines, const QString& customerNo)
{
    // A line never picked up shows today's date, ready for the tick.
    DM().exec(QStringLiteral("insert into [%1] ([编号],[商品名称],[数量],[取件日期],[制作完成],[取件]) "
                             "select [编号],[商品名称],[数量],coalesce(nullif([取件日期],''),:today),[制作完成],[取件] "
                             "from [%2] where [客户编号]=:khbh")
                  .arg(work, lines),
              {{QStringLiteral("today"), dateValue(today())}, {QStringLiteral("khbh"), customerNo}});
}

// A line whose 取件 is Null does not match =0 and so does not count as unpicked; an order without
// lines gives false.
bool hasUnpicked(const QString& lines, const QString& customerNo)
{
    return DM()
        .firstOf(QStringLiteral("select 1 from [%1] where [客户编号]=:khbh and [取件]=0 limit 1").arg(lines),
                 {{QStringLiteral("khbh"), customerNo}})
        .has_value();
}

} // namespace

void EmptyPickupWorkTables()
{
    Transaction tx(DM().mainADOC);
    DM().remove(kPackageWork, {});
    DM().remove(kExtraWork, {});
    tx.commit();
}

// Emptying and filling share one transaction, so a failed copy does not leave the tables with half
// an order.
void LoadPickupLines(const QString& customerNo)
{
    Transaction tx(DM().mainADOC);
    DM().remove(kPackageWork, {});
    DM().remove(kExtraWork, {});
    fill(kPackageWork, kPackageLines, customerNo);
    fill(kExtraWork, kExtraLines, customerNo);
    tx.commit();
}

Check CheckTick(bool finished)
{
    if (!finished)
        return Refusal{PickupText::OnlyFinished, Icon::Exclamation, {}, {}};
    return std::nullopt;
}

Check CheckPickupDateText(const QString& text)
{
    if (!parseDateText(text).isValid())
        return Refusal{PickupText::DateInvalid, Icon::Exclamation, {}, {}};
    return std::nullopt;
}

// The date of an unticked row is carried along as well; SavePickup is what drops it.
std::vector<PickupTick> PickupTicks(const std::vector<Record>& workRows)
{
    std::vector<PickupTick> ticks;
    ticks.reserve(workRows.size());
    for (const Record& r : workRows)
        ticks.push_back({r.integer(QStringLiteral("编号")), r.boolean(QStringLiteral("取件")), r.date(QStringLiteral("取件日期"))});
    return ticks;
}

// The loaded check comes first, so that a window without an order gets that refusal and not the
// one about missing staff.
Check CheckOrderHasShootStaff(const QString& customerNo)
{
    if (Check r = CheckOrderLoaded(customerNo))
        return r;
    if (!DM().ADOQ_pzfwryxx.exists({{QStringLiteral("khbh"), customerNo.trimmed()}}))
        return Refusal{OrderOnCardText::NoShootStaff, Icon::Exclamation, {}, {}};
    return std::nullopt;
}

// Nothing in here stops a second credit for the same order, so a caller must make sure that the
// order is being closed just now, as SavePickup does with its row count. Payments have to be
// stored before this runs to be part of the sum.
PointsAward PickupPointsAward(const QString& card, const QString& customerNo)
{
    PointsAward award;
    // The column's yuan summed by SQL and rounded once, as the credit has always been reckoned.
    award.totalPaid = DM().moneySum(QStringLiteral("select sum([金额]) from [交款明细] where [客户编号]=:khbh"),
                                    {{QStringLiteral("khbh"), customerNo}});
    award.points = PointsFromAmount(award.totalPaid, MoneyPerPoint());

    if (const auto member = DM().ADOQ_gbkhxx.first({{QStringLiteral("hykh"), card}})) {
        DM().updateOne(QStringLiteral("贵宾信息"),
                       {{QStringLiteral("消费汇总"), member->money(QStringLiteral("消费汇总")) + award.totalPaid},
                        {QStringLiteral("会员积分"), PointsAdded(member->real(QStringLiteral("会员积分")), award.points)},
                        {QStringLiteral("剩余积分"), PointsAdded(member->real(QStringLiteral("剩余积分")), award.points)}},
                       {{QStringLiteral("编号"), member->integer(QStringLiteral("编号"))}});
    }

    const auto order = DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), customerNo}});
    const QString referrer = order ? order->text(QStringLiteral("推荐人员")).trimmed() : QString();
    if (!referrer.isEmpty()) {
        // The referrer's row is read after the card's row was updated. If both are the same
        // member, holding 500 points and earning 30, the first update gives 530 and this one 560;
        // reusing the earlier record would lose the first credit.
        if (const auto member = DM().ADOQ_gbkhxx.first({{QStringLiteral("hykh"), referrer}})) {
            DM().updateOne(QStringLiteral("贵宾信息"),
                           {{QStringLiteral("会员积分"), PointsAdded(member->real(QStringLiteral("会员积分")), award.points)},
                            {QStringLiteral("剩余积分"), PointsAdded(member->real(QStringLiteral("剩余积分")), award.points)}},
                           {{QStringLiteral("编号"), member->integer(QStringLiteral("编号"))}});
        }
    }
    return award;
}

PickupSaved SavePickup(const PickupVisit& visit)
{
    PickupSaved saved;
    Transaction tx(DM().mainADOC);
    const auto write = [](const QString& table, const std::vector<PickupTick>& ticks) {
        // The date follows the tick: a row ticked for 3 May stores that day, and the same row
        // unticked stores Null, even though the work table still shows a date.
        for (const PickupTick& t : ticks)
            DM().updateOne(table,
                           {{QStringLiteral("取件日期"), t.picked ? dateValue(t.pickedOn) : QVariant()},
                            {QStringLiteral("取件"), t.picked}},
                           {{QStringLiteral("编号"), t.id}});
    };
    write(kPackageLines, visit.package);
    write(kExtraLines, visit.extra);

    // Asked of the stored lines after both writes, so this visit's ticks count, and so does a line
    // the visit does not contain. An order without goods lines counts as closed.
    saved.closed = !hasUnpicked(kPackageLines, visit.customerNo) && !hasUnpicked(kExtraLines, visit.customerNo);
    if (saved.closed) {
        // Only the save that closes the order credits it.
        const int closing = DM().exec(QStringLiteral("update [摄影流程] set [取件]=1 where [客户编号]=:khbh and [取件]=0"),
                                      {{QStringLiteral("khbh"), visit.customerNo}});
        // The condition [取件]=0 makes the row count the guard: the save that closes the order
        // changes its row and credits it, while a repeat changes 0 rows and leaves credited false.
        if (closing > 0) {
            saved.award = PickupPointsAward(visit.card, visit.customerNo);
            saved.credited = true;
        }
    }
    tx.commit();
    return saved;
}

// An order that is not found gives no error but the defaults, four false flags and an empty note.
OrderStatus OrderStatusOf(const QString& customerNo)
{
    OrderStatus s;
    if (const auto order = DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), customerNo}})) {
        s.booked = order->boolean(QStringLiteral("预约"));
        s.shot = order->boolean(QStringLiteral("拍照"));
        s.selected = order->boolean(QStringLiteral("选片"));
        s.pickedUp = order->boolean(QStringLiteral("取件"));
        s.note = order->text(QStringLiteral("备注信息"));
    }
    return s;
}

void SaveFlowNote(const QString& customerNo, const QString& note)
{
    Transaction tx(DM().mainADOC);
    DM().updateOne(QStringLiteral("摄影流程"), {{QStringLiteral("备注信息"), note.trimmed()}},
                   {{QStringLiteral("客户编号"), customerNo}});
    tx.commit();
}

} // namespace pelm
