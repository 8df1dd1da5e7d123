/*
 * Edits one goods record and hands it to SaveGoods. The goods list prepares the window before
 * running it: it calls FillCategories, fills the fields and sets AddMode, and for a change also
 * EditedRowId. Choosing a category puts that category's attribute into Label9, and the label's
 * text is what gets saved. After a successful save the list is reopened and the dialog accepted; a
 * refusal keeps it open.
 */
#include "SpxxszsForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "InputMethod.h"
#include "Goods.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "SpxxszForm.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace pelm {

PELM_WINDOW(TspxxszsForm, spxxszsForm)

TspxxszsForm::TspxxszsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("spxxszsForm"));
    setWindowTitle(QStringLiteral("商品信息"));

    Edit1 = makeEdit(this, QStringLiteral("Edit1"));
    Edit2 = makeEdit(this, QStringLiteral("Edit2"));
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    Label9 = named(new QLabel(this), QStringLiteral("Label9"));
    // The label can be empty. The minimum keeps its column open, so the fixed-size dialog does not
    // change width for texts of up to 70 pixels.
    Label9->setMinimumWidth(70);
    Edit3 = makeEdit(this, QStringLiteral("Edit3"));
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit2 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit2"));
    Edit4 = makeEdit(this, QStringLiteral("Edit4"));
    // Nine digits reach at most 999999999, below the 32-bit limit of 2147483647, which a tenth
    // digit could pass.
    Edit4->setMaxLength(9);  // always a whole number the column holds
    installDigitFilter(Edit4);
    Edit5 = makeEdit(this, QStringLiteral("Edit5"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(30, 24, 30, 18);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    const QList<QPair<QString, QWidget*>> rows{
        {QStringLiteral("商品编号："), Edit1},         {QStringLiteral("商品名称："), Edit2},
        {QStringLiteral("商品类别："), ComboBox1},     {QStringLiteral("商品单位："), Edit3},
        {QStringLiteral("商品进价："), CurrencyEdit1}, {QStringLiteral("商品卖价："), CurrencyEdit2},
        {QStringLiteral("商品面积："), Edit4},         {QStringLiteral("商品备注："), Edit5},
    };
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(new QLabel(rows[r].first, this), r, 0);
        grid->addWidget(rows[r].second, r, 1);
    }
    // Row 2 is the category row, the third entry of rows above; if the entries are reordered, this
    // number has to follow.
    grid->addWidget(Label9, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(16);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    grid->addLayout(buttons, rows.size(), 0, 1, 3);
    // The dialog is held at its size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    wire(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    wire(BitBtn1, &QPushButton::clicked, this, &TspxxszsForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TspxxszsForm::BitBtn2Click);
    FollowInputMethod({Edit1, Edit2, Edit3, Edit4, Edit5});
    EnterAsTab(this);
}

void TspxxszsForm::FillCategories()
{
    // Adding items to an empty box selects the first one. Unblocked, that would run
    // ComboBox1Change and write the first category's attribute into Label9.
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItems(DM().readList(ListSql::GoodsCategories));
    ComboBox1->setCurrentIndex(-1);
}

// Runs when the selected category changes. With no selection, or a category for which no attribute
// is found, Label9 keeps its text, and that text is what a save stores.
void TspxxszsForm::ComboBox1Change()
{
    if (ComboBox1->currentText().isEmpty())
        return;
    if (const auto attribute = CategoryAttributeOf(ComboBox1->currentText()))
        Label9->setText(*attribute);
}

void TspxxszsForm::BitBtn1Click()
{
    const GoodsEntry entry{Edit1->text(),         Edit2->text(),         Edit3->text(),
                           CurrencyEdit1->value(), CurrencyEdit2->value(), ComboBox1->currentText(),
                           Label9->text(),        Edit4->text(),         Edit5->text()};
    // Only AddMode 1 counts as adding; otherwise EditedRowId names the row to change, so the
    // caller must have set both before showing the window.
    if (auto r = SaveGoods(entry, AddMode == 1, EditedRowId)) {
        refuse(this, *r);
        return;
    }
    if (Edit4->text().isEmpty())
        Edit4->setText(QStringLiteral("0"));
    // The list is reopened before accept() ends the modal run, so it already shows the saved
    // values when the user returns to it.
    spxxszForm()->OpenGoods();
    accept();
}

void TspxxszsForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
