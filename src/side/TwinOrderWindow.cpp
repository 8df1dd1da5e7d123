/*
 * Runs a five-page order window for couples: the order itself, the list of types, the artists'
 * performance, the order query and the arrears. What differs between the kinds of order comes from
 * config_, whose captions, column names and pointers to members of DM() let the same code work on
 * different datasets. Prepare must run before the window is shown; it fills the lists, opens the
 * datasets and sets up a new order. IsNewOrder and LoadedCustomerNo decide whether saving adds an
 * order or changes the loaded one, and AddMode does the same for the type list. Closing runs
 * FormClose, which closes the datasets again.
 */
#include "TwinOrderWindow.h"

#include "CustomerNumbers.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "FunctionRights.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "TwinReceipts.h"
#include "Ui.h"
#include "Values.h"
#include "Wire.h"
#include "XnzbkForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

namespace {

// A date field as a query bound and as the page holds it: the date it shows, or its text as typed.
QString dateFieldText(const DateEdit* d)
{
    // An empty field and an unusable date stay distinct: the first gives an empty string, the
    // second the trimmed text as typed, so the order check receives what was entered and not a
    // blank.
    if (d->isEmpty())
        return QString();
    const QDate day = d->date();
    return day.isValid() ? dateText(day) : d->text().trimmed();
}

// The two name columns that openPeriod searches, so a guest is found under either partner's name.
const QString kName = QStringLiteral("男宾姓名");
const QString kBrideName = QStringLiteral("女宾姓名");

} // namespace

TwinOrderWindow::TwinOrderWindow(const TwinConfig& config, QWidget* parent) : QDialog(parent), config_(config)
{
    // Qt::CustomizeWindowHint switches off the default title bar hints, so the title and the close
    // button have to be asked for by name. The maximise button is added only when the
    // configuration wants it.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (config_.maximiseBox)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(config_.caption);

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    // The pages are built before anything is wired, because the connections below need the widgets
    // that these four methods create.
    buildOrderPage();
    buildTypePage();
    buildPerformancePage();
    buildQueryPages();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(PageControl1);
    resize(920, 600);

    // activated is emitted only when the user picks an entry, not when code sets the index.
    // fillOrderList and OpenOrderFromCalendar can therefore select a number without resetting the
    // page through ComboBox1Change.
    wire(ComboBox1, &QComboBox::activated, this, &TwinOrderWindow::ComboBox1Change);
    wire(BitBtn1, &QPushButton::clicked, this, &TwinOrderWindow::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TwinOrderWindow::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TwinOrderWindow::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TwinOrderWindow::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &TwinOrderWindow::BitBtn5Click);
    wire(BitBtn7, &QPushButton::clicked, this, &TwinOrderWindow::BitBtn7Click);
    wire(BitBtn8, &QPushButton::clicked, this, &TwinOrderWindow::BitBtn8Click);
    wire(BitBtn9, &QPushButton::clicked, this, &TwinOrderWindow::BitBtn9Click);
    wire(BitBtn10, &QPushButton::clicked, this, &TwinOrderWindow::BitBtn10Click);
    wire(DBGrid1, &QTableView::clicked, this, &TwinOrderWindow::DBGrid1CellClick);
    wire(BitBtn11, &QPushButton::clicked, this, &TwinOrderWindow::BitBtn11Click);
    wire(DBGrid2, &QTableView::clicked, this, &TwinOrderWindow::DBGrid2CellClick);
    wire(BitBtn13, &QPushButton::clicked, this, &TwinOrderWindow::BitBtn13Click);
    wire(BitBtn15, &QPushButton::clicked, this, &TwinOrderWindow::BitBtn15Click);
    wire(N1, &QAction::triggered, this, &TwinOrderWindow::N1Click);
    // The close buttons of the pages all go through reject(), which reaches done() and so
    // FormClose.
    for (QPushButton* close : {BitBtn6, BitBtn12, BitBtn14, BitBtn16})
        wire(close, &QPushButton::clicked, this, [this] { reject(); });

    EnterAsTab(this, true);
    // Edit8 is the type list's name; Edit9 and Edit10 the guests' names searched; Edit11 (discs) only in videography.
    FollowInputMethod({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Memo1});
}

// Lays the page out as a grid of four columns, with captions in 0 and 2 and fields in 1 and 3. The
// counter r moves down one row at a time, so a row can be added or left out without renumbering
// the others.
void TwinOrderWindow::buildOrderPage()
{
    TabSheet1 = addPage(PageControl1, QStringLiteral("TabSheet1"), config_.orderPageCaption);
    QWidget* p = TabSheet1;

    // Created in the order Enter moves through them.
    ComboBox1 = makeComboBox(p, QStringLiteral("ComboBox1"), 130);
    Edit1 = makeEdit(p, QStringLiteral("Edit1"), false, 120);
    BitBtn1 = makeButton(p, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    Edit2 = makeEdit(p, QStringLiteral("Edit2"), false, 150);
    Edit3 = makeEdit(p, QStringLiteral("Edit3"), false, 150);
    Edit4 = makeEdit(p, QStringLiteral("Edit4"), false, 150);
    Edit5 = makeEdit(p, QStringLiteral("Edit5"), false, 150);
    Edit6 = makeEdit(p, QStringLiteral("Edit6"), false, 220);
    Edit7 = makeEdit(p, QStringLiteral("Edit7"), false, 220);
    DateEdit1 = makeDateEdit(p, QStringLiteral("DateEdit1"), 110);
    DateEdit2 = makeDateEdit(p, QStringLiteral("DateEdit2"), 110);
    DateEdit3 = makeDateEdit(p, QStringLiteral("DateEdit3"), 110);
    MaskEdit1 = named(new QLineEdit(p), QStringLiteral("MaskEdit1"));
    // The mask accepts digits only and keeps its colons in text(), so a field without any digits
    // still reads "::" and not an empty string.
    MaskEdit1->setInputMask(QStringLiteral("99:99:99"));
    MaskEdit1->setFixedWidth(70);
    ComboBox2 = makeComboBox(p, QStringLiteral("ComboBox2"), 130);
    CurrencyEdit1 = makeMoneyEdit(p, QStringLiteral("CurrencyEdit1"), 110);
    CurrencyEdit2 = makeMoneyEdit(p, QStringLiteral("CurrencyEdit2"), 110);
    CurrencyEdit2->setNegativeAllowed(true);
    CurrencyEdit3 = makeMoneyEdit(p, QStringLiteral("CurrencyEdit3"), 110);
    // The sum of extra payments is not typed here: it comes from the loaded order or is reset to
    // zero. New extra payments go through the dialog of BitBtn3Click.
    CurrencyEdit3->setReadOnly(true);
    CurrencyEdit3->setNegativeAllowed(true);
    ComboBox3 = makeComboBox(p, QStringLiteral("ComboBox3"), 130);
    // The disc field is made only for a configuration with discs. Code that uses Edit11 has to
    // test the pointer first, as the layout below, resetOrderPage, LoadOrder and page() do.
    if (config_.hasDiscs)
        Edit11 = makeEdit(p, QStringLiteral("Edit11"), false, 80);
    Memo1 = named(new QPlainTextEdit(p), QStringLiteral("Memo1"));
    Memo1->setFixedHeight(70);
    BitBtn2 = makeButton(p, QStringLiteral("BitBtn2"), QStringLiteral("保存"));
    BitBtn3 = makeButton(p, QStringLiteral("BitBtn3"), QStringLiteral("补款"));
    BitBtn4 = makeButton(p, QStringLiteral("BitBtn4"), QStringLiteral("退单"));
    BitBtn5 = makeButton(p, QStringLiteral("BitBtn5"), QStringLiteral("打印"));
    BitBtn6 = makeButton(p, QStringLiteral("BitBtn6"), QStringLiteral("关闭"));

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(8);
    int r = 0;
    g->addWidget(makeCaption(p, QStringLiteral("客户编号：")), r, 0);
    auto* numberLine = leftAlignedRow({ComboBox1}, 6);
    // The inserts run by index after the helper has placed ComboBox1 at 0: a gap at 1, the hint at
    // 2, the card number at 3 and the button at 4. Anything else the helper added stays behind
    // them.
    numberLine->insertSpacing(1, 40);
    numberLine->insertWidget(2, new QLabel(QStringLiteral("从约单调入客户信息，请输入会员卡号："), p));
    numberLine->insertWidget(3, Edit1);
    numberLine->insertWidget(4, BitBtn1);
    g->addLayout(numberLine, r, 1, 1, 3);
    ++r;
    // Each line holds the groom's or booking field on the left and its counterpart on the right.
    // The captions are plain char strings and are turned into QString with fromUtf8.
    const std::pair<const char*, QWidget*> pairs[][2] = {
        {{"男宾姓名：", Edit2}, {"女宾姓名：", Edit3}},
        {{"男宾电话：", Edit4}, {"女宾电话：", Edit5}},
        {{"男宾地址：", Edit6}, {"女宾地址：", Edit7}},
        {{"预约日期：", DateEdit1}, {"结婚日期：", DateEdit2}},
    };
    for (const auto& line : pairs) {
        for (int k = 0; k < 2; ++k) {
            // The left pair (k = 0) takes columns 0 and 1, the right pair (k = 1) takes columns 2
            // and 3.
            g->addWidget(makeCaption(p, QString::fromUtf8(line[k].first)), r, 2 * k);
            g->addLayout(leftAlignedRow({line[k].second}, 6), r, 2 * k + 1);
        }
        ++r;
    }
    g->addWidget(makeCaption(p, config_.appointmentLabel), r, 0);
    g->addLayout(leftAlignedRow({DateEdit3, MaskEdit1}, 6), r, 1);
    g->addWidget(makeCaption(p, config_.typeLabel), r, 2);
    g->addLayout(leftAlignedRow({ComboBox2}, 6), r, 3);
    ++r;
    g->addWidget(makeCaption(p, QStringLiteral("总体价格：")), r, 0);
    g->addLayout(leftAlignedRow({CurrencyEdit1}, 6), r, 1);
    g->addWidget(makeCaption(p, QStringLiteral("预约定金：")), r, 2);
    g->addLayout(leftAlignedRow({CurrencyEdit2}, 6), r, 3);
    ++r;
    g->addWidget(makeCaption(p, QStringLiteral("补款汇总：")), r, 0);
    g->addLayout(leftAlignedRow({CurrencyEdit3}, 6), r, 1);
    g->addWidget(makeCaption(p, config_.artistLabel), r, 2);
    g->addLayout(leftAlignedRow({ComboBox3}, 6), r, 3);
    ++r;
    // The row counter advances only when the disc row exists, so the remark sits in row 9 with
    // discs and in row 8 without, leaving no gap.
    if (Edit11) {
        g->addWidget(makeCaption(p, QStringLiteral("光盘张数：")), r, 0);
        g->addLayout(leftAlignedRow({Edit11}, 6), r, 1);
        ++r;
    }
    g->addWidget(makeCaption(p, QStringLiteral("流程备注：")), r, 0, Qt::AlignRight | Qt::AlignTop);
    g->addWidget(Memo1, r, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    auto* hint = named(new QLabel(QStringLiteral("录新单直接录入就可以了，如果编辑以前的未结单据请选择客户编号，从下拉框里找该客户的编号。"), p), QStringLiteral("Label1"));
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("QLabel { color: blue; }"));

    auto* v = new QVBoxLayout(p);
    v->addLayout(g);
    v->addSpacing(6);
    v->addWidget(hint);
    v->addStretch();
    v->addLayout(centredButtonRow({BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6}, 12));
}

// Builds the type list beside its one-field editor. The grid shows the types, and Edit8 holds the
// name to be added or changed until BitBtn10Click writes it.
void TwinOrderWindow::buildTypePage()
{
    TabSheet2 = addPage(PageControl1, QStringLiteral("TabSheet2"), config_.typePageCaption);
    QWidget* p = TabSheet2;
    DBGrid1 = makeGrid(p, QStringLiteral("DBGrid1"));
    DBGrid1->setFixedWidth(220);  // before its columns: the list keeps this width
    // config_.typeList is a pointer to a member of DM(), so .* picks the dataset that belongs to
    // this kind of order. The other grids are bound in the same way.
    setupGrid(DBGrid1, &(DM().*config_.typeList));
    setColumnWidths(DBGrid1, {0, 150});
    Edit8 = makeEdit(p, QStringLiteral("Edit8"), false, 150);
    BitBtn7 = makeButton(p, QStringLiteral("BitBtn7"), QStringLiteral("添加"));
    BitBtn8 = makeButton(p, QStringLiteral("BitBtn8"), QStringLiteral("修改"));
    BitBtn9 = makeButton(p, QStringLiteral("BitBtn9"), QStringLiteral("删除"));
    BitBtn10 = makeButton(p, QStringLiteral("BitBtn10"), QStringLiteral("保存"));

    auto* editor = new QVBoxLayout;
    editor->addLayout(leftAlignedRow({new QLabel(config_.typeEditorLabel, p), Edit8}, 6));
    editor->addLayout(leftAlignedRow({BitBtn7, BitBtn8, BitBtn9, BitBtn10}, 6));
    editor->addStretch();
    auto* h = new QHBoxLayout(p);
    h->addWidget(DBGrid1);
    h->addSpacing(16);
    h->addLayout(editor, 1);
}

// Puts two lists side by side: the totals on the left at a fixed width and the single orders on
// the right, which take the remaining room. A click on the left list decides whose orders the
// right one shows.
void TwinOrderWindow::buildPerformancePage()
{
    TabSheet3 = addPage(PageControl1, QStringLiteral("TabSheet3"), config_.performancePageCaption);
    QWidget* p = TabSheet3;
    DateEdit4 = makeDateEdit(p, QStringLiteral("DateEdit4"), 110);
    DateEdit5 = makeDateEdit(p, QStringLiteral("DateEdit5"), 110);
    BitBtn11 = makeButton(p, QStringLiteral("BitBtn11"), QStringLiteral("开始统计"));
    BitBtn12 = makeButton(p, QStringLiteral("BitBtn12"), QStringLiteral("关闭"));
    PageControl2 = named(new QTabWidget(p), QStringLiteral("PageControl2"));
    TabSheet6 = addPage(PageControl2, QStringLiteral("TabSheet6"), QStringLiteral("业绩汇总"));
    DBGrid2 = makeGrid(TabSheet6, QStringLiteral("DBGrid2"), &(DM().*config_.summary), {75, 75}, {QStringLiteral("业绩汇总")});
    (new QVBoxLayout(TabSheet6))->addWidget(DBGrid2);
    PageControl3 = named(new QTabWidget(p), QStringLiteral("PageControl3"));
    TabSheet7 = addPage(PageControl3, QStringLiteral("TabSheet7"), QStringLiteral("业绩流水"));
    DBGrid3 = makeGrid(TabSheet7, QStringLiteral("DBGrid3"), &(DM().*config_.detail),
                       {70, 60, 120, 70, 70, 70, 70, 70, 70, 70, 80, 80, 120, 120});
    (new QVBoxLayout(TabSheet7))->addWidget(DBGrid3);
    PageControl2->setFixedWidth(230);

    auto* lists = new QHBoxLayout;
    lists->addWidget(PageControl2);
    lists->addWidget(PageControl3, 1);
    auto* v = new QVBoxLayout(p);
    v->addLayout(leftAlignedRow({new QLabel(QStringLiteral("预约日期："), p), DateEdit4, new QLabel(QStringLiteral("至"), p),
                                 DateEdit5, BitBtn11, BitBtn12},
                                6));
    v->addLayout(lists, 1);
}

// Builds the order query and the arrears page with the same controls: a period, a guest name and a
// grid. Both are later read through openPeriod; only the query grid gets the menu for printing a
// receipt again.
void TwinOrderWindow::buildQueryPages()
{
    TabSheet4 = addPage(PageControl1, QStringLiteral("TabSheet4"), config_.queryPageCaption);
    DateEdit6 = makeDateEdit(TabSheet4, QStringLiteral("DateEdit6"), 110);
    DateEdit7 = makeDateEdit(TabSheet4, QStringLiteral("DateEdit7"), 110);
    Edit9 = makeEdit(TabSheet4, QStringLiteral("Edit9"), false, 120);
    BitBtn13 = makeButton(TabSheet4, QStringLiteral("BitBtn13"), QStringLiteral("开始统计"));
    BitBtn14 = makeButton(TabSheet4, QStringLiteral("BitBtn14"), QStringLiteral("关闭"));
    DBGrid4 = makeGrid(TabSheet4, QStringLiteral("DBGrid4"), &(DM().*config_.query),
                       {70, 70, 70, 70, 120, 70, 80, 80, 120, 120, 70, 70, 70, 70, 70, 150});
    DBGrid4->setToolTip(QStringLiteral("点击右键补打帐单"));
    auto* q = new QVBoxLayout(TabSheet4);
    q->addLayout(leftAlignedRow({new QLabel(QStringLiteral("预约日期："), TabSheet4), DateEdit6,
                                 new QLabel(QStringLiteral("至"), TabSheet4), DateEdit7,
                                 new QLabel(QStringLiteral("宾客姓名："), TabSheet4), Edit9, BitBtn13, BitBtn14},
                                6));
    q->addWidget(DBGrid4, 1);
    PopupMenu1 = named(new QMenu(this), QStringLiteral("PopupMenu1"));
    N1 = named(PopupMenu1->addAction(QStringLiteral("补打帐单")), QStringLiteral("N1"));
    DBGrid4->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as the table view this signal gives the point in viewport
    // coordinates. Mapping it from the view itself would shift the menu by the size of the
    // headers.
    connect(DBGrid4, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(DBGrid4->viewport()->mapToGlobal(at)); });

    TabSheet5 = addPage(PageControl1, QStringLiteral("TabSheet5"), QStringLiteral("欠款查询"));
    DateEdit8 = makeDateEdit(TabSheet5, QStringLiteral("DateEdit8"), 110);
    DateEdit9 = makeDateEdit(TabSheet5, QStringLiteral("DateEdit9"), 110);
    Edit10 = makeEdit(TabSheet5, QStringLiteral("Edit10"), false, 120);
    BitBtn15 = makeButton(TabSheet5, QStringLiteral("BitBtn15"), QStringLiteral("开始统计"));
    BitBtn16 = makeButton(TabSheet5, QStringLiteral("BitBtn16"), QStringLiteral("关闭"));
    DBGrid5 = makeGrid(TabSheet5, QStringLiteral("DBGrid5"), &(DM().*config_.arrears),
                       {70, 70, 70, 70, 70, 120, 70, 80, 80, 120, 120, 70, 70, 70, 70, 70}, {QStringLiteral("欠款")});
    auto* a = new QVBoxLayout(TabSheet5);
    a->addLayout(leftAlignedRow({new QLabel(QStringLiteral("预约日期："), TabSheet5), DateEdit8,
                                 new QLabel(QStringLiteral("至"), TabSheet5), DateEdit9,
                                 new QLabel(QStringLiteral("宾客姓名："), TabSheet5), Edit10, BitBtn15, BitBtn16},
                                6));
    a->addWidget(DBGrid5, 1);

    setColumnTextColour(DBGrid4, 4, Qt::red);
    setColumnTextColour(DBGrid5, 3, Qt::red);
}

// ---------------------------------------------------------------- opening

void TwinOrderWindow::Open(int startPage)
{
    // Prepare always returns to the first page, so the wanted page is chosen after it. With five
    // pages 0 to 4 are accepted, and -1 or 5 falls back to 0.
    Prepare();
    PageControl1->setCurrentIndex(startPage >= 0 && startPage < PageControl1->count() ? startPage : 0);
    ui::execModal(this);
}

// Puts the window into its starting state, whatever was done in it before. The new number is
// fetched before fillOrderList, which adds it to the list, and the combo boxes are filled before
// resetOrderPage clears their selection.
void TwinOrderWindow::Prepare()
{
    NewOrderNumber = NextCustomerNumber(config_.table, config_.prefix);
    fillOrderList();
    ComboBox2->clear();
    ComboBox2->addItems(DM().readList(config_.typeListSql));
    // Adding items to an empty combo box selects the first one. The index -1 takes that back, so a
    // type has to be chosen deliberately.
    ComboBox2->setCurrentIndex(-1);
    FillStaffList(ComboBox3);

    resetOrderPage();
    for (QLineEdit* e : {Edit8, Edit9, Edit10})
        e->clear();
    resetDateRanges();

    DataSet& types = DM().*config_.typeList;
    // Closed and opened again so that the types are read afresh and do not remain from an earlier
    // use of the window.
    types.close();
    types.open();
    CentreColumnTitles(DBGrid1);

    // The summary, the detail and the arrears are opened on a sentinel day and not on the period
    // in their date fields. Their real period is read only when the page's button is pressed.
    const QString sentinelDay = dateText(emptyGridSentinelDate());
    DataSet& summary = DM().*config_.summary;
    summary.close();
    summary.setParam(QStringLiteral("time1"), sentinelDay);
    summary.setParam(QStringLiteral("time2"), sentinelDay);
    summary.open();
    CentreColumnTitles(DBGrid2);
    openDetail(kEmptyGridSentinel, sentinelDay, sentinelDay);

    const QString today = dateText(ui::today());
    // Each entry ties a dataset to its grid and to the day used for both bounds. The query starts
    // with today's orders, the arrears with the sentinel day.
    const std::pair<DataSet*, std::pair<QTableView*, QString>> periods[] = {
        {&(DM().*config_.query), {DBGrid4, today}}, {&(DM().*config_.arrears), {DBGrid5, sentinelDay}}};
    for (const auto& [ds, shown] : periods) {
        // A name search from an earlier use is switched off, otherwise it would go on hiding rows
        // although the name field is now empty.
        ds->setFiltered(false);
        ds->close();
        ds->setParam(QStringLiteral("time1"), shown.second);
        ds->setParam(QStringLiteral("time2"), shown.second);
        ds->open();
        CentreColumnTitles(shown.first);
    }

    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    PageControl3->setCurrentIndex(0);
    // Both editors start out adding: AddMode concerns the type list, while IsNewOrder and
    // LoadedCustomerNo concern the order page.
    AddMode = true;
    IsNewOrder = true;
    LoadedCustomerNo.clear();
    setDepositEditable(true);
}

// Prepare comes first because it resets the page and fills the lists in which LoadOrder looks up
// the type and the artist. The order is loaded by a direct call, since setting the index in code
// does not emit activated.
void TwinOrderWindow::OpenOrderFromCalendar(const QString& customerNo)
{
    Prepare();
    // findText gives -1 for a number that is not among the listed orders, and the box is then
    // blank. The order is still known, because LoadOrder keeps the number in LoadedCustomerNo.
    ComboBox1->setCurrentIndex(ComboBox1->findText(customerNo));
    LoadOrder(customerNo);
    ui::execModal(this);
}

// Lists the open orders and puts the new number last and selected. With three open orders they
// take 0 to 2, the new number is 3, and count() - 1 selects it.
void TwinOrderWindow::fillOrderList()
{
    ComboBox1->clear();
    for (const Record& open : (DM().*config_.openOrders).all())
        ComboBox1->addItem(open.text(QStringLiteral("客户编号")));
    ComboBox1->addItem(NewOrderNumber);
    ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
}

// Clears the order fields only. The chosen number, IsNewOrder, LoadedCustomerNo and the lock on
// the deposit are left to the caller, which has to set them to match.
void TwinOrderWindow::resetOrderPage()
{
    ComboBox2->setCurrentIndex(-1);
    ComboBox3->setCurrentIndex(-1);
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7})
        e->clear();
    if (Edit11)
        Edit11->clear();
    Memo1->clear();
    DateEdit1->setDate(ui::today());
    // A null QDate empties the field. The booking date is preset to today, but the wedding and the
    // appointment have to be entered.
    DateEdit2->setDate(QDate());
    DateEdit3->setDate(QDate());
    MaskEdit1->setText(TwinText::DefaultTime);
    for (CurrencyEdit* e : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3})
        e->setValue(Money());
}

// Performance and arrears run from the first of the month to today, the query covers today alone.
// On 17 May that gives 1 May to 17 May for the first two and 17 May twice for the query.
void TwinOrderWindow::resetDateRanges()
{
    const QDate today = ui::today();
    const QDate first(today.year(), today.month(), 1);
    DateEdit4->setDate(first);
    DateEdit5->setDate(today);
    DateEdit6->setDate(today);
    DateEdit7->setDate(today);
    DateEdit8->setDate(first);
    DateEdit9->setDate(today);
}

// The deposit can be typed only while the order is new; once saved it is locked and coloured. With
// artistFixedOnceSaved the artist is locked and released together with it.
void TwinOrderWindow::setDepositEditable(bool editable)
{
    CurrencyEdit2->setReadOnly(!editable);
    // Three values are read from this pointer, in the order red, green, blue.
    const int* rgb = config_.readOnlyDepositRgb;
    CurrencyEdit2->setStyleSheet(editable ? QString()
                                          : QStringLiteral("QLineEdit { background: rgb(%1,%2,%3); color: navy; }")
                                                .arg(rgb[0])
                                                .arg(rgb[1])
                                                .arg(rgb[2]));
    if (config_.artistFixedOnceSaved)
        ComboBox3->setEnabled(editable);
}

// ---------------------------------------------------------------- the order page

void TwinOrderWindow::ComboBox1Change()
{
    // The page goes back to a blank new order before anything is loaded, so no field of the order
    // shown before can remain. Picking the new number stops there; any other number is loaded, and
    // LoadOrder then turns IsNewOrder off.
    resetOrderPage();
    IsNewOrder = true;
    LoadedCustomerNo.clear();
    setDepositEditable(true);
    const QString chosen = ComboBox1->currentText();
    if (chosen == NewOrderNumber)
        return;
    LoadOrder(chosen);
}

// Fills the page from the stored order and switches it to changing that order. Later steps take
// the number from LoadedCustomerNo and not from the combo box, which may not list it.
void TwinOrderWindow::LoadOrder(const QString& customerNo)
{
    LoadedCustomerNo = customerNo;
    if (const auto order = (DM().*config_.order).first({{QStringLiteral("khbh"), customerNo}})) {
        const Record& o = *order;
        const std::pair<const char*, QLineEdit*> texts[] = {{"男宾姓名", Edit2}, {"女宾姓名", Edit3}, {"男宾电话", Edit4},
                                                            {"女宾电话", Edit5}, {"男宾地址", Edit6}, {"女宾地址", Edit7}};
        for (const auto& [column, edit] : texts)
            edit->setText(o.text(QString::fromUtf8(column)));
        if (Edit11)
            Edit11->setText(o.text(QStringLiteral("光盘张数")));
        Memo1->setPlainText(o.text(QStringLiteral("流程备注")));
        // A type or artist that is no longer in its list gives -1, which leaves the box without a
        // selection.
        ComboBox2->setCurrentIndex(ComboBox2->findText(o.text(config_.typeTable)));
        ComboBox3->setCurrentIndex(ComboBox3->findText(o.text(config_.artistColumn)));
        CurrencyEdit1->setValue(o.money(QStringLiteral("价格")));
        CurrencyEdit2->setValue(o.money(QStringLiteral("定金")));
        CurrencyEdit3->setValue(o.money(QStringLiteral("补款")));
        DateEdit1->setDate(o.date(QStringLiteral("预约日期")));
        DateEdit2->setDate(o.date(QStringLiteral("结婚日期")));
        DateEdit3->setDate(o.date(config_.appointmentColumn));
        // The appointment column holds the day and the time in one text. "2024-05-01 14:30:00"
        // gives 14:30:00, while a text that does not fit this pattern, such as a day without a
        // time, gives 00:00:00.
        const QDateTime at = QDateTime::fromString(o.text(config_.appointmentColumn), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        MaskEdit1->setText((at.isValid() ? at.time() : QTime(0, 0)).toString(QStringLiteral("hh:mm:ss")));
    }
    IsNewOrder = false;
    // Locks the deposit of the stored order; money received later is entered as an extra payment
    // through BitBtn3Click.
    setDepositEditable(false);
}

// Copies the fields into one value without judging them; CheckTwinOrder does that before a save.
// Checking, saving and printing can then work on the same copy, even after the page has been
// reset.
TwinOrderPage TwinOrderWindow::page() const
{
    TwinOrderPage p;
    p.groomName = Edit2->text();
    p.brideName = Edit3->text();
    p.groomPhone = Edit4->text();
    p.bridePhone = Edit5->text();
    p.groomAddress = Edit6->text();
    p.brideAddress = Edit7->text();
    p.bookingDate = dateFieldText(DateEdit1);
    p.weddingDate = dateFieldText(DateEdit2);
    p.appointmentDate = dateFieldText(DateEdit3);
    p.appointmentTime = MaskEdit1->text();
    p.type = ComboBox2->currentText();
    p.price = CurrencyEdit1->value();
    p.deposit = CurrencyEdit2->value();
    p.extra = CurrencyEdit3->value();
    p.artist = ComboBox3->currentText();
    // Without a disc field p.discs keeps its initial value.
    if (Edit11)
        p.discs = Edit11->text();
    p.remark = Memo1->toPlainText();
    return p;
}

// Copies a member's names, phones and addresses into the order page. Only these six fields are
// overwritten; dates, amounts and the number stay, and an unknown card changes nothing.
void TwinOrderWindow::BitBtn1Click()
{
    const QString card = Edit1->text().trimmed();
    if (card.isEmpty()) {
        refuse(this, Refusal{TwinText::CardEmpty, Icon::Error, QStringLiteral("Edit1"), {}});
        return;
    }
    const auto order = DM().ADOQ_hybhxx.first({{QStringLiteral("hybh"), card}});
    if (!order)
        return;
    Edit2->setText(order->text(QStringLiteral("男宾姓名")));
    Edit3->setText(order->text(QStringLiteral("女宾姓名")));
    // The member's columns are named differently from those of the order: its 手机 columns fill the
    // phone fields, and 通信地址 is the groom's address.
    Edit4->setText(order->text(QStringLiteral("男宾手机")));
    Edit5->setText(order->text(QStringLiteral("女宾手机")));
    Edit6->setText(order->text(QStringLiteral("通信地址")));
    Edit7->setText(order->text(QStringLiteral("女宾通信地址")));
}

// Checks, saves, offers the receipt and then readies the page for the next order. The order of
// steps matters: the receipt uses the copy taken at the start, and IsNewOrder and LoadedCustomerNo
// must keep their values until SaveTwinOrder has used them.
void TwinOrderWindow::BitBtn2Click()
{
    const TwinOrderPage p = page();
    if (auto r = CheckTwinOrder(config_, p)) {
        refuse(this, *r);
        return;
    }
    // The question is put only for a new order, and only when the configuration has a text for it;
    // changes to a loaded order are saved without it.
    if (IsNewOrder && !config_.confirmNewOrder.isEmpty() && !ui::confirm(this, config_.confirmNewOrder))
        return;
    // The number returned by the save goes on the receipt, so it is right for new and loaded
    // orders alike.
    const QString saved = SaveTwinOrder(config_, p, IsNewOrder, LoadedCustomerNo);
    if (ui::confirm(this, TwinText::AskPrintOrder))
        ui::preview(this, TwinReceiptFromPage(config_, p, saved));

    // Ready for the next new order; the grids and the page shown stay as they are.
    NewOrderNumber = NextCustomerNumber(config_.table, config_.prefix);
    fillOrderList();
    resetOrderPage();
    for (QLineEdit* e : {Edit8, Edit9, Edit10})
        e->clear();
    resetDateRanges();
    IsNewOrder = true;
    LoadedCustomerNo.clear();
    setDepositEditable(true);
}

// An extra payment belongs to a stored order, so a new one is refused. The artist is checked
// first, because the dialog is handed the name along with the customer number.
void TwinOrderWindow::BitBtn3Click()
{
    if (ComboBox3->currentText().trimmed().isEmpty()) {
        refuse(this, Refusal{config_.artistEmpty, Icon::Error, QStringLiteral("ComboBox3"), {}});
        return;
    }
    if (IsNewOrder) {
        refuse(this, Refusal{TwinText::NewOrderExtraPayment, Icon::Exclamation, QStringLiteral("CurrencyEdit2"), {}});
        return;
    }
    TxnzbkForm* dialog = xnzbkForm();
    dialog->Prepare(config_.extraPaymentCaller, LoadedCustomerNo, ComboBox3->currentText(),
                    TwinOwed(CurrencyEdit1->value(), CurrencyEdit2->value(), CurrencyEdit3->value()));
    ui::execModal(dialog);
}

// The right is checked before the question, so a user without it is never asked to confirm.
void TwinOrderWindow::BitBtn4Click()
{
    if (!RequireSuperUser(kRefuseCancellation, this))
        return;
    if (!ui::confirm(this, TwinText::ConfirmCancel))
        return;
    // For a new order an empty number is passed, since nothing has been loaded that could be
    // cancelled. The window closes afterwards in either case.
    CancelTwinOrder(config_, IsNewOrder ? QString() : LoadedCustomerNo);
    reject();
}

// Prints what the page holds at this moment, whether saved or not. A loaded order is named by
// LoadedCustomerNo, because the combo box can be blank when the order came from the calendar.
void TwinOrderWindow::BitBtn5Click()
{
    if (ComboBox3->currentText().trimmed().isEmpty()) {
        refuse(this, Refusal{config_.artistEmpty, Icon::Error, QStringLiteral("ComboBox3"), {}});
        return;
    }
    ui::preview(this, TwinReceiptFromPage(config_, page(), IsNewOrder ? ComboBox1->currentText() : LoadedCustomerNo));
}

// ---------------------------------------------------------------- type list

void TwinOrderWindow::BitBtn7Click()
{
    Edit8->clear();
    AddMode = true;
    Edit8->setFocus();
}

void TwinOrderWindow::BitBtn8Click()
{
    DataSet& types = DM().*config_.typeList;
    if (!types.isOpen() || types.isEmpty())
        return;
    // Reuses the click handler, which copies the current type into Edit8 and sets AddMode to
    // false, so the next save changes that row.
    DBGrid1CellClick();
    Edit8->setFocus();
}

void TwinOrderWindow::DBGrid1CellClick()
{
    DataSet& types = DM().*config_.typeList;
    if (!types.isOpen() || types.isEmpty() || types.eof())
        return;
    Edit8->setText(types.field(config_.typeTable).asString());
    // From here on a save overwrites the current row, until BitBtn7Click or Prepare switches back
    // to adding.
    AddMode = false;
}

void TwinOrderWindow::BitBtn9Click()
{
    DataSet& types = DM().*config_.typeList;
    if (!types.isOpen() || types.isEmpty() || types.eof())
        return;
    // Removes the row the list stands on; the name in Edit8 plays no part in it.
    types.deleteRow();
}

// Writes the name in Edit8 either as a new row or into the current one, as AddMode says. The name
// is trimmed first, so spaces alone are refused as empty.
void TwinOrderWindow::BitBtn10Click()
{
    const QString name = Edit8->text().trimmed();
    if (name.isEmpty()) {
        refuse(this, Refusal{config_.typeEmpty, Icon::Error, QStringLiteral("Edit8"), {}});
        return;
    }
    DataSet& types = DM().*config_.typeList;
    if (!types.isOpen())
        types.open();
    if (AddMode) {
        types.append();
        types.setField(config_.typeTable, name);
        types.post();
        // AddMode stays true and the emptied field has the focus again, so several types can be
        // entered one after another.
        Edit8->clear();
        Edit8->setFocus();
    } else {
        // edit() has to come before setField and post() after it; the change goes to the row the
        // list stands on.
        types.edit();
        types.setField(config_.typeTable, name);
        types.post();
    }
    ui::warn(this, TwinText::TypeSaved);
}

// ---------------------------------------------------------------- performance, query, arrears

void TwinOrderWindow::openDetail(const QString& artist, const QString& from, const QString& to)
{
    DataSet& detail = DM().*config_.detail;
    detail.close();
    detail.setParam(QStringLiteral("time1"), from);
    detail.setParam(QStringLiteral("time2"), to);
    detail.setParam(config_.detailArtistParam, artist);
    detail.open();
    CentreColumnTitles(DBGrid3);
}

void TwinOrderWindow::BitBtn11Click()
{
    const QString from = dateFieldText(DateEdit4);
    const QString to = dateFieldText(DateEdit5);
    DataSet& summary = DM().*config_.summary;
    summary.close();
    summary.setParam(QStringLiteral("time1"), from);
    summary.setParam(QStringLiteral("time2"), to);
    summary.open();
    CentreColumnTitles(DBGrid2);
    // The detail is first opened for the sentinel artist. If the period has no summary rows it
    // stays like that, and the orders of the artist shown before do not remain beside an empty
    // summary.
    openDetail(kEmptyGridSentinel, from, to);
    // With rows present, the artist of the summary's current row is shown at once, without waiting
    // for a click.
    if (!summary.isEmpty())
        openDetail(summary.field(config_.artistColumn).asString(), from, to);
}

void TwinOrderWindow::DBGrid2CellClick(const QModelIndex& index)
{
    DataSet& summary = DM().*config_.summary;
    // The checks come before rows().at(), which throws for a row that does not exist, as in an
    // empty summary.
    if (!summary.isOpen() || summary.isEmpty() || !index.isValid())
        return;
    // The booking date holds no time of day: the window's own two days bound it, both included.
    openDetail(summary.rows().at(index.row()).text(config_.artistColumn), dateFieldText(DateEdit4), dateFieldText(DateEdit5));
}

// Reads the orders of a period and then narrows them to a guest. The dates are query parameters,
// while the name is a filter on the rows already read, so an empty name shows the whole period.
void TwinOrderWindow::openPeriod(DataSet& ds, QTableView* view, const DateEdit* from, const DateEdit* to, const QLineEdit* name)
{
    // The previous name search is switched off first; otherwise it would still apply when the name
    // field has been emptied.
    ds.setFiltered(false);
    ds.close();
    ds.setParam(QStringLiteral("time1"), dateFieldText(from));
    ds.setParam(QStringLiteral("time2"), dateFieldText(to));
    ds.open();
    const QString typed = name->text().trimmed();
    if (!typed.isEmpty()) {
        // A row stays when either the groom's or the bride's name contains the text, so part of a
        // name is enough.
        ds.setFilter(Filter::containsInAny({kName, kBrideName}, typed));
        ds.setFiltered(true);
    }
    CentreColumnTitles(view);
}

void TwinOrderWindow::BitBtn13Click()
{
    openPeriod(DM().*config_.query, DBGrid4, DateEdit6, DateEdit7, Edit9);
}

void TwinOrderWindow::BitBtn15Click()
{
    openPeriod(DM().*config_.arrears, DBGrid5, DateEdit8, DateEdit9, Edit10);
}

// Prints from the query's current row and not from the order page, so an order being entered there
// is neither used nor disturbed.
void TwinOrderWindow::N1Click()
{
    DataSet& query = DM().*config_.query;
    if (!query.isOpen() || query.isEmpty() || query.eof())
        return;
    ui::preview(this, TwinReceiptFromRow(config_, query.current()));
}

// ---------------------------------------------------------------- closing

void TwinOrderWindow::FormClose()
{
    (DM().*config_.typeList).close();
    (DM().*config_.summary).close();
    (DM().*config_.detail).close();
    // Only these two are ever filtered here, by the name search in openPeriod, so only they need
    // the filter taken off.
    for (DataSet* ds : {&(DM().*config_.query), &(DM().*config_.arrears)}) {
        ds->setFiltered(false);
        ds->close();
    }
}

// accept() and reject() both arrive here, so the close buttons and a cancelled order release the
// datasets too.
void TwinOrderWindow::done(int r)
{
    FormClose();
    QDialog::done(r);
}

// QDialog::closeEvent rejects a visible dialog, which calls done() and so FormClose a second time.
// FormClose must therefore also work on datasets that are already closed.
void TwinOrderWindow::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
