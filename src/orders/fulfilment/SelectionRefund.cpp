/*
 * Takes a refund on an order from entry to paper: CheckRefund tests what was typed, RecordRefund
 * posts it to the ledger and the order together, and RefundVoucher builds the printout without
 * writing anything. RecordRefund doesn't repeat the tests, so CheckRefund has to pass first.
 */
#include "SelectionRefund.h"

#include "PelmarDM.h"
#include "OrderContext.h"
#include "Session.h"
#include "Values.h"
#include "YyreportForm.h"

namespace pelm {

Check CheckRefund(const QString& staff, Money amount)
{
    if (staff.isEmpty())
        return Refusal{RefundText::StaffEmpty, Icon::Error, QStringLiteral("ComboBox1"), {}};
    if (amount.isZero())
        return Refusal{RefundText::AmountZero, Icon::Error, QStringLiteral("CurrencyEdit1"), {}};
    return std::nullopt;
}

RefundPosted RecordRefund(const QString& customerNo, const QString& card, Money amount, const QDate& refundedOn,
                          const QString& staff, const QString& operatorName)
{
    Transaction tx(DM().mainADOC);
    const Record order = RequireOrder(customerNo);
    DM().insert(QStringLiteral("交款明细"), {
        {QStringLiteral("会员编号"), card},
        {QStringLiteral("客户编号"), customerNo},
        {QStringLiteral("交款项目"), RefundText::Item},
        {QStringLiteral("金额"), -amount},
        {QStringLiteral("交款时间"), dateValue(refundedOn)},
        {QStringLiteral("门市人员"), staff},
        {QStringLiteral("业绩项目"), QStringLiteral("二次业绩")},
        {QStringLiteral("操作人员"), operatorName},
    });
    RefundPosted posted;
    // Refunding 100 on an order with 800 received and 200 owed leaves 700 and 300, so the two
    // still add up to 1000. An amount of −100 gives 900 and 100.
    posted.owedAfter = order.money(QStringLiteral("欠款")) + amount;
    DM().updateOne(QStringLiteral("摄影流程"),
                   {{QStringLiteral("已收款"), order.money(QStringLiteral("已收款")) - amount},
                    {QStringLiteral("欠款"), posted.owedAfter}},
                   {{QStringLiteral("客户编号"), customerNo}});
    tx.commit();
    return posted;
}

Printout RefundVoucher(const RefundVoucherValues& v)
{
    ReceiptValues r;
    r.studioName = StudioName;
    r.phone = StudioPhone();
    r.refund = true;
    r.package = v.package;
    r.bride = v.bride;
    r.groom = v.groom;
    r.card = v.card;
    r.customerNo = v.customerNo;
    r.amount = v.amount;
    r.owed = v.owedAfter;
    r.staff = v.staff;
    r.paymentDate = v.refundDateText;
    r.operatorName = CurrentOperator;
    Printout p = PaymentReceipt(r);
    // Set after PaymentReceipt has built the page, so this is the text QRLabel7 keeps.
    p.setText(QStringLiteral("QRLabel7"), QStringLiteral("退费项目：") + RefundText::Item);
    return p;
}

} // namespace pelm
