/*
 * Shows a month as a calendar of daily counts on the left and the customers of one chosen day in
 * five lists on the right. Data flows in three steps: the query button rebuilds the month, a click
 * on a day opens the five lists for its date, and a double click on a list row opens the window
 * for that work. A list number from 0 to 4 ties together the heading, widths, grid and data set of
 * each list. Until a day is clicked the lists are opened with a sentinel date. Each double click
 * checks a right before it looks at the row.
 */
#include "MsrlForm.h"

#include "CustomerSteps.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "ErrorReport.h"
#include "FunctionRights.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "ShopCalendar.h"
#include "ThsczForm.h"
#include "Ui.h"
#include "WaitCursor.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "XnzForm.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace pelm {

PELM_WINDOW(TmsrlForm, msrlForm)

namespace {

const QString kChosenDay = QStringLiteral("您选择的日期是：");

// 日期项目 65 px (a whole "yyyy-mm-dd" at the counter's 12-px font; wider where the font needs it), the
// five counts 55.
QList<int> calendarWidths(const QFontMetrics& metrics)
{
    // If the sample date measures 60 px the column gets 70; at 50 px the sum is 60 and the minimum
    // of 65 holds.
    const int date = std::max(65, metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + 10);
    return {date, 55, 55, 55, 55, 55};
}
// 会员编号 .. 男宾手机 (the four phones 80), the step dates, the takings, 制单人, 客户编号, 工作单位 120,
// 通信地址 150, 手工编号.
const QList<int> kPhotoWidths{70, 70, 70, 70, 70, 70, 70, 80, 80, 80, 80, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 120, 150, 70};
// 化妆时间, 男宾地址 and 女宾地址 120, the phones 80.
const QList<int> kMakeUpWidths{70, 70, 70, 70, 120, 70, 80, 80, 120, 120, 70, 70, 70, 70, 70};
// 女宾手机 80, 联系地址 and the two dates after it 120, 修改尺寸 100, 流程备注 150, 还件 50.
const QList<int> kDressWidths{70, 70, 70, 70, 70, 70, 80, 120, 120, 120, 100, 70, 70, 70, 70, 70, 70, 70, 150, 50};

const char* const kHeadings[kShopCalendarLists] = {" 拍照客户", " 选片客户", " 取件客户", " 新娘妆", " 试穿婚纱"};

const QList<int>& widthsOf(int list)
{
    // Lists 0 to 2 (shoot, selection, pickup) share one set of widths, 3 is the make-up list and 4
    // the dress list.
    return list < 3 ? kPhotoWidths : list == 3 ? kMakeUpWidths : kDressWidths;
}

QLabel* heading(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

TmsrlForm::TmsrlForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("msrlForm"));
    setWindowTitle(QStringLiteral("门市日历"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    // The spin boxes bound what can be entered to years 1 to 9999 and months 1 to 12; BitBtn1Click
    // still asks CheckShopCalendarMonth before it builds anything.
    RxSpinEdit1 = named(new SpinEdit(1, 9999, this), QStringLiteral("RxSpinEdit1"));
    RxSpinEdit1->setMinimumWidth(80);
    RxSpinEdit2 = named(new SpinEdit(1, 12, this), QStringLiteral("RxSpinEdit2"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("查询"));
    Label1 = named(new QLabel(QStringLiteral("提示：点“查询”左边显示当天数据，右边显示明细。双击右边记录，就可以进入相应流程。"), this), QStringLiteral("Label1"));
    QPalette hint = Label1->palette();
    hint.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(hint);

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADODS_msrl);
    const QList<int> widths = calendarWidths(DBGrid1->fontMetrics());
    setColumnWidths(DBGrid1, widths);
    // The six columns (the counts as wide as their titles need), the row marker and the scroll bar.
    const int count = std::max(widths[1], DBGrid1->fontMetrics().horizontalAdvance(QStringLiteral("拍照客户")) + 14);
    // With a date column of 65 and a count title of 48 px, count is 62 and the minimum width 65 +
    // 310 + 45 = 420.
    DBGrid1->setMinimumWidth(widths.front() + 5 * count + 45);

    auto* right = new QWidget(this);
    Panel4 = heading(right, QStringLiteral("Panel4"), kChosenDay);
    auto* lists = new QSplitter(Qt::Vertical, right);
    QTableView** grids[kShopCalendarLists] = {&DBGrid2, &DBGrid3, &DBGrid4, &DBGrid5, &DBGrid6};
    for (int list = 0; list < kShopCalendarLists; ++list) {
        auto* box = new QWidget(lists);
        // The names run on from fixed starts: list 0 is Panel5 with DBGrid2, list 4 is Panel9 with
        // DBGrid6.
        auto* title = heading(box, QStringLiteral("Panel%1").arg(list + 5), QString::fromUtf8(kHeadings[list]));
        QTableView* view = new QTableView(box);
        view->setObjectName(QStringLiteral("DBGrid%1").arg(list + 2));
        view->setToolTip(QStringLiteral("双击记录进入相应流程"));
        setupGrid(view, &ShopCalendarList(list));
        setColumnWidths(view, widthsOf(list));
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        v->addWidget(title);
        v->addWidget(view, 1);
        lists->addWidget(box);
        *grids[list] = view;
    }
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(Panel4);
    rightLayout->addWidget(lists, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("年份："), this));
    top->addWidget(RxSpinEdit1);
    top->addWidget(new QLabel(QStringLiteral("月份："), this));
    top->addWidget(RxSpinEdit2);
    top->addWidget(BitBtn1);
    top->addSpacing(16);
    top->addWidget(Label1, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(DBGrid1);
    body->addWidget(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body, 1);
    // 1100 × 680 where the screen has room; on a smaller screen the day lists scroll sideways.
    const QScreen* shown = screen();
    // With 1024 px available the window becomes 984 wide. Without a known screen it takes the full
    // 1100.
    resize(shown ? qMin(1100, shown->availableGeometry().width() - 40) : 1100, 680);

    wire(BitBtn1, &QPushButton::clicked, this, &TmsrlForm::BitBtn1Click);
    wire(DBGrid1, &QTableView::clicked, this, &TmsrlForm::DBGrid1CellClick);
    // A double click anywhere on a list (below the last row too) opens its current row.
    onGridDoubleClick(DBGrid2, this, &TmsrlForm::DBGrid2DblClick);
    onGridDoubleClick(DBGrid3, this, &TmsrlForm::DBGrid3DblClick);
    onGridDoubleClick(DBGrid4, this, &TmsrlForm::DBGrid4DblClick);
    onGridDoubleClick(DBGrid5, this, &TmsrlForm::DBGrid5DblClick);
    onGridDoubleClick(DBGrid6, this, &TmsrlForm::DBGrid6DblClick);
}

QTableView* TmsrlForm::listGrid(int list) const
{
    // The same order as the grids array in the constructor, so that list n is always the grid
    // bound to ShopCalendarList(n).
    QTableView* const grids[kShopCalendarLists] = {DBGrid2, DBGrid3, DBGrid4, DBGrid5, DBGrid6};
    return grids[list];
}

void TmsrlForm::OpenFrom(QWidget*)
{
    TmsrlForm* f = msrlForm();
    f->Prepare();
    ui::execModal(f);
}

void TmsrlForm::Prepare()
{
    // The calendar is closed, emptied and only then opened, so the window starts without the month
    // of an earlier query.
    DataSet& calendar = DM().ADODS_msrl;
    calendar.close();
    EmptyShopCalendar();
    calendar.open();
    CentreColumnTitles(DBGrid1);
    // The sentinel stands for no real day: the lists open with their columns but without customers
    // until a day is clicked.
    openDayLists(emptyGridSentinelDate());
    Panel4->setText(kChosenDay);
    // Only proposes the current month; nothing is built until the query button is pressed.
    const QDate today = ui::today();
    RxSpinEdit1->setValue(today.year());
    RxSpinEdit2->setValue(today.month());
}

void TmsrlForm::openDayLists(const QDate& day)
{
    // All five lists are opened for the same day in one call, and their titles are centred again
    // afterwards.
    OpenShopCalendarLists(day);
    for (int list = 0; list < kShopCalendarLists; ++list)
        CentreColumnTitles(listGrid(list));
}

void TmsrlForm::BitBtn1Click()
{
    const int year = RxSpinEdit1->value();
    const int month = RxSpinEdit2->value();
    // Checked before anything is touched, so a refused month leaves the calendar and the day lists
    // as they were.
    if (auto r = CheckShopCalendarMonth(year, month)) {
        refuse(this, *r);
        return;
    }
    // Created after the check, so the refusal is not shown under a wait cursor; it lasts to the
    // end of the method and covers the reopening too.
    WaitCursor wait;
    RebuildShopCalendar(year, month);
    // Shown again once the month stands: after a failed build the grid keeps what the table holds.
    DataSet& calendar = DM().ADODS_msrl;
    calendar.close();
    calendar.open();
    CentreColumnTitles(DBGrid1);
    // The day chosen before belonged to the calendar just replaced, so its customers and its date
    // in the heading are cleared.
    openDayLists(emptyGridSentinelDate());
    Panel4->setText(kChosenDay);
}

void TmsrlForm::DBGrid1CellClick()
{
    const DataSet& calendar = DM().ADODS_msrl;
    // On an empty calendar there is no day to read; the heading and the lists stay as they are.
    if (!calendar.hasCurrent())
        return;
    // The row's day is kept as text: the heading shows it unchanged, and ShopCalendarKeyDate turns
    // it into the date for the lists.
    const QString day = calendar.current().text(QStringLiteral("日期项目"));
    Panel4->setText(kChosenDay + day);
    openDayLists(ShopCalendarKeyDate(day));
}

void TmsrlForm::openPhotoRow(int list, WorkflowStep step)
{
    // The right comes first, so someone without it is turned away even when the list is empty.
    if (!CheckStepRight(step, this))
        return;
    const DataSet& rows = ShopCalendarList(list);
    if (!rows.hasCurrent())
        return;
    // Passes the member number, so the customer is looked up by card. The make-up and dress lists
    // pass the order's own 客户编号 instead.
    OpenCustomerInStep(step, rows.current().text(QStringLiteral("会员编号")), this);
}

void TmsrlForm::DBGrid2DblClick()
{
    // The list number and the step must agree: 0 is the shoot, 1 the selection, 2 the pickup.
    // Another pair would check the wrong right and open the wrong window for the row.
    openPhotoRow(0, WorkflowStep::Shoot);
}

void TmsrlForm::DBGrid3DblClick()
{
    openPhotoRow(1, WorkflowStep::Selection);
}

void TmsrlForm::DBGrid4DblClick()
{
    openPhotoRow(2, WorkflowStep::Pickup);
}

// The make-up and dress windows take deposits and payments and cancel orders: their own right first.
void TmsrlForm::DBGrid5DblClick()
{
    if (!CheckFunctionRight(QStringLiteral("新娘妆"), QStringLiteral("对不起，您无权进行新娘妆操作！"), this))
        return;
    const DataSet& rows = DM().ADOQ_msrlxnz;
    // A double click also arrives from the space below the rows, so the list may have no current
    // row at all.
    if (!rows.hasCurrent())
        return;
    xnzForm()->OpenOrderFromCalendar(rows.current().text(QStringLiteral("客户编号")));
}

void TmsrlForm::DBGrid6DblClick()
{
    if (!CheckFunctionRight(QStringLiteral("婚纱租售"), QStringLiteral("对不起，您无权进行婚纱租售操作！"), this))
        return;
    const DataSet& rows = DM().ADOQ_msrlhszs;
    if (!rows.hasCurrent())
        return;
    // Hands over the order number of the row, so the dress window opens on this very order.
    hsczForm()->OpenOrderFromCalendar(rows.current().text(QStringLiteral("客户编号")));
}

void TmsrlForm::FormClose()
{
    // The month's calendar and the five day lists are separate data sets, and both parts have to
    // be closed.
    DM().ADODS_msrl.close();
    CloseShopCalendarLists();
}

void TmsrlForm::done(int r)
{
    // QDialog ends through done for every result, so the lists are closed however the window is
    // left.
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
