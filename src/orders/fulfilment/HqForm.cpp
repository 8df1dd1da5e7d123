/*
 * Runs the post-production window: it finds a card's open order, shows its head, and lets the
 * goods lines be marked as finished before they are saved together. A typed card, or one picked in
 * the finder, goes through BitBtn1Click to ShowOrder, which fills the fields and loads the lines
 * into two work tables. The completion dialog is opened on a line of those tables, and saving and
 * printing read their rows. Edit9 holds the loaded order's number and is what both check first.
 * Reset returns the window to its empty state for the next card.
 */
#include "HqForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GoodsVouchers.h"
#include "GridKit.h"
#include "OpenOrderFinder.h"
#include "OrderOnCard.h"
#include "PelmarDM.h"
#include "PostProduction.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "WorkflowLayout.h"
#include "ZcwcqkForm.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(ThqForm, hqForm)

namespace {

// One list serves both goods grids, so their columns have to stay in the same order.
// ShowWorkTables applies it again after each reopening.
const QList<int> kWidths = {0, 85, 35, 40, 65, 55, 0, 0};

} // namespace

ThqForm::ThqForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("hqForm"));
    setWindowTitle(QStringLiteral("后期"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 120);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn7 = makeButton(this, QStringLiteral("BitBtn7"), QStringLiteral("查找"));
    Edit9 = makeReadOnlyEdit(this, QStringLiteral("Edit9"), 110);
    CurrencyEdit1 = makeShownAmount(this, QStringLiteral("CurrencyEdit1"), 110);
    Edit2 = makeReadOnlyEdit(this, QStringLiteral("Edit2"), 110);
    Edit3 = makeReadOnlyEdit(this, QStringLiteral("Edit3"), 110);
    Edit4 = makeReadOnlyEdit(this, QStringLiteral("Edit4"), 110);
    DateEdit1 = OrderDateField(this, QStringLiteral("DateEdit1"));
    DateEdit2 = OrderDateField(this, QStringLiteral("DateEdit2"));
    DateEdit3 = OrderDateField(this, QStringLiteral("DateEdit3"));
    DateEdit4 = OrderDateField(this, QStringLiteral("DateEdit4"));
    Edit5 = makeReadOnlyEdit(this, QStringLiteral("Edit5"), 110);
    CurrencyEdit2 = makeShownAmount(this, QStringLiteral("CurrencyEdit2"), 110);
    Edit6 = makeReadOnlyEdit(this, QStringLiteral("Edit6"), 110);
    Edit7 = makeReadOnlyEdit(this, QStringLiteral("Edit7"), 110);
    CurrencyEdit3 = makeShownAmount(this, QStringLiteral("CurrencyEdit3"), 110);
    CurrencyEdit4 = makeShownAmount(this, QStringLiteral("CurrencyEdit4"), 110);
    CurrencyEdit5 = makeShownAmount(this, QStringLiteral("CurrencyEdit5"), 110);
    Edit8 = makeReadOnlyEdit(this, QStringLiteral("Edit8"), 110);

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADODS_tmphqtxsp);
    DBGrid2 = makeGrid(this, QStringLiteral("DBGrid2"), &DM().ADODS_tmphqzjsp);
    for (QTableView* g : {DBGrid1, DBGrid2}) {
        setColumnWidths(g, kWidths);
        g->setMinimumSize(320, 240);
    }

    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("保存"));
    BitBtn5 = makeButton(this, QStringLiteral("BitBtn5"), QStringLiteral("打印"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("未完成件"));
    BitBtn4 = makeButton(this, QStringLiteral("BitBtn4"), QStringLiteral("退出"));

    // ---- layout
    auto* card = new QHBoxLayout;
    card->addWidget(new QLabel(QStringLiteral("会员卡号："), this));
    card->addWidget(Edit1);
    card->addWidget(BitBtn1);
    card->addWidget(BitBtn7);
    card->addSpacing(24);
    card->addWidget(new QLabel(QStringLiteral("客户编号："), this));
    card->addWidget(Edit9);
    card->addSpacing(24);
    card->addWidget(new QLabel(QStringLiteral("客户欠款"), this));
    card->addWidget(CurrencyEdit1);
    card->addStretch();

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    placeField(fields, 0, 0, QStringLiteral("手工编号"), Edit2);
    placeField(fields, 0, 1, QStringLiteral("男宾姓名"), Edit3);
    placeField(fields, 0, 2, QStringLiteral("女宾姓名"), Edit4);
    placeField(fields, 0, 3, QStringLiteral("预约时间"), DateEdit1);
    placeField(fields, 1, 0, QStringLiteral("拍照时间"), DateEdit2);
    placeField(fields, 1, 1, QStringLiteral("结婚日期"), DateEdit3);
    placeField(fields, 1, 2, QStringLiteral("选片时间"), DateEdit4);
    placeField(fields, 1, 3, QStringLiteral("套系名称"), Edit5);
    placeField(fields, 2, 0, QStringLiteral("套系价格"), CurrencyEdit2);
    placeField(fields, 2, 1, QStringLiteral("套系张数"), Edit6);
    placeField(fields, 2, 2, QStringLiteral("选片张数"), Edit7);
    placeField(fields, 2, 3, QStringLiteral("预约收款"), CurrencyEdit3);
    placeField(fields, 3, 0, QStringLiteral("拍照收款"), CurrencyEdit4);
    placeField(fields, 3, 1, QStringLiteral("选片收款"), CurrencyEdit5);
    placeField(fields, 3, 2, QStringLiteral("二次制单"), Edit8);

    auto* grids = new QHBoxLayout;
    grids->addWidget(GoodsGridBox(this, QStringLiteral("套系商品"), QStringLiteral("已完成就打勾"), DBGrid1), 1);
    grids->addWidget(GoodsGridBox(this, QStringLiteral("增加商品"), QStringLiteral("已完成就打勾"), DBGrid2), 1);

    auto* buttons = centredButtonRow({BitBtn2, BitBtn5, BitBtn3, BitBtn4}, 10, 86);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeading(this, QStringLiteral("后    期"), 18));
    layout->addLayout(card);
    layout->addLayout(fields);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);

    // The finder lies over the upper middle of the window, hidden until 查找.
    Finder = new OpenOrderFinder(this, QStringLiteral("DBGrid3"), Edit1, [this] { BitBtn1Click(); });
    // Placed by hand because it is in no layout. Qt stacks later children above earlier ones, so
    // creating it after the grids keeps it on top of them.
    Finder->move(186, 86);
    Finder->hide();
    // These members are further names for the finder and its parts; no new widgets are made here.
    Panel4 = Finder;
    DBGrid3 = Finder->Grid;
    Edit16 = Finder->Edit16;
    BitBtn13 = Finder->BitBtn13;
    BitBtn14 = Finder->BitBtn14;

    // ---- handlers
    wire(BitBtn1, &QPushButton::clicked, this, &ThqForm::BitBtn1Click);
    wire(BitBtn7, &QPushButton::clicked, this, &ThqForm::BitBtn7Click);
    wire(Edit1, &QLineEdit::returnPressed, this, &ThqForm::BitBtn1Click);
    wire(DBGrid1, &QTableView::clicked, this, &ThqForm::DBGrid1CellClick);
    wire(DBGrid2, &QTableView::clicked, this, &ThqForm::DBGrid2CellClick);
    wire(BitBtn2, &QPushButton::clicked, this, &ThqForm::BitBtn2Click);
    wire(BitBtn5, &QPushButton::clicked, this, &ThqForm::BitBtn5Click);
    wire(BitBtn3, &QPushButton::clicked, this, &ThqForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &ThqForm::BitBtn4Click);
}

void ThqForm::OpenFrom(QWidget*)
{
    ThqForm* f = hqForm();
    // Clears what an earlier opening may have left in the fields and work tables before the window
    // is seen.
    f->Reset();
    ui::execModal(f);
}

// Opens the window with a card's order already loaded. The order is looked up before the window is
// touched, so a card without an open order gives a warning over the calling window and false, and
// this window is not shown.
bool ThqForm::OpenOnCard(const QString& card, QWidget* from)
{
    const auto order = OpenOrderOf(card);
    if (!order) {
        ui::warn(from, OrderOnCardText::NoOpenOrder);
        return false;
    }
    ThqForm* f = hqForm();
    // Reset must come before the card and order are filled in, because it clears Edit1 and the
    // work tables.
    f->Reset();
    // The card number is taken from the order found, not from the argument, so the field shows it
    // as stored.
    f->Edit1->setText(order->text(QStringLiteral("会员编号")));
    f->ShowOrder(*order);
    ui::execModal(f);
    return true;
}

// Brings the window back to having no order loaded. With Edit9 empty, CheckOrderLoaded stands in
// the way of saving and printing until ShowOrder fills it again.
void ThqForm::Reset()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        e->clear();
    for (DateEdit* e : {DateEdit1, DateEdit2, DateEdit3, DateEdit4})
        e->setDate(QDate());
    for (CurrencyEdit* e : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, CurrencyEdit4, CurrencyEdit5})
        e->setValue(Money());
    // The tables are emptied first and reopened next; the other way round the grids would still
    // show the previous order's lines.
    EmptyPostProductionWorkTables();
    ShowWorkTables();
    // Undoes the lock set by ShowOrder, so that another card can be typed.
    Edit1->setReadOnly(false);
    Finder->Close();
}

// Closes and reopens both work datasets so the grids show what the tables hold now. Reset calls it
// after emptying them and ShowOrder after loading them. Titles and widths are set afterwards, once
// the datasets are open.
void ThqForm::ShowWorkTables()
{
    for (DataSet* ds : {&DM().ADODS_tmphqtxsp, &DM().ADODS_tmphqzjsp}) {
        ds->close();
        ds->open();
    }
    for (QTableView* g : {DBGrid1, DBGrid2}) {
        CentreColumnTitles(g);
        setColumnWidths(g, kWidths);
    }
}

// Fills the window from an order record already found, then loads that order's goods lines. It
// makes no checks of its own: both callers pass an open order of the card.
void ThqForm::ShowOrder(const Record& order)
{
    const QString customerNo = order.text(QStringLiteral("客户编号"));
    // The card is locked while its order is shown, so the card printed on the voucher cannot drift
    // from the order number in Edit9. Reset unlocks it.
    Edit1->setReadOnly(true);
    Edit9->setText(customerNo);
    CurrencyEdit1->setValue(order.money(QStringLiteral("欠款")));
    Edit2->setText(order.text(QStringLiteral("手工编号")));
    Edit3->setText(order.text(QStringLiteral("男宾姓名")));
    Edit4->setText(order.text(QStringLiteral("女宾姓名")));
    ShowDate(DateEdit1, order, QStringLiteral("预约时间"));
    ShowDate(DateEdit2, order, QStringLiteral("拍照时间"));
    ShowDate(DateEdit3, order, QStringLiteral("结婚日期"));
    ShowDate(DateEdit4, order, QStringLiteral("选片时间"));
    Edit5->setText(order.text(QStringLiteral("套系名称")));
    CurrencyEdit2->setValue(order.money(QStringLiteral("套系价格")));
    Edit6->setText(CountText(order, QStringLiteral("套系张数"), false));
    Edit7->setText(CountText(order, QStringLiteral("选片张数"), true));
    CurrencyEdit3->setValue(order.money(QStringLiteral("预约收款")));
    CurrencyEdit4->setValue(order.money(QStringLiteral("拍照收款")));
    CurrencyEdit5->setValue(order.money(QStringLiteral("选片收款")));
    Edit8->setText(order.text(QStringLiteral("二次制单")));
    // Loading comes before ShowWorkTables, which has to reopen the datasets to bring the new lines
    // into the grids.
    LoadPostProductionLines(customerNo);
    ShowWorkTables();
    Finder->Close();
}

// Loads the order of the card in Edit1, whether typed or put there by the finder. Both refusals
// return before ShowOrder, so the fields and work tables stay as they were.
void ThqForm::BitBtn1Click()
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

void ThqForm::BitBtn7Click()
{
    Finder->Show();
}

void ThqForm::DBGrid1CellClick()
{
    OpenCompletion(1);
}

void ThqForm::DBGrid2CellClick()
{
    OpenCompletion(2);
}

// Opens the completion dialog on the line clicked. Target 1 stands for the package lines and 2 for
// the extra lines; a click in the second grid passes 2, which selects ADODS_tmphqzjsp here and
// goes on to the dialog as well.
void ThqForm::OpenCompletion(int target)
{
    DataSet& work = target == 1 ? DM().ADODS_tmphqtxsp : DM().ADODS_tmphqzjsp;
    // A click in a grid without rows has no line to work on.
    if (!work.hasCurrent())
        return;
    const Record line = work.current();
    // A line marked 出库 is closed to changes here: the user gets a warning and the dialog does not
    // open.
    if (line.boolean(QStringLiteral("出库"))) {
        ui::warn(this, PostProductionText::LineIssued);
        return;
    }
    TzcwcqkForm* dialog = zcwcqkForm();
    // The dialog is filled with the line's present state before it is shown, so the user starts
    // from the recorded mark, date and person.
    dialog->Prepare(target, line.boolean(QStringLiteral("已完成")), line.date(QStringLiteral("完成日期")),
                    line.text(QStringLiteral("负责人")));
    ui::execModal(dialog);
}

void ThqForm::BitBtn2Click()
{
    // Comes before the question, so nobody is asked to confirm a save with no order loaded.
    if (Check r = CheckOrderLoaded(Edit9->text())) {
        refuse(this, *r);
        return;
    }
    // Declining leaves the fields and the marks in the work tables as they are, and work can go
    // on.
    if (!ui::confirm(this, PostProductionText::ConfirmSave))
        return;
    PostProductionOrder order;
    order.customerNo = Edit9->text().trimmed();
    order.groom = Edit3->text().trimmed();
    order.salesperson = Edit8->text().trimmed();
    // Both lists are built from the rows the work datasets hold at this moment, which is how marks
    // made since loading reach the save.
    order.package = PostProductionLines(DM().ADODS_tmphqtxsp.rows());
    order.extra = PostProductionLines(DM().ADODS_tmphqzjsp.rows());
    SavePostProduction(order);
    ui::warn(this, PostProductionText::Saved);
    // Clears the window after the save, ready for the next card without closing it.
    Reset();
}

// Previews the voucher of unfinished goods for the loaded order. The rows come from the work
// tables, so a line just marked 已完成 is left out even before 保存 is pressed.
void ThqForm::BitBtn5Click()
{
    if (Check r = CheckOrderLoaded(Edit9->text())) {
        refuse(this, *r);
        return;
    }
    ShownOrder shown;
    shown.card = Edit1->text().trimmed();
    shown.customerNo = Edit9->text().trimmed();
    shown.package = Edit5->text().trimmed();
    shown.sample = Edit8->text().trimmed();
    shown.groom = Edit3->text().trimmed();
    shown.bride = Edit4->text().trimmed();
    // bookedOn and shotOn are left empty, since this voucher prints the selection and pickup dates
    // and uses neither of them.
    shown.selectedOn = DateEdit4->text();
    shown.weddingOn = DateEdit3->text();
    ui::preview(this, UnfinishedGoodsVoucher(shown, DM().ADODS_tmphqtxsp.rows(), DM().ADODS_tmphqzjsp.rows()));
}

void ThqForm::BitBtn3Click()
{
    // The window is asked for by its registered name, which has to match the one in
    // RegisterFulfilmentWindows.
    openTarget(QStringLiteral("TwwcjcxForm"), this);
}

void ThqForm::BitBtn4Click()
{
    reject();
}

void ThqForm::FormClose()
{
    // The work tables keep their rows until the next opening or loading empties them.
    DM().ADODS_tmphqtxsp.close();
    DM().ADODS_tmphqzjsp.close();
    Finder->Close();
}

void ThqForm::done(int r)
{
    // Closing the datasets before the base call covers the exits that end in done, such as the 退出
    // button through reject.
    FormClose();
    QDialog::done(r);
}

void ThqForm::closeEvent(QCloseEvent* e)
{
    // For a visible dialog the base handler goes on to reject and so to done, which calls
    // FormClose a second time. Whatever is added to FormClose must therefore bear being repeated.
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
