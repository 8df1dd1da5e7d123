/*
 * Shows one open order with its amounts and three lists of goods, lets the lists be edited, and
 * opens the dialogs that act on that order. A card number typed, picked in the finder or given to
 * OpenOnCard leads to ShowOrder, which fills the fields and loads the work tables behind the
 * grids. From then on the fields are the working state: goods actions move 应收款 and 欠款 on screen,
 * and BitBtn4Click reads them back to save. A filled Edit13 means that an order is loaded. Reset
 * must precede each opening, since the window keeps its last state.
 */
#include "PzForm.h"

#include "BookingGoods.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "FunctionRights.h"
#include "GhtxForm.h"
#include "GoodsEntry.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "PzfwryForm.h"
#include "PzhelpForm.h"
#include "Refuse.h"
#include "Session.h"
#include "ShootOrder.h"
#include "TdyyForm.h"
#include "TxbkForm.h"
#include "Ui.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "XzspForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TpzForm, pzForm)

namespace {

const QString kGridHint = QStringLiteral("点击鼠标右键对商品进行操作");

// A work-table grid in its group box with the hint under it; a right click selects the row under the
// mouse and shows the grid's menu.
QGroupBox* goodsBox(QWidget* parent, const QString& title, QTableView* grid, QMenu* menu)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 2);
    // Adding the grid to this layout makes the box its parent, so the grid is moved, hidden and
    // destroyed together with the box.
    layout->addWidget(grid, 1);
    auto* hint = new QLabel(kGridHint, box);
    hint->setStyleSheet(QStringLiteral("color: gray;"));
    layout->addWidget(hint);
    grid->setToolTip(kGridHint);
    popUpMenuOnGrid(grid, menu);
    return box;
}

} // namespace

TpzForm::TpzForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("pzForm"));
    setWindowTitle(QStringLiteral("拍照"));
    // setWindowFlags replaces the whole set, so a title-bar button that is not listed here is not
    // asked for.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 92);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn7 = makeButton(this, QStringLiteral("BitBtn7"), QStringLiteral("查找"));
    Edit13 = makeReadOnlyEdit(this, QStringLiteral("Edit13"), 92);
    Edit2 = makeReadOnlyEdit(this, QStringLiteral("Edit2"), 92);
    Edit11 = makeReadOnlyEdit(this, QStringLiteral("Edit11"), 92);
    Edit6 = makeReadOnlyEdit(this, QStringLiteral("Edit6"), 92);
    Edit7 = makeReadOnlyEdit(this, QStringLiteral("Edit7"), 92);
    Edit8 = makeReadOnlyEdit(this, QStringLiteral("Edit8"), 92);
    CurrencyEdit1 = makeShownAmount(this, QStringLiteral("CurrencyEdit1"), 92);
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"), 92);
    DateEdit2 = makeDateEdit(this, QStringLiteral("DateEdit2"), 92);
    DateEdit3 = makeDateEdit(this, QStringLiteral("DateEdit3"), 92);
    // The dates are filled from the order and by ShootStaffStored, not typed here.
    for (DateEdit* d : {DateEdit1, DateEdit2, DateEdit3})
        d->setReadOnly(true);
    Edit9 = makeReadOnlyEdit(this, QStringLiteral("Edit9"), 92);
    Edit10 = makeReadOnlyEdit(this, QStringLiteral("Edit10"), 92);
    CurrencyEdit2 = makeShownAmount(this, QStringLiteral("CurrencyEdit2"), 92);
    CurrencyEdit3 = makeShownAmount(this, QStringLiteral("CurrencyEdit3"), 92);
    CurrencyEdit4 = makeShownAmount(this, QStringLiteral("CurrencyEdit4"), 92);
    CurrencyEdit5 = makeShownAmount(this, QStringLiteral("CurrencyEdit5"), 92);
    CurrencyEdit6 = makeShownAmount(this, QStringLiteral("CurrencyEdit6"), 92);
    CurrencyEdit7 = makeShownAmount(this, QStringLiteral("CurrencyEdit7"), 92);
    Edit3 = makeReadOnlyEdit(this, QStringLiteral("Edit3"), 92);
    Edit4 = makeReadOnlyEdit(this, QStringLiteral("Edit4"), 92);
    Edit5 = makeReadOnlyEdit(this, QStringLiteral("Edit5"), 92);
    // These three amounts are kept as text in plain edits, unlike the CurrencyEdit fields. Code
    // that calculates with them goes through AmountOfText or MoveAmount.
    for (QLineEdit* amount : {Edit3, Edit4, Edit5})
        amount->setAlignment(Qt::AlignRight);
    Edit5->setStyleSheet(QStringLiteral("color: red;"));

    // This must stay ahead of the layout and the wiring: both use DBGrid1 to DBGrid3, PopupMenu1
    // to PopupMenu3 and the actions N1 to N6, which the constructor makes nowhere else.
    makeOrderGoodsGrids(this);

    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("套系补款"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("服务人员"));
    BitBtn4 = makeButton(this, QStringLiteral("BitBtn4"), QStringLiteral("保存商品"));
    BitBtn5 = makeButton(this, QStringLiteral("BitBtn5"), QStringLiteral("商品补款"));
    BitBtn8 = makeButton(this, QStringLiteral("BitBtn8"), QStringLiteral("更换套系"));
    BitBtn6 = makeButton(this, QStringLiteral("BitBtn6"), QStringLiteral("消费累积"));
    BitBtn12 = makeButton(this, QStringLiteral("BitBtn12"), QStringLiteral("客户状态"));
    BitBtn11 = makeButton(this, QStringLiteral("BitBtn11"), QStringLiteral("退单"));
    BitBtn9 = makeButton(this, QStringLiteral("BitBtn9"), QStringLiteral("打印"));
    BitBtn10 = makeButton(this, QStringLiteral("BitBtn10"), QStringLiteral("帮助"));

    // ---- layout
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(5);
    auto* cardLine = new QHBoxLayout;
    cardLine->setSpacing(3);
    cardLine->addWidget(Edit1, 1);
    cardLine->addWidget(BitBtn1);
    cardLine->addWidget(BitBtn7);
    for (QPushButton* b : {BitBtn1, BitBtn7})
        b->setFixedWidth(44);
    markDenseRow({BitBtn1, BitBtn7});
    fields->addWidget(new QLabel(QStringLiteral("会员卡号："), this), 0, 0, Qt::AlignRight);
    fields->addLayout(cardLine, 0, 1, 1, 3);
    placeField(fields, 0, 2, QStringLiteral("客户编号："), Edit13);
    placeField(fields, 0, 3, QStringLiteral("手工编号："), Edit2);
    placeField(fields, 1, 0, QStringLiteral("男宾姓名"), Edit6);
    placeField(fields, 1, 1, QStringLiteral("女宾姓名"), Edit7);
    placeField(fields, 1, 2, QStringLiteral("套系名称"), Edit8);
    placeField(fields, 1, 3, QStringLiteral("套系价格"), CurrencyEdit1);
    placeField(fields, 2, 0, QStringLiteral("拍照时间"), DateEdit1);
    placeField(fields, 2, 1, QStringLiteral("结婚日期"), DateEdit2);
    placeField(fields, 2, 2, QStringLiteral("选片时间"), DateEdit3);
    placeField(fields, 2, 3, QStringLiteral("定单人员"), Edit11);
    placeField(fields, 3, 0, QStringLiteral("套系张数"), Edit9);
    placeField(fields, 3, 1, QStringLiteral("拍照张数"), Edit10);
    placeField(fields, 3, 2, QStringLiteral("预约打折"), CurrencyEdit2);
    placeField(fields, 3, 3, QStringLiteral("预约收款"), CurrencyEdit4);
    placeField(fields, 4, 0, QStringLiteral("套系补款"), CurrencyEdit3);
    placeField(fields, 4, 1, QStringLiteral("选片收款"), CurrencyEdit5);
    placeField(fields, 4, 2, QStringLiteral("取件收款"), CurrencyEdit6);
    placeField(fields, 4, 3, QStringLiteral("补款总额"), CurrencyEdit7);
    placeField(fields, 5, 0, QStringLiteral("应收款："), Edit3);
    placeField(fields, 5, 1, QStringLiteral("已收款："), Edit4);
    placeField(fields, 5, 2, QStringLiteral("欠款："), Edit5);

    auto* grids = new QHBoxLayout;
    grids->setSpacing(4);
    grids->addWidget(goodsBox(this, QStringLiteral("套系商品"), DBGrid1, PopupMenu1), 1);
    grids->addWidget(goodsBox(this, QStringLiteral("被替换商品"), DBGrid2, PopupMenu2), 1);
    grids->addWidget(goodsBox(this, QStringLiteral("增加商品"), DBGrid3, PopupMenu3), 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(3);
    for (QPushButton* b : {BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn8, BitBtn6, BitBtn12, BitBtn11, BitBtn9, BitBtn10}) {
        b->setMinimumWidth(64);
        buttons->addWidget(b);
    }
    markDenseRow({BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn8, BitBtn6, BitBtn12, BitBtn11, BitBtn9, BitBtn10});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addLayout(fields);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);
    // The finder panel below is placed by the same 710 and 526, so a new window size has to be
    // changed in both places.
    fixSizeAtLeast(this, QSize(710, 526));

    // ---- the open-order finder, over the middle of the window while finding
    Panel4 = named(new QFrame(this), QStringLiteral("Panel4"));
    Panel4->setFrameShape(QFrame::Panel);
    Panel4->setFrameShadow(QFrame::Raised);
    Panel4->setAutoFillBackground(true);
    // The panel is in no layout and lies over the other widgets. Its corner is half the spare
    // room: (710 - 500) / 2 = 105 across and (526 - 280) / 2 = 123 down.
    Panel4->setGeometry((710 - 500) / 2, (526 - 280) / 2, 500, 280);
    DBGrid4 = makeGrid(Panel4, QStringLiteral("DBGrid4"), &DM().ADODS_wqjkh, {70, 70, 70, 70, 80, 120});
    Edit12 = makeEdit(Panel4, QStringLiteral("Edit12"), false, 200);
    Edit12->setToolTip(QStringLiteral("请输入会员卡号、客户编号、男宾姓名或女宾姓名等进行查询"));
    BitBtn13 = makeButton(Panel4, QStringLiteral("BitBtn13"), QStringLiteral("确定"));
    BitBtn14 = makeButton(Panel4, QStringLiteral("BitBtn14"), QStringLiteral("取消"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("查询客户："), Panel4));
    bar->addWidget(Edit12, 1);
    bar->addWidget(BitBtn13);
    bar->addWidget(BitBtn14);
    auto* finder = new QVBoxLayout(Panel4);
    finder->setContentsMargins(4, 4, 4, 4);
    finder->addWidget(DBGrid4, 1);
    finder->addLayout(bar);
    Panel4->hide();

    // ---- handlers
    wire(BitBtn1, &QPushButton::clicked, this, &TpzForm::BitBtn1Click);
    wire(Edit1, &QLineEdit::returnPressed, this, &TpzForm::BitBtn1Click);
    wire(BitBtn7, &QPushButton::clicked, this, &TpzForm::BitBtn7Click);
    // textChanged also fires when code changes the text, so clearing a filled Edit12 in Reset or
    // BitBtn7Click runs Edit12Change as well.
    wire(Edit12, &QLineEdit::textChanged, this, &TpzForm::Edit12Change);
    wire(BitBtn13, &QPushButton::clicked, this, &TpzForm::BitBtn13Click);
    wire(DBGrid4, &QTableView::doubleClicked, this, &TpzForm::BitBtn13Click);
    wire(BitBtn14, &QPushButton::clicked, this, &TpzForm::BitBtn14Click);
    wire(N1, &QAction::triggered, this, &TpzForm::N1Click);
    wire(N2, &QAction::triggered, this, &TpzForm::N2Click);
    wire(N3, &QAction::triggered, this, &TpzForm::N3Click);
    wire(N4, &QAction::triggered, this, &TpzForm::N4Click);
    wire(N5, &QAction::triggered, this, &TpzForm::N5Click);
    wire(N6, &QAction::triggered, this, &TpzForm::N6Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TpzForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TpzForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TpzForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &TpzForm::BitBtn5Click);
    wire(BitBtn8, &QPushButton::clicked, this, &TpzForm::BitBtn8Click);
    wire(BitBtn6, &QPushButton::clicked, this, &TpzForm::BitBtn6Click);
    wire(BitBtn12, &QPushButton::clicked, this, &TpzForm::BitBtn12Click);
    wire(BitBtn11, &QPushButton::clicked, this, &TpzForm::BitBtn11Click);
    wire(BitBtn9, &QPushButton::clicked, this, &TpzForm::BitBtn9Click);
    wire(BitBtn10, &QPushButton::clicked, this, &TpzForm::BitBtn10Click);
    // Enter in the card field loads (and reloads) the order; it does not move on, so a refusal leaves
    // the focus in the card field. Every other field is read-only.
    FollowInputMethod({Edit12});
}

// ---------------------------------------------------------------- opening and loading

void TpzForm::OpenFrom(QWidget*)
{
    TpzForm* f = pzForm();
    // The window may still show the last order. Reset empties it and leaves the card field
    // writable and focused, ready for a card.
    f->Reset();
    ui::execModal(f);
}

void TpzForm::OpenOnCard(const QString& card, QWidget* from)
{
    // The order is looked up before Reset, so a card without an open order ends in the warning and
    // the work tables are not emptied.
    const std::optional<Record> order = OpenOrderOfCard(card);
    if (!order) {
        ui::warn(from, ShootText::NoOpenOrder);
        return;
    }
    TpzForm* f = pzForm();
    f->Reset();
    f->Edit1->setText(order->text(QStringLiteral("会员编号")));
    // This has to follow Reset, which makes the card field writable again. Here the order is fixed
    // by the caller, so the card is locked from the start.
    f->Edit1->setReadOnly(true);
    f->ShowOrder(*order);
    ui::execModal(f);
}

void TpzForm::Reset()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13})
        e->clear();
    for (DateEdit* d : {DateEdit1, DateEdit2, DateEdit3})
        d->setDate(QDate());
    for (CurrencyEdit* m : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, CurrencyEdit4, CurrencyEdit5, CurrencyEdit6, CurrencyEdit7})
        m->setValue(Money());
    // The tables are emptied first and reopened afterwards, so the grids start without the rows of
    // the previous order.
    EmptyShootWorkTables();
    OpenWorkTables();
    Edit1->setReadOnly(false);
    // Clearing Edit12 above can run Edit12Change, which may switch a filter on, so the finder's
    // data set is put back after the fields are cleared.
    DM().ADODS_wqjkh.setFiltered(false);
    DM().ADODS_wqjkh.close();
    Panel4->hide();
    Edit1->setFocus();
}

void TpzForm::OpenWorkTables()
{
    // Closing and opening makes each data set read its table again. It is needed whenever the
    // tables were filled or emptied behind the data sets, as Reset and ShowOrder do.
    for (DataSet* ds : {&DM().ADODS_tmpxstxsp, &DM().ADODS_tmpthsp, &DM().ADODS_tmpzjsp}) {
        ds->close();
        ds->open();
    }
    for (QTableView* g : {DBGrid1, DBGrid2, DBGrid3})
        CentreColumnTitles(g);
}

void TpzForm::ShowOrder(const Record& o)
{
    // Edit1 is left to the callers: OpenOnCard puts the stored card number there, while
    // BitBtn1Click keeps the text as typed.
    Edit13->setText(o.text(QStringLiteral("客户编号")));
    Edit2->setText(o.text(QStringLiteral("手工编号")));
    Edit3->setText(o.money(QStringLiteral("应收款")).text());
    Edit4->setText(o.money(QStringLiteral("已收款")).text());
    Edit5->setText(o.money(QStringLiteral("欠款")).text());
    Edit6->setText(o.text(QStringLiteral("男宾姓名")));
    Edit7->setText(o.text(QStringLiteral("女宾姓名")));
    Edit8->setText(o.text(QStringLiteral("套系名称")));
    CurrencyEdit1->setValue(o.money(QStringLiteral("套系价格")));
    DateEdit1->setDate(o.date(QStringLiteral("拍照时间")));
    DateEdit2->setDate(o.date(QStringLiteral("结婚日期")));
    DateEdit3->setDate(o.date(QStringLiteral("选片时间")));
    Edit9->setText(QString::number(o.integer(QStringLiteral("套系张数"))));
    // A count of 0 is shown as an empty field, so an order without 拍照张数 does not read as "0".
    // Edit9 above does show its 0.
    Edit10->clear();
    if (const qint64 shot = o.integer(QStringLiteral("拍照张数")))
        Edit10->setText(QString::number(shot));
    Edit11->setText(o.text(QStringLiteral("制单人")));
    CurrencyEdit2->setValue(o.money(QStringLiteral("套系打折")));
    CurrencyEdit3->setValue(o.money(QStringLiteral("套系补款")));
    CurrencyEdit4->setValue(o.money(QStringLiteral("预约收款")));
    CurrencyEdit5->setValue(o.money(QStringLiteral("选片收款")));
    CurrencyEdit6->setValue(o.money(QStringLiteral("取件收款")));
    CurrencyEdit7->setValue(o.money(QStringLiteral("补款总额")));
    // The rows of this order are loaded by customer number before the data sets are reopened; in
    // the other order the grids would show the state before the load.
    LoadShootWorkTables(o.text(QStringLiteral("客户编号")));
    OpenWorkTables();
}

void TpzForm::BitBtn1Click()
{
    // A reload of the card shown drops what was not saved: the order comes back as stored.
    if (auto r = CheckCardToLoad(Edit1->text())) {
        refuse(this, *r);
        return;
    }
    // The lookup comes before any order field is touched, so a card without an open order leaves
    // those fields as they were.
    const std::optional<Record> order = OpenOrderOfCard(Edit1->text().trimmed());
    if (!order)
        return;
    Edit1->setReadOnly(true);  // the card stays as typed
    ShowOrder(*order);
}

OrderContext TpzForm::Context() const
{
    // The card is trimmed because Edit1 keeps the text as typed. The other values are those on
    // show, so the dialogs get the order as this window has it now.
    return {Edit13->text(), Edit1->text().trimmed(), Edit6->text(), Edit7->text(), Edit8->text()};
}

QString TpzForm::LoadedCustomerNo() const
{
    // Windows opened by name through openTarget get no Prepare call and ask for the order here
    // instead. An empty text means that none is loaded.
    return Edit13->text();
}

QString TpzForm::LoadedCardText() const
{
    return Edit1->text();
}

bool TpzForm::OrderLoaded()
{
    // Within this code only ShowOrder fills Edit13 and Reset empties it, so it serves as the mark
    // of a loaded order. The refusal names Edit1, where the card has to be entered.
    if (!Edit13->text().isEmpty())
        return true;
    refuse(this, Refusal{OrderText::LoadFirst, Icon::Exclamation, QStringLiteral("Edit1"), {}});
    return false;
}

// ---------------------------------------------------------------- finder

void TpzForm::BitBtn7Click()
{
    DataSet& orders = DM().ADODS_wqjkh;
    // A filter left by the last search is dropped, and reopening reads the open orders afresh, so
    // the finder begins with the full current list.
    orders.setFiltered(false);
    orders.close();
    orders.open();
    CentreColumnTitles(DBGrid4);
    Edit12->clear();
    Panel4->show();
    Panel4->raise();
    Edit12->setFocus();
}

void TpzForm::Edit12Change()
{
    DataSet& orders = DM().ADODS_wqjkh;
    // The filter is switched off before the new one is built and on again only if there is
    // something to search for. An empty filter therefore shows the whole list.
    orders.setFiltered(false);
    const Filter f = OpenOrderFinderFilter(Edit12->text());
    if (!f.isEmpty()) {
        orders.setFilter(f);
        orders.setFiltered(true);
    }
}

void TpzForm::BitBtn13Click()
{
    DataSet& orders = DM().ADODS_wqjkh;
    if (!orders.hasCurrent())
        return;
    // The card must be read while the data set is still open, as closing it takes the current row
    // away. setText also works on a read-only field, so another order can be picked after Edit1
    // was locked.
    Edit1->setText(orders.current().text(QStringLiteral("会员编号")));
    orders.setFiltered(false);
    orders.close();
    Panel4->hide();
    // The picked card takes the same path as a typed one, with the same checks.
    BitBtn1Click();
}

void TpzForm::BitBtn14Click()
{
    DataSet& orders = DM().ADODS_wqjkh;
    orders.setFiltered(false);
    orders.close();
    Panel4->hide();
}

// ---------------------------------------------------------------- goods

void TpzForm::MoveAmount(QLineEdit* field, Money delta)
{
    // The shown text is itself the running amount: it is read, moved by delta and written back. A
    // negative delta lowers it.
    field->setText(MovedAmountText(field->text(), delta));
}

void TpzForm::N1Click()
{
    TxzspForm::OpenGoodsPicker(this, GoodsEntryMode::GiftIntoPackage);  // a free gift moves no money
}

void TpzForm::N2Click()
{
    DataSet& package = DM().ADODS_tmpxstxsp;
    if (!package.hasCurrent())
        return;
    // The line is taken before the row is deleted, since both the credit and the replaced line are
    // made from it.
    const Record line = package.current();
    if (auto r = CheckReplaceable(line)) {
        refuse(this, *r);
        return;
    }
    const Money credit = ReplacementCredit(line.text(QStringLiteral("商品编号")));
    const qint64 pieces = line.integer(QStringLiteral("数量"));
    AppendReplacedLine(line);  // credited at the same current 卖价
    // The credit is per piece. At a current price of 80 and a 数量 of 3 it comes to 240: 应收款 2000
    // becomes 1760 and 欠款 500 becomes 260, while 已收款 stays.
    const Money total = credit.times(pieces);
    MoveAmount(Edit3, -total);
    MoveAmount(Edit5, -total);
    package.deleteRow();
}

void TpzForm::N3Click()
{
    // The right is checked before the row, so a user without it is turned away even when the list
    // is empty.
    if (!CheckFunctionRight(QStringLiteral("删除套系商品"), QStringLiteral("对不起，您无权进行删除套系商品操作！"), this))
        return;
    DataSet& package = DM().ADODS_tmpxstxsp;
    if (!package.hasCurrent())
        return;
    if (auto r = CheckDeletable(package.current())) {
        refuse(this, *r);
        return;
    }
    package.deleteRow();  // goods given up without replacement are not credited
}

void TpzForm::N4Click()
{
    if (!CheckFunctionRight(QStringLiteral("删除替换商品"), QStringLiteral("对不起，您无权进行删除替换商品操作！"), this))
        return;
    DataSet& replaced = DM().ADODS_tmpthsp;
    if (!replaced.hasCurrent())
        return;
    // This takes back what N2Click credited: a replaced line worth 240 raises 应收款 and 欠款 by 240
    // again. The amount must be read before the row is deleted.
    const Money credit = LineAmount(replaced.current());
    MoveAmount(Edit3, credit);
    MoveAmount(Edit5, credit);
    replaced.deleteRow();  // the goods do not come back into the package
}

void TpzForm::N5Click()
{
    // Without a loaded order the amounts read 0; the save refuses without an order in any case.
    TxzspForm::OpenGoodsPicker(this, GoodsEntryMode::ShootExtra, [this](const GoodsLine& line) {
        // The picker hands a chosen line back through this callback. Nothing has been paid for it
        // yet, so 应收款 and 欠款 rise by the same amount and 已收款 stays.
        MoveAmount(Edit3, line.amount());
        MoveAmount(Edit5, line.amount());
    });
}

void TpzForm::N6Click()
{
    if (!CheckFunctionRight(QStringLiteral("删除增加商品"), QStringLiteral("对不起，您无权进行删除增加商品操作！"), this))
        return;
    DataSet& extra = DM().ADODS_tmpzjsp;
    if (!extra.hasCurrent())
        return;
    const Record line = extra.current();
    if (auto r = CheckDeletable(line)) {
        refuse(this, *r);
        return;
    }
    // The reverse of N5Click: an extra line worth 150 lowers both amounts by 150. It is worked out
    // before deleteRow, while the line still exists.
    const Money amount = LineAmount(line);
    MoveAmount(Edit3, -amount);
    MoveAmount(Edit5, -amount);
    extra.deleteRow();
}

void TpzForm::BitBtn4Click()
{
    if (!OrderLoaded())
        return;
    // The menu actions change only the work tables and the shown texts; this call hands the three
    // amounts on to be stored. They are parsed from the fields, so whatever the fields show is
    // what gets saved.
    SaveShootGoods(Edit13->text(), Edit1->text(), AmountOfText(Edit3->text()), AmountOfText(Edit4->text()),
                   AmountOfText(Edit5->text()));
    ui::warn(this, ShootText::GoodsSaved);
}

void TpzForm::BitBtn9Click()
{
    if (!OrderLoaded())
        return;
    ShootReprint s;
    s.bride = Edit7->text();
    s.groom = Edit6->text();
    s.card = Edit1->text();
    s.customerNo = Edit13->text();
    s.package = Edit8->text();
    s.packageTopUps = CurrencyEdit3->value();
    // The receipt is built from the fields, not from a fresh read of the order, so it includes
    // goods changes that have not been saved yet.
    s.owedText = Edit5->text();
    s.staff = Edit11->text();
    s.shootDateText = DateEdit1->text();
    ui::preview(this, ShootReprintReceipt(s));
}

// ---------------------------------------------------------------- dialogs

void TpzForm::BitBtn2Click()
{
    if (!OrderLoaded())
        return;
    TtxbkForm* f = txbkForm();
    // Prepare goes before execModal, which runs the dialog, so that the dialog starts with this
    // order's values.
    f->Prepare(Context(), CurrencyEdit3->value(), Edit11->text());
    ui::execModal(f);
}

void TpzForm::BitBtn5Click()
{
    if (!OrderLoaded())
        return;
    TspbkForm::OpenGoodsTopUp(this, 1, Context(), this);
}

void TpzForm::BitBtn8Click()
{
    if (!OrderLoaded())
        return;
    TghtxForm* f = ghtxForm();
    // The shown price is passed as the old price, from which the change works out how far to move
    // the amounts. toInt gives 0 when Edit9 holds no number.
    f->Prepare(Context(), CurrencyEdit1->value(), Edit9->text().toInt());
    ui::execModal(f);
}

void TpzForm::BitBtn11Click()
{
    // The user's right is settled first, so someone without it gets that refusal whether or not an
    // order is loaded.
    if (!RequireSuperUser(kRefuseCancellation, this))
        return;
    if (!OrderLoaded())
        return;
    TtdyyForm* f = tdyyForm();
    f->Prepare(Context(), Edit11->text());
    ui::execModal(f);
}

void TpzForm::BitBtn3Click()
{
    if (!OrderLoaded())
        return;
    TpzfwryForm* f = pzfwryForm();
    // Dates and count travel as text in both directions; ShootStaffStored receives them as text
    // too and parses the dates.
    f->Prepare(Edit1->text(), Edit13->text(), Edit10->text(), DateEdit1->text(), DateEdit3->text());
    ui::execModal(f);
}

void TpzForm::BitBtn6Click()
{
    if (!OrderLoaded())
        return;
    openTarget(QStringLiteral("TxfljForm"), this);  // reads the order through LoadedOrderWindow
}

void TpzForm::BitBtn12Click()
{
    if (!OrderLoaded())
        return;
    openTarget(QStringLiteral("TkhlcztForm"), this);  // reads the order through LoadedOrderWindow
}

void TpzForm::BitBtn10Click()
{
    ui::execModal(pzhelpForm());
}

// ---------------------------------------------------------------- what the dialogs change here

void TpzForm::PackageTopUpStored(Money runningTotal, Money amount)
{
    // runningTotal is the new sum of all package top-ups and replaces the field, while amount is
    // this one payment. A payment of 200 raises 已收款 by 200 and lowers 欠款 by 200; 应收款 does not
    // change.
    CurrencyEdit3->setValue(runningTotal);
    MoveAmount(Edit4, amount);
    MoveAmount(Edit5, -amount);
}

void TpzForm::GoodsTopUpStored(Money amount)
{
    // No running total is passed for goods, so 补款总额 is raised here by the payment itself.
    CurrencyEdit7->setValue(CurrencyEdit7->value() + amount);
    MoveAmount(Edit4, amount);
    MoveAmount(Edit5, -amount);
}

void TpzForm::PackageChangeStored(const QString& package, Money price, int photoCount)
{
    // The old price must be read before CurrencyEdit1 is overwritten, because both sums swap it
    // for the new one and keep the rest. Going from 1000 to 1500, 应收款 1200 becomes 1500 + (1200 -
    // 1000) = 1700 and 欠款 700 becomes 1500 + (700 - 1000) = 1200.
    const Money oldPrice = CurrencyEdit1->value();
    Edit3->setText((price + (AmountOfText(Edit3->text()) - oldPrice)).text());
    Edit5->setText((price + (AmountOfText(Edit5->text()) - oldPrice)).text());
    CurrencyEdit1->setValue(price);
    Edit8->setText(package);
    Edit9->setText(QString::number(photoCount));
    DM().ADODS_tmpxstxsp.requery();  // rebuilt by the change
}

void TpzForm::PackageChangePaid(Money amount)
{
    // The payment is booked apart from the price change. Both work by differences, so goods
    // changes already moved into the shown amounts are kept.
    MoveAmount(Edit4, amount);
    MoveAmount(Edit5, -amount);
    CurrencyEdit7->setValue(CurrencyEdit7->value() + amount);
}

void TpzForm::ShootStaffStored(const QString& shootDate, const QString& selectionDate, const QString& count)
{
    DateEdit1->setDate(parseDateText(shootDate));
    DateEdit3->setDate(parseDateText(selectionDate));
    Edit10->setText(count);
}

// ---------------------------------------------------------------- closing

void TpzForm::FormClose()
{
    // The work tables keep their rows until the next opening empties them.
    for (DataSet* ds : {&DM().ADODS_tmpxstxsp, &DM().ADODS_tmpthsp, &DM().ADODS_tmpzjsp})
        ds->close();
    // The finder may still be open when the window closes, so its filter, data set and panel are
    // put back here too.
    DM().ADODS_wqjkh.setFiltered(false);
    DM().ADODS_wqjkh.close();
    Panel4->hide();
}

void TpzForm::done(int r)
{
    // Accepting and rejecting, Esc included, both end in done, so the data sets are closed however
    // the dialog finishes.
    FormClose();
    QDialog::done(r);
}

void TpzForm::closeEvent(QCloseEvent* e)
{
    // For a visible dialog QDialog::closeEvent calls reject and so done, which runs FormClose a
    // second time. Its steps therefore have to bear being repeated.
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
