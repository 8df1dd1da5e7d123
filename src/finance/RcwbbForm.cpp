/*
 * Builds a three-page report dialog and fills it from shared datasets on request. Open calls
 * Prepare, which empties the figures and detail grids, and then runs the dialog modally. The start
 * buttons on the first two pages read the program's date afresh and load their own page, and the
 * print buttons pass on the rows that the detail datasets hold at that moment. Since those
 * datasets outlive the window, FormClose closes them when it is left.
 */
#include "RcwbbForm.h"

#include "CounterPerformance.h"
#include "DialogLayout.h"
#include "FinanceCalendarPage.h"
#include "FinanceDates.h"
#include "FinanceLayout.h"
#include "FinanceListPrintout.h"
#include "GridKit.h"
#include "IncomeExpense.h"
#include "PelmarDM.h"
#include "Session.h"
#include "Ui.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TrcwbbForm, rcwbbForm)

namespace {

QLabel* todayLabel(QWidget* parent, const char* name)
{
    auto* l = named(new QLabel(parent), QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("color: rgb(255,0,0); font-weight: bold;"));
    return l;
}

// The stretch at the end takes up the spare width, so the date and the buttons stay together at
// the left.
QWidget* topRow(QWidget* parent, QLabel* day, const QList<QPushButton*>& buttons)
{
    auto* panel = new QWidget(parent);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(day);
    row->addSpacing(16);
    for (QPushButton* b : buttons)
        row->addWidget(b);
    row->addStretch(1);
    return panel;
}

} // namespace

TrcwbbForm::TrcwbbForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("rcwbbForm"));
    setWindowTitle(QStringLiteral("日财务报表"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    PageControl1->addTab(buildPerformancePage(), QStringLiteral("日报表汇总"));
    // Created without a parent; addTab below hands its ownership to the tab widget.
    auto* details = new QWidget;
    details->setObjectName(QStringLiteral("TabSheet2"));
    buildDetailPage(details);
    PageControl1->addTab(details, QStringLiteral("日报表明细"));
    TabSheet3 = new FinanceCalendarPage(PageControl1);
    PageControl1->addTab(TabSheet3, QStringLiteral("财务报表日历"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    setFixedSize(900, 560);

    // The buttons exist only once the page builders above have run, so the connections have to
    // come after them.
    wire(BitBtn1, &QPushButton::clicked, this, &TrcwbbForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TrcwbbForm::BitBtn2Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TrcwbbForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &TrcwbbForm::BitBtn5Click);
    wire(BitBtn6, &QPushButton::clicked, this, &TrcwbbForm::BitBtn6Click);
    wire(BitBtn7, &QPushButton::clicked, this, &TrcwbbForm::BitBtn7Click);
    wire(BitBtn8, &QPushButton::clicked, this, &TrcwbbForm::BitBtn8Click);
    // This button belongs to the calendar page, but it closes the whole dialog, so the connection
    // is made here.
    wire(TabSheet3->BitBtn15, &QPushButton::clicked, this, &TrcwbbForm::BitBtn15Click);
}

QWidget* TrcwbbForm::buildPerformancePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    Label3 = todayLabel(page, "Label3");
    BitBtn1 = makeButton(page, QStringLiteral("BitBtn1"), QStringLiteral("开始统计"));
    BitBtn2 = makeButton(page, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));
    QLabel* note = makeNote(page, {QStringLiteral("说明：一次业绩加上二次业绩就是当天的营业额，其中在流程里录入的预约收款和套系补款都算一次业绩，二次业绩包括选片收款"),
                                   QStringLiteral("和商品补款。如果您想查看昨天或者前几天的日报表，请点击进行“财务报表”，然后设置统计日期查询即可。")});

    // The helper creates the fields, grids and inner tabs in one go. The members only keep
    // pointers to them for the later filling and layout.
    PerformanceBody b = makePerformanceBody(page, QStringLiteral("当日"));
    Edit1 = b.first;
    Edit2 = b.second;
    Edit3 = b.total;
    DBGrid1 = b.clerkFirst;
    DBGrid2 = b.clerkSecond;
    DBGrid3 = b.packages;
    // Inner tab widgets are collected so that Prepare can turn them back to their first page.
    innerPages_ << b.tabs;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(note);
    layout->addWidget(topRow(page, Label3, {BitBtn1, BitBtn2}));
    layout->addLayout(b.layout, 1);
    return page;
}

void TrcwbbForm::buildDetailPage(QWidget* page)
{
    Label9 = todayLabel(page, "Label9");
    BitBtn4 = makeButton(page, QStringLiteral("BitBtn4"), QStringLiteral("开始统计"));
    BitBtn5 = makeButton(page, QStringLiteral("BitBtn5"), QStringLiteral("关闭"));

    // The three print buttons come from this helper too, so BitBtn6 to BitBtn8 are set from its
    // result and not by makeButton.
    IncomeFigures f = makeIncomeFigures(page, QStringLiteral("该日毛利"), QStringLiteral("打印收入明细"));
    Edit4 = f.margin;
    Edit5 = f.income;
    Edit6 = f.spending;
    Edit7 = f.orders;
    Edit8 = f.daily;
    Edit9 = f.fixed;
    BitBtn6 = f.printIncome;
    BitBtn7 = f.printDaily;
    BitBtn8 = f.printFixed;
    QTabWidget* results = f.results;

    // Each detail grid is given the address of a shared dataset, the same ones that
    // OpenFinanceDetails opens and FormClose closes.
    DBGrid4 = makeGrid(page, QStringLiteral("DBGrid4"), &DM().ADOQ_jkmx);
    DBGrid5 = makeGrid(page, QStringLiteral("DBGrid5"), &DM().ADOQ_xjzc);
    DBGrid6 = makeGrid(page, QStringLiteral("DBGrid6"), &DM().ADOQ_gdfyzc);
    auto* t4 = gridTab(page, QStringLiteral("PageControl7"), QStringLiteral("收入明细"), DBGrid4);
    auto* t5 = gridTab(page, QStringLiteral("PageControl8"), QStringLiteral("日常支出明细"), DBGrid5);
    auto* t6 = gridTab(page, QStringLiteral("PageControl9"), QStringLiteral("经营(固定)费用支出明细"), DBGrid6);
    innerPages_ << results << t4 << t5 << t6;

    auto* body = new QHBoxLayout;
    body->addWidget(results);
    // The figures have no stretch and keep their own width; the lists share the rest 3:2:2. Of 700
    // pixels the payments get about 300 and the two expense lists 200 each, as far as their
    // minimum sizes allow.
    body->addWidget(t4, 3);
    body->addWidget(t5, 2);
    body->addWidget(t6, 2);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(topRow(page, Label9, {BitBtn4, BitBtn5}));
    layout->addLayout(body, 1);
}

void TrcwbbForm::layOutPerformanceGrids()
{
    // The qualifier is needed: inside the class the bare name finds this member, which takes no
    // arguments and hides the free function.
    pelm::layOutPerformanceGrids(DBGrid1, DBGrid2, DBGrid3);
}

void TrcwbbForm::layOutDetailGrids()
{
    for (QTableView* g : {DBGrid4, DBGrid5, DBGrid6})
        CentreColumnTitles(g);
    // Widths go by column position, so a change to the columns of one of these queries needs a
    // matching change here.
    setColumnWidths(DBGrid4, {60, 60, 45, 70, 70, 70, 70});
    setColumnWidths(DBGrid5, {70, 60, 65, 60});
    setColumnWidths(DBGrid6, {70, 60, 65});
}

void TrcwbbForm::Prepare()
{
    OpenCounterPerformanceEmpty();
    layOutPerformanceGrids();
    // The queries are opened on a sentinel day, not left closed. The grids then have columns to
    // lay out but no rows, which holds as long as no ledger row bears that date.
    OpenFinanceDetails(emptyGridSentinelDate(), emptyGridSentinelDate());
    layOutDetailGrids();
    TabSheet3->Prepare();
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit8, Edit9})
        e->setText(QStringLiteral("0.00"));
    // Edit7 is left out of the loop above because it shows a number of orders, not an amount.
    Edit7->setText(QStringLiteral("0"));
    const QString day = TodayLine(ui::today());
    Label3->setText(day);
    Label9->setText(day);
    for (QTabWidget* t : innerPages_)
        t->setCurrentIndex(0);
    PageControl1->setCurrentIndex(0);
}

void TrcwbbForm::Open()
{
    // Closing the window does not clear its fields, so the figures of the last use are wiped
    // before it is shown again.
    Prepare();
    ui::execModal(this);
}

void TrcwbbForm::BitBtn1Click()
{
    // One reading of the date serves as both bounds, so the window is a single day even if
    // midnight passes during the call.
    const QDate today = ui::today();
    const CounterTotals t = CounterPerformanceTotals(today, today);
    layOutPerformanceGrids();
    Edit1->setText(t.first.text());
    Edit2->setText(t.second.text());
    Edit3->setText(t.both.text());
}

void TrcwbbForm::BitBtn4Click()
{
    const QDate today = ui::today();
    OpenFinanceDetails(today, today);
    // The three queries have just been closed and opened again, so titles and widths are set once
    // more.
    layOutDetailGrids();
    // The figures come from their own SQL sums over the same day, not from adding up the grid
    // rows. Payments of 800.00, cash expenses of 150.00 and fixed expenses of 50.00 show 200.00 in
    // Edit6 and 600.00 in Edit4.
    const IncomeExpenseTotals t = IncomeExpenseSums(today, today);
    Edit4->setText(t.grossProfit.text());
    Edit5->setText(t.income.text());
    Edit6->setText(t.expense.text());
    Edit7->setText(QString::number(t.orders));
    Edit8->setText(t.dailyExpense.text());
    Edit9->setText(t.operatingExpense.text());
}

void TrcwbbForm::BitBtn6Click()
{
    // Runs no query of its own: it prints what the last opening of ADOQ_jkmx left, which is an
    // empty list until BitBtn4 has been pressed. The list kind is given twice, for the printout
    // and for its fields, and the two must agree.
    ui::preview(this, FinanceListPrintout({FinanceList::IncomeList, DM().ADOQ_jkmx.rows(),
                                           FinanceListFields(FinanceList::IncomeList),
                                           StudioName + QStringLiteral("财务收入日报表"),
                                           QStringLiteral("统计时间：") + dateText(ui::today())}));
}

void TrcwbbForm::BitBtn7Click()
{
    // Rows, kind and field list must all belong to the cash expenses; the date line is read when
    // the button is pressed.
    ui::preview(this, FinanceListPrintout({FinanceList::CashExpenseList, DM().ADOQ_xjzc.rows(),
                                           FinanceListFields(FinanceList::CashExpenseList),
                                           StudioName + QStringLiteral("日常支出日报表"),
                                           QStringLiteral("统计时间：") + dateText(ui::today())}));
}

void TrcwbbForm::BitBtn8Click()
{
    // As with the other two printouts, the rows are those loaded by BitBtn4Click, here the fixed
    // expenses.
    ui::preview(this, FinanceListPrintout({FinanceList::FixedExpenseList, DM().ADOQ_gdfyzc.rows(),
                                           FinanceListFields(FinanceList::FixedExpenseList),
                                           StudioName + QStringLiteral("固定支出日报表"),
                                           QStringLiteral("统计时间：") + dateText(ui::today())}));
}

void TrcwbbForm::BitBtn2Click() { close(); }
void TrcwbbForm::BitBtn5Click() { close(); }
void TrcwbbForm::BitBtn15Click() { close(); }

// Can run more than once for one closing, because QDialog's closeEvent rejects a visible dialog
// and that leads to done. Whatever is called here must therefore accept datasets that are already
// closed.
void TrcwbbForm::FormClose()
{
    CloseCounterPerformance();
    CloseFinanceDetails();
    DM().ADODS_cwrl.close();
}

void TrcwbbForm::done(int r)
{
    // Done before the base call, so the datasets are closed by the time the modal run returns to
    // its caller.
    FormClose();
    QDialog::done(r);
}

void TrcwbbForm::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
