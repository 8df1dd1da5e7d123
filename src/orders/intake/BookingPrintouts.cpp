/*
 * Turns a stored booking into its two printouts, a deposit receipt and a booking slip. Both start
 * from the order row read back from the database, so they show what was saved and need the save to
 * have finished first. Each copies that row's columns into a value struct and hands it to the
 * shared form builder; the slip also reads the order's goods lines. A number without an order row
 * gives no printout.
 */
#include "BookingPrintouts.h"

#include "PelmarDM.h"
#include "QjpzreportForm.h"
#include "Session.h"
#include "YyreportForm.h"

namespace pelm {

namespace {

std::optional<Record> savedOrder(const QString& customerNo)
{
    return DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), customerNo}});
}

// Every goods line of the order is listed on the booking slip.
std::vector<VoucherLine> linesOf(const QString& table, const QString& customerNo)
{
    // The table name is put into the SQL text because an identifier cannot be a bound parameter;
    // the customer number is bound.
    return VoucherLines(DM().allOf(QStringLiteral("select [商品名称],[数量] from [%1] where [客户编号]=:khbh order by [编号]").arg(table),
                                   {{QStringLiteral("khbh"), customerNo}}));
}

} // namespace

std::optional<Printout> BookingReceipt(const QString& customerNo, const QString& operatorName)
{
    const auto order = savedOrder(customerNo);
    if (!order)
        return std::nullopt;
    ReceiptValues v;
    v.studioName = StudioName;
    v.phone = StudioPhone();
    v.package = order->text(QStringLiteral("套系名称"));
    v.paymentItem = QStringLiteral("预约收款");
    v.bride = order->text(QStringLiteral("女宾姓名"));
    v.groom = order->text(QStringLiteral("男宾姓名"));
    v.card = order->text(QStringLiteral("会员编号"));
    v.customerNo = customerNo;
    // The receipt shows the booking deposit, not the order's total received, while the debt next
    // to it is whatever the order row holds at the moment of printing.
    v.amount = order->money(QStringLiteral("预约收款"));
    v.owed = order->money(QStringLiteral("欠款"));
    v.staff = order->text(QStringLiteral("制单人"));
    // The order's booking date, not the day of printing, so a later reprint carries the same date
    // unless the order changes.
    v.paymentDate = order->field(QStringLiteral("预约时间")).asDateText();
    v.operatorName = operatorName;
    return PaymentReceipt(v);
}

std::optional<Printout> BookingSlip(const QString& customerNo)
{
    const auto order = savedOrder(customerNo);
    if (!order)
        return std::nullopt;
    VoucherValues v;
    v.studioName = StudioName;
    v.phone = StudioPhone();
    v.voucherName = QStringLiteral("预约凭证");
    v.card = order->text(QStringLiteral("会员编号"));
    v.customerNo = customerNo;
    v.package = order->text(QStringLiteral("套系名称"));
    v.orderStaff = order->text(QStringLiteral("制单人"));
    v.receivable = order->money(QStringLiteral("应收款"));
    v.received = order->money(QStringLiteral("已收款"));
    v.owed = order->money(QStringLiteral("欠款"));
    v.groom = order->text(QStringLiteral("男宾姓名"));
    v.bride = order->text(QStringLiteral("女宾姓名"));
    v.groomPhone = order->text(QStringLiteral("男宾手机"));
    v.firstDate = QStringLiteral("预约:") + order->field(QStringLiteral("预约时间")).asDateText();
    v.secondDate = QStringLiteral("拍照:") + order->field(QStringLiteral("拍照时间")).asDateText();
    v.weddingDate = order->field(QStringLiteral("结婚日期")).asDateText();
    v.packageGoods = linesOf(QStringLiteral("摄影套系商品"), customerNo);
    v.extraGoods = linesOf(QStringLiteral("摄影增加商品"), customerNo);
    return VoucherSlip(v);
}

} // namespace pelm
