/*
 * Edits the name, price and free-photo count of one package and saves them. The package list fills
 * the fields, AddMode and EditedRowId before showing the dialog. If SavePackage returns a refusal,
 * it is shown and the dialog stays open with the input kept; otherwise the list is reloaded and
 * the dialog closes.
 */
#include "TxmcszsForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "InputMethod.h"
#include "Packages.h"
#include "Refuse.h"
#include "TxmcszForm.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QLineEdit>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TtxmcszsForm, txmcszsForm)

TtxmcszsForm::TtxmcszsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("txmcszsForm"));
    setWindowTitle(QStringLiteral("套系名称设置"));

    Edit1 = makeEdit(this, QStringLiteral("Edit1"));
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    Edit2 = makeEdit(this, QStringLiteral("Edit2"));
    // Nine digits reach at most 999999999, below the 32-bit limit of 2147483647.
    Edit2->setMaxLength(9);  // always a whole number the column holds
    installDigitFilter(Edit2);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    layOutEntryDialog(this,
                      {{QStringLiteral("套系名称："), Edit1},
                       {QStringLiteral("套系价格："), CurrencyEdit1},
                       {QStringLiteral("赠送张数："), Edit2}},
                      {BitBtn1, BitBtn2});

    wire(BitBtn1, &QPushButton::clicked, this, &TtxmcszsForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TtxmcszsForm::BitBtn2Click);
    FollowInputMethod({Edit1});
    EnterAsTab(this);
}

void TtxmcszsForm::BitBtn1Click()
{
    if (auto r = SavePackage({Edit1->text(), CurrencyEdit1->value(), Edit2->text()}, AddMode == 1, EditedRowId)) {
        refuse(this, *r);
        return;
    }
    // SavePackage has already received the empty text; this changes what the field shows, not what
    // was passed.
    if (Edit2->text().isEmpty())
        Edit2->setText(QStringLiteral("0"));
    txmcszForm()->OpenPackages();
    accept();
}

void TtxmcszsForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
