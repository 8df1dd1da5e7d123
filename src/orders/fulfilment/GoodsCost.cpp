#include "GoodsCost.h"

#include "PelmarDM.h"

namespace pelm {

namespace {

// The lines' purchase cost, each goods code looked up as the catalogue holds it now.
Money costOf(const std::vector<Record>& lines)
{
    Money sum;
    for (const Record& line : lines)
        if (const auto goods = DM().ADOQ_spbhxx.first({{QStringLiteral("spbh"), line.text(QStringLiteral("商品编号"))}}))
            sum += goods->money(QStringLiteral("进价")).times(line.integer(QStringLiteral("数量")));
    return sum;
}

} // namespace

GoodsCost OrderGoodsCost(const QString& customerNo)
{
    const Params order{{QStringLiteral("khbh"), customerNo}};
    GoodsCost cost;
    cost.package = costOf(DM().ADOQ_txspkhbhxx.all(order));
    cost.extra = costOf(DM().ADOQ_zjspkhbhxx.all(order));
    return cost;
}

} // namespace pelm
