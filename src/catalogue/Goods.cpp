/*
 * Checks goods entries and writes them to the table 商品信息 through DM(). SaveGoods tests its fields
 * in order and returns the first Refusal together with the name of the input it concerns; an empty
 * result means the checks passed and the write was issued.
 */
#include "Goods.h"

#include "PelmarDM.h"

namespace pelm {

std::optional<QString> CategoryAttributeOf(const QString& category)
{
    // Category names need not be unique; with several of the same name the first row found
    // decides.
    if (const auto row = DM().ADOQ_splxxx.first({{QStringLiteral("splx"), category}}))
        return row->text(QStringLiteral("商品属性"));
    return std::nullopt;
}

Check SaveGoods(const GoodsEntry& entry, bool adding, qint64 editedRowId)
{
    const QString code = entry.code.trimmed();
    if (code.isEmpty())
        return Refusal{GoodsText::CodeEmpty, Icon::Error, QStringLiteral("Edit1"), {}};
    const QString name = entry.name.trimmed();
    if (name.isEmpty())
        return Refusal{GoodsText::NameEmpty, Icon::Error, QStringLiteral("Edit2"), {}};
    if (entry.category.trimmed().isEmpty())
        return Refusal{GoodsText::CategoryEmpty, Icon::Error, QStringLiteral("ComboBox1"), {}};
    // Tested on adding only: an edit never writes the code, so it cannot create a duplicate.
    if (adding && DM().ADOQ_spbhxx.exists({{QStringLiteral("spbh"), code}}))
        return Refusal{GoodsText::CodeTaken, Icon::Error, QStringLiteral("Edit1"), {}};

    // Text that is no number gives area 0, as does an empty field; " 12 " is stored as 12.
    Params values{
        {QStringLiteral("商品名称"), name},
        {QStringLiteral("单位"), entry.unit.trimmed()},
        {QStringLiteral("进价"), entry.costPrice},
        {QStringLiteral("卖价"), entry.salePrice},
        {QStringLiteral("商品分类"), entry.category},
        {QStringLiteral("商品属性"), entry.attribute},
        {QStringLiteral("面积"), entry.area.trimmed().toLongLong()},
        {QStringLiteral("备注"), entry.remark.trimmed()},
    };
    if (adding) {
        values.insert(values.begin(), {QStringLiteral("商品编号"), code});
        // Stock is set on insert alone; an edit leaves 数量 out of the values, so the stored stock
        // survives.
        values.push_back({QStringLiteral("数量"), 0});
        DM().insert(QStringLiteral("商品信息"), values);
    } else {
        // The code is the goods' identity for every package and order line: it is never rewritten.
        DM().updateOne(QStringLiteral("商品信息"), values, {{QStringLiteral("编号"), editedRowId}});
    }
    return std::nullopt;
}

void DeleteGoods(qint64 rowId)
{
    DM().remove(QStringLiteral("商品信息"), {{QStringLiteral("编号"), rowId}});
}

} // namespace pelm
