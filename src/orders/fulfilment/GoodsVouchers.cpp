/*
 * Fills the values of the goods vouchers and of the payment receipt and hands them to the printing
 * functions. The three goods vouchers share headOf, which joins what the window shows with money
 * and contacts from the stored order; each then adds its own two dates and its choice of goods
 * lines. The receipt takes its order and payment details from the payment row alone.
 */
#include "GoodsVouchers.h"

#include "Clock.h"
#include "PelmarDM.h"
#include "Session.h"
#include "Values.h"
#include "YyreportForm.h"

namespace pelm {

namespace {

// The head every voucher of these windows writes from the window and the stored order.
VoucherValues headOf(const ShownOrder& shown, const std::optional<Record>& order, const QString& voucherName)
{
    VoucherValues v;
    v.studioName = StudioName;
    v.phone = StudioPhone();
    v.voucherName = voucherName;
    v.card = shown.card;
    v.customerNo = shown.customerNo;
    v.package = shown.package;
    v.sample = shown.sample;
    v.groom = shown.groom;
    v.bride = shown.bride;
    v.weddingDate = shown.weddingOn;
    // Without a stored order these fields keep their defaults, while the part of the head taken
    // from the window is still printed.
    if (order) {
        v.orderStaff = order->text(QStringLiteral("制单人"));
        v.groomPhone = order->text(QStringLiteral("男宾手机"));
        v.receivable = order->money(QStringLiteral("应收款"));
        v.received = order->money(QStringLiteral("已收款"));
        v.owed = order->money(QStringLiteral("欠款"));
    }
    return v;
}

std::optional<Record> storedOrder(const QString& customerNo)
{
    return DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), customerNo}});
}

} // namespace

Printout UnfinishedGoodsVoucher(const ShownOrder& shown, const std::vector<Record>& packageWork,
                                const std::vector<Record>& extraWork)
{
    // Kept in a variable because the order is needed twice, for the head and for the pickup date.
    const auto order = storedOrder(shown.customerNo);
    VoucherValues v = headOf(shown, order, QStringLiteral("取件凭证"));
    v.firstDate = QStringLiteral("选片:") + shown.selectedOn;
    // With no stored order the label 取件: stands with nothing after it.
    v.secondDate = QStringLiteral("取件:") + (order ? order->field(QStringLiteral("取件时间")).asDateText() : QString());
    // The test keeps lines whose 已完成 is clear: of three lines with one marked done, two are
    // printed.
    const auto unfinished = [](const Record& r) { return !r.boolean(QStringLiteral("已完成")); };
    v.packageGoods = VoucherLines(packageWork, unfinished);
    v.extraGoods = VoucherLines(extraWork, unfinished);
    return VoucherSlip(v);
}

Printout NextPickupVoucher(const ShownOrder& shown, const std::vector<Record>& packageWork,
                           const std::vector<Record>& extraWork)
{
    // Unlike the unfinished goods voucher, this one needs the stored order for the head only,
    // since its second date is the current day.
    VoucherValues v = headOf(shown, storedOrder(shown.customerNo), QStringLiteral("下次取件凭证"));
    v.firstDate = QStringLiteral("选片:") + shown.selectedOn;
    v.secondDate = QStringLiteral("取件:") + dateText(today());
    // Goes by 取件, not 已完成, so a line that is finished but not yet handed over is still listed.
    const auto notPicked = [](const Record& r) { return !r.boolean(QStringLiteral("取件")); };
    v.packageGoods = VoucherLines(packageWork, notPicked);
    v.extraGoods = VoucherLines(extraWork, notPicked);
    return VoucherSlip(v);
}

std::optional<Printout> BookingVoucherReprint(const ShownOrder& shown, const std::vector<VoucherLine>& packageLines,
                                              const std::vector<VoucherLine>& extraLines)
{
    const auto order = storedOrder(shown.customerNo);
    // The one goods voucher here that is refused without a stored order; the others print with an
    // incomplete head.
    if (!order)
        return std::nullopt;
    VoucherValues v = headOf(shown, order, QStringLiteral("预约凭证"));
    v.sample.clear();  // "选样:" alone
    v.firstDate = QStringLiteral("预约:") + shown.bookedOn;
    v.secondDate = QStringLiteral("拍照:") + shown.shotOn;
    // The lines arrive ready for print and are taken whole, with no test for finished or collected
    // goods.
    v.packageGoods = packageLines;
    v.extraGoods = extraLines;
    return VoucherSlip(v);
}

// Names, card and amounts all come from the row passed in, so the caller must have a current row.
// Only the operator is passed separately: whoever reprints the receipt, while 门市人员 stays the one
// recorded with the payment.
Printout ReceiptReprint(const Record& payment, const QString& operatorName)
{
    ReceiptValues v;
    v.studioName = StudioName;
    v.phone = StudioPhone();
    v.package = payment.text(QStringLiteral("套系名称"));
    v.paymentItem = payment.text(QStringLiteral("交款项目"));
    v.bride = payment.text(QStringLiteral("女宾姓名"));
    v.groom = payment.text(QStringLiteral("男宾姓名"));
    v.card = payment.text(QStringLiteral("会员卡号"));
    v.customerNo = payment.text(QStringLiteral("客户编号"));
    v.amount = payment.money(QStringLiteral("金额"));
    v.owed = payment.money(QStringLiteral("欠款"));
    v.staff = payment.text(QStringLiteral("门市人员"));
    v.paymentDate = payment.field(QStringLiteral("交款时间")).asDateText();
    v.operatorName = operatorName;
    return PaymentReceipt(v);
}

} // namespace pelm
