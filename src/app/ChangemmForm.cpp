#include "ChangemmForm.h"

#include "EntryKit.h"
#include "Operators.h"
#include "Ui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelm {

TchangemmForm::TchangemmForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("changemmForm"));
    setWindowTitle(QStringLiteral("更改密码"));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    for (QLineEdit* e : {Edit1, Edit2}) {
        e->setEchoMode(QLineEdit::Password);
        e->setMinimumWidth(180);
    }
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
    grid->addWidget(new QLabel(QStringLiteral("原密码"), this), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("新密码"), this), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(16);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtn1, &QPushButton::clicked, this, &TchangemmForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TchangemmForm::BitBtn2Click);
    EnterAsTab(this);
    FocusHighlight({Edit1, Edit2});
}

void TchangemmForm::Prepare(const QString& targetOperator)
{
    Edit1->clear();
    Edit2->clear();
    TargetOperator = targetOperator;
}

void TchangemmForm::BitBtn1Click()
{
    switch (ChangeOperatorPassword(TargetOperator, Edit1->text(), Edit2->text())) {
    case PasswordChangeResult::NewPasswordEmpty:
        ui::error(this, OperatorText::NewPasswordEmpty);
        Edit2->setFocus();
        return;
    case PasswordChangeResult::OldPasswordWrong:
        ui::error(this, OperatorText::OldPasswordWrong);
        Edit1->clear();
        Edit1->setFocus();
        return;
    case PasswordChangeResult::Changed:
        break;
    }
    Edit1->clear();
    Edit2->clear();
    accept();
}

void TchangemmForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
