/*
 * Checks the printout model without a printer: items are added to a page or to a band, found again
 * by name, and passed to preview or print, which ScriptedUi records. A second test checks how
 * fitLabel cuts a text that is too large for its box. Its expectations depend on how many lines of
 * a 10 point font fit, so box sizes and font belong together.
 */
#include "PrintRenderer.h"
#include "Printout.h"
#include "ScriptedUi.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace pelm;

TEST(Printout, PreviewAndPrintAreRecordedAndTheirTextsReadByName)
{
    ui::ScriptedUi ui;
    Printout receipt;
    receipt.title = QStringLiteral("收款单");
    receipt.pageMm = QSizeF(210, 140);
    receipt.addLabel(QStringLiteral("QRLabel8"), QRectF(120, 30, 60, 6), QStringLiteral("1280.00"),
                     PrintFont{QString(), 12, true}, Qt::AlignRight | Qt::AlignVCenter);
    // A rectangle of no height is kept as an item of its own kind, so a rule across the page can
    // be drawn this way.
    receipt.addRectangle(QStringLiteral("QRShape1"), QRectF(10, 40, 190, 0));
    // The label goes into a band here, not onto the page, so that the lookup by name below has to
    // search the bands too.
    PrintBand detail;
    detail.name = QStringLiteral("DetailBand1");
    detail.heightMm = 6;
    PrintItem goods;
    goods.name = QStringLiteral("QRLabel20");
    goods.text = QStringLiteral("商品名称");
    detail.items.push_back(goods);
    receipt.bands.push_back(detail);

    ui::preview(nullptr, receipt);
    ui::print(nullptr, receipt);

    ASSERT_EQ(ui.printouts.size(), 2u);
    // Both calls add to the same list in the order they were made; direct tells a print from a
    // preview.
    EXPECT_FALSE(ui.printouts[0].direct);
    EXPECT_TRUE(ui.printouts[1].direct);
    const Printout& shown = ui.printouts[0];
    EXPECT_EQ(shown.title, QStringLiteral("收款单"));
    EXPECT_EQ(shown.text(QStringLiteral("QRLabel8")), QStringLiteral("1280.00"));
    EXPECT_EQ(shown.find(QStringLiteral("QRLabel8"))->alignment, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(shown.text(QStringLiteral("QRLabel20")), QStringLiteral("商品名称"));
    EXPECT_EQ(shown.find(QStringLiteral("QRShape1"))->kind, PrintItem::Kind::Rectangle);
    // An unknown name throws instead of giving an empty text, so a misspelt name can't pass for a
    // blank label.
    EXPECT_THROW(shown.text(QStringLiteral("QRLabel99")), std::out_of_range);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(Printout, ALabelsTextFitsItsBoxWholeOrEndsOnAWholeCharacterWithAnEllipsis)
{
    const PrintFont font{QString(), 10};
    struct Case {
        const char* what;
        QString text;
        QSizeF mm;
        bool wordWrap;
        bool whole;
        int lines;
    };
    // 27 full-width characters of about 3.5 mm at 10 points need some 95 mm: too wide for one line
    // of 40 or 70 mm, but enough for two lines of 70 mm, which hold about 19 each.
    const QString remark = QStringLiteral("新娘希望外景安排在海边日落时分，内景以白色简约风格为主");
    const Case cases[] = {
        {"short text", QStringLiteral("卡号：A1"), {40, 5}, false, true, 1},
        {"long text on one line", remark, {40, 5}, false, false, 1},
        {"long text wrapped in a box of two lines", remark, {70, 10}, true, true, 2},
        {"long text wrapped in a box of one line", remark, {70, 5}, true, false, 1},
        {"two lines asked for where one fits", QStringLiteral("甲\n乙"), {40, 5}, false, false, 1},
    };
    for (const Case& c : cases) {
        PrintItem label;
        label.mm = QRectF(QPointF(0, 0), c.mm);
        label.text = c.text;
        label.font = font;
        label.wordWrap = c.wordWrap;
        const PrintedText fit = fitLabel(label);
        EXPECT_EQ(fit.whole, c.whole) << c.what;
        const QStringList lines = fit.text.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.size(), c.lines) << c.what << ": " << fit.text.toStdString();
        if (c.whole) {
            // Wrapping puts line breaks into the text, so they are removed on both sides before
            // comparing.
            EXPECT_EQ(QString(fit.text).remove(QLatin1Char('\n')), QString(c.text).remove(QLatin1Char('\n'))) << c.what;
            EXPECT_TRUE(fit.width <= c.mm.width() && fit.height <= c.mm.height()) << c.what;
        } else {
            // When the text is cut, width and height still measure the full text, not the
            // shortened one, so at least one of them exceeds the box.
            EXPECT_TRUE(fit.width > c.mm.width() || fit.height > c.mm.height()) << c.what << ": the room the whole text needs";
            EXPECT_TRUE(fit.text.endsWith(QChar(0x2026))) << c.what << ": " << fit.text.toStdString();
            // Two characters must stand before the ellipsis. For the text of two lines, 甲… alone
            // would be too short.
            EXPECT_GE(lines.back().size(), 3) << c.what << ": as much as fits is shown";
        }
    }
    // Words wrapped onto lines the box has no room for keep their spaces in what is shown.
    PrintItem words;
    words.mm = QRectF(0, 0, 30, 5);
    words.text = QStringLiteral("Grand Hotel Riverside Ballroom");
    words.font = font;
    words.wordWrap = true;
    const PrintedText fit = fitLabel(words);
    EXPECT_FALSE(fit.whole);
    // The blank after Hotel is part of the expected text: turning a wrapped text back into one
    // line must not run its words together.
    EXPECT_TRUE(fit.text.startsWith(QStringLiteral("Grand Hotel ")) && fit.text.endsWith(QChar(0x2026)))
        << fit.text.toStdString();
}
