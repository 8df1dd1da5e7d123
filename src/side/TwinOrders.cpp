/*
 * Holds the rules and database writes shared by the videography and make-up orders; what differs
 * between the two comes from a TwinConfig passed in by the caller. A page goes through
 * CheckTwinOrder first, which returns the first refusal or nothing, and then through
 * SaveTwinOrder, which parses the same texts again and writes the order. Extra payments and
 * cancellations work on a stored order by its customer number. Each write keeps the order table
 * and the payment ledger 交款明细 together in one transaction, so the order's totals and its ledger
 * rows change together.
 */
#include "TwinOrders.h"

#include "Clock.h"
#include "CustomerNumbers.h"
#include "DbError.h"
#include "Session.h"

#include <QRegularExpression>
#include <QTime>

namespace pelm {

namespace {

// Builds an error refusal that carries the name of the input to focus. The name is plain text
// here, so renaming a control in the window means changing the matching literals below.
Refusal required(const QString& message, const char* focus)
{
    return Refusal{message, Icon::Error, QString::fromLatin1(focus), {}};
}

} // namespace

// The table is built on the first call and lives until the program ends, so a window may keep a
// reference to it. The values are matched to the fields of TwinConfig by position: a field added
// or moved there has to be added or moved in both tables.
const TwinConfig& VideographyConfig()
{
    static const TwinConfig c{
        TwinKind::Videography,
        QStringLiteral("ThlsxForm"),
        QStringLiteral("婚礼摄像"),
        QStringLiteral("婚礼摄像业务"),
        false,
        QStringLiteral("婚礼摄像"),
        QStringLiteral("SX"),
        QStringLiteral("拍摄类型"),
        QStringLiteral("拍摄类型："),
        QStringLiteral("摄像类型设置"),
        QStringLiteral("婚礼摄像类型："),
        QStringLiteral("拍摄类型不能为空！"),
        QStringLiteral("摄像师"),
        QStringLiteral("摄 像 师："),
        QStringLiteral("拍摄时间"),
        QStringLiteral("拍摄时间："),
        true,
        false,
        {241, 251, 255},
        QStringLiteral("摄像师业绩"),
        QStringLiteral("婚礼摄像查询"),
        &TpelmarDMForm::ADODS_pslx,
        &TpelmarDMForm::ADODS_hlsxwjkh,
        &TpelmarDMForm::ADOQ_hlsxkhbhxx,
        &TpelmarDMForm::ADOQ_hlsxyjhz,
        &TpelmarDMForm::ADOQ_hlsxyjmx,
        QStringLiteral("sxs"),
        &TpelmarDMForm::ADOQ_hlsxcx,
        &TpelmarDMForm::ADOQ_hlsxqkcx,
        QStringLiteral("select [拍摄类型] from [拍摄类型]"),
        true,
        QStringLiteral("男宾姓名不能为空！"),
        QStringLiteral("男宾电话不能为空！"),
        QStringLiteral("拍摄日期不能为空！"),
        QStringLiteral("拍摄日期不是有效的日期！"),
        QStringLiteral("拍摄时间不是有效的时间！"),
        QStringLiteral("摄像师不能为空！"),
        QString(),
        QStringLiteral("男宾姓名："),
        QStringLiteral("交费项目：婚礼摄像"),
        QStringLiteral("项目：婚礼摄像"),
        QStringLiteral("婚礼摄像"),
        2,
        QStringLiteral("婚礼摄像补款"),
    };
    return c;
}

// Same field order as VideographyConfig. The make-up order is held by the bride, so the name and
// phone messages speak of 女宾, and it carries a confirmation text where videography has an empty
// string.
const TwinConfig& MakeUpConfig()
{
    static const TwinConfig c{
        TwinKind::MakeUp,
        QStringLiteral("TxnzForm"),
        QStringLiteral("新娘妆"),
        QStringLiteral("新娘妆"),
        true,
        QStringLiteral("新娘妆"),
        QStringLiteral("XN"),
        QStringLiteral("化妆类型"),
        QStringLiteral("化妆类型："),
        QStringLiteral("化妆类型设置"),
        QStringLiteral("新娘妆类型："),
        QStringLiteral("化妆类型不能为空！"),
        QStringLiteral("化妆师"),
        QStringLiteral("化 妆 师："),
        QStringLiteral("化妆时间"),
        QStringLiteral("化妆时间："),
        false,
        true,
        {240, 251, 255},
        QStringLiteral("化妆师业绩"),
        QStringLiteral("新娘妆查询"),
        &TpelmarDMForm::ADODS_hzlx,
        &TpelmarDMForm::ADODS_xnzwjkh,
        &TpelmarDMForm::ADOQ_xnzkhbhxx,
        &TpelmarDMForm::ADOQ_xnzyjhz,
        &TpelmarDMForm::ADOQ_xnzyjmx,
        QStringLiteral("hzs"),
        &TpelmarDMForm::ADOQ_xnzcx,
        &TpelmarDMForm::ADOQ_xnzqkcx,
        QStringLiteral("select [化妆类型] from [化妆类型]"),
        false,
        QStringLiteral("女宾姓名不能为空！"),
        QStringLiteral("女宾电话不能为空！"),
        QStringLiteral("化妆日期不能为空！"),
        QStringLiteral("化妆日期不是有效的日期！"),
        QStringLiteral("化妆时间不是有效的时间！"),
        QStringLiteral("化妆师不能为空！"),
        QStringLiteral("保存后化妆师将不能修改，确认保存吗？"),
        QStringLiteral("女宾姓名："),
        QStringLiteral("项目：新娘妆"),
        QStringLiteral("项目：新娘妆"),
        QStringLiteral("新娘妆"),
        1,
        QStringLiteral("新娘妆补款"),
    };
    return c;
}

// Finds the table whose extraPaymentCaller equals the given number. An unknown number gives null,
// so the result has to be tested before use.
const TwinConfig* ConfigOfCaller(int extraPaymentCaller)
{
    for (const TwinConfig* c : {&MakeUpConfig(), &VideographyConfig()})
        if (c->extraPaymentCaller == extraPaymentCaller)
            return c;
    return nullptr;
}

// What is still to pay: a price of 1000 with a deposit of 200 and extra payments of 300 leaves
// 500. Nothing is clamped here, so payments above the price give a negative result.
Money TwinOwed(Money price, Money deposit, Money extra)
{
    return price - deposit - extra;
}

// Reads year-month-day, with one or two digits for month and day. Blank text counts as success and
// leaves a null date, so a caller that needs a date must also test isValid().
bool ParseTwinDate(const QString& text, QDate* date)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const QString t = text.trimmed();
    *date = QDate();
    if (t.isEmpty())
        return true;
    const auto m = re.match(t);
    // The pattern checks only the shape: 2024-2-30 matches it and is refused below because QDate
    // finds no such day.
    if (!m.hasMatch())
        return false;
    *date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return date->isValid();
}

// Joins a date and a time of day. Unlike ParseTwinDate it refuses a blank date, and the time needs
// all three parts: 9:5:0 reads as 09:05:00, while 9:05 is refused. On failure the moment stays
// null.
bool ParseTwinMoment(const QString& dateText, const QString& timeText, QDateTime* moment)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2}):(\\d{1,2})$"));
    *moment = QDateTime();
    QDate day;
    if (!ParseTwinDate(dateText, &day) || !day.isValid())
        return false;
    const auto m = re.match(timeText.trimmed());
    if (!m.hasMatch())
        return false;
    const QTime time(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!time.isValid())
        return false;
    *moment = QDateTime(day, time);
    return true;
}

// Tests run in a fixed order and stop at the first failure, so the user sees one message at a
// time. Missing fields of the order's holder, the appointment and the artist come before any date
// is parsed. An empty result means the page may be saved.
Check CheckTwinOrder(const TwinConfig& c, const TwinOrderPage& p)
{
    const bool groom = c.forGroom;
    if ((groom ? p.groomName : p.brideName).trimmed().isEmpty())
        return required(c.nameEmpty, groom ? "Edit2" : "Edit3");
    if ((groom ? p.groomPhone : p.bridePhone).trimmed().isEmpty())
        return required(c.phoneEmpty, groom ? "Edit4" : "Edit5");
    if (p.appointmentDate.trimmed().isEmpty())
        return required(c.appointmentEmpty, "DateEdit3");
    if (p.artist.trimmed().isEmpty())
        return required(c.artistEmpty, "ComboBox3");

    // Every date is read before anything is written: one that does not read stops the save.
    QDate day;
    if (p.bookingDate.trimmed().isEmpty())
        return required(TwinText::BookingDateEmpty, "DateEdit1");
    if (!ParseTwinDate(p.bookingDate, &day))
        return required(TwinText::BookingDateInvalid, "DateEdit1");
    // The wedding date is optional: blank text parses as a null date and passes.
    if (!ParseTwinDate(p.weddingDate, &day))
        return required(TwinText::WeddingDateInvalid, "DateEdit2");
    if (!ParseTwinDate(p.appointmentDate, &day) || !day.isValid())
        return required(c.appointmentDateInvalid, "DateEdit3");
    QDateTime moment;
    // The appointment date has already passed, so a failure here can only come from the time, and
    // the focus goes to the time field.
    if (!ParseTwinMoment(p.appointmentDate, p.appointmentTime, &moment))
        return required(c.appointmentTimeInvalid, "MaskEdit1");
    return std::nullopt;
}

// Writes the page as a new order or over the stored one and returns the order's number. For a new
// order customerNo is ignored, so the caller must go on with the returned number.
QString SaveTwinOrder(const TwinConfig& c, const TwinOrderPage& p, bool isNewOrder, const QString& customerNo)
{
    QDate booking;
    QDate wedding;
    QDateTime appointment;
    if (!ParseTwinDate(p.bookingDate, &booking) || !booking.isValid() || !ParseTwinDate(p.weddingDate, &wedding)
        || !ParseTwinMoment(p.appointmentDate, p.appointmentTime, &appointment))
        throw UserError(TwinText::BookingDateInvalid);  // CheckTwinOrder refuses every such page first

    // These columns are common to insert and update. The deposit and extra payments are left out
    // on purpose and added only for a new order. The type column bears the same name as the type
    // table, hence c.typeTable as a column name.
    Params values{
        {QStringLiteral("男宾姓名"), p.groomName.trimmed()},
        {QStringLiteral("女宾姓名"), p.brideName.trimmed()},
        {QStringLiteral("男宾电话"), p.groomPhone.trimmed()},
        {QStringLiteral("女宾电话"), p.bridePhone.trimmed()},
        {QStringLiteral("男宾地址"), p.groomAddress.trimmed()},
        {QStringLiteral("女宾地址"), p.brideAddress.trimmed()},
        {QStringLiteral("预约日期"), booking},
        {QStringLiteral("结婚日期"), wedding},
        {c.appointmentColumn, appointment},
        {c.typeTable, p.type.trimmed()},
        {QStringLiteral("价格"), p.price},
        {c.artistColumn, p.artist.trimmed()},
        {QStringLiteral("流程备注"), p.remark.trimmed()},
    };
    if (c.hasDiscs)
        values.push_back({QStringLiteral("光盘张数"), p.discs.trimmed()});

    Transaction tx(DM().mainADOC);
    QString number = customerNo;
    if (isNewOrder) {
        // The number is drawn at the moment of saving, inside the transaction, and not taken from
        // the page.
        number = NextCustomerNumber(c.table, c.prefix);
        values.push_back({QStringLiteral("客户编号"), number});
        values.push_back({QStringLiteral("定金"), p.deposit});
        values.push_back({QStringLiteral("补款"), p.extra});
        DM().insert(c.table, values);
        // A zero deposit leaves no ledger row; any other is posted as the first payment, credited
        // to the artist.
        if (!p.deposit.isZero()) {
            DM().insert(QStringLiteral("交款明细"), {{QStringLiteral("会员编号"), QString()},
                                                     {QStringLiteral("客户编号"), number},
                                                     {QStringLiteral("交款项目"), c.ledgerItem},
                                                     {QStringLiteral("金额"), p.deposit},
                                                     {QStringLiteral("交款时间"), today()},
                                                     {QStringLiteral("门市人员"), p.artist.trimmed()},
                                                     {QStringLiteral("业绩项目"), TwinText::FirstPayment},
                                                     {QStringLiteral("操作人员"), CurrentOperator}});
        }
    } else {
        // The deposit and the extra payments stay as stored: only the ledger's own postings change them.
        DM().updateOne(c.table, values, {{QStringLiteral("客户编号"), customerNo}});
    }
    tx.commit();
    return number;
}

// Deletes the order and every ledger row under its number, whatever item the row was posted for.
// The result tells whether an order row was deleted; a blank number returns false before anything
// is touched.
bool CancelTwinOrder(const TwinConfig& c, const QString& customerNo)
{
    if (customerNo.trimmed().isEmpty())
        return false;
    Transaction tx(DM().mainADOC);
    const int deleted = DM().remove(c.table, {{QStringLiteral("客户编号"), customerNo}});
    DM().remove(QStringLiteral("交款明细"), {{QStringLiteral("客户编号"), customerNo}});
    tx.commit();
    return deleted > 0;
}

Check CheckExtraPayment(Money amount)
{
    if (amount.isZero())
        return Refusal{TwinText::ExtraPaymentZero, Icon::Error, QStringLiteral("CurrencyEdit1"), {}};
    return std::nullopt;
}

// Adds one payment to a stored order and returns the new total of its extra payments. A blank or
// unknown number throws before anything is written.
Money RecordExtraPayment(const TwinConfig& c, const QString& customerNo, const QString& artist, Money amount)
{
    if (customerNo.trimmed().isEmpty())
        throw UserError(TwinText::ExtraPaymentNoOrder);
    Transaction tx(DM().mainADOC);
    // The total is read from the database within the transaction, not passed in, so the sum starts
    // from what is stored.
    const auto order = (DM().*c.order).first({{QStringLiteral("khbh"), customerNo}});
    if (!order)
        throw UserError(TwinText::ExtraPaymentNoOrder);
    // With 300 stored and 200 paid now, the ledger gets a row of 200 while the order's 补款 becomes
    // 500.
    const Money extra = order->money(QStringLiteral("补款")) + amount;
    DM().insert(QStringLiteral("交款明细"), {{QStringLiteral("会员编号"), QString()},
                                             {QStringLiteral("客户编号"), customerNo},
                                             {QStringLiteral("交款项目"), c.ledgerItem},
                                             {QStringLiteral("金额"), amount},
                                             {QStringLiteral("交款时间"), today()},
                                             {QStringLiteral("门市人员"), artist},
                                             {QStringLiteral("业绩项目"), TwinText::LaterPayment},
                                             {QStringLiteral("操作人员"), CurrentOperator}});
    DM().updateOne(c.table, {{QStringLiteral("补款"), extra}}, {{QStringLiteral("客户编号"), customerNo}});
    tx.commit();
    return extra;
}

} // namespace pelm
