/*
 * Shows a printout page by page in a dialog and prints it from there. The page view works on the
 * page layout and the printer that the dialog holds. Buttons and slider reach their handlers
 * through wire(); zooming ends in setZoomPercent() or in a fit call on the view, paging in
 * goToPage(), and those two methods drop values out of range. The set-up dialog changes the same
 * printer that the print button uses, so its choices carry over to printing.
 */
#include "VeskPreview.h"

#include "DialogLayout.h"
#include "PrintRenderer.h"
#include "Ui.h"
#include "Wire.h"

#include <QGuiApplication>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelm {

namespace {

QToolButton* addToolButton(QToolBar* bar, const QString& name, const QString& caption, const QString& hint)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    bar->addWidget(b);
    return b;
}

} // namespace

TVeskPreview::TVeskPreview(const Printout& printout, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint),
      pages_(printout), printer_(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("VeskPreview"));
    setWindowTitle(QStringLiteral("打印预览"));
    resize(700, 500);
    // Restored from maximised it sits in the middle of the screen.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Comes before the page view is made, so that the view starts with a printer already set up
    // for this printout.
    setUpPrinter(printer_, printout);

    ToolBar1 = named(new QToolBar(this), QStringLiteral("ToolBar1"));
    ToolButton1 = addToolButton(ToolBar1, QStringLiteral("ToolButton1"), QStringLiteral("整页"), QStringLiteral("按页面高度显示"));
    ToolButton2 = addToolButton(ToolBar1, QStringLiteral("ToolButton2"), QStringLiteral("页宽"), QStringLiteral("按页面宽度显示"));
    ToolButton3 = addToolButton(ToolBar1, QStringLiteral("ToolButton3"), QStringLiteral("实际大小"), QStringLiteral("按实际大小显示"));
    TrackBar1 = named(new QSlider(Qt::Horizontal, ToolBar1), QStringLiteral("TrackBar1"));
    TrackBar1->setToolTip(QStringLiteral("任意比例调节"));
    // The handler doubles the position, so 0 to 100 reaches up to 200 percent, and a single step
    // changes the zoom by 2 percentage points.
    TrackBar1->setRange(0, 100);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(10);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    TrackBar1->setFixedWidth(200);
    ToolBar1->addWidget(TrackBar1);
    ToolBar1->addSeparator();
    ToolButton5 = addToolButton(ToolBar1, QStringLiteral("ToolButton5"), QStringLiteral("首页"), QStringLiteral("第一页"));
    ToolButton6 = addToolButton(ToolBar1, QStringLiteral("ToolButton6"), QStringLiteral("上页"), QStringLiteral("前一页"));
    ToolButton7 = addToolButton(ToolBar1, QStringLiteral("ToolButton7"), QStringLiteral("下页"), QStringLiteral("后一页"));
    ToolButton8 = addToolButton(ToolBar1, QStringLiteral("ToolButton8"), QStringLiteral("末页"), QStringLiteral("最后一页"));
    ToolBar1->addSeparator();
    ToolButton10 = addToolButton(ToolBar1, QStringLiteral("ToolButton10"), QStringLiteral("设置"), QStringLiteral("打印机和页面设置"));
    ToolButton11 = addToolButton(ToolBar1, QStringLiteral("ToolButton11"), QStringLiteral("打印"), QStringLiteral("打印"));
    ToolBar1->addSeparator();
    BitBtn1 = makeButton(ToolBar1, QStringLiteral("BitBtn1"), QStringLiteral("关闭"));
    ToolBar1->addWidget(BitBtn1);

    QRPreview1 = named(new PageView(pages_, &printer_, this), QStringLiteral("QRPreview1"));
    // The page lies on a green ground, centred when it is smaller than the view.
    QRPreview1->setBackgroundBrush(QColor(0, 128, 0));
    QRPreview1->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(QRPreview1, 1);

    wire(ToolButton1, &QToolButton::clicked, this, &TVeskPreview::ToolButton1Click);
    wire(ToolButton2, &QToolButton::clicked, this, &TVeskPreview::ToolButton2Click);
    wire(ToolButton3, &QToolButton::clicked, this, &TVeskPreview::ToolButton3Click);
    wire(TrackBar1, &QSlider::valueChanged, this, &TVeskPreview::TrackBar1Change);
    wire(ToolButton5, &QToolButton::clicked, this, &TVeskPreview::ToolButton5Click);
    wire(ToolButton6, &QToolButton::clicked, this, &TVeskPreview::ToolButton6Click);
    wire(ToolButton7, &QToolButton::clicked, this, &TVeskPreview::ToolButton7Click);
    wire(ToolButton8, &QToolButton::clicked, this, &TVeskPreview::ToolButton8Click);
    wire(ToolButton10, &QToolButton::clicked, this, &TVeskPreview::ToolButton10Click);
    wire(ToolButton11, &QToolButton::clicked, this, &TVeskPreview::ToolButton11Click);
    wire(BitBtn1, &QPushButton::clicked, this, &TVeskPreview::BitBtn1Click);

    // Must follow the wiring: the change from 0 to 33 (100 / 3 in whole numbers) runs
    // TrackBar1Change(), which doubles it to 66 and sets the zoom. Before the wiring the slider
    // would move without the view following.
    TrackBar1->setValue(TrackBar1->maximum() / 3);  // every preview opens at 66 percent
}

TVeskPreview::~TVeskPreview()
{
    delete QRPreview1;  // it reads the pages and the printer, which go before the child windows do
}

double TVeskPreview::zoomPercent() const
{
    // Read from the view, not worked out from the slider, because the fit and real-size buttons
    // change the zoom without moving the slider.
    return QRPreview1->zoomFactor() * 100.0;
}

int TVeskPreview::currentPage() const
{
    return QRPreview1->currentPage();
}

int TVeskPreview::pageCount() const
{
    return QRPreview1->pageCount();
}

void TVeskPreview::setZoomPercent(int percent)
{
    // At position 0 the slider asks for 0 percent, which is dropped here and leaves the last zoom
    // standing; position 1 gives 2, the smallest value taken.
    if (percent < 2 || percent > 2000)
        return;  // the page view takes 2 to 2000 percent and ignores the rest
    QRPreview1->setZoomFactor(percent / 100.0);
}

void TVeskPreview::goToPage(int page)
{
    // Pages count from 1, and the page buttons rely on this check. With five pages, going back
    // from page 1 asks for 0 and going on from page 5 asks for 6; both leave the page as it is.
    // With no pages at all, nothing is in range.
    if (page >= 1 && page <= pageCount())
        QRPreview1->setCurrentPage(page);
}

void TVeskPreview::ToolButton1Click()
{
    QRPreview1->fitInView();
}

void TVeskPreview::ToolButton2Click()
{
    QRPreview1->fitToWidth();
}

void TVeskPreview::ToolButton3Click()
{
    setZoomPercent(100);
}

void TVeskPreview::TrackBar1Change()
{
    setZoomPercent(2 * TrackBar1->value());
}

void TVeskPreview::ToolButton5Click()
{
    goToPage(1);
}

void TVeskPreview::ToolButton6Click()
{
    goToPage(currentPage() - 1);
}

void TVeskPreview::ToolButton7Click()
{
    goToPage(currentPage() + 1);
}

void TVeskPreview::ToolButton8Click()
{
    goToPage(pageCount());
}

void TVeskPreview::ToolButton10Click()
{
    // The choices stay on this preview's printer for the next print; cancelling changes nothing.
    QPrintDialog dialog(&printer_, this);
    dialog.setWindowTitle(QStringLiteral("打印机和页面设置"));
    dialog.setMinMax(1, std::max(1, pageCount()));
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile
                      | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    // Goes through ui::execModal() so that an installed driver can answer in the user's place.
    // After OK the view is refreshed, since the page size or orientation may have changed.
    if (ui::execModal(&dialog) == QDialog::Accepted)
        QRPreview1->updatePreview();
}

void TVeskPreview::ToolButton11Click()
{
    // PDF output counts as having no printer, as does an empty printer name. When the set-up
    // dialog has already put a file name on the printer, the question is skipped and the call at
    // the end prints with that name.
    const bool noPrinter = printer_.outputFormat() == QPrinter::PdfFormat || printer_.printerName().isEmpty();
    if (noPrinter && printer_.outputFileName().isEmpty()) {
        // No printer on this machine: the pages go to a PDF file the user names.
        const QString file = ui::chooseSaveFile(this, QStringLiteral("打印到文件"), pages_.printout().title + QStringLiteral(".pdf"),
                                                QStringLiteral("PDF 文件 (*.pdf)"));
        if (file.isEmpty())
            return;
        // The name holds for this one job and is cleared whether the job worked or not; left in
        // place, it would make the next click skip the question and print to the same file.
        printer_.setOutputFileName(file);
        const bool printed = printPrintout(printer_, pages_.printout());
        printer_.setOutputFileName(QString());
        if (!printed)
            ui::error(this, QStringLiteral("不能写入文件：%1").arg(file));
        return;
    }
    if (!printPrintout(printer_, pages_.printout()))
        ui::error(this, QStringLiteral("打印机不能开始打印，请检查打印机。"));
}

void TVeskPreview::BitBtn1Click()
{
    // Closing rejects the dialog, which also ends the modal loop it runs in.
    close();
}

} // namespace pelm
