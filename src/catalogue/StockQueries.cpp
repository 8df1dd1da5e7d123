/*
 * Supplies what the stock-in and sales queries need: their texts and search column, the check of
 * the period, its printed form and the search filter.
 */
#include "StockQueries.h"

#include "Values.h"

namespace pelm {

// Built on the first call; later calls return the same object, so callers may keep the reference.
const MovementQuery& StockInQuery()
{
    static const MovementQuery q{QStringLiteral("进货商品查询"), QStringLiteral("进货商品汇总表"), QStringLiteral("供货商"),
                                 QStringLiteral("供货商：")};
    return q;
}

const MovementQuery& SalesQuery()
{
    static const MovementQuery q{QStringLiteral("销售商品查询"), QStringLiteral("销售商品汇总表（进货价）"),
                                 QStringLiteral("客户姓名"), QStringLiteral("客户姓名：")};
    return q;
}

Check CheckQueryPeriod(const QDate& from, const QDate& to)
{
    // If both dates are invalid, the refusal names the first field.
    if (!from.isValid())
        return Refusal{QueryText::PeriodInvalid, Icon::Error, QStringLiteral("DateEdit1"), {}};
    if (!to.isValid())
        return Refusal{QueryText::PeriodInvalid, Icon::Error, QStringLiteral("DateEdit2"), {}};
    return std::nullopt;
}

QString periodText(const QDate& from, const QDate& to)
{
    return dateText(from) + QStringLiteral(" 至 ") + dateText(to);
}

Filter MovementFilter(const QString& goodsName, const QString& otherField, const QString& otherText)
{
    Filter f;
    // Blank text adds no condition: goods name " 椅 " with the other field empty gives just 商品名称
    // contains "椅".
    if (!goodsName.trimmed().isEmpty())
        f &= Filter::contains(QStringLiteral("商品名称"), goodsName.trimmed());
    if (!otherText.trimmed().isEmpty())
        f &= Filter::contains(otherField, otherText.trimmed());
    return f;
}

} // namespace pelm
