/*
 * Describes the printed birthday list as pairs of heading and field for the shared care list
 * layout, then gives it a page's title and rows.
 */
#include "KhsrmdreportForm.h"

#include "CareListPrintout.h"

namespace pelm {

Printout TkhsrmdreportForm::QuickRep1()
{
    return CareListPrintout(QStringLiteral("客户生日名单"), {
        {QStringLiteral("会员卡号"), QStringLiteral("会员卡号")},
        {QStringLiteral("女宾姓名"), QStringLiteral("女宾姓名")},
        {QStringLiteral("生日日期"), QStringLiteral("生日日期")},
        {QStringLiteral("男宾姓名"), QStringLiteral("男宾姓名")},
        {QStringLiteral("男宾电话"), QStringLiteral("男宾电话")},
        {QStringLiteral("女宾电话"), QStringLiteral("女宾电话")},
        {QStringLiteral("女宾手机"), QStringLiteral("女宾手机")},
        {QStringLiteral("通信地址"), QStringLiteral("通信地址")},
    });
}

Printout BirthdayListPrintout(const QString& title, const std::vector<Record>& rows)
{
    // A new printout is built for each call, so the title and rows set here do not carry over into
    // another one.
    Printout p = TkhsrmdreportForm::QuickRep1();
    TitleCareList(p, title);
    p.setRows(rows);
    return p;
}

} // namespace pelm
