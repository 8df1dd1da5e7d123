#include "SelectionOrder.h"

#include "Clock.h"
#include "DbError.h"
#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

namespace {

const QString kPackageWork = QStringLiteral("临时销售套系商品");
const QString kReplacedWork = QStringLiteral("临时替换商品");
const QString kExtraWork = QStringLiteral("临时增加商品");
const QString kPackageLines = QStringLiteral("摄影套系商品");
const QString kReplacedLines = QStringLiteral("摄影替换商品");
const QString kExtraLines = QStringLiteral("摄影增加商品");

} // namespace

SelectionFigures SelectionFigures::of(const Record& order)
{
    return {order.money(QStringLiteral("应收款")), order.money(QStringLiteral("已收款")), order.money(QStringLiteral("欠款"))};
}

void SelectionFigures::moveGoods(double amount)
{
    receivable = roundMoney(receivable + amount);
    owed = roundMoney(owed + amount);
}

void SelectionFigures::movePaid(double amount)
{
    received = roundMoney(received + amount);
    owed = roundMoney(owed - amount);
}

std::optional<Record> SelectionOpenOrder(const QString& card)
{
    return DM().ADOQ_hybhwqjxx.first({{QStringLiteral("hybh"), card}});
}

Check CheckSelectionCard(const QString& typedCard)
{
    const QString card = typedCard.trimmed();
    if (card.isEmpty())
        return Refusal{SelectionText::CardEmpty, Icon::Exclamation, QStringLiteral("Edit1"), {}};
    if (!DM().ADOQ_hybhwqjxx.exists({{QStringLiteral("hybh"), card}}))
        return Refusal{SelectionText::NoOpenOrder, Icon::Exclamation, QStringLiteral("Edit1"), {}};
    return std::nullopt;
}

void EmptySelectionWorkTables()
{
    Transaction tx(DM().mainADOC);
    for (const QString& table : {kPackageWork, kReplacedWork, kExtraWork})
        DM().remove(table, {});
    tx.commit();
}

void LoadSelectionWorkTables(const QString& customerNo)
{
    const Params stamp{{QStringLiteral("当前时间"), now()}};
    const Params ofOrder{{QStringLiteral("客户编号"), customerNo}};
    Transaction tx(DM().mainADOC);
    for (const QString& table : {kPackageWork, kReplacedWork, kExtraWork})
        DM().remove(table, {});
    // The work tables take the columns they share with the goods tables, not the lines' own 编号.
    DM().copyRows(kPackageLines, kPackageWork, stamp, ofOrder);
    DM().copyRows(kReplacedLines, kReplacedWork, stamp, ofOrder);
    DM().copyRows(kExtraLines, kExtraWork, stamp, ofOrder);
    tx.commit();
}

double SelectionReplacementPrice(const QString& goodsCode)
{
    const auto goods = DM().ADOQ_spbhxx.first({{QStringLiteral("spbh"), goodsCode}});
    return goods ? goods->money(QStringLiteral("卖价")) : 0.0;
}

double SelectionLineAmount(const Record& line)
{
    return roundMoney(line.money(QStringLiteral("单价")) * static_cast<double>(line.integer(QStringLiteral("数量"))));
}

Check CheckSelectionReplace(const Record& packageLine)
{
    if (packageLine.boolean(QStringLiteral("出库")))
        return Refusal{SelectionText::IssuedNoReplace, Icon::Exclamation, QString(), {}};
    return std::nullopt;
}

Check CheckSelectionDelete(const Record& line)
{
    if (line.has(QStringLiteral("出库")) && line.boolean(QStringLiteral("出库")))
        return Refusal{SelectionText::IssuedNoDelete, Icon::Exclamation, QString(), {}};
    return std::nullopt;
}

Record SelectionOrderRow(const QString& customerNo)
{
    if (customerNo.trimmed().isEmpty())
        throw UserError(SelectionText::OrderMissing);
    std::optional<Record> order = DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), customerNo}});
    if (!order)
        throw UserError(SelectionText::OrderMissing);
    return *order;
}

void SaveSelectionGoods(const QString& customerNo, const QString& card, const SelectionFigures& figures)
{
    const QString trimmedCard = card.trimmed();
    const Params unissued{{QStringLiteral("客户编号"), customerNo}, {QStringLiteral("出库"), false}};
    const Params ofOrder{{QStringLiteral("客户编号"), customerNo}};
    const Params owner{{QStringLiteral("会员编号"), trimmedCard}, {QStringLiteral("客户编号"), customerNo}};
    Params fresh = owner;
    for (const auto& v : Params{{QStringLiteral("制作完成"), false}, {QStringLiteral("完成日期"), QVariant()},
                                {QStringLiteral("负责人"), QString()},   {QStringLiteral("取件日期"), QVariant()},
                                {QStringLiteral("取件"), false},         {QStringLiteral("出库"), false}})
        fresh.push_back(v);
    const Params notIssued{{QStringLiteral("出库"), false}};

    Transaction tx(DM().mainADOC);
    SelectionOrderRow(customerNo);
    DM().remove(kPackageLines, unissued);
    DM().remove(kReplacedLines, ofOrder);
    DM().remove(kExtraLines, unissued);
    DM().copyRows(kPackageWork, kPackageLines, fresh, notIssued);
    DM().copyRows(kReplacedWork, kReplacedLines, owner);
    DM().copyRows(kExtraWork, kExtraLines, fresh, notIssued);
    DM().updateOne(QStringLiteral("摄影流程"),
                   {{QStringLiteral("应收款"), figures.receivable},
                    {QStringLiteral("已收款"), figures.received},
                    {QStringLiteral("欠款"), figures.owed}},
                   ofOrder);
    tx.commit();
}

} // namespace pelm
