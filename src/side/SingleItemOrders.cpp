/*
 * Writes single-item orders with their goods lines, ledger rows, sales rows and stock changes.
 * CheckSingleItemOrder judges the page as typed and must pass before SaveSingleItemOrder turns it
 * into rows; RecordPickupPayment later changes the stored amounts and can end the order. Saving,
 * cancelling and paying each run in one transaction that ends with commit(), so an exception on
 * the way leaves before anything is committed. The customer number ties the rows of all these
 * tables together.
 */
#include "SingleItemOrders.h"

#include "Clock.h"
#include "CustomerNumbers.h"
#include "DbError.h"
#include "PelmarDM.h"
#include "Session.h"
#include "Values.h"

namespace pelm {

namespace {

namespace T = SingleItemText;

Refusal refusal(const QString& message, const char* focus, Icon icon = Icon::Error)
{
    return Refusal{message, icon, QString::fromLatin1(focus), {}};
}

// Deposits and pickup payments share this form, so 交款项目 and 业绩项目 do not tell them apart. The
// member number stays blank, and the operator is whoever is current at the time of writing.
Params ledgerRow(const QString& customerNo, Money amount, const QDate& day, const QString& staff)
{
    return {{QStringLiteral("会员编号"), QString()},
            {QStringLiteral("客户编号"), customerNo},
            {QStringLiteral("交款项目"), T::LedgerItem},
            {QStringLiteral("金额"), amount},
            {QStringLiteral("交款时间"), day},
            {QStringLiteral("门市人员"), staff},
            {QStringLiteral("业绩项目"), T::LaterPayment},
            {QStringLiteral("操作人员"), CurrentOperator}};
}

} // namespace

std::vector<SingleItemLine> SingleItemLinesOf(const std::vector<Record>& rows)
{
    std::vector<SingleItemLine> lines;
    lines.reserve(rows.size());
    for (const Record& r : rows)
        lines.push_back({r.text(QStringLiteral("商品编号")), r.text(QStringLiteral("商品名称")), r.money(QStringLiteral("单价")),
                         static_cast<int>(r.integer(QStringLiteral("数量"))), r.text(QStringLiteral("服务人员"))});
    return lines;
}

Money SingleItemReceived(Money deposit, Money pickupPaid)
{
    return deposit + pickupPaid;
}

// With a receivable of 500, a deposit of 200 and 400 paid at pickup, 600 was received and the
// result is -100.
Money SingleItemOwed(Money receivable, Money received)
{
    return receivable - received;
}

// True does not mean that there is a date: blank text also returns true, with an invalid date. A
// caller that needs a day must test isValid() or refuse blank text first.
bool ParseSingleItemDate(const QString& text, QDate* date)
{
    *date = QDate();
    if (text.trimmed().isEmpty())
        return true;
    *date = parseDateText(text);
    return date->isValid();
}

Check CheckSingleItemOrder(SingleItemAction action, const SingleItemPage& p, int lineCount)
{
    if (p.name.trimmed().isEmpty())
        return refusal(T::NameEmpty, "Edit1");
    if (p.staff.trimmed().isEmpty())
        return refusal(T::StaffEmpty, "ComboBox2");
    // Tested here for the slip only; a save tests it further down. With both dates blank a slip
    // therefore reports the deposit date, but a save reports the pickup date.
    if (p.depositDate.trimmed().isEmpty() && action == SingleItemAction::Slip)
        return refusal(T::DepositDateEmpty, "DateEdit1");
    if (p.pickupDate.trimmed().isEmpty())
        return refusal(T::PickupDateEmpty, "DateEdit2");
    if (action == SingleItemAction::Save) {
        // A save deletes an existing order's lines first: both dates must read before it starts.
        // The deposit's day dates the ledger row, so it must be there as well.
        QDate day;
        if (p.depositDate.trimmed().isEmpty())
            return refusal(T::DepositDateEmpty, "DateEdit1");
        // Blank text was refused above, so a true result here does mean a valid date.
        if (!ParseSingleItemDate(p.depositDate, &day))
            return refusal(T::DepositDateInvalid, "DateEdit1");
        if (!ParseSingleItemDate(p.pickupDate, &day))
            return refusal(T::PickupDateInvalid, "DateEdit2");
    }
    if (lineCount <= 0)
        return Refusal{T::NoLines, Icon::Exclamation, QString(), {}};
    return std::nullopt;
}

QString NextSingleItemNumber()
{
    return NextCustomerNumber(T::Table, T::Prefix);
}

Money StoredSingleItemReceivable(const QString& customerNo)
{
    return DM().moneySum(QStringLiteral("select sum([单价]*[数量]) from [单项收入明细] where [客户编号]=:khbh"),
                         {{QStringLiteral("khbh"), customerNo}});
}

QString SaveSingleItemOrder(const SingleItemPage& p, const std::vector<SingleItemLine>& lines, bool isNewOrder,
                            const QString& customerNo)
{
    QDate depositDay;
    QDate pickupDay;
    // The isValid() tests are needed besides the parse results, since a blank date parses as true
    // and would otherwise be stored as no date.
    if (!ParseSingleItemDate(p.depositDate, &depositDay) || !depositDay.isValid()
        || !ParseSingleItemDate(p.pickupDate, &pickupDay) || !pickupDay.isValid())
        throw UserError(T::PickupDateInvalid);  // CheckSingleItemOrder refuses every such page first
    if (!isNewOrder && customerNo.trimmed().isEmpty())
        throw UserError(T::SavedOrderMissing);

    // The receivable comes from the page and is not summed again from the lines, so the caller
    // must pass the two in agreement. For 500 with a 200 deposit and nothing paid at pickup, 300
    // is stored.
    const Money owed = SingleItemOwed(p.receivable, SingleItemReceived(p.deposit, p.pickupPaid));
    // These columns are written for new and existing orders alike; a column that a later save must
    // leave alone belongs in the new-order branch below.
    Params values{
        {QStringLiteral("客户姓名"), p.name.trimmed()},
        {QStringLiteral("客户电话"), p.phone.trimmed()},
        {QStringLiteral("客户地址"), p.address.trimmed()},
        {QStringLiteral("客户欠款"), owed},
        {QStringLiteral("定金收款"), p.deposit},
        {QStringLiteral("定金收款时间"), depositDay},
        {QStringLiteral("取件收款"), p.pickupPaid},
        {QStringLiteral("取件日期"), pickupDay},
        {QStringLiteral("门市人员"), p.staff},
        {QStringLiteral("备注"), p.remark.trimmed()},
    };

    Transaction tx(DM().mainADOC);
    QString number = customerNo;
    if (isNewOrder) {
        // The number after the newest row now, whatever the page offered when it opened.
        number = NextSingleItemNumber();
        values.push_back({QStringLiteral("客户编号"), number});
        values.push_back({QStringLiteral("取件收款时间"), QVariant()});
        values.push_back({QStringLiteral("是否已经取走"), false});
        DM().insert(T::Table, values);
    } else {
        // The update count shows whether the order still exists. Throwing on 0 before the lines
        // are touched keeps lines from being written under a number that has no order row.
        if (DM().update(T::Table, values, {{QStringLiteral("客户编号"), number}}) == 0)
            throw UserError(T::SavedOrderMissing);
        // The old lines are replaced, not compared, so the caller must pass the complete list; a
        // line left out is gone after the save.
        DM().remove(T::LinesTable, {{QStringLiteral("客户编号"), number}});
    }
    for (const SingleItemLine& l : lines)
        DM().insert(T::LinesTable, {{QStringLiteral("客户编号"), number},
                                    {QStringLiteral("商品编号"), l.code},
                                    {QStringLiteral("商品名称"), l.name},
                                    {QStringLiteral("单价"), l.unitPrice},
                                    {QStringLiteral("数量"), l.quantity},
                                    {QStringLiteral("服务人员"), l.staff}});
    // Posting on every save would enter the same deposit in the ledger again each time an order is
    // edited.
    if (isNewOrder && !p.deposit.isZero())
        DM().insert(QStringLiteral("交款明细"), ledgerRow(number, p.deposit, depositDay, p.staff));
    tx.commit();
    return number;
}

bool CancelSingleItemOrder(const QString& customerNo)
{
    if (customerNo.trimmed().isEmpty())
        return false;
    const Params where{{QStringLiteral("客户编号"), customerNo}};
    Transaction tx(DM().mainADOC);
    DM().remove(T::LinesTable, where);
    // Only this count decides the result: leftover lines or ledger rows without an order row are
    // still deleted, yet the function returns false.
    const int deleted = DM().remove(T::Table, where);
    DM().remove(QStringLiteral("交款明细"), where);
    tx.commit();
    return deleted > 0;
}

PickupResult RecordPickupPayment(const PickupPayment& p)
{
    if (p.customerNo.trimmed().isEmpty())
        throw UserError(T::OrderMissing);
    const Money amount = p.amount;
    const Params where{{QStringLiteral("客户编号"), p.customerNo}};

    Transaction tx(DM().mainADOC);
    // Both modes work from the stored amounts, not from what a list or the page showed.
    const auto order = DM().ADOQ_dxsrkhbhxx.first({{QStringLiteral("khbh"), p.customerNo}});
    if (!order)
        throw UserError(T::OrderMissing);
    PickupResult result;
    // With 300 owed and 0 paid at pickup, an amount of 350 gives -50 and 350. The two move by the
    // same amount in opposite directions, so their sum stays the same.
    result.owed = order->money(QStringLiteral("客户欠款")) - amount;
    result.pickupPaid = order->money(QStringLiteral("取件收款")) + amount;

    // A zero amount skips only the ledger row. The order is still updated below, so a customer who
    // owes nothing can collect the goods and have the order ended.
    if (!amount.isZero())
        DM().insert(QStringLiteral("交款明细"), ledgerRow(p.customerNo, amount, p.date, p.staff));
    Params values{{QStringLiteral("客户欠款"), result.owed},
                  {QStringLiteral("取件收款"), result.pickupPaid},
                  {QStringLiteral("取件收款时间"), p.date}};
    // In mode 1 an unticked box writes false; in mode 2 the flag is not among the values and keeps
    // its stored state.
    if (p.mode == kPickupFromOrderPage)
        values.push_back({QStringLiteral("是否已经取走"), p.endPickup});
    DM().update(T::Table, values, where);

    // Sales rows and stock belong to the handing over of the goods, so arrears paid later in mode
    // 2 do not take them off the stock again.
    if (p.mode == kPickupFromOrderPage && p.endPickup) {
        // The sales rows carry the current day, while the ledger row and 取件收款时间 carry the date of
        // the payment.
        const QDate day = today();
        const QString staff = p.staff.trimmed();
        for (const SingleItemLine& l : SingleItemLinesOf(DM().ADOQ_dxsrmxkhbhxx.all({{QStringLiteral("khbh"), p.customerNo}}))) {
            // Read line by line: two lines of one goods item each take their quantity off the stock.
            const auto goods = DM().ADOQ_spbhxx.first({{QStringLiteral("spbh"), l.code}});
            DM().insert(QStringLiteral("销售单明细"), {{QStringLiteral("销售日期"), day},
                                                       {QStringLiteral("商品编号"), l.code},
                                                       {QStringLiteral("商品名称"), l.name},
                                                       {QStringLiteral("数量"), l.quantity},
                                                       {QStringLiteral("单价"), l.unitPrice},
                                                       {QStringLiteral("总金额"), l.amount()},
                                                       {QStringLiteral("客户编号"), p.customerNo},
                                                       {QStringLiteral("客户姓名"), p.customerName},
                                                       {QStringLiteral("门市人员"), staff},
                                                       {QStringLiteral("销售途径"), T::SalesChannel}});
            // With 10 in stock, two lines of the same item with quantities 2 and 3 store 8 and
            // then 5; a quantity read once before the loop would end at 7. When the item is no
            // longer found, its sales row stands and the stock step is skipped.
            if (goods && goods->text(QStringLiteral("商品属性")) == T::PhysicalGoods)
                DM().update(QStringLiteral("商品信息"),
                            {{QStringLiteral("数量"), goods->integer(QStringLiteral("数量")) - l.quantity}},
                            {{QStringLiteral("商品编号"), l.code}});
        }
    }
    tx.commit();
    return result;
}

// The two conditions are joined with and: radio 2 with a typed name lists only the orders not
// picked up whose customer name contains it. Any radio value other than 2 or 3 sets no condition
// on the flag.
Filter SingleItemQueryFilter(int radio, const QString& name)
{
    Filter f;
    if (radio == 2)
        f &= Filter::equals(QStringLiteral("是否已经取走"), 0);
    else if (radio == 3)
        f &= Filter::notEquals(QStringLiteral("是否已经取走"), 0);
    const QString typed = name.trimmed();
    if (!typed.isEmpty())
        f &= Filter::contains(QStringLiteral("客户姓名"), typed);
    return f;
}

} // namespace pelm
