#include "TwinReceipts.h"

#include "Clock.h"
#include "PelmarDM.h"
#include "Session.h"
#include "Values.h"

namespace pelm {

namespace {

// Printing kit stand-ins until the shared receipt is merged.
QString StudioPhone()
{
    const auto studio = DM().firstOf(QStringLiteral("select [联系电话] from [用户信息]"));
    return studio ? studio->text(QStringLiteral("联系电话")) : QString();
}
QString AmountToCapitals(int, double) { return QString(); }

// "服务人员：", the artist, a blank and the artist's phone (nothing when he has no staff row).
QString servedBy(const QString& artist)
{
    const auto staff = DM().ADOQ_ygxmxx.first({{QStringLiteral("ygxm"), artist}});
    return QStringLiteral("服务人员：") + artist + QLatin1Char(' ') + (staff ? staff->text(QStringLiteral("联系电话")) : QString());
}

// What every receipt of these orders says beside the couple, the number and the appointment.
void addTotals(ReceiptTexts& t, double price, double deposit, double extra)
{
    const double paid = roundMoney(deposit + extra);
    t[QStringLiteral("QRLabel1")] = StudioName + QStringLiteral("收款凭证");
    t[QStringLiteral("QRLabel2")] = QStringLiteral("电话：") + StudioPhone() + QStringLiteral("  ");
    t[QStringLiteral("QRLabel8")] = QStringLiteral("交费金额：") + formatMoney(paid);
    t[QStringLiteral("QRLabel9")] = QStringLiteral("欠款：") + formatMoney(TwinOwed(price, deposit, extra));
    t[QStringLiteral("QRLabel10")] = QStringLiteral("交费大写：") + AmountToCapitals(0, paid);
    t[QStringLiteral("QRLabel13")] = QStringLiteral("制单人员：") + CurrentOperator;
    t[QStringLiteral("QRLabel16")] = QStringLiteral("打印日期：") + now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

Printout receiptOf(const ReceiptTexts& texts)
{
    Printout r;
    r.title = QStringLiteral("收款凭证");
    r.pageMm = QSizeF(190, 93);
    double y = 0;
    for (const auto& [label, text] : texts) {
        r.addLabel(label, QRectF(0, y, 160, 5), text);
        y += 5;
    }
    return r;
}

} // namespace

ReceiptTexts TwinReceiptTextsFromPage(const TwinConfig& c, const TwinOrderPage& p, const QString& customerNo)
{
    ReceiptTexts t;
    addTotals(t, p.price, p.deposit, p.extra);
    t[QStringLiteral("QRLabel3")] = c.receiptCoupleLabel + (c.forGroom ? p.groomName : p.brideName).trimmed();
    t[QStringLiteral("QRLabel4")] = QStringLiteral("电话：") + (c.forGroom ? p.groomPhone : p.bridePhone).trimmed();
    t[QStringLiteral("QRLabel5")] = c.receiptItemFromPage;
    t[QStringLiteral("QRLabel6")] = QStringLiteral("编号：") + customerNo.trimmed();
    t[QStringLiteral("QRLabel7")] = QStringLiteral("备注：") + p.remark.trimmed();
    t[QStringLiteral("QRLabel11")] = servedBy(p.artist);
    t[QStringLiteral("QRLabel12")] = QStringLiteral("收款日期：") + p.bookingDate;
    t[QStringLiteral("QRLabel17")] = c.appointmentLabel + p.appointmentDate + QLatin1Char(' ') + p.appointmentTime;
    return t;
}

ReceiptTexts TwinReceiptTextsFromRow(const TwinConfig& c, const Record& row)
{
    ReceiptTexts t;
    addTotals(t, row.money(QStringLiteral("价格")), row.money(QStringLiteral("定金")), row.money(QStringLiteral("补款")));
    const QString couple = c.forGroom ? QStringLiteral("男宾") : QStringLiteral("女宾");
    t[QStringLiteral("QRLabel3")] = c.receiptCoupleLabel + row.text(couple + QStringLiteral("姓名"));
    t[QStringLiteral("QRLabel4")] = QStringLiteral("电话：") + row.text(couple + QStringLiteral("电话"));
    t[QStringLiteral("QRLabel5")] = c.receiptItemReprint;
    t[QStringLiteral("QRLabel6")] = QStringLiteral("编号：") + row.text(QStringLiteral("客户编号"));
    t[QStringLiteral("QRLabel7")] = QStringLiteral("备注：") + row.text(QStringLiteral("流程备注"));
    t[QStringLiteral("QRLabel11")] = servedBy(row.text(c.artistColumn));
    t[QStringLiteral("QRLabel12")] = QStringLiteral("收款日期：") + dateText(row.date(QStringLiteral("预约日期")));
    const QDateTime at = QDateTime::fromString(row.text(c.appointmentColumn), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    t[QStringLiteral("QRLabel17")] = c.appointmentLabel + (at.isValid() ? at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                                                        : row.text(c.appointmentColumn));
    return t;
}

Printout TwinReceiptFromPage(const TwinConfig& c, const TwinOrderPage& p, const QString& customerNo)
{
    return receiptOf(TwinReceiptTextsFromPage(c, p, customerNo));
}

Printout TwinReceiptFromRow(const TwinConfig& c, const Record& row)
{
    return receiptOf(TwinReceiptTextsFromRow(c, row));
}

} // namespace pelm
