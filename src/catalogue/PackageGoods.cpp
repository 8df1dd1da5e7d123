/*
 * Edits a package's goods lines in a work table and writes them back as a whole. A caller loads a
 * package, changes the work lines one at a time, carries the cost along through the three
 * CostAfter functions, and hands the resulting total to the save. The line functions don't touch
 * that total, so each line change has to be paired by the caller with the matching cost function.
 */
#include "PackageGoods.h"

#include "PelmarDM.h"

namespace pelm {

namespace {
const QString kWork = QStringLiteral("临时套系商品");
}

void ClearPackageWork()
{
    // The empty condition list selects the whole table, so lines loaded for any other package go
    // too.
    DM().remove(kWork, {});
}

std::optional<PackageHeader> LoadPackageIntoWork(const QString& package)
{
    std::optional<PackageHeader> header;
    if (const auto row = DM().ADOQ_txmcxx.first({{QStringLiteral("txmc"), package}}))
        header = PackageHeader{row->money(QStringLiteral("套系价格")), row->integer(QStringLiteral("赠送张数")),
                               row->money(QStringLiteral("套系成本"))};
    // Emptying and refilling commit together. The header was read before this and stays empty for
    // an unknown package.
    Transaction tx(DM().mainADOC);
    ClearPackageWork();
    for (const Record& line : DM().ADOQ_txspxx.all({{QStringLiteral("txmc"), package}}))
        DM().insert(kWork, {{QStringLiteral("编号"), line.text(QStringLiteral("商品编号"))},
                            {QStringLiteral("商品名称"), line.text(QStringLiteral("商品名称"))},
                            {QStringLiteral("数量"), line.integer(QStringLiteral("数量"))},
                            {QStringLiteral("成本价"), line.money(QStringLiteral("成本价"))}});
    tx.commit();
    return header;
}

Check AddGoodsToWork(const QString& code, const QString& name, Money costPrice)
{
    // Only the code is compared, so two goods with the same name but different codes can both be
    // added.
    if (DM().firstOf(QStringLiteral("select 1 from [临时套系商品] where [编号]=:bh"), {{QStringLiteral("bh"), code}}))
        return Refusal{PackageGoodsText::AlreadyIn, Icon::Exclamation, {}, {}};
    DM().insert(kWork, {{QStringLiteral("编号"), code},
                        {QStringLiteral("商品名称"), name},
                        {QStringLiteral("数量"), 1},
                        {QStringLiteral("成本价"), costPrice}});
    return std::nullopt;
}

void SetWorkQuantity(const QString& code, qint64 quantity)
{
    DM().update(kWork, {{QStringLiteral("数量"), quantity}}, {{QStringLiteral("编号"), code}});
}

void RemoveWorkLine(const QString& code)
{
    DM().remove(kWork, {{QStringLiteral("编号"), code}});
}

Money CostAfterAdd(Money cost, Money unitCost)
{
    return cost + unitCost;
}

Money CostAfterQuantityChange(Money cost, Money unitCost, qint64 oldQuantity, qint64 newQuantity)
{
    // Takes the old line total out and puts the new one in: with cost 500, unit cost 30 and
    // quantity going from 2 to 5, 500 - 60 + 150 = 590.
    return cost - unitCost.times(oldQuantity) + unitCost.times(newQuantity);
}

Money CostAfterRemove(Money cost, Money unitCost, qint64 quantity)
{
    return cost - unitCost.times(quantity);
}

Check SavePackageGoods(const QString& package, Money runningCost)
{
    if (package.isEmpty())
        return Refusal{PackageGoodsText::NoPackage, Icon::Exclamation, QStringLiteral("ComboBox1"), {}};
    Transaction tx(DM().mainADOC);
    // The stored lines are replaced, not merged, so goods removed from the work table disappear
    // from the package here.
    DM().remove(QStringLiteral("套系商品"), {{QStringLiteral("套系名称"), package}});
    for (const Record& line : DM().ADODS_tmptxsp.all())
        DM().insert(QStringLiteral("套系商品"), {{QStringLiteral("套系名称"), package},
                                                 {QStringLiteral("商品编号"), line.text(QStringLiteral("编号"))},
                                                 {QStringLiteral("商品名称"), line.text(QStringLiteral("商品名称"))},
                                                 {QStringLiteral("数量"), line.integer(QStringLiteral("数量"))},
                                                 {QStringLiteral("成本价"), line.money(QStringLiteral("成本价"))}});
    // The total is stored as passed in; it isn't checked against the lines just written.
    DM().update(QStringLiteral("套系名称"), {{QStringLiteral("套系成本"), runningCost}},
                {{QStringLiteral("套系名称"), package}});
    tx.commit();
    return std::nullopt;
}

} // namespace pelm
