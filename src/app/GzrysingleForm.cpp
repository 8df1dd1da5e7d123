/*
 * Takes a name and a password typed twice and hands the three texts to AddOperator, which decides
 * whether the operator is added. A refusal is shown and leaves the dialog open with its entries;
 * success reloads the operator list, empties the fields, closes the dialog as accepted and then
 * has the rights editor load its rights. Cancelling closes it as rejected and touches no data.
 */
#include "GzrysingleForm.h"

#include "CzszForm.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "InputMethod.h"
#include "Operators.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QLineEdit>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TgzrysingleForm, gzrysingleForm)

TgzrysingleForm::TgzrysingleForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gzrysingleForm"));
    setWindowTitle(QStringLiteral("操作人员设置"));

    Edit1 = makeEdit(this, QStringLiteral("Edit1"));
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), true);
    Edit3 = makeEdit(this, QStringLiteral("Edit3"), true);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    layOutEntryDialog(this,
                      {{QStringLiteral("操作人员"), Edit1}, {QStringLiteral("操作密码"), Edit2}, {QStringLiteral("重复密码"), Edit3}},
                      {BitBtn1, BitBtn2});

    wire(BitBtn1, &QPushButton::clicked, this, &TgzrysingleForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TgzrysingleForm::BitBtn2Click);
    EnterAsTab(this);
    FocusHighlight({Edit1, Edit2, Edit3});
    FollowInputMethod({Edit1});
}

void TgzrysingleForm::Clear()
{
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
}

void TgzrysingleForm::BitBtn1Click()
{
    if (Check refused = AddOperator(Edit1->text(), Edit2->text(), Edit3->text())) {
        refuse(this, *refused);
        return;
    }
    // The list shows the new operator; its first row becomes current.
    DataSet& list = DM().ADODS_gzry;
    list.close();
    list.open();
    Clear();
    accept();
    // Comes last, after the list has been reopened, so that the rights are loaded against the new
    // list and not against the closed one.
    czszForm()->LoadOperatorRights();
}

void TgzrysingleForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
