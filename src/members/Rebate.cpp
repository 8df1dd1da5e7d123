/*
 * Converts loyalty points between text, database values and whole hundredths, and books a
 * redemption. Records become RebateMember and RebateLine values, AfterAdding and AfterRemoving
 * move a member's balances as lines come and go, and SaveRebate writes the outcome in one
 * transaction. Arithmetic stays in integer hundredths, and only the edges convert to double or
 * Money.
 */
#include "Rebate.h"

#include "Clock.h"
#include "PelmarDM.h"
#include "Values.h"

#include <cmath>

namespace pelm {

qint64 PointsCents(double points)
{
    return Money::fromYuan(points).fen();  // a point stands for a yuan: its hundredths round as fen do
}

qint64 PointsCents(Money amount)
{
    return amount.fen();
}

// The reverse of PointsCents: 1234 hundredths are formatted as the value 12.34.
QString PointsText(qint64 cents)
{
    return formatMoney(static_cast<double>(cents) / 100.0);
}

qint64 PointsCentsOfText(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? PointsCents(v) : 0;
}

// Balances are rounded to hundredths on reading, so later sums don't gather floating-point errors.
RebateMember RebateMemberOf(const Record& row)
{
    RebateMember m;
    m.id = row.integer(QStringLiteral("编号"));
    m.card = row.text(QStringLiteral("会员卡号"));
    m.bride = row.text(QStringLiteral("女宾姓名"));
    m.groom = row.text(QStringLiteral("男宾姓名"));
    m.idNumber = row.text(QStringLiteral("身份证号"));
    m.phone = row.text(QStringLiteral("联系电话"));
    m.redeemed = PointsCents(row.real(QStringLiteral("积分返利")));
    m.earned = PointsCents(row.real(QStringLiteral("会员积分")));
    m.remaining = PointsCents(row.real(QStringLiteral("剩余积分")));
    return m;
}

RebateLine RebateLineOf(const Record& row)
{
    RebateLine l;
    l.code = row.text(QStringLiteral("编号"));
    l.name = row.text(QStringLiteral("商品名称"));
    l.unitCents = PointsCents(row.money(QStringLiteral("单价")));
    l.quantity = row.integer(QStringLiteral("数量"));
    l.staff = row.text(QStringLiteral("服务人员"));
    return l;
}

// What is redeemed leaves the remainder, so the sum of both stays the same: 100.00 and 500.00 with
// a line of 30.00 become 130.00 and 470.00. AfterRemoving undoes exactly this.
RebatePoints AfterAdding(RebatePoints p, qint64 lineCents)
{
    return {p.redeemed + lineCents, p.remaining - lineCents};
}

RebatePoints AfterRemoving(RebatePoints p, qint64 lineCents)
{
    return {p.redeemed - lineCents, p.remaining + lineCents};
}

namespace {

// Points as their columns hold them (whole points with two decimals).
double points(qint64 hundredths)
{
    return static_cast<double>(hundredths) / 100.0;
}

// What redeemed points come to on the sales ledger: a point redeems one yuan.
Money amountOfPoints(qint64 hundredths)
{
    return Money::fromFen(hundredths);
}

} // namespace

// Books each line in the redemption record and in the sales ledger, lowers the stock of physical
// goods, and finally stores the member's balances. s.points holds the new balances, not
// differences, so the caller has to have applied every line already.
void SaveRebate(const RebateSave& s)
{
    const QString card = s.card.trimmed();
    const QString groom = s.groom.trimmed();
    const QString bride = s.bride.trimmed();
    const QString phone = s.phone.trimmed();
    // Opened before the first write, so the lines, the stock and the balances are committed
    // together.
    Transaction tx(DM().mainADOC);
    for (const RebateLine& line : s.lines) {
        DM().insert(QStringLiteral("兑换商品记录"), {{QStringLiteral("返利时间"), pelm::now()},
                                                    {QStringLiteral("会员卡号"), card},
                                                    {QStringLiteral("男宾姓名"), groom},
                                                    {QStringLiteral("女宾姓名"), bride},
                                                    {QStringLiteral("联系电话"), phone},
                                                    {QStringLiteral("商品编号"), line.code},
                                                    {QStringLiteral("商品名称"), line.name},
                                                    {QStringLiteral("单价"), points(line.unitCents)},
                                                    {QStringLiteral("数量"), line.quantity},
                                                    {QStringLiteral("服务人员"), line.staff}});
        // Read again for every line: two lines of one goods lower its stock twice.
        const auto goods = DM().ADOQ_spbhxx.first({{QStringLiteral("spbh"), line.code}});
        // A code that isn't found gives a stock of 0 and an empty kind.
        const qint64 stock = goods ? goods->integer(QStringLiteral("数量")) : 0;
        const QString kind = goods ? goods->text(QStringLiteral("商品属性")) : QString();
        // The ledger takes the same price as Money that the redemption record above takes as
        // points: 2500 hundredths are 25 points there and 25 yuan here.
        DM().insert(QStringLiteral("销售单明细"), {{QStringLiteral("销售日期"), pelm::today()},
                                                  {QStringLiteral("商品编号"), line.code},
                                                  {QStringLiteral("商品名称"), line.name},
                                                  {QStringLiteral("数量"), line.quantity},
                                                  {QStringLiteral("单价"), amountOfPoints(line.unitCents)},
                                                  {QStringLiteral("总金额"), amountOfPoints(line.cents())},
                                                  {QStringLiteral("客户编号"), QString()},
                                                  {QStringLiteral("客户姓名"), groom},
                                                  {QStringLiteral("门市人员"), s.operatorName},
                                                  {QStringLiteral("销售途径"), RebateText::Channel}});
        // Writes the new stock itself, not a decrease: from 10, lines of 2 and 3 of one article
        // write 8 and then 5.
        if (kind == RebateText::PhysicalGoods)
            DM().update(QStringLiteral("商品信息"), {{QStringLiteral("数量"), stock - line.quantity}},
                        {{QStringLiteral("商品编号"), line.code}});
    }
    // Once after the loop, since the balances cover all lines; 会员积分, the points earned, isn't
    // touched by a redemption.
    DM().updateOne(QStringLiteral("贵宾信息"),
                   {{QStringLiteral("积分返利"), points(s.points.redeemed)},
                    {QStringLiteral("剩余积分"), points(s.points.remaining)}},
                   {{QStringLiteral("编号"), s.memberId}});
    // An exception in any write above skips this line, so nothing is committed by it.
    tx.commit();
}

} // namespace pelm
