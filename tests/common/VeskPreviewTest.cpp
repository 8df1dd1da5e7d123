/*
 * Drives the print preview through its slider and buttons and checks the zoom, the page, the drawn
 * pixels, the PDF written and the modal call. Most tests build a short list with listOf() and open
 * it with shown(), which returns once the window is exposed and its pending events are handled.
 * The printing tests put a ScriptedUi in place first, which answers the file and printer dialogs.
 * The last test has none, so a timer has to act inside the modal loop.
 */
#include "PdfTools.h"
#include "QjpzreportForm.h"
#include "ScriptedUi.h"
#include "Ui.h"
#include "VeskPreview.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace pelm;

namespace {

// A list of `rows` rows of 10 mm on A5: 15 rows a page.
Printout listOf(int rows)
{
    // With 15 rows a page, 40 rows make 15 + 15 + 10, so 3 pages, and 3 rows make 1. The page
    // counts expected below rest on this.
    Printout p;
    p.title = QStringLiteral("测试清单");
    p.pageMm = QSizeF(148, 210);
    p.addColumns({{QStringLiteral("序号"), QStringLiteral("n"), 40}}, 10);
    std::vector<QStringList> values;
    for (int i = 1; i <= rows; ++i)
        values.push_back({QString::number(i)});
    p.setRows({QStringLiteral("n")}, values);
    return p;
}

// The caller owns the window and must keep the pointer for as long as it clicks on it. The check
// inside is an EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
std::unique_ptr<TVeskPreview> shown(const Printout& p)
{
    auto w = std::make_unique<TVeskPreview>(p);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QApplication::processEvents();
    return w;
}

TEST(VeskPreviewTest, OpensAt66PercentOnPageOneWhateverTheLastOneShowed)
{
    {
        // The slider stands at half the zoom in percent: 33 gives 66.
        auto w = shown(listOf(40));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("打印预览"));
        EXPECT_EQ(w->TrackBar1->value(), 33);
        EXPECT_NEAR(w->zoomPercent(), 66, 0.01);
        EXPECT_EQ(w->pageCount(), 3);
        EXPECT_EQ(w->currentPage(), 1);
        // The first window is left at 200 percent on its last page and freed with the block, so
        // any state carried over would show in the second one.
        w->TrackBar1->setValue(100);
        EXPECT_NEAR(w->zoomPercent(), 200, 0.01);
        w->ToolButton8->click();
    }
    auto again = shown(listOf(40));
    EXPECT_NEAR(again->zoomPercent(), 66, 0.01);
    EXPECT_EQ(again->currentPage(), 1);
}

TEST(VeskPreviewTest, TheSliderZoomsByTwiceItsPositionAndZeroKeepsTheZoom)
{
    auto w = shown(listOf(1));
    w->TrackBar1->setValue(50);
    EXPECT_NEAR(w->zoomPercent(), 100, 0.01);
    // Twice 0 would be a zoom of nothing, so the 100 percent set by position 50 stays, while
    // position 1 does give 2 percent.
    w->TrackBar1->setValue(0);
    EXPECT_NEAR(w->zoomPercent(), 100, 0.01);
    w->TrackBar1->setValue(1);
    EXPECT_NEAR(w->zoomPercent(), 2, 0.01);
    w->ToolButton3->click();  // real size, the slider stays
    EXPECT_NEAR(w->zoomPercent(), 100, 0.01);
    EXPECT_EQ(w->TrackBar1->value(), 1);
    w->ToolButton1->click();
    EXPECT_EQ(w->QRPreview1->zoomMode(), PageView::FitInView);
    w->ToolButton2->click();
    EXPECT_EQ(w->QRPreview1->zoomMode(), PageView::FitToWidth);
    const QStringList hints{w->ToolButton1->toolTip(), w->ToolButton2->toolTip(), w->ToolButton3->toolTip(),
                            w->TrackBar1->toolTip(),   w->ToolButton5->toolTip(), w->ToolButton6->toolTip(),
                            w->ToolButton7->toolTip(), w->ToolButton8->toolTip(), w->ToolButton10->toolTip(),
                            w->ToolButton11->toolTip()};
    EXPECT_EQ(hints, QStringList({"按页面高度显示", "按页面宽度显示", "按实际大小显示", "任意比例调节", "第一页", "前一页",
                                  "后一页", "最后一页", "打印机和页面设置", "打印"}));
}

TEST(VeskPreviewTest, ThePageButtonsStayWithinThePages)
{
    // Pairs a button, held as a pointer to member, with the page expected after its click.
    struct Step {
        QToolButton* TVeskPreview::*button;
        int page;
    };
    auto w = shown(listOf(40));
    // The steps depend on their order, as each starts from the page the last one left: back on
    // page 1 stays at 1, forward goes to 2 and 3 and then stays at 3, back gives 2, last gives 3
    // and first gives 1.
    const Step steps[] = {{&TVeskPreview::ToolButton6, 1}, {&TVeskPreview::ToolButton7, 2}, {&TVeskPreview::ToolButton7, 3},
                          {&TVeskPreview::ToolButton7, 3}, {&TVeskPreview::ToolButton6, 2}, {&TVeskPreview::ToolButton8, 3},
                          {&TVeskPreview::ToolButton5, 1}};
    for (const Step& s : steps) {
        (w.get()->*s.button)->click();
        EXPECT_EQ(w->currentPage(), s.page);
    }
    auto one = shown(listOf(3));
    ASSERT_EQ(one->pageCount(), 1);
    for (QToolButton* b : {one->ToolButton5, one->ToolButton6, one->ToolButton7, one->ToolButton8}) {
        b->click();
        EXPECT_EQ(one->currentPage(), 1);
    }
}

TEST(VeskPreviewTest, EachPageShowsItsOwnRows)
{
    auto w = shown(listOf(40));
    // A fixed window size and a whole-page zoom keep the pictures comparable.
    w->resize(900, 700);
    w->ToolButton1->click();
    const auto look = [&] {
        // The page change has to be laid out and painted before the view is grabbed.
        QApplication::processEvents();
        return w->QRPreview1->viewport()->grab().toImage();
    };
    const QImage first = look();
    w->ToolButton7->click();
    const QImage second = look();
    w->ToolButton8->click();
    const QImage third = look();
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_NE(first, third);
    // Returning to page 1 must give the very same picture, which shows that the differences above
    // come from the rows and not from chance in the drawing.
    w->ToolButton5->click();
    EXPECT_EQ(look(), first);
}

TEST(VeskPreviewTest, ThePageLiesOnAGreenGround)
{
    auto w = shown(listOf(1));
    // A portrait page fitted whole into this wide window leaves bare ground at its sides, so the
    // pixel at 2, 2 lies beside the page.
    w->resize(900, 700);
    w->ToolButton1->click();
    QApplication::processEvents();
    const QImage image = w->QRPreview1->viewport()->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(0, 128, 0));
}

TEST(VeskPreviewTest, PrintingWithoutAPrinterWritesThePagesToTheFileChosen)
{
    ui::ScriptedUi ui;
    QTemporaryDir dir;
    auto w = shown(listOf(40));
    // PDF output with an empty file name leaves the window without a target, so it has to ask for
    // a file.
    w->printer().setOutputFormat(QPrinter::PdfFormat);
    w->printer().setOutputFileName(QString());

    w->ToolButton11->click();  // cancelled: nothing written
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    const QString file = dir.filePath(QStringLiteral("清单.pdf"));
    // Queues the answer to the next file question; with the queue empty, the click above counted
    // as cancelled.
    ui.files.push_back(file);
    w->ToolButton11->click();
    EXPECT_TRUE(ui.messages.empty());
    // No facts come back when the PDF tools are absent. The page count is then skipped, but the
    // checks above have already run.
    const auto facts = pelm::test::pdfFacts(file);
    if (!facts)
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(facts->pages, 3);
}

TEST(VeskPreviewTest, ThePrinterSetUpOffersThePageRangeOfTheReport)
{
    ui::ScriptedUi ui;
    auto w = shown(listOf(40));
    int maxPage = 0;
    // The handler is found by the dialog's class name and its return value stands for the user's
    // answer. The page limit is read here, while the dialog still exists.
    ui.onModal[QStringLiteral("QPrintDialog")] = [&](QDialog* d) {
        maxPage = static_cast<QPrintDialog*>(d)->maxPage();
        return int(QDialog::Rejected);
    };
    w->ToolButton10->click();
    EXPECT_EQ(ui.modalsShown, std::vector<QString>{QStringLiteral("QPrintDialog")});
    EXPECT_EQ(maxPage, 3);
}

TEST(VeskPreviewTest, ThePreviewCallReturnsOnceTheWindowIsClosedByEitherWay)
{
    const qsizetype windowsBefore = QApplication::topLevelWidgets().count();
    for (bool closeBox : {false, true}) {
        bool sawIt = false;
        // ui::preview() blocks until the window closes, so the timer is set beforehand and fires
        // inside its event loop. The captured locals are still alive then for the same reason.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<TVeskPreview*>(QApplication::activeModalWidget());
            if (!w)
                return;
            sawIt = w->isMaximized() && std::abs(w->zoomPercent() - 66) < 0.01;
            if (closeBox)
                w->close();
            else
                w->BitBtn1->click();
        });
        ui::preview(nullptr, listOf(2));  // the real driver: no scripted one is installed
        EXPECT_TRUE(sawIt) << (closeBox ? "close box" : "关闭");
    }
    // Both ways of closing must bring the number of top-level windows back to where it began.
    EXPECT_EQ(QApplication::topLevelWidgets().count(), windowsBefore) << "the preview is freed";
}

} // namespace
