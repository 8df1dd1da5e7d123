/*
 * Shows staff figures over date windows on five pages: packages, goods and services, rewards and
 * penalties, counter takings, and the wage sheet. Open() runs Prepare() first, which opens the
 * queries on a sentinel in place of a real period, empties the stored wage sheet and sets the
 * dates. A start button checks its page's two dates, has the figures fetched for them and lays out
 * the grids again. On the first two pages a click in the summary reopens the detail for that
 * person. The data sets belong to DM(), and FormClose() closes them when the window is left.
 */
#include "YgyjForm.h"

#include "CounterPerformance.h"
#include "DataSet.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "FinanceDates.h"
#include "FinanceLayout.h"
#include "CsvExport.h"
#include "GridKit.h"
#include "GzktxForm.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "StaffPayLayout.h"
#include "StaffPayPrintouts.h"
#include "Ui.h"
#include "Values.h"
#include "WageSheet.h"
#include "WaitCursor.h"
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

PELM_WINDOW(TygyjForm, ygyjForm)

namespace {

const QString kPeriod = QStringLiteral("请选择统计时段：");
const QString kDates = QStringLiteral("统计日期");
// Serves both as the summary column that names the person for a detail query and as the key by
// which an adjusted wage row is read again.
const QString kName = QStringLiteral("员工姓名");
// openOn() sets the window under these two names, and the cell clicks read it back from the
// summary under the same names.
const QString kTime1 = QStringLiteral("time1");
const QString kTime2 = QStringLiteral("time2");

// The wage sheet's columns written in red.
const QStringList kRedWageColumns{QStringLiteral("一次提成"), QStringLiteral("二次提成"), QStringLiteral("基本工资"),
                                  QStringLiteral("工龄工资"), QStringLiteral("岗位工资"), QStringLiteral("加班费"),
                                  QStringLiteral("奖励"),     QStringLiteral("应发工资")};

// Prepare() passes this day as both ends of the window, so the queries can be opened before the
// user has chosen a period.
QVariant sentinelDay()
{
    return dateValue(emptyGridSentinelDate());
}

// Closes the query, gives it the window (and a name) and opens it.
void openOn(DataSet& q, const QVariant& first, const QVariant& last, const QString& nameParam = {},
            const QVariant& name = {})
{
    // The parameters are changed only while the query is closed, so it opens once with the
    // complete set. An empty nameParam means the query takes the two dates alone; the detail
    // queries also take a person.
    q.close();
    q.setParam(kTime1, first);
    q.setParam(kTime2, last);
    if (!nameParam.isEmpty())
        q.setParam(nameParam, name);
    q.open();
}


// A closed set yields no rows instead of being read, so the print buttons need no check of their
// own.
std::vector<Record> rowsOf(const DataSet& ds)
{
    return ds.isOpen() ? ds.rows() : std::vector<Record>{};
}

} // namespace

TygyjForm::TygyjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ygyjForm"));
    setWindowTitle(QStringLiteral("员工业绩"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    // The order of the tabs is the page number that Open() and Prepare() take: 0 is the package
    // page, 4 the wage sheet. The build methods also create the widgets wired below, so they must
    // run first.
    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    PageControl1->addTab(buildPackagePage(), QStringLiteral("套系业绩统计"));
    PageControl1->addTab(buildGoodsPage(), QStringLiteral("商品服务业绩"));
    PageControl1->addTab(buildRewardsPage(), QStringLiteral("员工奖罚统计"));
    PageControl1->addTab(buildCounterPage(), QStringLiteral("一次业绩、二次业绩"));
    PageControl1->addTab(buildWagePage(), QStringLiteral("员工工资"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    setFixedSize(900, 580);

    // Button numbers do not follow the pages: BitBtn4 to BitBtn6 are on the first page, BitBtn1 to
    // BitBtn3 on the second, and BitBtn11 starts the fifth while BitBtn12 closes from the fourth.
    wire(BitBtn4, &QPushButton::clicked, this, &TygyjForm::BitBtn4Click);
    wire(DBGrid1, &QTableView::clicked, this, &TygyjForm::DBGrid1CellClick);
    wire(BitBtn5, &QPushButton::clicked, this, &TygyjForm::BitBtn5Click);
    wire(BitBtn6, &QPushButton::clicked, this, &TygyjForm::BitBtn6Click);
    wire(BitBtn1, &QPushButton::clicked, this, &TygyjForm::BitBtn1Click);
    wire(DBGrid3, &QTableView::clicked, this, &TygyjForm::DBGrid3CellClick);
    wire(BitBtn2, &QPushButton::clicked, this, &TygyjForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TygyjForm::BitBtn3Click);
    wire(BitBtn7, &QPushButton::clicked, this, &TygyjForm::BitBtn7Click);
    wire(BitBtn9, &QPushButton::clicked, this, &TygyjForm::BitBtn9Click);
    wire(BitBtn10, &QPushButton::clicked, this, &TygyjForm::BitBtn10Click);
    wire(BitBtn12, &QPushButton::clicked, this, &TygyjForm::BitBtn12Click);
    wire(BitBtn11, &QPushButton::clicked, this, &TygyjForm::BitBtn11Click);
    wire(DBGrid10, &QTableView::doubleClicked, this, &TygyjForm::DBGrid10DblClick);
    wire(BitBtn13, &QPushButton::clicked, this, &TygyjForm::BitBtn13Click);
    wire(BitBtn14, &QPushButton::clicked, this, &TygyjForm::BitBtn14Click);
    wire(BitBtn15, &QPushButton::clicked, this, &TygyjForm::BitBtn15Click);
}

// Puts the summary beside one person's detail, in equal shares of the width.
QWidget* TygyjForm::buildPackagePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    DateEdit1 = makePeriodEdit(page, QStringLiteral("DateEdit1"));
    DateEdit2 = makePeriodEdit(page, QStringLiteral("DateEdit2"));
    BitBtn4 = makeButton(page, QStringLiteral("BitBtn4"), QStringLiteral("开始统计"));
    BitBtn6 = makeButton(page, QStringLiteral("BitBtn6"), QStringLiteral("关闭"));
    BitBtn5 = makeButton(page, QStringLiteral("BitBtn5"), QStringLiteral("打印"));
    DBGrid1 = makeGrid(page, QStringLiteral("DBGrid1"));
    DBGrid2 = makeGrid(page, QStringLiteral("DBGrid2"));
    // These two grids are created unbound and tied to their data sets here, so that the money
    // columns can be set on what setupGrid() returns. The other pages pass the data set, and money
    // columns where there are some, to makeGrid().
    setupGrid(DBGrid1, &DM().ADOQ_txyjhz)->setMoneyFields(
        {QStringLiteral("套系金额汇总"), QStringLiteral("套系打折汇总"), QStringLiteral("实际套系业绩")});
    setupGrid(DBGrid2, &DM().ADOQ_txyjmx)->setMoneyFields({QStringLiteral("套系金额"), QStringLiteral("套系打折")});

    auto* grids = new QHBoxLayout;
    grids->addWidget(titledGrid(QStringLiteral("套系业绩"), DBGrid1), 1);
    grids->addWidget(titledGrid(QStringLiteral("套系业绩个人明细"), DBGrid2), 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(hintPanel(page, {QStringLiteral("套系业绩统计，是指客户预约成功后，客户选择的套系金额减去打折金额，就是该门市小姐的理论套系业绩。这种方式统计出来"),
                                       QStringLiteral("的数字有一定的理想性，因为客户只是预约完成了，并不代表套系款全部交清，仅作为参考，可以参考一次业绩进行比较分析。"),
                                       QStringLiteral("说明：下面的时间段是指预约时间，点击套系业绩里的员工姓名可以查看该员工具体套系业绩明细。")}));
    layout->addWidget(periodBar(page, kPeriod, DateEdit1, DateEdit2, {BitBtn4, BitBtn6, BitBtn5}));
    layout->addLayout(grids, 1);
    return page;
}

// Arranged like the package page, but the detail gets three parts of the width against two, as
// layOutGoods() sets five columns for it and two for the summary.
QWidget* TygyjForm::buildGoodsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    DateEdit3 = makePeriodEdit(page, QStringLiteral("DateEdit3"));
    DateEdit4 = makePeriodEdit(page, QStringLiteral("DateEdit4"));
    BitBtn1 = makeButton(page, QStringLiteral("BitBtn1"), QStringLiteral("开始统计"));
    BitBtn2 = makeButton(page, QStringLiteral("BitBtn2"), QStringLiteral("打印"));
    BitBtn3 = makeButton(page, QStringLiteral("BitBtn3"), QStringLiteral("关闭"));
    DBGrid3 = makeGrid(page, QStringLiteral("DBGrid3"), &DM().ADOQ_spfwyjhz, {}, {QStringLiteral("商品业绩")});
    DBGrid4 = makeGrid(page, QStringLiteral("DBGrid4"), &DM().ADOQ_spfwyjmx, {},
                       {QStringLiteral("商品单价"), QStringLiteral("商品业绩")});

    auto* grids = new QHBoxLayout;
    grids->addWidget(titledGrid(QStringLiteral("商品服务业绩"), DBGrid3), 2);
    grids->addWidget(titledGrid(QStringLiteral("商品服务业绩个人明细"), DBGrid4), 3);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(hintPanel(page, {QStringLiteral("提示：商品服务业绩是按照流程里录入的商品服务人员进行分类汇总的，可以作为二次业绩的参考。"),
                                       QStringLiteral("说明：点击员工姓名可以查看该员工具体业绩明细。")}));
    layout->addWidget(periodBar(page, kPeriod, DateEdit3, DateEdit4, {BitBtn1, BitBtn2, BitBtn3}));
    layout->addLayout(grids, 1);
    return page;
}

// Two lists side by side with no summary and detail relation: one button opens both for the same
// window, and there is no cell click to handle.
QWidget* TygyjForm::buildRewardsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));
    DateEdit5 = makePeriodEdit(page, QStringLiteral("DateEdit5"));
    DateEdit6 = makePeriodEdit(page, QStringLiteral("DateEdit6"));
    BitBtn7 = makeButton(page, QStringLiteral("BitBtn7"), QStringLiteral("开始统计"));
    BitBtn9 = makeButton(page, QStringLiteral("BitBtn9"), QStringLiteral("关闭"));
    DBGrid5 = makeGrid(page, QStringLiteral("DBGrid5"), &DM().ADOQ_ygjl);
    DBGrid6 = makeGrid(page, QStringLiteral("DBGrid6"), &DM().ADOQ_ygcf);

    auto* conditions = new QGroupBox(QStringLiteral("统计条件"), page);
    auto* cl = new QVBoxLayout(conditions);
    cl->addWidget(periodBar(conditions, kPeriod, DateEdit5, DateEdit6, {BitBtn7, BitBtn9}));
    auto* results = new QGroupBox(QStringLiteral("统计结果"), page);
    auto* rl = new QHBoxLayout(results);
    rl->addWidget(titledGrid(QStringLiteral("员工奖励"), DBGrid5), 1);
    rl->addWidget(titledGrid(QStringLiteral("员工处罚"), DBGrid6), 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(conditions);
    layout->addWidget(results, 1);
    return page;
}

QWidget* TygyjForm::buildCounterPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet4"));
    DateEdit7 = makePeriodEdit(page, QStringLiteral("DateEdit7"));
    DateEdit8 = makePeriodEdit(page, QStringLiteral("DateEdit8"));
    BitBtn10 = makeButton(page, QStringLiteral("BitBtn10"), QStringLiteral("开始统计"));
    BitBtn12 = makeButton(page, QStringLiteral("BitBtn12"), QStringLiteral("关闭"));
    // These figures are not added up from the grids: BitBtn10Click() fills them from the totals
    // that CounterPerformanceTotals() returns.
    Edit1 = makeFigureEdit(page, QStringLiteral("Edit1"));
    Edit2 = makeFigureEdit(page, QStringLiteral("Edit2"));
    Edit3 = makeFigureEdit(page, QStringLiteral("Edit3"));
    DBGrid7 = makeGrid(page, QStringLiteral("DBGrid7"), &DM().ADOQ_ygycyj, {}, {QStringLiteral("一次业绩")});
    DBGrid8 = makeGrid(page, QStringLiteral("DBGrid8"), &DM().ADOQ_ygecyj, {}, {QStringLiteral("二次业绩")});
    DBGrid9 = makeGrid(page, QStringLiteral("DBGrid9"), &DM().ADOQ_yytxhz);

    auto* totals = new QGroupBox(QStringLiteral("业绩汇总"), page);
    auto* tl = new QVBoxLayout(totals);
    tl->addWidget(captioned(QStringLiteral("一次业绩汇总"), Edit1, true));
    tl->addWidget(captioned(QStringLiteral("二次业绩汇总"), Edit2, true));
    tl->addWidget(captioned(QStringLiteral("一次和二次业绩汇总"), Edit3, true));
    tl->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(totals);
    body->addWidget(titledGrid(QStringLiteral("门市一次业绩汇总"), DBGrid7), 1);
    body->addWidget(titledGrid(QStringLiteral("门市二次业绩汇总"), DBGrid8), 1);
    body->addWidget(titledGrid(QStringLiteral("预约套系汇总"), DBGrid9), 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(hintPanel(page, {QStringLiteral("说明：这里的门市业绩和影楼实际计算方式相同，就是把预约收款和套系补款作为一次业绩，而把选片和商品补款作为二次业绩，"),
                                       QStringLiteral("并按照实际收款来统计的。这里的门市业绩和“财务报表”中的门市业绩相同，如果需要进行可以在“财务报表”中进行。")}));
    layout->addWidget(periodBar(page, kPeriod, DateEdit7, DateEdit8, {BitBtn10, BitBtn12}));
    layout->addLayout(body, 1);
    return page;
}

// The grid is bound to the stored sheet, not to a query with a window. The two dates affect its
// rows only through ComputeWageSheet(), which rewrites the sheet.
QWidget* TygyjForm::buildWagePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet5"));
    DateEdit9 = makePeriodEdit(page, QStringLiteral("DateEdit9"));
    DateEdit10 = makePeriodEdit(page, QStringLiteral("DateEdit10"));
    BitBtn11 = makeButton(page, QStringLiteral("BitBtn11"), QStringLiteral("开始统计"));
    BitBtn13 = makeButton(page, QStringLiteral("BitBtn13"), QStringLiteral("打印"));
    BitBtn14 = makeButton(page, QStringLiteral("BitBtn14"), QStringLiteral("导出Excel"));
    BitBtn15 = makeButton(page, QStringLiteral("BitBtn15"), QStringLiteral("关闭"));
    DBGrid10 = makeGrid(page, QStringLiteral("DBGrid10"), &DM().ADODS_yggz);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(hintPanel(page, {QStringLiteral("应发工资=一次提成+二次提成+基本工资+奖励+加班费-处罚-养老保险-医疗保险-考勤。双击表里的行会弹出工资明细项目数据。"),
                                       QStringLiteral("如果您已完成了工资的统计计算请导出至Excel，然后以月份名保存该工资表（好备用）。否则再次统计时工资提成就要清零了。")}));
    layout->addWidget(periodBar(page, kPeriod, DateEdit9, DateEdit10, {BitBtn11, BitBtn13, BitBtn14, BitBtn15}));
    layout->addWidget(DBGrid10, 1);
    return page;
}

// Like the other layOut methods, it runs after the page's data has been opened, so that titles and
// widths are set for the columns then present. Widths go by position, so a changed column order in
// a query needs a change here.
void TygyjForm::layOutPackage()
{
    CentreColumnTitles(DBGrid1);
    CentreColumnTitles(DBGrid2);
    setColumnWidths(DBGrid1, {60, 80, 80, 80});
    setColumnWidths(DBGrid2, {70, 70, 65, 65, 70});
}

void TygyjForm::layOutGoods()
{
    CentreColumnTitles(DBGrid3);
    CentreColumnTitles(DBGrid4);
    setColumnWidths(DBGrid3, {100, 100});
    setColumnWidths(DBGrid4, {70, 120, 70, 70, 70});
}

void TygyjForm::layOutRewards()
{
    // 编号 and 经理签字 hidden; name, reason, amount, day.
    for (QTableView* g : {DBGrid5, DBGrid6}) {
        CentreColumnTitles(g);
        setColumnWidths(g, {0, 70, 100, 65, 70, 0});
    }
}

void TygyjForm::layOutCounter()
{
    for (QTableView* g : {DBGrid7, DBGrid8, DBGrid9})
        CentreColumnTitles(g);
    setColumnWidths(DBGrid7, {75, 75});
    setColumnWidths(DBGrid8, {75, 75});
    setColumnWidths(DBGrid9, {80, 70});
}

void TygyjForm::layOutWages()
{
    const DataSet& sheet = DM().ADODS_yggz;
    CentreColumnTitles(DBGrid10);
    // One width of 70 for each field the sheet reports; 16 of them stand in when it reports no
    // fields.
    setColumnWidths(DBGrid10, QList<int>(sheet.fieldCount() > 0 ? sheet.fieldCount() : 16, 70));
    // The columns are looked up by name, so the colour follows a column that moves, and a name the
    // sheet does not have is passed over.
    for (const QString& column : kRedWageColumns)
        if (const int i = sheet.fieldIndex(column); i >= 0)
            setColumnTextColour(DBGrid10, i, Qt::red);
}

// Brings all five pages to their opening state, whichever one is asked for. This writes to the
// database: the stored wage sheet is emptied, so wages computed earlier and the adjustments made
// to them are gone at the next opening. That is why the hint on the wage page asks for an export.
void TygyjForm::Prepare(int page)
{
    const QVariant none = sentinelDay();
    openOn(DM().ADOQ_txyjhz, none, none);
    // A detail query needs a person besides the dates; the sentinel fills that place until a
    // summary row supplies a name.
    openOn(DM().ADOQ_txyjmx, none, none, QStringLiteral("zdr"), kEmptyGridSentinel);
    layOutPackage();
    openOn(DM().ADOQ_spfwyjhz, none, none);
    openOn(DM().ADOQ_spfwyjmx, none, none, QStringLiteral("msry"), kEmptyGridSentinel);
    layOutGoods();
    openOn(DM().ADOQ_ygjl, none, none);
    openOn(DM().ADOQ_ygcf, none, none);
    layOutRewards();
    OpenCounterPerformanceEmpty();
    layOutCounter();

    DataSet& sheet = DM().ADODS_yggz;
    // Closed while the rows are removed and opened afterwards, so the grid shows the sheet as
    // emptied and not the rows read before.
    sheet.close();
    ClearWageSheet();
    sheet.open();
    layOutWages();

    const QDate today = ui::today();
    // Odd-numbered edits hold the first day of a window and even-numbered ones the last. Opened on
    // 17 May, each page offers 1 May to 17 May.
    for (DateEdit* e : {DateEdit1, DateEdit3, DateEdit5, DateEdit7, DateEdit9})
        e->setDate(MonthStart(today));
    for (DateEdit* e : {DateEdit2, DateEdit4, DateEdit6, DateEdit8, DateEdit10})
        e->setDate(today);
    // Nothing has been counted yet, so the figures are set by hand to drop those of an earlier
    // count.
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        e->setText(QStringLiteral("0.00"));
    PageControl1->setCurrentIndex(page);
}

void TygyjForm::Open(int page)
{
    Prepare(page);
    ui::execModal(this);
}

// ---------------------------------------------------------------- page 1

void TygyjForm::BitBtn4Click()
{
    // The typed text is checked before it is converted, and a refusal returns before any query is
    // touched, so the grids keep their former figures and window. The other start buttons follow
    // the same order.
    if (auto r = CheckDateWindow(DateEdit1->text(), DateEdit2->text(), kDates, QStringLiteral("DateEdit1"),
                                 QStringLiteral("DateEdit2"))) {
        refuse(this, *r);
        return;
    }
    const QVariant first = dateValue(DateFromText(DateEdit1->text()));
    const QVariant last = dateValue(DateFromText(DateEdit2->text()));
    DataSet& summary = DM().ADOQ_txyjhz;
    openOn(summary, first, last);
    // Opened for the sentinel first, so that an empty summary does not leave the detail of an
    // earlier count standing. If the summary has rows, the detail is opened again for the first
    // person listed.
    openOn(DM().ADOQ_txyjmx, first, last, QStringLiteral("zdr"), kEmptyGridSentinel);
    if (!summary.isEmpty())
        openOn(DM().ADOQ_txyjmx, first, last, QStringLiteral("zdr"), summary.rows().front().text(kName));
    layOutPackage();
}

// The clicked index is not used; the summary's current record decides. Since the window is read
// back from the summary's parameters, a count made for May still shows May's detail after the date
// fields have been set to June.
void TygyjForm::DBGrid1CellClick(const QModelIndex&)
{
    DataSet& summary = DM().ADOQ_txyjhz;
    if (!summary.hasCurrent())
        return;
    // The person's bookings over the window the summary was counted for.
    openOn(DM().ADOQ_txyjmx, summary.param(kTime1), summary.param(kTime2), QStringLiteral("zdr"),
           summary.current().text(kName));
    layOutPackage();
}

void TygyjForm::BitBtn5Click()
{
    ui::preview(this, PackagePerformancePrintout(rowsOf(DM().ADOQ_txyjhz), PeriodLine(DateEdit1->text(), DateEdit2->text())));
}

// ---------------------------------------------------------------- page 2

void TygyjForm::BitBtn1Click()
{
    if (auto r = CheckDateWindow(DateEdit3->text(), DateEdit4->text(), kDates, QStringLiteral("DateEdit3"),
                                 QStringLiteral("DateEdit4"))) {
        refuse(this, *r);
        return;
    }
    const QVariant first = dateValue(DateFromText(DateEdit3->text()));
    const QVariant last = dateValue(DateFromText(DateEdit4->text()));
    // Same course as on the package page: the summary, the detail on the sentinel, then the detail
    // of the first person if there is one. Only the queries and the name of the person parameter,
    // msry, differ.
    DataSet& summary = DM().ADOQ_spfwyjhz;
    openOn(summary, first, last);
    openOn(DM().ADOQ_spfwyjmx, first, last, QStringLiteral("msry"), kEmptyGridSentinel);
    if (!summary.isEmpty())
        openOn(DM().ADOQ_spfwyjmx, first, last, QStringLiteral("msry"), summary.rows().front().text(kName));
    layOutGoods();
}

// Goods counterpart of DBGrid1CellClick(), likewise using the window the summary was opened with
// and not the date fields.
void TygyjForm::DBGrid3CellClick(const QModelIndex&)
{
    DataSet& summary = DM().ADOQ_spfwyjhz;
    if (!summary.hasCurrent())
        return;
    openOn(DM().ADOQ_spfwyjmx, summary.param(kTime1), summary.param(kTime2), QStringLiteral("msry"),
           summary.current().text(kName));
    layOutGoods();
}

void TygyjForm::BitBtn2Click()
{
    ui::preview(this, GoodsServicePrintout(rowsOf(DM().ADOQ_spfwyjhz), PeriodLine(DateEdit3->text(), DateEdit4->text())));
}

// ---------------------------------------------------------------- page 3

void TygyjForm::BitBtn7Click()
{
    if (auto r = CheckDateWindow(DateEdit5->text(), DateEdit6->text(), kDates, QStringLiteral("DateEdit5"),
                                 QStringLiteral("DateEdit6"))) {
        refuse(this, *r);
        return;
    }
    const QVariant first = dateValue(DateFromText(DateEdit5->text()));
    const QVariant last = dateValue(DateFromText(DateEdit6->text()));
    // Neither query is given a name, so the two lists differ in kind only and share one window.
    openOn(DM().ADOQ_ygjl, first, last);
    openOn(DM().ADOQ_ygcf, first, last);
    layOutRewards();
}

// ---------------------------------------------------------------- page 4

void TygyjForm::BitBtn10Click()
{
    if (auto r = CheckDateWindow(DateEdit7->text(), DateEdit8->text(), kDates, QStringLiteral("DateEdit7"),
                                 QStringLiteral("DateEdit8"))) {
        refuse(this, *r);
        return;
    }
    // The three totals come back together, so the figures shown belong to one window. If the call
    // throws, the fields below keep their former text.
    const CounterTotals t = CounterPerformanceTotals(DateFromText(DateEdit7->text()), DateFromText(DateEdit8->text()));
    layOutCounter();
    Edit1->setText(t.first.text());
    Edit2->setText(t.second.text());
    Edit3->setText(t.both.text());
}

// ---------------------------------------------------------------- page 5

void TygyjForm::BitBtn11Click()
{
    if (auto r = CheckDateWindow(DateEdit9->text(), DateEdit10->text(), kDates, QStringLiteral("DateEdit9"),
                                 QStringLiteral("DateEdit10"))) {
        refuse(this, *r);
        return;
    }
    DataSet& sheet = DM().ADODS_yggz;
    // Lives until the function is left, by an exception as well, so it covers both the computation
    // and the reopening of the sheet.
    const WaitCursor wait;
    // The sheet stays closed while its rows are replaced. Both ways out below must therefore open
    // it again, or the grid would be left on a closed set.
    sheet.close();
    try {
        // The sheet is replaced as a whole, so 加班费 and 考勤(旷工) entered through the adjustment
        // dialog return to 0 and adjusted commissions to their computed values.
        ComputeWageSheet(DateFromText(DateEdit9->text()), DateFromText(DateEdit10->text()));
    } catch (...) {
        // The computation is one transaction: the sheet shows what it held before.
        sheet.open();
        layOutWages();
        // Only the display is restored here; the error itself goes on unchanged to whoever handles
        // it.
        throw;
    }
    sheet.open();
    layOutWages();
}

// Opens the adjustment dialog on the current row. The dialog gets the record before it is shown,
// and without a current row nothing happens.
void TygyjForm::DBGrid10DblClick()
{
    DataSet& sheet = DM().ADODS_yggz;
    if (!sheet.hasCurrent())
        return;
    TgzktxForm* dialog = gzktxForm();
    dialog->Prepare(sheet.current());
    // Only an accepted dialog leads to a refresh, and only of the row with the name the dialog
    // worked on, so the rest of the sheet is not read again.
    if (ui::execModal(dialog) == QDialog::Accepted)
        sheet.refreshRow(kName, dialog->EmployeeName);
}

void TygyjForm::BitBtn13Click()
{
    ui::preview(this, WageSheetPrintout(rowsOf(DM().ADODS_yggz), PeriodLine(DateEdit9->text(), DateEdit10->text())));
}

void TygyjForm::BitBtn14Click()
{
    // Saved under the month's name, as the page's hint asks.
    const QDate first = DateEdit9->date();
    // The month is that of the window's first day: 3 May 2024 gives 员工工资表2024年5月. An invalid date
    // leaves the month empty and the name is 员工工资表 alone.
    const QString month = first.isValid() ? first.toString(QStringLiteral("yyyy年M月")) : QString();
    ExportGridCsvAs(this, DBGrid10, QStringLiteral("员工工资表") + month);
}

// ---------------------------------------------------------------- closing

void TygyjForm::BitBtn6Click() { close(); }
// Each page has a close button of its own, and each of them closes the whole window, not just its
// page.
void TygyjForm::BitBtn3Click() { close(); }
void TygyjForm::BitBtn9Click() { close(); }
void TygyjForm::BitBtn12Click() { close(); }
void TygyjForm::BitBtn15Click() { close(); }

// Closes what Prepare() opened; the counter page's queries were opened by its own module and are
// closed there too. The wage sheet is closed but not emptied, so its rows stay stored until the
// next Prepare(). One closing can run this twice, so it must stay repeatable.
void TygyjForm::FormClose()
{
    for (DataSet* q : {&DM().ADOQ_txyjhz, &DM().ADOQ_txyjmx, &DM().ADOQ_spfwyjhz, &DM().ADOQ_spfwyjmx, &DM().ADOQ_ygjl,
                       &DM().ADOQ_ygcf, &DM().ADODS_yggz})
        q->close();
    CloseCounterPerformance();
}

// Reached through accept() and reject(), so Escape releases the data sets just as the close
// buttons do.
void TygyjForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TygyjForm::closeEvent(QCloseEvent* e)
{
    // The base call below rejects a visible dialog and so arrives in done(), where FormClose()
    // runs once more on sets already closed.
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
