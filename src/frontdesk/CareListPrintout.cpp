#include "CareListPrintout.h"

namespace pelm {

Printout CareListPrintout(const QString& designTitle, std::vector<ListColumn> columns)
{
    Printout p;
    p.pageMm = QSizeF(210, 297);
    p.marginsMm = QMarginsF(10, 10, 10, 10);
    const double width = p.printableMm().width();
    p.band(PrintBand::Kind::Title, 16).addLabel(QStringLiteral("QRLabel1"), QRectF(0, 2, width, 10), designTitle,
                                                 PrintFont{QStringLiteral("华文中宋"), 16, true}, Qt::AlignHCenter | Qt::AlignVCenter);
    // Drawn 21.2 mm each and 39.7 mm for the address; a phone column holds a number with its area
    // code in this font, and the address gives up that room.
    double used = 0;
    for (size_t i = 0; i + 1 < columns.size(); ++i)
        used += columns[i].widthMm = columns[i].field.endsWith(QStringLiteral("电话")) ? 26.2 : 21.2;
    columns.back().widthMm = 21.2 * double(columns.size() - 1) + 39.7 - used;
    p.addColumns(columns);
    TitleCareList(p, designTitle);
    return p;
}

void TitleCareList(Printout& list, const QString& title)
{
    list.title = title;
    list.setText(QStringLiteral("QRLabel1"), title);
}

} // namespace pelm
