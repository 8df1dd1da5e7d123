/*
 * Composes one free text per order from prepared answers and stores it once the user confirms.
 * Prepare has to run before the dialog is shown, because it sets CustomerNo and AddMode, which
 * BitBtn2Click hands to the save. A choice in ComboBox1 refills ComboBox2 through FillAnswers, and
 * BitBtn1Click works the chosen answer into Memo1. Until BitBtn2Click the text exists in Memo1
 * alone, so cancelling leaves the stored one as it was.
 */
#include "PsxqForm.h"

#include "CustomerDetails.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TpsxqForm, psxqForm)

TpsxqForm::TpsxqForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("psxqForm"));
    setWindowTitle(QStringLiteral("拍摄需求"));

    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"), 300);
    ComboBox2 = makeComboBox(this, QStringLiteral("ComboBox2"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("增加"));
    Memo1 = named(new QPlainTextEdit(this), QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("保存"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("取消"));

    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel(QStringLiteral("咨询问题："), this), 0, 0);
    choices->addWidget(ComboBox1, 0, 1);
    choices->addWidget(new QLabel(QStringLiteral("客户需求："), this), 1, 0);
    choices->addWidget(ComboBox2, 1, 1);
    choices->addWidget(BitBtn1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addSpacing(24);
    buttons->addWidget(BitBtn3);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    resize(480, 360);

    // Qt emits activated only for a choice made by the user, even when the same question is picked
    // again, so index changes made in code do not reach the handler.
    wire(ComboBox1, &QComboBox::activated, this, &TpsxqForm::ComboBox1Change);
    wire(BitBtn1, &QPushButton::clicked, this, &TpsxqForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TpsxqForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TpsxqForm::BitBtn3Click);
    EnterAsTab(this, true);
}

void TpsxqForm::Prepare(const QString& customerNo)
{
    {
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(DM().readList(ListSql::RequirementQuestions));
        ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    }
    FillAnswers();
    Memo1->clear();
    // Insert is assumed first and withdrawn only when a stored text comes back. The test is on the
    // optional, so a present but empty text still counts as stored.
    AddMode = 1;
    if (const auto stored = StoredShootingRequirement(customerNo)) {
        Memo1->setPlainText(*stored);
        AddMode = 0;
    }
    CustomerNo = customerNo;
}

void TpsxqForm::FillAnswers()
{
    const QSignalBlocker quiet(ComboBox2);
    // The old answers go before the early return, so without a chosen question the list ends up
    // empty.
    ComboBox2->clear();
    if (ComboBox1->currentIndex() < 0)
        return;
    for (const Record& answer : DM().ADOQ_xqda.all({{QStringLiteral("xqwt"), ComboBox1->currentText()}}))
        ComboBox2->addItem(answer.text(QStringLiteral("需求答案")));
    ComboBox2->setCurrentIndex(ComboBox2->count() > 0 ? 0 : -1);
}

void TpsxqForm::ComboBox1Change()
{
    if (ComboBox1->currentIndex() < 0 || ComboBox1->currentText().isEmpty())
        return;
    FillAnswers();
}

void TpsxqForm::BitBtn1Click()
{
    // An answer of blanks alone is trimmed to nothing and refused like a missing choice.
    const QString answer = ComboBox2->currentIndex() >= 0 ? ComboBox2->currentText().trimmed() : QString();
    if (answer.isEmpty()) {
        refuse(this, Refusal{QStringLiteral("客户需求不能为空！"), Icon::Error, QStringLiteral("ComboBox2"), {}});
        return;
    }
    Memo1->setPlainText(WithRequirementAnswer(Memo1->toPlainText(), answer));
    // Both choices are emptied after an append, so a second click is refused until a question is
    // picked again and its answers are reloaded.
    const QSignalBlocker quiet1(ComboBox1), quiet2(ComboBox2);
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->clear();
}

void TpsxqForm::BitBtn2Click()
{
    if (!ui::confirm(this, QStringLiteral("确定保存吗？")))
        return;
    // A first save for a number that has no order writes nothing, and the composer stays.
    if (!SaveShootingRequirement(CustomerNo, Memo1->toPlainText(), AddMode == 1))
        return;
    accept();
}

void TpsxqForm::BitBtn3Click()
{
    reject();
}

} // namespace pelm
