/*
 * Asks for a folder and copies the database into it. OpenFrom checks the operator's right, fills
 * in the default folder and shows the dialog; BitBtn2Click turns the folder into a file name and
 * runs the backup. Edit1 carries the folder between these steps and is read afresh at each click.
 */
#include "BackupForm.h"

#include "DialogLayout.h"
#include "FunctionRights.h"
#include "Maintenance.h"
#include "MaintenanceLook.h"
#include "SelctdirectoryForm.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TbackupForm, backupForm)

TbackupForm::TbackupForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("backupForm"));
    setWindowTitle(QStringLiteral("数据备份"));
    Label1 = makeHeading(this, QStringLiteral("数据备份"));
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 320);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("选择路径"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("备份"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("取消"));
    layOutPathDialog(this, Label1, QStringLiteral("备份路径"), Edit1, {BitBtn1, BitBtn2, BitBtn3});

    wire(BitBtn1, &QPushButton::clicked, this, &TbackupForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TbackupForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TbackupForm::BitBtn3Click);
}

void TbackupForm::OpenFrom(QWidget* from)
{
    if (!CheckFunctionRight(QStringLiteral("数据备份"), QStringLiteral("对不起，您无权进行数据备份！"), from))
        return;
    TbackupForm* f = backupForm();
    // Set at each opening, so a folder left from the previous time is replaced by the default.
    f->Edit1->setText(DefaultBackupFolder());
    ui::execModal(f);
}

void TbackupForm::BitBtn1Click()
{
    TselctdirectoryForm* picker = selctdirectoryForm();
    picker->Open(Edit1->text());
    ui::execModal(picker);
}

void TbackupForm::BitBtn2Click()
{
    // An empty result means success. On failure the dialog stays open with its folder, so the user
    // can choose another one and try again.
    const QString failure = BackupDatabaseTo(ManualBackupFile(Edit1->text()));
    if (!failure.isEmpty()) {
        ui::error(this, failure);
        return;
    }
    ui::warn(this, QStringLiteral("恭喜，您已经备份数据成功！"));
    accept();
}

void TbackupForm::BitBtn3Click()
{
    reject();
}

} // namespace pelm
