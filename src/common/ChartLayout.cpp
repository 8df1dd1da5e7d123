/*
 * Works out text and axis geometry for charts from font metrics, without drawing anything.
 * WrapText() and LinesSize() are the base: FitText() uses them to choose between lines across and
 * turned text, and PlanLegend() to stack entries in columns. RangeWithRoom() stands apart and
 * widens a value range until the marks at the bars' ends have their pixels. The functions keep no
 * state between calls.
 */
#include "ChartLayout.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace pelm {

QStringList WrapText(const QString& text, const QFont& font, double width)
{
    const QFontMetricsF fm(font);
    // Text that already fits is returned whole, and so is an empty text, as one empty line.
    if (fm.horizontalAdvance(text) <= width)
        return {text};
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks only where a line may break, so an overlong word stays whole and sticks out; the
    // check in the loop catches that.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    bool fits = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const QString piece = text.mid(line.textStart(), line.textLength()).trimmed();
        // Measured without the surrounding spaces, so a blank at the break does not count against
        // the width.
        if (fm.horizontalAdvance(piece) > width)
            fits = false;
        if (!piece.isEmpty())
            lines << piece;
    }
    layout.endLayout();
    return fits ? lines : QStringList();
}

QSizeF LinesSize(const QStringList& lines, const QFont& font)
{
    const QFontMetricsF fm(font);
    double w = 0;
    for (const QString& l : lines)
        w = std::max(w, fm.horizontalAdvance(l));
    // An empty list still gets the height of one line. Both sizes are rounded up so the text is
    // not cut: 42.6 becomes 43.
    return {std::ceil(w), std::ceil(fm.lineSpacing() * std::max<qsizetype>(1, lines.size()))};
}

namespace {

// The text in at most `most` lines of about even length, none wider than width; empty when it
// needs more.
QStringList EvenLines(const QString& text, const QFont& font, qsizetype most, double width)
{
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural <= width && most == 1)
        return {text};
    // Starts at the width perfectly even lines would have and widens until the line count is met.
    // A text of 300 in 3 lines starts at 100 and grows by 6 a step; the step is at least 1 so that
    // the loop ends.
    for (double len = natural / static_cast<double>(most); len < width; len += std::max(1.0, natural * 0.02)) {
        const QStringList lines = WrapText(text, font, len);
        if (!lines.isEmpty() && lines.size() <= most)
            return lines;
    }
    const QStringList lines = WrapText(text, font, width);
    return lines.size() <= most ? lines : QStringList();
}

} // namespace

FittedText FitText(const QString& text, const QFont& font, double width)
{
    QStringList flat = WrapText(text, font, width);
    // The first wrapping sets the number of lines; this evens out their lengths without adding
    // one.
    if (flat.size() > 1)
        flat = EvenLines(text, font, flat.size(), width);
    FittedText across{flat, false, LinesSize(flat, font)};
    if (flat.size() == 1)
        return across;

    // Turned, the width holds a few lines; the shortest length that needs no more of them.
    const QFontMetricsF fm(font);
    // A width of 40 with a line spacing of 15 holds 2 turned lines; at least one is always
    // allowed.
    const qsizetype most = std::max<qsizetype>(1, static_cast<qsizetype>(width / fm.lineSpacing()));
    QStringList upright = EvenLines(text, font, most, fm.horizontalAdvance(text) + 1);
    if (upright.isEmpty())
        upright = QStringList{text};
    // Its size() is transposed, so the height compared below is the length of its longest line.
    const FittedText turned{upright, true, LinesSize(upright, font)};
    if (flat.isEmpty())
        return turned;
    // Chinese stands well in short lines across; turn only when it saves a fifth of the height.
    return across.size().height() <= turned.size().height() * 1.25 ? across : turned;
}

LegendPlan PlanLegend(const QStringList& texts, const QFont& font, double markerWidth, double height,
                      double maxWidth)
{
    const QFontMetricsF fm(font);
    const double entryGap = 4, columnGap = 12, markerGap = 5;
    double natural = 0;
    for (const QString& t : texts)
        natural = std::max(natural, fm.horizontalAdvance(t));

    // Lays out the whole legend for one text width, so that several widths can be tried and
    // compared.
    auto plan = [&](double textWidth) {
        LegendPlan p;
        double x = 0, y = 0, column = 0;
        for (const QString& t : texts) {
            QStringList lines = WrapText(t, font, textWidth);
            if (lines.isEmpty())
                lines = QStringList{t};
            const QSizeF s = LinesSize(lines, font);
            const double w = markerWidth + markerGap + s.width(), h = std::max(s.height(), markerWidth);
            // An entry taller than the whole height stays at the top of its column; without the y
            // > 0 test it would leave an empty column behind. With entries 20 high and a height of
            // 50, two fit at 0 and 24, and the third starts a new column.
            if (y > 0 && y + h > height) {
                x += column + columnGap;
                y = 0;
                column = 0;
            }
            p.entries.push_back({lines, x, y, w, h});
            column = std::max(column, w);
            // Taken before the gap is added, so no space is counted below the last entry.
            p.height = std::max(p.height, y + h);
            y += h + entryGap;
        }
        p.width = x + column;
        return p;
    };

    LegendPlan best = plan(natural);
    // Narrower texts in more lines, while that makes the legend narrower; four characters at least.
    const double narrowest = fm.horizontalAdvance(QStringLiteral("中中中中"));
    // Each try is a tenth narrower, 200, 180, 162 and so on. A plan replaces the best one only
    // when it is really narrower, since extra lines can also force another column.
    for (double w = natural * 0.9; best.width > maxWidth && w >= narrowest; w *= 0.9) {
        LegendPlan p = plan(w);
        if (p.width < best.width)
            best = std::move(p);
    }
    return best;
}

std::pair<double, double> RangeWithRoom(const std::vector<BarEnd>& ends, double plotHeight)
{
    double low = 0, high = 0;
    bool rising = false, falling = false;
    for (const BarEnd& e : ends) {
        low = std::min(low, e.value);
        high = std::max(high, e.value);
        (e.value < 0 ? falling : rising) = true;
    }
    // Happens only when there are no bars or all are zero; the range then becomes 0 to 1, so it
    // never has zero length.
    if (high == low)
        high = low + 1;
    if (plotHeight <= 0)
        return {low, high};
    // The part of the plot a mark may take; with marks on both sides they share it.
    const double most = rising && falling ? 0.45 : 0.75;
    // Widening one side shrinks the scale and so the room on the other, hence the repetition. With
    // marks on both sides the 0.45 limit keeps each correction smaller than the last; at a half it
    // would not settle.
    for (int round = 0; round < 200; ++round) {
        double nextLow = low, nextHigh = high;
        for (const BarEnd& e : ends) {
            // The mark's share f of the plot must lie beyond the bar's end, so high - value = f *
            // (high - low). For a bar of 100 from 0 with a 20 pixel mark on 200 pixels, f is 0.1
            // and high becomes 111.1.
            const double f = std::min(most, e.room / plotHeight);
            if (e.value >= 0)
                nextHigh = std::max(nextHigh, (e.value - f * low) / (1 - f));
            else
                nextLow = std::min(nextLow, (e.value - f * high) / (1 - f));
        }
        // The tolerance is relative to the span, so it suits small and large values alike.
        const double span = nextHigh - nextLow;
        const bool settled = nextHigh - high <= span * 1e-9 && low - nextLow <= span * 1e-9;
        low = nextLow;
        high = nextHigh;
        if (settled)
            break;
    }
    return {low, high};
}

} // namespace pelm
