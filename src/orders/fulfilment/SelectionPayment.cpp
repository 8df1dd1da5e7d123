/*
 * Checks and records the payment made at selection and builds its receipt. Dates and counts arrive
 * as typed text; CheckSelectionPayment turns the first bad one into a message with the field to
 * focus. RecordSelectionPayment repeats that check before parsing, then writes the ledger row, the
 * order's flow row and its goods lines in one transaction. SelectionReceipt is a separate step
 * that works from values the caller supplies.
 */
#include "SelectionPayment.h"

#include "DbError.h"
#include "PelmarDM.h"
#include "OrderContext.h"
#include "Session.h"
#include "Values.h"
#include "YyreportForm.h"

#include <limits>

namespace pelm {

namespace {

Refusal fieldError(const char* message, const char* focus)
{
    return Refusal{QString::fromUtf8(message), Icon::Error, QString::fromLatin1(focus), {}};
}

// A count as typed: '' is 0; digits only, small enough for the column.
std::optional<int> countOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    // Parsed as 64 bits so that 3000000000 is seen as too large instead of being cut down by the
    // cast.
    const qlonglong n = t.toLongLong(&ok);
    if (!ok || n < 0 || n > std::numeric_limits<int>::max())
        return std::nullopt;
    // toLongLong also accepts a sign, so "+5" and "-0" get this far and are refused here.
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return static_cast<int>(n);
}

} // namespace

QString SelectionPhotographer(const QString& customerNo)
{
    const auto staff = DM().ADOQ_pzfwryxx.first({{QStringLiteral("khbh"), customerNo}});
    return staff ? staff->text(QStringLiteral("摄影师")) : QString();
}

Check CheckSelectionPayment(const SelectionPayment& p)
{
    if (!parseDateText(p.selectedOnText).isValid())
        return fieldError("选片时间不能为空！", "DateEdit1");
    if (p.staff.isEmpty())
        return fieldError("二次人员不能为空！", "ComboBox1");
    if (!parseDateText(p.pickupOnText).isValid())
        return fieldError("取件时间不能为空！", "DateEdit3");
    // Tests whether a count exists, not its value: an empty field or "0" passes, "2.5" or "-3" is
    // refused.
    if (!countOf(p.extraGiftText))
        return fieldError("套系外赠送张数必须是整数！", "Edit3");
    if (!countOf(p.soldText))
        return fieldError("摄影师卖片张数必须是整数！", "Edit4");
    return std::nullopt;
}

SelectionPaid RecordSelectionPayment(const SelectionPayment& p)
{
    // Throws before the transaction opens, and guarantees that both dates are valid and both
    // countOf results below hold a value.
    if (Check refused = CheckSelectionPayment(p))
        throw UserError(refused->message);
    SelectionPaid paid;
    paid.selectedOn = parseDateText(p.selectedOnText);
    paid.pickupOn = parseDateText(p.pickupOnText);
    paid.extraGifts = *countOf(p.extraGiftText);
    paid.sold = *countOf(p.soldText);
    paid.runningTotal = p.priorTotal + p.amount;
    paid.staff = p.staff;
    const Params ofOrder{{QStringLiteral("客户编号"), p.customerNo}};

    Transaction tx(DM().mainADOC);
    // Read inside the transaction, so the new totals start from the stored order and not from
    // figures in a window. With 1000 received and 800 owed, an amount of 300 writes 1300 and 500.
    const Record order = RequireOrder(p.customerNo);
    // A selection without money leaves no ledger row, but the flow row and the pickup dates are
    // still written.
    if (!p.amount.isZero()) {
        DM().insert(QStringLiteral("交款明细"), {
            {QStringLiteral("会员编号"), p.card},
            {QStringLiteral("客户编号"), p.customerNo},
            {QStringLiteral("交款项目"), SelectionPaymentText::Item},
            {QStringLiteral("金额"), p.amount},
            {QStringLiteral("交款时间"), dateValue(p.paidOn)},
            {QStringLiteral("门市人员"), p.staff},
            {QStringLiteral("业绩项目"), QStringLiteral("二次业绩")},
            {QStringLiteral("操作人员"), p.operatorName},
        });
    }
    DM().updateOne(QStringLiteral("摄影流程"),
                   {{QStringLiteral("选片"), true},
                    {QStringLiteral("赠送张数"), paid.extraGifts},
                    {QStringLiteral("选片张数"), paid.sold},
                    {QStringLiteral("选片时间"), dateValue(paid.selectedOn)},
                    {QStringLiteral("二次制单"), p.staff},
                    {QStringLiteral("取件时间"), dateValue(paid.pickupOn)},
                    {QStringLiteral("选片收款"), paid.runningTotal},
                    {QStringLiteral("已收款"), order.money(QStringLiteral("已收款")) + p.amount},
                    {QStringLiteral("欠款"), order.money(QStringLiteral("欠款")) - p.amount},
                    {QStringLiteral("选片收款人"), p.staff}},
                   ofOrder);
    // The filter is the order alone, so all its goods lines take this pickup date, replacing dates
    // set on single lines.
    for (const char* lines : {"摄影套系商品", "摄影增加商品"})
        DM().update(QString::fromUtf8(lines), {{QStringLiteral("取件日期"), dateValue(paid.pickupOn)}}, ofOrder);
    tx.commit();
    return paid;
}

// The debt is printed as given, so the caller has to pass the figure that holds after the payment.
Printout SelectionReceipt(const SelectionReceiptValues& v)
{
    ReceiptValues r;
    r.studioName = StudioName;
    r.phone = StudioPhone();
    r.package = v.package;
    r.paymentItem = SelectionPaymentText::Item;
    r.bride = v.bride;
    r.groom = v.groom;
    r.card = v.card;
    r.customerNo = v.customerNo;
    r.amount = v.amount;
    r.owed = v.owed;
    r.staff = v.staff;
    r.paymentDate = v.paymentDateText;
    r.operatorName = CurrentOperator;
    return PaymentReceipt(r);
}

} // namespace pelm
