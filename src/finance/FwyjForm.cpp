/*
 * Shows staff performance on three tabbed pages, each a chain of grids in which a summary row
 * selects what the next grid shows. A statistics button checks its dates, opens the summary query
 * for that period, and drills into the first row; clicking another row repeats the drill for that
 * row. The queries belong to the shared data module, and the period stored in a summary's
 * parameters is what later clicks reuse. Dependent grids are emptied before being filled, so a
 * failed or empty selection leaves no old detail behind. Prepare resets the pages before showing,
 * and closing the window closes the queries.
 */
#include "FwyjForm.h"

#include "DataSet.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "FinanceDates.h"
#include "FinanceLayout.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "StaffPayLayout.h"
#include "Ui.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "XssphzreportForm.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TfwyjForm, fwyjForm)

namespace {

// Every query opened through openOn takes its period under these two parameter names.
const QString kTime1 = QStringLiteral("time1");
const QString kTime2 = QStringLiteral("time2");
const QString kName = QStringLiteral("员工姓名");
const QString kGoods = QStringLiteral("商品名称");
const QString kDates = QStringLiteral("统计日期");

// The role buttons' query pairs: summary, detail and the detail's name parameter.
struct Role {
    // References to data sets owned by the data module; a Role is only a cheap view of them and
    // can be made afresh whenever needed.
    DataSet& summary;
    DataSet& detail;
    QString param;
};

// The index matches the order of the radio buttons and the value kept in shownRole_. Index 0 and
// any value outside 1 to 3 give the photographer queries.
Role role(int index)
{
    TpelmarDMForm& dm = DM();
    switch (index) {
    case 1: return {dm.ADOQ_hzsyjhz, dm.ADOQ_hzsyjmx, QStringLiteral("hzs")};
    case 2: return {dm.ADOQ_syzlyjhz, dm.ADOQ_syzlyjmx, QStringLiteral("syzl")};
    case 3: return {dm.ADOQ_smmgyjhz, dm.ADOQ_smmgyjmx, QStringLiteral("smmg")};
    default: return {dm.ADOQ_sysyjhz, dm.ADOQ_sysyjmx, QStringLiteral("sys")};
    }
}

// Used as both ends of the period when a query is opened only to show an empty grid. Opening it
// this way, rather than leaving it closed, lets the grid be laid out like a filled one.
QVariant sentinelDay()
{
    return dateValue(emptyGridSentinelDate());
}

// Closes the query, gives it the window and the named values, opens it.
void openOn(DataSet& q, const QVariant& first, const QVariant& last, const Params& names = {})
{
    // The query is closed before its parameters change, so the following open runs with the
    // complete new set and no rows of the previous period remain.
    q.close();
    q.setParam(kTime1, first);
    q.setParam(kTime2, last);
    for (const auto& [name, value] : names)
        q.setParam(name, value);
    q.open();
}


// Each openOn in this window is followed by this call, so titles and widths are set again after
// the query has been reopened. The widths are given in column order.
void layOut(QTableView* g, const QList<int>& widths)
{
    CentreColumnTitles(g);
    setColumnWidths(g, widths);
}

} // namespace

TfwyjForm::TfwyjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fwyjForm"));
    setWindowTitle(QStringLiteral("服务业绩"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    // The page builders create the widgets and assign the member pointers, so they must run before
    // the signals are wired and before Edit1 is handed on below.
    PageControl1->addTab(buildRolePage(), QStringLiteral("摄化造服务人员业绩统计"));
    PageControl1->addTab(buildPhotographerPage(), QStringLiteral("摄影师业绩统计"));
    PageControl1->addTab(buildGoodsPage(), QStringLiteral("销售商品统计"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    fixSizeAtLeast(this, QSize(860, 540));

    FollowInputMethod({Edit1});

    wire(BitBtn1, &QPushButton::clicked, this, &TfwyjForm::BitBtn1Click);
    wire(DBGrid1, &QTableView::clicked, this, &TfwyjForm::DBGrid1CellClick);
    wire(BitBtn3, &QPushButton::clicked, this, &TfwyjForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TfwyjForm::BitBtn4Click);
    wire(DBGrid3, &QTableView::clicked, this, &TfwyjForm::DBGrid3CellClick);
    wire(BitBtn6, &QPushButton::clicked, this, &TfwyjForm::BitBtn6Click);
    wire(BitBtn7, &QPushButton::clicked, this, &TfwyjForm::BitBtn7Click);
    wire(DBGrid5, &QTableView::clicked, this, &TfwyjForm::DBGrid5CellClick);
    wire(DBGrid6, &QTableView::clicked, this, &TfwyjForm::DBGrid6CellClick);
    wire(BitBtn2, &QPushButton::clicked, this, &TfwyjForm::BitBtn2Click);
    wire(BitBtn9, &QPushButton::clicked, this, &TfwyjForm::BitBtn9Click);
}

QWidget* TfwyjForm::buildRolePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    DateEdit1 = makePeriodEdit(page, QStringLiteral("DateEdit1"));
    DateEdit2 = makePeriodEdit(page, QStringLiteral("DateEdit2"));
    auto* roles = new QButtonGroup(page);
    // Holding the addresses of the member pointers lets one loop create the buttons and store each
    // in its own member.
    QRadioButton** buttons[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4};
    const QString captions[] = {QStringLiteral("摄影师"), QStringLiteral("化妆师"), QStringLiteral("摄影助理"),
                                QStringLiteral("后期数码")};
    for (int i = 0; i < 4; ++i) {
        *buttons[i] = new QRadioButton(captions[i], page);
        (*buttons[i])->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        // The id is the zero-based role index while the object name counts from one: RadioButton3
        // has id 2, which is the assistant role.
        roles->addButton(*buttons[i], i);
    }
    BitBtn1 = makeButton(page, QStringLiteral("BitBtn1"), QStringLiteral("统计"));
    BitBtn3 = makeButton(page, QStringLiteral("BitBtn3"), QStringLiteral("关闭"));
    // Both grids start on the photographer queries, in step with the initial shownRole_ of 0;
    // bindRole moves them to another role.
    DBGrid1 = makeGrid(page, QStringLiteral("DBGrid1"), &DM().ADOQ_sysyjhz);
    DBGrid2 = makeGrid(page, QStringLiteral("DBGrid2"), &DM().ADOQ_sysyjmx);

    auto* conditions = new QGroupBox(QStringLiteral("统计条件"), page);
    auto* cl = new QVBoxLayout(conditions);
    cl->addWidget(periodBar(conditions, QStringLiteral("查询日期："), DateEdit1, DateEdit2, {}));
    auto* roleRow = new QHBoxLayout;
    roleRow->addWidget(new QLabel(QStringLiteral("请选择人员类别："), conditions));
    for (QRadioButton** b : buttons)
        roleRow->addWidget(*b);
    roleRow->addSpacing(16);
    roleRow->addWidget(BitBtn1);
    roleRow->addWidget(BitBtn3);
    roleRow->addStretch(1);
    cl->addLayout(roleRow);
    auto* grids = new QHBoxLayout;
    grids->addWidget(titledGrid(QStringLiteral("完成定额统计"), DBGrid1), 1);
    grids->addWidget(titledGrid(QStringLiteral("完成定额明细"), DBGrid2), 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(hintPanel(page, {QStringLiteral("摄化造服务人员业绩统计：是对摄影师、化妆师、摄影助理、后期数码在某时间段内的业绩统计，按照完成的个数进行统计的。"),
                                       QStringLiteral("提示：点击“完成定额统计”的具体员工姓名就会显示该员工“完成定额明细”的具体套系。")}));
    layout->addWidget(conditions);
    layout->addLayout(grids, 1);
    return page;
}

QWidget* TfwyjForm::buildPhotographerPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    DateEdit3 = makePeriodEdit(page, QStringLiteral("DateEdit3"));
    DateEdit4 = makePeriodEdit(page, QStringLiteral("DateEdit4"));
    BitBtn4 = makeButton(page, QStringLiteral("BitBtn4"), QStringLiteral("开始统计"));
    BitBtn6 = makeButton(page, QStringLiteral("BitBtn6"), QStringLiteral("关闭"));
    DBGrid3 = makeGrid(page, QStringLiteral("DBGrid3"), &DM().ADOQ_sysmphj);
    DBGrid4 = makeGrid(page, QStringLiteral("DBGrid4"), &DM().ADOQ_sysmpmx);

    auto* grids = new QHBoxLayout;
    // Stretch 2 to 3 gives the detail grid three fifths of the spare width, as it carries more
    // columns than the totals.
    grids->addWidget(titledGrid(QStringLiteral("摄影师卖片张数合计"), DBGrid3), 2);
    grids->addWidget(titledGrid(QStringLiteral("摄影师卖片张数明细"), DBGrid4), 3);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(hintPanel(page, {QStringLiteral("摄影师卖片张数合计=客户实际购买张数（即实际卖片张数）+套系张数"),
                                       QStringLiteral("提示：点击左表摄影师姓名，右表会显示该摄影师卖片明细。")}));
    layout->addWidget(periodBar(page, QStringLiteral("请选择统计时段："), DateEdit3, DateEdit4, {BitBtn4, BitBtn6}));
    layout->addLayout(grids, 1);
    return page;
}

QWidget* TfwyjForm::buildGoodsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));
    DateEdit5 = makePeriodEdit(page, QStringLiteral("DateEdit5"));
    DateEdit6 = makePeriodEdit(page, QStringLiteral("DateEdit6"));
    Edit1 = makeEdit(page, QStringLiteral("Edit1"), false, 120);
    BitBtn7 = makeButton(page, QStringLiteral("BitBtn7"), QStringLiteral("统计"));
    BitBtn9 = makeButton(page, QStringLiteral("BitBtn9"), QStringLiteral("关闭"));
    BitBtn2 = makeButton(page, QStringLiteral("BitBtn2"), QStringLiteral("打印"));
    DBGrid5 = makeGrid(page, QStringLiteral("DBGrid5"), &DM().ADOQ_xssphz, {}, {QStringLiteral("金额汇总")});
    DBGrid6 = makeGrid(page, QStringLiteral("DBGrid6"), &DM().ADOQ_xsspygmx, {}, {QStringLiteral("金额汇总")});
    DBGrid7 = makeGrid(page, QStringLiteral("DBGrid7"), &DM().ADOQ_xsspmx);

    auto* bar = new QHBoxLayout;
    addDateRange(bar, page, QStringLiteral("请选择统计时段："), DateEdit5, DateEdit6);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(QStringLiteral("商品名称："), page));
    bar->addWidget(Edit1);
    bar->addWidget(BitBtn7);
    bar->addWidget(BitBtn9);
    bar->addWidget(BitBtn2);
    bar->addStretch(1);
    auto* grids = new QHBoxLayout;
    grids->addWidget(titledGrid(QStringLiteral("汇总"), DBGrid5), 3);
    grids->addWidget(titledGrid(QStringLiteral("明细"), DBGrid6), 3);
    // Of 11 stretch parts the line grid gets 5 and the other two 3 each, since it has six columns
    // against their three.
    grids->addWidget(titledGrid(QStringLiteral("细分明细"), DBGrid7), 5);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(bar);
    layout->addLayout(grids, 1);
    return page;
}

// Points both grids at one role's queries without opening them. The role is remembered because the
// user may pick another radio button without pressing the statistics button, and a row click must
// still drill into the role on display.
void TfwyjForm::bindRole(int index)
{
    const Role r = role(index);
    setupGrid(DBGrid1, &r.summary);
    setupGrid(DBGrid2, &r.detail);
    shownRole_ = index;
}

// Works on the role in shownRole_, so bindRole has to be called first when the role changes. The
// sentinel stands in for the person as well as the period.
void TfwyjForm::emptyRoleDetail()
{
    const Role r = role(shownRole_);
    openOn(r.detail, sentinelDay(), sentinelDay(), {{r.param, kEmptyGridSentinel}});
    layOut(DBGrid2, {75, 75});
}

void TfwyjForm::emptyPhotographerDetail()
{
    openOn(DM().ADOQ_sysmpmx, sentinelDay(), sentinelDay(), {{QStringLiteral("sys"), kEmptyGridSentinel}});
    layOut(DBGrid4, {80, 80, 100, 80});
}

// Last link of the goods chain: it needs both a salesperson and a goods name, so both get the
// sentinel.
void TfwyjForm::emptyGoodsLines()
{
    openOn(DM().ADOQ_xsspmx, sentinelDay(), sentinelDay(),
           {{QStringLiteral("msry"), kEmptyGridSentinel}, {QStringLiteral("spmc"), kEmptyGridSentinel}});
    layOut(DBGrid7, {60, 65, 70, 40, 40, 50});
}

// Clears the lines as well, because they belong to a salesperson of the grid being emptied.
void TfwyjForm::emptyGoodsDetails()
{
    openOn(DM().ADOQ_xsspygmx, sentinelDay(), sentinelDay(), {{QStringLiteral("spmc"), kEmptyGridSentinel}});
    layOut(DBGrid6, {60, 55, 55});
    emptyGoodsLines();
}

// The goods' sales per salesperson and the first salesperson's lines, over the summary's window.
void TfwyjForm::fillGoodsDetails(const QString& goods)
{
    // The period is read back from the summary query, not from the date edits, so edits changed
    // since the last run cannot mix two periods in the grids.
    const DataSet& summary = DM().ADOQ_xssphz;
    DataSet& perStaff = DM().ADOQ_xsspygmx;
    openOn(perStaff, summary.param(kTime1), summary.param(kTime2), {{QStringLiteral("spmc"), goods}});
    layOut(DBGrid6, {60, 55, 55});
    // With no salesperson the line grid is left untouched, which is why both callers run
    // emptyGoodsDetails first.
    if (perStaff.isEmpty())
        return;
    openOn(DM().ADOQ_xsspmx, summary.param(kTime1), summary.param(kTime2),
           {{QStringLiteral("msry"), perStaff.rows().front().text(kName)}, {QStringLiteral("spmc"), goods}});
    layOut(DBGrid7, {60, 65, 70, 40, 40, 50});
}

void TfwyjForm::Prepare()
{
    const QVariant none = sentinelDay();
    // Must precede emptyRoleDetail, which relies on the role set here; this also undoes a role
    // chosen during an earlier showing.
    bindRole(0);
    openOn(DM().ADOQ_sysyjhz, none, none);
    layOut(DBGrid1, {75, 75});
    emptyRoleDetail();
    openOn(DM().ADOQ_sysmphj, none, none);
    layOut(DBGrid3, {80, 120});
    emptyPhotographerDetail();
    DataSet& goods = DM().ADOQ_xssphz;
    // The name filter stays on the shared data set until switched off, so it is removed before the
    // summary is opened.
    goods.setFiltered(false);
    openOn(goods, none, none);
    layOut(DBGrid5, {80, 55, 55});
    emptyGoodsDetails();

    Edit1->clear();
    // Read once so that all six edits agree. On 17 May the periods run from 1 May to 17 May.
    const QDate today = ui::today();
    for (DateEdit* e : {DateEdit1, DateEdit3, DateEdit5})
        e->setDate(MonthStart(today));
    for (DateEdit* e : {DateEdit2, DateEdit4, DateEdit6})
        e->setDate(today);
    // The buttons share an exclusive group, so checking this one clears the others.
    RadioButton1->setChecked(true);
    PageControl1->setCurrentIndex(0);
}

// Resets everything before each showing, so results and conditions of the previous use do not
// reappear.
void TfwyjForm::Open()
{
    Prepare();
    ui::execModal(this);
}

// ---------------------------------------------------------------- page 1

void TfwyjForm::BitBtn1Click()
{
    // A refusal returns before any query is touched, so the grids keep their previous result.
    if (auto r = CheckDateWindow(DateEdit1->text(), DateEdit2->text(), QStringLiteral("查询日期"), QStringLiteral("DateEdit1"),
                                 QStringLiteral("DateEdit2"))) {
        refuse(this, *r);
        return;
    }
    const QRadioButton* radios[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    // Stays 0, the photographer role, if no button is checked.
    int chosen = 0;
    for (int i = 0; i < 4; ++i)
        if (radios[i]->isChecked())
            chosen = i;
    bindRole(chosen);
    const Role r = role(chosen);
    // The dates are taken from the same text that was just checked, not from a separate value of
    // the edit.
    const QVariant first = dateValue(DateFromText(DateEdit1->text()));
    const QVariant last = dateValue(DateFromText(DateEdit2->text()));
    openOn(r.summary, first, last);
    layOut(DBGrid1, {75, 75});
    // Runs before the drill so that an empty summary leaves an empty detail grid, not the rows of
    // an earlier run.
    emptyRoleDetail();
    // The first person is shown at once, without waiting for a click on a row.
    if (!r.summary.isEmpty()) {
        openOn(r.detail, first, last, {{r.param, r.summary.rows().front().text(kName)}});
        layOut(DBGrid2, {75, 75});
    }
}

// The clicked index is ignored; the person comes from the summary's current record. The detail is
// emptied first, so it stays empty when there is no current record.
void TfwyjForm::DBGrid1CellClick(const QModelIndex&)
{
    const Role r = role(shownRole_);
    emptyRoleDetail();
    if (!r.summary.hasCurrent())
        return;
    // Reuses the period the summary was opened with, so the detail always adds to the figures on
    // display even if the date edits have changed.
    openOn(r.detail, r.summary.param(kTime1), r.summary.param(kTime2), {{r.param, r.summary.current().text(kName)}});
    layOut(DBGrid2, {75, 75});
}

// ---------------------------------------------------------------- page 2

void TfwyjForm::BitBtn4Click()
{
    // Same sequence as the role page: check, open the totals, empty the detail, then drill into
    // the first row.
    if (auto r = CheckDateWindow(DateEdit3->text(), DateEdit4->text(), kDates, QStringLiteral("DateEdit3"),
                                 QStringLiteral("DateEdit4"))) {
        refuse(this, *r);
        return;
    }
    const QVariant first = dateValue(DateFromText(DateEdit3->text()));
    const QVariant last = dateValue(DateFromText(DateEdit4->text()));
    DataSet& totals = DM().ADOQ_sysmphj;
    openOn(totals, first, last);
    layOut(DBGrid3, {80, 120});
    emptyPhotographerDetail();
    if (!totals.isEmpty()) {
        // The person's name is in the column 摄影师 here, not in 员工姓名 as on the other pages.
        openOn(DM().ADOQ_sysmpmx, first, last, {{QStringLiteral("sys"), totals.rows().front().text(QStringLiteral("摄影师"))}});
        layOut(DBGrid4, {70, 70, 70, 80, 70});
    }
}

void TfwyjForm::DBGrid3CellClick(const QModelIndex&)
{
    DataSet& totals = DM().ADOQ_sysmphj;
    // Empties before testing for a current record, so leaving early cannot keep another
    // photographer's photos on screen.
    emptyPhotographerDetail();
    if (!totals.hasCurrent())
        return;
    openOn(DM().ADOQ_sysmpmx, totals.param(kTime1), totals.param(kTime2),
           {{QStringLiteral("sys"), totals.current().text(QStringLiteral("摄影师"))}});
    layOut(DBGrid4, {70, 70, 70, 80, 70});
}

// ---------------------------------------------------------------- page 3

void TfwyjForm::BitBtn7Click()
{
    if (auto r = CheckDateWindow(DateEdit5->text(), DateEdit6->text(), kDates, QStringLiteral("DateEdit5"),
                                 QStringLiteral("DateEdit6"))) {
        refuse(this, *r);
        return;
    }
    DataSet& summary = DM().ADOQ_xssphz;
    // An earlier name filter is taken off before the new period is opened; it is set again below
    // only if the box holds text.
    summary.setFiltered(false);
    openOn(summary, dateValue(DateFromText(DateEdit5->text())), dateValue(DateFromText(DateEdit6->text())));
    const QString part = Edit1->text().trimmed();
    // The text is trimmed, so a box with only blanks means no filter, while " 相框 " filters on
    // goods names containing 相框.
    if (!part.isEmpty()) {
        summary.setFilter(Filter::contains(kGoods, part));
        summary.setFiltered(true);
    }
    layOut(DBGrid5, {80, 55, 55});
    // The goods chain is emptied after the filter is set and before the first row is read, so a
    // period without goods shows three empty grids.
    emptyGoodsDetails();
    if (!summary.isEmpty())
        fillGoodsDetails(summary.rows().front().text(kGoods));
}

void TfwyjForm::DBGrid5CellClick(const QModelIndex&)
{
    DataSet& summary = DM().ADOQ_xssphz;
    // Clears both dependent grids; fillGoodsDetails then opens them again for the goods clicked,
    // starting with its first salesperson.
    emptyGoodsDetails();
    if (!summary.hasCurrent())
        return;
    fillGoodsDetails(summary.current().text(kGoods));
}

void TfwyjForm::DBGrid6CellClick(const QModelIndex&)
{
    DataSet& summary = DM().ADOQ_xssphz;
    DataSet& perStaff = DM().ADOQ_xsspygmx;
    emptyGoodsLines();
    // A line belongs to a goods name and a salesperson together, so both grids need a current
    // record; otherwise the lines stay empty.
    if (!summary.hasCurrent() || !perStaff.hasCurrent())
        return;
    openOn(DM().ADOQ_xsspmx, summary.param(kTime1), summary.param(kTime2),
           {{QStringLiteral("msry"), perStaff.current().text(kName)}, {QStringLiteral("spmc"), summary.current().text(kGoods)}});
    layOut(DBGrid7, {60, 65, 70, 40, 40, 50});
}

void TfwyjForm::BitBtn2Click()
{
    const DataSet& summary = DM().ADOQ_xssphz;
    // If the summary query is not open, an empty list is passed on instead of asking a closed
    // query for its rows.
    const std::vector<Record> rows = summary.isOpen() ? summary.rows() : std::vector<Record>{};
    ui::preview(this, GoodsSummary(GoodsSummaryRows(rows), QStringLiteral("销售商品汇总表（销售价）"),
                                   QStringLiteral("统计日期：") + DateEdit5->text() + QStringLiteral(" 至 ") + DateEdit6->text()));
}

// ---------------------------------------------------------------- closing

void TfwyjForm::BitBtn3Click() { close(); }
void TfwyjForm::BitBtn6Click() { close(); }
void TfwyjForm::BitBtn9Click() { close(); }

// Releases the shared queries. It can run twice in one closing, so its steps must bear repetition.
void TfwyjForm::FormClose()
{
    TpelmarDMForm& dm = DM();
    // The data set outlives this window, so the filter must not be left on for its next user.
    dm.ADOQ_xssphz.setFiltered(false);
    // The queries of all four roles are closed, not just those on display, because each role
    // picked during the session leaves its own pair open.
    for (DataSet* q : {&dm.ADOQ_sysyjhz, &dm.ADOQ_hzsyjhz, &dm.ADOQ_syzlyjhz, &dm.ADOQ_smmgyjhz, &dm.ADOQ_sysyjmx,
                       &dm.ADOQ_hzsyjmx, &dm.ADOQ_syzlyjmx, &dm.ADOQ_smmgyjmx, &dm.ADOQ_sysmphj, &dm.ADOQ_sysmpmx,
                       &dm.ADOQ_xssphz, &dm.ADOQ_xsspygmx, &dm.ADOQ_xsspmx})
        q->close();
}

// Covers endings that do not pass through closeEvent, such as Escape, which QDialog turns into
// reject and then done.
void TfwyjForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TfwyjForm::closeEvent(QCloseEvent* e)
{
    // QDialog::closeEvent rejects a visible dialog, which leads to done and so to a second
    // FormClose.
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
