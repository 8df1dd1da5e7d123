/*
 * Lets the user pick a physical good from a list and book a quantity of it into stock. OpenFrom
 * resets the form and runs it modally; a double-click in the grid copies the current record into
 * the entry fields, and the save button passes those fields as a StockInLine to SaveStockIn, which
 * checks and stores them. The grid and the handlers share DM().ADODS_swsp: Reset opens it, the
 * category box filters it, a save requeries it and done() closes it. Reset therefore has to run
 * before the form is shown.
 */
#include "SprkForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GhsszForm.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "StockIn.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TsprkForm, sprkForm)

namespace {
const QString kAllPhysicalGoods = QStringLiteral("所有实物商品");
}

TsprkForm::TsprkForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sprkForm"));
    setWindowTitle(QStringLiteral("商品入库"));

    // SaveStockIn's refusals name the field to focus by object name (Edit1, Edit3, ComboBox2), so
    // these strings must stay in step with StockIn.cpp.
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADODS_swsp, {50, 100, 40, 40, 0});
    // The column widths add up to 230, and 12 + 24 more make 266 pixels; a width changed in the
    // line above has to be changed here too.
    DBGrid1->setMinimumWidth(50 + 100 + 40 + 40 + 12 + 24);

    Edit1 = makeEdit(this, QStringLiteral("Edit1"));
    Edit2 = makeEdit(this, QStringLiteral("Edit2"));
    // A goods enters the form only by a double-click in the list.
    for (QLineEdit* e : {Edit1, Edit2}) {
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(240,251,255); color: navy; }"));
    }
    Edit3 = makeEdit(this, QStringLiteral("Edit3"));
    // The minus sign is let through besides the digits because a negative quantity takes goods out
    // of stock.
    installDigitFilter(Edit3, QLatin1Char('-'));
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    Edit4 = makeEdit(this, QStringLiteral("Edit4"), false, 150);
    SpeedButton1 = named(new QToolButton(this), QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("…"));
    SpeedButton1->setToolTip(QStringLiteral("供货商信息"));
    ComboBox2 = makeComboBox(this, QStringLiteral("ComboBox2"));
    Edit5 = makeEdit(this, QStringLiteral("Edit5"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("请选择实物商品类别："), this));
    left->addWidget(ComboBox1);
    left->addWidget(DBGrid1, 1);

    auto* hint = new QLabel(QStringLiteral("提示：双击左边的商品名称就自动过来了。"), this);
    auto* physical = new QLabel(QStringLiteral("该操作是对实物商品进行的。"), this);
    physical->setStyleSheet(QStringLiteral("color: blue;"));
    auto* supplier = new QHBoxLayout;
    supplier->setSpacing(2);
    supplier->addWidget(Edit4, 1);
    supplier->addWidget(SpeedButton1);
    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(10);
    // The null field marks the supplier row, whose cell holds a layout (Edit4 with its button)
    // instead of a single widget.
    const std::pair<QString, QWidget*> rows[] = {{QStringLiteral("商品编号："), Edit1},
                                                 {QStringLiteral("商品名称："), Edit2},
                                                 {QStringLiteral("入库数量："), Edit3},
                                                 {QStringLiteral("进货单价："), CurrencyEdit1},
                                                 {QStringLiteral("供货商："), nullptr},
                                                 {QStringLiteral("经办人："), ComboBox2},
                                                 {QStringLiteral("备注信息："), Edit5}};
    int r = 0;
    for (const auto& [label, field] : rows) {
        fields->addWidget(new QLabel(label, this), r, 0, Qt::AlignRight);
        if (field)
            fields->addWidget(field, r, 1);
        else
            fields->addLayout(supplier, r, 1);
        ++r;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(16);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(hint);
    right->addWidget(physical);
    right->addSpacing(8);
    right->addLayout(fields);
    right->addSpacing(12);
    right->addLayout(buttons);
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addSpacing(8);
    layout->addLayout(right);
    resize(640, 420);

    FollowInputMethod({Edit4, Edit5});
    wire(ComboBox1, &QComboBox::currentIndexChanged, this, &TsprkForm::ComboBox1Change);
    wire(DBGrid1, &QTableView::doubleClicked, this, &TsprkForm::DBGrid1DblClick);
    wire(Edit3, &QLineEdit::editingFinished, this, &TsprkForm::Edit3Exit);
    wire(SpeedButton1, &QToolButton::clicked, this, &TsprkForm::SpeedButton1Click);
    wire(BitBtn1, &QPushButton::clicked, this, &TsprkForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TsprkForm::BitBtn2Click);
    EnterAsTab(this);
}

void TsprkForm::OpenFrom(QWidget*)
{
    TsprkForm* f = sprkForm();
    f->Reset();
    ui::execModal(f);
}

void TsprkForm::Reset()
{
    {
        // Clearing and refilling would emit currentIndexChanged and run ComboBox1Change in the
        // middle of the refill. As the handler stays silent, the filter is removed by hand further
        // down.
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItem(kAllPhysicalGoods);
        ComboBox1->addItems(DM().readList(ListSql::PhysicalGoodsCategories));
        ComboBox1->setCurrentIndex(0);
    }
    FillStaffList(ComboBox2);
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->clear();
    CurrencyEdit1->setValue(Money());
    DataSet& goods = DM().ADODS_swsp;
    goods.close();
    goods.setFiltered(false);
    goods.open();
}

// Index 0 is the entry for all goods, so it and an empty box (index -1) leave the filter off. The
// old filter is switched off before its expression is replaced.
void TsprkForm::ComboBox1Change()
{
    DataSet& goods = DM().ADODS_swsp;
    goods.setFiltered(false);
    if (ComboBox1->currentIndex() > 0) {
        goods.setFilter(Filter::equals(QStringLiteral("商品分类"), ComboBox1->currentText()));
        goods.setFiltered(true);
    }
}

void TsprkForm::DBGrid1DblClick()
{
    DataSet& goods = DM().ADODS_swsp;
    if (!goods.isOpen() || goods.isEmpty() || goods.eof())
        return;
    const Record picked = goods.current();
    const QString code = picked.text(QStringLiteral("编号"));
    // The purchase price comes from a second query by goods code; if that finds no row, the field
    // gets a default Money.
    Money price;
    if (const auto g = DM().ADOQ_spbhxx.first({{"spbh", code}}))
        price = g->money(QStringLiteral("进价"));
    Edit1->setText(code);
    Edit2->setText(picked.text(QStringLiteral("商品名称")));
    // A quantity typed for the previously picked goods must not be booked for the new one.
    Edit3->clear();
    CurrencyEdit1->setValue(price);
}

void TsprkForm::Edit3Exit()
{
    if (Edit3->text().isEmpty())
        Edit3->setText(QStringLiteral("0"));
}

void TsprkForm::SpeedButton1Click()
{
    TghsszForm::OpenFrom(this);
}

void TsprkForm::BitBtn1Click()
{
    // StockInLine is filled by position, and six of its seven members are QString, so two swapped
    // values would still compile. The line is taken before a blank Edit3 becomes "0", but
    // SaveStockIn reads a blank quantity as 0 as well and refuses it.
    const StockInLine line{Edit1->text(),         Edit2->text(),         Edit3->text(), CurrencyEdit1->value(),
                           Edit4->text(),         ComboBox2->currentIndex() < 0 ? QString() : ComboBox2->currentText(),
                           Edit5->text()};
    if (Edit3->text().isEmpty())
        Edit3->setText(QStringLiteral("0"));
    // A refusal leaves all the fields as typed for correction. The UserError for goods that no
    // longer exist is not caught here, so it too skips the requery and the clearing below.
    if (auto r = SaveStockIn(line)) {
        refuse(this, *r);
        return;
    }
    // The list shows the new stock; its filter and the row the cursor is on stay.
    DataSet& goods = DM().ADODS_swsp;
    // The position is restored by row number, not by goods code, so it has to be read before
    // requery().
    const int row = goods.currentRow();
    goods.requery();
    goods.moveTo(row);
    ui::warn(this, StockInText::Saved);
    // Supplier, handler and remark are kept, so several goods of one delivery can be booked in a
    // row.
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    CurrencyEdit1->setValue(Money());
}

void TsprkForm::BitBtn2Click()
{
    reject();
}

void TsprkForm::FormClose()
{
    DataSet& goods = DM().ADODS_swsp;
    goods.setFiltered(false);
    goods.close();
}

// QDialog's accept() and reject() both end in done(), so the shared dataset is unfiltered and
// closed whichever way the dialog ends.
void TsprkForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
