/*
 * Builds the printed supplier list in two steps: QuickRep1 lays out title and columns without
 * data, then SupplierList puts in the printing time and the rows.
 */
#include "GhsszreportForm.h"

#include "ListReports.h"

namespace pelm {

Printout TghsszreportForm::QuickRep1()
{
    Printout p = ListReport(QStringLiteral("供货商信息"), QStringLiteral("打印时间："), Qt::AlignRight);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Each entry gives the heading, then the field; the amount's heading is shorter than its field
    // name. The six widths add up to 190.
    p.addColumns({
        {QStringLiteral("供货商名称"), QStringLiteral("供货商名称"), 36},
        {QStringLiteral("联系人"), QStringLiteral("联系人"), 20},
        {QStringLiteral("联系电话"), QStringLiteral("联系电话"), 28},
        {QStringLiteral("应付金额"), QStringLiteral("我方应付金额"), 22, PrintFormat::Money, right},
        {QStringLiteral("联系地址"), QStringLiteral("联系地址"), 44},
        {QStringLiteral("备注"), QStringLiteral("备注"), 40},
    });
    return p;
}

Printout SupplierList(const std::vector<Record>& suppliers, const QDateTime& printedAt)
{
    Printout p = TghsszreportForm::QuickRep1();
    // Replaces the whole label, so the caption is repeated in front of the time.
    p.setText(QStringLiteral("QRLabel2"),
              QStringLiteral("打印时间：") + printedAt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral("    "));
    p.setRows(suppliers);
    return p;
}

} // namespace pelm
