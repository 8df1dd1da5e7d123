/*
 * Runs the modal financial report dialog, whose three tabs show counter performance, income
 * against spending, and a calendar page. Open resets everything through Prepare and then enters
 * the modal loop. The two 开始统计 handlers check the dates of their page, open the data module's
 * queries behind the grids and write the totals into the edits. Grids and printouts read the same
 * shared queries, so a print shows the rows already loaded. Closing the dialog goes through
 * FormClose, which closes those queries, so Prepare has to run again before the next showing.
 */
#include "CwbbForm.h"

#include "CounterPerformance.h"
#include "CwzcmxForm.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "FinanceCalendarPage.h"
#include "FinanceDates.h"
#include "FinanceLayout.h"
#include "FinanceListPrintout.h"
#include "GridKit.h"
#include "IncomeExpense.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "Session.h"
#include "Ui.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TcwbbForm, cwbbForm)

namespace {

const QString kDates = QStringLiteral("查询日期");

// The top panel of a page: its note, then the date window and the page's buttons.
QWidget* topPanel(QWidget* parent, QLabel* note, DateEdit* first, DateEdit* last, const QList<QPushButton*>& buttons)
{
    // The edits and buttons come in ready made; this function only arranges them, and the layouts
    // make the panel their parent.
    auto* panel = new QWidget(parent);
    auto* row = new QHBoxLayout;
    addDateRange(row, panel, kDates, first, last);
    row->addSpacing(16);
    for (QPushButton* b : buttons)
        row->addWidget(b);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(note);
    layout->addLayout(row);
    return panel;
}

} // namespace

TcwbbForm::TcwbbForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("cwbbForm"));
    setWindowTitle(QStringLiteral("财务报表"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    // The order of the addTab calls fixes the page numbers that Open and Prepare take: 0 is
    // performance, 1 is income and spending, 2 is the calendar.
    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    PageControl1->addTab(buildPerformancePage(), QStringLiteral("门市业绩汇总"));
    PageControl1->addTab(buildIncomePage(), QStringLiteral("收入支出汇总"));
    TabSheet3 = new FinanceCalendarPage(PageControl1);
    PageControl1->addTab(TabSheet3, QStringLiteral("财务报表日历"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    setFixedSize(820, 560);

    // Wiring has to follow the page building, because the builders assign these button and action
    // pointers.
    wire(BitBtn1, &QPushButton::clicked, this, &TcwbbForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TcwbbForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TcwbbForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TcwbbForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &TcwbbForm::BitBtn5Click);
    wire(BitBtn6, &QPushButton::clicked, this, &TcwbbForm::BitBtn6Click);
    wire(BitBtn7, &QPushButton::clicked, this, &TcwbbForm::BitBtn7Click);
    wire(BitBtn8, &QPushButton::clicked, this, &TcwbbForm::BitBtn8Click);
    // This button sits on the calendar page but closes the whole dialog, so the dialog handles its
    // click.
    wire(TabSheet3->BitBtn15, &QPushButton::clicked, this, &TcwbbForm::BitBtn15Click);
    wire(N1, &QAction::triggered, this, &TcwbbForm::N1Click);
    wire(N2, &QAction::triggered, this, &TcwbbForm::N2Click);
    wire(N3, &QAction::triggered, this, &TcwbbForm::N3Click);
}

QWidget* TcwbbForm::buildPerformancePage()
{
    // Created without a parent; addTab in the constructor hands the page over to the tab widget.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    DateEdit1 = makePeriodEdit(page, QStringLiteral("DateEdit1"));
    DateEdit2 = makePeriodEdit(page, QStringLiteral("DateEdit2"));
    BitBtn1 = makeButton(page, QStringLiteral("BitBtn1"), QStringLiteral("开始统计"));
    BitBtn2 = makeButton(page, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));
    QLabel* note = makeNote(page, {QStringLiteral("说明：一次业绩加上二次业绩就是当天的营业额，其中在流程里录入的预约收款和套系补款都算一次业绩，二次业绩包括选片收款"),
                                   QStringLiteral("和商品补款。通过修改时间段可以实现日财务报表、月财务报表和季度、年度财务报表。")});

    // The body arrives as a bundle of widgets. The pointers are kept in members because
    // BitBtn1Click fills the edits and the grids are laid out again after each opening of their
    // queries.
    PerformanceBody b = makePerformanceBody(page, QStringLiteral(""));
    Edit1 = b.first;
    Edit2 = b.second;
    Edit3 = b.total;
    DBGrid1 = b.clerkFirst;
    DBGrid2 = b.clerkSecond;
    DBGrid3 = b.packages;
    // Collected here and in buildIncomePage, so that Prepare can turn every inner tab widget back
    // to its first tab.
    innerPages_ << b.tabs;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(topPanel(page, note, DateEdit1, DateEdit2, {BitBtn1, BitBtn2}));
    layout->addLayout(b.layout, 1);
    return page;
}

QWidget* TcwbbForm::buildIncomePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    DateEdit3 = makePeriodEdit(page, QStringLiteral("DateEdit3"));
    DateEdit4 = makePeriodEdit(page, QStringLiteral("DateEdit4"));
    BitBtn4 = makeButton(page, QStringLiteral("BitBtn4"), QStringLiteral("开始统计"));
    BitBtn3 = makeButton(page, QStringLiteral("BitBtn3"), QStringLiteral("查看明细帐"));
    BitBtn5 = makeButton(page, QStringLiteral("BitBtn5"), QStringLiteral("关闭"));
    QLabel* note = makeNote(page, {QStringLiteral("说明：用户可以自己定义时间段，来实现月财务报表、季度财务报表和年度财务报表。")});

    // The menu belongs to the dialog and is attached to no widget; BitBtn3Click pops it up.
    PopupMenu1 = named(new QMenu(this), QStringLiteral("PopupMenu1"));
    N1 = named(PopupMenu1->addAction(QStringLiteral("财务收入明细")), QStringLiteral("N1"));
    N2 = named(PopupMenu1->addAction(QStringLiteral("日常支出明细")), QStringLiteral("N2"));
    N3 = named(PopupMenu1->addAction(QStringLiteral("固定支出明细")), QStringLiteral("N3"));

    IncomeFigures f = makeIncomeFigures(page, QStringLiteral("时段毛利"), QStringLiteral("打印收入汇总"));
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

    // Each grid is tied to a data module query, not to a copy of its rows. BitBtn4Click reopens
    // these three queries, and the print handlers take their rows from them.
    DBGrid4 = makeGrid(page, QStringLiteral("DBGrid4"), &DM().ADOQ_srhz, {}, {QStringLiteral("金额")});
    DBGrid5 = makeGrid(page, QStringLiteral("DBGrid5"), &DM().ADOQ_xjzchz, {}, {QStringLiteral("支出金额")});
    DBGrid6 = makeGrid(page, QStringLiteral("DBGrid6"), &DM().ADOQ_gdfyzchz, {}, {QStringLiteral("支出金额")});
    auto* t4 = gridTab(page, QStringLiteral("PageControl7"), QStringLiteral("收入汇总"), DBGrid4);
    auto* t5 = gridTab(page, QStringLiteral("PageControl8"), QStringLiteral("日常支出汇总"), DBGrid5);
    auto* t6 = gridTab(page, QStringLiteral("PageControl9"), QStringLiteral("经营(固定)费用支出汇总"), DBGrid6);
    innerPages_ << results << t4 << t5 << t6;

    auto* body = new QHBoxLayout;
    body->addWidget(results);
    body->addWidget(t4, 1);
    body->addWidget(t5, 1);
    body->addWidget(t6, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(topPanel(page, note, DateEdit3, DateEdit4, {BitBtn4, BitBtn3, BitBtn5}));
    layout->addLayout(body, 1);
    return page;
}

void TcwbbForm::layOutPerformanceGrids()
{
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments, and the call would not compile.
    pelm::layOutPerformanceGrids(DBGrid1, DBGrid2, DBGrid3);
}

void TcwbbForm::layOutIncomeGrids()
{
    // The two widths are for the two columns of each summary, the item and its amount. This runs
    // after each opening of the queries, once their columns are known.
    for (QTableView* g : {DBGrid4, DBGrid5, DBGrid6}) {
        CentreColumnTitles(g);
        setColumnWidths(g, {90, 60});
    }
}

void TcwbbForm::Prepare(const QDate& firstDay, int page)
{
    // The queries are opened on a day without rows rather than left closed, so the grids have
    // columns to lay out. Each layout call therefore follows its opening.
    OpenCounterPerformanceEmpty();
    layOutPerformanceGrids();
    OpenIncomeExpenseSummaries(emptyGridSentinelDate(), emptyGridSentinelDate());
    layOutIncomeGrids();
    TabSheet3->Prepare();
    // Edit7 is left out of this list because it holds a number of orders, not an amount, and is
    // reset to "0" below.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit8, Edit9})
        e->setText(QStringLiteral("0.00"));
    Edit7->setText(QStringLiteral("0"));
    // Both pages start with the window from firstDay to today. Nothing is computed for it yet: the
    // figures stay at zero until 开始统计 is clicked.
    const QDate today = ui::today();
    DateEdit1->setDate(firstDay);
    DateEdit3->setDate(firstDay);
    DateEdit2->setDate(today);
    DateEdit4->setDate(today);
    for (QTabWidget* t : innerPages_)
        t->setCurrentIndex(0);
    PageControl1->setCurrentIndex(page);
}

void TcwbbForm::Open(const QDate& firstDay, int page)
{
    // Needed before each showing, since the previous closing left the queries closed and the old
    // figures in the edits.
    Prepare(firstDay, page);
    ui::execModal(this);
}

void TcwbbForm::BitBtn1Click()
{
    // On a refusal the method leaves before any query is touched, so the earlier grids and totals
    // stay as they were. Past this point both texts can be converted to dates.
    if (auto r = CheckDateWindow(DateEdit1->text(), DateEdit2->text(), kDates, QStringLiteral("DateEdit1"),
                                 QStringLiteral("DateEdit2"))) {
        refuse(this, *r);
        return;
    }
    // This one call reopens the three grid queries and returns the sums, so the grids need laying
    // out again before the edits are filled.
    const CounterTotals t = CounterPerformanceTotals(DateFromText(DateEdit1->text()), DateFromText(DateEdit2->text()));
    layOutPerformanceGrids();
    Edit1->setText(t.first.text());
    Edit2->setText(t.second.text());
    Edit3->setText(t.both.text());
}

void TcwbbForm::BitBtn4Click()
{
    if (auto r = CheckDateWindow(DateEdit3->text(), DateEdit4->text(), kDates, QStringLiteral("DateEdit3"),
                                 QStringLiteral("DateEdit4"))) {
        refuse(this, *r);
        return;
    }
    const QDate first = DateFromText(DateEdit3->text());
    const QDate last = DateFromText(DateEdit4->text());
    // The summaries feed the grids and IncomeExpenseSums feeds the edits. They are separate calls,
    // so both must get the same two dates for the page to agree with itself.
    OpenIncomeExpenseSummaries(first, last);
    layOutIncomeGrids();
    const IncomeExpenseTotals t = IncomeExpenseSums(first, last);
    Edit4->setText(t.grossProfit.text());
    Edit5->setText(t.income.text());
    Edit6->setText(t.expense.text());
    Edit7->setText(QString::number(t.orders));
    Edit8->setText(t.dailyExpense.text());
    Edit9->setText(t.operatingExpense.text());
}

void TcwbbForm::BitBtn3Click()
{
    // popup returns at once; the choice arrives later through N1Click, N2Click or N3Click.
    PopupMenu1->popup(QCursor::pos());
}

// The dates are checked here, after the menu choice, so the menu itself opens whatever the edits
// hold. The detail window receives the texts, not converted dates.
void TcwbbForm::openDetails(int mode)
{
    if (auto r = CheckDateWindow(DateEdit3->text(), DateEdit4->text(), kDates, QStringLiteral("DateEdit3"),
                                 QStringLiteral("DateEdit4"))) {
        refuse(this, *r);
        return;
    }
    cwzcmxForm()->Open(mode, DateEdit3->text(), DateEdit4->text());
}

// The mode follows the menu order: 1 is income, 2 daily spending, 3 fixed spending.
void TcwbbForm::N1Click() { openDetails(1); }
void TcwbbForm::N2Click() { openDetails(2); }
void TcwbbForm::N3Click() { openDetails(3); }

void TcwbbForm::BitBtn6Click()
{
    // The rows come from the query as it stands, without running it again; after Prepare and
    // before any 开始统计 they are those of the sentinel day.
    ui::preview(this, FinanceListPrintout({FinanceList::IncomeSummary, DM().ADOQ_srhz.rows(),
                                           FinanceListFields(FinanceList::IncomeSummary),
                                           StudioName + QStringLiteral("财务收入报表"),
                                           PeriodLine(DateEdit3->text(), DateEdit4->text())}));
}

void TcwbbForm::BitBtn7Click()
{
    // The summary has reason and amount only: the date and payee columns print empty.
    ui::preview(this, FinanceListPrintout({FinanceList::CashExpenseList, DM().ADOQ_xjzchz.rows(),
                                           {QStringLiteral("支出原因"), QStringLiteral("支出金额")},
                                           StudioName + QStringLiteral("日常支出报表"),
                                           PeriodLine(DateEdit3->text(), DateEdit4->text())}));
}

void TcwbbForm::BitBtn8Click()
{
    // As with the daily list, only an item and an amount are named, since the summary is grouped
    // and has no single payment to describe.
    ui::preview(this, FinanceListPrintout({FinanceList::FixedExpenseList, DM().ADOQ_gdfyzchz.rows(),
                                           {QStringLiteral("支出项目"), QStringLiteral("支出金额")},
                                           StudioName + QStringLiteral("固定支出报表"),
                                           PeriodLine(DateEdit3->text(), DateEdit4->text())}));
}

void TcwbbForm::BitBtn2Click() { close(); }
void TcwbbForm::BitBtn5Click() { close(); }
void TcwbbForm::BitBtn15Click() { close(); }

void TcwbbForm::FormClose()
{
    // One closing can bring two calls, because QDialog's closeEvent rejects a visible dialog and
    // so reaches done. What is added here must bear being repeated.
    CloseCounterPerformance();
    CloseIncomeExpenseSummaries();
    DM().ADODS_cwrl.close();
}

void TcwbbForm::done(int r)
{
    // Escape ends the dialog through reject and done, so cleaning up in closeEvent alone would not
    // be enough.
    FormClose();
    QDialog::done(r);
}

void TcwbbForm::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
