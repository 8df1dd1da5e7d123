#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <map>
#include <vector>

namespace pelm {

// A printout as plain data: what goes where on the page, in millimetres. Windows and rules build it,
// ui::preview()/ui::print() hand it on, one painter renders it; tests read its texts.

// A font as a printout names it; the size in points, as the printer takes it.
struct PrintFont {
    QString family;  // empty: the printouts' Chinese font
    double pointSize = 10.5;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One thing drawn: a label with its text, or a rectangle (with no height or no width it is a line).
// Its position is in millimetres from the top-left corner inside the margins, or of its band.
struct PrintItem {
    enum class Kind { Label, Rectangle };
    Kind kind = Kind::Label;
    QString name;  // the name a test reads it by ("QRLabel8")
    QRectF mm;
    QString text;
    PrintFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    double penMm = 0.2;  // a rectangle's line width
};

// A band of a banded list, laid out one after the other down the page: a title once, a page header
// and footer on every page, a detail band once per row, a summary at the end.
struct PrintBand {
    enum class Kind { Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter };
    Kind kind = Kind::Detail;
    QString name;
    double heightMm = 0;
    std::vector<PrintItem> items;  // placed from the band's top-left corner
    // A detail band's rows: for each printed row, the texts of the band's labels by name.
    std::vector<std::map<QString, QString>> rows;
};

class Printout {
public:
    QString title;  // the document's name: the preview's caption and the print job's name
    QSizeF pageMm{210, 297};
    QMarginsF marginsMm{10, 10, 10, 10};
    std::vector<PrintItem> items;  // placed once on the page
    std::vector<PrintBand> bands;

    PrintItem& addLabel(const QString& name, const QRectF& mm, const QString& text, const PrintFont& font = {},
                        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    PrintItem& addRectangle(const QString& name, const QRectF& mm, double penMm = 0.2);

    // The item of that name on the page or in a band; nullptr when there is none.
    const PrintItem* find(const QString& itemName) const;
    bool has(const QString& itemName) const { return find(itemName) != nullptr; }
    // The text of the item; throws std::out_of_range naming an item the printout does not have.
    QString text(const QString& itemName) const;
};

} // namespace pelm
