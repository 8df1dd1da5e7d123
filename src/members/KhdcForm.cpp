#include "KhdcForm.h"

#include "DialogLayout.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TkhdcForm, khdcForm)

TkhdcForm::TkhdcForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("khdcForm"));
    setWindowTitle(QStringLiteral("客户调查"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    const QStringList titles{QStringLiteral("入店原因调查"), QStringLiteral("比较过几家影楼"), QStringLiteral("最终选择本店的原因"),
                             QStringLiteral("对本店的感觉")};
    auto* layout = new QVBoxLayout(this);
    for (size_t g = 0; g < GroupBoxes.size(); ++g) {
        auto* box = new QGroupBox(titles[static_cast<int>(g)], this);
        box->setObjectName(QStringLiteral("GroupBox%1").arg(g + 1));
        auto* grid = new QGridLayout(box);
        const auto [first, last] = Survey::kGroups[g];
        for (int n = first; n <= last; ++n) {
            auto* tick = new QCheckBox(box);
            tick->setObjectName(QStringLiteral("CheckBox%1").arg(n));
            tick->setMinimumWidth(170);
            const int i = n - first;
            grid->addWidget(tick, i / 3, i % 3);  // three to a row, in box order
            CheckBoxes[static_cast<size_t>(n - 1)] = tick;
        }
        GroupBoxes[g] = box;
        layout->addWidget(box);
    }
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(24);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    wire(BitBtn1, &QPushButton::clicked, this, &TkhdcForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TkhdcForm::BitBtn2Click);
}

void TkhdcForm::OpenFrom(QWidget*)
{
    TkhdcForm* f = khdcForm();
    f->Prepare(QString());
    ui::execModal(f);
}

void TkhdcForm::Prepare(const QString& customerNo)
{
    const auto captions = SurveyBoxCaptions();
    for (size_t i = 0; i < CheckBoxes.size(); ++i) {
        if (captions[i])
            CheckBoxes[i]->setText(*captions[i]);
        CheckBoxes[i]->setChecked(false);
    }
    CustomerNo = customerNo;
}

SurveyAnswers TkhdcForm::Answers() const
{
    SurveyAnswers answers;
    for (size_t g = 0; g < Survey::kGroups.size(); ++g) {
        const auto [first, last] = Survey::kGroups[g];
        for (int n = first; n <= last; ++n)
            if (CheckBoxes[static_cast<size_t>(n - 1)]->isChecked())
                answers[g] << CheckBoxes[static_cast<size_t>(n - 1)]->text();
    }
    return answers;
}

void TkhdcForm::BitBtn1Click()
{
    SaveSurvey(CustomerNo, Answers());
    ui::warn(this, kSurveyThanks);
    accept();
}

void TkhdcForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
