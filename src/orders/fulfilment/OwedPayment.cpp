/*
 * Takes in the balance a customer pays at pickup and makes the receipt for it. A caller runs
 * CheckOwedPayment first, because RecordOwedPayment does not test the staff or the performance
 * class itself, and then hands the balance it returns to OwedPaymentReceipt. The stored order, not
 * the figure shown in the window, is the base of the arithmetic.
 */
#include "OwedPayment.h"

#include "DbError.h"
#include "PelmarDM.h"
#include "Session.h"
#include "Values.h"
#include "YyreportForm.h"

namespace pelm {

Check CheckOwedPayment(const OwedPayment& p)
{
    if (p.staff.isEmpty())
        return Refusal{OwedPaymentText::StaffEmpty, Icon::Error, QStringLiteral("ComboBox1"), {}};
    if (p.performance.isEmpty())
        return Refusal{OwedPaymentText::PerformanceEmpty, Icon::Error, QStringLiteral("ComboBox2"), {}};
    return std::nullopt;
}

Money RecordOwedPayment(const OwedPayment& p)
{
    Transaction tx(DM().mainADOC);
    // Read inside the transaction, so that the new totals build on the figures stored at this
    // moment and not on p.owed.
    const auto order = DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), p.customerNo}});
    if (!order)
        throw UserError(QStringLiteral("没有找到该客户的定单，补款没有保存。"));
    const Money owed = order->money(QStringLiteral("欠款"));
    // Leaves before the first write, so there is nothing to commit.
    if (p.amount.isZero())
        return owed;
    DM().insert(QStringLiteral("交款明细"), {{QStringLiteral("会员编号"), p.card},
                                             {QStringLiteral("客户编号"), p.customerNo},
                                             {QStringLiteral("交款项目"), OwedPaymentText::Item},
                                             {QStringLiteral("金额"), p.amount},
                                             {QStringLiteral("交款时间"), p.paidOn},
                                             {QStringLiteral("门市人员"), p.staff},
                                             {QStringLiteral("业绩项目"), p.performance},
                                             {QStringLiteral("操作人员"), p.operatorName}});
    // With 300 stored as 欠款 and 120 paid, 180 is left; with 0 stored and -50 handed back, 50 is
    // owed. The ledger row and the order's totals move by the same amount and so stay in step.
    const Money owedAfter = owed - p.amount;
    DM().updateOne(QStringLiteral("摄影流程"),
                   {{QStringLiteral("取件收款"), order->money(QStringLiteral("取件收款")) + p.amount},
                    {QStringLiteral("已收款"), order->money(QStringLiteral("已收款")) + p.amount},
                    {QStringLiteral("欠款"), owedAfter}},
                   {{QStringLiteral("客户编号"), p.customerNo}});
    tx.commit();
    return owedAfter;
}

Printout OwedPaymentReceipt(const OwedPayment& p, Money owedAfter)
{
    ReceiptValues v;
    v.studioName = StudioName;
    v.phone = StudioPhone();
    v.package = p.package;
    v.paymentItem = OwedPaymentText::Item;
    v.bride = p.bride;
    v.groom = p.groom;
    v.card = p.card;
    v.customerNo = p.customerNo;
    v.amount = p.amount;
    v.owed = owedAfter;
    v.staff = p.staff;
    v.paymentDate = dateText(p.paidOn);
    v.operatorName = p.operatorName;
    return PaymentReceipt(v);
}

} // namespace pelm
