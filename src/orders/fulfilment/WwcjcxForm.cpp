/*
 * Shows two lists of goods still in production side by side and exports either one as CSV. The
 * constructor binds each grid to a shared dataset but runs no query; OpenFrom opens the datasets,
 * adjusts the grids and then blocks in the modal loop. Leaving the dialog closes the datasets
 * again, through done or closeEvent, so the rows are held just while the window is in use.
 */
#include "WwcjcxForm.h"

#include "CsvExport.h"
#include "DialogLayout.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "UnfinishedGoods.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TwwcjcxForm, wwcjcxForm)

namespace {

// One width for each of the seven query columns, in select order: the third, 70, is for 取件时间 and
// the fifth, 40, for 数量. A change to the select list needs a matching change here.
const QList<int> kWidths = {60, 60, 70, 90, 40, 70, 70};

} // namespace

TwwcjcxForm::TwwcjcxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("wwcjcxForm"));
    setWindowTitle(QStringLiteral("后期未完成的商品查询"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(900, 560);

    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("导出套系商品"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("导出增加商品"));

    auto* header = new QFrame(this);
    header->setFrameShape(QFrame::StyledPanel);
    auto* picture = new QLabel(header);
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    auto* text = new QLabel(QStringLiteral("查询截止到目前未加工完成的商品：该查询只列出已经选完片而没有后期制作完成的商品。"), header);
    text->setStyleSheet(QStringLiteral("color: blue;"));
    text->setWordWrap(true);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->addWidget(picture);
    headerLayout->addWidget(text, 1);
    headerLayout->addWidget(BitBtn1);
    headerLayout->addWidget(BitBtn2);

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADODS_wwctxsp);
    DBGrid2 = makeGrid(this, QStringLiteral("DBGrid2"), &DM().ADODS_wwczjsp);
    for (QTableView* g : {DBGrid1, DBGrid2})
        letScrollSideways(g);  // side by side in a splitter, each scrolls to its last columns
    setColumnWidths(DBGrid1, kWidths);
    setColumnWidths(DBGrid2, kWidths);

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    PageControl1->addTab(DBGrid1, QStringLiteral("套系商品"));
    PageControl2 = named(new QTabWidget(this), QStringLiteral("PageControl2"));
    PageControl2->addTab(DBGrid2, QStringLiteral("增加商品"));
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(PageControl1);
    splitter->addWidget(PageControl2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(splitter, 1);

    wire(BitBtn1, &QPushButton::clicked, this, &TwwcjcxForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TwwcjcxForm::BitBtn2Click);
}

void TwwcjcxForm::OpenFrom(QWidget*)
{
    TwwcjcxForm* f = wwcjcxForm();
    // The query runs at each opening, so the lists show the state of that moment.
    OpenUnfinishedGoods();
    for (QTableView* g : {f->DBGrid1, f->DBGrid2}) {
        // Titles and widths are applied after the datasets are open, when the result's columns
        // exist; the constructor may have set the widths while they were closed.
        CentreColumnTitles(g);
        setColumnWidths(g, kWidths);
    }
    ui::execModal(f);
}

void TwwcjcxForm::BitBtn1Click()
{
    ExportGridCsvAs(this, DBGrid1, QStringLiteral("未完成套系商品"));
}

void TwwcjcxForm::BitBtn2Click()
{
    ExportGridCsvAs(this, DBGrid2, QStringLiteral("未完成增加商品"));
}

void TwwcjcxForm::FormClose()
{
    CloseUnfinishedGoods();
}

// Accepting and rejecting a dialog both end in done, so the datasets are closed here before the
// base class hides the window.
void TwwcjcxForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TwwcjcxForm::closeEvent(QCloseEvent* e)
{
    // QDialog::closeEvent rejects a visible dialog, which leads to done and a second FormClose.
    // FormClose must therefore stay repeatable.
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
