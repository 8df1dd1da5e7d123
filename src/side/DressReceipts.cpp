#include "DressReceipts.h"

#include "Clock.h"
#include "PelmarDM.h"
#include "Session.h"
#include "Values.h"

#include <map>

namespace pelm {

namespace {

using Captions = std::map<QString, QString>;

// Until the printing kit's receipt is merged.
QString AmountToCapitals(int, double) { return QString(); }
Printout PaymentReceipt(const Captions& captions)
{
    Printout p;
    p.pageMm = {190, 93};
    double y = 0;
    for (const auto& [name, text] : captions)
        p.addLabel(name, QRectF(0, y += 4, 150, 4), text);
    return p;
}

QString studioPhone()
{
    const auto studio = DM().firstOf(QStringLiteral("select [联系电话] from [用户信息] order by rowid limit 1"));
    return studio ? studio->text(QStringLiteral("联系电话")) : QString();
}

QString staffPhone(const QString& name)
{
    const auto staff = DM().ADOQ_ygxmxx.first({{QStringLiteral("ygxm"), name}});
    return staff ? staff->text(QStringLiteral("联系电话")) : QString();
}

// Deposits print in their shortest plain form: 500, 500.5.
QString plainAmount(double yuan)
{
    return QString::number(roundMoney(yuan), 'g', 15);
}

// "mm-dd hh:mm" of a date field and its time field; nothing when there is no date.
QString dayAndTime(const QString& dateText, const QString& timeText)
{
    QDateTime moment;
    if (dateText.trimmed().isEmpty() || !ParseDressMoment(dateText, timeText, &moment) || !moment.isValid())
        return QString();
    return moment.toString(QStringLiteral("MM-dd hh:mm"));
}

QString storedDayAndTime(const Record& order, const QString& column)
{
    if (order.isNull(column))
        return QString();
    const QString stored = order.text(column);
    return dayAndTime(stored.left(10), stored.mid(11, 8));
}

// The captions every dress receipt shares.
Captions common(double paid)
{
    return {{QStringLiteral("QRLabel1"), StudioName + QStringLiteral("收款凭证")},
            {QStringLiteral("QRLabel2"), QStringLiteral("电话：") + studioPhone() + QStringLiteral("  ")},
            {QStringLiteral("QRLabel10"), QStringLiteral("交费大写：") + AmountToCapitals(0, paid)},
            {QStringLiteral("QRLabel13"), QStringLiteral("制单人员：") + CurrentOperator},
            {QStringLiteral("QRLabel16"), QStringLiteral("打印日期：") + pelm::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))}};
}

struct OrderFigures {
    QString bride, mobile, no, remark, dress, staff, tryOn, pickup, back;
    double price, first, second, third, deposit, returned;
};

Printout orderReceipt(const OrderFigures& f)
{
    const double paid = roundMoney(f.first + f.second + f.third);
    Captions c = common(paid);
    c[QStringLiteral("QRLabel3")] = QStringLiteral("女宾姓名：") + f.bride;
    c[QStringLiteral("QRLabel4")] = QStringLiteral("电话：") + f.mobile;
    c[QStringLiteral("QRLabel5")] = QStringLiteral("项目：婚纱租售");
    c[QStringLiteral("QRLabel6")] = QStringLiteral("编号：") + f.no;
    c[QStringLiteral("QRLabel7")] = QStringLiteral("备注：") + f.remark;
    c[QStringLiteral("QRLabel8")] = QStringLiteral("交费金额：") + formatMoney(paid) + QStringLiteral("  婚纱：") + f.dress;
    c[QStringLiteral("QRLabel9")] = QStringLiteral("欠款：") + formatMoney(DressOwed(f.price, f.first, f.second, f.third))
        + QStringLiteral(" 押金：") + plainAmount(f.deposit) + QStringLiteral(" 返还：") + plainAmount(f.returned);
    c[QStringLiteral("QRLabel11")] = QStringLiteral("服务人员：") + f.staff + QLatin1Char(' ') + staffPhone(f.staff);
    c[QStringLiteral("QRLabel12")] = QStringLiteral("收款日期：") + f.tryOn;
    c[QStringLiteral("QRLabel17")] = QStringLiteral("取件：") + f.pickup + QStringLiteral(" 还件：") + f.back;
    return PaymentReceipt(c);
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
    const double paid = roundMoney(k.first + k.second + k.third);
    const auto order = DM().ADOQ_hszskhbhxx.first({{QStringLiteral("khbh"), k.customerNo}});
    const QString staff = order ? order->text(QStringLiteral("门市负责")) : QString();
    Captions c = common(paid);
    c[QStringLiteral("QRLabel3")] = QStringLiteral("女宾姓名：") + (order ? order->text(QStringLiteral("女宾姓名")) : QString());
    c[QStringLiteral("QRLabel4")] = QStringLiteral("男宾姓名：") + (order ? order->text(QStringLiteral("男宾姓名")) : QString());
    c[QStringLiteral("QRLabel5")] = QStringLiteral("卡号：");
    c[QStringLiteral("QRLabel6")] = QStringLiteral("编号：") + k.customerNo;
    c[QStringLiteral("QRLabel7")] = QStringLiteral("交费项目：婚纱租售(汇总)");
    c[QStringLiteral("QRLabel8")] = QStringLiteral("交费金额：") + formatMoney(paid);
    c[QStringLiteral("QRLabel9")] = QStringLiteral("欠款：") + formatMoney(DressOwed(k.price, k.first, k.second, k.third));
    c[QStringLiteral("QRLabel11")] = QStringLiteral("服务人员：") + staff;
    c[QStringLiteral("QRLabel12")] = QStringLiteral("收款日期：") + dateText(pelm::today());
    c[QStringLiteral("QRLabel17")] = QStringLiteral("套系名称：");
    return PaymentReceipt(c);
}

} // namespace pelm
