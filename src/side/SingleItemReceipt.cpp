/*
 * Puts one pickup payment on the shared payment receipt, then sets the name and phone lines on the
 * finished printout.
 */
#include "SingleItemReceipt.h"

#include "Session.h"
#include "Values.h"
#include "YyreportForm.h"

namespace pelm {

Printout SingleItemPickupReceipt(const PickupPayment& p, const QString& studioPhone, const QDateTime& printedAt)
{
    ReceiptValues v;
    v.studioName = StudioName;
    v.phone = studioPhone;
    v.paymentItem = QStringLiteral("单项业务");
    v.customerNo = p.customerNo;
    v.amount = p.amount;
    // A debt of 500 before a payment of 200 prints 300 as still owed.
    v.owed = (p.owedBefore - p.amount);
    v.staff = p.staff;
    v.paymentDate = dateText(p.date);
    v.operatorName = CurrentOperator;
    v.printedAt = printedAt;
    Printout r = PaymentReceipt(v);
    // Has to follow PaymentReceipt(), which creates the printout these labels belong to.
    r.setText(QStringLiteral("QRLabel3"), QStringLiteral("客户姓名：") + p.customerName);
    r.setText(QStringLiteral("QRLabel4"), QStringLiteral("联系电话：") + p.customerPhone);
    return r;
}

} // namespace pelm
