/*
 * Lets the user pick an input method and writes its name to the INI file. The constructor builds
 * the controls, fills the list once and leaves it unselected; the confirming button writes and
 * closes, the other just closes. Nothing changes in the running program, because RunProgram reads
 * the setting at start-up.
 */
#include "SrfForm.h"

#include "DialogLayout.h"
#include "InputMethod.h"
#include "InstallSettings.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TsrfForm, srfForm)

TsrfForm::TsrfForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("srfForm"));
    setWindowTitle(QStringLiteral("设置输入法"));

    auto* label = new QLabel(QStringLiteral("请选择输入法："), this);
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setMinimumWidth(220);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    auto* note = new QLabel(QStringLiteral("注：软件重启后输入法设置生效！"), this);
    QPalette red = note->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    note->setPalette(red);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch(1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->addWidget(note, 2, 0, 1, 2);

    // Escape is QDialog's own reject; "取消" does the same.
    pelm::wire(BitBtn1, &QPushButton::clicked, this, &TsrfForm::BitBtn1Click);
    pelm::wire(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    IniFile = IniFilePath();
    FillList(InstalledInputMethods());
}

void TsrfForm::FillList(const QStringList& inputMethods)
{
    ComboBox1->clear();
    ComboBox1->addItems(inputMethods);
    // Adding items to an empty combo box selects the first one, so the selection is taken away
    // again; otherwise confirming at once would store a method nobody chose.
    ComboBox1->setCurrentIndex(-1);
}

void TsrfForm::BitBtn1Click()
{
    // With nothing selected the text is empty and an empty name is stored. An error thrown here
    // skips accept, so the dialog stays open.
    WriteInputMethodSetting(IniFile, ComboBox1->currentText().trimmed());
    accept();
}

void TsrfForm::OpenFrom(QWidget*)
{
    ui::execModal(srfForm());
}

} // namespace pelm
