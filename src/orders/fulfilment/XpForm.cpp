/*
 * Runs the photo selection window: it loads a card's open order, lets staff change its goods, and
 * leads on to payment, refund and promotion. ShowOrder copies the order into the fields and its
 * goods into three work tables, while Figures holds the running receivable, received and owed
 * amounts. Goods actions edit the work tables and move Figures; BitBtn2Click passes these figures
 * on for saving. A filled Edit15 marks an order as loaded, and most actions check it first.
 * Closing the window closes the work datasets.
 */
#include "XpForm.h"

#include "BookingGoods.h"  // AppendWorkRow
#include "DialogLayout.h"
#include "EntryKit.h"
#include "FunctionRights.h"
#include "GoodsEntry.h"
#include "GridKit.h"
#include "KhlcztForm.h"
#include "KhtkForm.h"
#include "OpenOrderFinder.h"
#include "PelmarDM.h"
#include "ShootOrder.h"
#include "Refuse.h"
#include "Session.h"
#include "Ui.h"
#include "VipPromotion.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "XphelpForm.h"
#include "XpskForm.h"
#include "XzspForm.h"

#include <QAction>
#include <QCloseEvent>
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

PELM_WINDOW(TxpForm, xpForm)

namespace {

const QString kGridHint = QStringLiteral("点击鼠标右键对商品进行操作");

// A work-table grid in its group box with the hint under it; a right click selects the row under
// the mouse and shows the grid's menu.
QGroupBox* goodsBox(QWidget* parent, const QString& title, QTableView* grid, QMenu* menu)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(grid, 1);
    grid->setToolTip(kGridHint);
    popUpMenuOnGrid(grid, menu);
    return box;
}

// Shows a zero count as an empty field, so 0 gives "" and 12 gives "12". The column name arrives
// as a narrow literal and is decoded as UTF-8, which the Chinese names need.
QString countText(const Record& order, const char* column)
{
    const qint64 n = order.integer(QString::fromUtf8(column));
    return n == 0 ? QString() : QString::number(n);
}

// A work table's current line, when the grid shows one.
std::optional<Record> currentLine(DataSet& ds)
{
    // Without this test the goods actions would read a line from an empty table; they treat the
    // missing value as nothing to do.
    if (!ds.hasCurrent())
        return std::nullopt;
    return ds.current();
}

} // namespace

TxpForm::TxpForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xpForm"));
    setWindowTitle(QStringLiteral("选片"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 110);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn7 = makeButton(this, QStringLiteral("BitBtn7"), QStringLiteral("查找"));
    Edit15 = makeReadOnlyEdit(this, QStringLiteral("Edit15"), 100);
    Edit2 = makeReadOnlyEdit(this, QStringLiteral("Edit2"), 100);
    Edit3 = makeReadOnlyEdit(this, QStringLiteral("Edit3"), 100);
    Edit4 = makeReadOnlyEdit(this, QStringLiteral("Edit4"), 100);
    Edit5 = makeReadOnlyEdit(this, QStringLiteral("Edit5"), 100);
    for (QLineEdit* money : {Edit3, Edit4, Edit5})
        money->setStyleSheet(QStringLiteral("color: red;"));
    Edit6 = makeReadOnlyEdit(this, QStringLiteral("Edit6"), 90);
    Edit7 = makeReadOnlyEdit(this, QStringLiteral("Edit7"), 90);
    Edit8 = makeReadOnlyEdit(this, QStringLiteral("Edit8"), 90);
    Edit9 = makeReadOnlyEdit(this, QStringLiteral("Edit9"), 90);
    Edit10 = makeReadOnlyEdit(this, QStringLiteral("Edit10"), 90);
    Edit11 = makeReadOnlyEdit(this, QStringLiteral("Edit11"), 90);
    Edit12 = makeReadOnlyEdit(this, QStringLiteral("Edit12"), 90);
    Edit13 = makeReadOnlyEdit(this, QStringLiteral("Edit13"), 90);
    Edit14 = makeReadOnlyEdit(this, QStringLiteral("Edit14"), 90);
    CurrencyEdit1 = makeShownAmount(this, QStringLiteral("CurrencyEdit1"), 90);
    CurrencyEdit2 = makeShownAmount(this, QStringLiteral("CurrencyEdit2"), 90);
    CurrencyEdit3 = makeShownAmount(this, QStringLiteral("CurrencyEdit3"), 90);
    CurrencyEdit4 = makeShownAmount(this, QStringLiteral("CurrencyEdit4"), 90);
    CurrencyEdit5 = makeShownAmount(this, QStringLiteral("CurrencyEdit5"), 90);
    CurrencyEdit6 = makeShownAmount(this, QStringLiteral("CurrencyEdit6"), 90);
    CurrencyEdit7 = makeShownAmount(this, QStringLiteral("CurrencyEdit7"), 90);
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"), 90);
    DateEdit2 = makeDateEdit(this, QStringLiteral("DateEdit2"), 90);
    DateEdit3 = makeDateEdit(this, QStringLiteral("DateEdit3"), 90);
    DateEdit4 = makeDateEdit(this, QStringLiteral("DateEdit4"), 90);
    for (DateEdit* e : {DateEdit1, DateEdit2, DateEdit3, DateEdit4})
        e->setReadOnly(true);
    // The order's figures are shown, not typed: a click reaches them, Enter passes them by.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{Edit15, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10,
                                                          Edit11, Edit12, Edit13, Edit14, CurrencyEdit1, CurrencyEdit2,
                                                          CurrencyEdit3, CurrencyEdit4, CurrencyEdit5, CurrencyEdit6,
                                                          CurrencyEdit7, DateEdit1, DateEdit2, DateEdit3, DateEdit4})
        e->setFocusPolicy(Qt::ClickFocus);

    // Has to run before the layout and the wiring below, which use DBGrid1 to DBGrid3, the popup
    // menus and the actions N1 to N6.
    makeOrderGoodsGrids(this);

    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("选片收款"));
    BitBtn4 = makeButton(this, QStringLiteral("BitBtn4"), QStringLiteral("商品补款"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("保存商品"));
    BitBtn5 = makeButton(this, QStringLiteral("BitBtn5"), QStringLiteral("消费累积"));
    BitBtn6 = makeButton(this, QStringLiteral("BitBtn6"), QStringLiteral("客户状态"));
    BitBtn8 = makeButton(this, QStringLiteral("BitBtn8"), QStringLiteral("提升贵宾"));
    BitBtn9 = makeButton(this, QStringLiteral("BitBtn9"), QStringLiteral("退款"));
    BitBtn10 = makeButton(this, QStringLiteral("BitBtn10"), QStringLiteral("帮助"));
    BitBtn11 = makeButton(this, QStringLiteral("BitBtn11"), QStringLiteral("退出"));

    // ---- layout
    auto* heading = makeHeading(this, QStringLiteral("选    片"), 16);

    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    top->addWidget(new QLabel(QStringLiteral("会员卡号："), this));
    top->addWidget(Edit1);
    top->addWidget(BitBtn1);
    top->addWidget(BitBtn7);
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("客户编号："), this));
    top->addWidget(Edit15);
    top->addSpacing(8);
    top->addWidget(new QLabel(QStringLiteral("手工编号："), this));
    top->addWidget(Edit2);

    auto* strip = new QHBoxLayout;
    strip->setSpacing(4);
    strip->addWidget(new QLabel(QStringLiteral("应收款："), this));
    strip->addWidget(Edit3);
    strip->addStretch();
    strip->addWidget(new QLabel(QStringLiteral("已收款："), this));
    strip->addWidget(Edit4);
    strip->addStretch();
    strip->addWidget(new QLabel(QStringLiteral("欠款："), this));
    strip->addWidget(Edit5);

    auto* panel = new QGroupBox(this);
    auto* fields = new QGridLayout(panel);
    fields->setContentsMargins(6, 4, 6, 4);
    fields->setHorizontalSpacing(4);
    fields->setVerticalSpacing(3);
    placeField(fields, 0, 0, QStringLiteral("男宾姓名"), Edit6);
    placeField(fields, 1, 0, QStringLiteral("女宾姓名"), Edit7);
    placeField(fields, 2, 0, QStringLiteral("套系名称"), Edit8);
    placeField(fields, 3, 0, QStringLiteral("套系价格"), CurrencyEdit1);
    placeField(fields, 4, 0, QStringLiteral("套系张数"), Edit9);
    placeField(fields, 0, 1, QStringLiteral("拍照时间"), DateEdit1);
    placeField(fields, 1, 1, QStringLiteral("结婚日期"), DateEdit2);
    placeField(fields, 2, 1, QStringLiteral("选片时间"), DateEdit3);
    placeField(fields, 3, 1, QStringLiteral("取件时间"), DateEdit4);
    placeField(fields, 4, 1, QStringLiteral("拍照张数"), Edit10);
    placeField(fields, 0, 2, QStringLiteral("选片张数"), Edit11);
    placeField(fields, 1, 2, QStringLiteral("赠送张数"), Edit12);
    placeField(fields, 2, 2, QStringLiteral("一次制单"), Edit13);
    placeField(fields, 3, 2, QStringLiteral("二次制单"), Edit14);
    placeField(fields, 4, 2, QStringLiteral("预约打折"), CurrencyEdit2);
    placeField(fields, 0, 3, QStringLiteral("预约收款"), CurrencyEdit3);
    placeField(fields, 1, 3, QStringLiteral("拍照收款"), CurrencyEdit4);
    placeField(fields, 2, 3, QStringLiteral("选片收款"), CurrencyEdit5);
    placeField(fields, 3, 3, QStringLiteral("取件收款"), CurrencyEdit6);
    placeField(fields, 4, 3, QStringLiteral("补款总额"), CurrencyEdit7);

    auto* grids = new QHBoxLayout;
    grids->setSpacing(4);
    // Shares as wide as each grid's visible columns need.
    grids->addWidget(goodsBox(this, QStringLiteral("套系商品"), DBGrid1, PopupMenu1), 6);
    grids->addWidget(goodsBox(this, QStringLiteral("被替换商品"), DBGrid2, PopupMenu2), 7);
    grids->addWidget(goodsBox(this, QStringLiteral("增加商品"), DBGrid3, PopupMenu3), 9);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton* b : {BitBtn3, BitBtn4, BitBtn2, BitBtn5, BitBtn6, BitBtn8, BitBtn9, BitBtn10, BitBtn11})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(heading);
    layout->addLayout(top);
    layout->addLayout(strip);
    layout->addWidget(panel);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);
    fixSizeAtLeast(this, QSize(710, 526));

    // The finder lies over the upper middle of the window while it is in use.
    Finder = new OpenOrderFinder(this, QStringLiteral("DBGrid4"), Edit1, [this] { BitBtn1Click(); });
    Finder->move(186, 70);
    // These members are further names for the finder and its own widgets, not separate objects.
    Panel4 = Finder;
    DBGrid4 = Finder->Grid;
    Edit16 = Finder->Edit16;
    BitBtn13 = Finder->BitBtn13;
    BitBtn14 = Finder->BitBtn14;

    // ---- handlers
    wire(BitBtn1, &QPushButton::clicked, this, &TxpForm::BitBtn1Click);
    // Enter in the card field loads the order just as the button does. After loading, the field is
    // read-only until Reset.
    wire(Edit1, &QLineEdit::returnPressed, this, &TxpForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TxpForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TxpForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TxpForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &TxpForm::BitBtn5Click);
    wire(BitBtn6, &QPushButton::clicked, this, &TxpForm::BitBtn6Click);
    wire(BitBtn7, &QPushButton::clicked, this, &TxpForm::BitBtn7Click);
    wire(BitBtn8, &QPushButton::clicked, this, &TxpForm::BitBtn8Click);
    wire(BitBtn9, &QPushButton::clicked, this, &TxpForm::BitBtn9Click);
    wire(BitBtn10, &QPushButton::clicked, this, &TxpForm::BitBtn10Click);
    wire(BitBtn11, &QPushButton::clicked, this, &TxpForm::BitBtn11Click);
    wire(N1, &QAction::triggered, this, &TxpForm::N1Click);
    wire(N2, &QAction::triggered, this, &TxpForm::N2Click);
    wire(N3, &QAction::triggered, this, &TxpForm::N3Click);
    wire(N4, &QAction::triggered, this, &TxpForm::N4Click);
    wire(N5, &QAction::triggered, this, &TxpForm::N5Click);
    wire(N6, &QAction::triggered, this, &TxpForm::N6Click);
}

void TxpForm::OpenFrom(QWidget*)
{
    TxpForm* f = xpForm();
    f->Reset();
    ui::execModal(f);
}

// Opens the window with an order already loaded. The order is looked up before the window is
// touched, so a card without an open order just gives a warning over the calling window and false.
// True comes back after the modal window has been closed, and says nothing about what was done in
// it.
bool TxpForm::OpenOnCard(const QString& card, QWidget* from)
{
    const std::optional<Record> order = OpenOrderOfCard(card);
    if (!order) {
        ui::warn(from, ShootText::NoOpenOrder);
        return false;
    }
    TxpForm* f = xpForm();
    // Reset must come before ShowOrder, since it clears the fields, empties the work tables and
    // unlocks the card field.
    f->Reset();
    // The card field takes the number stored in the order, because later actions read the card
    // from this field. ShowOrder does not fill it.
    f->Edit1->setText(order->text(QStringLiteral("会员编号")));
    f->ShowOrder(*order);
    ui::execModal(f);
    return true;
}

// Brings the window back to the state with no order loaded. Clearing Edit15 is what makes
// RequireLoaded refuse again, so the goods and payment actions stay shut until the next load.
void TxpForm::Reset()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15})
        e->clear();
    for (DateEdit* e : {DateEdit1, DateEdit2, DateEdit3, DateEdit4})
        e->setDate(QDate());
    for (CurrencyEdit* e : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, CurrencyEdit4, CurrencyEdit5, CurrencyEdit6, CurrencyEdit7})
        e->setValue(Money());
    // Figures is kept apart from the fields that show it, so clearing the fields alone would leave
    // the last order's amounts to be moved or saved.
    Figures = SelectionFigures{};
    // The tables are emptied before the datasets are reopened, so the grids do not show rows read
    // earlier.
    EmptyShootWorkTables();
    OpenWorkTables();
    // Undoes the lock that ShowOrder puts on the card field.
    Edit1->setReadOnly(false);
    Finder->Close();
    Edit1->setFocus();
}

// Closing and opening again makes the three datasets read their tables anew. It is needed after
// the tables were filled or emptied by code that does not go through these datasets.
void TxpForm::OpenWorkTables()
{
    for (DataSet* ds : {&DM().ADODS_tmpxstxsp, &DM().ADODS_tmpthsp, &DM().ADODS_tmpzjsp}) {
        ds->close();
        ds->open();
    }
    for (QTableView* g : {DBGrid1, DBGrid2, DBGrid3})
        CentreColumnTitles(g);
}

// Empty until ShowOrder has filled the field, and empty again after Reset.
QString TxpForm::LoadedCustomerNo() const
{
    return Edit15->text();
}

QString TxpForm::LoadedCardText() const
{
    return Edit1->text();
}

// The trimmed card is the one used for lookups, saving and promotion; LoadedCardText gives the
// field as it stands.
QString TxpForm::LoadedCard() const
{
    return Edit1->text().trimmed();
}

OrderContext TxpForm::LoadedOrder() const
{
    // Built from the fields on each call, so it reflects the order on show. Before a load its
    // texts are empty.
    return OrderContext{LoadedCustomerNo(), LoadedCard(), Edit6->text(), Edit7->text(), Edit8->text()};
}

// The gate in front of the actions that need an order. On failure it has already shown the refusal
// and named Edit1 as the field concerned, so callers simply return.
bool TxpForm::RequireLoaded()
{
    if (!Edit15->text().isEmpty())
        return true;
    refuse(this, Refusal{SelectionText::LoadFirst, Icon::Exclamation, QStringLiteral("Edit1"), {}});
    return false;
}

// Edit3 to Edit5 are only a view of Figures. Code that changes Figures must call this afterwards,
// as MoveGoods and MovePaid do.
void TxpForm::ShowFigures()
{
    Edit3->setText(Figures.receivable.text());
    Edit4->setText(Figures.received.text());
    Edit5->setText(Figures.owed.text());
}

void TxpForm::ShowOrder(const Record& order)
{
    const QString no = order.text(QStringLiteral("客户编号"));
    // The order's goods are put into the work tables first and the datasets reopened next; the
    // other way round, the grids would show the rows from before the load.
    LoadShootWorkTables(no);
    OpenWorkTables();

    // From here on the card in Edit1 belongs to the loaded order. Typing another one would pair a
    // different card with this order number when goods are saved or a member is created.
    Edit1->setReadOnly(true);
    Edit2->setText(order.text(QStringLiteral("手工编号")));
    // Starts from the amounts in the order record; later goods and payments are added to this
    // copy.
    Figures = SelectionFigures::of(order);
    ShowFigures();
    Edit6->setText(order.text(QStringLiteral("男宾姓名")));
    Edit7->setText(order.text(QStringLiteral("女宾姓名")));
    Edit8->setText(order.text(QStringLiteral("套系名称")));
    // The package's photo count is shown even when it is 0, while the three counts below stay
    // empty at 0.
    Edit9->setText(QString::number(order.integer(QStringLiteral("套系张数"))));
    Edit10->setText(countText(order, "拍照张数"));
    Edit11->setText(countText(order, "选片张数"));
    Edit12->setText(countText(order, "赠送张数"));
    Edit13->setText(order.text(QStringLiteral("制单人")));
    Edit14->setText(order.text(QStringLiteral("二次制单")));
    Edit15->setText(no);
    CurrencyEdit1->setValue(order.money(QStringLiteral("套系价格")));
    CurrencyEdit2->setValue(order.money(QStringLiteral("套系打折")));
    CurrencyEdit3->setValue(order.money(QStringLiteral("预约收款")));
    CurrencyEdit4->setValue(order.money(QStringLiteral("套系补款")));
    CurrencyEdit5->setValue(order.money(QStringLiteral("选片收款")));
    CurrencyEdit6->setValue(order.money(QStringLiteral("取件收款")));
    CurrencyEdit7->setValue(order.money(QStringLiteral("补款总额")));
    DateEdit1->setDate(order.date(QStringLiteral("拍照时间")));
    DateEdit2->setDate(order.date(QStringLiteral("结婚日期")));
    DateEdit3->setDate(order.date(QStringLiteral("选片时间")));
    DateEdit4->setDate(order.date(QStringLiteral("取件时间")));
}

// A positive amount stands for goods added and a negative one for goods taken off or credited.
// Only Figures and its fields change here, so the order itself waits for a save.
void TxpForm::MoveGoods(Money amount)
{
    Figures.moveGoods(amount);
    ShowFigures();
}

// The counterpart of MoveGoods for money received.
void TxpForm::MovePaid(Money amount)
{
    Figures.movePaid(amount);
    ShowFigures();
}

void TxpForm::GoodsTopUpStored(Money amount)
{
    // The top-up is added to the total on show: 300 with a top-up of 200 becomes 500. The same 200
    // then moves the paid figures, so both stay in step without rereading the order.
    CurrencyEdit7->setValue(CurrencyEdit7->value() + amount);
    MovePaid(amount);
}

void TxpForm::SelectionPaymentStored(const SelectionPaid& paid, Money amount)
{
    Edit11->setText(QString::number(paid.sold));
    Edit12->setText(QString::number(paid.extraGifts));
    Edit14->setText(paid.staff);
    // The running total replaces the shown value, while the single payment in amount moves the
    // paid figures. Passing the running total to MovePaid would count earlier payments again,
    // since they are in Figures from the load.
    CurrencyEdit5->setValue(paid.runningTotal);
    DateEdit3->setDate(paid.selectedOn);
    DateEdit4->setDate(paid.pickupOn);
    MovePaid(amount);
}

// ---------------------------------------------------------------- load and finder

void TxpForm::BitBtn1Click()
{
    // The raw text is checked before it is trimmed for the lookup, and a refusal leaves the window
    // as it was.
    if (Check refused = CheckCardToLoad(Edit1->text())) {
        refuse(this, *refused);
        return;
    }
    // Without an open order nothing is filled, so Edit15 keeps its value.
    if (const std::optional<Record> order = OpenOrderOfCard(LoadedCard()))
        ShowOrder(*order);
}

void TxpForm::BitBtn7Click()
{
    Finder->Show();
}

// ---------------------------------------------------------------- goods

void TxpForm::N1Click()
{
    if (!RequireLoaded())
        return;
    // Unlike N5Click, no callback is passed, so a gift put into the package does not move this
    // window's figures.
    TxzspForm::OpenGoodsPicker(this, GoodsEntryMode::GiftIntoPackage);
}

void TxpForm::N2Click()
{
    if (!RequireLoaded())
        return;
    DataSet& package = DM().ADODS_tmpxstxsp;
    // The line is copied out of the dataset, so its values remain readable after the row is
    // deleted below.
    const std::optional<Record> line = currentLine(package);
    if (!line)
        return;
    if (Check refused = CheckReplaceable(*line)) {
        refuse(this, *refused);
        return;
    }
    const QString code = line->text(QStringLiteral("商品编号"));
    // The credit is looked up by goods code and is not taken from the package line. It is also
    // stored as the unit price of the replaced line, so N4Click can work out the same amount
    // later.
    const Money price = ReplacementCredit(code);
    const qint64 quantity = line->integer(QStringLiteral("数量"));
    // The package line moves to the replaced goods: its copy is added before the original row
    // goes. The 当前时间 value is carried over unchanged rather than set anew.
    AppendWorkRow(DM().ADODS_tmpthsp, QStringLiteral("临时替换商品"),
                  {{QStringLiteral("当前时间"), line->value(QStringLiteral("当前时间"))},
                   {QStringLiteral("商品名称"), line->text(QStringLiteral("商品名称"))},
                   {QStringLiteral("单价"), price},
                   {QStringLiteral("数量"), quantity},
                   {QStringLiteral("商品编号"), code}});
    package.deleteRow();
    // The sign is negative because the customer is credited. A unit credit of 50 and a quantity of
    // 2 move the figures by -100.
    MoveGoods(-price.times(quantity));
}

void TxpForm::N3Click()
{
    if (!RequireLoaded())
        return;
    // The right is checked before the current line is looked at, so a user without it is refused
    // even when the grid is empty.
    if (!CheckFunctionRight(QStringLiteral("删除套系商品"), QStringLiteral("对不起，您无权进行删除套系商品操作！"), this))
        return;
    DataSet& package = DM().ADODS_tmpxstxsp;
    const std::optional<Record> line = currentLine(package);
    if (!line)
        return;
    // The check sees the whole line and can refuse it, in which case the row stays.
    if (Check refused = CheckDeletable(*line)) {
        refuse(this, *refused);
        return;
    }
    package.deleteRow();  // goods given up without a replacement are not credited
}

void TxpForm::N4Click()
{
    if (!RequireLoaded())
        return;
    if (!CheckFunctionRight(QStringLiteral("删除替换商品"), QStringLiteral("对不起，您无权进行删除替换商品操作！"), this))
        return;
    DataSet& replaced = DM().ADODS_tmpthsp;
    const std::optional<Record> line = currentLine(replaced);
    if (!line)
        return;
    // The amount has to be taken before the row is deleted. It reverses the credit given by
    // N2Click: a line of 2 at 50 moves the figures by +100.
    const Money credit = LineAmount(*line);
    replaced.deleteRow();  // the credit goes back; the package line does not come back
    MoveGoods(credit);
}

void TxpForm::N5Click()
{
    if (!RequireLoaded())
        return;
    // The callback adds the amount of a line it is given to the figures. It captures this window,
    // which must outlive the picker's use of it.
    TxzspForm::OpenGoodsPicker(this, GoodsEntryMode::SelectionExtra, [this](const GoodsLine& line) { MoveGoods(line.amount()); });
}

void TxpForm::N6Click()
{
    if (!RequireLoaded())
        return;
    if (!CheckFunctionRight(QStringLiteral("删除增加商品"), QStringLiteral("对不起，您无权进行删除增加商品操作！"), this))
        return;
    DataSet& extra = DM().ADODS_tmpzjsp;
    const std::optional<Record> line = currentLine(extra);
    if (!line)
        return;
    if (Check refused = CheckDeletable(*line)) {
        refuse(this, *refused);
        return;
    }
    // The amount is worked out while the line is at hand and taken off once the row is gone, which
    // undoes what the callback in N5Click added. A line of 3 at 20 moves the figures by -60.
    const Money amount = LineAmount(*line);
    extra.deleteRow();
    MoveGoods(-amount);
}

void TxpForm::BitBtn2Click()
{
    if (!RequireLoaded())
        return;
    // The receivable, received and owed amounts are passed from Figures, not read back from the
    // text fields. They include the goods changes made since the load.
    SaveShootGoods(LoadedCustomerNo(), LoadedCard(), Figures.receivable, Figures.received, Figures.owed);
    ui::warn(this, SelectionText::GoodsSaved);
}

void TxpForm::BitBtn4Click()
{
    if (!RequireLoaded())
        return;
    // Caller 2: the dialog asks first when no extra goods are listed, and moves the figures through
    // GoodsTopUpStored once the top-up is stored.
    TspbkForm::OpenGoodsTopUp(this, 2, LoadedOrder(), this);
}

// ---------------------------------------------------------------- payment, refund, promotion

void TxpForm::BitBtn3Click()
{
    if (!RequireLoaded())
        return;
    // Looked up before the user is asked anything, because the payment window is prepared with
    // this name and is not opened without it.
    const QString photographer = SelectionPhotographer(LoadedCustomerNo());
    if (photographer.isEmpty()) {
        ui::warn(this, SelectionPaymentText::NoPhotographer);
        return;
    }
    // Declining ends the action here, before the payment window is prepared.
    if (!ui::confirm(this, SelectionPaymentText::SaveGoodsFirst))
        return;
    TxpskForm* payment = xpskForm();
    // Prepare hands over this window and the photographer, and must run before the modal loop
    // starts.
    payment->Prepare(this, photographer);
    ui::execModal(payment);
}

void TxpForm::BitBtn9Click()
{
    // The user's standing is tested before the loaded order, so others get the refund refusal even
    // in an empty window.
    if (!RequireSuperUser(kRefuseRefund, this))
        return;
    if (!RequireLoaded())
        return;
    TkhtkForm* refund = khtkForm();
    refund->Prepare(this);
    ui::execModal(refund);
}

void TxpForm::BitBtn8Click()
{
    if (!RequireLoaded())
        return;
    // Nothing is looked up or written until the user agrees.
    if (!ui::confirm(this, PromotionText::Confirm))
        return;
    // Checking here lets an existing member be refused in the usual way, with its icon.
    // PromoteToVip checks once more and throws instead, which covers a card that became a member
    // in between.
    if (Check refused = CheckVipPromotion(LoadedCard())) {
        refuse(this, *refused);
        return;
    }
    // The current receivable is used, including goods changes not yet saved, and the starting
    // points are derived from it.
    PromoteToVip(LoadedCard(), Edit6->text(), Edit7->text(), Figures.receivable);
    ui::warn(this, PromotionText::Done);
}

// ---------------------------------------------------------------- other windows

void TxpForm::BitBtn5Click()
{
    if (!RequireLoaded())
        return;
    RequireOrder(LoadedCustomerNo());  // a vanished order stops here with its message
    // The target window is opened by its class name.
    openTarget(QStringLiteral("TxfljForm"), this);
}

void TxpForm::BitBtn6Click()
{
    // There is no RequireLoaded here, so the status window can be opened without an order and then
    // receives an empty number.
    TkhlcztForm::OpenForOrder(this, Edit15->text());
}

void TxpForm::BitBtn10Click()
{
    ui::execModal(xphelpForm());
}

void TxpForm::BitBtn11Click()
{
    // Leaves through done, which closes the work datasets. It neither saves nor asks about goods
    // changes.
    reject();
}

void TxpForm::FormClose()
{
    // Closes the datasets without emptying their tables; Reset empties those at the next opening.
    for (DataSet* ds : {&DM().ADODS_tmpxstxsp, &DM().ADODS_tmpthsp, &DM().ADODS_tmpzjsp})
        ds->close();
    Finder->Close();
}

void TxpForm::done(int r)
{
    // Runs before the base class hides the dialog, for accepting and rejecting alike.
    FormClose();
    QDialog::done(r);
}

void TxpForm::closeEvent(QCloseEvent* e)
{
    // For a visible dialog the base class goes on to reject and so to done, which runs FormClose
    // again. Whatever is added to FormClose must bear being run twice.
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
