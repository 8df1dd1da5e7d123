/*
 * Lets a reviewer bring up one order, see its figures, goods, payments and costs, and save an
 * opinion with a name. Both searches pass the numbers they find to listNumbers, which fills
 * ComboBox1 and calls ComboBox1Change; a typed number reaches that slot through the box's own
 * signal. The slot empties the form, then loads the order record, the costs and the four lists.
 * Those lists show datasets that belong to DM(), not to the dialog, so they are reopened for each
 * number and closed when the dialog ends. Prepare has to run before the dialog is shown.
 */
#include "ShddForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GoodsCost.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "OrderReview.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TshddForm, shddForm)

namespace {

// Shows a count of 0 as an empty field: 0 gives '' and 12 gives "12".
QString countText(const Record& order, const QString& column)
{
    const qint64 n = order.integer(column);
    return n == 0 ? QString() : QString::number(n);
}

// Rows of (caption, field) pairs laid out in columns of a grid, left to right, top to bottom.
QGridLayout* fieldGrid(QWidget* parent, const QList<QPair<QString, QWidget*>>& fields, int perRow)
{
    // Made without a parent: the caller's setLayout hands the grid to the box, and Qt then moves
    // the field widgets into that box too.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < fields.size(); ++i) {
        const int row = i / perRow;
        // Each pair takes two grid columns, caption then field. With perRow 5, pair 7 lands in row
        // 1 with its caption in column 4 and its field in column 5.
        const int col = (i % perRow) * 2;
        grid->addWidget(makeCaption(parent, fields[i].first), row, col);
        grid->addWidget(fields[i].second, row, col + 1);
    }
    return grid;
}

// Adding the table to the box's layout makes the box its parent, so the table moves and is
// destroyed with the box even though the form created it.
QGroupBox* gridBox(QWidget* parent, const QString& title, QTableView* grid)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(1, 4, 1, 1);  // the four lists side by side fit a 1024-pixel screen
    layout->addWidget(grid);
    return box;
}

// Kept apart from the amounts because showCosts writes the whole label text anew each time.
const QString kPackageCost = QStringLiteral("套系成本：");
const QString kExtraCost = QStringLiteral("二次成本：");
const QString kTotalCost = QStringLiteral("成本合计：");

} // namespace

// Creates the controls, then arranges them, then connects the signals. Qt's Tab order follows
// creation order, so moving a creation line also moves that control's Tab stop. Connecting last
// means that nothing set up here can start a search or a load.
TshddForm::TshddForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("shddForm"));
    setWindowTitle(QStringLiteral("审核定单"));

    // Controls in tab order: the searches, the entry, the review.
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 120);
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("确定"));
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"), 100);
    DateEdit2 = makeDateEdit(this, QStringLiteral("DateEdit2"), 100);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("开始审核"));
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // By default an editable box adds typed text to its list on Enter. NoInsert keeps the list to
    // the numbers that listNumbers put there.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setCompleter(nullptr);  // a typed part of a number stays as typed
    ComboBox1->setMinimumWidth(120);
    Label7 = named(new QLabel(this), QStringLiteral("Label7"));
    Label7->setMinimumWidth(100);
    Label4 = named(new QLabel(QStringLiteral("提示：先定义时间段，然后点开始审核，选择不同客户请点审核入口."), this), QStringLiteral("Label4"));
    Label4->setStyleSheet(QStringLiteral("color: blue;"));

    CurrencyEdit1 = makeShownAmount(this, QStringLiteral("CurrencyEdit1"), 90);
    CurrencyEdit2 = makeShownAmount(this, QStringLiteral("CurrencyEdit2"), 90);
    CurrencyEdit3 = makeShownAmount(this, QStringLiteral("CurrencyEdit3"), 90);
    for (CurrencyEdit* e : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3})
        e->setStyleSheet(QStringLiteral("color: red;"));
    Edit2 = makeReadOnlyEdit(this, QStringLiteral("Edit2"), 90);
    Edit3 = makeReadOnlyEdit(this, QStringLiteral("Edit3"), 90);
    Edit4 = makeReadOnlyEdit(this, QStringLiteral("Edit4"), 110);
    CurrencyEdit4 = makeShownAmount(this, QStringLiteral("CurrencyEdit4"), 90);
    Edit5 = makeReadOnlyEdit(this, QStringLiteral("Edit5"), 90);
    DateEdit3 = makeDateEdit(this, QStringLiteral("DateEdit3"), 100);
    DateEdit4 = makeDateEdit(this, QStringLiteral("DateEdit4"), 100);
    DateEdit5 = makeDateEdit(this, QStringLiteral("DateEdit5"), 100);
    DateEdit6 = makeDateEdit(this, QStringLiteral("DateEdit6"), 100);
    // These four show dates of the loaded order; only the two period dates above are for entry.
    for (DateEdit* e : {DateEdit3, DateEdit4, DateEdit5, DateEdit6})
        e->setReadOnly(true);
    Edit6 = makeReadOnlyEdit(this, QStringLiteral("Edit6"), 90);
    Edit7 = makeReadOnlyEdit(this, QStringLiteral("Edit7"), 90);
    Edit8 = makeReadOnlyEdit(this, QStringLiteral("Edit8"), 90);
    Edit9 = makeReadOnlyEdit(this, QStringLiteral("Edit9"), 90);
    Edit10 = makeReadOnlyEdit(this, QStringLiteral("Edit10"), 90);
    CurrencyEdit5 = makeShownAmount(this, QStringLiteral("CurrencyEdit5"), 90);
    CurrencyEdit6 = makeShownAmount(this, QStringLiteral("CurrencyEdit6"), 90);
    CurrencyEdit7 = makeShownAmount(this, QStringLiteral("CurrencyEdit7"), 90);
    CurrencyEdit8 = makeShownAmount(this, QStringLiteral("CurrencyEdit8"), 90);
    CurrencyEdit9 = makeShownAmount(this, QStringLiteral("CurrencyEdit9"), 90);
    CurrencyEdit10 = makeShownAmount(this, QStringLiteral("CurrencyEdit10"), 90);

    // The grids are tied to their datasets once, here. What they show later changes only by
    // closing and reopening those datasets, in openGrids and FormClose.
    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADOQ_txspkhbhxx, {0, 70, 35});
    DBGrid4 = makeGrid(this, QStringLiteral("DBGrid4"), &DM().ADOQ_thspkhbhxx, {0, 70, 35, 35});
    DBGrid2 = makeGrid(this, QStringLiteral("DBGrid2"), &DM().ADOQ_zjspkhbhxx, {0, 70, 35, 35, 50});
    // Wide enough for a whole date and a four-figure amount in the grids' font.
    DBGrid3 = makeGrid(this, QStringLiteral("DBGrid3"), &DM().ADOQ_jkmxkhbhxx, {75, 60, 80, 60, 60});
    for (QTableView* grid : {DBGrid1, DBGrid4, DBGrid2, DBGrid3}) {
        grid->setMinimumHeight(120);
        // The lists can be clicked and scrolled, but Tab passes over them on its way from the
        // searches to the opinion.
        grid->setFocusPolicy(Qt::ClickFocus);
    }

    Label35 = named(new QLabel(this), QStringLiteral("Label35"));
    Label36 = named(new QLabel(this), QStringLiteral("Label36"));
    Label37 = named(new QLabel(this), QStringLiteral("Label37"));
    for (QLabel* l : {Label35, Label36, Label37}) {
        l->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        l->setMinimumWidth(130);
    }

    CheckBox1 = named(new QCheckBox(QStringLiteral("预约"), this), QStringLiteral("CheckBox1"));
    CheckBox2 = named(new QCheckBox(QStringLiteral("拍照"), this), QStringLiteral("CheckBox2"));
    CheckBox3 = named(new QCheckBox(QStringLiteral("选片"), this), QStringLiteral("CheckBox3"));
    CheckBox4 = named(new QCheckBox(QStringLiteral("取件"), this), QStringLiteral("CheckBox4"));
    for (QCheckBox* flag : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) {
        // Shown, never changed here: the flow-status editor is where flags are corrected.
        flag->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Blocking the mouse isn't enough: a check box with focus still toggles on the space bar,
        // so these take no focus either.
        flag->setFocusPolicy(Qt::NoFocus);
    }
    Edit11 = makeReadOnlyEdit(this, QStringLiteral("Edit11"), 90);
    Memo1 = named(new QPlainTextEdit(this), QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(60);
    Edit12 = makeEdit(this, QStringLiteral("Edit12"), false, 260);
    ComboBox2 = makeComboBox(this, QStringLiteral("ComboBox2"), 110);
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("保存"));
    // The list type is spelled out because the controls are of different classes, and a bare brace
    // list couldn't be deduced to a common pointer type. Like the grids, these display fields take
    // focus by click, for selecting text, and not by Tab.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11,
                                                      CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, CurrencyEdit4, CurrencyEdit5,
                                                      CurrencyEdit6, CurrencyEdit7, CurrencyEdit8, CurrencyEdit9, CurrencyEdit10,
                                                      DateEdit3, DateEdit4, DateEdit5, DateEdit6, Memo1})
        w->setFocusPolicy(Qt::ClickFocus);

    // ---- layout
    auto* heading = makeHeading(this, QStringLiteral("审 核 定 单"), 16);

    auto* card = new QHBoxLayout;
    card->addWidget(new QLabel(QStringLiteral("会员卡号："), this));
    card->addWidget(Edit1);
    card->addWidget(BitBtn2);
    card->addStretch();
    card->addWidget(new QLabel(QStringLiteral("手工编号："), this));
    card->addWidget(Label7);

    auto* conditions = new QGroupBox(QStringLiteral("审核条件"), this);
    {
        auto* row = new QHBoxLayout;
        addDateRange(row, conditions, QStringLiteral("时间段：从"), DateEdit1, DateEdit2);
        row->addSpacing(10);
        row->addWidget(BitBtn1);
        row->addStretch();
        auto* v = new QVBoxLayout(conditions);
        v->addLayout(row);
        v->addWidget(Label4);
    }

    auto* entry = new QHBoxLayout;
    entry->addWidget(new QLabel(QStringLiteral("审核入口："), this));
    entry->addWidget(ComboBox1);
    entry->addStretch();
    entry->addWidget(new QLabel(QStringLiteral("应收款："), this));
    entry->addWidget(CurrencyEdit1);
    entry->addWidget(new QLabel(QStringLiteral("已收款："), this));
    entry->addWidget(CurrencyEdit2);
    entry->addWidget(new QLabel(QStringLiteral("欠款："), this));
    entry->addWidget(CurrencyEdit3);

    auto* details = new QGroupBox(QStringLiteral("定单资料"), this);
    // Twenty pairs at five to a row make four rows, so 选片张数, at index 10, starts the third. A pair
    // inserted in the middle shifts all those after it.
    details->setLayout(fieldGrid(details,
                                 {{QStringLiteral("男宾姓名"), Edit2},
                                  {QStringLiteral("女宾姓名"), Edit3},
                                  {QStringLiteral("套系名称"), Edit4},
                                  {QStringLiteral("套系价格"), CurrencyEdit4},
                                  {QStringLiteral("套系张数"), Edit5},
                                  {QStringLiteral("拍照时间"), DateEdit3},
                                  {QStringLiteral("结婚日期"), DateEdit4},
                                  {QStringLiteral("选片时间"), DateEdit5},
                                  {QStringLiteral("取件时间"), DateEdit6},
                                  {QStringLiteral("拍照张数"), Edit6},
                                  {QStringLiteral("选片张数"), Edit7},
                                  {QStringLiteral("赠送张数"), Edit8},
                                  {QStringLiteral("一次制单"), Edit9},
                                  {QStringLiteral("二次制单"), Edit10},
                                  {QStringLiteral("预约打折"), CurrencyEdit5},
                                  {QStringLiteral("预约收款"), CurrencyEdit6},
                                  {QStringLiteral("套系补款"), CurrencyEdit7},
                                  {QStringLiteral("选片收款"), CurrencyEdit8},
                                  {QStringLiteral("取件收款"), CurrencyEdit9},
                                  {QStringLiteral("补款总额"), CurrencyEdit10}},
                                 5));

    auto* goods = new QGridLayout;
    goods->addWidget(gridBox(this, QStringLiteral("套系商品"), DBGrid1), 0, 0);
    goods->addWidget(gridBox(this, QStringLiteral("替换商品"), DBGrid4), 0, 1);
    goods->addWidget(gridBox(this, QStringLiteral("增加商品"), DBGrid2), 0, 2);
    goods->addWidget(gridBox(this, QStringLiteral("交款明细"), DBGrid3), 0, 3);
    // The spare width is shared 3:3:4:6, so of 16 parts the payments list gets 6 and each of the
    // first two goods lists gets 3.
    goods->setColumnStretch(0, 3);
    goods->setColumnStretch(1, 3);
    goods->setColumnStretch(2, 4);
    goods->setColumnStretch(3, 6);
    goods->setHorizontalSpacing(2);

    auto* costs = new QHBoxLayout;
    costs->addStretch();
    costs->addWidget(Label35);
    costs->addWidget(Label36);
    costs->addWidget(Label37);

    auto* review = new QGroupBox(QStringLiteral("审核"), this);
    {
        auto* flags = new QHBoxLayout;
        flags->addWidget(new QLabel(QStringLiteral("流程状态："), review));
        for (QCheckBox* flag : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
            flags->addWidget(flag);
        flags->addSpacing(20);
        flags->addWidget(new QLabel(QStringLiteral("推荐人："), review));
        flags->addWidget(Edit11);
        flags->addStretch();
        auto* note = new QHBoxLayout;
        auto* noteCaption = new QLabel(QStringLiteral("流程备注："), review);
        noteCaption->setAlignment(Qt::AlignRight | Qt::AlignTop);
        note->addWidget(noteCaption);
        note->addWidget(Memo1, 1);
        auto* opinion = new QHBoxLayout;
        opinion->addWidget(new QLabel(QStringLiteral("审核意见："), review));
        opinion->addWidget(Edit12, 1);
        opinion->addSpacing(12);
        opinion->addWidget(new QLabel(QStringLiteral("审核人："), review));
        opinion->addWidget(ComboBox2);
        opinion->addSpacing(12);
        opinion->addWidget(BitBtn3);
        auto* v = new QVBoxLayout(review);
        v->addLayout(flags);
        v->addLayout(note);
        v->addLayout(opinion);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(card);
    layout->addWidget(conditions);
    layout->addLayout(entry);
    layout->addWidget(details);
    // The only row with a stretch factor, so height gained by enlarging the window goes to the
    // four lists and not to the entry rows.
    layout->addLayout(goods, 1);
    layout->addLayout(costs);
    layout->addWidget(review);
    layout->setContentsMargins(4, 4, 4, 4);
    resize(1000, 700);

    FollowInputMethod({Edit12});
    wire(BitBtn1, &QPushButton::clicked, this, &TshddForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TshddForm::BitBtn2Click);
    wire(Edit1, &QLineEdit::returnPressed, this, &TshddForm::BitBtn2Click);
    // Chosen or typed, every change of the number loads what it names.
    wire(ComboBox1, &QComboBox::currentTextChanged, this, &TshddForm::ComboBox1Change);
    wire(BitBtn3, &QPushButton::clicked, this, &TshddForm::BitBtn3Click);
    EnterAsTab(this);
}

// Prepare comes before the modal show because the window may still hold what an earlier opening
// left in it. The caller's widget isn't needed for that.
void TshddForm::OpenFrom(QWidget*)
{
    TshddForm* f = shddForm();
    f->Prepare();
    ui::execModal(f);
}

void TshddForm::OpenOnOrder(const QString& customerNo)
{
    TshddForm* f = shddForm();
    f->Prepare();
    // Has to follow Prepare, which empties ComboBox1. The single number becomes item 0 and is
    // loaded by the same path as a search result, before the window appears.
    f->listNumbers({customerNo});
    ui::execModal(f);
}

void TshddForm::Prepare()
{
    {
        // Emptying the box would otherwise emit currentTextChanged and run ComboBox1Change in the
        // middle of the preparation. The blocker ends with this scope, so later typing loads
        // orders as usual.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        ComboBox1->setEditText(QString());
    }
    // Filled before clearOrder, which then sets the index to -1, so the dialog opens with no
    // reviewer chosen whatever the filling selected.
    FillStaffList(ComboBox2);
    clearOrder();
    Edit1->clear();
    const QDate today = ui::today();
    // Opened on 31 March, the period runs from 1 March to 31 March.
    DateEdit1->setDate(today.addDays(-30));
    DateEdit2->setDate(today);
}

// Everything that shows an order back to empty, the grids on no order; the period and the
// numbers listed stay.
void TshddForm::clearOrder()
{
    // ComboBox1 is left alone on purpose of its callers: ComboBox1Change reads the number from it
    // right after this call. Edit1 is emptied, though, so a caller that still needs the typed card
    // has to keep a copy.
    ComboBox2->setCurrentIndex(-1);
    // Edit12 is among these, so an opinion typed but not saved is gone as soon as another number
    // is chosen or typed.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12})
        e->clear();
    for (CurrencyEdit* e : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, CurrencyEdit4, CurrencyEdit5, CurrencyEdit6,
                            CurrencyEdit7, CurrencyEdit8, CurrencyEdit9, CurrencyEdit10})
        e->setValue(Money());
    for (DateEdit* e : {DateEdit3, DateEdit4, DateEdit5, DateEdit6})
        e->setDate(QDate());
    Label7->clear();
    for (QCheckBox* flag : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        flag->setChecked(false);
    Memo1->clear();
    showCosts(Money(), Money(), Money());
    // The lists are reopened on the sentinel, not just closed, so the datasets stay open while the
    // form shows no order.
    openGrids(kEmptyGridSentinel);
}

void TshddForm::openGrids(const QString& customerNo)
{
    // All four queries take the number under the same parameter name, khbh. Each is closed first
    // and opened last so that it runs again with the new value; setting the parameter alone
    // wouldn't refresh the rows.
    for (DataSet* ds : {&DM().ADOQ_txspkhbhxx, &DM().ADOQ_thspkhbhxx, &DM().ADOQ_zjspkhbhxx, &DM().ADOQ_jkmxkhbhxx}) {
        ds->close();
        ds->setParam(QStringLiteral("khbh"), customerNo);
        ds->open();
    }
}

// Shows the total it is given and doesn't add up the other two, so the caller must pass a matching
// one. With no order the labels keep their captions and show zero amounts.
void TshddForm::showCosts(Money package, Money extra, Money total)
{
    Label35->setText(kPackageCost + package.text());
    Label36->setText(kExtraCost + extra.text());
    Label37->setText(kTotalCost + total.text());
}

// The numbers found go into 审核入口 as they came; the last one, the newest order, is loaded.
void TshddForm::listNumbers(const QStringList& numbers)
{
    {
        // Clearing, filling and selecting would each be able to emit currentTextChanged and load
        // an order on the way. With the signals held back, the one call at the end does a single
        // load.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(numbers);
        // Three numbers select index 2. An empty list gives -1, which means no selection.
        ComboBox1->setCurrentIndex(static_cast<int>(numbers.size()) - 1);
        // An editable box can hold text that belongs to no item, so the text is emptied explicitly
        // when nothing was found.
        if (numbers.isEmpty())
            ComboBox1->setEditText(QString());
    }
    // Called directly, so the order is reloaded even when the box ends up with the same number as
    // before, a case in which no change signal would come. With an empty box it only clears the
    // form.
    ComboBox1Change();
}

void TshddForm::BitBtn1Click()
{
    // Filled in by ReadReviewPeriod and used only when that returns no refusal. A refused period
    // leaves the order on display as it was.
    ReviewPeriod period;
    if (auto r = ReadReviewPeriod(DateEdit1->text(), DateEdit2->text(), period)) {
        refuse(this, *r);
        return;
    }
    const QStringList numbers = OrdersBookedIn(period);
    if (!numbers.isEmpty()) {
        listNumbers(numbers);
        return;
    }
    // Empties the form before the message appears, so the previous order isn't left standing as if
    // it were the result of this search.
    listNumbers({});
    ui::warn(this, ReviewText::NoOrderInPeriod);
}

void TshddForm::BitBtn2Click()
{
    // A copy is needed because listNumbers leads to clearOrder, which empties Edit1. After a
    // successful search the field is refilled from the loaded order; after a failed one it is
    // restored from this copy.
    const QString card = Edit1->text().trimmed();
    if (card.isEmpty()) {
        refuse(this, Refusal{ReviewText::CardEmpty, Icon::Error, QStringLiteral("Edit1"), {}});
        return;
    }
    const QStringList numbers = OrdersOfCard(card);
    if (!numbers.isEmpty()) {
        listNumbers(numbers);
        return;
    }
    listNumbers({});
    Edit1->setText(card);  // the card stays for correcting
    refuse(this, Refusal{ReviewText::CardUnknown, Icon::Exclamation, QStringLiteral("Edit1"), {}});
}

void TshddForm::ComboBox1Change()
{
    // Comes before the lookup, so a number without an order shows empty fields and not those of
    // the last one. Typing "1023" key by key runs this slot four times, for "1", "10", "102" and
    // "1023", each with its own queries.
    clearOrder();
    const QString no = ComboBox1->currentText();
    if (no.isEmpty())
        return;
    if (const auto order = DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), no}})) {
        const Record& o = *order;
        // Setting the text from code doesn't emit returnPressed, so showing the order's card
        // doesn't start a card search.
        Edit1->setText(o.text(QStringLiteral("会员编号")));
        Label7->setText(o.text(QStringLiteral("手工编号")));
        CurrencyEdit1->setValue(o.money(QStringLiteral("应收款")));
        CurrencyEdit2->setValue(o.money(QStringLiteral("已收款")));
        CurrencyEdit3->setValue(o.money(QStringLiteral("欠款")));
        Edit2->setText(o.text(QStringLiteral("男宾姓名")));
        Edit3->setText(o.text(QStringLiteral("女宾姓名")));
        Edit4->setText(o.text(QStringLiteral("套系名称")));
        CurrencyEdit4->setValue(o.money(QStringLiteral("套系价格")));
        // Written without countText, so a package count of 0 appears as "0", while the three
        // counts further down stay empty at 0.
        Edit5->setText(QString::number(o.integer(QStringLiteral("套系张数"))));
        DateEdit3->setDate(o.date(QStringLiteral("拍照时间")));
        DateEdit4->setDate(o.date(QStringLiteral("结婚日期")));
        DateEdit5->setDate(o.date(QStringLiteral("选片时间")));
        DateEdit6->setDate(o.date(QStringLiteral("取件时间")));
        Edit6->setText(countText(o, QStringLiteral("拍照张数")));
        Edit7->setText(countText(o, QStringLiteral("选片张数")));
        Edit8->setText(countText(o, QStringLiteral("赠送张数")));
        Edit9->setText(o.text(QStringLiteral("制单人")));
        Edit10->setText(o.text(QStringLiteral("二次制单")));
        CurrencyEdit5->setValue(o.money(QStringLiteral("套系打折")));
        CurrencyEdit6->setValue(o.money(QStringLiteral("预约收款")));
        CurrencyEdit7->setValue(o.money(QStringLiteral("套系补款")));
        CurrencyEdit8->setValue(o.money(QStringLiteral("选片收款")));
        CurrencyEdit9->setValue(o.money(QStringLiteral("取件收款")));
        CurrencyEdit10->setValue(o.money(QStringLiteral("补款总额")));
        CheckBox1->setChecked(o.boolean(QStringLiteral("预约")));
        CheckBox2->setChecked(o.boolean(QStringLiteral("拍照")));
        CheckBox3->setChecked(o.boolean(QStringLiteral("选片")));
        CheckBox4->setChecked(o.boolean(QStringLiteral("取件")));
        Edit11->setText(o.text(QStringLiteral("推荐人员")));
        Memo1->setPlainText(o.text(QStringLiteral("备注信息")));
        Edit12->setText(o.text(QStringLiteral("审核意见")));
        // findText gives -1 for a name that isn't in the staff list, and the box then shows no
        // reviewer instead of someone else's name.
        ComboBox2->setCurrentIndex(ComboBox2->findText(o.text(QStringLiteral("审核人"))));
    }
    // Goods and payments follow the number whether or not an order has it.
    const GoodsCost cost = OrderGoodsCost(no);
    // clearOrder has just opened the lists on the sentinel; this opens them again on the real
    // number. That makes two openings for each load.
    openGrids(no);
    showCosts(cost.package, cost.extra, cost.total());
}

void TshddForm::BitBtn3Click()
{
    // The number is taken from the box, not from a remembered record. The two agree because every
    // change of the box's text reloads the form. A refusal leaves the opinion and the name as
    // entered, for correcting.
    if (auto r = SaveReview(ComboBox1->currentText(), Edit12->text(), ComboBox2->currentText())) {
        refuse(this, *r);
        return;
    }
    ui::warn(this, ReviewText::Saved);
}

// Closes the datasets behind the four lists. It can run twice for one closing, so it must stay
// harmless when they are closed already. The next opening gets them back through Prepare and
// clearOrder.
void TshddForm::FormClose()
{
    for (DataSet* ds : {&DM().ADOQ_txspkhbhxx, &DM().ADOQ_thspkhbhxx, &DM().ADOQ_zjspkhbhxx, &DM().ADOQ_jkmxkhbhxx})
        ds->close();
}

// accept and reject both end here, Escape included, so the datasets are closed however the dialog
// is ended by those routes.
void TshddForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TshddForm::closeEvent(QCloseEvent* e)
{
    // Closing from the title bar arrives here first; for a visible dialog QDialog::closeEvent then
    // calls reject, which reaches done and runs FormClose a second time.
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
