/*
 * Holds a printout's layout as plain data and ties a list's rows to it. Layout comes first: band()
 * and the add methods place items, and setRows() then looks through those items for the fields to
 * read. The detail band keeps a shared row source and writes a cell when rowText() asks for it,
 * while sums are worked out once, inside setRows(), and stored as label text. A sum label added
 * after setRows() therefore stays empty until the rows are handed over again.
 */
#include "Printout.h"

#include "DataSet.h"
#include "Record.h"
#include "RowStore.h"
#include "Values.h"

#include <QVariant>
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace pelm {

namespace {

// Page items and band items are both made here, so they start alike. Field, sum, format and word
// wrap keep their defaults until the caller sets them on the returned reference.
PrintItem makeLabel(const QString& name, const QRectF& mm, const QString& text, const PrintFont& font,
                    Qt::Alignment alignment)
{
    PrintItem item;
    item.kind = PrintItem::Kind::Label;
    item.name = name;
    item.mm = mm;
    item.text = text;
    item.font = font;
    item.alignment = alignment;
    return item;
}

PrintItem makeRectangle(const QString& name, const QRectF& mm, double penMm)
{
    PrintItem item;
    item.kind = PrintItem::Kind::Rectangle;
    item.name = name;
    item.mm = mm;
    item.penMm = penMm;
    return item;
}

// The bands print in this order down a page, whatever order they were added in.
int bandOrder(PrintBand::Kind kind)
{
    // The enum declares Title before PageHeader, so its numeric values can't serve as the print
    // order; this switch is what band() sorts by. A new kind without a case would get 6 and land
    // after the footer.
    switch (kind) {
    case PrintBand::Kind::PageHeader: return 0;
    case PrintBand::Kind::Title: return 1;
    case PrintBand::Kind::ColumnHeader: return 2;
    case PrintBand::Kind::Detail: return 3;
    case PrintBand::Kind::Summary: return 4;
    case PrintBand::Kind::PageFooter: return 5;
    }
    return 6;
}

// The fields a list's rows are read by: those of the detail band's field labels and of the sums.
QStringList printedFields(const std::list<PrintBand>& bands)
{
    // Keeps first-seen order and drops repeats. For record and data set rows a field's position in
    // this list is its column number: labels on A, B, A give A = 0 and B = 1.
    QStringList fields;
    for (const PrintBand& band : bands)
        for (const PrintItem& item : band.items)
            if (item.kind == PrintItem::Kind::Label && !item.field.isEmpty()
                && (band.kind == PrintBand::Kind::Detail || item.sum) && !fields.contains(item.field))
                fields << item.field;
    return fields;
}

// Keeps its own copy of the records, so the caller's vector may go away after setRows(). Column
// numbers are positions in fields_.
class RecordRows : public PrintRows {
public:
    RecordRows(QStringList fields, std::vector<Record> rows) : fields_(std::move(fields)), rows_(std::move(rows))
    {
        // Reading the first record up front makes a misspelt field fail in setRows() instead of
        // halfway through laying out pages. An empty list has no record to ask, so it passes
        // unchecked.
        if (!rows_.empty())
            for (const QString& f : fields_)
                rows_.front().value(f);  // throws, naming a field the records do not have
    }
    std::size_t count() const override { return rows_.size(); }
    int column(const QString& field) const override { return int(fields_.indexOf(field)); }
    QVariant value(std::size_t row, int column) const override
    {
        // Column -1 becomes an invalid QVariant, which formatPrintValue() writes as blank. The row
        // is not checked here; rowText() does that before it calls.
        return column < 0 ? QVariant() : rows_[row].value(fields_[column]);
    }

private:
    QStringList fields_;
    std::vector<Record> rows_;
};

// Column numbers here are positions in the caller's full field list, not among the printed fields:
// with fields A, B, C, a label on C reads column 2 even when it is the sole one printed.
class TextRows : public PrintRows {
public:
    TextRows(const QStringList& printed, QStringList fields, std::vector<QStringList> rows)
        : fields_(std::move(fields)), rows_(std::move(rows))
    {
        if (!rows_.empty())
            for (const QString& f : printed)
                if (!fields_.contains(f))
                    throw std::out_of_range("the rows have no field named " + f.toStdString());
    }
    std::size_t count() const override { return rows_.size(); }
    int column(const QString& field) const override { return int(fields_.indexOf(field)); }
    QVariant value(std::size_t row, int column) const override
    {
        // QStringList::value() gives an empty string past the end, so a row shorter than the field
        // list prints blanks in its last columns.
        return column < 0 ? QVariant() : QVariant(rows_[row].value(column));
    }

private:
    QStringList fields_;
    std::vector<QStringList> rows_;
};

// A data set's rows, only the printed fields, packed as the data set holds them.
class StoredRows : public PrintRows {
public:
    StoredRows(QStringList fields, std::shared_ptr<const RowStore> store)
        : fields_(std::move(fields)), store_(std::move(store))
    {
    }
    std::size_t count() const override { return std::size_t(store_->slotCount()); }
    int column(const QString& field) const override { return int(fields_.indexOf(field)); }
    QVariant value(std::size_t row, int column) const override { return store_->value(int(row), column); }

private:
    QStringList fields_;
    std::shared_ptr<const RowStore> store_;
};

// The detail band takes the rows; every sum label the total of its field over them.
void useRows(std::list<PrintBand>& bands, const std::shared_ptr<const PrintRows>& rows)
{
    // Running this again replaces the rows and overwrites the old totals, so a printout can be
    // given new rows.
    for (PrintBand& band : bands) {
        if (band.kind == PrintBand::Kind::Detail) {
            band.rows = rows;
            // Leaves before the totals: a detail label takes its value row by row, even if its sum
            // flag is set.
            continue;
        }
        for (PrintItem& item : band.items) {
            if (!item.sum || item.field.isEmpty())
                continue;
            const int column = rows->column(item.field);
            if (item.format == PrintFormat::Money) {
                // Each value goes through moneyOf() before it is added, as it does when a detail
                // cell is written, so the total adds up the same amounts the column shows.
                Money total;
                for (std::size_t i = 0; i < rows->count(); ++i)
                    total += moneyOf(rows->value(i, column));
                item.text = total.text();
                continue;
            }
            double total = 0;
            for (std::size_t i = 0; i < rows->count(); ++i)
                total += rows->value(i, column).toDouble();
            item.text = formatPrintValue(total, item.format);
        }
    }
}

} // namespace

QString formatPrintValue(const QVariant& value, PrintFormat format)
{
    // A missing value prints as an empty cell; without this test the number format would write it
    // as 0.
    if (!value.isValid() || value.isNull())
        return {};
    switch (format) {
    case PrintFormat::Money: return moneyOf(value).text();
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3. From 1e15 upwards
    // this notation switches to an exponent.
    case PrintFormat::Number: return QString::number(value.toDouble(), 'g', 15);
    case PrintFormat::Text: break;
    }
    // A floating-point value under the Text format is written like a Number, because toString()
    // could show all 17 digits of a sum such as 0.1 + 0.2.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

QString PrintBand::rowText(std::size_t row, const PrintItem& label) const
{
    // Falls back to the label's own text when there are no rows yet or the row is past the end;
    // for a label from addField() that text is empty unless someone set it.
    if (!rows || label.field.isEmpty() || row >= rows->count())
        return label.text;
    return formatPrintValue(rows->value(row, rows->column(label.field)), label.format);
}

// The reference points into a vector, so finish changing the item before adding another to this
// band; growth may move the items.
PrintItem& PrintBand::addLabel(const QString& name, const QRectF& mm, const QString& text, const PrintFont& font,
                               Qt::Alignment alignment)
{
    items.push_back(makeLabel(name, mm, text, font, alignment));
    return items.back();
}

PrintItem& PrintBand::addRectangle(const QString& name, const QRectF& mm, double penMm)
{
    items.push_back(makeRectangle(name, mm, penMm));
    return items.back();
}

PrintItem& PrintBand::addField(const QString& name, const QRectF& mm, const QString& field, PrintFormat format,
                               const PrintFont& font, Qt::Alignment alignment)
{
    PrintItem& item = addLabel(name, mm, QString(), font, alignment);
    item.field = field;
    item.format = format;
    // Outside the detail band a field label stands for a total, which useRows() fills in.
    item.sum = kind != Kind::Detail;
    return item;
}

QSizeF Printout::paperMm() const
{
    return landscape ? pageMm.transposed() : pageMm;
}

QSizeF Printout::printableMm() const
{
    // Margins come off the paper after turning, so the left margin stays on the left of a
    // landscape page. The defaults leave 190 × 277 mm upright and 277 × 190 mm turned.
    const QSizeF paper = paperMm();
    return {paper.width() - marginsMm.left() - marginsMm.right(), paper.height() - marginsMm.top() - marginsMm.bottom()};
}

PrintItem& Printout::addLabel(const QString& name, const QRectF& mm, const QString& text, const PrintFont& font,
                              Qt::Alignment alignment)
{
    items.push_back(makeLabel(name, mm, text, font, alignment));
    return items.back();
}

PrintItem& Printout::addRectangle(const QString& name, const QRectF& mm, double penMm)
{
    items.push_back(makeRectangle(name, mm, penMm));
    return items.back();
}

// A band that already exists comes back unchanged: heightMm counts just when the band is created.
PrintBand& Printout::band(PrintBand::Kind kind, double heightMm)
{
    for (PrintBand& b : bands)
        if (b.kind == kind)
            return b;
    // Stops at the first band that prints later. With Title (1) and Summary (4) present, Detail
    // (3) goes in before Summary. Inserting into a std::list moves no other band, which lets
    // addColumns() hold the header while it creates the detail band.
    auto at = bands.begin();
    while (at != bands.end() && bandOrder(at->kind) < bandOrder(kind))
        ++at;
    PrintBand b;
    b.kind = kind;
    b.heightMm = heightMm;
    return *bands.insert(at, std::move(b));
}

const PrintBand* Printout::findBand(PrintBand::Kind kind) const
{
    for (const PrintBand& b : bands)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

std::vector<double> Printout::addColumns(const std::vector<ListColumn>& columns, double rowHeightMm,
                                         const PrintFont& font, double leftMm)
{
    PrintBand& header = band(PrintBand::Kind::ColumnHeader, rowHeightMm);
    PrintBand& detail = band(PrintBand::Kind::Detail, rowHeightMm);
    // band() ignores the height for a band that was there before, so it is raised here when too
    // low; a taller band keeps its height.
    header.heightMm = std::max(header.heightMm, rowHeightMm);
    detail.heightMm = std::max(detail.heightMm, rowHeightMm);
    std::vector<double> lefts;
    // Widths 20, 30 and 25 from left edge 0 give lefts 0, 20 and 50; the second box spans 20 to 50
    // and its text 20.5 to 49.5.
    double x = leftMm;
    int n = 1;
    for (const ListColumn& c : columns) {
        lefts.push_back(x);
        const QRectF box(x, 0, c.widthMm, rowHeightMm);
        // The text starts half a millimetre inside the frame: an 11-digit mobile at 9 pt fits a 21.2 mm column.
        const QRectF inside = box.adjusted(0.5, 0, -0.5, 0);
        header.addRectangle(QStringLiteral("HeaderBox%1").arg(n), box);
        header.addLabel(QStringLiteral("ColumnHeader%1").arg(n), inside, c.heading, font, c.alignment);
        detail.addRectangle(QStringLiteral("DetailBox%1").arg(n), box);
        detail.addField(QStringLiteral("QRDBText%1").arg(n), inside, c.field, c.format, font, c.alignment);
        x += c.widthMm;
        ++n;
    }
    return lefts;
}

void Printout::setRows(const std::vector<Record>& rows)
{
    // The row source is built before useRows() starts, so a field that the records lack throws
    // while the bands are still as they were.
    useRows(bands, std::make_shared<RecordRows>(printedFields(bands), rows));
}

void Printout::setRows(const QStringList& fields, const std::vector<QStringList>& rows)
{
    useRows(bands, std::make_shared<TextRows>(printedFields(bands), fields, rows));
}

void Printout::setRows(const DataSet& rows)
{
    // One list serves both copyRows() and StoredRows, so that a field's position means the same
    // column in both.
    const QStringList fields = printedFields(bands);
    useRows(bands, std::make_shared<StoredRows>(fields, rows.copyRows(fields)));
}

// Page items are searched before the bands, and the first match wins, so a name used twice reaches
// just the earlier item.
const PrintItem* Printout::find(const QString& itemName) const
{
    for (const PrintItem& item : items)
        if (item.name == itemName)
            return &item;
    for (const PrintBand& band : bands)
        for (const PrintItem& item : band.items)
            if (item.name == itemName)
                return &item;
    return nullptr;
}

PrintItem* Printout::find(const QString& itemName)
{
    // std::as_const picks the const overload; without it this method would call itself forever.
    // Casting the const away is valid because the object is not const here.
    return const_cast<PrintItem*>(std::as_const(*this).find(itemName));
}

// For a detail field label this is the label's own text, not a row's value; bandRows() gives
// those. A sum label holds its total once setRows() has run.
QString Printout::text(const QString& itemName) const
{
    if (const PrintItem* item = find(itemName))
        return item->text;
    throw std::out_of_range("the printout has no item named " + itemName.toStdString());
}

void Printout::setText(const QString& itemName, const QString& text)
{
    PrintItem* item = find(itemName);
    if (!item)
        throw std::out_of_range("the printout has no item named " + itemName.toStdString());
    item->text = text;
}

// Boxes and fixed labels are skipped, so a row has as many texts as the detail band has field
// labels. Without a detail band, or before setRows(), the result is empty.
std::vector<QStringList> Printout::bandRows() const
{
    std::vector<QStringList> out;
    const PrintBand* detail = findBand(PrintBand::Kind::Detail);
    if (!detail)
        return out;
    for (std::size_t row = 0; row < detail->rowCount(); ++row) {
        QStringList cells;
        for (const PrintItem& item : detail->items)
            if (item.kind == PrintItem::Kind::Label && !item.field.isEmpty())
                cells << detail->rowText(row, item);
        out.push_back(cells);
    }
    return out;
}

} // namespace pelm
