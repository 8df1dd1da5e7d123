/*
 * Runs a list window over a DataSet that its derived class hands in. Prepare must run before each
 * showing: it fills the package box, opens the data set and sets the dates to today. A query then
 * swaps only the filter on the open data set, and printing and export work on what that filter
 * leaves. Every way of closing through QDialog ends in done, which lifts the filter and closes the
 * data set again.
 */
#include "SurveyListWindow.h"

#include "CsvExport.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "PeriodCheck.h"
#include "Refuse.h"
#include "SurveyLists.h"
#include "Ui.h"
#include "Values.h"
#include "Wire.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelm {

// The window keeps a reference to the list and does not own it, so the data set must outlive the
// window. The grid is bound to it here, while the rows arrive only with Prepare.
SurveyListWindow::SurveyListWindow(QWidget* parent, const QString& objectName, const QString& caption, DataSet& list,
                                   const QList<int>& widths)
    : QDialog(parent), list_(list), widths_(widths)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    SpeedButton1 = makeToolButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("打印"), QStyle::SP_FileDialogDetailedView,
                                  Qt::ToolButtonTextUnderIcon, 64);
    SpeedButton2 = makeToolButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("导出Excel"), QStyle::SP_DialogSaveButton,
                                  Qt::ToolButtonTextUnderIcon, 64);
    SpeedButton3 = makeToolButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("退出"), QStyle::SP_DialogCloseButton,
                                  Qt::ToolButtonTextUnderIcon, 64);
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    DateEdit2 = makeDateEdit(this, QStringLiteral("DateEdit2"));
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setMinimumWidth(140);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("查询"));
    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &list_, widths_);

    auto* tools = new QHBoxLayout;
    tools->setSpacing(2);
    tools->addWidget(SpeedButton1);
    tools->addWidget(SpeedButton2);
    tools->addWidget(SpeedButton3);
    tools->addStretch();
    auto* query = new QHBoxLayout;
    addDateRange(query, this, QStringLiteral("统计日期："), DateEdit1, DateEdit2);
    query->addSpacing(12);
    query->addWidget(new QLabel(QStringLiteral("套系名称："), this));
    query->addWidget(ComboBox1);
    query->addWidget(BitBtn1);
    query->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addLayout(query);
    layout->addWidget(DBGrid1, 1);
    resize(960, 560);

    wire(BitBtn1, &QPushButton::clicked, this, &SurveyListWindow::BitBtn1Click);
    wire(SpeedButton1, &QToolButton::clicked, this, &SurveyListWindow::SpeedButton1Click);
    wire(SpeedButton2, &QToolButton::clicked, this, &SurveyListWindow::SpeedButton2Click);
    wire(SpeedButton3, &QToolButton::clicked, this, &SurveyListWindow::SpeedButton3Click);
}

void SurveyListWindow::Prepare()
{
    // The box is emptied first because Prepare may run again on the same window. The catch-all
    // entry has to stay at index 0, since the query recognises it by that position.
    ComboBox1->clear();
    ComboBox1->addItem(kAllPackages);
    ComboBox1->addItems(DM().readList(ListSql::PackageNames));
    ComboBox1->setCurrentIndex(0);

    // Each opening reads the table afresh, narrowed as it is read; the queries after it only narrow
    // what was read.
    const QDate today = ui::today();
    // Closed before the filter is set and opened after, so a data set still open from an earlier
    // use is read again and starts with today's rows only.
    list_.close();
    list_.setFilter(SurveyListFilter(today, today));
    list_.setFiltered(true);
    list_.open();
    CentreColumnTitles(DBGrid1);
    setColumnWidths(DBGrid1, widths_);
    DateEdit1->setDate(today);
    DateEdit2->setDate(today);
}

void SurveyListWindow::BitBtn1Click()
{
    if (!list_.isOpen())
        return;
    // A refused period ends the query before the filter is touched, so the rows of the previous
    // query stay in the grid.
    if (Check refused = CheckStatisticsPeriod(DateEdit1->text(), DateEdit2->text())) {
        refuse(this, *refused);
        return;
    }
    // Index 0 or no selection gives an empty text, which SurveyListFilter takes as no condition on
    // the package.
    const QString package = ComboBox1->currentIndex() > 0 ? ComboBox1->currentText() : QString();
    // The filter is lifted while it is replaced and then applied again; the data set stays open
    // throughout.
    list_.setFiltered(false);
    list_.setFilter(SurveyListFilter(parseDateText(DateEdit1->text()), parseDateText(DateEdit2->text()), package));
    list_.setFiltered(true);
}

void SurveyListWindow::SpeedButton1Click()
{
    // The rows of the last query, under the dates the fields show now.
    const QString period = QStringLiteral("统计日期：") + DateEdit1->text() + QStringLiteral(" 至 ") + DateEdit2->text();
    // With the list closed the preview still opens, on an empty set of rows. The derived class
    // lays out the page.
    ui::preview(this, ListPrintout(list_.isOpen() ? list_.rows() : std::vector<Record>{}, period));
}

void SurveyListWindow::SpeedButton2Click()
{
    if (!list_.isOpen())
        return;
    ExportGridCsvAs(this, DBGrid1, windowTitle());
}

void SurveyListWindow::SpeedButton3Click()
{
    // Leads through done and so through FormClose, like the other ways out.
    reject();
}

void SurveyListWindow::FormClose()
{
    // The data set belongs to others as well as this window may know, so the filter is not left
    // switched on for its next opening.
    list_.setFiltered(false);
    list_.close();
}

void SurveyListWindow::done(int r)
{
    // The clean-up sits here because accept, reject and the title bar's close button all arrive at
    // done; it runs before QDialog hides the window and ends its modal loop.
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
