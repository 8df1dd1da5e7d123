/*
 * Runs the window for single-item income: one page to enter, save, pay or cancel an order and
 * three pages that list stored ones. The goods of the order on screen live in a work table shown
 * in DBGrid1, while IsNewOrder and LoadedCustomerNo tell a save whether to add or update. OpenFrom
 * calls Prepare before showing the window, and done or closeEvent closes the data sets again.
 * Choosing a number empties the page before LoadOrder fills it, and the amounts received and owed
 * follow the typed or loaded ones through the changed signal.
 */
#include "DxsrForm.h"

#include "DialogLayout.h"
#include "DxsrdjreportForm.h"
#include "DxsrreportForm.h"
#include "EntryKit.h"
#include "FunctionRights.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "QjskForm.h"
#include "Refuse.h"
#include "Ui.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "YyreportForm.h"
#include "XgspForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <tuple>

namespace pelm {

PELM_WINDOW(TdxsrForm, dxsrForm)

namespace {

namespace T = SingleItemText;

// A date field as a query bound and as the page holds it: the date it shows, or its text as typed.
QString dateFieldText(const DateEdit* d)
{
    if (d->isEmpty())
        return QString();
    const QDate day = d->date();
    // Text that is no date is passed on as typed, not blanked, so the checks behind page() still
    // see it.
    return day.isValid() ? dateText(day) : d->text().trimmed();
}

const QString kReadOnlyStyle = QStringLiteral("QLineEdit { background: rgb(240,251,255); color: navy; }");
// Prepare opens the three list queries with this day in their date parameters, so the grids have a
// query behind them before the user asks for one.
const QString kSentinelDay = QStringLiteral("2000-01-01");
// The three list grids show every column of 单项收入, 编号 hidden.
const QList<int> kListWidths{0, 70, 70, 80, 120, 70, 70, 90, 70, 90, 70, 70, 90, 120};

} // namespace

TdxsrForm::TdxsrForm(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("单项收入"));

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    buildOrderPage();
    buildListPages();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(PageControl1);
    resize(960, 620);

    // activated comes from a user's choice and not from setCurrentIndex, so fillOrderList can
    // select a number without running ComboBox1Change, which would wipe the page.
    wire(ComboBox1, &QComboBox::activated, this, &TdxsrForm::ComboBox1Change);
    wire(ComboBox3, &QComboBox::activated, this, &TdxsrForm::ComboBox3Change);
    wire(ComboBox4, &QComboBox::activated, this, &TdxsrForm::ComboBox4Change);
    wire(DBGrid5, &QTableView::doubleClicked, this, &TdxsrForm::DBGrid5DblClick);
    wire(DBGrid6, &QTableView::doubleClicked, this, &TdxsrForm::DBGrid6DblClick);
    wire(N1, &QAction::triggered, this, &TdxsrForm::N1Click);
    wire(N2, &QAction::triggered, this, &TdxsrForm::N2Click);
    wire(BitBtn1, &QPushButton::clicked, this, &TdxsrForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TdxsrForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TdxsrForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TdxsrForm::BitBtn4Click);
    wire(BitBtn6, &QPushButton::clicked, this, &TdxsrForm::BitBtn6Click);
    wire(BitBtn8, &QPushButton::clicked, this, &TdxsrForm::BitBtn8Click);
    wire(BitBtn9, &QPushButton::clicked, this, &TdxsrForm::BitBtn9Click);
    wire(BitBtn12, &QPushButton::clicked, this, &TdxsrForm::BitBtn12Click);
    wire(BitBtn10, &QPushButton::clicked, this, &TdxsrForm::BitBtn10Click);
    wire(BitBtn13, &QPushButton::clicked, this, &TdxsrForm::BitBtn13Click);
    wire(BitBtn14, &QPushButton::clicked, this, &TdxsrForm::BitBtn14Click);
    // reject ends in done, so these buttons also close the data sets.
    for (QPushButton* close : {BitBtn5, BitBtn7, BitBtn11, BitBtn15})
        wire(close, &QPushButton::clicked, this, [this] { reject(); });
    // 已收款 and 欠款 follow the three amounts they come from.
    for (CurrencyEdit* source : {CurrencyEdit1, CurrencyEdit4, CurrencyEdit5})
        wire(source, &CurrencyEdit::changed, this, [this] { recomputeAmounts(); });

    FollowInputMethod({Edit1, Edit2, Edit3, Edit4, Edit5});
    EnterAsTab(this);
}

void TdxsrForm::buildOrderPage()
{
    TabSheet1 = addPage(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("单项收入"));
    QWidget* p = TabSheet1;

    // Created in the order Enter moves through them.
    ComboBox1 = makeComboBox(p, QStringLiteral("ComboBox1"), 130);
    Edit1 = makeEdit(p, QStringLiteral("Edit1"), false, 150);
    Edit2 = makeEdit(p, QStringLiteral("Edit2"), false, 150);
    Edit3 = makeEdit(p, QStringLiteral("Edit3"), false, 220);
    Edit4 = makeEdit(p, QStringLiteral("Edit4"), false, 220);
    ComboBox2 = makeComboBox(p, QStringLiteral("ComboBox2"), 130);
    DateEdit1 = makeDateEdit(p, QStringLiteral("DateEdit1"), 110);
    // Not typed: a new order gets today from resetOrderPage, a loaded one its stored 定金收款时间.
    DateEdit1->setReadOnly(true);
    DateEdit1->setStyleSheet(kReadOnlyStyle);
    DateEdit2 = makeDateEdit(p, QStringLiteral("DateEdit2"), 110);
    // The deposit is typed; the other amounts are shown as they come, negative too.
    CurrencyEdit1 = makeShownAmount(p, QStringLiteral("CurrencyEdit1"), 100);
    CurrencyEdit2 = makeShownAmount(p, QStringLiteral("CurrencyEdit2"), 100);
    CurrencyEdit3 = makeShownAmount(p, QStringLiteral("CurrencyEdit3"), 100);
    CurrencyEdit4 = makeMoneyEdit(p, QStringLiteral("CurrencyEdit4"), 100);
    CurrencyEdit5 = makeShownAmount(p, QStringLiteral("CurrencyEdit5"), 100);
    // CurrencyEdit4 is missing here because setDepositEditable switches its style along with its
    // read-only state.
    for (CurrencyEdit* e : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit5})
        e->setStyleSheet(kReadOnlyStyle);
    CurrencyEdit3->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(240,251,255); color: red; }"));

    DBGrid1 = makeGrid(p, QStringLiteral("DBGrid1"), &DM().ADODS_tmpdxsrsp, {0, 80, 120, 80, 80, 80});
    DBGrid1->setToolTip(QStringLiteral("双击右边商品加入单项业务，右键点击删除商品"));
    PopupMenu1 = new QMenu(DBGrid1);
    N1 = named(PopupMenu1->addAction(QStringLiteral("删除商品")), QStringLiteral("N1"));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a grid the requested point is in viewport coordinates, so it is mapped from the
    // viewport; mapping from the grid would shift the menu by the header.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at)); });

    PageControl2 = named(new QTabWidget(p), QStringLiteral("PageControl2"));
    PageControl2->setFixedWidth(300);
    TabSheet5 = addPage(PageControl2, QStringLiteral("TabSheet5"), QStringLiteral("加工、服务类商品"));
    TabSheet6 = addPage(PageControl2, QStringLiteral("TabSheet6"), QStringLiteral("实物商品"));
    ComboBox3 = makeComboBox(TabSheet5, QStringLiteral("ComboBox3"), 150);
    DBGrid5 = makeGrid(TabSheet5, QStringLiteral("DBGrid5"), &DM().ADODS_xnsp, {0, 100, 40, 40, 0});
    ComboBox4 = makeComboBox(TabSheet6, QStringLiteral("ComboBox4"), 150);
    DBGrid6 = makeGrid(TabSheet6, QStringLiteral("DBGrid6"), &DM().ADODS_swsp, {0, 100, 40, 40, 0});
    for (auto [page, box, goods] : {std::tuple{TabSheet5, ComboBox3, DBGrid5}, std::tuple{TabSheet6, ComboBox4, DBGrid6}}) {
        goods->setToolTip(QStringLiteral("双击商品加入单项业务"));
        auto* v = new QVBoxLayout(page);
        v->addLayout(leftAlignedRow({new QLabel(QStringLiteral("请选择类别："), page), box}, 6));
        v->addWidget(goods, 1);
    }

    BitBtn1 = makeButton(p, QStringLiteral("BitBtn1"), QStringLiteral("保存定单"));
    BitBtn2 = makeButton(p, QStringLiteral("BitBtn2"), QStringLiteral("打印"));
    BitBtn3 = makeButton(p, QStringLiteral("BitBtn3"), QStringLiteral("取件收款"));
    BitBtn4 = makeButton(p, QStringLiteral("BitBtn4"), QStringLiteral("退单"));
    BitBtn5 = makeButton(p, QStringLiteral("BitBtn5"), QStringLiteral("关闭"));

    auto* note = new QLabel(QStringLiteral("默认只列出未取件的客户编号"), p);
    note->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(7);
    g->addWidget(note, 0, 1, 1, 3);
    g->addWidget(makeCaption(p, QStringLiteral("客户编号：")), 1, 0);
    g->addLayout(leftAlignedRow({ComboBox1}, 6), 1, 1);
    const std::pair<const char*, QWidget*> pairs[][2] = {
        {{"客户姓名：", Edit1}, {"联系电话：", Edit2}},
        {{"客户地址：", Edit3}, {"备    注：", Edit4}},
        {{"门市人员：", ComboBox2}, {"收款时间：", DateEdit1}},
        {{"应 收 款：", CurrencyEdit1}, {"取件日期：", DateEdit2}},
        {{"定金收款：", CurrencyEdit4}, {"取件收款：", CurrencyEdit5}},
        {{"已 收 款：", CurrencyEdit2}, {"欠    款：", CurrencyEdit3}},
    };
    int r = 2;
    for (const auto& line : pairs) {
        for (int k = 0; k < 2; ++k) {
            // Pair k takes columns 2k and 2k+1, below the note and the order number in rows 0 and
            // 1: 联系电话 is k = 1 on the first line, so its caption is in column 2 of row 2 and its
            // field in column 3.
            g->addWidget(makeCaption(p, QString::fromUtf8(line[k].first)), r, 2 * k);
            g->addLayout(leftAlignedRow({line[k].second}, 6), r, 2 * k + 1);
        }
        ++r;
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(g);
    left->addWidget(DBGrid1, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(PageControl2);

    auto* hint = new QLabel(QStringLiteral("提示：单项收入或者叫流程外收入，是指单独的放大、冲洗照片、卖个胶卷等单项业务，不能走门市流程的全部从这里走。该操作\n"
                                           "最多分为两次付款，如果您的业务只有一次付款就完成取件操作，请不要忘了点‘取件收款’把取件结束保存为真。"),
                            p);
    hint->setObjectName(QStringLiteral("Label1"));
    hint->setStyleSheet(QStringLiteral("QLabel { color: blue; }"));

    auto* v = new QVBoxLayout(p);
    v->addLayout(top, 1);
    v->addWidget(hint);
    v->addLayout(centredButtonRow({BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5}, 12));
}

void TdxsrForm::buildListPages()
{
    TabSheet2 = addPage(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("单项业务查询"));
    DateEdit3 = makeDateEdit(TabSheet2, QStringLiteral("DateEdit3"), 110);
    DateEdit4 = makeDateEdit(TabSheet2, QStringLiteral("DateEdit4"), 110);
    RadioButton1 = named(new QRadioButton(QStringLiteral("全部客户"), TabSheet2), QStringLiteral("RadioButton1"));
    RadioButton2 = named(new QRadioButton(QStringLiteral("未取件客户"), TabSheet2), QStringLiteral("RadioButton2"));
    RadioButton3 = named(new QRadioButton(QStringLiteral("已取件客户"), TabSheet2), QStringLiteral("RadioButton3"));
    Edit5 = makeEdit(TabSheet2, QStringLiteral("Edit5"), false, 110);
    BitBtn6 = makeButton(TabSheet2, QStringLiteral("BitBtn6"), QStringLiteral("查询"));
    BitBtn14 = makeButton(TabSheet2, QStringLiteral("BitBtn14"), QStringLiteral("打印"));
    BitBtn7 = makeButton(TabSheet2, QStringLiteral("BitBtn7"), QStringLiteral("关闭"));
    // The three lists share kListWidths, so a change to its widths needs the same columns in the
    // three queries.
    DBGrid2 = makeGrid(TabSheet2, QStringLiteral("DBGrid2"), &DM().ADOQ_dxywcx, kListWidths);
    auto* q = new QVBoxLayout(TabSheet2);
    q->addLayout(
        leftAlignedRow({new QLabel(QStringLiteral("查询日期："), TabSheet2), DateEdit3,
                        new QLabel(QStringLiteral("至"), TabSheet2), DateEdit4, RadioButton1, RadioButton2, RadioButton3},
                       6));
    q->addLayout(leftAlignedRow({new QLabel(QStringLiteral("宾客姓名："), TabSheet2), Edit5, BitBtn6, BitBtn14, BitBtn7}, 6));
    q->addWidget(DBGrid2, 1);

    TabSheet3 = addPage(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("今、明两天取件客户"));
    BitBtn8 = makeButton(TabSheet3, QStringLiteral("BitBtn8"), QStringLiteral("今天取件客户"));
    BitBtn9 = makeButton(TabSheet3, QStringLiteral("BitBtn9"), QStringLiteral("明天取件客户"));
    BitBtn10 = makeButton(TabSheet3, QStringLiteral("BitBtn10"), QStringLiteral("打印"));
    BitBtn11 = makeButton(TabSheet3, QStringLiteral("BitBtn11"), QStringLiteral("关闭"));
    DBGrid3 = makeGrid(TabSheet3, QStringLiteral("DBGrid3"), &DM().ADOQ_jmqjkh, kListWidths);
    auto* t = new QVBoxLayout(TabSheet3);
    t->addLayout(leftAlignedRow({BitBtn8, BitBtn9, BitBtn10, BitBtn11}, 6));
    t->addWidget(DBGrid3, 1);

    TabSheet4 = addPage(PageControl1, QStringLiteral("TabSheet4"), QStringLiteral("欠款查询"));
    DateEdit5 = makeDateEdit(TabSheet4, QStringLiteral("DateEdit5"), 110);
    DateEdit6 = makeDateEdit(TabSheet4, QStringLiteral("DateEdit6"), 110);
    BitBtn12 = makeButton(TabSheet4, QStringLiteral("BitBtn12"), QStringLiteral("查询"));
    BitBtn13 = makeButton(TabSheet4, QStringLiteral("BitBtn13"), QStringLiteral("打印"));
    BitBtn15 = makeButton(TabSheet4, QStringLiteral("BitBtn15"), QStringLiteral("关闭"));
    DBGrid4 = makeGrid(TabSheet4, QStringLiteral("DBGrid4"), &DM().ADOQ_dxywqkcx, kListWidths);
    auto* note = new QLabel(QStringLiteral("注：已取件欠款客户点击右键补款。"), TabSheet4);
    note->setStyleSheet(QStringLiteral("QLabel { color: blue; }"));
    PopupMenu2 = new QMenu(DBGrid4);
    N2 = named(PopupMenu2->addAction(QStringLiteral("客户补款")), QStringLiteral("N2"));
    DBGrid4->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid4, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(DBGrid4->viewport()->mapToGlobal(at)); });
    auto* a = new QVBoxLayout(TabSheet4);
    a->addLayout(leftAlignedRow({new QLabel(QStringLiteral("查询日期："), TabSheet4), DateEdit5,
                                 new QLabel(QStringLiteral("至"), TabSheet4), DateEdit6, BitBtn12, BitBtn13, BitBtn15, note},
                                6));
    a->addWidget(DBGrid4, 1);

    setColumnTextColour(DBGrid4, 5, Qt::red);
}

// ---------------------------------------------------------------- opening

void TdxsrForm::OpenFrom(QWidget*)
{
    TdxsrForm* w = dxsrForm();
    // Prepare must come first: it opens the data sets the grids show and resets what the last use
    // left behind.
    w->Prepare();
    ui::execModal(w);
}

void TdxsrForm::Prepare()
{
    // Must be set before fillOrderList, which adds it to the box as the last entry.
    NewOrderNumber = NextSingleItemNumber();
    fillOrderList();
    FillStaffList(ComboBox2);
    ComboBox3->clear();
    // Entry 0 stands for no category: filterGoods sets no filter for it.
    ComboBox3->addItem(QStringLiteral("所有虚拟商品"));
    ComboBox3->addItems(DM().readList(ListSql::ServiceGoodsCategories));
    ComboBox3->setCurrentIndex(0);
    ComboBox4->clear();
    ComboBox4->addItem(QStringLiteral("所有实物商品"));
    ComboBox4->addItems(DM().readList(ListSql::PhysicalGoodsCategories));
    ComboBox4->setCurrentIndex(0);

    // Also empties and reopens the work table through clearWorkTable, so lines of an order
    // abandoned earlier do not join the next one.
    resetOrderPage();
    Edit5->clear();
    const QDate today = ui::today();
    // The searches start with the current month so far: opened on 2024-03-15, both ranges run from
    // 2024-03-01 to 2024-03-15.
    const QDate first(today.year(), today.month(), 1);
    DateEdit3->setDate(first);
    DateEdit4->setDate(today);
    DateEdit5->setDate(first);
    DateEdit6->setDate(today);
    RadioButton1->setChecked(true);

    for (DataSet* goods : {&DM().ADODS_xnsp, &DM().ADODS_swsp}) {
        // The filter goes off before reopening, in step with the category boxes that were just put
        // back to entry 0.
        goods->setFiltered(false);
        goods->close();
        goods->open();
    }
    CentreColumnTitles(DBGrid5);
    CentreColumnTitles(DBGrid6);

    for (DataSet* list : {&DM().ADOQ_dxywcx, &DM().ADOQ_dxywqkcx}) {
        list->setFiltered(false);
        // Closed before the parameters change, since an open query keeps the rows of its old ones.
        list->close();
        list->setParam(QStringLiteral("time1"), kSentinelDay);
        list->setParam(QStringLiteral("time2"), kSentinelDay);
        list->open();
    }
    DM().ADOQ_jmqjkh.close();
    DM().ADOQ_jmqjkh.setParam(QStringLiteral("qjrq"), kSentinelDay);
    DM().ADOQ_jmqjkh.open();
    for (QTableView* view : {DBGrid2, DBGrid3, DBGrid4})
        formatList(view);

    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    IsNewOrder = true;
    LoadedCustomerNo.clear();
    setDepositEditable(true);
}

// Lists the numbers in ADODS_dxsrwqjkh, then the new number, and selects the wanted one if it is
// there. With three open orders the new number sits at index 3, count() - 1, which is also the
// fallback for an empty or unlisted number.
void TdxsrForm::fillOrderList(const QString& select)
{
    ComboBox1->clear();
    for (const Record& open : DM().ADODS_dxsrwqjkh.all())
        ComboBox1->addItem(open.text(QStringLiteral("客户编号")));
    ComboBox1->addItem(NewOrderNumber);
    const int chosen = select.isEmpty() ? -1 : ComboBox1->findText(select);
    ComboBox1->setCurrentIndex(chosen >= 0 ? chosen : ComboBox1->count() - 1);
}

void TdxsrForm::resetOrderPage()
{
    ComboBox2->setCurrentIndex(-1);
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
        e->clear();
    DateEdit1->setDate(ui::today());
    DateEdit2->setDate(QDate());
    for (CurrencyEdit* e : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, CurrencyEdit4, CurrencyEdit5})
        e->setValue(Money());
    clearWorkTable();
}

void TdxsrForm::clearWorkTable()
{
    DataSet& work = DM().ADODS_tmpdxsrsp;
    // Closed while the rows are deleted straight from the table, then opened again so that the
    // grid reads the empty table.
    work.close();
    DM().remove(T::WorkTable, {});
    work.open();
    CentreColumnTitles(DBGrid1);
}

// Goes with IsNewOrder wherever that changes: true for a new order, false once it is stored,
// because a stored deposit is already posted.
void TdxsrForm::setDepositEditable(bool editable)
{
    CurrencyEdit4->setReadOnly(!editable);
    CurrencyEdit4->setStyleSheet(editable ? QString() : kReadOnlyStyle);
}

void TdxsrForm::recomputeAmounts()
{
    // CurrencyEdit2 is set first because the next line reads it back; the other way round the debt
    // would be worked out from the old total.
    CurrencyEdit2->setValue(SingleItemReceived(CurrencyEdit4->value(), CurrencyEdit5->value()));
    CurrencyEdit3->setValue(SingleItemOwed(CurrencyEdit1->value(), CurrencyEdit2->value()));
}

// ---------------------------------------------------------------- the order page

void TdxsrForm::ComboBox1Change()
{
    // The reset comes before anything else because LoadOrder appends its lines to the work table:
    // lines left there would mix with those of the chosen order.
    resetOrderPage();
    IsNewOrder = true;
    LoadedCustomerNo.clear();
    setDepositEditable(true);
    const QString chosen = ComboBox1->currentText();
    // The new number has no stored order; the empty page just made is what it needs.
    if (chosen == NewOrderNumber)
        return;
    LoadOrder(chosen);
}

// Expects the page and the work table to be empty, as ComboBox1Change leaves them, and adds the
// stored order to them.
void TdxsrForm::LoadOrder(const QString& customerNo)
{
    LoadedCustomerNo = customerNo;
    const Money receivable = StoredSingleItemReceivable(customerNo);
    if (const auto order = DM().ADOQ_dxsrkhbhxx.first({{QStringLiteral("khbh"), customerNo}})) {
        const Record& o = *order;
        Edit1->setText(o.text(QStringLiteral("客户姓名")));
        Edit2->setText(o.text(QStringLiteral("客户电话")));
        Edit3->setText(o.text(QStringLiteral("客户地址")));
        Edit4->setText(o.text(QStringLiteral("备注")));
        // Setting these amounts fires changed, so received and owed are worked out here too and
        // are not read from the row.
        CurrencyEdit4->setValue(o.money(QStringLiteral("定金收款")));
        CurrencyEdit5->setValue(o.money(QStringLiteral("取件收款")));
        CurrencyEdit1->setValue(receivable);
        // A name no longer in the staff list gives -1, which leaves the box with nothing chosen.
        ComboBox2->setCurrentIndex(ComboBox2->findText(o.text(QStringLiteral("门市人员"))));
        DateEdit1->setDate(o.date(QStringLiteral("定金收款时间")));
        DateEdit2->setDate(o.date(QStringLiteral("取件日期")));
    }
    DataSet& work = DM().ADODS_tmpdxsrsp;
    if (!work.isOpen())
        work.open();
    const QDateTime stamp = ui::now();
    // CurrencyEdit1 is left alone for these lines: the stored receivable set above already covers
    // them, and adding their amounts would count them twice.
    for (const SingleItemLine& l : SingleItemLinesOf(DM().ADOQ_dxsrmxkhbhxx.all({{QStringLiteral("khbh"), customerNo}}))) {
        work.append();
        work.setField(QStringLiteral("当前时间"), stamp);
        work.setField(QStringLiteral("商品编号"), l.code);
        work.setField(QStringLiteral("商品名称"), l.name);
        work.setField(QStringLiteral("单价"), l.unitPrice);
        work.setField(QStringLiteral("数量"), l.quantity);
        work.setField(QStringLiteral("服务人员"), l.staff);
        work.post();
    }
    // Appending leaves the last line current; going back to the first puts the grid at its top.
    work.first();
    // From here a save updates the order in LoadedCustomerNo and the deposit is fixed.
    IsNewOrder = false;
    setDepositEditable(false);
}

SingleItemPage TdxsrForm::page() const
{
    SingleItemPage p;
    p.name = Edit1->text();
    p.phone = Edit2->text();
    p.address = Edit3->text();
    p.remark = Edit4->text();
    p.staff = ComboBox2->currentText();
    p.depositDate = dateFieldText(DateEdit1);
    p.pickupDate = dateFieldText(DateEdit2);
    p.receivable = CurrencyEdit1->value();
    p.deposit = CurrencyEdit4->value();
    p.pickupPaid = CurrencyEdit5->value();
    return p;
}

void TdxsrForm::ComboBox3Change()
{
    filterGoods(DM().ADODS_xnsp, ComboBox3);
}

void TdxsrForm::ComboBox4Change()
{
    filterGoods(DM().ADODS_swsp, ComboBox4);
}

void TdxsrForm::filterGoods(DataSet& goods, const QComboBox* box)
{
    // The old filter is off before the new one is set, and entry 0, or no entry at all, leaves it
    // off, so the grid lists the whole query.
    goods.setFiltered(false);
    if (box->currentIndex() > 0) {
        goods.setFilter(Filter::equals(QStringLiteral("商品分类"), box->currentText()));
        goods.setFiltered(true);
    }
}

// The double click names a row, but the goods are taken from the data set's current record.
void TdxsrForm::DBGrid5DblClick()
{
    enterGoods(DM().ADODS_xnsp);
}

void TdxsrForm::DBGrid6DblClick()
{
    enterGoods(DM().ADODS_swsp);
}

void TdxsrForm::enterGoods(DataSet& goods)
{
    // Without a current record, as in an empty category, there is nothing to enter.
    if (!goods.isOpen() || goods.isEmpty() || goods.eof())
        return;
    const Record item = goods.current();
    // The dialog calls back with the line it accepted; here its amount is added to the receivable,
    // so 100 and a line of 60 give 160. N1Click takes the same amount off again.
    TxgspForm::EnterGoods(GoodsEntryMode::SingleItem,
                          {item.text(QStringLiteral("编号")), item.text(QStringLiteral("商品名称")), item.money(QStringLiteral("销售价"))},
                          [this](const GoodsLine& line) {
                              CurrencyEdit1->setValue(CurrencyEdit1->value() + line.amount());
                          });
}

void TdxsrForm::N1Click()
{
    DataSet& work = DM().ADODS_tmpdxsrsp;
    if (!work.isOpen() || work.isEmpty() || work.eof())
        return;
    const Record line = work.current();
    // The amount comes off before deleteRow, working on the copy in line, because after the delete
    // the current record is another one.
    CurrencyEdit1->setValue(CurrencyEdit1->value() - SingleItemLinesOf({line}).front().amount());
    work.deleteRow();
}

// Shared by saving and by taking pickup money. False means the page was refused and *saved was not
// written; on true it holds the number the order is stored under.
bool TdxsrForm::saveFromPage(QString* saved)
{
    const SingleItemPage p = page();
    const std::vector<SingleItemLine> lines = SingleItemLinesOf(DM().ADODS_tmpdxsrsp.rows());
    if (auto r = CheckSingleItemOrder(SingleItemAction::Save, p, int(lines.size()))) {
        refuse(this, *r);
        return false;
    }
    *saved = SaveSingleItemOrder(p, lines, IsNewOrder, LoadedCustomerNo);
    return true;
}

namespace {

// Reads the widgets and the work table directly, so it must run before resetOrderPage empties
// them. The number comes as a parameter because the one a save returns need not be the one in the
// box.
Printout slipOfPage(const TdxsrForm* w, const QString& customerNo)
{
    DepositSlipValues v;
    v.studioName = StudioName;
    v.phone = StudioPhone();
    v.customerNo = customerNo;
    v.name = w->Edit1->text().trimmed();
    v.customerPhone = w->Edit2->text().trimmed();
    v.received = w->CurrencyEdit2->value();
    v.owed = w->CurrencyEdit3->value();
    v.staff = w->ComboBox2->currentText();
    v.depositDate = w->DateEdit1->text();
    v.pickupDate = w->DateEdit2->text();
    v.operatorName = CurrentOperator;
    return SingleItemDepositSlip(v, SingleItemLinesOf(DM().ADODS_tmpdxsrsp.rows()));
}

} // namespace

void TdxsrForm::BitBtn1Click()
{
    QString saved;
    if (!saveFromPage(&saved))
        return;
    // The order is stored by now: answering no skips the slip and nothing else.
    if (ui::confirm(this, T::AskPrintOrder))
        ui::preview(this, slipOfPage(this, saved));

    // Ready for the next order; the goods lists and the list pages stay as they are.
    NewOrderNumber = NextSingleItemNumber();
    fillOrderList();
    resetOrderPage();
    IsNewOrder = true;
    LoadedCustomerNo.clear();
    setDepositEditable(true);
}

void TdxsrForm::BitBtn2Click()
{
    const SingleItemPage p = page();
    // Another action than Save is passed, since nothing is stored here; a new order prints under
    // the number shown in the box.
    if (auto r = CheckSingleItemOrder(SingleItemAction::Slip, p, DM().ADODS_tmpdxsrsp.recordCount())) {
        refuse(this, *r);
        return;
    }
    ui::preview(this, slipOfPage(this, ComboBox1->currentText()));
}

void TdxsrForm::BitBtn3Click()
{
    QString saved;
    if (!saveFromPage(&saved))
        return;
    // From here the page holds a saved order: closing the dialog without paying leaves it as an
    // existing order, so a later save updates it and posts its deposit no second time.
    LoadedCustomerNo = saved;
    IsNewOrder = false;
    setDepositEditable(false);
    NewOrderNumber = NextSingleItemNumber();
    // Selecting the saved number here does not fire activated, so the page keeps its contents for
    // the dialog call below.
    fillOrderList(saved);

    TqjskForm* dialog = qjskForm();
    dialog->Prepare(kPickupFromOrderPage, saved, Edit1->text().trimmed(), Edit2->text().trimmed(), ComboBox2->currentText(),
                    CurrencyEdit3->value());
    if (ui::execModal(dialog) == QDialog::Accepted)
        reject();  // the order is paid (and perhaps ended): the window closes with the dialog
}

void TdxsrForm::BitBtn4Click()
{
    if (!RequireSuperUser(kRefuseCancellation, this))
        return;
    if (!ui::confirm(this, T::ConfirmCancel))
        return;
    // NewOrderNumber in the box belongs to no stored order, so an unsaved page passes an empty
    // number and not that one.
    CancelSingleItemOrder(IsNewOrder ? QString() : LoadedCustomerNo);
    reject();
}

void TdxsrForm::N2Click()
{
    DataSet& arrears = DM().ADOQ_dxywqkcx;
    if (!arrears.isOpen() || arrears.isEmpty() || arrears.eof())
        return;
    const Record r = arrears.current();
    // An order still waiting for pickup is paid through 取件收款 on the order page; this path takes
    // money for goods already handed over.
    if (!r.boolean(QStringLiteral("是否已经取走"))) {
        ui::warn(this, T::NotPickedUp);
        return;
    }
    TqjskForm* dialog = qjskForm();
    dialog->Prepare(kPickupArrears, r.text(QStringLiteral("客户编号")), r.text(QStringLiteral("客户姓名")),
                    r.text(QStringLiteral("客户电话")), r.text(QStringLiteral("门市人员")), r.money(QStringLiteral("客户欠款")));
    // The one row is read again by its 编号 after a payment, so the query need not be run again.
    if (ui::execModal(dialog) == QDialog::Accepted)
        arrears.refreshRow(QStringLiteral("编号"), r.value(QStringLiteral("编号")));
}

// ---------------------------------------------------------------- the list pages

void TdxsrForm::formatList(QTableView* view)
{
    // Run after each opening of a list, in Prepare and in the queries, to set the titles and
    // widths for the reopened grid, with width 0 hiding 编号.
    CentreColumnTitles(view);
    setColumnWidths(view, kListWidths);
}

void TdxsrForm::BitBtn6Click()
{
    DataSet& ds = DM().ADOQ_dxywcx;
    // The filter of the last search is removed first; otherwise it would still narrow the new
    // range.
    ds.setFiltered(false);
    ds.close();
    ds.setParam(QStringLiteral("time1"), dateFieldText(DateEdit3));
    ds.setParam(QStringLiteral("time2"), dateFieldText(DateEdit4));
    ds.open();
    // 1 stands for 全部客户, 2 for 未取件客户 and 3 for 已取件客户; with neither of the last two checked it is
    // 1.
    const int radio = RadioButton2->isChecked() ? 2 : (RadioButton3->isChecked() ? 3 : 1);
    const Filter f = SingleItemQueryFilter(radio, Edit5->text());
    // An empty filter means the date range alone decides, and filtering stays off.
    if (!f.isEmpty()) {
        ds.setFilter(f);
        ds.setFiltered(true);
    }
    formatList(DBGrid2);
}

void TdxsrForm::openPickups(const QDate& day)
{
    DataSet& ds = DM().ADOQ_jmqjkh;
    ds.close();
    ds.setParam(QStringLiteral("qjrq"), dateText(day));
    ds.open();
    formatList(DBGrid3);
}

void TdxsrForm::BitBtn8Click()
{
    openPickups(ui::today());
}

void TdxsrForm::BitBtn9Click()
{
    // addDays carries over the month end: on 2024-01-31 it gives 2024-02-01.
    openPickups(ui::today().addDays(1));
}

void TdxsrForm::BitBtn12Click()
{
    // No filter is lifted here because this window sets none on the arrears list.
    DataSet& ds = DM().ADOQ_dxywqkcx;
    ds.close();
    ds.setParam(QStringLiteral("time1"), dateFieldText(DateEdit5));
    ds.setParam(QStringLiteral("time2"), dateFieldText(DateEdit6));
    ds.open();
    formatList(DBGrid4);
}

void TdxsrForm::BitBtn14Click()
{
    // Prints the rows of the last query, not of dates typed since; the other two list print
    // buttons work the same way.
    ui::preview(this, SingleItemList(QStringLiteral("单项业务查询"), DM().ADOQ_dxywcx.rows()));
}

void TdxsrForm::BitBtn10Click()
{
    ui::preview(this, SingleItemList(QStringLiteral("今、明两天取件客户"), DM().ADOQ_jmqjkh.rows()));
}

void TdxsrForm::BitBtn13Click()
{
    ui::preview(this, SingleItemList(QStringLiteral("欠款客户查询"), DM().ADOQ_dxywqkcx.rows()));
}

// ---------------------------------------------------------------- closing

void TdxsrForm::FormClose()
{
    // These three are the ones this window may have filtered; the filter goes off so that it does
    // not outlive the window.
    for (DataSet* ds : {&DM().ADODS_xnsp, &DM().ADODS_swsp, &DM().ADOQ_dxywcx}) {
        ds->setFiltered(false);
        ds->close();
    }
    for (DataSet* ds : {&DM().ADODS_tmpdxsrsp, &DM().ADOQ_jmqjkh, &DM().ADOQ_dxywqkcx})
        ds->close();
}

void TdxsrForm::done(int r)
{
    // Accepting and rejecting both come through here, so the data sets are closed before the
    // dialog ends.
    FormClose();
    QDialog::done(r);
}

void TdxsrForm::closeEvent(QCloseEvent* e)
{
    // QDialog::closeEvent calls reject on a visible dialog and so reaches done, which runs
    // FormClose a second time; closing again has to do no harm.
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
