/*
 * Asks for the quantity of one goods line and hands it to the package-goods window, which does the
 * storing. That window sets the labels, UnitCost and OldQuantity before showing the dialog; they
 * go back unchanged with the new quantity, so that the running cost can be moved by the
 * difference. Cancelling passes nothing back.
 */
#include "TxspslForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "TxspszForm.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TtxspslForm, txspslForm)

TtxspslForm::TtxspslForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("txspslForm"));
    setWindowTitle(QStringLiteral("套系商品数量"));

    Label4 = named(new QLabel(this), QStringLiteral("Label4"));
    Label5 = named(new QLabel(this), QStringLiteral("Label5"));
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 120);
    Edit1->setMaxLength(9);  // always a whole number the column holds
    installDigitFilter(Edit1);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    layOutEntryDialog(this,
                      {{QStringLiteral("商品编号："), Label4},
                       {QStringLiteral("商品名称："), Label5},
                       {QStringLiteral("数    量："), Edit1}},
                      {BitBtn1, BitBtn2});

    wire(Edit1, &QLineEdit::editingFinished, this, &TtxspslForm::Edit1Exit);
    wire(BitBtn1, &QPushButton::clicked, this, &TtxspslForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TtxspslForm::BitBtn2Click);
    EnterAsTab(this);
}

void TtxspslForm::Edit1Exit()
{
    if (Edit1->text().isEmpty())
        Edit1->setText(QStringLiteral("1"));
}

void TtxspslForm::BitBtn1Click()
{
    // An empty text would convert to 0 below. Repeating the default here turns it into 1 without
    // relying on editingFinished having fired; a typed 0 is still passed on as 0.
    Edit1Exit();
    txspszForm()->ApplyQuantity(Label4->text(), UnitCost, OldQuantity, Edit1->text().toLongLong());
    accept();
}

void TtxspslForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
