/*
 * Builds the payment receipts of dress orders. The page and the stored row are first brought to
 * the same OrderFigures, and orderReceipt then fills the shared PaymentReceipt and overwrites some
 * of its cells with dress details, so both sources print alike. A payment correction skips that
 * step and prints the plain shared receipt with its new totals. Orders and staff are read here but
 * not written.
 */
#include "DressReceipts.h"

#include "Clock.h"
#include "PelmarDM.h"
#include "Session.h"
#include "Values.h"
#include "YyreportForm.h"

namespace pelm {

namespace {

QString staffPhone(const QString& name)
{
    // The first staff record of that name is used; without one the receipt prints the name with no
    // number.
    const auto staff = DM().ADOQ_ygxmxx.first({{QStringLiteral("ygxm"), name}});
    return staff ? staff->text(QStringLiteral("联系电话")) : QString();
}

// Deposits print in their shortest plain form: 500, 500.5.
QString plainAmount(Money amount)
{
    // 'g' drops trailing zeros, and 15 significant digits keep binary rounding noise off the
    // paper: 0.1 prints as 0.1.
    return QString::number(amount.yuan(), 'g', 15);
}

// "mm-dd hh:mm" of a date field and its time field; nothing when there is no date.
QString dayAndTime(const QString& dateText, const QString& timeText)
{
    QDateTime moment;
    // Bad text prints as blank too, because the page can be printed without being saved.
    if (dateText.trimmed().isEmpty() || !ParseDressMoment(dateText, timeText, &moment) || !moment.isValid())
        return QString();
    return moment.toString(QStringLiteral("MM-dd hh:mm"));
}

QString storedDayAndTime(const Record& order, const QString& column)
{
    if (order.isNull(column))
        return QString();
    const QString stored = order.text(column);
    // From "2024-05-01 14:30:00" this takes "2024-05-01" and, past the separator at index 10,
    // "14:30:00", which prints as "05-01 14:30".
    return dayAndTime(stored.left(10), stored.mid(11, 8));
}

// What every dress receipt fills as the shared receipt does.
ReceiptValues receiptValues(Money paid, Money owed, const QString& customerNo, const QString& staff, const QString& date)
{
    ReceiptValues v;
    v.studioName = StudioName;
    v.phone = StudioPhone();
    v.customerNo = customerNo;
    v.amount = paid;
    v.owed = owed;
    v.staff = staff;
    v.paymentDate = date;
    v.operatorName = CurrentOperator;
    return v;
}

// Filled by position in both callers, so the order of these fields matters: swapped texts or
// amounts would still compile. returned is the deposit paid back, not the 还件 tick.
struct OrderFigures {
    QString bride, mobile, no, remark, dress, staff, tryOn, pickup, back;
    Money price, first, second, third, deposit, returned;
};

Printout orderReceipt(const OrderFigures& f)
{
    // The deposit stays out of both sums and is printed apart in QRLabel9.
    const Money paid = f.first + f.second + f.third;
    const Money owed = DressOwed(f.price, f.first, f.second, f.third);
    ReceiptValues v = receiptValues(paid, owed, f.no, f.staff, f.tryOn);
    v.bride = f.bride;
    Printout r = PaymentReceipt(v);
    // The dress window puts its own things in the party and item cells.
    r.setText(QStringLiteral("QRLabel4"), QStringLiteral("电话：") + f.mobile);
    r.setText(QStringLiteral("QRLabel5"), QStringLiteral("项目：婚纱租售"));
    r.setText(QStringLiteral("QRLabel7"), QStringLiteral("备注：") + f.remark);
    r.setText(QStringLiteral("QRLabel8"), QStringLiteral("交费金额：") + paid.text() + QStringLiteral("  婚纱：") + f.dress);
    r.setText(QStringLiteral("QRLabel9"), QStringLiteral("欠款：") + owed.text() + QStringLiteral(" 押金：")
                                              + plainAmount(f.deposit) + QStringLiteral(" 返还：") + plainAmount(f.returned));
    r.setText(QStringLiteral("QRLabel11"), QStringLiteral("服务人员：") + f.staff + QLatin1Char(' ') + staffPhone(f.staff));
    r.setText(QStringLiteral("QRLabel17"), QStringLiteral("取件：") + f.pickup + QStringLiteral(" 还件：") + f.back);
    return r;
}

} // namespace

Printout DressReceiptFromPage(const DressOrderPage& p, const QString& customerNo)
{
    return orderReceipt({p.brideName.trimmed(), p.brideMobile.trimmed(), customerNo, p.remark.trimmed(),
                         p.dressCode.trimmed(), p.counterStaff.trimmed(), p.tryOnDate,
                         dayAndTime(p.pickupDate, p.pickupTime), dayAndTime(p.returnDate, p.returnTime), p.price, p.first,
                         p.second, p.third, p.deposit, p.depositReturned});
}

Printout DressReceiptFromOrder(const Record& o)
{
    return orderReceipt({o.text(QStringLiteral("女宾姓名")), o.text(QStringLiteral("女宾手机")), o.text(QStringLiteral("客户编号")),
                         o.text(QStringLiteral("流程备注")), o.text(QStringLiteral("婚纱编号")), o.text(QStringLiteral("门市负责")),
                         dateText(o.date(QStringLiteral("试穿时间"))), storedDayAndTime(o, QStringLiteral("取件时间")),
                         storedDayAndTime(o, QStringLiteral("还件时间")), o.money(QStringLiteral("实际价格")),
                         o.money(QStringLiteral("一次交款")), o.money(QStringLiteral("二次交款")), o.money(QStringLiteral("三次交款")),
                         o.money(QStringLiteral("押金")), o.money(QStringLiteral("返还押金"))});
}

Printout DressCorrectionReceipt(const DressPaymentCorrection& k)
{
    // Only names and staff come from the stored row; the amounts are the correction's own. Without
    // a row those texts stay blank and the receipt is still made.
    const auto order = DM().ADOQ_hszskhbhxx.first({{QStringLiteral("khbh"), k.customerNo}});
    const auto stored = [&order](const char* column) { return order ? order->text(QString::fromUtf8(column)) : QString(); };
    ReceiptValues v = receiptValues(k.first + k.second + k.third, DressOwed(k.price, k.first, k.second, k.third),
                                    k.customerNo, stored("门市负责"), dateText(pelm::today()));
    v.bride = stored("女宾姓名");
    v.groom = stored("男宾姓名");
    v.paymentItem = QStringLiteral("婚纱租售(汇总)");
    return PaymentReceipt(v);
}

} // namespace pelm
