/*
 * Turns placed items into painter calls on whatever device the painter is active on.
 * printPrintout() and writePdf() each lay the printout out, begin a painter and hand over to
 * paintPages(), which fetches one page at a time for paintPage(). Texts go through fitText()
 * before they are drawn; fitLabel() runs the same function against a 600 dpi image, so a label can
 * be measured without a printer. Both paintPage() and fitLabel() register the font substitutions
 * before they measure.
 */
#include "PrintRenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace pelm {

namespace {

// The printouts name the fonts of the studio's Windows machines; here the closest installed ones
// stand in (fonts-wqy-microhei is always there).
void substituteFonts()
{
    static std::once_flag once;
    // The substitution table belongs to the whole process, so filling it once is enough, whichever
    // caller comes first.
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
    // ExactMatch keeps an odd paper size as given instead of moving it to a near standard one. The
    // size is passed unturned, since QPageLayout swaps the sides for landscape: 210 by 297 becomes
    // 297 by 210.
    const QPageSize size(printout.pageMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, printout.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The lines of a text broken to a width, as Qt breaks a wrapped label (between words, or anywhere
// in a run of Chinese or digits that is wider than the line), and where each line starts in the text.
QStringList wrapLines(const QString& text, const QFont& font, const QPaintDevice* device, double width,
                      std::vector<qsizetype>& starts)
{
    QString flowing = text;
    // QTextLayout breaks a line at a line separator. One character replaces one character, so
    // positions in flowing are also positions in text, which fitText() relies on when it uses
    // starts.
    flowing.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(flowing, font, const_cast<QPaintDevice*>(device));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // One start is stored for each line, so starts and lines share their indexes.
        starts.push_back(line.textStart());
        QString part = flowing.mid(line.textStart(), line.textLength());
        // Spaces and separators at a break are dropped, so that they do not count in the measured
        // width.
        while (!part.isEmpty() && (part.back().isSpace() || part.back() == QChar::LineSeparator))
            part.chop(1);
        lines << part;
    }
    layout.endLayout();
    return lines;
}

} // namespace

PrintedText fitText(const QString& text, const QFont& font, const QPaintDevice* device, const QSizeF& box, bool wordWrap)
{
    PrintedText out;
    if (text.isEmpty())
        return out;
    const QFontMetricsF fm(font, device);
    std::vector<qsizetype> starts;
    const QStringList lines = wordWrap ? wrapLines(text, font, device, box.width(), starts) : text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        out.width = std::max(out.width, fm.horizontalAdvance(line));
    // Measured over all lines, also those the box cannot show: three lines with a font height of
    // 20 and a spacing of 22 need 20 + 2 * 22 = 64.
    out.height = fm.height() + (lines.size() - 1) * fm.lineSpacing();
    // A box lower than one line still shows that line.
    const qsizetype room =
        std::max<qsizetype>(1, 1 + qsizetype(std::floor((box.height() - fm.height()) / fm.lineSpacing() + 1e-6)));
    // The tolerance grows with the box, so that rounding does not cut a text that just fits: 0.001
    // dots for a box 1000 dots wide.
    const double slack = 1e-6 * std::max(1.0, box.width());
    // A box 50 high, with a font height of 20 and a spacing of 22, has room for 1 + floor(30 / 22)
    // = 2 lines.
    QStringList shown = lines.mid(0, std::min(room, lines.size()));
    // Both tests are needed: a text can have few enough lines and still hold one wider than the
    // box.
    out.whole = shown.size() == lines.size() && out.width <= box.width() + slack;
    if (!out.whole) {
        if (shown.size() < lines.size()) {
            // The last line that fits takes the rest, so that its "…" says that more was there; the
            // rest is read from the text itself, so that the words keep the spaces between them.
            if (wordWrap)
                shown.back() = text.mid(starts[size_t(shown.size() - 1)]).replace(QLatin1Char('\n'), QLatin1Char(' '));
            else
                shown.back() = lines.mid(shown.size() - 1).join(QLatin1Char(' '));
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const bool last = i == shown.size() - 1;
            // A line that is too wide gets its "…" from elidedText(). When the last line holds the
            // joined rest and that happens to fit the width, elidedText() would leave it unmarked,
            // so the "…" is appended first and the line is shortened only if that makes it too
            // wide.
            if (fm.horizontalAdvance(shown[i]) > box.width() + slack)
                shown[i] = fm.elidedText(shown[i], Qt::ElideRight, box.width());
            else if (last && shown.size() < lines.size())
                shown[i] = fm.elidedText(shown[i] + QChar(0x2026), Qt::ElideRight, box.width());
        }
    }
    out.text = shown.join(QLatin1Char('\n'));
    return out;
}

PrintedText fitLabel(const PrintItem& label)
{
    substituteFonts();
    constexpr double kDpi = 600;
    // Font metrics take only the resolution from the device, so one dot is enough. 600 / 0.0254 is
    // rounded to 23622 dots per metre.
    static const QImage printer = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(int(std::lround(kDpi / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(kDpi / 0.0254)));
        return image;
    }();
    const double dotsPerMm = kDpi / 25.4;
    // The box goes in as dots, 40 mm being about 945, and the measured room is turned back into
    // millimetres below.
    PrintedText fit = fitText(label.text, fontFor(label.font), &printer, label.mm.size() * dotsPerMm, label.wordWrap);
    fit.width /= dotsPerMm;
    fit.height /= dotsPerMm;
    return fit;
}

void paintPage(QPainter& painter, const PrintedPage& page, double pxPerMmX, double pxPerMmY)
{
    substituteFonts();
    // Points are turned into dots by the device; the page's dots may be finer or coarser than its.
    const double fontScale = painter.device() ? pxPerMmY * 25.4 / painter.device()->logicalDpiY() : 1.0;
    for (const PrintItem& item : page.items) {
        const QRectF r(item.mm.x() * pxPerMmX, item.mm.y() * pxPerMmY, item.mm.width() * pxPerMmX,
                       item.mm.height() * pxPerMmY);
        if (item.kind == PrintItem::Kind::Rectangle) {
            // A thin frame never falls below one dot; at 600 dpi a pen of 0.2 mm is about 4.7 dots
            // wide.
            QPen pen(Qt::black, std::max(1.0, item.penMm * pxPerMmX));
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            // An item without width or height is a ruled line, drawn from corner to corner.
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
        // A page laid out at 600 dots to the inch on a device of 96 dpi has a scale of 6.25, so a
        // 12 point font is set to 75 points. Where the dots are the device's own, the scale is 1.
        font.setPointSizeF(font.pointSizeF() * fontScale);
        painter.setFont(font);
        // The lines are broken and cut here; Qt only places them, and never cuts a glyph at the frame.
        const PrintedText fit = fitText(item.text, painter.font(), painter.device(), r.size(), item.wordWrap);
        painter.drawText(r, int(item.alignment) | Qt::TextDontClip, fit.text);
    }
}

void setUpPrinter(QPrinter& printer, const Printout& printout)
{
    // Full-page mode puts the painter's origin at the paper's corner instead of the printable
    // area's, and the items' places already include the margins.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(printout));
    printer.setDocName(printout.title);
}

void paintPages(QPainter& painter, QPagedPaintDevice& device, const PageLayout& pages, int from, int to)
{
    const int count = pages.pageCount();
    // The range is clamped to the pages there are: of 3 pages, 2 to 9 paints 2 and 3, and a start
    // of 7 paints page 3. A start beyond the end paints nothing.
    const int first = from > 0 ? std::min(from, count) : 1;
    const int last = to > 0 ? std::min(to, count) : count;
    const double x = device.logicalDpiX() / 25.4;
    const double y = device.logicalDpiY() / 25.4;
    for (int n = first; n <= last; ++n) {
        // The painter's begin() has already opened the first device page; another newPage() there
        // would put a blank sheet in front.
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
    // end() is part of the result, so a painter that cannot be finished also counts as a failed
    // print.
    return painter.end();
}

bool writePdf(const Printout& printout, const QString& file)
{
    QPdfWriter pdf(file);
    pdf.setResolution(600);
    pdf.setTitle(printout.title);
    pdf.setCreator(QStringLiteral("Quorvane婚纱影楼管理系统"));
    // Resolution and page layout are set before begin(), which opens the first page with them;
    // paintPages() then takes its dots per millimetre from that resolution.
    pdf.setPageLayout(pageLayoutOf(printout));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    // The temporary layout lives until the call returns, so the reference stays valid; without a
    // range all pages are written.
    paintPages(painter, pdf, PageLayout(printout));
    return painter.end();
}

} // namespace pelm
