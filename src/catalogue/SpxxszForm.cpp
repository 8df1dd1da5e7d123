/*
 * Shows the goods in a modal list that can be narrowed to one category, and starts adding,
 * changing and deleting from there. Open fills the category box, opens the dataset and runs the
 * dialog. For adding and changing, the handlers write straight into the public fields of the
 * editor window, set its AddMode and run it; after a successful save the editor calls OpenGoods on
 * this list. All methods work on the same dataset, DM().ADODS_spxx, which is closed again when the
 * dialog ends.
 */
#include "SpxxszForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "Goods.h"
#include "GridKit.h"
#include "GridSizing.h"
#include "PelmarDM.h"
#include "SpxxszsForm.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TspxxszForm, spxxszForm)

namespace {
// Used both for the grid's columns and for its minimum width, so the dialog's opening width
// follows a change made here.
const QList<int> kWidths{0, 70, 150, 50, 50, 50, 90, 70, 50, 50, 200};

DataSet& goods()
{
    return DM().ADODS_spxx;
}
} // namespace

TspxxszForm::TspxxszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("spxxszForm"));
    setWindowTitle(QStringLiteral("商品信息设置"));

    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"), 160);
    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &goods(), kWidths);
    BitBtn1 = new QPushButton(QStringLiteral("添加商品"), this);
    BitBtn2 = new QPushButton(QStringLiteral("修改商品"), this);
    BitBtn3 = new QPushButton(QStringLiteral("删除商品"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("请选择商品类别："), this));
    top->addWidget(ComboBox1);
    top->addStretch();
    const QList<QPushButton*> buttons{BitBtn1, BitBtn2, BitBtn3};
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setObjectName(QStringLiteral("BitBtn%1").arg(i + 1));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // trigger one of them, even the delete button.
        buttons[i]->setAutoDefault(false);
        top->addWidget(buttons[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    DBGrid1->setMinimumWidth(gridWidthFor(DBGrid1, kWidths));
    // The width is taken from the layout's minimum, so the grid's minimum width must be set before
    // this.
    resize(minimumSizeHint().width(), 520);

    wire(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    wire(BitBtn1, &QPushButton::clicked, this, &TspxxszForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TspxxszForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TspxxszForm::BitBtn3Click);
    wire(DBGrid1, &QTableView::doubleClicked, this, [this] { DBGrid1DblClick(); });
}

void TspxxszForm::Open()
{
    {
        // Without the blocker, refilling the box would run ComboBox1Change and filter or unfilter
        // the dataset before it is opened.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItem(GoodsText::AllGoods);
        ComboBox1->addItems(DM().readList(ListSql::GoodsCategories));
        ComboBox1->setCurrentIndex(0);
    }
    goods().setFiltered(false);
    OpenGoods();
    ui::execModal(this);
}

// Closing and opening again reads the rows anew without touching the filter. It serves the first
// opening, the refresh after a delete and the editor's refresh after a save.
void TspxxszForm::OpenGoods()
{
    DataSet& list = goods();
    list.close();
    list.open();
    CentreColumnTitles(DBGrid1);
}

void TspxxszForm::ComboBox1Change()
{
    DataSet& list = goods();
    list.setFiltered(false);
    if (ComboBox1->currentIndex() > 0) {
        list.setFilter(Filter::equals(QStringLiteral("商品分类"), ComboBox1->currentText()));
        list.setFiltered(true);
    }
}

// The editor may still hold the values of its last use, so each field is emptied before it is
// shown. FillCategories selects nothing and emits no signal, which is why Label9 has to be cleared
// separately.
void TspxxszForm::BitBtn1Click()
{
    TspxxszsForm* editor = spxxszsForm();
    editor->FillCategories();
    for (QLineEdit* e : {editor->Edit1, editor->Edit2, editor->Edit3, editor->Edit4, editor->Edit5})
        e->clear();
    editor->CurrencyEdit1->setValue(Money());
    editor->CurrencyEdit2->setValue(Money());
    editor->Label9->clear();
    editor->AddMode = 1;
    editor->Edit1->setReadOnly(false);
    ui::execModal(editor);
}

void TspxxszForm::BitBtn2Click()
{
    DataSet& list = goods();
    if (!list.isOpen() || list.isEmpty())
        return;
    const Record row = list.current();
    TspxxszsForm* editor = spxxszsForm();
    // The categories must be in the box before findText below can locate the stored one; if it is
    // no longer among them, findText gives -1 and nothing is selected.
    editor->FillCategories();
    editor->Edit1->setText(row.text(QStringLiteral("商品编号")));
    editor->Edit2->setText(row.text(QStringLiteral("商品名称")));
    editor->Edit3->setText(row.text(QStringLiteral("单位")));
    editor->Edit4->setText(QString::number(row.integer(QStringLiteral("面积"))));
    editor->Edit5->setText(row.text(QStringLiteral("备注")));
    editor->CurrencyEdit1->setValue(row.money(QStringLiteral("进价")));
    editor->CurrencyEdit2->setValue(row.money(QStringLiteral("卖价")));
    {
        // Showing the stored category is no choice of the user's: the attribute stays as stored.
        const QSignalBlocker quiet(editor->ComboBox1);
        editor->ComboBox1->setCurrentIndex(editor->ComboBox1->findText(row.text(QStringLiteral("商品分类"))));
    }
    editor->Label9->setText(row.text(QStringLiteral("商品属性")));
    editor->AddMode = 0;
    // The row key, not the goods code, tells SaveGoods which row to change.
    editor->EditedRowId = row.integer(QStringLiteral("编号"));
    editor->Edit1->setReadOnly(true);
    ui::execModal(editor);
}

void TspxxszForm::BitBtn3Click()
{
    DataSet& list = goods();
    if (!list.isOpen() || list.isEmpty())
        return;
    if (!ui::confirm(this, GoodsText::ConfirmDelete))
        return;
    const int at = list.currentRow();
    DeleteGoods(list.current().integer(QStringLiteral("编号")));
    OpenGoods();
    // The cursor stays at the same position, or moves to the new last row: deleting row 4 of five
    // leaves four rows, and min(4, 3) gives 3.
    list.moveTo(qMin(at, list.recordCount() - 1));
}

void TspxxszForm::DBGrid1DblClick()
{
    BitBtn2Click();
}

void TspxxszForm::FormClose()
{
    goods().setFiltered(false);
    goods().close();
}

void TspxxszForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

// QDialog's closeEvent rejects a visible dialog, which leads to done(), so FormClose can run twice
// for one closing and must stay repeatable.
void TspxxszForm::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
