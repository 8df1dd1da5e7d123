/*
 * Runs the dress rental and sale window: an order page that is filled, checked, saved and printed,
 * and query pages that read their lists from datasets in DM(). Prepare() has to run before the
 * window is shown, because it fetches the next number, fills the combo boxes and clears the page.
 * From then on IsNewOrder and LoadedCustomerNo say which order the page stands for, and page()
 * turns the fields into the DressOrderPage that is checked, saved and printed. The datasets live
 * outside the window, so closing it also closes them.
 */
#include "ThsczForm.h"

#include "CustomerNumbers.h"
#include "DialogLayout.h"
#include "DressReceipts.h"
#include "DressStock.h"
#include "EntryKit.h"
#include "FunctionRights.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "PhotoForm.h"
#include "Refuse.h"
#include "ThskszForm.h"
#include "ThszsbkForm.h"
#include "Ui.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(ThsczForm, hsczForm)

namespace {

// Has to fit the input mask in timeEdit(): two digits each for hours, minutes and seconds, with
// colons between.
const QString kDefaultTime = QStringLiteral("08:00:00");

// Makes a time field whose mask fixes the colons and takes digits only. The mask checks the shape
// and not the range of a time. An emptied field still returns its colons as text, so testing the
// text for emptiness does not tell whether a time was entered.
QLineEdit* timeEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setInputMask(QStringLiteral("99:99:99"));
    e->setFixedWidth(70);
    return e;
}

// A date field as a query parameter and as the page holds it: the date it shows, or its text as typed.
QString dateFieldText(const DateEdit* d)
{
    // An empty field gives a null string, which keeps "no date" apart from text that is not a
    // date.
    if (d->isEmpty())
        return QString();
    const QDate day = d->date();
    // Text that does not form a date is passed on trimmed instead of being dropped, so the order
    // check and the queries receive what was typed.
    return day.isValid() ? dateText(day) : d->text().trimmed();
}

} // namespace

// Builds both groups of pages first, because the connections below use the widget pointers those
// methods set. No data is read here; that is left to Prepare().
ThsczForm::ThsczForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("hsczForm"));
    setWindowTitle(QStringLiteral("婚纱租售"));

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    buildOrderPage();
    buildQueryPages();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(PageControl1);
    resize(900, 580);

    // Rental is added first, so it has index 0, the entry resetOrderPage() selects. The texts come
    // from DressOrderText because the price choice compares against them and LoadOrder() looks up
    // a stored state by its text.
    ComboBox2->addItems({DressOrderText::Rental, DressOrderText::Sale});

    // QComboBox::activated fires only when the user picks an entry, not on setCurrentIndex(). Code
    // can therefore refill or preselect the combo boxes without loading an order or replacing a
    // price; with currentIndexChanged, LoadOrder() would set off ComboBox2Change().
    wire(ComboBox1, &QComboBox::activated, this, &ThsczForm::ComboBox1Change);
    wire(ComboBox2, &QComboBox::activated, this, &ThsczForm::ComboBox2Change);
    wire(BitBtn1, &QPushButton::clicked, this, &ThsczForm::BitBtn1Click);
    wire(SpeedButton1, &QToolButton::clicked, this, &ThsczForm::SpeedButton1Click);
    wire(SpeedButton2, &QToolButton::clicked, this, &ThsczForm::SpeedButton2Click);
    wire(BitBtn2, &QPushButton::clicked, this, &ThsczForm::BitBtn2Click);
    wire(BitBtn4, &QPushButton::clicked, this, &ThsczForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &ThsczForm::BitBtn5Click);
    wire(BitBtn13, &QPushButton::clicked, this, &ThsczForm::BitBtn13Click);
    wire(BitBtn3, &QPushButton::clicked, this, &ThsczForm::BitBtn3Click);
    wire(BitBtn11, &QPushButton::clicked, this, &ThsczForm::BitBtn11Click);
    wire(BitBtn8, &QPushButton::clicked, this, &ThsczForm::BitBtn8Click);
    wire(N1, &QAction::triggered, this, &ThsczForm::N1Click);
    wire(N2, &QAction::triggered, this, &ThsczForm::N2Click);
    // The close buttons of all pages go through reject(), which ends in done() and so releases the
    // datasets.
    for (QPushButton* close : {BitBtn6, BitBtn14, BitBtn7, BitBtn12, BitBtn9})
        wire(close, &QPushButton::clicked, this, [this] { reject(); });
    // The dress code is checked when the field loses the focus, which eventFilter() watches for.
    Edit6->installEventFilter(this);
    // Connected after the pages are added, so adding the first tab does not reach openListOf().
    wire(PageControl1, &QTabWidget::currentChanged, this, [this](int index) { openListOf(PageControl1->widget(index)); });

    EnterAsTab(this, true);
    FocusHighlight({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, MaskEdit1, MaskEdit2, DateEdit1, DateEdit2, DateEdit3,
                    DateEdit4, CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, CurrencyEdit4, CurrencyEdit5, CurrencyEdit6});
    // Only fields that take free text are listed; times, dates and amounts are left out.
    FollowInputMethod({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Memo1});
}

// Creates the widgets of the order page, then lays them out. The object names matter beyond
// styling: the refusals in this class name the field concerned by the same strings, such as Edit6
// or ComboBox3, so renaming a widget means changing both places.
void ThsczForm::buildOrderPage()
{
    TabSheet1 = addPage(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("婚纱租售"));
    QWidget* p = TabSheet1;

    auto* help = new QLabel(QStringLiteral("说明：婚纱出租的试穿、取件、还件三个环节都在本页办理，到了哪个环节就填写哪个环节的内容并保存，"
                                           "还没有到的环节先空着；试穿不合身、需要修改等情况请写在流程备注里。"),
                            p);
    help->setObjectName(QStringLiteral("Label1"));
    help->setWordWrap(true);
    help->setFrameShape(QFrame::StyledPanel);
    help->setStyleSheet(QStringLiteral("QLabel { color: navy; padding: 4px; }"));

    ComboBox1 = makeComboBox(p, QStringLiteral("ComboBox1"), 150);
    Edit1 = makeEdit(p, QStringLiteral("Edit1"), false, 120);
    BitBtn1 = makeButton(p, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    Edit2 = makeEdit(p, QStringLiteral("Edit2"), false, 150);
    Edit3 = makeEdit(p, QStringLiteral("Edit3"), false, 150);
    Edit4 = makeEdit(p, QStringLiteral("Edit4"), false, 150);
    Edit5 = makeEdit(p, QStringLiteral("Edit5"), false, 220);
    ComboBox2 = makeComboBox(p, QStringLiteral("ComboBox2"));
    Edit6 = makeEdit(p, QStringLiteral("Edit6"), false, 110);
    SpeedButton1 = named(new QToolButton(p), QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("…"));
    SpeedButton1->setToolTip(QStringLiteral("选择婚纱"));
    SpeedButton2 = named(new QToolButton(p), QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("婚纱照片"));
    DateEdit1 = makeDateEdit(p, QStringLiteral("DateEdit1"), 110);
    DateEdit2 = makeDateEdit(p, QStringLiteral("DateEdit2"), 110);
    DateEdit3 = makeDateEdit(p, QStringLiteral("DateEdit3"), 110);
    MaskEdit1 = timeEdit(p, "MaskEdit1");
    DateEdit4 = makeDateEdit(p, QStringLiteral("DateEdit4"), 110);
    MaskEdit2 = timeEdit(p, "MaskEdit2");
    Edit7 = makeEdit(p, QStringLiteral("Edit7"), false, 150);
    CurrencyEdit1 = makeMoneyEdit(p, QStringLiteral("CurrencyEdit1"), 110);
    CurrencyEdit2 = makeMoneyEdit(p, QStringLiteral("CurrencyEdit2"), 110);
    CurrencyEdit3 = makeMoneyEdit(p, QStringLiteral("CurrencyEdit3"), 110);
    CurrencyEdit4 = makeMoneyEdit(p, QStringLiteral("CurrencyEdit4"), 110);
    CurrencyEdit5 = makeMoneyEdit(p, QStringLiteral("CurrencyEdit5"), 110);
    CurrencyEdit6 = makeMoneyEdit(p, QStringLiteral("CurrencyEdit6"), 110);
    Label22 = makeCaption(p, QStringLiteral("实际租价："));
    Label22->setObjectName(QStringLiteral("Label22"));
    ComboBox3 = makeComboBox(p, QStringLiteral("ComboBox3"), 110);
    Memo1 = named(new QPlainTextEdit(p), QStringLiteral("Memo1"));
    Memo1->setFixedHeight(60);
    CheckBox1 = named(new QCheckBox(QStringLiteral("还件"), p), QStringLiteral("CheckBox1"));
    BitBtn2 = makeButton(p, QStringLiteral("BitBtn2"), QStringLiteral("保存"));
    BitBtn4 = makeButton(p, QStringLiteral("BitBtn4"), QStringLiteral("退单"));
    BitBtn5 = makeButton(p, QStringLiteral("BitBtn5"), QStringLiteral("打印"));
    BitBtn6 = makeButton(p, QStringLiteral("BitBtn6"), QStringLiteral("关闭"));

    auto* dressCaption = makeCaption(p, QStringLiteral("婚纱编号："));
    dressCaption->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    auto row = [](const QList<QWidget*>& widgets) { return leftAlignedRow(widgets, 4); };

    // Each grid row holds up to two pairs of caption and field, in columns 0 and 1 and columns 2
    // and 3. Lines that need the full width span columns 1 to 3. The row counter r is advanced by
    // hand, so a new line can be put in without renumbering those below it.
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(8);
    int r = 0;
    g->addWidget(makeCaption(p, QStringLiteral("客户编号：")), r, 0);
    auto* numberLine = row({ComboBox1});
    // A spacing counts as a layout item. With ComboBox1 at 0 and the gap at 1, the label goes to
    // 2, the card field to 3 and the button to 4, ahead of anything leftAlignedRow() put after the
    // combo box.
    numberLine->insertSpacing(1, 40);
    numberLine->insertWidget(2, new QLabel(QStringLiteral("从约单调入客户信息，请输入会员卡号："), p));
    numberLine->insertWidget(3, Edit1);
    numberLine->insertWidget(4, BitBtn1);
    g->addLayout(numberLine, r, 1, 1, 3);
    ++r;
    g->addWidget(makeCaption(p, QStringLiteral("男宾姓名：")), r, 0);
    g->addWidget(Edit2, r, 1);
    g->addWidget(makeCaption(p, QStringLiteral("女宾姓名：")), r, 2);
    g->addWidget(Edit3, r, 3);
    ++r;
    g->addWidget(makeCaption(p, QStringLiteral("女宾手机：")), r, 0);
    g->addWidget(Edit4, r, 1);
    g->addWidget(makeCaption(p, QStringLiteral("联系地址：")), r, 2);
    g->addWidget(Edit5, r, 3);
    ++r;
    g->addWidget(makeCaption(p, QStringLiteral("租售状态：")), r, 0);
    g->addLayout(row({ComboBox2}), r, 1);
    g->addWidget(dressCaption, r, 2);
    g->addLayout(row({Edit6, SpeedButton1, SpeedButton2}), r, 3);
    ++r;
    g->addWidget(makeCaption(p, QStringLiteral("试穿时间：")), r, 0);
    g->addLayout(row({DateEdit1}), r, 1);
    g->addWidget(makeCaption(p, QStringLiteral("结婚时间：")), r, 2);
    g->addLayout(row({DateEdit2}), r, 3);
    ++r;
    g->addWidget(makeCaption(p, QStringLiteral("取件时间：")), r, 0);
    g->addLayout(row({DateEdit3, MaskEdit1}), r, 1);
    g->addWidget(makeCaption(p, QStringLiteral("还件：")), r, 2);
    g->addLayout(row({DateEdit4, MaskEdit2}), r, 3);
    ++r;
    g->addWidget(makeCaption(p, QStringLiteral("修改尺寸：")), r, 0);
    g->addWidget(Edit7, r, 1);
    g->addWidget(makeCaption(p, QStringLiteral("押金")), r, 2);
    g->addLayout(row({CurrencyEdit1}), r, 3);
    ++r;
    g->addWidget(makeCaption(p, QStringLiteral("返还押金：")), r, 0);
    g->addLayout(row({CurrencyEdit2}), r, 1);
    g->addWidget(makeCaption(p, QStringLiteral("一次交款：")), r, 2);
    g->addLayout(row({CurrencyEdit3}), r, 3);
    ++r;
    g->addWidget(makeCaption(p, QStringLiteral("二次交款：")), r, 0);
    g->addLayout(row({CurrencyEdit4}), r, 1);
    g->addWidget(makeCaption(p, QStringLiteral("三次交款：")), r, 2);
    g->addLayout(row({CurrencyEdit5}), r, 3);
    ++r;
    g->addWidget(Label22, r, 0);
    g->addLayout(row({CurrencyEdit6}), r, 1);
    g->addWidget(makeCaption(p, QStringLiteral("门市负责：")), r, 2);
    g->addLayout(row({ComboBox3}), r, 3);
    ++r;
    g->addWidget(makeCaption(p, QStringLiteral("流程备注：")), r, 0, Qt::AlignRight | Qt::AlignTop);
    g->addWidget(Memo1, r, 1, 1, 3);
    ++r;
    auto* note = new QLabel(QStringLiteral("（还件就打勾，如果没有还件就不打）"), p);
    g->addLayout(row({CheckBox1, note}), r, 1, 1, 3);
    // Both field columns take the spare width equally, while the caption columns keep their
    // natural size.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);


    // This layout is installed on the page itself; the grid was created without a parent and gets
    // its owner when it is added here.
    auto* v = new QVBoxLayout(p);
    v->addWidget(help);
    v->addSpacing(6);
    v->addLayout(g);
    v->addStretch();
    v->addLayout(centredButtonRow({BitBtn2, BitBtn4, BitBtn5, BitBtn6}, 12));
}

// Creates the query pages and ties each grid to its dataset in DM(). Nothing is opened here:
// Prepare() opens the two statistics queries, and openListOf() the name and schedule lists.
void ThsczForm::buildQueryPages()
{
    // The page's bar of controls above what it lists.
    auto bar = [](QWidget* p, const QList<QWidget*>& widgets) {
        // The new layout becomes the page's own layout, so the helper can be used once per page.
        // It is returned so that the caller can add notes and the grid below the controls.
        auto* v = new QVBoxLayout(p);
        v->addLayout(leftAlignedRow(widgets, -1));
        return v;
    };

    TabSheet2 = addPage(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("按姓名查询"));
    Edit8 = makeEdit(TabSheet2, QStringLiteral("Edit8"), false, 150);
    BitBtn13 = makeButton(TabSheet2, QStringLiteral("BitBtn13"), QStringLiteral("查询"));
    BitBtn14 = makeButton(TabSheet2, QStringLiteral("BitBtn14"), QStringLiteral("关闭"));
    // Widths are given by column position. A change in the order or number of the query's columns
    // needs the same change in this list, and likewise for the other grids.
    DBGrid1 = makeGrid(TabSheet2, QStringLiteral("DBGrid1"), &DM().ADODS_hszsxmcx,
                       {0, 70, 70, 70, 80, 100, 90, 70, 70, 70, 120, 120, 90, 70, 70, 70, 70, 70, 70, 70, 70, 150, 50});
    DBGrid1->setToolTip(QStringLiteral("点击右键补打帐单"));
    bar(TabSheet2, {new QLabel(QStringLiteral("宾客姓名："), TabSheet2), Edit8, BitBtn13, BitBtn14})->addWidget(DBGrid1, 1);
    PopupMenu2 = named(new QMenu(this), QStringLiteral("PopupMenu2"));
    N2 = named(PopupMenu2->addAction(QStringLiteral("补打帐单")), QStringLiteral("N2"));

    TabSheet3 = addPage(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("礼服查询"));
    Edit9 = makeEdit(TabSheet3, QStringLiteral("Edit9"), false, 150);
    BitBtn3 = makeButton(TabSheet3, QStringLiteral("BitBtn3"), QStringLiteral("查询"));
    BitBtn7 = makeButton(TabSheet3, QStringLiteral("BitBtn7"), QStringLiteral("关闭"));
    DBGrid2 = makeGrid(TabSheet3, QStringLiteral("DBGrid2"), &DM().ADODS_hszslfcx,
                       {70, 70, 70, 80, 100, 90, 70, 70, 70, 120, 120});
    auto* schedule = bar(TabSheet3, {new QLabel(QStringLiteral("礼服名称："), TabSheet3), Edit9, BitBtn3, BitBtn7});
    auto* scheduleNote = new QLabel(QStringLiteral("说明：在婚纱开始出租前请到这里查看一下，欲出租的婚纱或\n"
                                                   "礼服与下面的客户在时间上是否有冲突，如果没有才可以出租。"),
                                    TabSheet3);
    scheduleNote->setStyleSheet(QStringLiteral("QLabel { color: navy; }"));
    schedule->addWidget(scheduleNote);
    schedule->addWidget(DBGrid2, 1);

    TabSheet4 = addPage(PageControl1, QStringLiteral("TabSheet4"), QStringLiteral("礼服金额统计"));
    DateEdit5 = makeDateEdit(TabSheet4, QStringLiteral("DateEdit5"), 110);
    DateEdit6 = makeDateEdit(TabSheet4, QStringLiteral("DateEdit6"), 110);
    BitBtn11 = makeButton(TabSheet4, QStringLiteral("BitBtn11"), QStringLiteral("开始统计"));
    BitBtn12 = makeButton(TabSheet4, QStringLiteral("BitBtn12"), QStringLiteral("关闭"));
    DBGrid3 = makeGrid(TabSheet4, QStringLiteral("DBGrid3"), &DM().ADOQ_hszsjetj, {200, 200, 200}, {QStringLiteral("总金额")});
    bar(TabSheet4, {new QLabel(QStringLiteral("查询日期："), TabSheet4), DateEdit5, new QLabel(QStringLiteral("至"), TabSheet4),
                    DateEdit6, BitBtn11, BitBtn12})
        ->addWidget(DBGrid3, 1);

    TabSheet5 = addPage(PageControl1, QStringLiteral("TabSheet5"), QStringLiteral("欠款查询"));
    DateEdit7 = makeDateEdit(TabSheet5, QStringLiteral("DateEdit7"), 110);
    DateEdit8 = makeDateEdit(TabSheet5, QStringLiteral("DateEdit8"), 110);
    BitBtn8 = makeButton(TabSheet5, QStringLiteral("BitBtn8"), QStringLiteral("开始统计"));
    BitBtn9 = makeButton(TabSheet5, QStringLiteral("BitBtn9"), QStringLiteral("关闭"));
    DBGrid4 = makeGrid(TabSheet5, QStringLiteral("DBGrid4"), &DM().ADOQ_hszsqkcx,
                       {0, 70, 70, 70, 80, 100, 90, 70, 60, 50, 120, 120, 70, 70, 70, 70, 70, 70, 70});
    auto* arrearsNote = new QLabel(QStringLiteral("注：欠款客户点击右键补款。"), TabSheet5);
    arrearsNote->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    bar(TabSheet5, {new QLabel(QStringLiteral("查询日期："), TabSheet5), DateEdit7, new QLabel(QStringLiteral("至"), TabSheet5),
                    DateEdit8, BitBtn8, BitBtn9, arrearsNote})
        ->addWidget(DBGrid4, 1);
    PopupMenu1 = named(new QMenu(this), QStringLiteral("PopupMenu1"));
    N1 = named(PopupMenu1->addAction(QStringLiteral("客户补款")), QStringLiteral("N1"));

    // The column is chosen by position, so this number has to follow any change to the columns of
    // the arrears query.
    setColumnTextColour(DBGrid4, 8, Qt::red);

    for (auto [view, menu] : {std::pair{DBGrid1, PopupMenu2}, std::pair{DBGrid4, PopupMenu1}}) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // Plain copies of the two pointers, because C++17 does not let a lambda capture structured
        // bindings.
        QMenu* m = menu;
        QTableView* v = view;
        // For a scroll area such as QTableView the position arrives in viewport coordinates.
        // Mapping it from the view itself would shift the menu by the size of the headers.
        wire(view, &QWidget::customContextMenuRequested, this,
             [m, v](const QPoint& at) { m->popup(v->viewport()->mapToGlobal(at)); });
    }
}

// ---------------------------------------------------------------- opening

void ThsczForm::OpenFrom(QWidget*)
{
    // Prepare() comes before the modal loop, so the window does not appear with the state of an
    // earlier use.
    ThsczForm* w = hsczForm();
    w->Prepare();
    ui::execModal(w);
}

// Brings the window to the state of a fresh opening. The order of the first steps counts:
// fillOrderList() appends NewOrderNumber, so the number has to be known by then, and the staff
// list is filled before resetAfterOpening() clears its selection.
void ThsczForm::Prepare()
{
    NewOrderNumber = NextCustomerNumber(DressOrderText::Table, DressOrderText::Prefix);
    fillOrderList();
    FillStaffList(ComboBox3);
    resetAfterOpening();

    // The name and schedule lists hold every order: they are read when their page is first shown,
    // so that the window opens at once on a file of many years.
    for (DataSet* ds : {&DM().ADODS_hszsxmcx, &DM().ADODS_hszslfcx}) {
        // The filter is taken off before closing, so that a name searched for last time does not
        // narrow the list when it is next opened.
        ds->setFiltered(false);
        ds->close();
    }
    // The statistics queries are opened at once with the same sentinel date at both ends, so their
    // grids are bound to an open result before a period is chosen. The query buttons later replace
    // both parameters.
    for (DataSet* ds : {&DM().ADOQ_hszsjetj, &DM().ADOQ_hszsqkcx}) {
        ds->close();
        ds->setParam(QStringLiteral("time1"), dateText(emptyGridSentinelDate()));
        ds->setParam(QStringLiteral("time2"), dateText(emptyGridSentinelDate()));
        ds->open();
    }
    for (QTableView* view : {DBGrid3, DBGrid4})
        CentreColumnTitles(view);

    // Matches the selection fillOrderList() just made, the new number. The two fields change
    // together: a new order has IsNewOrder set and an empty LoadedCustomerNo, a loaded one the
    // reverse.
    IsNewOrder = true;
    LoadedCustomerNo.clear();
    // Done after the lists are closed. The first tab is the order page, for which openListOf() has
    // no entry, so this does not open them again.
    PageControl1->setCurrentIndex(0);
}

void ThsczForm::OpenOrderFromCalendar(const QString& customerNo)
{
    // Must come before LoadOrder(), since it empties the page and marks it as a new order.
    Prepare();
    // The combo box holds only the open orders and the new number. For any other order findText()
    // gives -1 and nothing is selected, but the page still knows its order through
    // LoadedCustomerNo. Setting the index does not run ComboBox1Change(), so the order is loaded
    // explicitly.
    ComboBox1->setCurrentIndex(ComboBox1->findText(customerNo));
    LoadOrder(customerNo);
    ui::execModal(this);
}

// Rebuilds the number list with the new number last and selected. With two open orders they take
// indexes 0 and 1, and the new number index 2, which is count() - 1. NewOrderNumber must already
// be up to date.
void ThsczForm::fillOrderList()
{
    ComboBox1->clear();
    for (const Record& open : DM().ADODS_hszswjkh.all())
        ComboBox1->addItem(open.text(QStringLiteral("客户编号")));
    ComboBox1->addItem(NewOrderNumber);
    ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
}

// Clears the entry fields but leaves ComboBox1, IsNewOrder and LoadedCustomerNo alone.
// ComboBox1Change() relies on that: it calls this first and reads the chosen number afterwards.
void ThsczForm::resetOrderPage()
{
    ComboBox2->setCurrentIndex(0);
    ComboBox3->setCurrentIndex(-1);
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7})
        e->clear();
    Memo1->clear();
    // The try-on date starts as today; the wedding, pickup and return dates start empty because
    // those stages may still lie ahead.
    DateEdit1->setDate(ui::today());
    for (DateEdit* d : {DateEdit2, DateEdit3, DateEdit4})
        d->setDate(QDate());
    MaskEdit1->setText(kDefaultTime);
    MaskEdit2->setText(kDefaultTime);
    for (CurrencyEdit* e : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, CurrencyEdit4, CurrencyEdit5, CurrencyEdit6})
        e->setValue(Money());
    CheckBox1->setChecked(false);
}

// Clears the query pages' inputs as well as the order page. It runs on opening and again after a
// save, so a period picked on the statistics pages goes back to the default then.
void ThsczForm::resetAfterOpening()
{
    resetOrderPage();
    Edit8->clear();
    Edit9->clear();
    const QDate today = ui::today();
    // The default period runs from the first of the current month to today: on 17 May it covers 1
    // May to 17 May.
    DateEdit5->setDate(QDate(today.year(), today.month(), 1));
    DateEdit7->setDate(QDate(today.year(), today.month(), 1));
    DateEdit6->setDate(today);
    DateEdit8->setDate(today);
    // Fits the rental state that resetOrderPage() has just selected.
    Label22->setText(QStringLiteral("实际租价："));
}

void ThsczForm::setPriceCaption()
{
    Label22->setText(ComboBox2->currentText() == DressOrderText::Sale ? QStringLiteral("实际售价：")
                                                                      : QStringLiteral("实际租价："));
}

// ---------------------------------------------------------------- the order page

void ThsczForm::ComboBox1Change()
{
    // Cleared before the choice is looked at, because LoadOrder() leaves early when no row is
    // found; without this the previous customer's details would stay on the page under another
    // number.
    resetOrderPage();
    const QString chosen = ComboBox1->currentText();
    if (chosen == NewOrderNumber) {
        IsNewOrder = true;
        LoadedCustomerNo.clear();
        return;
    }
    LoadOrder(chosen);
}

void ThsczForm::LoadOrder(const QString& customerNo)
{
    // Set before the lookup, so the page counts as an existing order under this number even when
    // no row comes back.
    IsNewOrder = false;
    LoadedCustomerNo = customerNo;
    const auto order = DM().ADOQ_hszskhbhxx.first({{QStringLiteral("khbh"), customerNo}});
    if (!order)
        return;
    const Record& o = *order;
    Edit2->setText(o.text(QStringLiteral("男宾姓名")));
    Edit3->setText(o.text(QStringLiteral("女宾姓名")));
    Edit4->setText(o.text(QStringLiteral("女宾手机")));
    Edit5->setText(o.text(QStringLiteral("联系地址")));
    Edit6->setText(o.text(QStringLiteral("婚纱编号")));
    Edit7->setText(o.text(QStringLiteral("修改尺寸")));
    Memo1->setPlainText(o.text(QStringLiteral("流程备注")));
    const int state = ComboBox2->findText(o.text(QStringLiteral("租售状态")));
    // A stored state that is not in the list leaves the current selection in place. The staff
    // member below is treated differently: an unknown name gives -1, which leaves no entry
    // selected.
    if (state >= 0)
        ComboBox2->setCurrentIndex(state);
    ComboBox3->setCurrentIndex(ComboBox3->findText(o.text(QStringLiteral("门市负责"))));
    CurrencyEdit1->setValue(o.money(QStringLiteral("押金")));
    CurrencyEdit2->setValue(o.money(QStringLiteral("返还押金")));
    CurrencyEdit3->setValue(o.money(QStringLiteral("一次交款")));
    CurrencyEdit4->setValue(o.money(QStringLiteral("二次交款")));
    CurrencyEdit5->setValue(o.money(QStringLiteral("三次交款")));
    CurrencyEdit6->setValue(o.money(QStringLiteral("实际价格")));
    if (!o.isNull(QStringLiteral("试穿时间")))
        DateEdit1->setDate(o.date(QStringLiteral("试穿时间")));
    if (!o.isNull(QStringLiteral("结婚时间")))
        DateEdit2->setDate(o.date(QStringLiteral("结婚时间")));
    // Pickup and return are each stored in one column but shown in a date field and a time field.
    // A null column is skipped, which leaves the empty date and 08:00:00 from resetOrderPage().
    const std::pair<const char*, std::pair<DateEdit*, QLineEdit*>> moments[] = {
        {"取件时间", {DateEdit3, MaskEdit1}}, {"还件时间", {DateEdit4, MaskEdit2}}};
    for (const auto& [column, fields] : moments) {
        const QString name = QString::fromUtf8(column);
        if (o.isNull(name))
            continue;
        const QString stored = o.text(name);
        fields.first->setDate(o.date(name));
        // The time is cut out by position, after ten characters of date and one separator:
        // "2024-05-01 09:30:00" gives "09:30:00". A value without a readable time shows 00:00:00,
        // not the default of a new order.
        const QTime time = QTime::fromString(stored.mid(11, 8), QStringLiteral("hh:mm:ss"));
        fields.second->setText((time.isValid() ? time : QTime(0, 0)).toString(QStringLiteral("hh:mm:ss")));
    }
    CheckBox1->setChecked(o.boolean(QStringLiteral("还件")));
}

// Takes a snapshot of the fields without checking them; BitBtn2Click() passes it to
// CheckDressOrder() before saving.
DressOrderPage ThsczForm::page() const
{
    DressOrderPage p;
    // The number comes from LoadedCustomerNo and not from ComboBox1, which may have no selection
    // for an order opened from the calendar. For a new order it stays empty, and SaveDressOrder()
    // returns the number to print.
    p.customerNo = IsNewOrder ? QString() : LoadedCustomerNo;
    p.groomName = Edit2->text();
    p.brideName = Edit3->text();
    p.brideMobile = Edit4->text();
    p.address = Edit5->text();
    p.state = ComboBox2->currentText();
    p.dressCode = Edit6->text();
    p.tryOnDate = dateFieldText(DateEdit1);
    p.weddingDate = dateFieldText(DateEdit2);
    p.pickupDate = dateFieldText(DateEdit3);
    p.pickupTime = MaskEdit1->text();
    p.returnDate = dateFieldText(DateEdit4);
    p.returnTime = MaskEdit2->text();
    p.alterations = Edit7->text();
    p.deposit = CurrencyEdit1->value();
    p.depositReturned = CurrencyEdit2->value();
    p.first = CurrencyEdit3->value();
    p.second = CurrencyEdit4->value();
    p.third = CurrencyEdit5->value();
    p.price = CurrencyEdit6->value();
    p.counterStaff = ComboBox3->currentText();
    p.remark = Memo1->toPlainText();
    p.returned = CheckBox1->isChecked();
    return p;
}

// Copies the couple's names, the bride's mobile and her address from the order found by member
// card. The other fields and the order's number stay as they are, so the import works on a new and
// on a loaded order.
void ThsczForm::BitBtn1Click()
{
    const QString card = Edit1->text().trimmed();
    if (card.isEmpty()) {
        refuse(this, Refusal{DressOrderText::CardEmpty, Icon::Error, QStringLiteral("Edit1"), {}});
        return;
    }
    const auto order = DM().ADOQ_hybhxx.first({{QStringLiteral("hybh"), card}});
    if (!order)
        return;
    Edit2->setText(order->text(QStringLiteral("男宾姓名")));
    Edit3->setText(order->text(QStringLiteral("女宾姓名")));
    Edit4->setText(order->text(QStringLiteral("女宾手机")));
    Edit5->setText(order->text(QStringLiteral("女宾通信地址")));
}

// Switching between rental and sale changes the caption and, if a dress code is entered, replaces
// the amount in CurrencyEdit6 with that dress's price for the chosen state. A dress with a 租价 of
// 300 and a 售价 of 2000 goes from 300 to 2000 on a change to sale. An unknown code is refused and
// the amount stays.
void ThsczForm::ComboBox2Change()
{
    setPriceCaption();
    const QString code = Edit6->text().trimmed();
    if (code.isEmpty())
        return;
    const auto dress = FindDress(code);
    if (!dress) {
        refuse(this, Refusal{DressOrderText::NoSuchDress, Icon::Exclamation, QStringLiteral("Edit6"), {}});
        return;
    }
    CurrencyEdit6->setValue(ComboBox2->currentText() == DressOrderText::Sale ? dress->money(QStringLiteral("售价"))
                                                                              : dress->money(QStringLiteral("租价")));
}

// Runs from eventFilter() when the dress field is left. An empty code is accepted silently, and a
// refused dress leaves the price untouched. Otherwise the price is taken from the dress again, so
// an agreed price has to be entered after the code.
void ThsczForm::Edit6Exit()
{
    const QString code = Edit6->text().trimmed();
    if (code.isEmpty())
        return;
    if (auto r = CheckDressAvailable(code, true)) {
        refuse(this, *r);
        return;
    }
    const auto dress = FindDress(code);
    CurrencyEdit6->setValue(ComboBox2->currentText() == DressOrderText::Sale ? dress->money(QStringLiteral("售价"))
                                                                              : dress->money(QStringLiteral("租价")));
}

// The right is checked before the picker is fetched. The picker gets the current rental or sale
// state, and nothing is read back from it here.
void ThsczForm::SpeedButton1Click()
{
    if (!CheckFunctionRight(QStringLiteral("婚纱库设置"), QStringLiteral("对不起，您无权进行婚纱库设置！"), this))
        return;
    ThskszForm* picker = hskszForm();
    picker->Open(1, ComboBox2->currentText());
    ui::execModal(picker);
}

void ThsczForm::SpeedButton2Click()
{
    const QString code = Edit6->text().trimmed();
    if (code.isEmpty()) {
        refuse(this, Refusal{DressOrderText::EnterDressCode, Icon::Exclamation, QStringLiteral("Edit6"), {}});
        return;
    }
    const auto dress = FindDress(code);
    // A code without a dress is handled like a dress without a photo: ShowPhoto() gets an empty
    // string together with the text for a missing photo.
    photoForm()->ShowPhoto(dress ? dress->text(QStringLiteral("照片")) : QString(), DressOrderText::NoPhoto, this);
}

void ThsczForm::BitBtn2Click()
{
    // Read once, so the check, the questions, the save and the receipt all work on the same values
    // even though the page is cleared further down.
    const DressOrderPage p = page();
    if (auto r = CheckDressOrder(p)) {
        refuse(this, *r);
        return;
    }
    // An empty question means there is nothing to ask. Here a yes stops the save, whereas for the
    // sale question below a no does.
    const QString owing = DressOwingQuestion(p);
    if (!owing.isEmpty() && ui::confirm(this, owing))
        return;  // the counter goes back to check the payments
    if (p.isSale() && !ui::confirm(this, DressOrderText::ConfirmSale))
        return;
    const QString saved = SaveDressOrder(p, IsNewOrder);
    // Uses the number returned by the save, because p.customerNo is empty for a new order.
    if (ui::confirm(this, DressOrderText::AskPrintOrder))
        ui::preview(this, DressReceiptFromPage(p, saved));

    // Ready for the next order; the name and schedule lists are read again when next shown.
    for (DataSet* ds : {&DM().ADODS_hszsxmcx, &DM().ADODS_hszslfcx})
        ds->close();
    // Fetched after the save, since the number offered so far may now belong to the order just
    // stored. fillOrderList() then appends the fresh one.
    NewOrderNumber = NextCustomerNumber(DressOrderText::Table, DressOrderText::Prefix);
    fillOrderList();
    resetAfterOpening();
    IsNewOrder = true;
    LoadedCustomerNo.clear();
}

// The super user check comes before the question, so other staff are turned away without being
// asked to confirm.
void ThsczForm::BitBtn4Click()
{
    if (!RequireSuperUser(DressOrderText::OnlySuperUserCancels, this))
        return;
    if (!ui::confirm(this, DressOrderText::ConfirmCancel))
        return;
    CancelDressOrder(IsNewOrder ? QString() : LoadedCustomerNo);
    // Leaves through done(), so the lists are closed and the next opening starts from Prepare()
    // instead of a page still showing the cancelled order.
    reject();
}

// Prints the page as it stands, saved or not; only the staff field is required. A new order has no
// loaded number, so the one selected in ComboBox1 is printed.
void ThsczForm::BitBtn5Click()
{
    if (ComboBox3->currentText().trimmed().isEmpty()) {
        refuse(this, Refusal{DressOrderText::StaffEmpty, Icon::Error, QStringLiteral("ComboBox3"), {}});
        return;
    }
    ui::preview(this, DressReceiptFromPage(page(), IsNewOrder ? ComboBox1->currentText() : LoadedCustomerNo));
}

// ---------------------------------------------------------------- query pages

void ThsczForm::openListOf(QWidget* page)
{
    const std::pair<QWidget*, std::pair<DataSet*, QTableView*>> lists[] = {
        {TabSheet2, {&DM().ADODS_hszsxmcx, DBGrid1}}, {TabSheet3, {&DM().ADODS_hszslfcx, DBGrid2}}};
    for (const auto& [tab, list] : lists) {
        // Pages without an entry in the table fall through with no effect. A list that is already
        // open is kept as it is, so going back and forth between tabs does not read it again.
        if (tab != page || list.first->isOpen())
            continue;
        list.first->open();
        CentreColumnTitles(list.second);
    }
}

void ThsczForm::BitBtn13Click()
{
    // Showing the page has normally opened the list already; the call makes sure of it before the
    // filter is set.
    openListOf(TabSheet2);
    DataSet& ds = DM().ADODS_hszsxmcx;
    // The old filter is removed first, so an empty search box brings back the whole list. The
    // search works on the rows already read and does not run the query again.
    ds.setFiltered(false);
    const QString typed = Edit8->text().trimmed();
    if (typed.isEmpty())
        return;
    // One typed name is looked for in both name columns, so either partner's name, or a part of
    // it, finds the order.
    ds.setFilter(Filter::containsInAny({QStringLiteral("男宾姓名"), QStringLiteral("女宾姓名")}, typed));
    ds.setFiltered(true);
}

void ThsczForm::BitBtn3Click()
{
    openListOf(TabSheet3);
    DataSet& ds = DM().ADODS_hszslfcx;
    ds.setFiltered(false);
    const QString typed = Edit9->text().trimmed();
    if (typed.isEmpty())
        return;
    // Matches any part of the dress code: typing 12 also finds A120.
    ds.setFilter(Filter::contains(QStringLiteral("婚纱编号"), typed));
    ds.setFiltered(true);
}

// Runs the per-dress totals for the chosen period. The query is closed and opened again because
// new parameters take effect only when it is run anew.
void ThsczForm::BitBtn11Click()
{
    DataSet& ds = DM().ADOQ_hszsjetj;
    ds.close();
    ds.setParam(QStringLiteral("time1"), dateFieldText(DateEdit5));
    ds.setParam(QStringLiteral("time2"), dateFieldText(DateEdit6));
    ds.open();
    CentreColumnTitles(DBGrid3);
}

void ThsczForm::BitBtn8Click()
{
    DataSet& ds = DM().ADOQ_hszsqkcx;
    ds.close();
    // The period goes in as text from dateFieldText(), so an emptied date field reaches the query
    // as an empty string.
    ds.setParam(QStringLiteral("time1"), dateFieldText(DateEdit7));
    ds.setParam(QStringLiteral("time2"), dateFieldText(DateEdit8));
    ds.open();
    CentreColumnTitles(DBGrid4);
}

// Opens the payment dialog for the current row of the arrears list. The menu can also be opened
// over a grid without rows, hence the test before current() is used.
void ThsczForm::N1Click()
{
    DataSet& arrears = DM().ADOQ_hszsqkcx;
    if (!arrears.isOpen() || arrears.isEmpty())
        return;
    const Record order = arrears.current();
    ThszsbkForm* dialog = hszsbkForm();
    dialog->Prepare(order);
    ui::execModal(dialog);
}

void ThsczForm::N2Click()
{
    DataSet& orders = DM().ADODS_hszsxmcx;
    if (!orders.isOpen() || orders.isEmpty())
        return;
    // The receipt is built from the row in the list and not from the order page, so a reprint
    // leaves an order being entered there undisturbed.
    ui::preview(this, DressReceiptFromOrder(orders.current()));
}

// ---------------------------------------------------------------- closing

void ThsczForm::FormClose()
{
    // Taking the filters off and closing the lists makes the next visit to their pages read them
    // afresh, and the datasets in DM() are not left open behind a closed window.
    for (DataSet* ds : {&DM().ADODS_hszsxmcx, &DM().ADODS_hszslfcx}) {
        ds->setFiltered(false);
        ds->close();
    }
    DM().ADOQ_hszsjetj.close();
    DM().ADOQ_hszsqkcx.close();
}

// Both accept() and reject() arrive here, which makes it the common way out for the buttons and
// the Escape key. The datasets are released before QDialog::done() hides the window and ends the
// modal loop.
void ThsczForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

// Handles closing from the title bar. For a visible dialog QDialog::closeEvent() calls reject(),
// which leads to done(), so FormClose() can run twice in one closing and must stay harmless when
// repeated.
void ThsczForm::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

bool ThsczForm::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the dress field checks the dress; a message box or a menu taking the focus is no leaving.
    if (watched == Edit6 && event->type() == QEvent::FocusOut && isVisible()) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        // A refusal shown by Edit6Exit() takes the focus itself; without this test it could set
        // off the check again. The call goes through RunReportingErrors() because Qt does not
        // support exceptions thrown out of an event handler.
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            RunReportingErrors([this] { Edit6Exit(); });
    }
    // The event is passed on in every case, so the field still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace pelm
