/*
 * Edits two stored numbers, the spending that makes a customer a VIP and the yuan needed for one
 * point. OpenFrom loads them into the money fields before showing the dialog, and the save button
 * passes both to SaveVipConditions, closing the dialog only when nothing is refused.
 */
#include "GbtjForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "MemberRecords.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TgbtjForm, gbtjForm)

TgbtjForm::TgbtjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gbtjForm"));
    setWindowTitle(QStringLiteral("贵宾条件"));

    Label3 = named(new QLabel(this), QStringLiteral("Label3"));
    Label3->setText(QStringLiteral(
        "说明：\n"
        "1、预约时客户的应收款大于或等于下面设置的消费金额，\n"
        "    完成预约后该客户即自动升级为贵宾。\n"
        "2、使用积分的影楼请设置每消费多少元为1分，\n"
        "    例如每消费20元为1分。\n"
        "3、贵宾的积分不断累积，可用于积分返利。"));
    Label3->setAutoFillBackground(true);
    // The selector goes by object name, so it works only while the label is named Label3.
    Label3->setStyleSheet(QStringLiteral("QLabel#Label3 { background: white; color: navy; padding: 8px; border: 1px solid #a0a0a0; }"));
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit2 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit2"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 16, 20, 16);
    grid->setVerticalSpacing(10);
    grid->addWidget(Label3, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("升级为贵宾所消费的金额："), this), 1, 0);
    grid->addWidget(CurrencyEdit1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("每消费多少元为1分："), this), 2, 0);
    grid->addWidget(CurrencyEdit2, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    wire(BitBtn1, &QPushButton::clicked, this, &TgbtjForm::BitBtn1Click);
    EnterAsTab(this);
}

void TgbtjForm::OpenFrom(QWidget*)
{
    TgbtjForm* f = gbtjForm();
    // Read at every opening, so values typed earlier but not saved do not reappear.
    const VipConditions c = ReadVipConditions();
    f->CurrencyEdit1->setValue(c.threshold);
    // The rate is yuan per point, not points per yuan: 20 means one point for every 20 yuan spent.
    f->CurrencyEdit2->setValue(c.rate);
    ui::execModal(f);
}

void TgbtjForm::BitBtn1Click()
{
    // A refusal leaves the dialog open with the typed values still in place.
    if (auto r = SaveVipConditions(CurrencyEdit1->value(), CurrencyEdit2->value())) {
        refuse(this, *r);
        return;
    }
    ui::warn(this, MemberText::ConditionsSaved);
    accept();
}

} // namespace pelm
