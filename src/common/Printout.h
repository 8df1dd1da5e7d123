#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <list>
#include <memory>
#include <vector>

namespace pelm {

class DataSet;
class Record;

// A printout as plain data: what goes where on the page, in millimetres. Windows and rules build it,
// ui::preview()/ui::print() hand it on, one painter renders it; tests read its texts.
//
// Two shapes of printout use it. A form (a receipt, a voucher) is one page of labels and rectangles
// in `items`. A list adds bands: a title once, a page header and footer on every page, a column
// header on every page, a detail band once per row, a summary after the last row; the rows are plain
// values (records or text lists) handed over with setRows(), never a live grid.

// A font as a printout names it; the size in points, as the printer takes it.
struct PrintFont {
    QString family;  // empty: the printouts' Chinese font, 宋体
    double pointSize = 10.5;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// How a value from a row (or a sum) is written.
enum class PrintFormat {
    Text,    // as stored: texts and dates as they are, whole numbers without decimals
    Money,   // "0.00"
    Number,  // a plain number without trailing zeros: 2, 1.5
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
    // A label of a detail band shows `field` of each row; a label of a summary band with `sum`
    // shows the sum of `field` over the printed rows. Both are written by `format`.
    QString field;
    bool sum = false;
    PrintFormat format = PrintFormat::Text;
    bool pageNumbers = false;  // "%1" in the text is the page number, "%2" the page count
};

// The rows of a list as a printout holds them: read a page at a time when the pages are laid out,
// so that a list of 100 000 rows is neither copied nor turned into texts up front.
class PrintRows {
public:
    virtual ~PrintRows() = default;
    virtual std::size_t count() const = 0;
    // The position of a field in every row, or -1 when the rows have no such field.
    virtual int column(const QString& field) const = 0;
    virtual QVariant value(std::size_t row, int column) const = 0;
};

// A band of a banded list, laid out one after the other down the page: a title once, a page header
// and footer on every page, a detail band once per row, a summary at the end.
struct PrintBand {
    enum class Kind { Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter };
    Kind kind = Kind::Detail;
    QString name;
    double heightMm = 0;
    std::vector<PrintItem> items;  // placed from the band's top-left corner
    // A detail band's rows (setRows() hands them over); their values are written by the field
    // labels' formats as each page is laid out.
    std::shared_ptr<const PrintRows> rows;

    std::size_t rowCount() const { return rows ? rows->count() : 0; }
    // What the label prints on that row: its field's value as its format writes it, or its own text
    // when it shows no field.
    QString rowText(std::size_t row, const PrintItem& label) const;

    PrintItem& addLabel(const QString& name, const QRectF& mm, const QString& text, const PrintFont& font = {},
                        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    PrintItem& addRectangle(const QString& name, const QRectF& mm, double penMm = 0.2);
    // A label that shows a row's field (detail band) or, with sum, its total (summary band).
    PrintItem& addField(const QString& name, const QRectF& mm, const QString& field, PrintFormat format = PrintFormat::Text,
                        const PrintFont& font = {}, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
};

// One framed column of a list: its heading, the field it shows, its width.
struct ListColumn {
    QString heading;
    QString field;
    double widthMm = 20;
    PrintFormat format = PrintFormat::Text;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

class Printout {
public:
    QString title;  // the document's name: the preview's caption and the print job's name
    QSizeF pageMm{210, 297};  // the paper as it stands in portrait
    QMarginsF marginsMm{10, 10, 10, 10};
    bool landscape = false;
    bool firstPageHeader = true;  // the page header on page 1 as well
    bool lastPageFooter = true;   // the page footer on the last page as well
    std::vector<PrintItem> items;  // placed on every page (a form has only these)
    std::list<PrintBand> bands;  // a list: a band's reference stays good when others are added

    // The paper as printed (turned when landscape) and the room inside the margins.
    QSizeF paperMm() const;
    QSizeF printableMm() const;

    PrintItem& addLabel(const QString& name, const QRectF& mm, const QString& text, const PrintFont& font = {},
                        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    PrintItem& addRectangle(const QString& name, const QRectF& mm, double penMm = 0.2);

    // The band of that kind, added (with that height) when the printout has none yet. The reference
    // stays valid while the printout lives.
    PrintBand& band(PrintBand::Kind kind, double heightMm = 0);
    const PrintBand* findBand(PrintBand::Kind kind) const;

    // Framed columns side by side from leftMm: a box with each heading in the column-header band
    // ("ColumnHeader1".."n") and a box with each row's value in the detail band ("QRDBText1".."n"),
    // both rowHeightMm high. Returns the left edge of each column, for the summary's boxes.
    std::vector<double> addColumns(const std::vector<ListColumn>& columns, double rowHeightMm = 6.6,
                                   const PrintFont& font = {QString(), 9}, double leftMm = 0);

    // The rows of a list, in the order they print: every field label of the detail band takes its
    // field of each row, every sum label of the summary band the total over all rows. Records are
    // read by the labels' field names (a missing field throws, naming it); text rows by the position
    // of the field in `fields`; a data set's rows as it shows them (filtered, in its order), their
    // printed fields copied packed as it holds them.
    void setRows(const std::vector<Record>& rows);
    void setRows(const QStringList& fields, const std::vector<QStringList>& rows);
    void setRows(const DataSet& rows);

    // The item of that name on the page or in a band; nullptr when there is none.
    const PrintItem* find(const QString& itemName) const;
    PrintItem* find(const QString& itemName);
    bool has(const QString& itemName) const { return find(itemName) != nullptr; }
    // The text of the item; throws std::out_of_range naming an item the printout does not have.
    QString text(const QString& itemName) const;
    // Overwrites the text of the item; throws std::out_of_range naming an item it does not have.
    void setText(const QString& itemName, const QString& text);
    // The texts a detail band prints, one list per row in the order of the band's field labels.
    std::vector<QStringList> bandRows() const;
};

// A value as a printout writes it.
QString formatPrintValue(const QVariant& value, PrintFormat format);

} // namespace pelm
