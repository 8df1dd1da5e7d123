/*
 * Builds an A4 page with its title band and returns it for the caller to complete.
 */
#include "SurveyListPrintout.h"

namespace pelm {

Printout SurveyListPage(const QString& title)
{
    Printout p;
    p.title = title;
    p.pageMm = QSizeF(210, 297);
    p.marginsMm = QMarginsF(10, 10, 10, 10);
    // This is 190 mm, the 210 mm page less two margins. The labels end at 8.5 and 15.4 mm, inside
    // the 15.9 mm band.
    const double width = p.printableMm().width();
    PrintBand& head = p.band(PrintBand::Kind::Title, 15.9);
    head.addLabel(QStringLiteral("QRLabel1"), QRectF(0, 0, width, 8.5), title, PrintFont{QStringLiteral("华文中宋"), 16, true},
                  Qt::AlignHCenter | Qt::AlignTop);
    head.addLabel(QStringLiteral("QRLabel2"), QRectF(0, 9.9, width, 5.5), QStringLiteral("统计日期："), PrintFont{QString(), 9},
                  Qt::AlignLeft | Qt::AlignVCenter);
    return p;
}

} // namespace pelm
