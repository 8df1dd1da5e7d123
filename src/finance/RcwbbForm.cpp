#include "RcwbbForm.h"

#include "CounterPerformance.h"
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

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLabel* todayLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("color: rgb(255,0,0); font-weight: bold;"));
    return l;
}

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

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(buildPerformancePage(), QStringLiteral("日报表汇总"));
    auto* details = new QWidget;
    details->setObjectName(QStringLiteral("TabSheet2"));
    buildDetailPage(details);
    PageControl1->addTab(details, QStringLiteral("日报表明细"));
    TabSheet3 = new FinanceCalendarPage(PageControl1);
    PageControl1->addTab(TabSheet3, QStringLiteral("财务报表日历"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    setFixedSize(900, 560);

    wire(BitBtn1, &QPushButton::clicked, this, &TrcwbbForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TrcwbbForm::BitBtn2Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TrcwbbForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &TrcwbbForm::BitBtn5Click);
    wire(BitBtn6, &QPushButton::clicked, this, &TrcwbbForm::BitBtn6Click);
    wire(BitBtn7, &QPushButton::clicked, this, &TrcwbbForm::BitBtn7Click);
    wire(BitBtn8, &QPushButton::clicked, this, &TrcwbbForm::BitBtn8Click);
    wire(TabSheet3->BitBtn15, &QPushButton::clicked, this, &TrcwbbForm::BitBtn15Click);
}

QWidget* TrcwbbForm::buildPerformancePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    Label3 = todayLabel(page, "Label3");
    BitBtn1 = button(page, "BitBtn1", QStringLiteral("开始统计"));
    BitBtn2 = button(page, "BitBtn2", QStringLiteral("关闭"));
    QLabel* note = makeNote(page, {QStringLiteral("说明：一次业绩加上二次业绩就是当天的营业额，其中在流程里录入的预约收款和套系补款都算一次业绩，二次业绩包括选片收款"),
                                   QStringLiteral("和商品补款。如果您想查看昨天或者前几天的日报表，请点击进行“财务报表”，然后设置统计日期查询即可。")});

    Edit1 = makeFigureEdit(page, QStringLiteral("Edit1"));
    Edit2 = makeFigureEdit(page, QStringLiteral("Edit2"));
    Edit3 = makeFigureEdit(page, QStringLiteral("Edit3"));
    auto* figures = new QWidget;
    auto* fl = new QVBoxLayout(figures);
    fl->addWidget(captioned(QStringLiteral("一次业绩汇总"), Edit1, true));
    fl->addWidget(captioned(QStringLiteral("二次业绩汇总"), Edit2, true));
    fl->addWidget(captioned(QStringLiteral("一次和二次汇总"), Edit3, true));
    fl->addStretch(1);
    auto* results = new QTabWidget(page);
    results->setObjectName(QStringLiteral("PageControl2"));
    results->addTab(figures, QStringLiteral("统计结果"));

    DBGrid1 = makeGrid(page, QStringLiteral("DBGrid1"));
    DBGrid2 = makeGrid(page, QStringLiteral("DBGrid2"));
    DBGrid3 = makeGrid(page, QStringLiteral("DBGrid3"));
    setupGrid(DBGrid1, &DM().ADOQ_ygycyj)->setMoneyFields({QStringLiteral("一次业绩")});
    setupGrid(DBGrid2, &DM().ADOQ_ygecyj)->setMoneyFields({QStringLiteral("二次业绩")});
    setupGrid(DBGrid3, &DM().ADOQ_yytxhz);
    auto* t1 = gridTab(page, QStringLiteral("PageControl3"), QStringLiteral("当日门市一次业绩汇总"), DBGrid1);
    auto* t2 = gridTab(page, QStringLiteral("PageControl4"), QStringLiteral("当日门市二次业绩汇总"), DBGrid2);
    auto* t3 = gridTab(page, QStringLiteral("PageControl5"), QStringLiteral("当日预约套系汇总"), DBGrid3);
    innerPages_ << results << t1 << t2 << t3;

    auto* body = new QHBoxLayout;
    body->addWidget(results);
    body->addWidget(t1, 1);
    body->addWidget(t2, 1);
    body->addWidget(t3, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(note);
    layout->addWidget(topRow(page, Label3, {BitBtn1, BitBtn2}));
    layout->addLayout(body, 1);
    return page;
}

void TrcwbbForm::buildDetailPage(QWidget* page)
{
    Label9 = todayLabel(page, "Label9");
    BitBtn4 = button(page, "BitBtn4", QStringLiteral("开始统计"));
    BitBtn5 = button(page, "BitBtn5", QStringLiteral("关闭"));

    Edit4 = makeFigureEdit(page, QStringLiteral("Edit4"));
    Edit5 = makeFigureEdit(page, QStringLiteral("Edit5"));
    Edit6 = makeFigureEdit(page, QStringLiteral("Edit6"));
    Edit7 = makeFigureEdit(page, QStringLiteral("Edit7"));
    Edit8 = makeFigureEdit(page, QStringLiteral("Edit8"));
    Edit9 = makeFigureEdit(page, QStringLiteral("Edit9"));
    BitBtn6 = button(page, "BitBtn6", QStringLiteral("打印收入明细"));
    BitBtn7 = button(page, "BitBtn7", QStringLiteral("打印日常支出"));
    BitBtn8 = button(page, "BitBtn8", QStringLiteral("打印固定支出"));
    auto* figures = new QWidget;
    auto* fl = new QVBoxLayout(figures);
    fl->addWidget(captioned(QStringLiteral("该日毛利"), Edit4, true));
    fl->addWidget(captioned(QStringLiteral("收入合计"), Edit5));
    fl->addWidget(captioned(QStringLiteral("支出合计"), Edit6));
    fl->addWidget(captioned(QStringLiteral("定单个数"), Edit7));
    auto* spending = new QGroupBox(QStringLiteral("支出"), figures);
    auto* sl = new QVBoxLayout(spending);
    sl->addWidget(captioned(QStringLiteral("日常支出合计"), Edit8));
    sl->addWidget(captioned(QStringLiteral("固定与经营支出合计"), Edit9));
    fl->addWidget(spending);
    fl->addWidget(BitBtn6);
    fl->addWidget(BitBtn7);
    fl->addWidget(BitBtn8);
    fl->addStretch(1);
    auto* results = new QTabWidget(page);
    results->setObjectName(QStringLiteral("PageControl6"));
    results->addTab(figures, QStringLiteral("统计结果"));

    DBGrid4 = makeGrid(page, QStringLiteral("DBGrid4"));
    DBGrid5 = makeGrid(page, QStringLiteral("DBGrid5"));
    DBGrid6 = makeGrid(page, QStringLiteral("DBGrid6"));
    setupGrid(DBGrid4, &DM().ADOQ_jkmx);
    setupGrid(DBGrid5, &DM().ADOQ_xjzc);
    setupGrid(DBGrid6, &DM().ADOQ_gdfyzc);
    auto* t4 = gridTab(page, QStringLiteral("PageControl7"), QStringLiteral("收入明细"), DBGrid4);
    auto* t5 = gridTab(page, QStringLiteral("PageControl8"), QStringLiteral("日常支出明细"), DBGrid5);
    auto* t6 = gridTab(page, QStringLiteral("PageControl9"), QStringLiteral("经营(固定)费用支出明细"), DBGrid6);
    innerPages_ << results << t4 << t5 << t6;

    auto* body = new QHBoxLayout;
    body->addWidget(results);
    body->addWidget(t4, 3);
    body->addWidget(t5, 2);
    body->addWidget(t6, 2);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(topRow(page, Label9, {BitBtn4, BitBtn5}));
    layout->addLayout(body, 1);
}

void TrcwbbForm::layOutPerformanceGrids()
{
    for (QTableView* g : {DBGrid1, DBGrid2, DBGrid3})
        CentreColumnTitles(g);
    setColumnWidths(DBGrid1, {75, 75});
    setColumnWidths(DBGrid2, {75, 75});
    setColumnWidths(DBGrid3, {95, 75});
}

void TrcwbbForm::layOutDetailGrids()
{
    for (QTableView* g : {DBGrid4, DBGrid5, DBGrid6})
        CentreColumnTitles(g);
    setColumnWidths(DBGrid4, {60, 60, 45, 70, 70, 70, 70});
    setColumnWidths(DBGrid5, {70, 60, 65, 60});
    setColumnWidths(DBGrid6, {70, 60, 65});
}

void TrcwbbForm::Prepare()
{
    OpenCounterPerformanceEmpty();
    layOutPerformanceGrids();
    OpenFinanceDetails(emptyGridSentinelDate(), emptyGridSentinelDate());
    layOutDetailGrids();
    TabSheet3->Prepare();
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit8, Edit9})
        e->setText(QStringLiteral("0.00"));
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
    Prepare();
    ui::execModal(this);
}

void TrcwbbForm::BitBtn1Click()
{
    const QDate today = ui::today();
    const CounterTotals t = CounterPerformanceTotals(today, today);
    layOutPerformanceGrids();
    Edit1->setText(formatMoney(t.first));
    Edit2->setText(formatMoney(t.second));
    Edit3->setText(formatMoney(t.both));
}

void TrcwbbForm::BitBtn4Click()
{
    const QDate today = ui::today();
    OpenFinanceDetails(today, today);
    layOutDetailGrids();
    const IncomeExpenseTotals t = IncomeExpenseSums(today, today);
    Edit4->setText(formatMoney(t.grossProfit));
    Edit5->setText(formatMoney(t.income));
    Edit6->setText(formatMoney(t.expense));
    Edit7->setText(QString::number(t.orders));
    Edit8->setText(formatMoney(t.dailyExpense));
    Edit9->setText(formatMoney(t.operatingExpense));
}

void TrcwbbForm::BitBtn6Click()
{
    ui::preview(this, FinanceListPrintout({FinanceList::IncomeList, DM().ADOQ_jkmx.rows(),
                                           FinanceListFields(FinanceList::IncomeList),
                                           StudioName + QStringLiteral("财务收入日报表"),
                                           QStringLiteral("统计时间：") + dateText(ui::today())}));
}

void TrcwbbForm::BitBtn7Click()
{
    ui::preview(this, FinanceListPrintout({FinanceList::CashExpenseList, DM().ADOQ_xjzc.rows(),
                                           FinanceListFields(FinanceList::CashExpenseList),
                                           StudioName + QStringLiteral("日常支出日报表"),
                                           QStringLiteral("统计时间：") + dateText(ui::today())}));
}

void TrcwbbForm::BitBtn8Click()
{
    ui::preview(this, FinanceListPrintout({FinanceList::FixedExpenseList, DM().ADOQ_gdfyzc.rows(),
                                           FinanceListFields(FinanceList::FixedExpenseList),
                                           StudioName + QStringLiteral("固定支出日报表"),
                                           QStringLiteral("统计时间：") + dateText(ui::today())}));
}

void TrcwbbForm::BitBtn2Click() { close(); }
void TrcwbbForm::BitBtn5Click() { close(); }
void TrcwbbForm::BitBtn15Click() { close(); }

void TrcwbbForm::FormClose()
{
    CloseCounterPerformance();
    CloseFinanceDetails();
    DM().ADODS_cwrl.close();
}

void TrcwbbForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TrcwbbForm::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
