#include "GzrysingleForm.h"

#include "CzszForm.h"
#include "EntryKit.h"
#include "Operators.h"
#include "PelmarDM.h"
#include "Ui.h"
#include "Windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelm {

TgzrysingleForm::TgzrysingleForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gzrysingleForm"));
    setWindowTitle(QStringLiteral("操作人员设置"));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit2->setEchoMode(QLineEdit::Password);
    Edit3->setEchoMode(QLineEdit::Password);
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        e->setMinimumWidth(180);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton* b : {BitBtn1, BitBtn2})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(30, 24, 30, 18);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    grid->addWidget(new QLabel(QStringLiteral("操作人员"), this), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("操作密码"), this), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("重复密码"), this), 2, 0);
    grid->addWidget(Edit3, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(16);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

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
