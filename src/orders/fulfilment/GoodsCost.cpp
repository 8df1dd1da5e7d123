#include "GoodsCost.h"

#include "PelmarDM.h"

#include <cmath>

namespace pelm {

namespace {

qint64 cents(double yuan)
{
    return std::llround(yuan * 100.0);
}

// The lines' purchase cost in cents, each goods code looked up as the catalogue holds it now.
qint64 costOf(const std::vector<Record>& lines)
{
    qint64 sum = 0;
    for (const Record& line : lines)
        if (const auto goods = DM().ADOQ_spbhxx.first({{QStringLiteral("spbh"), line.text(QStringLiteral("商品编号"))}}))
            sum += cents(goods->money(QStringLiteral("进价"))) * line.integer(QStringLiteral("数量"));
    return sum;
}

} // namespace

double GoodsCost::total() const
{
    return static_cast<double>(cents(package) + cents(extra)) / 100.0;
}

GoodsCost OrderGoodsCost(const QString& customerNo)
{
    const Params order{{QStringLiteral("khbh"), customerNo}};
    GoodsCost cost;
    cost.package = static_cast<double>(costOf(DM().ADOQ_txspkhbhxx.all(order))) / 100.0;
    cost.extra = static_cast<double>(costOf(DM().ADOQ_zjspkhbhxx.all(order))) / 100.0;
    return cost;
}

} // namespace pelm
