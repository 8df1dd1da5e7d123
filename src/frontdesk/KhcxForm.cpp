/*
 * Searches the orders on five tabs, each with its own data set, grid and three buttons. Prepare
 * has to run before the window is shown: it resets the inputs and opens all five lists behind a
 * filter that hides their rows. A search then runs no select of its own; it builds a Filter from
 * the tab's inputs and showFiltered puts it on the list already open, which the grid, the printout
 * and the export share. The right-click menu and the double click take the current row on to a
 * workflow step or to the order review. The data sets belong to DM(), not to the form, so done()
 * has FormClose clear and close them.
 */
#include "KhcxForm.h"

#include "CsvExport.h"
#include "CustomerQuery.h"
#include "CustomerSteps.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "FunctionRights.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "KhcxreportForm.h"
#include "PelmarDM.h"
#include "QkkhreportForm.h"
#include "Refuse.h"
#include "ShddForm.h"
#include "Ui.h"
#include "Values.h"
#include "WaitCursor.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TkhcxForm, khcxForm)

namespace {

// Indexed by tab, 0 to 4, in the same order as List() and grid(); Export also builds its file
// title from these captions.
const char* const kTabCaptions[5] = {"按编号、姓名查询", "按流程查询", "按套系查询", "欠款客户", "显示全部客户"};
// BitBtn7Click recognises this entry by its position, not its text, so it has to stay the first
// one in ComboBox1.
const QString kAllPackagesEntry = QStringLiteral("所有套系");

// A red caption sets both text roles, so it shows whichever of the two the style draws a radio
// button's text with.
QRadioButton* radio(QWidget* parent, const char* name, const char* caption, bool red = false)
{
    auto* b = new QRadioButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromUtf8(name));
    if (red) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        pal.setColor(QPalette::ButtonText, Qt::red);
        b->setPalette(pal);
    }
    return b;
}

QLabel* hintLabel(QWidget* parent, const char* name, const char* text)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setWordWrap(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    l->setPalette(pal);
    return l;
}

// A tab's list shown anew: the filter set, or removed when the search is no filter.
void showFiltered(DataSet& list, const Filter& filter)
{
    // An empty filter means no condition at all, so the list shows every row, not none. Switching
    // the filter off also lifts the row-hiding one that Prepare put on.
    if (filter.isEmpty()) {
        list.setFiltered(false);
        return;
    }
    // The condition goes in before the switch: on a list shown unfiltered, the other order would
    // first apply whatever condition it still held.
    list.setFilter(filter);
    list.setFiltered(true);
}

} // namespace

// The index is not checked, so callers have to keep to 0 to 4. The reference is to a data set of
// DM(), shared with whoever else uses it, and its filter and open state outlast the window.
DataSet& TkhcxForm::List(int tab)
{
    DataSet* lists[5] = {&DM().ADODS_khcx1, &DM().ADODS_khcx2, &DM().ADODS_khcx3, &DM().ADODS_khcx4, &DM().ADODS_khcx5};
    return *lists[tab];
}

// Reads the DBGrid members, so it is of use only after the constructor's loop over the tabs has
// filled them.
QTableView* TkhcxForm::grid(int tab) const
{
    QTableView* const grids[5] = {DBGrid1, DBGrid2, DBGrid3, DBGrid4, DBGrid5};
    return grids[tab];
}

TkhcxForm::TkhcxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("khcxForm"));
    setWindowTitle(QStringLiteral("客户查询"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    PopupMenu1 = named(new QMenu(this), QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("进入“拍照”流程"));
    N2 = PopupMenu1->addAction(QStringLiteral("进入“选片”流程"));
    N3 = PopupMenu1->addAction(QStringLiteral("进入“后期”流程"));
    N4 = PopupMenu1->addAction(QStringLiteral("进入“取件”流程"));
    N1->setObjectName(QStringLiteral("N1"));
    N2->setObjectName(QStringLiteral("N2"));
    N3->setObjectName(QStringLiteral("N3"));
    N4->setObjectName(QStringLiteral("N4"));

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    // The sheets and their input rows are made first, so that buttons and inputs can be created on
    // them; they become tabs only in the later loop, once the grid is in place.
    QWidget* sheets[5];
    QHBoxLayout* panels[5];
    for (int tab = 0; tab < 5; ++tab) {
        sheets[tab] = new QWidget(PageControl1);
        sheets[tab]->setObjectName(QStringLiteral("TabSheet%1").arg(tab + 1));
        panels[tab] = new QHBoxLayout;
    }
    // Addresses of the members, so that the loop below fills the named BitBtn fields. The order
    // matters: three to a tab, search, print, export, and the handlers table further down follows
    // the same order.
    QPushButton** buttons[15] = {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn5, &BitBtn6, &BitBtn7, &BitBtn8,
                                 &BitBtn9, &BitBtn10, &BitBtn11, &BitBtn12, &BitBtn13, &BitBtn14, &BitBtn15};
    for (int tab = 0; tab < 5; ++tab) {
        const char* const captions[3] = {tab == 4 ? "显示全部客户" : "查询", "打印", "导出Excel"};
        for (int b = 0; b < 3; ++b) {
            // For tab 3 and b = 1, n is 10, which is BitBtn11, the 打印 button of 欠款客户.
            const int n = tab * 3 + b;
            *buttons[n] = makeButton(sheets[tab], QStringLiteral("BitBtn%1").arg(n + 1), QString::fromUtf8(captions[b]));
        }
    }

    // 按编号、姓名查询
    {
        QWidget* s = sheets[0];
        RadioButton1 = radio(s, "RadioButton1", "按男宾姓名");
        RadioButton2 = radio(s, "RadioButton2", "按女宾姓名");
        RadioButton14 = radio(s, "RadioButton14", "按会员卡号");
        RadioButton3 = radio(s, "RadioButton3", "按手工编号");
        RadioButton4 = radio(s, "RadioButton4", "按客户编号");
        RadioButton5 = radio(s, "RadioButton5", "按男宾手机");
        RadioButton6 = radio(s, "RadioButton6", "按女宾手机");
        Edit1 = makeEdit(s, QStringLiteral("Edit1"), false, 120);
        // The group keeps the choice exclusive, so at most one button is checked; Prepare checks
        // the first. RadioButton14 stands third on screen despite its number.
        auto* group = new QButtonGroup(s);
        for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton14, RadioButton3, RadioButton4, RadioButton5, RadioButton6}) {
            group->addButton(b);
            panels[0]->addWidget(b);
        }
        panels[0]->addWidget(Edit1);
    }
    // 按流程查询
    {
        QWidget* s = sheets[1];
        Label1 = hintLabel(s, "Label1", "提示：“已拍照客户”是以操作员录入服务人员的时候输入拍照日期为准的。");
        RadioButton7 = radio(s, "RadioButton7", "已预约客户");
        RadioButton8 = radio(s, "RadioButton8", "已拍照客户");
        RadioButton9 = radio(s, "RadioButton9", "已选片客户");
        RadioButton10 = radio(s, "RadioButton10", "已取件客户");
        RadioButton11 = radio(s, "RadioButton11", "未拍照客户", true);
        RadioButton12 = radio(s, "RadioButton12", "未选片客户", true);
        RadioButton13 = radio(s, "RadioButton13", "未取件客户", true);
        // These dates stay visible for every flow search, though BitBtn4Click reads them only for
        // those where UsesDates() holds.
        DateEdit1 = makeDateEdit(s, QStringLiteral("DateEdit1"));
        DateEdit2 = makeDateEdit(s, QStringLiteral("DateEdit2"));
        auto* group = new QButtonGroup(s);
        auto* radios = new QHBoxLayout;
        for (QRadioButton* b : {RadioButton7, RadioButton8, RadioButton9, RadioButton10, RadioButton11, RadioButton12, RadioButton13}) {
            group->addButton(b);
            radios->addWidget(b);
        }
        radios->addStretch();
        auto* dates = new QHBoxLayout;
        addDateRange(dates, s, QStringLiteral("查询日期："), DateEdit1, DateEdit2);
        auto* column = new QVBoxLayout;
        column->addWidget(Label1);
        column->addLayout(radios);
        column->addLayout(dates);
        panels[1]->addLayout(column, 1);
    }
    // 按套系查询
    {
        QWidget* s = sheets[2];
        DateEdit3 = makeDateEdit(s, QStringLiteral("DateEdit3"));
        DateEdit4 = makeDateEdit(s, QStringLiteral("DateEdit4"));
        ComboBox1 = makeComboBox(s, QStringLiteral("ComboBox1"));
        // Not editable, so the current text is always one of the entries Prepare has filled in.
        ComboBox1->setEditable(false);
        ComboBox1->setMinimumWidth(140);
        addDateRange(panels[2], s, QStringLiteral("查询日期："), DateEdit3, DateEdit4);
        panels[2]->addWidget(new QLabel(QStringLiteral("请选择套系："), s));
        panels[2]->addWidget(ComboBox1);
    }
    // 欠款客户
    {
        QWidget* s = sheets[3];
        Label2 = hintLabel(s, "Label2",
                           "提示：以下列出的是该时间段内所有客户的欠款情况，请结合流程状态查询欠款。"
                           "如果客户还没有走完所有流程，那么有欠款是正常的。");
        DateEdit5 = makeDateEdit(s, QStringLiteral("DateEdit5"));
        DateEdit6 = makeDateEdit(s, QStringLiteral("DateEdit6"));
        auto* dates = new QHBoxLayout;
        addDateRange(dates, s, QStringLiteral("查询日期："), DateEdit5, DateEdit6);
        auto* column = new QVBoxLayout;
        column->addWidget(Label2);
        column->addLayout(dates);
        panels[3]->addLayout(column, 1);
    }

    // Same device as the buttons: pointers to the members, filled through the table as each grid
    // is made.
    QTableView** grids[5] = {&DBGrid1, &DBGrid2, &DBGrid3, &DBGrid4, &DBGrid5};
    for (int tab = 0; tab < 5; ++tab) {
        QWidget* s = sheets[tab];
        panels[tab]->addStretch();
        for (int b = 0; b < 3; ++b)
            panels[tab]->addWidget(*buttons[tab * 3 + b], 0, Qt::AlignBottom);
        // Each grid is bound to its data set once, here. Later openings and searches only change
        // the data set, so List() has to go on returning the same object for a tab. Tab 3 has its
        // own widths because it runs a different select.
        QTableView* view = makeGrid(s, QStringLiteral("DBGrid%1").arg(tab + 1), &List(tab),
                                    tab == 3 ? kOwingOrdersListWidths : kAllOrdersListWidths);
        view->setToolTip(QStringLiteral("点击右键弹出菜单进入门市流程，双击进入审核定单"));
        // One menu serves all five grids and does not say which was clicked; OpenInStep therefore
        // goes by the tab on show.
        popUpMenuOnGrid(view, PopupMenu1);
        *grids[tab] = view;
        auto* layout = new QVBoxLayout(s);
        layout->addLayout(panels[tab]);
        layout->addWidget(view, 1);
        PageControl1->addTab(s, QString::fromUtf8(kTabCaptions[tab]));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 0);
    layout->addWidget(PageControl1);
    resize(772, 506);

    FollowInputMethod({Edit1});

    using Slot = void (TkhcxForm::*)();
    // Entry n handles button n of the table above, so both have to be changed together; a swapped
    // pair would still compile and run the wrong tab's action.
    const Slot handlers[15] = {&TkhcxForm::BitBtn1Click, &TkhcxForm::BitBtn2Click, &TkhcxForm::BitBtn3Click,
                               &TkhcxForm::BitBtn4Click, &TkhcxForm::BitBtn5Click, &TkhcxForm::BitBtn6Click,
                               &TkhcxForm::BitBtn7Click, &TkhcxForm::BitBtn8Click, &TkhcxForm::BitBtn9Click,
                               &TkhcxForm::BitBtn10Click, &TkhcxForm::BitBtn11Click, &TkhcxForm::BitBtn12Click,
                               &TkhcxForm::BitBtn13Click, &TkhcxForm::BitBtn14Click, &TkhcxForm::BitBtn15Click};
    for (int n = 0; n < 15; ++n)
        wire(*buttons[n], &QPushButton::clicked, this, handlers[n]);
    wire(N1, &QAction::triggered, this, &TkhcxForm::N1Click);
    wire(N2, &QAction::triggered, this, &TkhcxForm::N2Click);
    wire(N3, &QAction::triggered, this, &TkhcxForm::N3Click);
    wire(N4, &QAction::triggered, this, &TkhcxForm::N4Click);
    const Slot doubleClicks[5] = {&TkhcxForm::DBGrid1DblClick, &TkhcxForm::DBGrid2DblClick, &TkhcxForm::DBGrid3DblClick,
                                  &TkhcxForm::DBGrid4DblClick, &TkhcxForm::DBGrid5DblClick};
    // Has to follow the loop that creates the grids, as grid() reads the members it fills.
    for (int tab = 0; tab < 5; ++tab)
        wire(grid(tab), &QTableView::doubleClicked, this, doubleClicks[tab]);
}

// The lists are loaded before the modal loop starts, so the window appears ready; startPage is the
// tab index, counted from 0.
void TkhcxForm::OpenFrom(QWidget*, int startPage)
{
    TkhcxForm* f = khcxForm();
    f->Prepare(startPage);
    ui::execModal(f);
}

void TkhcxForm::Prepare(int startPage)
{
    // Stays in scope to the end of the method, so it spans the loading of all five lists.
    const WaitCursor wait;

    // Cleared first, so that preparing the same form again does not list the packages twice.
    ComboBox1->clear();
    ComboBox1->addItem(kAllPackagesEntry);
    ComboBox1->addItems(DM().readList(ListSql::PackageNames));
    ComboBox1->setCurrentIndex(0);

    Edit1->clear();
    // The day is read once, so both ends of the range come from the same date. On 15 May the three
    // ranges run from 1 to 15 May; on the first of a month they cover that single day.
    const QDate today = ui::today();
    const QDate monthStart(today.year(), today.month(), 1);
    for (DateEdit* first : {DateEdit1, DateEdit3, DateEdit5})
        first->setDate(monthStart);
    for (DateEdit* last : {DateEdit2, DateEdit4, DateEdit6})
        last->setDate(today);
    RadioButton1->setChecked(true);
    RadioButton7->setChecked(true);

    // Tabs 1, 2, 3 and 5 run the same select and so share one loaded copy of the orders.
    for (int tab = 0; tab < 5; ++tab) {
        DataSet& list = List(tab);
        // Closed first, so that a list still open is given its select and read anew.
        list.close();
        list.setSql(tab == 3 ? kOwingOrdersListSql : kAllOrdersListSql);
        // Filtered before it opens, so that the grid never shows every order first.
        list.setFilter(emptyGridFilter());
        // From here until a search replaces this filter, the list is open but its grid stays
        // empty.
        list.setFiltered(true);
        list.open();
        CentreColumnTitles(grid(tab));
    }
    PageControl1->setCurrentIndex(startPage);
}

// RadioButton1 needs no test, as the groom's name is the starting value and stays when no other
// button is checked. No date limits this search. Should OrderTextFilter return an empty filter,
// showFiltered lists every order.
void TkhcxForm::BitBtn1Click()
{
    OrderTextField field = OrderTextField::GroomName;
    if (RadioButton2->isChecked())
        field = OrderTextField::BrideName;
    else if (RadioButton14->isChecked())
        field = OrderTextField::Card;
    else if (RadioButton3->isChecked())
        field = OrderTextField::PaperNo;
    else if (RadioButton4->isChecked())
        field = OrderTextField::CustomerNo;
    else if (RadioButton5->isChecked())
        field = OrderTextField::GroomMobile;
    else if (RadioButton6->isChecked())
        field = OrderTextField::BrideMobile;
    showFiltered(List(0), OrderTextFilter(field, Edit1->text()));
}

void TkhcxForm::BitBtn4Click()
{
    const std::pair<QRadioButton*, FlowSearch> choices[] = {
        {RadioButton7, FlowSearch::Booked},       {RadioButton8, FlowSearch::Shot},
        {RadioButton9, FlowSearch::Selected},     {RadioButton10, FlowSearch::PickupDue},
        {RadioButton11, FlowSearch::NotShot},     {RadioButton12, FlowSearch::NotSelected},
        {RadioButton13, FlowSearch::NotPickedUp},
    };
    // Booked is the fallback when no button is checked. The loop needs no break, since the button
    // group lets at most one match.
    FlowSearch search = FlowSearch::Booked;
    for (const auto& [button, s] : choices)
        if (button->isChecked())
            search = s;
    // Decided before the dates are checked, so an unusable date in the editors cannot hold up a
    // search that ignores them.
    if (!UsesDates(search)) {
        showFiltered(List(1), FlowFilter(search, {}, {}));
        return;
    }
    // A value in `refused` means the dates were turned down. Returning then leaves the list with
    // the rows of the search before. The texts are checked, not parsed dates, so parseDateText
    // below sees only input that has passed.
    if (Check refused = CheckSearchDates(DateEdit1->text(), DateEdit2->text(), QStringLiteral("DateEdit1"),
                                         QStringLiteral("DateEdit2"))) {
        refuse(this, *refused);
        return;
    }
    showFiltered(List(1), FlowFilter(search, parseDateText(DateEdit1->text()), parseDateText(DateEdit2->text())));
}

// The package goes by index: entry 0 gives an empty string and so no limit, while entry 2 gives
// that entry's text. Refused dates leave the earlier result on show, as in BitBtn4Click.
void TkhcxForm::BitBtn7Click()
{
    if (Check refused = CheckSearchDates(DateEdit3->text(), DateEdit4->text(), QStringLiteral("DateEdit3"),
                                         QStringLiteral("DateEdit4"))) {
        refuse(this, *refused);
        return;
    }
    // The first entry, "所有套系", is every package.
    const QString package = ComboBox1->currentIndex() > 0 ? ComboBox1->currentText() : QString();
    showFiltered(List(2), PackageFilter(parseDateText(DateEdit3->text()), parseDateText(DateEdit4->text()), package));
}

// The filter built here carries the dates only; which orders count as owing has to come from the
// select Prepare gives this tab.
void TkhcxForm::BitBtn10Click()
{
    if (Check refused = CheckSearchDates(DateEdit5->text(), DateEdit6->text(), QStringLiteral("DateEdit5"),
                                         QStringLiteral("DateEdit6"))) {
        refuse(this, *refused);
        return;
    }
    showFiltered(List(3), BookedWithinFilter(parseDateText(DateEdit5->text()), parseDateText(DateEdit6->text())));
}

// The orders are already loaded, so lifting the filter is enough to show them all. Until this is
// pressed the tab stays empty, like the others.
void TkhcxForm::BitBtn13Click()
{
    List(4).setFiltered(false);
}

void TkhcxForm::Print(int tab)
{
    // The rows the tab's grid shows, in its order and filter (none while it is closed).
    const DataSet& rows = List(tab);
    // Tab 3 has its own printout because its list comes from a different select than the other
    // four.
    ui::preview(this, tab == 3 ? OwingCustomersPrintout(rows) : CustomerListPrintout(rows));
}

// Works from the grid, so a search has to come first for there to be rows. Tab 3 gives the title
// 客户查询-欠款客户.
void TkhcxForm::Export(int tab)
{
    ExportGridCsvAs(this, grid(tab), QStringLiteral("客户查询-") + QString::fromUtf8(kTabCaptions[tab]));
}

// Guards current(): OpenInStep and OpenReview read the row only after this has returned true.
bool TkhcxForm::hasCurrentRow(int tab) const
{
    return List(tab).hasCurrent();
}

void TkhcxForm::OpenInStep(WorkflowStep step)
{
    // The right first: an operator without it is told so even over an empty list.
    if (!CheckStepRight(step, this))
        return;
    // The menu opens on the visible grid, so the current page tells which list holds the row
    // meant.
    const int tab = PageControl1->currentIndex();
    if (!hasCurrentRow(tab))
        return;
    OpenCustomerInStep(step, List(tab).current().text(QStringLiteral("会员编号")), this);
}

void TkhcxForm::N1Click()
{
    OpenInStep(WorkflowStep::Shoot);
}

void TkhcxForm::N2Click()
{
    OpenInStep(WorkflowStep::Selection);
}

void TkhcxForm::N3Click()
{
    OpenInStep(WorkflowStep::PostProduction);
}

void TkhcxForm::N4Click()
{
    OpenInStep(WorkflowStep::Pickup);
}

// Both tests come before the row is read: first the right, then whether there is a row at all. The
// order's own 客户编号 is passed on, where OpenInStep passes the row's 会员编号.
void TkhcxForm::OpenReview(int tab)
{
    if (!CheckFunctionRight(QStringLiteral("审核定单"), QStringLiteral("对不起，您无权进行审核定单操作！"), this))
        return;
    if (!hasCurrentRow(tab))
        return;
    // The row's own order, whatever its state.
    TshddForm::OpenOnOrder(List(tab).current().text(QStringLiteral("客户编号")));
}

// The data sets outlive the window, so they are left closed and without a filter; a filter still
// on would otherwise hide rows from the next one to open them. Prepare sets up select and filter
// again at the next opening.
void TkhcxForm::FormClose()
{
    for (int tab = 0; tab < 5; ++tab) {
        List(tab).setFiltered(false);
        List(tab).close();
    }
}

void TkhcxForm::done(int r)
{
    // Accepting, rejecting and closing from the title bar all reach done(). The lists are closed
    // before the modal loop ends, so code that runs after OpenFrom's execModal finds them closed.
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
