/*
 * Books one stock-in line: it checks the typed values, then changes the goods' stock and writes
 * the ledger row in one transaction. A problem with the input comes back as a refusal, while goods
 * that no longer exist raise a UserError.
 */
#include "StockIn.h"

#include "Clock.h"
#include "PelmarDM.h"
#include "Values.h"
#include "WholeNumber.h"

namespace pelm {

Check SaveStockIn(const StockInLine& line)
{
    const QString code = line.code.trimmed();
    if (code.isEmpty())
        return Refusal{StockInText::CodeEmpty, Icon::Error, QStringLiteral("Edit1"), {}};
    const QString handler = line.handler.trimmed();
    if (handler.isEmpty())
        return Refusal{StockInText::HandlerEmpty, Icon::Error, QStringLiteral("ComboBox2"), {}};
    // A blank quantity becomes "0" and so ends in the zero refusal, not the one for text that is
    // no whole number.
    const QString typed = line.quantity.trimmed().isEmpty() ? QStringLiteral("0") : line.quantity;
    const std::optional<int> quantity = parseWholeNumber(typed);
    if (!quantity)
        return notAWholeNumber(typed, QStringLiteral("Edit3"));
    if (*quantity == 0)
        return Refusal{StockInText::QuantityZero, Icon::Error, QStringLiteral("Edit3"), {}};

    // The new stock is computed in the statement from the stored value, not from the figure in the
    // list. If no row matches, the throw leaves before commit().
    Transaction tx(DM().mainADOC);
    // The goods came from the list of physical goods; one removed since must not get a ledger line.
    if (DM().exec(QStringLiteral("update [商品信息] set [数量]=[数量]+:sl where [商品编号]=:spbh"),
                  {{"sl", *quantity}, {"spbh", code}})
        == 0)
        throw UserError(QStringLiteral("商品编号为“%1”的商品已不存在！").arg(code));
    // A quantity of -3 at a price of 10 lowers the stock by 3 and records a total of -30.
    DM().insert(QStringLiteral("进货单明细"), {{"进货日期", today()},
                                               {"商品编号", code},
                                               {"商品名称", line.name.trimmed()},
                                               {"数量", *quantity},
                                               {"单价", line.unitPrice},
                                               {"总金额", line.unitPrice.times(*quantity)},
                                               {"供货商", line.supplier.trimmed()},
                                               {"经办人", handler},
                                               {"备注信息", line.remark.trimmed()}});
    tx.commit();
    return std::nullopt;
}

} // namespace pelm
