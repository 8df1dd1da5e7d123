/*
 * Runs the pickup window: an order is found by its card, its goods are ticked as taken, and the
 * visit is saved or printed. Every way in ends in ShowOrder, which fills the fields, loads the
 * goods into the work tables and keeps a copy of them as loaded. Clicks and typed dates change the
 * work tables alone; the goods lines themselves change when BitBtn2Click hands the rows to
 * SavePickup. Edit2 holds the loaded order's number, and while it is empty the order buttons
 * refuse. Closing by any route passes through FormClose.
 */
#include "QjForm.h"

#include "BdzdForm.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "ErrorReport.h"
#include "GoodsVouchers.h"
#include "GridKit.h"
#include "OpenOrderFinder.h"
#include "OrderOnCard.h"
#include "PelmarDM.h"
#include "Pickup.h"
#include "QjbkForm.h"
#include "QjkhztForm.h"
#include "Refuse.h"
#include "Session.h"
#include "Ui.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "WorkflowLayout.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TqjForm, qjForm)

namespace {

// Shared by both grids and applied again in ShowWorkTables after the data sets are reopened. The
// first column gets no width.
const QList<int> kWidths = {0, 85, 35, 65, 55, 40};

} // namespace

// Builds the widgets, then the layout, then the finder, and connects the handlers last, when the
// widgets they use exist. The object names are more than labels: a refusal names the field to
// focus by such a name.
TqjForm::TqjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("qjForm"));
    setWindowTitle(QStringLiteral("取件"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 120);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn7 = makeButton(this, QStringLiteral("BitBtn7"), QStringLiteral("查找"));
    Edit2 = makeReadOnlyEdit(this, QStringLiteral("Edit2"), 110);
    Edit3 = makeReadOnlyEdit(this, QStringLiteral("Edit3"), 110);
    Edit4 = makeReadOnlyEdit(this, QStringLiteral("Edit4"), 110);
    Edit5 = makeReadOnlyEdit(this, QStringLiteral("Edit5"), 110);
    DateEdit1 = OrderDateField(this, QStringLiteral("DateEdit1"));
    DateEdit2 = OrderDateField(this, QStringLiteral("DateEdit2"));
    DateEdit3 = OrderDateField(this, QStringLiteral("DateEdit3"));
    DateEdit4 = OrderDateField(this, QStringLiteral("DateEdit4"));
    Edit6 = makeReadOnlyEdit(this, QStringLiteral("Edit6"), 110);
    CurrencyEdit1 = makeShownAmount(this, QStringLiteral("CurrencyEdit1"), 110);
    Edit7 = makeReadOnlyEdit(this, QStringLiteral("Edit7"), 110);
    Edit8 = makeReadOnlyEdit(this, QStringLiteral("Edit8"), 110);
    CurrencyEdit2 = makeShownAmount(this, QStringLiteral("CurrencyEdit2"), 110);
    CurrencyEdit3 = makeShownAmount(this, QStringLiteral("CurrencyEdit3"), 110);
    CurrencyEdit4 = makeShownAmount(this, QStringLiteral("CurrencyEdit4"), 110);
    Edit9 = makeReadOnlyEdit(this, QStringLiteral("Edit9"), 110);
    Label25 = named(new QLabel(QStringLiteral("0.00"), this), QStringLiteral("Label25"));
    QFont owed = Label25->font();
    owed.setBold(true);
    owed.setPointSize(owed.pointSize() + 4);
    Label25->setFont(owed);
    Label25->setStyleSheet(QStringLiteral("color: red;"));
    // Room for the largest amount an order owes, so that it never pushes the row or ends cut.
    Label25->setMinimumWidth(QFontMetrics(owed).horizontalAdvance(QStringLiteral("-88888888.88")) + 4);

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"));
    DBGrid2 = makeGrid(this, QStringLiteral("DBGrid2"));
    // Cells, not rows, are selected: the clicked cell says which column the click was in.
    setupGrid(DBGrid1, &DM().ADODS_tmpqjtxsp, false);
    setupGrid(DBGrid2, &DM().ADODS_tmpqjzjsp, false);
    for (QTableView* g : {DBGrid1, DBGrid2}) {
        setColumnWidths(g, kWidths);
        g->setMinimumSize(320, 240);
    }

    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("保存"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("打印"));
    BitBtn9 = makeButton(this, QStringLiteral("BitBtn9"), QStringLiteral("补打预约单"));
    BitBtn8 = makeButton(this, QStringLiteral("BitBtn8"), QStringLiteral("补打收款单"));
    BitBtn4 = makeButton(this, QStringLiteral("BitBtn4"), QStringLiteral("客户状态"));
    BitBtn5 = makeButton(this, QStringLiteral("BitBtn5"), QStringLiteral("满意度调查"));
    BitBtn6 = makeButton(this, QStringLiteral("BitBtn6"), QStringLiteral("退出"));

    // ---- layout
    auto* card = new QHBoxLayout;
    card->addWidget(new QLabel(QStringLiteral("会员卡号："), this));
    card->addWidget(Edit1);
    card->addWidget(BitBtn1);
    card->addWidget(BitBtn7);
    card->addSpacing(24);
    card->addWidget(new QLabel(QStringLiteral("客户编号"), this));
    card->addWidget(Edit2);
    card->addSpacing(24);
    card->addWidget(new QLabel(QStringLiteral("欠款："), this));
    card->addWidget(Label25);
    card->addStretch();

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    placeField(fields, 0, 0, QStringLiteral("手工编号"), Edit3);
    placeField(fields, 0, 1, QStringLiteral("男宾姓名"), Edit4);
    placeField(fields, 0, 2, QStringLiteral("女宾姓名"), Edit5);
    placeField(fields, 0, 3, QStringLiteral("预约时间"), DateEdit1);
    placeField(fields, 1, 0, QStringLiteral("拍照时间"), DateEdit2);
    placeField(fields, 1, 1, QStringLiteral("结婚日期"), DateEdit3);
    placeField(fields, 1, 2, QStringLiteral("选片时间"), DateEdit4);
    placeField(fields, 1, 3, QStringLiteral("套系名称"), Edit6);
    placeField(fields, 2, 0, QStringLiteral("套系价格"), CurrencyEdit1);
    placeField(fields, 2, 1, QStringLiteral("套系张数"), Edit7);
    placeField(fields, 2, 2, QStringLiteral("选片张数"), Edit8);
    placeField(fields, 2, 3, QStringLiteral("预约收款"), CurrencyEdit2);
    placeField(fields, 3, 0, QStringLiteral("拍照收款"), CurrencyEdit3);
    placeField(fields, 3, 1, QStringLiteral("选片收款"), CurrencyEdit4);
    placeField(fields, 3, 2, QStringLiteral("二次制单"), Edit9);

    auto* grids = new QHBoxLayout;
    grids->addWidget(GoodsGridBox(this, QStringLiteral("套系商品"), QStringLiteral("已取件就打勾"), DBGrid1), 1);
    grids->addWidget(GoodsGridBox(this, QStringLiteral("增加商品"), QStringLiteral("已取件就打勾"), DBGrid2), 1);

    auto* buttons = centredButtonRow({BitBtn2, BitBtn3, BitBtn9, BitBtn8, BitBtn4, BitBtn5, BitBtn6}, 6, 86);
    markDenseRow({BitBtn2, BitBtn3, BitBtn9, BitBtn8, BitBtn4, BitBtn5, BitBtn6});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeading(this, QStringLiteral("取    件"), 18));
    layout->addLayout(card);
    layout->addLayout(fields);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);

    // The finder lies over the upper middle of the window, hidden until 查找.
    Finder = new OpenOrderFinder(this, QStringLiteral("DBGrid3"), Edit1, [this] { BitBtn1Click(); });
    Finder->move(186, 86);
    Finder->hide();
    // These members are second names for widgets that belong to the finder; they live and die with
    // it.
    Panel4 = Finder;
    DBGrid3 = Finder->Grid;
    Edit16 = Finder->Edit16;
    BitBtn13 = Finder->BitBtn13;
    BitBtn14 = Finder->BitBtn14;

    // ---- handlers
    wire(BitBtn1, &QPushButton::clicked, this, &TqjForm::BitBtn1Click);
    wire(BitBtn7, &QPushButton::clicked, this, &TqjForm::BitBtn7Click);
    // Return in the card field does the same as the 确定 button.
    wire(Edit1, &QLineEdit::returnPressed, this, &TqjForm::BitBtn1Click);
    wire(DBGrid1, &QTableView::clicked, this, &TqjForm::DBGrid1CellClick);
    wire(DBGrid2, &QTableView::clicked, this, &TqjForm::DBGrid2CellClick);
    wire(BitBtn2, &QPushButton::clicked, this, &TqjForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TqjForm::BitBtn3Click);
    wire(BitBtn9, &QPushButton::clicked, this, &TqjForm::BitBtn9Click);
    wire(BitBtn8, &QPushButton::clicked, this, &TqjForm::BitBtn8Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TqjForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &TqjForm::BitBtn5Click);
    wire(BitBtn6, &QPushButton::clicked, this, &TqjForm::BitBtn6Click);
}

// Opens the window empty, for a card number to be typed or searched.
void TqjForm::OpenFrom(QWidget*)
{
    TqjForm* f = qjForm();
    f->Reset();
    ui::execModal(f);
}

// The order is looked up before the window is touched, so a card without an open order leaves it
// as it was and gives false. True means that the window was shown, not that anything was saved.
bool TqjForm::OpenOnCard(const QString& card, QWidget* from)
{
    const auto order = OpenOrderOf(card);
    if (!order) {
        ui::warn(from, OrderOnCardText::NoOpenOrder);
        return false;
    }
    TqjForm* f = qjForm();
    f->Reset();
    // Takes the card number as the order stores it and not as the caller passed it, because the
    // later save looks up the member by this field. It is set after Reset, which would clear it.
    f->Edit1->setText(order->text(QStringLiteral("会员编号")));
    f->ShowOrder(*order);
    ui::execModal(f);
    return true;
}

// Brings the window back to having no order. The work tables are emptied before ShowWorkTables
// reopens them, as otherwise the grids would show the rows of the previous order.
void TqjForm::Reset()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        e->clear();
    for (DateEdit* e : {DateEdit1, DateEdit2, DateEdit3, DateEdit4})
        e->setDate(QDate());
    for (CurrencyEdit* e : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, CurrencyEdit4})
        e->setValue(Money());
    Label25->setText(QStringLiteral("0.00"));
    loadedPackage_.clear();
    loadedExtra_.clear();
    EmptyPickupWorkTables();
    ShowWorkTables(false);
    Edit1->setReadOnly(false);
    Finder->Close();
}

// Closing and reopening makes the data sets read the tables again, which is needed because
// LoadPickupLines and EmptyPickupWorkTables change them by SQL behind the grids' backs. Titles and
// widths are set again after that.
void TqjForm::ShowWorkTables(bool editable)
{
    const std::pair<QTableView*, DataSet*> grids[] = {{DBGrid1, &DM().ADODS_tmpqjtxsp}, {DBGrid2, &DM().ADODS_tmpqjzjsp}};
    for (const auto& [grid, ds] : grids) {
        ds->close();
        ds->open();
        CentreColumnTitles(grid);
        setColumnWidths(grid, kWidths);
        // Only 取件日期 takes typing, once an order is loaded; 取件 changes by a click (Tick).
        auto* model = qobject_cast<DataSetModel*>(grid->model());
        // Looked up by name after the opening, so it follows the data set's own column order.
        const int dateColumn = ds->fieldIndex(QStringLiteral("取件日期"));
        if (editable) {
            // The callback outlives this loop, so it captures a plain copy of the pointer; before
            // C++20 a lambda cannot capture a structured binding at all.
            DataSet* work = ds;
            model->setEditableColumn(dateColumn, [this, work](int row, const QString& text) {
                // Stays false unless the date was stored, so that an error reported on the way
                // also counts as a failed edit.
                bool written = false;
                RunReportingErrors([&] { written = WritePickupDate(*work, row, text); });
                return written;
            });
            // A single click is left out, because it is what ticks a line.
            grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::AnyKeyPressed);
        } else {
            // An empty function takes the column's editing away again, so that no callback from an
            // earlier order stays active.
            model->setEditableColumn(dateColumn, {});
            grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        }
    }
}

// Gives true just when the date has reached the work table. The text is parsed and stored in the
// form dateValue gives, not as typed. SavePickup carries the date to the goods line if the line is
// ticked; a date typed on an unticked line is dropped there.
bool TqjForm::WritePickupDate(DataSet& work, int row, const QString& text)
{
    if (Check r = CheckPickupDateText(text)) {
        refuse(this, *r);
        return false;
    }
    // Moves to the edited row first, since edit, setField and post work on the current record.
    if (!work.isOpen() || !work.moveTo(row))
        return false;
    work.edit();
    work.setField(QStringLiteral("取件日期"), dateValue(parseDateText(text)));
    work.post();
    return true;
}

// Replaces whatever order was shown before. The steps at the end depend on each other: the tables
// are filled, then reopened, and then their rows are copied.
void TqjForm::ShowOrder(const Record& order)
{
    const QString customerNo = order.text(QStringLiteral("客户编号"));
    // From here on the card field cannot be typed in, so it keeps matching the order whose number
    // is in Edit2; Reset frees it again.
    Edit1->setReadOnly(true);
    Edit2->setText(customerNo);
    Edit3->setText(order.text(QStringLiteral("手工编号")));
    Edit4->setText(order.text(QStringLiteral("男宾姓名")));
    Edit5->setText(order.text(QStringLiteral("女宾姓名")));
    ShowDate(DateEdit1, order, QStringLiteral("预约时间"));
    ShowDate(DateEdit2, order, QStringLiteral("拍照时间"));
    ShowDate(DateEdit3, order, QStringLiteral("结婚日期"));
    ShowDate(DateEdit4, order, QStringLiteral("选片时间"));
    Edit6->setText(order.text(QStringLiteral("套系名称")));
    CurrencyEdit1->setValue(order.money(QStringLiteral("套系价格")));
    Edit7->setText(CountText(order, QStringLiteral("套系张数"), false));
    Edit8->setText(CountText(order, QStringLiteral("选片张数"), true));
    CurrencyEdit2->setValue(order.money(QStringLiteral("预约收款")));
    CurrencyEdit3->setValue(order.money(QStringLiteral("拍照收款")));
    CurrencyEdit4->setValue(order.money(QStringLiteral("选片收款")));
    Edit9->setText(order.text(QStringLiteral("二次制单")));
    // BitBtn2Click parses this text back into an amount, so the label must hold a plain amount and
    // nothing else.
    Label25->setText(order.money(QStringLiteral("欠款")).text());
    LoadPickupLines(customerNo);
    ShowWorkTables(true);
    // Copied before any tick or date can change the rows; the reprint of the booking voucher works
    // from these copies.
    loadedPackage_ = VoucherLines(DM().ADODS_tmpqjtxsp.rows());
    loadedExtra_ = VoucherLines(DM().ADODS_tmpqjzjsp.rows());
    Finder->Close();
}

// Gathers the heading data of the vouchers from the fields and not from the database, so it
// describes the order as it was when loaded. The dates go over as the text shown. The 二次制单 field
// supplies sample.
ShownOrder TqjForm::Shown() const
{
    ShownOrder s;
    s.card = Edit1->text().trimmed();
    s.customerNo = Edit2->text().trimmed();
    s.package = Edit6->text().trimmed();
    s.sample = Edit9->text().trimmed();
    s.groom = Edit4->text().trimmed();
    s.bride = Edit5->text().trimmed();
    s.bookedOn = DateEdit1->text();
    s.shotOn = DateEdit2->text();
    s.selectedOn = DateEdit4->text();
    s.weddingOn = DateEdit3->text();
    return s;
}

// Both refusals return before ShowOrder, so an order already in the window stays there with its
// ticks.
void TqjForm::BitBtn1Click()
{
    const QString card = Edit1->text().trimmed();
    if (Check r = CheckCardTyped(card)) {
        refuse(this, *r);
        return;
    }
    const auto order = OpenOrderOf(card);
    if (!order) {
        refuse(this, NoOpenOrderRefusal());
        return;
    }
    ShowOrder(*order);
}

void TqjForm::BitBtn7Click()
{
    Finder->Show();
}

void TqjForm::DBGrid1CellClick(const QModelIndex& cell)
{
    Tick(DM().ADODS_tmpqjtxsp, cell);
}

void TqjForm::DBGrid2CellClick(const QModelIndex& cell)
{
    Tick(DM().ADODS_tmpqjzjsp, cell);
}

// Turns the clicked line's 取件 around in the work table. Clicks in other columns do nothing, and an
// unfinished line is refused in both directions, so a tick it already has cannot be removed here
// either.
void TqjForm::Tick(DataSet& work, const QModelIndex& cell)
{
    if (!work.isOpen() || work.isEmpty() || !cell.isValid() || cell.column() != work.fieldIndex(QStringLiteral("取件")))
        return;
    // The click does not by itself say which record is current, so the data set is moved to the
    // clicked row before its fields are read.
    if (!work.moveTo(cell.row()))
        return;
    if (Check r = CheckTick(work.field(QStringLiteral("制作完成")).asBoolean())) {
        refuse(this, *r);
        return;
    }
    const bool picked = work.field(QStringLiteral("取件")).asBoolean();
    work.edit();
    work.setField(QStringLiteral("取件"), !picked);
    work.post();
}

// Saves the visit: the order is checked, an open balance may be paid, and then the ticks are
// stored. The payment question precedes the save because a save that closes the order turns the
// payments stored by then into points; one recorded later would be missing from the credit.
void TqjForm::BitBtn2Click()
{
    if (Check r = CheckOrderHasShootStaff(Edit2->text())) {
        refuse(this, *r);
        return;
    }
    // Text that does not parse counts as 0 and asks nothing. Any other amount asks, so -50.00
    // leads to the question just as 120.00 does. Answering no skips the payment but not the save.
    const Money owed = Money::parse(Label25->text()).value_or(Money());
    if (!owed.isZero() && ui::confirm(this, PickupText::AskOwed)) {
        TqjbkForm* payment = qjbkForm();
        payment->Prepare(owed, {Edit2->text().trimmed(), Edit1->text().trimmed(), Edit4->text(), Edit5->text(), Edit6->text()});
        ui::execModal(payment);
    }
    PickupVisit visit;
    visit.card = Edit1->text().trimmed();
    visit.customerNo = Edit2->text().trimmed();
    // The rows are read after the payment dialog has closed and include unticked lines too, so
    // that a tick taken away is written back as well.
    visit.package = PickupTicks(DM().ADODS_tmpqjtxsp.rows());
    visit.extra = PickupTicks(DM().ADODS_tmpqjzjsp.rows());
    SavePickup(visit);
    ui::warn(this, PickupText::Saved);
}

// Works from the current rows of the work tables, so ticks that are not saved yet are included.
// Printing saves nothing.
void TqjForm::BitBtn3Click()
{
    if (Check r = CheckOrderLoaded(Edit2->text())) {
        refuse(this, *r);
        return;
    }
    ui::preview(this, NextPickupVoucher(Shown(), DM().ADODS_tmpqjtxsp.rows(), DM().ADODS_tmpqjzjsp.rows()));
}

// Uses the lines as they were loaded, so ticks and dates entered since then do not alter the
// reprint. If no voucher comes back, no preview opens.
void TqjForm::BitBtn9Click()
{
    if (Check r = CheckOrderLoaded(Edit2->text())) {
        refuse(this, *r);
        return;
    }
    if (const auto voucher = BookingVoucherReprint(Shown(), loadedPackage_, loadedExtra_))
        ui::preview(this, *voucher);
}

// The receipts are looked up by the order's number, not by the card, which may have other orders.
void TqjForm::BitBtn8Click()
{
    if (Check r = CheckOrderLoaded(Edit2->text())) {
        refuse(this, *r);
        return;
    }
    TbdzdForm::OpenOn(Edit2->text().trimmed(), this);
}

void TqjForm::BitBtn4Click()
{
    if (Check r = CheckOrderLoaded(Edit2->text())) {
        refuse(this, *r);
        return;
    }
    TqjkhztForm* status = qjkhztForm();
    // Prepared before it is shown, so that the dialog opens on this order.
    status->Prepare(Edit2->text().trimmed());
    ui::execModal(status);
}

void TqjForm::BitBtn5Click()
{
    if (Check r = CheckOrderLoaded(Edit2->text())) {
        refuse(this, *r);
        return;
    }
    // The couple grades the staff who served them.
    openTarget(QStringLiteral("TmyddcForm"), this);
}

// Empty until an order is loaded. The text is not trimmed here, unlike in Shown.
QString TqjForm::LoadedCustomerNo() const
{
    return Edit2->text();
}

// Before an order is loaded this may be a number still being typed; a filled LoadedCustomerNo
// tells the two cases apart.
QString TqjForm::LoadedCardText() const
{
    return Edit1->text();
}

// Goes through done, which runs FormClose; ticks not saved by then do not reach the goods lines.
void TqjForm::BitBtn6Click()
{
    reject();
}

// Can run twice for one closing, since QDialog::closeEvent rejects a visible dialog and so reaches
// done. Whatever is added here must bear being repeated.
void TqjForm::FormClose()
{
    // The work tables keep their rows until the next opening or loading empties them.
    DM().ADODS_tmpqjtxsp.close();
    DM().ADODS_tmpqjzjsp.close();
    Finder->Close();
}

// Accepting and rejecting both end here, so the data sets are closed whichever way the dialog
// finishes.
void TqjForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

// Covers the window's own close button, which arrives as an event and not as a click on 退出.
void TqjForm::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
