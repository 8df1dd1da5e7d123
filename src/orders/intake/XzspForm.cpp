/*
 * Lets the user take one item from the goods catalogue and hands it, with the caller's mode and
 * callback, to the goods-entry dialog. OpenGoodsPicker is the way in: it refills the categories,
 * opens the unfiltered list, stores mode and callback, and runs the window modally. Choosing a
 * category sets or lifts a filter on the data module's dataset, and a confirmed row goes through
 * EnterGoods before the window accepts. Closing runs FormClose, which takes the filter off and
 * closes the dataset.
 */
#include "XzspForm.h"

#include "DialogLayout.h"
#include "Filter.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "PositionRights.h"
#include "Session.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TxzspForm, xzspForm)

namespace {
const QString kAllGoods = QStringLiteral("所有商品");
// The dataset belongs to the data module, not to this window, so a filter or open state left
// behind would outlast the dialog.
DataSet& goods()
{
    return DM().ADODS_xzsp;
}
} // namespace

TxzspForm::TxzspForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xzspForm"));
    setWindowTitle(QStringLiteral("选择商品"));

    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"), 160);
    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &goods(), {70, 150, 50, 50, 90, 70, 70, 70});
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("取消"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("请选择商品类别："), this));
    top->addWidget(ComboBox1);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(24);
    buttons->addWidget(BitBtn3);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    // The column widths add up to 620; the further 70 makes the window 690 wide.
    resize(70 + 150 + 50 + 50 + 90 + 70 + 70 + 70 + 70, 420);

    // Only the user's choice refilters: filling the list at the opening fires nothing.
    wire(ComboBox1, &QComboBox::activated, this, &TxzspForm::ComboBox1Change);
    wire(BitBtn1, &QPushButton::clicked, this, &TxzspForm::BitBtn1Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TxzspForm::BitBtn3Click);
    wire(DBGrid1, &QTableView::doubleClicked, this, [this] { BitBtn1Click(); });
}

void TxzspForm::OpenGoodsPicker(QWidget* from, int mode, GoodsEntered onEntered)
{
    if (mode == GoodsEntryMode::GiftIntoPackage && !PositionRightsOf(CurrentOperator).freeGifts) {
        ui::error(from, GoodsEntryText::NoGiftRight);
        return;
    }
    TxzspForm* f = xzspForm();
    {
        const QSignalBlocker quiet(f->ComboBox1);
        f->ComboBox1->clear();
        f->ComboBox1->addItem(kAllGoods);
        f->ComboBox1->addItems(DM().readList(ListSql::GoodsCategories));
        f->ComboBox1->setCurrentIndex(0);
    }
    DataSet& list = goods();
    list.close();
    list.setFiltered(false);
    list.open();
    CentreColumnTitles(f->DBGrid1);
    f->GoodsEntryMode = mode;
    f->onEntered_ = std::move(onEntered);
    ui::execModal(f);
    // The callback may capture the calling window, so it is dropped as soon as the modal run ends.
    f->onEntered_ = nullptr;
}

void TxzspForm::ComboBox1Change()
{
    DataSet& list = goods();
    list.setFiltered(false);
    // Index 0 is the "所有商品" entry added in OpenGoodsPicker and leaves the list unfiltered; from 1
    // on the text is a real category.
    if (ComboBox1->currentIndex() > 0) {
        list.setFilter(Filter::equals(QStringLiteral("商品分类"), ComboBox1->currentText()));
        list.setFiltered(true);
    }
}

void TxzspForm::BitBtn1Click()
{
    DataSet& list = goods();
    if (!list.hasCurrent())
        return;
    // Before "::" the compiler looks up only types and namespaces, so the first GoodsEntryMode is
    // the set of modes and the one in parentheses is this window's member.
    if (!GoodsEntryMode::FromPicker(GoodsEntryMode))
        return;
    const Record row = list.current();
    const GoodsItem item{row.text(QStringLiteral("商品编号")), row.text(QStringLiteral("商品名称")), row.money(QStringLiteral("卖价"))};
    // Saved or cancelled, the pick is over: one "添加商品", one line at most.
    TxgspForm::EnterGoods(GoodsEntryMode, item, onEntered_);
    accept();
}

void TxzspForm::BitBtn3Click()
{
    reject();
}

void TxzspForm::FormClose()
{
    DataSet& list = goods();
    list.setFiltered(false);
    list.close();
}

void TxzspForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

// QDialog::closeEvent rejects a visible dialog, which leads to done, so FormClose can run twice
// and must stay repeatable.
void TxzspForm::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
