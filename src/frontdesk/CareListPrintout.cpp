/*
 * Lays out the page shared by the care lists and sets its title. TitleCareList finds the title
 * label by its name, so the band must exist before it is called.
 */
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
    // Seven columns at 21.2 mm plus 39.7 mm make 188.1 mm of the 190 mm printable width; a ninth
    // column would not fit.
    for (size_t i = 0; i < columns.size(); ++i)
        columns[i].widthMm = i + 1 < columns.size() ? 21.2 : 39.7;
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
