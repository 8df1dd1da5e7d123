/*
 * Decides, by the caller's mode number, which work table takes a goods line, which checks apply to
 * it and which columns are written. CheckGoodsEntry only judges the line and AppendGoodsLine only
 * writes it, without repeating the checks, so a caller has to check first. Table name and data set
 * are chosen by two separate switches that must agree for each mode.
 */
#include "GoodsEntry.h"

#include "BookingAmounts.h"
#include "BookingGoods.h"
#include "Clock.h"
#include "PelmarDM.h"
#include "Session.h"

namespace pelm {

namespace GoodsEntryMode {

bool FromPicker(int mode)
{
    return mode == GiftIntoPackage || mode == BookingExtra || mode == ShootExtra || mode == SelectionExtra;
}

bool NeedsStaff(int mode)
{
    // Relies on the staffed modes being numbered without gaps from 3 to 7; a new mode inside or
    // beyond that range needs this test looked at again.
    return mode >= BookingExtra && mode <= SingleItem;
}

} // namespace GoodsEntryMode

namespace {

QString workTableName(int mode)
{
    using namespace GoodsEntryMode;
    switch (mode) {
    case GiftIntoPackage:
        return QStringLiteral("临时销售套系商品");
    case PointsRebate:
        return QStringLiteral("临时会员返利");
    case SingleItem:
        return QStringLiteral("临时单项收入商品");
    // Unknown modes would land here too, but AppendGoodsLine has already returned for them because
    // they have no data set.
    default:
        return QStringLiteral("临时增加商品");
    }
}

} // namespace

DataSet* GoodsEntryWorkTable(int mode)
{
    using namespace GoodsEntryMode;
    switch (mode) {
    case GiftIntoPackage:
        return &DM().ADODS_tmpxstxsp;
    case BookingExtra:
    case ShootExtra:
    case SelectionExtra:
        return &DM().ADODS_tmpzjsp;
    case PointsRebate:
        return &DM().ADODS_tmphyfl;
    case SingleItem:
        return &DM().ADODS_tmpdxsrsp;
    default:
        return nullptr;
    }
}

Check CheckGoodsEntry(int mode, const GoodsLine& line, Money listPrice, double remainingPoints,
                      const QString& operatorName, double discountRight)
{
    // Goods listed at 0 have no price to measure a discount against, so they skip the test, as
    // does the super user.
    if (operatorName != kSuperUser && !listPrice.isZero() && !WithinDiscountRight(line.unitPrice, listPrice, discountRight))
        return Refusal{DiscountRightExceeded(discountRight), Icon::Exclamation, QStringLiteral("CurrencyEdit1"), {}};
    if (GoodsEntryMode::NeedsStaff(mode) && line.staff.isEmpty())
        return Refusal{GoodsEntryText::NoStaff, Icon::Exclamation, QStringLiteral("ComboBox1"), {}};
    // The whole line counts, not the unit price: with 120 points, 2 pieces at 60 pass and 2 at 65
    // come to 130 and are refused.
    if (mode == GoodsEntryMode::PointsRebate && line.amount() > Money::fromYuan(remainingPoints))  // a point buys a yuan
        return Refusal{GoodsEntryText::NotEnoughPoints, Icon::Exclamation, QString(), {}};
    return std::nullopt;
}

bool AppendGoodsLine(int mode, const GoodsLine& line)
{
    using namespace GoodsEntryMode;
    DataSet* table = GoodsEntryWorkTable(mode);
    if (!table)
        return false;
    const QString at = now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    Params row{{QStringLiteral("当前时间"), at}};
    // Captures row by reference, so each call appends to the row that already holds the entry
    // time.
    const auto add = [&row](const char* column, const QVariant& v) { row.push_back({QString::fromUtf8(column), v}); };
    switch (mode) {
    // A gift row carries neither price nor staff; the typed price served only for the discount
    // check.
    case GiftIntoPackage:
        add("商品名称", line.name);
        add("数量", line.quantity);
        add("商品编号", line.code);
        add("出库", false);
        break;
    case PointsRebate:
        add("编号", line.code);
        add("商品名称", line.name);
        add("单价", line.unitPrice);
        add("数量", line.quantity);
        add("服务人员", line.staff);
        break;
    case SingleItem:
        add("商品编号", line.code);
        add("商品名称", line.name);
        add("单价", line.unitPrice);
        add("数量", line.quantity);
        add("服务人员", line.staff);
        break;
    default:  // the extra goods of booking, shoot and selection
        add("商品名称", line.name);
        add("单价", line.unitPrice);
        add("数量", line.quantity);
        add("服务人员", line.staff);
        add("商品编号", line.code);
        add("出库", false);
        break;
    }
    AppendWorkRow(*table, workTableName(mode), row);
    return true;
}

} // namespace pelm
