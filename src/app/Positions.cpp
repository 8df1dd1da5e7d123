/*
 * Turns the typed fields of a position into an entry and stores it in one table. ReadPositionEntry
 * comes first, because SavePosition writes the entry as it stands, without checking it again.
 */
#include "Positions.h"

#include "PelmarDM.h"

namespace pelm {

namespace {
const QString kTable = QStringLiteral("职位信息");
}

Check ReadPositionEntry(const QString& typedName, const QString& typedDiscount, bool freeGifts, PositionEntry* out)
{
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return Refusal{QStringLiteral("职位名称不能为空！"), Icon::Error, QStringLiteral("Edit1"), {}};
    const QString text = typedDiscount.trimmed().isEmpty() ? QStringLiteral("1") : typedDiscount.trimmed();
    bool ok = false;
    const double discount = text.toDouble(&ok);
    // A text that is no number (two points) is refused like a number out of range.
    if (!ok || discount < 0.0 || discount > 1.0)
        return Refusal{QStringLiteral("打折权限取值在0与1之间！"), Icon::Exclamation, QStringLiteral("Edit2"), {}};
    *out = {name, discount, freeGifts};
    // No refusal means the entry passed; on a refusal the caller's entry is left untouched.
    return std::nullopt;
}

qint64 SavePosition(const PositionEntry& entry, std::optional<qint64> row)
{
    const Params values = {{QStringLiteral("职位"), entry.name},
                           {QStringLiteral("打折权限"), entry.discountRight},
                           {QStringLiteral("赠送商品"), entry.freeGifts}};
    // Without a row the key comes from the insert; otherwise all three columns of the given row
    // are overwritten.
    if (!row)
        return DM().insert(kTable, values);
    DM().updateOne(kTable, values, {{QStringLiteral("编号"), *row}});
    return *row;
}

void DeletePosition(qint64 row)
{
    DM().remove(kTable, {{QStringLiteral("编号"), row}});
}

} // namespace pelm
