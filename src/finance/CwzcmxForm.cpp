/*
 * Shows one of three finance detail lists in a single window. DetailMode picks the dataset as well
 * as the caption, printout and column widths. Open goes through Prepare, which binds the grid and
 * runs the first query; the query button then reruns it over the dates in the edits. Printing
 * takes the rows last loaded, and closing the window closes the datasets, which belong to DM() and
 * not to the form.
 */
#include "CwzcmxForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "FinanceDates.h"
#include "FinanceListPrintout.h"
#include "CsvExport.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "Session.h"
#include "Values.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TcwzcmxForm, cwzcmxForm)

namespace {

struct Mode {
    const char* caption;
    FinanceList printout;
    const char* title;
    // One width per grid column, in column order: seven for mode 1, four for mode 2, three for
    // mode 3.
    QList<int> widths;
};

// Modes count from 1, so mode 3 reads modes[2]. The index is not checked, so callers must pass 1,
// 2 or 3, and the entries must keep the order of the cases in modeQuery().
const Mode& mode(int m)
{
    static const Mode modes[] = {
        {"财务收入明细", FinanceList::IncomeList, "财务收入明细表", {90, 90, 90, 120, 90, 90, 90}},
        {"日常支出明细", FinanceList::CashExpenseList, "日常支出明细表", {150, 150, 150, 150}},
        {"经营（固定）费用支出明细", FinanceList::FixedExpenseList, "固定支出明细表", {200, 200, 205}},
    };
    return modes[m - 1];
}

} // namespace

TcwzcmxForm::TcwzcmxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("cwzcmxForm"));
    setWindowTitle(QStringLiteral("财务支出明细"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);

    SpeedButton1 = makeToolButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("打印"), QStyle::SP_FileDialogDetailedView,
                                  Qt::ToolButtonTextUnderIcon, 56);
    SpeedButton2 = makeToolButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("导出"), QStyle::SP_DialogSaveButton,
                                  Qt::ToolButtonTextUnderIcon, 56);
    SpeedButton3 = makeToolButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("退出"), QStyle::SP_DialogCloseButton,
                                  Qt::ToolButtonTextUnderIcon, 56);
    DateEdit1 = makePeriodEdit(this, QStringLiteral("DateEdit1"));
    DateEdit2 = makePeriodEdit(this, QStringLiteral("DateEdit2"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("查询"));
    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"));

    auto* tools = new QHBoxLayout;
    tools->addWidget(SpeedButton1);
    tools->addWidget(SpeedButton2);
    tools->addWidget(SpeedButton3);
    tools->addStretch(1);
    auto* dates = new QHBoxLayout;
    addDateRange(dates, this, QStringLiteral("统计日期："), DateEdit1, DateEdit2);
    dates->addWidget(BitBtn1);
    dates->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addLayout(dates);
    layout->addWidget(DBGrid1, 1);
    resize(700, 480);

    wire(BitBtn1, &QPushButton::clicked, this, &TcwzcmxForm::BitBtn1Click);
    wire(SpeedButton1, &QToolButton::clicked, this, &TcwzcmxForm::SpeedButton1Click);
    wire(SpeedButton2, &QToolButton::clicked, this, &TcwzcmxForm::SpeedButton2Click);
    wire(SpeedButton3, &QToolButton::clicked, this, &TcwzcmxForm::SpeedButton3Click);
}

// Null means that no opener has set a mode yet; the query, print and export handlers test for it
// and do nothing.
DataSet* TcwzcmxForm::modeQuery() const
{
    switch (DetailMode) {
    case 1: return &DM().ADOQ_jkmx;
    case 2: return &DM().ADOQ_xjzc;
    case 3: return &DM().ADOQ_gdfyzc;
    default: return nullptr;
    }
}

// Needs a valid DetailMode and two texts that hold dates, as neither is tested here.
void TcwzcmxForm::runQuery(const QString& firstText, const QString& lastText)
{
    DataSet* q = modeQuery();
    // Closed first so that open() runs the query afresh with both new parameters.
    q->close();
    q->setParam(QStringLiteral("time1"), dateValue(DateFromText(firstText)));
    q->setParam(QStringLiteral("time2"), dateValue(DateFromText(lastText)));
    q->open();
    CentreColumnTitles(DBGrid1);
    setColumnWidths(DBGrid1, mode(DetailMode).widths);
}

// The mode is stored first because modeQuery() and runQuery() read it, and the grid is bound
// before the query so that the widths land on this mode's columns. The edits get the same texts,
// so the next query starts from the window shown.
void TcwzcmxForm::Prepare(int m, const QString& firstText, const QString& lastText)
{
    DetailMode = m;
    setupGrid(DBGrid1, modeQuery());
    runQuery(firstText, lastText);
    DateEdit1->setText(firstText);
    DateEdit2->setText(lastText);
    setWindowTitle(QString::fromUtf8(mode(m).caption));
}

void TcwzcmxForm::Open(int m, const QString& firstText, const QString& lastText)
{
    Prepare(m, firstText, lastText);
    ui::execModal(this);
}

void TcwzcmxForm::BitBtn1Click()
{
    if (!modeQuery())
        return;
    // A refusal leaves the loaded rows in place, because the dataset is closed only in runQuery().
    if (auto r = CheckDateWindow(DateEdit1->text(), DateEdit2->text(), QStringLiteral("统计日期"),
                                 QStringLiteral("DateEdit1"), QStringLiteral("DateEdit2"))) {
        refuse(this, *r);
        return;
    }
    runQuery(DateEdit1->text(), DateEdit2->text());
}

void TcwzcmxForm::SpeedButton1Click()
{
    DataSet* q = modeQuery();
    // Tested before mode() is called, whose index would be -1 for DetailMode 0.
    if (!q)
        return;
    const Mode& m = mode(DetailMode);
    ui::preview(this, FinanceListPrintout({m.printout, q->rows(),
                                           FinanceListFields(m.printout),
                                           StudioName + QString::fromUtf8(m.title),
                                           PeriodLine(DateEdit1->text(), DateEdit2->text())}));
}

void TcwzcmxForm::SpeedButton2Click()
{
    if (!modeQuery())
        return;
    // Prepare has made the window title the mode's caption, so mode 1 passes 财务收入明细 here.
    ExportGridCsvAs(this, DBGrid1, windowTitle());
}

void TcwzcmxForm::SpeedButton3Click()
{
    close();
}

// Closes all three datasets whatever the mode, so it also works for a window that was never
// prepared.
void TcwzcmxForm::FormClose()
{
    DM().ADOQ_jkmx.close();
    DM().ADOQ_xjzc.close();
    DM().ADOQ_gdfyzc.close();
}

// Closing a QDialog can pass through both done() and closeEvent(), so FormClose may run twice for
// one closing and must stay repeatable.
void TcwzcmxForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TcwzcmxForm::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
