/*
 * Exchanges a member's points for goods picked from two lists, one of services and one of physical
 * goods. Prepare loads the member and empties the basket, a double click on goods adds a line
 * through TxgspForm, and each line added or removed changes the figures in Edit6 and Edit8. Those
 * two edits hold the running figures themselves: Points() parses them and showPoints() writes
 * them, so both must agree on the text format. BitBtn1Click gathers the fields and the basket into
 * one RebateSave, and done() closes the three data sets.
 */
#include "HyflForm.h"

#include "DialogLayout.h"
#include "GridKit.h"
#include "HyflreportForm.h"
#include "PelmarDM.h"
#include "Session.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "XgspForm.h"
#include "YyreportForm.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(ThyflForm, hyflForm)

namespace {

// Puts the "all" entry at index 0, ahead of the categories, which filterByCategory relies on.
// Signals are blocked so that no listener sees the passing selections while the box is refilled.
void fillCategories(QComboBox* box, const QString& all, const QString& commandText)
{
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItem(all);
    box->addItems(DM().readList(commandText));
    box->setCurrentIndex(0);
}

void filterByCategory(DataSet& goods, const QComboBox* box)
{
    // The old filter goes off first, so index 0 ("all") or -1 (nothing selected) simply leaves the
    // whole list. Choosing the first real category gives index 1 and keeps the goods whose 商品分类
    // equals that text.
    goods.setFiltered(false);
    if (box->currentIndex() > 0) {
        goods.setFilter(Filter::equals(QStringLiteral("商品分类"), box->currentText()));
        goods.setFiltered(true);
    }
}

// Reads the set afresh and drops any filter left on it, so the full list matches a category box
// standing at "all".
void reopen(DataSet& ds)
{
    ds.close();
    ds.setFiltered(false);
    ds.open();
}

} // namespace

ThyflForm::ThyflForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("hyflForm"));
    setWindowTitle(QStringLiteral("会员返利"));

    auto* title = makeHeading(this, QStringLiteral("会 员 返 利"), 15);
    auto* note = new QLabel(QStringLiteral("友情提示：剩余积分的计算，是用会员积分减去积分返利等于剩余积分。"), this);
    note->setStyleSheet(QStringLiteral("color: blue;"));

    // Addresses of the members, so that the loop can assign them. The order must stay in step with
    // captions: i = 5 makes Edit6 and labels it 积分返利.
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8};
    const QStringList captions{QStringLiteral("会员卡号："), QStringLiteral("女宾姓名："), QStringLiteral("男宾姓名："),
                               QStringLiteral("身份证号："), QStringLiteral("联系电话："), QStringLiteral("积分返利："),
                               QStringLiteral("会员积分："), QStringLiteral("剩余积分：")};
    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(6);
    for (int i = 0; i < 8; ++i) {
        QLineEdit* e = makeEdit(this, QStringLiteral("Edit%1").arg(i + 1), false, 140);
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(240,251,255); }"));
        *edits[i] = e;
        fields->addWidget(new QLabel(captions[i], this), i, 0);
        fields->addWidget(e, i, 1);
    }
    auto* hint = new QLabel(QStringLiteral("双击右边的商品为会员增加返利商品，右键点击删除"), this);
    hint->setStyleSheet(QStringLiteral("color: red;"));

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADODS_tmphyfl, {0, 60, 100, 60, 60, 80}, {QStringLiteral("单价")});
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = named(new QMenu(this), QStringLiteral("PopupMenu1"));
    N1 = named(PopupMenu1->addAction(QStringLiteral("删除返利商品")), QStringLiteral("N1"));

    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("打印"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("关闭"));

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    // Builds one goods page. The box and grid parameters are references to the member pointers, so
    // the call itself sets ComboBox1 and DBGrid2, or ComboBox2 and DBGrid3.
    const auto page = [this](const QString& name, const QString& caption, QComboBox*& box, QTableView*& grid,
                             const QString& gridName, DataSet* ds) {
        auto* sheet = new QWidget(PageControl1);
        sheet->setObjectName(name);
        box = new QComboBox(sheet);
        // The box's object name follows from the page name: TabSheet1 gives ComboBox1, any other
        // name ComboBox2, so a third page would need a case of its own.
        box->setObjectName(name == QStringLiteral("TabSheet1") ? QStringLiteral("ComboBox1") : QStringLiteral("ComboBox2"));
        box->setMinimumWidth(160);
        grid = makeGrid(sheet, gridName, ds, {50, 90, 40, 40, 0}, {QStringLiteral("销售价")});
        auto* top = new QHBoxLayout;
        top->addWidget(new QLabel(QStringLiteral("请选择类别："), sheet));
        top->addWidget(box);
        top->addStretch();
        auto* v = new QVBoxLayout(sheet);
        v->addLayout(top);
        v->addWidget(grid, 1);
        PageControl1->addTab(sheet, caption);
    };
    page(QStringLiteral("TabSheet1"), QStringLiteral("加工、服务类商品"), ComboBox1, DBGrid2, QStringLiteral("DBGrid2"),
         &DM().ADODS_xnsp);
    page(QStringLiteral("TabSheet2"), QStringLiteral("实物商品"), ComboBox2, DBGrid3, QStringLiteral("DBGrid3"),
         &DM().ADODS_swsp);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(hint);
    left->addWidget(DBGrid1, 1);
    left->addLayout(buttons);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 5);
    body->addWidget(PageControl1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(note);
    layout->addLayout(body, 1);
    resize(860, 560);

    // activated fires only when the user picks an entry, not on setCurrentIndex, so refilling the
    // boxes in Prepare never triggers filtering.
    wire(ComboBox1, &QComboBox::activated, this, &ThyflForm::ComboBox1Change);
    wire(ComboBox2, &QComboBox::activated, this, &ThyflForm::ComboBox2Change);
    wire(DBGrid2, &QTableView::doubleClicked, this, &ThyflForm::DBGrid2DblClick);
    wire(DBGrid3, &QTableView::doubleClicked, this, &ThyflForm::DBGrid3DblClick);
    // A scroll area such as the grid reports this position relative to its viewport. Mapping from
    // the grid itself would shift the menu by the header's size.
    wire(DBGrid1, &QTableView::customContextMenuRequested, this,
         [this](const QPoint& at) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at)); });
    wire(N1, &QAction::triggered, this, [this] { N1Click(); });
    wire(BitBtn1, &QPushButton::clicked, this, &ThyflForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &ThyflForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &ThyflForm::BitBtn3Click);
}

void ThyflForm::OpenFor(const RebateMember& member, QWidget*)
{
    ThyflForm* f = hyflForm();
    f->Prepare(member);
    ui::execModal(f);
}

void ThyflForm::Prepare(const RebateMember& m)
{
    MemberId = m.id;
    Edit1->setText(m.card);
    Edit2->setText(m.bride);
    Edit3->setText(m.groom);
    Edit4->setText(m.idNumber);
    Edit5->setText(m.phone);
    Edit7->setText(PointsText(m.earned));
    // Both running figures start from the member's own values; lines added later are counted on
    // top of them.
    showPoints({m.redeemed, m.remaining});

    // Must come before the basket is reopened, so that it opens empty. Lines left from an earlier
    // rebate would otherwise be saved for this member without being counted in the points.
    DM().remove(QStringLiteral("临时会员返利"), {});
    reopen(DM().ADODS_tmphyfl);
    reopen(DM().ADODS_xnsp);
    reopen(DM().ADODS_swsp);
    fillCategories(ComboBox1, RebateText::AllServiceGoods, ListSql::ServiceGoodsCategories);
    fillCategories(ComboBox2, RebateText::AllPhysicalGoods, ListSql::PhysicalGoodsCategories);
    PageControl1->setCurrentIndex(0);
}

// Reads the figures back from the edits in cents, so whole numbers are added and subtracted and no
// rounding error builds up from line to line.
RebatePoints ThyflForm::Points() const
{
    return {PointsCentsOfText(Edit6->text()), PointsCentsOfText(Edit8->text())};
}

void ThyflForm::showPoints(const RebatePoints& p)
{
    Edit6->setText(PointsText(p.redeemed));
    Edit8->setText(PointsText(p.remaining));
}

void ThyflForm::ComboBox1Change()
{
    filterByCategory(DM().ADODS_xnsp, ComboBox1);
}

void ThyflForm::ComboBox2Change()
{
    filterByCategory(DM().ADODS_swsp, ComboBox2);
}

// Offers the current row of either goods list in the entry dialog. The goods are copied into item
// first, so the dialog does not depend on the list's current row.
void ThyflForm::addLineFrom(DataSet& goods)
{
    if (!goods.hasCurrent())
        return;
    const Record row = goods.current();
    const GoodsItem item{row.text(QStringLiteral("编号")), row.text(QStringLiteral("商品名称")),
                         row.money(QStringLiteral("销售价"))};
    // Cents become points here, the unit handed to the dialog: 1250 gives 12.5. It is the balance
    // at the moment of opening.
    const double remaining = static_cast<double>(Points().remaining) / 100.0;
    // The callback calls Points() anew for each line reported rather than using a captured figure,
    // so several lines from one dialog would add up correctly.
    TxgspForm::EnterGoods(GoodsEntryMode::PointsRebate, item,
                          [this](const GoodsLine& line) { showPoints(AfterAdding(Points(), PointsCents(line.amount()))); },
                          remaining);
}

void ThyflForm::DBGrid2DblClick()
{
    addLineFrom(DM().ADODS_xnsp);
}

void ThyflForm::DBGrid3DblClick()
{
    addLineFrom(DM().ADODS_swsp);
}

void ThyflForm::N1Click()
{
    DataSet& basket = DM().ADODS_tmphyfl;
    if (!basket.hasCurrent())
        return;
    // The line's amount must be read before deleteRow, because afterwards the current row is a
    // different one or none. The points given back are those of exactly the row removed.
    const RebateLine line = RebateLineOf(basket.current());
    showPoints(AfterRemoving(Points(), line.cents()));
    basket.deleteRow();
}

void ThyflForm::BitBtn1Click()
{
    if (!ui::confirm(this, RebateText::ConfirmSave))
        return;
    RebateSave s;
    s.memberId = MemberId;
    s.card = Edit1->text();
    s.groom = Edit3->text();
    s.bride = Edit2->text();
    s.phone = Edit5->text();
    // The figures saved are the ones on screen, with the basket already counted, so the lines must
    // not be deducted from them again.
    s.points = Points();
    for (const Record& r : DM().ADODS_tmphyfl.all())
        s.lines.push_back(RebateLineOf(r));
    s.operatorName = CurrentOperator;
    SaveRebate(s);
    // Reached only when SaveRebate returns normally; it leads to done(), which closes the basket,
    // so the lines have to be collected before this point.
    accept();
}

// Prints the screen as it stands, saved or not: the figures are passed as displayed text. A closed
// basket gives a voucher without goods lines.
void ThyflForm::BitBtn2Click()
{
    RebateVoucherValues v;
    v.studioName = StudioName;
    v.studioPhone = StudioPhone();
    v.card = Edit1->text();
    v.bride = Edit2->text();
    v.groom = Edit3->text();
    v.redeemed = Edit6->text();
    v.remaining = Edit8->text();
    v.memberPhone = Edit5->text();
    v.printedOn = ui::today();
    DataSet& basket = DM().ADODS_tmphyfl;
    ui::preview(this, RebateVoucher(v, basket.isOpen() ? basket.rows() : std::vector<Record>{}));
}

void ThyflForm::BitBtn3Click()
{
    reject();
}

// The sets are shared through DM(), so filters are removed as well as the sets closed. The
// basket's rows are not deleted here; Prepare empties the table at the next opening.
void ThyflForm::FormClose()
{
    for (DataSet* ds : {&DM().ADODS_xnsp, &DM().ADODS_swsp, &DM().ADODS_tmphyfl}) {
        ds->setFiltered(false);
        ds->close();
    }
}

void ThyflForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
