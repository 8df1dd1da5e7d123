/*
 * Prints the anniversary list by taking the designed form, replacing its title and attaching the
 * rows. The second string of each column is the field read from a row, so it must match the names
 * in the Records passed in.
 */
#include "HqmdreportForm.h"

#include "CareListPrintout.h"

namespace pelm {

Printout ThqmdreportForm::QuickRep1()
{
    return CareListPrintout(QStringLiteral("婚 庆 名 单"), {
        {QStringLiteral("客户编号"), QStringLiteral("客户编号")},
        {QStringLiteral("会员卡号"), QStringLiteral("会员卡号")},
        {QStringLiteral("女宾姓名"), QStringLiteral("女宾姓名")},
        {QStringLiteral("男宾姓名"), QStringLiteral("男宾姓名")},
        {QStringLiteral("结婚日期"), QStringLiteral("结婚日期")},
        {QStringLiteral("女宾电话"), QStringLiteral("女宾电话")},
        {QStringLiteral("男宾电话"), QStringLiteral("男宾电话")},
        {QStringLiteral("通信地址"), QStringLiteral("通信地址")},
    });
}

Printout AnniversaryListPrintout(const QString& title, const std::vector<Record>& rows)
{
    // QuickRep1 builds a new Printout on each call, so titles and rows never carry over between
    // lists.
    Printout p = ThqmdreportForm::QuickRep1();
    TitleCareList(p, title);
    p.setRows(rows);
    return p;
}

} // namespace pelm
