#include "PrintRenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <mutex>

namespace pelm {

namespace {

// The printouts name the fonts of the studio's Windows machines; here the closest installed ones
// stand in (fonts-wqy-microhei is always there).
void substituteFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitutions(QStringLiteral("宋体"),
                                   {QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                                    QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Micro Hei")});
        QFont::insertSubstitutions(QStringLiteral("华文中宋"),
                                   {QStringLiteral("STZhongsong"), QStringLiteral("Noto Serif CJK SC"),
                                    QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Micro Hei")});
    });
}

QFont fontFor(const PrintFont& f)
{
    QFont font(f.family.isEmpty() ? QStringLiteral("宋体") : f.family);
    font.setPointSizeF(f.pointSize);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

QPageLayout pageLayoutOf(const Printout& printout)
{
    const QPageSize size(printout.pageMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, printout.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

void paintPage(QPainter& painter, const PrintedPage& page, double pxPerMmX, double pxPerMmY)
{
    substituteFonts();
    // Points are turned into dots by the device; the page's dots may be finer or coarser than its.
    const double fontScale = painter.device() ? pxPerMmY * 25.4 / painter.device()->logicalDpiY() : 1.0;
    for (const PrintItem& item : page.items) {
        const QRectF r(item.mm.x() * pxPerMmX, item.mm.y() * pxPerMmY, item.mm.width() * pxPerMmX,
                       item.mm.height() * pxPerMmY);
        if (item.kind == PrintItem::Kind::Rectangle) {
            QPen pen(Qt::black, std::max(1.0, item.penMm * pxPerMmX));
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            if (r.width() <= 0 || r.height() <= 0)
                painter.drawLine(r.topLeft(), r.bottomRight());
            else
                painter.drawRect(r);
            continue;
        }
        if (item.text.isEmpty())
            continue;
        painter.setPen(Qt::black);
        QFont font = fontFor(item.font);
        font.setPointSizeF(font.pointSizeF() * fontScale);
        painter.setFont(font);
        int flags = int(item.alignment);
        if (item.wordWrap)
            flags |= Qt::TextWordWrap;
        if (!item.clip)
            flags |= Qt::TextDontClip;  // a label grows with its text, as the forms were designed
        QString text = item.text;
        if (item.clip && !item.wordWrap && !text.contains(QLatin1Char('\n')))
            text = QFontMetricsF(painter.font(), painter.device()).elidedText(text, Qt::ElideRight, r.width());
        painter.drawText(r, flags, text);
    }
}

void setUpPrinter(QPrinter& printer, const Printout& printout)
{
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(printout));
    printer.setDocName(printout.title);
}

void paintPages(QPainter& painter, QPagedPaintDevice& device, const PageLayout& pages, int from, int to)
{
    const int count = pages.pageCount();
    const int first = from > 0 ? std::min(from, count) : 1;
    const int last = to > 0 ? std::min(to, count) : count;
    const double x = device.logicalDpiX() / 25.4;
    const double y = device.logicalDpiY() / 25.4;
    for (int n = first; n <= last; ++n) {
        if (n > first)
            device.newPage();
        paintPage(painter, pages.page(n), x, y);
    }
}

bool printPrintout(QPrinter& printer, const Printout& printout)
{
    const PageLayout pages(printout);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    paintPages(painter, printer, pages, printer.fromPage(), printer.toPage());
    return painter.end();
}

bool writePdf(const Printout& printout, const QString& file)
{
    QPdfWriter pdf(file);
    pdf.setResolution(600);
    pdf.setTitle(printout.title);
    pdf.setCreator(QStringLiteral("Quorvane婚纱影楼管理系统"));
    pdf.setPageLayout(pageLayoutOf(printout));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    paintPages(painter, pdf, PageLayout(printout));
    return painter.end();
}

} // namespace pelm
