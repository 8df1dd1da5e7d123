/*
 * Takes a booking from blank fields to a stored order and its printouts. OpenFrom calls Reset and
 * shows the window modally; the package choice and the goods menus then change three work tables,
 * and RecomputeAmounts derives the amounts from the tables and the money fields. Saving collects
 * the fields in a Booking, checks and writes it, and keeps the returned number in savedNo_. That
 * number switches the state: while it is empty the package, goods and save handlers work, and once
 * it is set they return at once and the two printouts become available.
 */
#include "YyForm.h"

#include "BookingGoods.h"
#include "BookingNumbers.h"
#include "BookingPrintouts.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "FunctionRights.h"
#include "GoodsEntry.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "KhxxzlForm.h"
#include "PelmarDM.h"
#include "PositionRights.h"
#include "Refuse.h"
#include "Session.h"
#include "TxmcszForm.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "XzspForm.h"
#include "YyhelpForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TyyForm, yyForm)

namespace {

const QString kGridHint = QStringLiteral("点击鼠标右键对商品进行操作");

// A work-table grid in its group box with the hint under it; a right click selects the row under
// the mouse and shows the grid's menu.
QGroupBox* goodsBox(QWidget* parent, const QString& title, QTableView* grid, QMenu* menu)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(grid, 1);
    layout->addWidget(new QLabel(kGridHint, box));
    popUpMenuOnGrid(grid, menu);
    return box;
}

} // namespace

TyyForm::TyyForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("yyForm"));
    setWindowTitle(QStringLiteral("预约"));
    // This list replaces the default flags, so a system menu and a close button are what the title
    // bar is asked to show. The fixed-size hint goes with the size constraint set on the layout
    // below.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // Created in the order Enter walks: the card, then "开单", then the rest.
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 120);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("开单"));
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), false, 120);
    Edit3 = makeEdit(this, QStringLiteral("Edit3"), false, 120);
    Edit3->setReadOnly(true);
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    // The booking date is not typed: Reset sets it to today, and CurrentBooking reads it back from
    // here.
    DateEdit1->setReadOnly(true);
    Edit4 = makeEdit(this, QStringLiteral("Edit4"), false, 120);
    Edit5 = makeEdit(this, QStringLiteral("Edit5"), false, 120);
    DateEdit2 = makeDateEdit(this, QStringLiteral("DateEdit2"));
    DateEdit3 = makeDateEdit(this, QStringLiteral("DateEdit3"));
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"), 120);
    SpeedButton1 = makeToolButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("…"));
    SpeedButton1->setToolTip(QStringLiteral("套系详细信息"));
    // Without focus the button is skipped while the keyboard moves through the fields, but it
    // still answers the mouse. SpeedButton2 and the three result fields are treated the same way.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    Edit6 = makeEdit(this, QStringLiteral("Edit6"), false, 120);
    installDigitFilter(Edit6);
    Edit7 = makeEdit(this, QStringLiteral("Edit7"), false, 120);
    ComboBox2 = makeComboBox(this, QStringLiteral("ComboBox2"));
    ComboBox3 = makeComboBox(this, QStringLiteral("ComboBox3"));
    CurrencyEdit2 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit2"));
    SpeedButton2 = makeToolButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("…"));
    SpeedButton2->setToolTip(QStringLiteral("提示信息"));
    SpeedButton2->setFocusPolicy(Qt::NoFocus);
    CurrencyEdit3 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit3"));
    // Shown, negative too: a deposit above the receivable leaves a negative amount owing.
    CurrencyEdit4 = makeShownAmount(this, QStringLiteral("CurrencyEdit4"));
    CurrencyEdit5 = makeShownAmount(this, QStringLiteral("CurrencyEdit5"));
    CurrencyEdit6 = makeShownAmount(this, QStringLiteral("CurrencyEdit6"));
    for (CurrencyEdit* result : {CurrencyEdit4, CurrencyEdit5, CurrencyEdit6})
        result->setFocusPolicy(Qt::NoFocus);
    // The fields are of different classes, and a braced list in a range-for needs one element
    // type, hence the casts to QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(ComboBox3), static_cast<QWidget*>(CurrencyEdit1),
                       static_cast<QWidget*>(CurrencyEdit2), static_cast<QWidget*>(CurrencyEdit3), static_cast<QWidget*>(CurrencyEdit4),
                       static_cast<QWidget*>(CurrencyEdit5), static_cast<QWidget*>(CurrencyEdit6), static_cast<QWidget*>(DateEdit1),
                       static_cast<QWidget*>(DateEdit2), static_cast<QWidget*>(DateEdit3)})
        w->setMinimumWidth(120);
    Memo1 = named(new QPlainTextEdit(this), QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFixedHeight(48);

    // The grids, their popup menus and the actions N1 to N6 are used from here on, so this call
    // has to stay ahead of the height loop, the goods boxes and the wiring.
    makeOrderGoodsGrids(this);
    for (QTableView* g : {DBGrid1, DBGrid2, DBGrid3})
        g->setFixedHeight(170);

    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("保存"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("收款凭证"));
    BitBtn5 = makeButton(this, QStringLiteral("BitBtn5"), QStringLiteral("预约凭证"));
    BitBtn4 = makeButton(this, QStringLiteral("BitBtn4"), QStringLiteral("帮助"));
    BitBtn6 = makeButton(this, QStringLiteral("BitBtn6"), QStringLiteral("退出"));

    // ---- layout
    auto* heading = makeHeading(this, QStringLiteral("预    约"), 18);
    auto* hint = new QLabel(QStringLiteral("提示：输入会员卡号后直接敲回车可以换行，提高录入速度。"), this);
    hint->setStyleSheet(QStringLiteral("color: blue;"));

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->setVerticalSpacing(6);
    // Pair n of a row takes columns 2n and 2n + 1: pair 3, for example, has its caption in column
    // 6 and its field in column 7. A widget given as "beside" shares the field's column through a
    // nested row, so it does not shift the pairs after it.
    const auto place = [&](int row, int pair, const char* caption, QWidget* field, QWidget* beside = nullptr) {
        fields->addWidget(new QLabel(QString::fromUtf8(caption), this), row, pair * 2, Qt::AlignRight);
        if (!beside) {
            fields->addWidget(field, row, pair * 2 + 1);
            return;
        }
        auto* line = new QHBoxLayout;
        line->setSpacing(2);
        line->addWidget(field, 1);
        line->addWidget(beside);
        fields->addLayout(line, row, pair * 2 + 1);
    };
    place(0, 0, "会员卡号", Edit1, BitBtn1);
    place(0, 1, "手工编号", Edit2);
    place(0, 2, "客户编号", Edit3);
    place(0, 3, "预约时间", DateEdit1);
    place(1, 0, "男宾姓名", Edit4);
    place(1, 1, "女宾姓名", Edit5);
    place(1, 2, "拍照时间", DateEdit2);
    place(1, 3, "结婚日期", DateEdit3);
    place(2, 0, "套系名称", ComboBox1, SpeedButton1);
    place(2, 1, "套系价格", CurrencyEdit1);
    place(2, 2, "套系张数", Edit6);
    place(2, 3, "推荐人卡号", Edit7);
    place(3, 0, "定单部门", ComboBox2);
    place(3, 1, "定单人员", ComboBox3);
    place(3, 2, "预约打折", CurrencyEdit2, SpeedButton2);
    place(3, 3, "预约收款", CurrencyEdit3);
    place(4, 0, "应收款", CurrencyEdit4);
    place(4, 1, "已收款", CurrencyEdit5);
    place(4, 2, "欠款", CurrencyEdit6);
    fields->addWidget(new QLabel(QStringLiteral("备注信息"), this), 5, 0, Qt::AlignRight | Qt::AlignTop);
    // Starting in column 1 and spanning seven columns, the remarks end in column 7, under the last
    // field of the rows above.
    fields->addWidget(Memo1, 5, 1, 1, 7);

    auto* grids = new QHBoxLayout;
    grids->addWidget(goodsBox(this, QStringLiteral("套系商品"), DBGrid1, PopupMenu1), 0);
    grids->addWidget(goodsBox(this, QStringLiteral("被替换商品"), DBGrid2, PopupMenu2), 0);
    grids->addWidget(goodsBox(this, QStringLiteral("增加商品"), DBGrid3, PopupMenu3), 0);

    auto* buttons = centredButtonRow({BitBtn2, BitBtn3, BitBtn5, BitBtn4, BitBtn6}, 10, 86);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(hint);
    layout->addLayout(fields);
    layout->addLayout(grids);
    layout->addLayout(buttons);
    // The window takes its size from the layout and cannot be resized by the user, so a change to
    // a fixed height above, such as the 170 of the grids, changes the window itself.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // ---- handlers
    wire(BitBtn1, &QPushButton::clicked, this, &TyyForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TyyForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TyyForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TyyForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &TyyForm::BitBtn5Click);
    wire(BitBtn6, &QPushButton::clicked, this, &TyyForm::BitBtn6Click);
    // The lists run their handlers on the user's choice only: refilling them at the opening must not
    // reset the booking.
    wire(ComboBox1, &QComboBox::activated, this, &TyyForm::ComboBox1Change);
    wire(ComboBox2, &QComboBox::activated, this, &TyyForm::ComboBox2Change);
    wire(SpeedButton1, &QToolButton::clicked, this, &TyyForm::SpeedButton1Click);
    wire(SpeedButton2, &QToolButton::clicked, this, &TyyForm::SpeedButton2Click);
    wire(N1, &QAction::triggered, this, &TyyForm::N1Click);
    wire(N2, &QAction::triggered, this, &TyyForm::N2Click);
    wire(N3, &QAction::triggered, this, &TyyForm::N3Click);
    wire(N4, &QAction::triggered, this, &TyyForm::N4Click);
    wire(N5, &QAction::triggered, this, &TyyForm::N5Click);
    wire(N6, &QAction::triggered, this, &TyyForm::N6Click);
    // Only the three money inputs lead to a recomputation. CurrencyEdit4 to CurrencyEdit6 receive
    // its results and have no handler here, so writing them does not start another round.
    wire(CurrencyEdit1, &CurrencyEdit::changed, this, &TyyForm::CurrencyEdit1Change);
    wire(CurrencyEdit2, &CurrencyEdit::changed, this, &TyyForm::CurrencyEdit2Change);
    wire(CurrencyEdit3, &CurrencyEdit::changed, this, &TyyForm::CurrencyEdit3Change);
    // editingFinished comes with Enter and also when the field loses focus, so the card is trimmed
    // even if the user leaves it with the mouse.
    wire(Edit1, &QLineEdit::editingFinished, this, &TyyForm::ConfirmCard);
    EnterAsTab(this, true);
    FollowInputMethod({Edit4, Edit5, Edit7, Memo1});
}

void TyyForm::OpenFrom(QWidget*)
{
    TyyForm* f = yyForm();
    f->Reset();
    ui::execModal(f);
}

// Returns the window to a blank, unsaved booking. The work tables are emptied before they are
// opened, so the grids start without the last booking's rows, and the amounts come last because
// they need both the cleared fields and the empty tables.
void TyyForm::Reset()
{
    {
        const QSignalBlocker a(ComboBox1), b(ComboBox2), c(ComboBox3);
        ComboBox1->clear();
        ComboBox1->addItems(DM().readList(ListSql::PackageNames));
        // Qt selects the first item added to an empty, non-editable list. Taking the selection off
        // again keeps CurrentBooking from reporting a package nobody chose; the departments below
        // need the same.
        ComboBox1->setCurrentIndex(-1);
        ComboBox2->clear();
        ComboBox2->addItems(DM().readList(ListSql::DepartmentNames));
        ComboBox2->setCurrentIndex(-1);
        ComboBox3->clear();
    }
    // This number is for display until the save: BitBtn2Click overwrites it with the one
    // SaveBooking returns, and the printouts and customer details use that one.
    Edit3->setText(NextBookingNumber());
    for (QLineEdit* e : {Edit1, Edit2, Edit4, Edit5, Edit6, Edit7})
        e->clear();
    for (CurrencyEdit* e : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3})
        e->setValue(Money());
    DateEdit1->setDate(ui::today());
    // A default QDate is null, so the shoot and wedding dates start as not given, unlike the
    // booking date.
    DateEdit2->setDate(QDate());
    DateEdit3->setDate(QDate());
    Memo1->clear();
    EmptyBookingWorkTables();
    OpenWorkTables();
    // Clearing the number makes IsSaved false again; without it the package, goods and save
    // handlers would go on refusing to work after an earlier booking was saved.
    savedNo_.clear();
    SetLocked(false);
    RecomputeAmounts();
}

void TyyForm::OpenWorkTables()
{
    // Closing first makes a table that is still open start over, so its grid shows the rows as
    // they are now.
    for (DataSet* ds : {&DM().ADODS_tmpxstxsp, &DM().ADODS_tmpthsp, &DM().ADODS_tmpzjsp}) {
        ds->close();
        ds->open();
    }
    for (QTableView* g : {DBGrid1, DBGrid2, DBGrid3})
        CentreColumnTitles(g);
}

// Switches between the editable and the stored state; the save button and the two printout buttons
// are enabled in opposite states. Unlocking also lifts the read-only state that "开单" put on the
// card and the names, so calling it with false in the middle of a booking would undo that lock.
void TyyForm::SetLocked(bool locked)
{
    // Before the save only the card's own lock (开单) holds; after it everything that was stored is fixed.
    for (QLineEdit* e : {Edit2, Edit6, Edit7, static_cast<QLineEdit*>(CurrencyEdit1), static_cast<QLineEdit*>(CurrencyEdit2),
                         static_cast<QLineEdit*>(CurrencyEdit3), static_cast<QLineEdit*>(DateEdit2), static_cast<QLineEdit*>(DateEdit3)})
        e->setReadOnly(locked);
    for (QLineEdit* e : {Edit1, Edit4, Edit5})
        e->setReadOnly(locked);
    Memo1->setReadOnly(locked);
    for (QWidget* w : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(ComboBox3),
                       static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(BitBtn1)})
        w->setEnabled(!locked);
    for (QAction* a : {N1, N2, N3, N4, N5, N6})
        a->setEnabled(!locked);
    BitBtn2->setEnabled(!locked);
    BitBtn3->setEnabled(locked);
    BitBtn5->setEnabled(locked);
}

Booking TyyForm::CurrentBooking() const
{
    Booking b;
    b.card = Edit1->text().trimmed();
    b.manualNo = Edit2->text().trimmed();
    b.groom = Edit4->text().trimmed();
    b.bride = Edit5->text().trimmed();
    // With nothing selected the booking gets an empty string, which lets the check tell a missing
    // choice from a chosen one. Department and staff follow the same rule.
    b.package = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText().trimmed() : QString();
    b.packagePrice = CurrencyEdit1->value();
    b.bookedOn = DateEdit1->date();
    b.shootOn = DateEdit2->date();
    b.weddingOn = DateEdit3->date();
    b.photoCount = Edit6->text().trimmed();
    b.department = ComboBox2->currentIndex() >= 0 ? ComboBox2->currentText() : QString();
    b.staff = ComboBox3->currentIndex() >= 0 ? ComboBox3->currentText() : QString();
    b.discount = CurrencyEdit2->value();
    b.deposit = CurrencyEdit3->value();
    b.referrer = Edit7->text().trimmed();
    b.remarks = Memo1->toPlainText().trimmed();
    b.operatorName = CurrentOperator;
    return b;
}

void TyyForm::ConfirmCard()
{
    // The card is trimmed once, as it is confirmed: every lookup and every row uses what the field then shows.
    if (!Edit1->isReadOnly() && Edit1->text() != Edit1->text().trimmed())
        Edit1->setText(Edit1->text().trimmed());
}

// Opens the booking for a card. A refused card leaves the fields editable for another try; an
// accepted one is locked first, and if the card is already on record its couple's names are filled
// in and locked too. For a card without a record the names stay open for typing.
void TyyForm::BitBtn1Click()
{
    ConfirmCard();
    const QString card = Edit1->text();
    if (Check refused = CheckCardForBooking(card)) {
        refuse(this, *refused);
        return;
    }
    Edit1->setReadOnly(true);
    ui::warn(this, BookingText::CardOpened);
    if (const auto earlier = DM().ADOQ_hybhxx.first({{QStringLiteral("hybh"), card}})) {
        Edit4->setText(earlier->text(QStringLiteral("男宾姓名")));
        Edit5->setText(earlier->text(QStringLiteral("女宾姓名")));
        Edit4->setReadOnly(true);
        Edit5->setReadOnly(true);
    }
}

// Starts the goods and amounts over for the chosen package. Goods changes, discount and deposit
// entered so far are dropped, since they belonged to the previous choice; card, names and dates
// are kept.
void TyyForm::ComboBox1Change()
{
    if (IsSaved())
        return;
    const QString package = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    if (package.isEmpty())
        return;
    // The money fields are changed one after the other while the work tables are being refilled.
    // With their signals blocked the amounts are not computed from a half-changed state, and the
    // single call at the end does it once.
    const QSignalBlocker quiet1(CurrencyEdit1), quiet2(CurrencyEdit2), quiet3(CurrencyEdit3);
    // The price is zeroed before the lookup, so a package without a row ends with price 0 and not
    // with the previous package's price. The photo count has no such reset and keeps its text in
    // that case.
    CurrencyEdit1->setValue(Money());
    if (const auto row = DM().ADOQ_txmcxx.first({{QStringLiteral("txmc"), package}})) {
        CurrencyEdit1->setValue(row->money(QStringLiteral("套系价格")));
        Edit6->setText(QString::number(row->integer(QStringLiteral("赠送张数"))));
    }
    // The old rows have to go before LoadPackageGoods, or goods of the previous package would
    // remain beside the new ones.
    EmptyBookingWorkTables();
    CurrencyEdit2->setValue(Money());
    CurrencyEdit3->setValue(Money());
    LoadPackageGoods(package);
    DM().ADODS_tmpxstxsp.first();
    RecomputeAmounts();
}

// Rebuilds the staff list for the chosen department. The earlier staff choice is lost even if the
// same department is picked again.
void TyyForm::ComboBox2Change()
{
    const QSignalBlocker quiet(ComboBox3);
    ComboBox3->clear();
    if (ComboBox2->currentIndex() < 0)
        return;
    for (const Record& staff : DM().ADOQ_bmygxx.all({{QStringLiteral("szbm"), ComboBox2->currentText()}}))
        ComboBox3->addItem(staff.text(QStringLiteral("员工姓名")));
    // Takes off the selection Qt makes with the first added item, so that the staff member has to
    // be chosen on purpose.
    ComboBox3->setCurrentIndex(-1);
}

void TyyForm::SpeedButton1Click()
{
    if (IsSaved())
        return;
    txmcszForm()->OpenAsPicker([this](const QString& package) {
        // A package the list does not hold (added in the picker since the opening) leaves no
        // selection, and the package change then does nothing.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->setCurrentIndex(ComboBox1->findText(package, Qt::MatchExactly));
        // Selecting by code does not emit activated, so the handler is called directly to load the
        // package.
        ComboBox1Change();
    });
}

void TyyForm::SpeedButton2Click()
{
    ui::warn(this, QStringLiteral("这里的打折金额要填写减少的金额，例如套系定价是1200元，最后谈下来给客户\n"
                                  "的价格是1000元，那“预约打折”这里就填写“200”。"));
}

void TyyForm::CurrencyEdit1Change()
{
    RecomputeAmounts();
}

void TyyForm::CurrencyEdit2Change()
{
    RecomputeAmounts();
}

void TyyForm::CurrencyEdit3Change()
{
    RecomputeAmounts();
}

// Works from the fields and the tables as they stand, so it can be called after any change and in
// any number. By the rule given in the help window, price 1200, replaced goods 80, added goods
// 120, discount 200 and deposit 300 give 1200 - 80 + 120 - 200 = 1040 receivable, 300 received and
// 740 owed.
void TyyForm::RecomputeAmounts()
{
    // An open table is totalled from the rows it holds; a closed one is read through all(), so the
    // totals do not depend on the grids being open.
    const auto total = [](DataSet& ds) { return GoodsLinesTotal(ds.isOpen() ? ds.rows() : ds.all()); };
    ReplacedGoodsTotal = total(DM().ADODS_tmpthsp);
    AddedGoodsTotal = total(DM().ADODS_tmpzjsp);
    const BookingAmounts a = BookingAmountsOf(CurrencyEdit1->value(), CurrencyEdit2->value(), ReplacedGoodsTotal,
                                              AddedGoodsTotal, CurrencyEdit3->value());
    CurrencyEdit4->setValue(a.receivable);
    CurrencyEdit5->setValue(a.received);
    CurrencyEdit6->setValue(a.owed);
}

// ---------------------------------------------------------------- goods

void TyyForm::N1Click()
{
    if (IsSaved())
        return;
    // No callback is passed: the amounts are built from the replaced and the added goods, and
    // lines in the package table do not enter them.
    TxzspForm::OpenGoodsPicker(this, GoodsEntryMode::GiftIntoPackage);
}

void TyyForm::N2Click()
{
    DataSet& package = DM().ADODS_tmpxstxsp;
    if (IsSaved() || !package.hasCurrent())
        return;
    // The line is copied while it is still the current row; after the deletion there would be
    // nothing left to copy, or another row would be current.
    AppendReplacedLine(package.current());
    package.deleteRow();
    RecomputeAmounts();
}

void TyyForm::N3Click()
{
    if (IsSaved())
        return;
    // The right is checked before the row, so an operator without it is refused even when the grid
    // is empty.
    if (!CheckFunctionRight(QStringLiteral("删除套系商品"), QStringLiteral("对不起，您无权进行删除套系商品操作！"), this))
        return;
    DataSet& package = DM().ADODS_tmpxstxsp;
    if (!package.hasCurrent())
        return;
    package.deleteRow();  // goods given up without replacement are not credited
}

void TyyForm::N4Click()
{
    if (IsSaved())
        return;
    if (!CheckFunctionRight(QStringLiteral("删除替换商品"), QStringLiteral("对不起，您无权进行删除替换商品操作！"), this))
        return;
    DataSet& replaced = DM().ADODS_tmpthsp;
    if (!replaced.hasCurrent())
        return;
    // Taking the line away removes its credit, so the receivable goes up again by quantity times
    // price. The handler does not put the goods back into the package table.
    replaced.deleteRow();
    RecomputeAmounts();
}

void TyyForm::N5Click()
{
    if (IsSaved())
        return;
    // The callback runs once the entry dialog has written the line, so the recomputation already
    // finds it in the table. A cancelled entry leaves the amounts alone.
    TxzspForm::OpenGoodsPicker(this, GoodsEntryMode::BookingExtra, [this](const GoodsLine&) { RecomputeAmounts(); });
}

void TyyForm::N6Click()
{
    if (IsSaved())
        return;
    if (!CheckFunctionRight(QStringLiteral("删除增加商品"), QStringLiteral("对不起，您无权进行删除增加商品操作！"), this))
        return;
    DataSet& extra = DM().ADODS_tmpzjsp;
    if (!extra.hasCurrent())
        return;
    extra.deleteRow();
    RecomputeAmounts();
}

// ---------------------------------------------------------------- save and printouts

void TyyForm::BitBtn2Click()
{
    if (IsSaved())
        return;
    ConfirmCard();
    const Booking b = CurrentBooking();
    // The operator's discount right goes into the check, so it is looked up at each save attempt
    // and not when the window opens.
    if (Check refused = CheckBooking(b, PositionRightsOf(CurrentOperator).discountRight)) {
        refuse(this, *refused);
        return;
    }
    if (!ui::confirm(this, BookingText::ConfirmSave))
        return;
    if (Edit6->text().trimmed().isEmpty())
        Edit6->setText(QStringLiteral("0"));
    // If this throws, the lines below do not run: savedNo_ stays empty, the window stays editable
    // and no printout is offered.
    const BookingSaved saved = SaveBooking(b);

    // From here the booking is stored: the window shows what was written and changes nothing more.
    savedNo_ = saved.customerNo;
    Edit3->setText(saved.customerNo);
    // The amounts shown now come from the save itself and take the place of the last
    // recomputation, so the window agrees with the stored order.
    CurrencyEdit4->setValue(saved.amounts.receivable);
    CurrencyEdit5->setValue(saved.amounts.received);
    CurrencyEdit6->setValue(saved.amounts.owed);
    SetLocked(true);
    if (saved.promoted)
        ui::warn(this, BookingText::Promoted);
    ShowCustomerDetails(saved.customerNo);
}

void TyyForm::ShowCustomerDetails(const QString& customerNo)
{
    TkhxxzlForm* details = khxxzlForm();
    // The card needs no trimming here because ConfirmCard has done it before the save; the names
    // are trimmed as in CurrentBooking, so the details window gets the same texts as the booking.
    details->Prepare(Edit1->text(), customerNo, Edit4->text().trimmed(), Edit5->text().trimmed(), DateEdit3->date());
    ui::execModal(details);
}

bool TyyForm::PrintoutFieldsGiven()
{
    struct Required {
        QString text;
        const char* message;
        const char* focus;
    };
    // The order decides which message appears, since the loop stops at the first empty entry. The
    // last column holds the object names given in the constructor; renaming a widget there means
    // changing it here too.
    const Required required[] = {
        {Edit1->text().trimmed(), "会员卡号不能为空！", "Edit1"},
        {Edit4->text().trimmed(), "男宾姓名不能为空！", "Edit4"},
        {Edit5->text().trimmed(), "女宾姓名不能为空！", "Edit5"},
        {ComboBox3->currentIndex() >= 0 ? ComboBox3->currentText() : QString(), "定单人员不能为空！", "ComboBox3"},
    };
    for (const Required& r : required) {
        if (r.text.isEmpty()) {
            refuse(this, Refusal{QString::fromUtf8(r.message), Icon::Error, QString::fromLatin1(r.focus), {}});
            return false;
        }
    }
    return true;
}

void TyyForm::BitBtn3Click()
{
    if (!IsSaved() || !PrintoutFieldsGiven())
        return;
    // The receipt is built from the stored number, not from the fields. When there is no result,
    // nothing is previewed.
    if (const auto receipt = BookingReceipt(savedNo_, CurrentOperator))
        ui::preview(this, *receipt);
}

void TyyForm::BitBtn5Click()
{
    if (!IsSaved() || !PrintoutFieldsGiven())
        return;
    if (const auto slip = BookingSlip(savedNo_))
        ui::preview(this, *slip);
}

void TyyForm::BitBtn4Click()
{
    ui::execModal(yyhelpForm());
}

void TyyForm::BitBtn6Click()
{
    // reject leads to done, so this button closes the work tables in the same way as the other
    // exits.
    reject();
}

void TyyForm::FormClose()
{
    // The work tables keep their rows until the next opening empties them.
    for (DataSet* ds : {&DM().ADODS_tmpxstxsp, &DM().ADODS_tmpthsp, &DM().ADODS_tmpzjsp})
        ds->close();
}

void TyyForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TyyForm::closeEvent(QCloseEvent* e)
{
    // QDialog::closeEvent rejects a visible dialog and so reaches done, which calls FormClose
    // again; closing the tables has to stay harmless when repeated.
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
