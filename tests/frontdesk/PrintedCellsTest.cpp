/*
 * Prints two customer lists to PDF and reads the words back, to check that an address too long for
 * its cell is cut after a whole character, ends in an ellipsis and stays inside its box, while
 * shorter values print whole. Each list is built twice: once without rows, to learn which fields
 * its detail band shows, and once with rows made for those fields. The cell geometry comes from
 * the printout itself and is compared with the word positions in the file.
 */
#include "HqmdreportForm.h"
#include "PdfTools.h"
#include "PrintRenderer.h"
#include "WqjkhreportForm.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace pelm::test {
namespace {

// Rows for a list printout: every field its detail band shows, empty unless given.
std::vector<Record> rowsFor(const Printout& p, const std::vector<std::map<QString, QString>>& given)
{
    // The field names come from the band itself, so one helper serves lists with different
    // columns. Items bound to no field, such as fixed texts, take no column.
    QStringList fields;
    for (const PrintItem& item : p.findBand(PrintBand::Kind::Detail)->items)
        if (!item.field.isEmpty())
            fields << item.field;
    const auto layout = std::make_shared<RecordLayout>(fields, QVector<ColumnKind>(fields.size(), ColumnKind::Text));
    std::vector<Record> rows;
    for (const auto& row : given) {
        QVector<QVariant> values;
        // A field the caller left out becomes an empty string, not a null. A name in `given` that
        // the band does not show is dropped without notice.
        for (const QString& f : fields)
            values << QVariant(row.count(f) ? row.at(f) : QString());
        rows.emplace_back(layout, values);
    }
    return rows;
}

// The detail label that shows the field.
const PrintItem& cellOf(const Printout& p, const QString& field)
{
    for (const PrintItem& item : p.findBand(PrintBand::Kind::Detail)->items)
        if (item.field == field)
            return item;
    // The returned reference points into the printout, so there is nothing to hand back when the
    // field is missing; throwing fails the test at once.
    throw std::out_of_range("no cell shows " + field.toStdString());
}

TEST(PrintedCells, ACellThatDoesNotFitEndsOnAWholeCharacterWithAnEllipsisInsideItsBox)
{
    const QString longAddress = QStringLiteral("广东省深圳市南山区粤海街道科技园南区高新南七道深圳湾生态园二期108号");
    const QString shortAddress = QStringLiteral("南山区1号");
    const QString mobile = QStringLiteral("13912345678");
    struct Case {
        const char* list;
        QString keyField;
        QString phoneField;
        std::function<Printout(const std::vector<Record>&)> make;
    };
    // The two lists name their key and phone columns differently, but both show the address as
    // 通信地址.
    const Case cases[] = {
        {"今天婚庆名单", QStringLiteral("客户编号"), QStringLiteral("男宾电话"),
         [](const std::vector<Record>& rows) { return AnniversaryListPrintout(QStringLiteral("今天婚庆名单"), rows); }},
        {"愈期未取件客户", QStringLiteral("会员卡号"), QStringLiteral("电话"), [](const std::vector<Record>& rows) { return OverduePickupsPrintout(rows); }},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const Printout design = c.make({});
        const Printout p = c.make(rowsFor(design, {{{c.keyField, QStringLiteral("KH1")}, {QStringLiteral("通信地址"), longAddress}, {c.phoneField, mobile}},
                                                   {{c.keyField, QStringLiteral("KH2")}, {QStringLiteral("通信地址"), shortAddress}}}));
        // The cell keeps its width; only what it prints is cut.
        const PrintItem& cell = cellOf(p, QStringLiteral("通信地址"));
        EXPECT_DOUBLE_EQ(cell.mm.width(), cellOf(design, QStringLiteral("通信地址")).mm.width()) << c.list;
        // The row data still holds the full address, so the shortening belongs to the drawing step
        // alone.
        EXPECT_EQ(p.bandRows().at(0).contains(longAddress), true) << c.list;

        const QString file = dir.filePath(QString::fromUtf8(c.list) + QStringLiteral(".pdf"));
        ASSERT_TRUE(writePdf(p, file)) << c.list;
        const auto words = pdfWords(file, 1);
        // The skip leaves the whole test, not just this round of the loop; by then the first list
        // has been written successfully.
        if (!words)
            GTEST_SKIP() << "poppler-utils are not installed";
        // Cell positions are in millimetres from the left margin and PDF positions in points from
        // the page edge. A 10 mm margin and a cell ending at 180 mm give 190 * 72 / 25.4, about
        // 538.6 pt.
        const double rightPt = (p.marginsMm.left() + cell.mm.right()) * 72 / 25.4;
        const PdfWord* cut = nullptr;
        bool shortWhole = false;
        bool mobileWhole = false;
        for (const PdfWord& w : *words) {
            if (w.text.startsWith(QStringLiteral("广东省")))
                cut = &w;
            shortWhole = shortWhole || w.text == shortAddress;
            mobileWhole = mobileWhole || w.text == mobile;
            // 108号 is the tail of the long address, so finding it in any word would mean the text
            // was not cut or ran on elsewhere on the page.
            EXPECT_FALSE(w.text.contains(QStringLiteral("108号"))) << c.list << ": " << w.text.toStdString();
        }
        ASSERT_NE(cut, nullptr) << c.list;
        EXPECT_TRUE(cut->text.endsWith(QChar(0x2026))) << c.list << ": " << cut->text.toStdString();
        // With the ellipsis taken off, the rest must be an exact beginning of the address; a
        // damaged last character would break the match.
        EXPECT_TRUE(longAddress.startsWith(cut->text.chopped(1))) << c.list << ": " << cut->text.toStdString();
        // Five includes the ellipsis, so at least four characters of the address must be left. A
        // cell reduced to a bare ellipsis fails here.
        EXPECT_GE(cut->text.size(), 5) << c.list << ": the cell shows as much as fits";
        EXPECT_LE(cut->pt.right(), rightPt + 0.1) << c.list;
        EXPECT_TRUE(shortWhole) << c.list << ": a value that fits prints whole";
        EXPECT_TRUE(mobileWhole) << c.list << ": an 11-digit mobile fits its column";
    }
}

} // namespace
} // namespace pelm::test
