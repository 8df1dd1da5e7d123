/*
 * Cancels an order either by voiding it, which keeps an emptied order row and books the refund, or
 * by deleting it along with its payments. Both ways share the same start and end: the refusals are
 * checked again inside the transaction, the order is read, and after the branch its dependent rows
 * are removed before the commit. The slip is built separately from values passed in, so it does
 * not need the order's rows, which may be gone by then.
 */
#include "Cancellation.h"

#include "DbError.h"
#include "PelmarDM.h"
#include "Session.h"
#include "Values.h"
#include "YyreportForm.h"

namespace pelm {

namespace {

bool anyLineIssued(const QString& customerNo)
{
    // One issued line in either table is enough, so the query stops at the first row. Replaced
    // goods are not asked about, since they were taken out of the package.
    return DM().firstOf(QStringLiteral("select 1 from [摄影套系商品] where [客户编号]=:khbh and [出库]<>0 "
                                       "union all select 1 from [摄影增加商品] where [客户编号]=:khbh and [出库]<>0 limit 1"),
                        {{QStringLiteral("khbh"), customerNo}})
        .has_value();
}

} // namespace

Check CheckCancellation(const QString& customerNo, Money refund)
{
    if (anyLineIssued(customerNo))
        return Refusal{CancellationText::GoodsIssued, Icon::Exclamation, {}, {}};
    if (refund.isNegative())
        return Refusal{CancellationText::RefundNegative, Icon::Error, QStringLiteral("CurrencyEdit1"), {}};
    return std::nullopt;
}

void CancelOrder(const OrderContext& order, const CancellationEntry& e)
{
    const QString& no = order.CustomerNo;
    const QString card = order.MemberCardNo.trimmed();
    const Money refund = e.refund;
    const Params ofOrder{{QStringLiteral("客户编号"), no}};

    Transaction tx(DM().mainADOC);
    // The dialog's earlier check may be out of date, as goods can be issued while the question is
    // on screen. Here a refusal becomes an exception, which leaves before the first write.
    if (Check refused = CheckCancellation(no, refund))
        throw UserError(refused->message);
    // Read before either branch changes the order. It makes a missing order stop both kinds of
    // cancellation, and it supplies the staff name for the refund's ledger row.
    const Record stored = RequireOrder(no);
    if (e.voidOrder) {
        // Because the row stays, its number remains held in 摄影流程 and NextBookingNumber does not
        // hand it out again. Clearing 预约 also means that the order no longer counts as the card's
        // open one.
        DM().updateOne(QStringLiteral("摄影流程"),
                       {{QStringLiteral("预约"), false},
                        {QStringLiteral("拍照"), false},
                        {QStringLiteral("选片"), false},
                        {QStringLiteral("取件"), false},
                        {QStringLiteral("应收款"), 0.0},
                        {QStringLiteral("已收款"), 0.0},
                        {QStringLiteral("欠款"), 0.0},
                        {QStringLiteral("推荐人员"), QString()}},
                       ofOrder);
        // The earlier payments stay in the ledger and the refund is set against them with a minus
        // sign: a deposit of 500 and a refund of 300 leave rows of 500 and -300, which sum to 200.
        if (!refund.isZero())
            DM().insert(QStringLiteral("交款明细"), {{QStringLiteral("会员编号"), card},
                                                     {QStringLiteral("客户编号"), no},
                                                     {QStringLiteral("交款项目"), CancellationText::LedgerItem},
                                                     {QStringLiteral("金额"), -refund},
                                                     {QStringLiteral("交款时间"), e.date},
                                                     {QStringLiteral("门市人员"), stored.text(QStringLiteral("制单人"))},
                                                     {QStringLiteral("业绩项目"), OrderText::FirstPayment},
                                                     {QStringLiteral("操作人员"), CurrentOperator}});
        // The two reasons may be the same; each chosen one is a row of the cancellation statistics.
        for (const QString& reason : {e.reason1, e.reason2})
            if (!reason.isEmpty())
                DM().insert(QStringLiteral("退单客户"), {{QStringLiteral("会员卡号"), card},
                                                         {QStringLiteral("客户编号"), no},
                                                         {QStringLiteral("退单原因"), reason},
                                                         {QStringLiteral("退单备注"), e.note.trimmed()},
                                                         {QStringLiteral("退单日期"), e.date}});
    } else {
        // The payments go with the order, so no offsetting refund row is written; the entry's
        // refund, date, note and reasons are not stored in this branch.
        DM().remove(QStringLiteral("摄影流程"), ofOrder);
        DM().remove(QStringLiteral("交款明细"), ofOrder);
    }
    // 拍摄需求 and 客户调查 are not in this list, so their rows outlive the order. That is why
    // BookingNumberHeld looks in those tables too.
    for (const char* table : {"客户状态", "拍照服务人员", "摄影套系商品", "摄影替换商品", "摄影增加商品"})
        DM().remove(QString::fromUtf8(table), ofOrder);
    tx.commit();
}

Printout CancellationSlip(const OrderContext& order, const QString& orderTaker, Money refund, const QDate& date)
{
    ReceiptValues v;
    v.studioName = StudioName;
    v.phone = StudioPhone();
    v.refund = true;  // 退款金额, 退款大写, 退款日期
    v.paymentItem = CancellationText::LedgerItem;
    v.bride = order.BrideName;
    v.groom = order.GroomName;
    v.card = order.MemberCardNo;
    v.customerNo = order.CustomerNo;
    v.package = order.PackageName;
    // Positive on the slip, although the ledger stores the same refund as a negative amount.
    v.amount = refund;
    v.owed = Money();
    v.staff = orderTaker;
    v.paymentDate = dateText(date);
    v.operatorName = CurrentOperator;
    Printout slip = PaymentReceipt(v);
    // Has to follow PaymentReceipt, since it replaces the title on the printout which that call
    // returns.
    slip.setText(QStringLiteral("QRLabel1"), StudioName + QStringLiteral("收款凭证"));  // the form's own title
    return slip;
}

} // namespace pelm
