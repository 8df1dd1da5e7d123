/*
 * Fills and empties the three work tables that hold a booking's goods while it is being entered.
 * Rows go in through AppendWorkRow, which keeps an open grid and its table in step. Loading a
 * package adds to the rows already there, so EmptyBookingWorkTables has to come first when a
 * package is to replace another.
 */
#include "BookingGoods.h"

#include "Clock.h"
#include "PelmarDM.h"

namespace pelm {

namespace {
const QString kPackageGoods = QStringLiteral("临时销售套系商品");
const QString kReplacedGoods = QStringLiteral("临时替换商品");
const QString kExtraGoods = QStringLiteral("临时增加商品");
} // namespace

void AppendWorkRow(DataSet& shown, const QString& table, const Params& row)
{
    // A closed dataset has no rows on show, so the row goes straight to the table. An open one
    // takes the row itself and thereby shows it without a requery.
    if (!shown.isOpen()) {
        DM().insert(table, row);
        return;
    }
    shown.append();
    for (const auto& [column, value] : row)
        shown.setField(column, value);
    shown.post();
}

void EmptyBookingWorkTables()
{
    // The tables are emptied first and the open datasets requeried afterwards; in the other order
    // they would go on showing the deleted rows.
    for (const QString& table : {kPackageGoods, kReplacedGoods, kExtraGoods})
        DM().remove(table, {});
    for (DataSet* shown : {&DM().ADODS_tmpxstxsp, &DM().ADODS_tmpthsp, &DM().ADODS_tmpzjsp})
        if (shown->isOpen())
            shown->requery();
}

int LoadPackageGoods(const QString& package)
{
    // Taken once before the loop, so all lines of one load carry the same time.
    const QString at = now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    int added = 0;
    for (const Record& line : DM().ADOQ_txspxx.all({{QStringLiteral("txmc"), package}})) {
        AppendWorkRow(DM().ADODS_tmpxstxsp, kPackageGoods,
                      {{QStringLiteral("当前时间"), at},
                       {QStringLiteral("商品名称"), line.text(QStringLiteral("商品名称"))},
                       {QStringLiteral("数量"), line.integer(QStringLiteral("数量"))},
                       {QStringLiteral("商品编号"), line.text(QStringLiteral("商品编号"))},
                       {QStringLiteral("出库"), false}});
        ++added;
    }
    // Zero means the package has no goods lines.
    return added;
}

void AppendReplacedLine(const Record& packageLine)
{
    const QString code = packageLine.text(QStringLiteral("商品编号"));
    // The package line carries no price, so the selling price is looked up by goods code. An
    // unknown code gives a price of zero: two pieces at 50.00 count 100.00 in GoodsLinesTotal, two
    // of an unknown code count nothing.
    const auto goods = DM().ADOQ_spbhxx.first({{QStringLiteral("spbh"), code}});
    AppendWorkRow(DM().ADODS_tmpthsp, kReplacedGoods,
                  {{QStringLiteral("当前时间"), packageLine.value(QStringLiteral("当前时间"))},
                   {QStringLiteral("商品名称"), packageLine.text(QStringLiteral("商品名称"))},
                   {QStringLiteral("单价"), goods ? goods->money(QStringLiteral("卖价")) : Money()},
                   {QStringLiteral("数量"), packageLine.integer(QStringLiteral("数量"))},
                   {QStringLiteral("商品编号"), code}});
}

} // namespace pelm
