/*
 * Lists staff rewards and penalties on two tab pages that share one implementation. The action
 * slots only fix a StaffEventKind and pass it to a private method, which finds the page's widgets
 * through page(), its list through staffEventList() and its editor through editor(). Prepare() has
 * to run before the window is shown, because it fills the name lists, sets the periods and opens
 * both lists; Open() does this and then runs the window modally. Both done() and closeEvent() run
 * FormClose(), which switches the filters off and closes the lists.
 */
#include "YgjcjlForm.h"

#include "DataSet.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "FinanceDates.h"
#include "CsvExport.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "StaffPayLayout.h"
#include "StaffPayPrintouts.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "YgcfForm.h"
#include "YgjlForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TygjcjlForm, ygjcjlForm)

namespace {

const QString kAll = QStringLiteral("所有员工");
// Shared by both pages and applied by column position; the 0 leaves the first column without
// width.
const QList<int> kWidths{0, 100, 200, 100, 100, 100};

} // namespace

TygjcjlForm::TygjcjlForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ygjcjlForm"));
    setWindowTitle(QStringLiteral("员工奖罚记录"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMaximizeButtonHint);

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    // buildPage() also fills the widget members, so both calls must come before the wire() lines
    // that read them. The order of the tabs counts too: Prepare() selects index 0 to show the
    // rewards.
    PageControl1->addTab(buildPage(StaffEventKind::Reward), QStringLiteral("员工奖励"));
    PageControl1->addTab(buildPage(StaffEventKind::Penalty), QStringLiteral("员工处罚"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    setFixedSize(760, 480);

    wire(BitBtn1, &QPushButton::clicked, this, &TygjcjlForm::BitBtn1Click);
    wire(SpeedButton4, &QToolButton::clicked, this, &TygjcjlForm::SpeedButton4Click);
    wire(SpeedButton5, &QToolButton::clicked, this, &TygjcjlForm::SpeedButton5Click);
    wire(SpeedButton6, &QToolButton::clicked, this, &TygjcjlForm::SpeedButton6Click);
    wire(SpeedButton1, &QToolButton::clicked, this, &TygjcjlForm::SpeedButton1Click);
    wire(SpeedButton2, &QToolButton::clicked, this, &TygjcjlForm::SpeedButton2Click);
    wire(SpeedButton3, &QToolButton::clicked, this, &TygjcjlForm::SpeedButton3Click);
    wire(DBGrid1, &QTableView::doubleClicked, this, &TygjcjlForm::DBGrid1DblClick);
    wire(BitBtn2, &QPushButton::clicked, this, &TygjcjlForm::BitBtn2Click);
    wire(SpeedButton7, &QToolButton::clicked, this, &TygjcjlForm::SpeedButton7Click);
    wire(SpeedButton8, &QToolButton::clicked, this, &TygjcjlForm::SpeedButton8Click);
    wire(SpeedButton9, &QToolButton::clicked, this, &TygjcjlForm::SpeedButton9Click);
    wire(SpeedButton10, &QToolButton::clicked, this, &TygjcjlForm::SpeedButton10Click);
    wire(SpeedButton11, &QToolButton::clicked, this, &TygjcjlForm::SpeedButton11Click);
    wire(SpeedButton12, &QToolButton::clicked, this, &TygjcjlForm::SpeedButton12Click);
    wire(DBGrid2, &QTableView::doubleClicked, this, &TygjcjlForm::DBGrid2DblClick);
}

// Builds either page from the same code, with the kind choosing the object names, the list bound
// to the grid and the members filled at the end.
QWidget* TygjcjlForm::buildPage(StaffEventKind kind)
{
    const bool reward = kind == StaffEventKind::Reward;
    auto* pageWidget = new QWidget;
    pageWidget->setObjectName(reward ? QStringLiteral("TabSheet1") : QStringLiteral("TabSheet2"));
    auto* names = new QComboBox(pageWidget);
    names->setObjectName(reward ? QStringLiteral("ComboBox1") : QStringLiteral("ComboBox2"));
    names->setEditable(false);
    names->setMinimumWidth(110);
    // page() repeats these object names as text for refusals, so a name changed here must be
    // changed there as well.
    DateEdit* first = makePeriodEdit(pageWidget, reward ? QStringLiteral("DateEdit1") : QStringLiteral("DateEdit3"));
    DateEdit* last = makePeriodEdit(pageWidget, reward ? QStringLiteral("DateEdit2") : QStringLiteral("DateEdit4"));
    QPushButton* search = makeButton(pageWidget, reward ? QStringLiteral("BitBtn1") : QStringLiteral("BitBtn2"),
                                     QStringLiteral("查询"));
    const int n0 = reward ? 0 : 6;  // SpeedButton1..6 on the rewards page, 7..12 on the penalties page
    QToolButton* addButton = makeToolButton(pageWidget, QStringLiteral("SpeedButton%1").arg(n0 + 4), QStringLiteral("增加登记"), 64);
    QToolButton* changeButton = makeToolButton(pageWidget, QStringLiteral("SpeedButton%1").arg(n0 + 5), QStringLiteral("修改"), 64);
    QToolButton* deleteButton = makeToolButton(pageWidget, QStringLiteral("SpeedButton%1").arg(n0 + 6), QStringLiteral("删除"), 64);
    QToolButton* printButton = makeToolButton(pageWidget, QStringLiteral("SpeedButton%1").arg(n0 + 1), QStringLiteral("打印"), 64);
    QToolButton* exportButton = makeToolButton(pageWidget, QStringLiteral("SpeedButton%1").arg(n0 + 2), QStringLiteral("导出"), 64);
    QToolButton* quitButton = makeToolButton(pageWidget, QStringLiteral("SpeedButton%1").arg(n0 + 3), QStringLiteral("退出"), 64);
    auto* grid = new QTableView(pageWidget);
    grid->setObjectName(reward ? QStringLiteral("DBGrid1") : QStringLiteral("DBGrid2"));
    setupGrid(grid, &staffEventList(kind));
    setColumnWidths(grid, kWidths);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(new QLabel(QStringLiteral("员工姓名："), pageWidget));
    filterRow->addWidget(names);
    filterRow->addSpacing(12);
    addDateRange(filterRow, pageWidget, QStringLiteral("查询日期："), first, last);
    filterRow->addWidget(search);
    filterRow->addStretch(1);
    auto* tools = new QHBoxLayout;
    for (QToolButton* b : {addButton, changeButton, deleteButton, printButton, exportButton, quitButton}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tools->addWidget(b);
    }
    tools->addStretch(1);
    auto* layout = new QVBoxLayout(pageWidget);
    layout->addLayout(filterRow);
    layout->addLayout(tools);
    layout->addWidget(grid, 1);

    // The members get their values only here. The wiring in the constructor and page() read them
    // later; used any earlier, they would be unset pointers.
    if (reward) {
        ComboBox1 = names;
        DateEdit1 = first;
        DateEdit2 = last;
        BitBtn1 = search;
        SpeedButton4 = addButton;
        SpeedButton5 = changeButton;
        SpeedButton6 = deleteButton;
        SpeedButton1 = printButton;
        SpeedButton2 = exportButton;
        SpeedButton3 = quitButton;
        DBGrid1 = grid;
    } else {
        ComboBox2 = names;
        DateEdit3 = first;
        DateEdit4 = last;
        BitBtn2 = search;
        SpeedButton7 = addButton;
        SpeedButton8 = changeButton;
        SpeedButton9 = deleteButton;
        SpeedButton10 = printButton;
        SpeedButton11 = exportButton;
        SpeedButton12 = quitButton;
        DBGrid2 = grid;
    }
    return pageWidget;
}

// Gathers one page's widgets so that the action methods need no branch of their own. Page is an
// aggregate filled by position: first and last have the same type, so swapping them would compile
// without complaint.
TygjcjlForm::Page TygjcjlForm::page(StaffEventKind kind) const
{
    if (kind == StaffEventKind::Reward)
        return {kind, ComboBox1, DateEdit1, DateEdit2, DBGrid1, QStringLiteral("DateEdit1"), QStringLiteral("DateEdit2")};
    return {kind, ComboBox2, DateEdit3, DateEdit4, DBGrid2, QStringLiteral("DateEdit3"), QStringLiteral("DateEdit4")};
}

// Both editors derive from StaffEventEditor, so add() and change() can drive either one through
// the base's PrepareAdd() and PrepareEdit().
StaffEventEditor* TygjcjlForm::editor(StaffEventKind kind) const
{
    if (kind == StaffEventKind::Reward)
        return ygjlForm();
    return ygcfForm();
}

// Run after a list is opened, queried or edited, so that titles and widths are set again for the
// columns the grid then shows.
void TygjcjlForm::layOut(const Page& p)
{
    CentreColumnTitles(p.grid);
    setColumnWidths(p.grid, kWidths);
}

void TygjcjlForm::Prepare()
{
    FillStaffList(ComboBox1, ComboBox2, kAll);
    const QDate today = ui::today();
    for (StaffEventKind kind : {StaffEventKind::Reward, StaffEventKind::Penalty}) {
        const Page p = page(kind);
        // Opened on 17 May, both pages offer 1 May to 17 May, and the filter below uses the same
        // two days.
        p.first->setDate(MonthStart(today));
        p.last->setDate(today);
        DataSet& list = staffEventList(kind);
        // Closed before the filter is replaced and opened after it, so the list is read afresh
        // with the filter already in force. The empty name asks for the whole staff, as in
        // query().
        list.close();
        list.setFilter(StaffEventFilter(kind, MonthStart(today), today, QString()));
        list.setFiltered(true);
        list.open();
        layOut(p);
    }
    PageControl1->setCurrentIndex(0);
}

void TygjcjlForm::Open()
{
    Prepare();
    ui::execModal(this);
}

// Applies the dates and the name of one page to its list. The test currentIndex() > 0 fails for
// entry 0 and also for -1, an empty box, so both ask for the whole staff.
void TygjcjlForm::query(StaffEventKind kind)
{
    const Page p = page(kind);
    // The typed text is checked before DateFromText() converts it below. A refusal returns here,
    // so the list keeps its former filter.
    if (auto r = CheckDateWindow(p.first->text(), p.last->text(), QStringLiteral("查询日期"), p.firstName, p.lastName)) {
        refuse(this, *r);
        return;
    }
    // The list's first entry stands for everybody.
    const QString name = p.names->currentIndex() > 0 ? p.names->currentText() : QString();
    DataSet& list = staffEventList(kind);
    // Filtering is off while the condition is exchanged, and takes effect again only once the new
    // one is complete.
    list.setFiltered(false);
    list.setFilter(StaffEventFilter(kind, DateFromText(p.first->text()), DateFromText(p.last->text()), name));
    list.setFiltered(true);
    if (!list.isOpen())
        list.open();
    layOut(p);
}

// The editor's result is not looked at: the layout is set again after saving and after cancelling
// alike.
void TygjcjlForm::add(StaffEventKind kind)
{
    StaffEventEditor* e = editor(kind);
    e->PrepareAdd();
    ui::execModal(e);
    layOut(page(kind));
}

void TygjcjlForm::change(StaffEventKind kind)
{
    DataSet& list = staffEventList(kind);
    // Also covers a double-click or the change button on a list without rows.
    if (!list.hasCurrent())
        return;
    StaffEventEditor* e = editor(kind);
    e->PrepareEdit(list.current());
    ui::execModal(e);
    layOut(page(kind));
}

void TygjcjlForm::remove(StaffEventKind kind)
{
    DataSet& list = staffEventList(kind);
    if (!list.hasCurrent())
        return;
    // Number and position are both taken before the deletion: the number tells which record to
    // delete, and the position can no longer be asked of that record after requery().
    const qint64 no = list.current().integer(QStringLiteral("编号"));
    const int row = list.currentRow();
    if (!ui::confirm(this, QStringLiteral("确定删除本记录吗？")))
        return;
    DeleteStaffEvent(kind, no);
    list.requery();
    // Moves to the record that took the deleted one's place, or to the last one. Deleting row 4 of
    // 5 (counted from 0) leaves 4 records, and min(4, 3) gives row 3. If none are left, min(0, -1)
    // is -1 and max() raises it to 0.
    list.moveTo(std::max(0, std::min(row, list.recordCount() - 1)));
}

void TygjcjlForm::print(StaffEventKind kind)
{
    const Page p = page(kind);
    DataSet& list = staffEventList(kind);
    // A closed list is not read; it gives a printout without rows.
    const std::vector<Record> rows = list.isOpen() ? list.rows() : std::vector<Record>{};
    ui::preview(this, StaffEventPrintout(kind, rows, PeriodLine(p.first->text(), p.last->text())));
}

void TygjcjlForm::exportList(StaffEventKind kind)
{
    ExportGridCsvAs(this, page(kind).grid, staffEventNames(kind).table);
}

// From here on the slots repeat the same actions for each page, rewards first. The change button
// and a double-click share change(), so both behave alike.
void TygjcjlForm::BitBtn1Click() { query(StaffEventKind::Reward); }
void TygjcjlForm::SpeedButton4Click() { add(StaffEventKind::Reward); }
void TygjcjlForm::SpeedButton5Click() { change(StaffEventKind::Reward); }
void TygjcjlForm::DBGrid1DblClick() { change(StaffEventKind::Reward); }
void TygjcjlForm::SpeedButton6Click() { remove(StaffEventKind::Reward); }
void TygjcjlForm::SpeedButton1Click() { print(StaffEventKind::Reward); }
void TygjcjlForm::SpeedButton2Click() { exportList(StaffEventKind::Reward); }
void TygjcjlForm::SpeedButton3Click() { close(); }
void TygjcjlForm::BitBtn2Click() { query(StaffEventKind::Penalty); }
void TygjcjlForm::SpeedButton7Click() { add(StaffEventKind::Penalty); }
void TygjcjlForm::SpeedButton8Click() { change(StaffEventKind::Penalty); }
void TygjcjlForm::DBGrid2DblClick() { change(StaffEventKind::Penalty); }
void TygjcjlForm::SpeedButton9Click() { remove(StaffEventKind::Penalty); }
void TygjcjlForm::SpeedButton10Click() { print(StaffEventKind::Penalty); }
void TygjcjlForm::SpeedButton11Click() { exportList(StaffEventKind::Penalty); }
void TygjcjlForm::SpeedButton12Click() { close(); }

// The lists belong to DM() and not to this window, so the filter is switched off as well as the
// list closed. One closing can come through here twice, so each step must stay repeatable.
void TygjcjlForm::FormClose()
{
    for (DataSet* list : {&DM().ADODS_ygjl, &DM().ADODS_ygcf}) {
        list->setFiltered(false);
        list->close();
    }
}

// accept() and reject() both end in done(), so leaving with Escape closes the lists too.
void TygjcjlForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TygjcjlForm::closeEvent(QCloseEvent* e)
{
    // QDialog::closeEvent() rejects a visible dialog, which leads on to done() and a second
    // FormClose().
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
