/*
 * Edits the goods of a package in a work table and keeps the package cost as a running total in
 * CurrencyEdit2. Choosing a package loads its lines and starting cost; a double-click in the
 * catalogue adds a line, and the menu of the left grid changes a quantity or removes a line. Those
 * edits change the work table, reopen it and then adjust the total. The total is not summed from
 * the lines here, so a new way of changing lines must adjust it too. Saving passes the package
 * name and that total to SavePackageGoods.
 */
#include "TxspszForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "GridSizing.h"
#include "PackageGoods.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "TxspslForm.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TtxspszForm, txspszForm)

namespace {
const QList<int> kWorkWidths{50, 100, 50, 0};
const QList<int> kCatalogueWidths{50, 0, 100, 50, 0};

DataSet& work()
{
    return DM().ADODS_tmptxsp;
}
DataSet& catalogue()
{
    return DM().ADODS_xssp;
}

// The group box takes over the inner layout. The returned outer layout has no parent until the
// caller adds it to its pane, where it can be given a stretch factor.
QVBoxLayout* framed(QWidget* parent, const QString& title, QVBoxLayout* inner)
{
    auto* box = new QGroupBox(title, parent);
    box->setLayout(inner);
    auto* outer = new QVBoxLayout;
    outer->addWidget(box);
    return outer;
}
} // namespace

TtxspszForm::TtxspszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("txspszForm"));
    setWindowTitle(QStringLiteral("套系商品设置"));

    Label1 = new QLabel(QStringLiteral("说明：选择套系名称在为该套系增加相应商品，双击右边的商品就可以为左边的套系商品增加一行商品，商品数量"
                                       "可以修改，默认数量为1个。删除套系里商品请点击选择该商品后，按鼠标右键在弹出菜单里删除。"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"), 150);
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setReadOnly(true);
    Edit1 = named(new QLineEdit(this), QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &work(), kWorkWidths);
    PopupMenu1 = named(new QMenu(this), QStringLiteral("PopupMenu1"));
    N1 = named(PopupMenu1->addAction(QStringLiteral("修改商品数量")), QStringLiteral("N1"));
    N2 = named(PopupMenu1->addAction(QStringLiteral("删除该商品")), QStringLiteral("N2"));
    // With this policy Qt emits customContextMenuRequested on a right-click, which the popup
    // connection below depends on.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);

    ComboBox2 = makeComboBox(this, QStringLiteral("ComboBox2"), 120);
    DBGrid2 = makeGrid(this, QStringLiteral("DBGrid2"), &catalogue(), kCatalogueWidths);

    CurrencyEdit2 = makeShownAmount(this, QStringLiteral("CurrencyEdit2"));
    BitBtn1 = new QPushButton(QStringLiteral("保存"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("关闭"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // Without this, Enter in one of the fields could press the save button, as buttons in a
    // QDialog are auto-default.
    for (QPushButton* b : {BitBtn1, BitBtn2})
        b->setAutoDefault(false);

    // Left: the package and its goods; right: the catalogue to take goods from.
    auto* packageFields = new QGridLayout;
    packageFields->addWidget(new QLabel(QStringLiteral("请选择套系名称："), this), 0, 0);
    packageFields->addWidget(ComboBox1, 0, 1);
    packageFields->addWidget(new QLabel(QStringLiteral("套系价格："), this), 1, 0);
    packageFields->addWidget(CurrencyEdit1, 1, 1);
    packageFields->addWidget(new QLabel(QStringLiteral("赠送张数："), this), 2, 0);
    packageFields->addWidget(Edit1, 2, 1);
    auto* workBox = new QVBoxLayout;
    workBox->addWidget(DBGrid1);
    auto* left = new QVBoxLayout;
    left->addLayout(packageFields);
    left->addLayout(framed(this, QStringLiteral("套系附带的商品"), workBox), 1);

    auto* categoryRow = new QHBoxLayout;
    categoryRow->addWidget(new QLabel(QStringLiteral("请选择商品分类："), this));
    categoryRow->addWidget(ComboBox2, 1);
    auto* catalogueBox = new QVBoxLayout;
    catalogueBox->addWidget(DBGrid2);
    auto* right = new QVBoxLayout;
    right->addLayout(categoryRow);
    right->addLayout(framed(this, QStringLiteral("商品库"), catalogueBox), 1);

    auto* panes = new QHBoxLayout;
    panes->addLayout(left);
    panes->addLayout(right);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("套系成本合计："), this));
    bottom->addWidget(CurrencyEdit2);
    bottom->addStretch();
    bottom->addWidget(BitBtn1);
    bottom->addSpacing(16);
    bottom->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(panes, 1);
    layout->addLayout(bottom);
    DBGrid1->setMinimumWidth(gridWidthFor(DBGrid1, kWorkWidths));
    DBGrid2->setMinimumWidth(gridWidthFor(DBGrid2, kCatalogueWidths));
    // The cap makes the long instructions wrap at about the width of both grids instead of
    // stretching the window.
    Label1->setMaximumWidth(DBGrid1->minimumWidth() + DBGrid2->minimumWidth() + 80);
    resize(minimumSizeHint().width(), 480);

    // This signal also fires when code changes the index, which is why Open blocks it while
    // filling the boxes.
    wire(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    wire(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    wire(DBGrid2, &QTableView::doubleClicked, this, [this] { DBGrid2DblClick(); });
    wire(DBGrid1, &QTableView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    // For a scroll area such as a table view the point is given in viewport coordinates, so it is
    // mapped from the viewport; mapping from the grid would shift the menu by the header and
    // frame.
    wire(DBGrid1, &QWidget::customContextMenuRequested, this,
         [this](const QPoint& at) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at)); });
    wire(N1, &QAction::triggered, this, [this] { N1Click(); });
    wire(N2, &QAction::triggered, this, [this] { N2Click(); });
    wire(BitBtn1, &QPushButton::clicked, this, &TtxspszForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TtxspszForm::BitBtn2Click);
}

void TtxspszForm::Open()
{
    {
        // Adding items to an empty combo box selects the first one, which would load that package
        // into the work table. The blockers last until the end of this block, by which time no
        // package is chosen and the category stands at the entry for all goods.
        const QSignalBlocker quiet1(ComboBox1);
        const QSignalBlocker quiet2(ComboBox2);
        ComboBox1->clear();
        ComboBox1->addItems(DM().readList(ListSql::PackageNames));
        ComboBox1->setCurrentIndex(-1);
        ComboBox2->clear();
        ComboBox2->addItem(PackageGoodsText::AllGoods);
        ComboBox2->addItems(DM().readList(ListSql::GoodsCategories));
        ComboBox2->setCurrentIndex(0);
    }
    // The work table has to be emptied before it is opened, or the grid would show the lines of an
    // earlier session.
    ClearPackageWork();
    OpenWork();
    // The category box was reset with its signals blocked, so ComboBox2Change did not run and an
    // old filter has to be lifted here.
    catalogue().setFiltered(false);
    catalogue().close();
    catalogue().open();
    CentreColumnTitles(DBGrid2);
    Edit1->clear();
    CurrencyEdit1->setValue(Money());
    CurrencyEdit2->setValue(Money());
    ui::execModal(this);
}

// Reloads the work table and puts the cursor on the given row, clamped to the rows there are: with
// three lines, row 3 selects index 2. An empty table is skipped because its upper bound would be
// -1, below the lower bound qBound is given.
void TtxspszForm::OpenWork(int row)
{
    DataSet& lines = work();
    lines.close();
    lines.open();
    CentreColumnTitles(DBGrid1);
    if (!lines.isEmpty())
        lines.moveTo(qBound(0, row, lines.recordCount() - 1));
}

void TtxspszForm::ComboBox1Change()
{
    const QString package = ComboBox1->currentText();
    // An index of -1 gives an empty text; the fields and lines then stay as they are.
    if (package.isEmpty())
        return;
    // The stored cost becomes the starting point of the running total. Without a header the three
    // fields keep their values, but the work table is reopened either way.
    if (const auto header = LoadPackageIntoWork(package)) {
        CurrencyEdit1->setValue(header->price);
        CurrencyEdit2->setValue(header->cost);
        Edit1->setText(QString::number(header->freePhotos));
    }
    OpenWork();
}

void TtxspszForm::ComboBox2Change()
{
    DataSet& goods = catalogue();
    // Switching the filter off first shows the whole catalogue for index 0, the entry for all
    // goods, and lets a new condition be set while no filter is active.
    goods.setFiltered(false);
    if (ComboBox2->currentIndex() > 0) {
        goods.setFilter(Filter::equals(QStringLiteral("商品分类"), ComboBox2->currentText()));
        goods.setFiltered(true);
    }
}

void TtxspszForm::DBGrid2DblClick()
{
    DataSet& goods = catalogue();
    if (!goods.isOpen() || goods.isEmpty())
        return;
    const Record row = goods.current();
    const Money unitCost = row.money(QStringLiteral("进价"));
    // The purchase price becomes the line's unit cost, and the same value is added to the total
    // below, once, as a new line starts with quantity 1. A refusal leaves both the grid and the
    // total alone.
    if (auto r = AddGoodsToWork(row.text(QStringLiteral("编号")), row.text(QStringLiteral("商品名称")), unitCost)) {
        refuse(this, *r);
        return;
    }
    // The count is taken before the reload. With three old lines it passes 3, and of the four
    // reloaded lines index 3 is the new one; a count of 4 would be clamped to the same row.
    OpenWork(work().recordCount());  // the new line is the last
    CurrencyEdit2->setValue(CostAfterAdd(CurrencyEdit2->value(), unitCost));
}

void TtxspszForm::N1Click()
{
    DataSet& lines = work();
    if (!lines.isOpen() || lines.isEmpty())
        return;
    const Record row = lines.current();
    TtxspslForm* dialog = txspslForm();
    dialog->Label4->setText(row.text(QStringLiteral("编号")));
    dialog->Label5->setText(row.text(QStringLiteral("商品名称")));
    dialog->Edit1->setText(QString::number(row.integer(QStringLiteral("数量"))));
    dialog->UnitCost = row.money(QStringLiteral("成本价"));
    // The old quantity travels with the dialog because the total is later corrected by the
    // difference between old and new.
    dialog->OldQuantity = row.integer(QStringLiteral("数量"));
    // On confirmation the dialog calls ApplyQuantity itself, so nothing remains to be done after
    // it returns.
    ui::execModal(dialog);
}

void TtxspszForm::DBGrid1DblClick()
{
    N1Click();
}

void TtxspszForm::ApplyQuantity(const QString& code, Money unitCost, qint64 oldQuantity, qint64 newQuantity)
{
    // The row is remembered before the reload so that the cursor stays on the edited line.
    const int at = work().currentRow();
    SetWorkQuantity(code, newQuantity);
    OpenWork(at);
    // At a unit cost of 5.00, going from 2 to 5 raises the total by 15.00, and going back lowers
    // it by the same amount.
    CurrencyEdit2->setValue(CostAfterQuantityChange(CurrencyEdit2->value(), unitCost, oldQuantity, newQuantity));
}

void TtxspszForm::N2Click()
{
    DataSet& lines = work();
    if (!lines.isOpen() || lines.isEmpty())
        return;
    // The record is taken before the removal, since its cost and quantity are still needed once
    // the line is gone.
    const Record row = lines.current();
    const int at = lines.currentRow();
    RemoveWorkLine(row.text(QStringLiteral("编号")));
    // The same index now holds the line that followed; if the last line was removed, the clamp in
    // OpenWork selects the new last one.
    OpenWork(at);
    // The whole line leaves the total: three pieces at 5.00 take off 15.00.
    CurrencyEdit2->setValue(CostAfterRemove(CurrencyEdit2->value(), row.money(QStringLiteral("成本价")),
                                            row.integer(QStringLiteral("数量"))));
}

void TtxspszForm::BitBtn1Click()
{
    // With no package chosen an empty name is passed on, and the answer to that is left to
    // SavePackageGoods.
    const QString package = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    if (auto r = SavePackageGoods(package, CurrencyEdit2->value())) {
        refuse(this, *r);
        return;
    }
    // The window stays open after a save, with the cursor back on the first line, so editing can
    // go on.
    work().first();
    ui::warn(this, PackageGoodsText::Saved);
}

void TtxspszForm::BitBtn2Click()
{
    reject();
}

void TtxspszForm::FormClose()
{
    work().close();
    // The catalogue dataset belongs to DM(), so a category filter left on would outlast this
    // window.
    catalogue().setFiltered(false);
    catalogue().close();
}

void TtxspszForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TtxspszForm::closeEvent(QCloseEvent* e)
{
    // QDialog::closeEvent leads to done() for a visible dialog, so this cleanup can run twice in
    // one closing.
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
