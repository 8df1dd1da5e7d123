/*
 * Checks, stores, corrects and cancels dress orders, keeping three tables in step: the order row,
 * its payment rows in the ledger and the sold flag of the dress in stock. A page goes through
 * CheckDressOrder first, and SaveDressOrder then turns its texts into column values without
 * testing them again. Saving and correcting rebuild the ledger through the same helper, so it
 * follows the payments on the order. Each writing function opens one transaction and commits last,
 * so a failure on the way leaves the tables as they were.
 */
#include "DressOrders.h"

#include "CustomerNumbers.h"
#include "DressStock.h"
#include "Session.h"
#include "Values.h"
#include "Clock.h"

namespace pelm {


namespace {
const QString kLedger = QStringLiteral("交款明细");
const QString kNo = QStringLiteral("客户编号");

Refusal refusal(const QString& text, Icon icon, const QString& focus)
{
    return Refusal{text, icon, focus, {}};
}

// The page's columns as stored, all but 编号 and 客户编号.
Params orderValues(const DressOrderPage& p)
{
    // The results of the four parses are ignored because CheckDressOrder has already turned bad
    // text away; an empty field leaves its date invalid, and that goes to dateValue or
    // dateTimeValue.
    QDate tryOn, wedding;
    QDateTime pickup, back;
    ParseDressDate(p.tryOnDate, &tryOn);
    ParseDressDate(p.weddingDate, &wedding);
    ParseDressMoment(p.pickupDate, p.pickupTime, &pickup);
    ParseDressMoment(p.returnDate, p.returnTime, &back);
    return {{QStringLiteral("男宾姓名"), p.groomName.trimmed()},
            {QStringLiteral("女宾姓名"), p.brideName.trimmed()},
            {QStringLiteral("女宾手机"), p.brideMobile.trimmed()},
            {QStringLiteral("联系地址"), p.address.trimmed()},
            {QStringLiteral("租售状态"), p.state},
            {QStringLiteral("婚纱编号"), p.dressCode.trimmed()},
            {QStringLiteral("试穿时间"), dateValue(tryOn)},
            {QStringLiteral("结婚时间"), dateValue(wedding)},
            {QStringLiteral("取件时间"), dateTimeValue(pickup)},
            {QStringLiteral("还件时间"), dateTimeValue(back)},
            {QStringLiteral("修改尺寸"), p.alterations.trimmed()},
            {QStringLiteral("押金"), p.deposit},
            {QStringLiteral("返还押金"), p.depositReturned},
            {QStringLiteral("一次交款"), p.first},
            {QStringLiteral("二次交款"), p.second},
            {QStringLiteral("三次交款"), p.third},
            {QStringLiteral("实际价格"), p.price},
            {QStringLiteral("门市负责"), p.counterStaff.trimmed()},
            {QStringLiteral("流程备注"), p.remark.trimmed()},
            {QStringLiteral("还件"), p.returned},
            {QStringLiteral("欠款"), DressOwed(p.price, p.first, p.second, p.third)}};
}

// The order's ledger rows afresh: one per non-zero payment, in slot order, dated today.
void repostPayments(const QString& no, const QString& staff, std::initializer_list<Money> payments)
{
    // Rows are replaced, not compared: payments of 500, 0 and 300 give two rows, 500 then 300,
    // whatever stood there before. The caller must hold the transaction, or a failed insert would
    // lose the old rows.
    DM().remove(kLedger, {{kNo, no}});
    const QDate today = pelm::today();
    for (Money amount : payments) {
        if (amount.isZero())
            continue;
        DM().insert(kLedger, {{QStringLiteral("会员编号"), QString(QLatin1String(""))},
                               {kNo, no},
                               {QStringLiteral("交款项目"), DressOrderText::LedgerItem},
                               {QStringLiteral("金额"), amount},
                               {QStringLiteral("交款时间"), today},
                               {QStringLiteral("门市人员"), staff},
                               {QStringLiteral("业绩项目"), DressOrderText::Performance},
                               {QStringLiteral("操作人员"), CurrentOperator}});
    }
}

void setDressSold(const QString& code, bool sold)
{
    DM().update(QStringLiteral("婚纱库"), {{QStringLiteral("已售"), sold}}, {{QStringLiteral("婚纱编号"), code}});
}
} // namespace

// A price of 3000 with 1000, 500 and 0 paid owes 1500; overpaying gives a negative result, as 3000
// less 2000 and 1500 gives -500.
Money DressOwed(Money price, Money first, Money second, Money third)
{
    return price - first - second - third;
}

// "2024-3-5" is accepted, "2024-2-30" is not. Empty text returns true with *date invalid, so a
// caller that needs a date must test isValid as well.
bool ParseDressDate(const QString& text, QDate* date)
{
    const QString t = text.trimmed();
    *date = QDate();
    if (t.isEmpty())
        return true;
    *date = QDate::fromString(t, QStringLiteral("yyyy-M-d"));
    return date->isValid();
}

bool ParseDressMoment(const QString& dateText, const QString& timeText, QDateTime* moment)
{
    *moment = QDateTime();
    QDate day;
    if (!ParseDressDate(dateText, &day))
        return false;
    QString t = timeText.trimmed();
    // A time field left blank may still hold its colons; with them removed nothing is left and it
    // counts as empty. The removal works on a copy, so a filled time keeps its colons.
    if (QString(t).remove(QLatin1Char(':')).trimmed().isEmpty())
        t.clear();
    // The time is tested even without a date: "25:00:00" fails, while a good time with no date is
    // dropped and the call succeeds.
    const QTime time = t.isEmpty() ? QTime(0, 0) : QTime::fromString(t, QStringLiteral("h:m:s"));
    if (!time.isValid())
        return false;
    if (day.isValid())
        *moment = QDateTime(day, time);
    return true;
}

Check CheckDressAvailable(const QString& code, bool emptyField)
{
    // On leaving the field the code is cleared along with the refusal; CheckDressOrder passes
    // false, so on a save the typed code stays for correction.
    const QStringList clear = emptyField ? QStringList{QStringLiteral("Edit6")} : QStringList{};
    const auto dress = FindDress(code);
    if (!dress)
        return Refusal{DressOrderText::NoSuchDress, Icon::Exclamation, QStringLiteral("Edit6"), clear};
    if (dress->boolean(QStringLiteral("已售")))
        return Refusal{DressOrderText::DressSold, Icon::Exclamation, QStringLiteral("Edit6"), clear};
    return std::nullopt;
}

Check CheckDressOrder(const DressOrderPage& p)
{
    if (p.brideName.trimmed().isEmpty())
        return refusal(DressOrderText::BrideEmpty, Icon::Error, QStringLiteral("Edit3"));
    if (p.brideMobile.trimmed().isEmpty())
        return refusal(DressOrderText::MobileEmpty, Icon::Error, QStringLiteral("Edit4"));
    if (p.dressCode.trimmed().isEmpty())
        return refusal(DressOrderText::DressEmpty, Icon::Error, QStringLiteral("Edit6"));
    if (p.price.isZero())
        return refusal(DressOrderText::PriceZero, Icon::Error, QStringLiteral("CurrencyEdit6"));
    if (p.counterStaff.trimmed().isEmpty())
        return refusal(DressOrderText::StaffEmpty, Icon::Error, QStringLiteral("ComboBox3"));
    if (auto r = CheckDressAvailable(p.dressCode, false))
        return r;

    QDate day;
    QDateTime moment;
    if (!ParseDressDate(p.tryOnDate, &day))
        return refusal(DressOrderText::TryOnInvalid, Icon::Error, QStringLiteral("DateEdit1"));
    if (!ParseDressDate(p.weddingDate, &day))
        return refusal(DressOrderText::WeddingInvalid, Icon::Error, QStringLiteral("DateEdit2"));
    // When the date alone parses, the time must be the bad part, so the focus goes to the time
    // field; otherwise it goes to the date.
    if (!ParseDressMoment(p.pickupDate, p.pickupTime, &moment))
        return refusal(DressOrderText::PickupInvalid, Icon::Error,
                       ParseDressDate(p.pickupDate, &day) ? QStringLiteral("MaskEdit1") : QStringLiteral("DateEdit3"));
    if (!ParseDressMoment(p.returnDate, p.returnTime, &moment))
        return refusal(DressOrderText::ReturnInvalid, Icon::Error,
                       ParseDressDate(p.returnDate, &day) ? QStringLiteral("MaskEdit2") : QStringLiteral("DateEdit4"));
    // moment still holds the return moment from the check just above, so this test must stay
    // behind it.
    if (p.returned && !moment.isValid())
        return refusal(DressOrderText::ReturnDateEmpty, Icon::Exclamation, QStringLiteral("DateEdit4"));
    return std::nullopt;
}

QString DressOwingQuestion(const DressOrderPage& p)
{
    // Too much paid asks as well as too little, since a difference of -100 is not zero. A sale is
    // tested before 还件, so a returned sale gets the sale's wording.
    if (DressOwed(p.price, p.first, p.second, p.third).isZero())
        return {};
    if (p.isSale())
        return DressOrderText::SaleOwing;
    if (p.returned)
        return DressOrderText::ReturnOwing;
    return {};
}

QString SaveDressOrder(const DressOrderPage& p, bool isNewOrder)
{
    const Params values = orderValues(p);
    Transaction tx(DM().mainADOC);
    QString no;
    if (isNewOrder) {
        no = NextCustomerNumber(DressOrderText::Table, DressOrderText::Prefix);
        Params row{{kNo, no}};
        row.insert(row.end(), values.begin(), values.end());
        DM().insert(DressOrderText::Table, row);
    } else {
        no = p.customerNo;
        DM().updateOne(DressOrderText::Table, values, {{kNo, no}});
    }
    // A rental leaves 已售 alone. The flag is set inside the transaction, so the order and its sold
    // dress are stored together or not at all.
    if (p.isSale())
        DM().updateOne(QStringLiteral("婚纱库"), {{QStringLiteral("已售"), true}},
                        {{QStringLiteral("婚纱编号"), p.dressCode.trimmed()}});
    repostPayments(no, p.counterStaff.trimmed(), {p.first, p.second, p.third});
    tx.commit();
    return no;
}

bool CancelDressOrder(const QString& customerNo)
{
    if (customerNo.isEmpty())
        return false;
    Transaction tx(DM().mainADOC);
    // Read before the delete: the state and the dress to give back are known from these rows
    // alone.
    const auto orders = DM().ADOQ_hszskhbhxx.all({{QStringLiteral("khbh"), customerNo}});
    for (const Record& o : orders)
        if (o.text(QStringLiteral("租售状态")) == DressOrderText::Sale)
            setDressSold(o.text(QStringLiteral("婚纱编号")), false);
    const int deleted = DM().remove(DressOrderText::Table, {{kNo, customerNo}});
    DM().remove(kLedger, {{kNo, customerNo}});
    tx.commit();
    return deleted > 0;
}

void CorrectDressPayments(const DressPaymentCorrection& c)
{
    Transaction tx(DM().mainADOC);
    DM().updateOne(DressOrderText::Table,
                    {{QStringLiteral("实际价格"), c.price},
                     {QStringLiteral("一次交款"), c.first},
                     {QStringLiteral("二次交款"), c.second},
                     {QStringLiteral("三次交款"), c.third},
                     {QStringLiteral("欠款"), DressOwed(c.price, c.first, c.second, c.third)}},
                    {{QStringLiteral("编号"), c.orderId}});
    // The order row was found by 编号 but the ledger goes by 客户编号, so both in the correction must
    // belong to the same order.
    repostPayments(c.customerNo, c.counterStaff, {c.first, c.second, c.third});
    tx.commit();
}

} // namespace pelm
