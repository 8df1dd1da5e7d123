#include "ReloginForm.h"

#include "EntryKit.h"
#include "MainForm.h"
#include "Operators.h"
#include "PelmarDM.h"
#include "Session.h"
#include "Ui.h"
#include "Windows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelm {

TreloginForm::TreloginForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("reloginForm"));
    setWindowTitle(QStringLiteral("换班登陆"));

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setMinimumWidth(180);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    BitBtn1 = new QPushButton(QStringLiteral("登陆"), this);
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
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("用户密码"), this), 1, 0);
    grid->addWidget(Edit1, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(16);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtn1, &QPushButton::clicked, this, &TreloginForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TreloginForm::BitBtn2Click);
    connect(ComboBox1, &QComboBox::activated, this, [this] { Edit1->setFocus(); });
    EnterAsTab(this);
}

void TreloginForm::FillOperatorList()
{
    ComboBox1->clear();
    ComboBox1->addItems(DM().readList(ListSql::OperatorNames));
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    Edit1->clear();
}

void TreloginForm::BitBtn1Click()
{
    const QString name = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    const LoginResult r = name.isEmpty() ? LoginResult::NoSuchOperator : LogInOperator(name, Edit1->text());
    if (r == LoginResult::NoSuchOperator) {
        ui::error(this, OperatorText::NoSuchOperator);
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setFocus();
        return;
    }
    if (r == LoginResult::WrongPassword) {
        ui::error(this, OperatorText::ShiftWrongPassword);
        Edit1->clear();
        Edit1->setFocus();
        return;
    }
    CurrentOperator = name;
    if (mainForm)
        mainForm->SetOperatorPanel(QStringLiteral(" 操作人员：") + name);
    Edit1->clear();
    accept();
}

void TreloginForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
