#include "GzrysingleForm.h"

#include "CzszForm.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "Operators.h"
#include "PelmarDM.h"
#include "Ui.h"
#include "Windows.h"

#include <QLineEdit>
#include <QPushButton>

namespace pelm {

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

    connect(BitBtn1, &QPushButton::clicked, this, &TgzrysingleForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TgzrysingleForm::BitBtn2Click);
    EnterAsTab(this);
    FocusHighlight({Edit1, Edit2, Edit3});
}

void TgzrysingleForm::Clear()
{
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
}

void TgzrysingleForm::BitBtn1Click()
{
    const AddOperatorResult r = AddOperator(Edit1->text(), Edit2->text(), Edit3->text());
    if (r != AddOperatorResult::Added) {
        ui::error(this, AddOperatorMessage(r));
        switch (r) {
        case AddOperatorResult::NameEmpty:
            Edit1->setFocus();
            break;
        case AddOperatorResult::PasswordEmpty:
            Edit2->setFocus();
            break;
        case AddOperatorResult::NameTaken:
            Clear();
            Edit1->setFocus();
            break;
        case AddOperatorResult::PasswordsDiffer:
            Edit2->clear();
            Edit3->clear();
            Edit2->setFocus();
            break;
        case AddOperatorResult::Added:
            break;
        }
        return;
    }
    // The list shows the new operator; its first row becomes current.
    DataSet& list = DM().ADODS_gzry;
    list.close();
    list.open();
    Clear();
    accept();
    if (czszForm)
        czszForm->LoadOperatorRights();
}

void TgzrysingleForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
