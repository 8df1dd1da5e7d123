/*
 * Reads, checks and stores what is collected about a couple after the booking: their contact data
 * and the shooting requirement. Contact data is offered from an order of the same card, checked
 * for its required fields, then written to the given order and to the member record in one
 * transaction. The requirement lives in its own table, keyed by the customer number; reading it
 * first tells the caller whether the next save has to insert a row or change one.
 */
#include "CustomerDetails.h"

#include "Clock.h"
#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

std::optional<CustomerDetails> CustomerDetailsOfCard(const QString& card)
{
    const auto order = DM().ADOQ_hybhxx.first({{QStringLiteral("hybh"), card}});
    // No order at all gives nullopt, which differs from an order whose contact columns are still
    // empty: that one returns a struct of empty texts and invalid dates.
    if (!order)
        return std::nullopt;
    CustomerDetails d;
    d.groomPhone = order->text(QStringLiteral("男宾电话"));
    d.groomMobile = order->text(QStringLiteral("男宾手机"));
    d.address = order->text(QStringLiteral("通信地址"));
    d.employer = order->text(QStringLiteral("工作单位"));
    d.origin = order->text(QStringLiteral("客源地"));
    d.bridePhone = order->text(QStringLiteral("女宾固定电话"));
    d.brideMobile = order->text(QStringLiteral("女宾手机"));
    d.weddingOn = order->date(QStringLiteral("结婚日期"));
    d.brideAddress = order->text(QStringLiteral("女宾通信地址"));
    d.brideEmployer = order->text(QStringLiteral("女宾工作单位"));
    d.birthday = order->date(QStringLiteral("出生日期"));
    return d;
}

Check CheckCustomerDetails(const CustomerDetails& d)
{
    // isEmpty does not trim, so a text of blanks would pass here; the caller has to trim first.
    // The first missing field wins and receives the focus.
    if (d.groomMobile.isEmpty())
        return Refusal{QStringLiteral("男宾手机不能为空！"), Icon::Error, QStringLiteral("Edit3"), {}};
    if (d.brideMobile.isEmpty())
        return Refusal{QStringLiteral("女宾手机不能为空！"), Icon::Error, QStringLiteral("Edit8"), {}};
    if (d.origin.isEmpty())
        return Refusal{QStringLiteral("客源地不能为空！"), Icon::Error, QStringLiteral("ComboBox1"), {}};
    return std::nullopt;
}

void SaveCustomerDetails(const QString& customerNo, const QString& card, const CustomerDetails& d)
{
    Transaction tx(DM().mainADOC);
    // The wedding date entered at booking is overwritten too, so an invalid date here replaces the
    // stored one.
    DM().updateOne(QStringLiteral("摄影流程"),
                   {
                       {QStringLiteral("男宾电话"), d.groomPhone},
                       {QStringLiteral("男宾手机"), d.groomMobile},
                       {QStringLiteral("通信地址"), d.address},
                       {QStringLiteral("工作单位"), d.employer},
                       {QStringLiteral("客源地"), d.origin},
                       {QStringLiteral("女宾固定电话"), d.bridePhone},
                       {QStringLiteral("女宾手机"), d.brideMobile},
                       {QStringLiteral("结婚日期"), dateValue(d.weddingOn)},
                       {QStringLiteral("女宾通信地址"), d.brideAddress},
                       {QStringLiteral("女宾工作单位"), d.brideEmployer},
                       {QStringLiteral("出生日期"), dateValue(d.birthday)},
                   },
                   {{QStringLiteral("客户编号"), customerNo}});
    // A plain update, not updateOne, because the card need not be a member and then no row
    // matches. For a member promoted at booking this fills the phone that SaveBooking left empty.
    DM().update(QStringLiteral("贵宾信息"), {{QStringLiteral("联系电话"), d.brideMobile}}, {{QStringLiteral("会员卡号"), card}});
    tx.commit();
}

std::optional<QString> StoredShootingRequirement(const QString& customerNo)
{
    // A row with an empty text still returns a value. Only a missing row gives nullopt, the case
    // in which the next save must be a first save.
    if (const auto row = DM().ADOQ_psxqxx.first({{QStringLiteral("khbh"), customerNo}}))
        return row->text(QStringLiteral("拍摄需求"));
    return std::nullopt;
}

QString WithRequirementAnswer(const QString& text, const QString& answer)
{
    // With "A；" as the text and " B " as the answer the result is "A；B；". An empty answer still
    // adds a separator.
    return text + answer.trimmed() + QStringLiteral("；");
}

bool SaveShootingRequirement(const QString& customerNo, const QString& text, bool firstSave)
{
    const QString requirement = text.trimmed();
    // The caller's flag decides between update and insert; the table is not searched here. A later
    // save does not read the order, so it also works once the order row is gone.
    if (!firstSave) {
        DM().update(QStringLiteral("拍摄需求"), {{QStringLiteral("拍摄需求"), requirement}}, {{QStringLiteral("客户编号"), customerNo}});
        return true;
    }
    const auto order = DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), customerNo}});
    if (!order)
        return false;
    // The head columns are copies taken at the first save. They keep the requirement readable
    // after the order is removed, and later saves do not refresh them when the order changes.
    DM().insert(QStringLiteral("拍摄需求"), {
        {QStringLiteral("调查日期"), dateValue(today())},
        {QStringLiteral("客户编号"), customerNo},
        {QStringLiteral("手工编号"), order->text(QStringLiteral("手工编号"))},
        {QStringLiteral("会员编号"), order->text(QStringLiteral("会员编号"))},
        {QStringLiteral("女宾姓名"), order->text(QStringLiteral("女宾姓名"))},
        {QStringLiteral("男宾姓名"), order->text(QStringLiteral("男宾姓名"))},
        {QStringLiteral("套系名称"), order->text(QStringLiteral("套系名称"))},
        {QStringLiteral("套系价格"), order->money(QStringLiteral("套系价格"))},
        {QStringLiteral("拍摄需求"), requirement},
    });
    return true;
}

} // namespace pelm
