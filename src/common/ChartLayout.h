#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace pelm {

// A text set into the width it may take: broken into lines across, or turned a quarter to read
// upwards when its words do not fit across. Sizes are of the text alone, without any frame.
struct FittedText {
    QStringList lines;
    bool turned = false;
    QSizeF across;  // the lines as written: the widest line by the lines' height
    // What the text takes on the chart, turning included.
    QSizeF size() const { return turned ? across.transposed() : across; }
};

// The text's lines at most width wide, broken where a line may break (between Chinese characters,
// at spaces and after hyphens); empty when a word alone is wider.
QStringList WrapText(const QString& text, const QFont& font, double width);

// The lines' size as written in font.
QSizeF LinesSize(const QStringList& lines, const QFont& font);

// The shortest setting of text into width (the smaller height on the chart): across in as many
// lines as it needs, or turned in as many lines as width holds. Across is kept unless turning
// saves a good part of the height.
FittedText FitText(const QString& text, const QFont& font, double width);

// ---------------------------------------------------------------- the legend

// Where the entries of a legend stand, relative to its top-left corner, each with its text's lines.
struct LegendPlan {
    struct Entry {
        QStringList lines;
        double x = 0, y = 0, width = 0, height = 0;
    };
    std::vector<Entry> entries;
    double width = 0, height = 0;
};

// A legend of entries (a marker of markerWidth, then its text) in columns top-down, none taller
// than height: the entries whole, a text broken into more lines only when the columns would
// otherwise need more than maxWidth; the narrowest when nothing fits.
LegendPlan PlanLegend(const QStringList& texts, const QFont& font, double markerWidth, double height,
                      double maxWidth);

// ---------------------------------------------------------------- the value axis

// A bar's end and the room its mark takes beyond it (above a rising bar, below a falling one).
struct BarEnd {
    double value = 0;
    double room = 0;  // pixels
};

// The smallest range holding zero and every bar, with room for each mark beyond its bar's end on
// a plot plotHeight pixels high. A mark that needs nearly the whole plot gets what it can.
std::pair<double, double> RangeWithRoom(const std::vector<BarEnd>& ends, double plotHeight);

} // namespace pelm
