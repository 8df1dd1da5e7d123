/*
 * Stores goods categories and deletes them together with their goods. The physical tick is turned
 * into attribute text before saving, and deletion spans two tables within one transaction.
 */
#include "GoodsCategories.h"

#include "PelmarDM.h"

namespace pelm {

QString CategoryAttribute(bool physical)
{
    return physical ? kPhysicalGoods : kVirtualGoods;
}

Check SaveCategory(const CategoryEntry& entry, bool adding, qint64 editedRowId)
{
    const QString name = entry.name.trimmed();
    if (name.isEmpty())
        return Refusal{CategoryText::NameEmpty, Icon::Error, QStringLiteral("Edit1"), {}};
    const Params values{{QStringLiteral("商品类型"), name}, {QStringLiteral("商品属性"), CategoryAttribute(entry.physical)}};
    if (adding)
        DM().insert(QStringLiteral("商品类型"), values);
    else
        DM().updateOne(QStringLiteral("商品类型"), values, {{QStringLiteral("编号"), editedRowId}});
    return std::nullopt;
}

int DeleteCategory(qint64 rowId, const QString& storedName)
{
    Transaction tx(DM().mainADOC);
    // Goods are matched by category text, not by row id, so the caller must pass the name as
    // stored, not an edited one.
    const int goods = DM().remove(QStringLiteral("商品信息"), {{QStringLiteral("商品分类"), storedName}});
    DM().remove(QStringLiteral("商品类型"), {{QStringLiteral("编号"), rowId}});
    tx.commit();
    return goods;
}

} // namespace pelm
