/*
 * Holds the shoot window's data rules: finding a card's open order, moving its goods between the
 * stored tables and three work tables, working out amounts and filling the reprinted receipt.
 * LoadShootWorkTables copies the order's lines out, the grids edit the copies, and SaveShootGoods
 * writes them back with the window's amounts. The work tables hold one order at a time, so they
 * are emptied before each load. Issued lines are copied out but not written back.
 */
#include "ShootOrder.h"

#include "Clock.h"
#include "OrderContext.h"
#include "PelmarDM.h"
#include "Session.h"
#include "YyreportForm.h"

namespace pelm {

namespace {

// Each work table pairs with the goods table of the same kind below; load and save copy between
// the two.
const QString kPackageWork = QStringLiteral("临时销售套系商品");
const QString kReplacedWork = QStringLiteral("临时替换商品");
const QString kExtraWork = QStringLiteral("临时增加商品");
const QString kPackageLines = QStringLiteral("摄影套系商品");
const QString kReplacedLines = QStringLiteral("摄影替换商品");
const QString kExtraLines = QStringLiteral("摄影增加商品");

// What a goods line written again (or anew) starts with: not finished, not picked up, not issued.
Params freshLineState()
{
    return {{QStringLiteral("制作完成"), false}, {QStringLiteral("完成日期"), QVariant()},
            {QStringLiteral("负责人"), QString()},   {QStringLiteral("取件日期"), QVariant()},
            {QStringLiteral("取件"), false},         {QStringLiteral("出库"), false}};
}

// The additions come by value, so SaveShootGoods can pass the same fresh state twice without the
// order's columns piling up in it.
Params withOrder(const QString& customerNo, const QString& card, Params more = {})
{
    more.insert(more.begin(), {{QStringLiteral("会员编号"), card}, {QStringLiteral("客户编号"), customerNo}});
    return more;
}

} // namespace

// The card is used as given, while CheckCardToLoad trims it first; pass the trimmed text here to
// look up the same card.
std::optional<Record> OpenOrderOfCard(const QString& card)
{
    return DM().ADOQ_hybhwqjxx.first({{QStringLiteral("hybh"), card}});
}

Check CheckCardToLoad(const QString& typedCard)
{
    const QString card = typedCard.trimmed();
    if (card.isEmpty())
        return Refusal{ShootText::CardEmpty, Icon::Exclamation, QStringLiteral("Edit1"), {}};
    if (!DM().ADOQ_hybhwqjxx.exists({{QStringLiteral("hybh"), card}}))
        return Refusal{ShootText::NoOpenOrder, Icon::Exclamation, QStringLiteral("Edit1"), {}};
    return std::nullopt;
}

void EmptyShootWorkTables()
{
    Transaction tx(DM().mainADOC);
    for (const QString& table : {kPackageWork, kReplacedWork, kExtraWork})
        DM().remove(table, {});
    tx.commit();
}

void LoadShootWorkTables(const QString& customerNo)
{
    // The clock is read once, so the lines of one load share the same time.
    const Params stamp{{QStringLiteral("当前时间"), now()}};
    const Params ofOrder{{QStringLiteral("客户编号"), customerNo}};
    Transaction tx(DM().mainADOC);
    // Removes the rows of whatever order was loaded before. SaveShootGoods copies the work tables
    // without filtering by order, so a leftover line would be saved under the wrong customer.
    for (const QString& table : {kPackageWork, kReplacedWork, kExtraWork})
        DM().remove(table, {});
    // The work tables hold the columns they share with the goods tables (not the lines' own 编号).
    DM().copyRows(kPackageLines, kPackageWork, stamp, ofOrder);
    DM().copyRows(kReplacedLines, kReplacedWork, stamp, ofOrder);
    DM().copyRows(kExtraLines, kExtraWork, stamp, ofOrder);
    tx.commit();
}

Filter OpenOrderFinderFilter(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    return Filter::containsInAny({QStringLiteral("会员编号"), QStringLiteral("客户编号"), QStringLiteral("男宾姓名"),
                                  QStringLiteral("女宾姓名"), QStringLiteral("套系名称"), QStringLiteral("通信地址")},
                                 text);
}

Check CheckReplaceable(const Record& packageLine)
{
    if (packageLine.boolean(QStringLiteral("出库")))
        return Refusal{ShootText::IssuedNoReplace, Icon::Exclamation, {}, {}};
    return std::nullopt;
}

Check CheckDeletable(const Record& line)
{
    if (line.boolean(QStringLiteral("出库")))
        return Refusal{ShootText::IssuedNoDelete, Icon::Exclamation, {}, {}};
    return std::nullopt;
}

Money ReplacementCredit(const QString& goodsCode)
{
    const auto goods = DM().ADOQ_spbhxx.first({{QStringLiteral("spbh"), goodsCode}});
    return goods ? goods->money(QStringLiteral("卖价")) : Money();
}

Money LineAmount(const Record& line)
{
    // A 单价 of 12.50 and a 数量 of 3 give 37.50.
    return line.money(QStringLiteral("单价")).times(line.integer(QStringLiteral("数量")));
}

Money AmountOfText(const QString& text)
{
    return Money::parse(text).value_or(Money());
}

// "100.00" moved by -30.00 gives "70.00"; an empty field counts as 0, so moving it by 50.00 gives
// "50.00".
QString MovedAmountText(const QString& text, Money delta)
{
    return (AmountOfText(text) + delta).text();
}

void SaveShootGoods(const QString& customerNo, const QString& card, Money receivable, Money received, Money owed)
{
    const QString member = card.trimmed();
    // The same issued test limits both the delete and the copy back. With three package lines, one
    // of them issued, two are deleted and two written, leaving three; without it on the copy, the
    // issued line would be stored twice.
    const Params unissued{{QStringLiteral("客户编号"), customerNo}, {QStringLiteral("出库"), false}};
    const Params notIssuedInWork{{QStringLiteral("出库"), false}};
    Transaction tx(DM().mainADOC);
    // Comes before the deletes, so a missing order is refused while its goods lines are untouched.
    RequireOrder(customerNo);
    DM().remove(kPackageLines, unissued);
    DM().remove(kReplacedLines, {{QStringLiteral("客户编号"), customerNo}});
    DM().remove(kExtraLines, unissued);
    Params fresh = freshLineState();
    DM().copyRows(kPackageWork, kPackageLines, withOrder(customerNo, member, fresh), notIssuedInWork);
    // Replaced lines carry no issued state: they are deleted and copied whole, without the fresh
    // state the other two kinds get.
    DM().copyRows(kReplacedWork, kReplacedLines, withOrder(customerNo, member));
    DM().copyRows(kExtraWork, kExtraLines, withOrder(customerNo, member, fresh), notIssuedInWork);
    DM().updateOne(QStringLiteral("摄影流程"),
                   {{QStringLiteral("应收款"), receivable},
                    {QStringLiteral("已收款"), received},
                    {QStringLiteral("欠款"), owed}},
                   {{QStringLiteral("客户编号"), customerNo}});
    tx.commit();
}

Printout ShootReprintReceipt(const ShootReprint& s)
{
    ReceiptValues v;
    v.studioName = StudioName;
    v.phone = StudioPhone();
    v.paymentItem = ShootText::PackageTopUpItem;
    v.bride = s.bride.trimmed();
    v.groom = s.groom.trimmed();
    v.card = s.card.trimmed();
    v.customerNo = s.customerNo.trimmed();
    v.package = s.package;
    v.amount = s.packageTopUps;
    v.staff = s.staff;
    v.paymentDate = s.shootDateText;
    v.operatorName = CurrentOperator;
    Printout r = PaymentReceipt(v);
    // Set after PaymentReceipt has built the page, so that this text is the one that stays.
    r.setText(QStringLiteral("QRLabel9"), QStringLiteral("欠款：") + s.owedText);  // as the window shows it
    return r;
}

} // namespace pelm
