/*
 * Builds the payment receipt of a side order from either of two sources, the order page as typed
 * or a stored row. Each public function reduces its source to one TwinReceipt, and receiptOf turns
 * that into the common PaymentReceipt printout. The configuration picks whose name and phone are
 * shown, the labels, and for a row the columns to read.
 */
#include "TwinReceipts.h"

#include "PelmarDM.h"
#include "Session.h"
#include "Values.h"
#include "YyreportForm.h"

namespace pelm {

namespace {

// What both receipts hold beside the couple, the item, the remark and the appointment.
struct TwinReceipt {
    QString customerNo;
    Money price;
    Money deposit;
    Money extra;
    QString artist;
    QString bookingDate;
    // The cells these orders word their own way.
    QString couple;
    QString phone;
    QString item;
    QString remark;
    QString appointment;
};

Printout receiptOf(const TwinReceipt& t)
{
    ReceiptValues v;
    v.studioName = StudioName;
    v.phone = StudioPhone();
    v.customerNo = t.customerNo;
    v.amount = (t.deposit + t.extra);
    v.owed = TwinOwed(t.price, t.deposit, t.extra);
    // The artist and his phone; nothing after the blank when he has no staff row.
    const auto staff = DM().ADOQ_ygxmxx.first({{QStringLiteral("ygxm"), t.artist}});
    v.staff = t.artist + QLatin1Char(' ') + (staff ? staff->text(QStringLiteral("联系电话")) : QString());
    v.paymentDate = t.bookingDate;
    v.operatorName = CurrentOperator;
    Printout r = PaymentReceipt(v);
    // These texts go onto the printout PaymentReceipt returns, so they must follow that call.
    r.setText(QStringLiteral("QRLabel3"), t.couple);
    r.setText(QStringLiteral("QRLabel4"), QStringLiteral("电话：") + t.phone);
    r.setText(QStringLiteral("QRLabel5"), t.item);
    r.setText(QStringLiteral("QRLabel7"), QStringLiteral("备注：") + t.remark);
    r.setText(QStringLiteral("QRLabel17"), t.appointment);
    return r;
}

} // namespace

Printout TwinReceiptFromPage(const TwinConfig& c, const TwinOrderPage& p, const QString& customerNo)
{
    TwinReceipt t;
    t.customerNo = customerNo.trimmed();
    t.price = p.price;
    t.deposit = p.deposit;
    t.extra = p.extra;
    t.artist = p.artist;
    t.bookingDate = p.bookingDate;
    // The trim applies to the chosen name only, because page texts arrive untrimmed; the label
    // stays as configured.
    t.couple = c.receiptCoupleLabel + (c.forGroom ? p.groomName : p.brideName).trimmed();
    t.phone = (c.forGroom ? p.groomPhone : p.bridePhone).trimmed();
    t.item = c.receiptItemFromPage;
    t.remark = p.remark.trimmed();
    t.appointment = c.appointmentLabel + p.appointmentDate + QLatin1Char(' ') + p.appointmentTime;
    return receiptOf(t);
}

Printout TwinReceiptFromRow(const TwinConfig& c, const Record& row)
{
    // Column names are joined from this prefix: 男宾 with 姓名 reads 男宾姓名, with 电话 reads 男宾电话.
    const QString partner = c.forGroom ? QStringLiteral("男宾") : QStringLiteral("女宾");
    TwinReceipt t;
    t.customerNo = row.text(QStringLiteral("客户编号"));
    t.price = row.money(QStringLiteral("价格"));
    t.deposit = row.money(QStringLiteral("定金"));
    t.extra = row.money(QStringLiteral("补款"));
    t.artist = row.text(c.artistColumn);
    t.bookingDate = dateText(row.date(QStringLiteral("预约日期")));
    t.couple = c.receiptCoupleLabel + row.text(partner + QStringLiteral("姓名"));
    t.phone = row.text(partner + QStringLiteral("电话"));
    t.item = c.receiptItemReprint;
    t.remark = row.text(QStringLiteral("流程备注"));
    // The row keeps the appointment in one column, where the page has a date and a time to join.
    t.appointment = c.appointmentLabel + row.text(c.appointmentColumn);
    return receiptOf(t);
}

} // namespace pelm
