/*
 * Asks for a backup file and has the database restored from it. The opener checks the right before
 * it touches the dialog and puts the default backup folder into the path edit; the file chooser
 * may replace that path, and the restore button passes on whatever the edit holds. The dialog
 * closes with acceptance only after a successful restore.
 */
#include "RestoreForm.h"

#include "DialogLayout.h"
#include "FunctionRights.h"
#include "Maintenance.h"
#include "MaintenanceLook.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TrestoreForm, restoreForm)

TrestoreForm::TrestoreForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("restoreForm"));
    setWindowTitle(QStringLiteral("数据恢复"));
    Label1 = makeHeading(this, QStringLiteral("数据恢复"));
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 320);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("选择文件"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("恢复"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("取消"));
    layOutPathDialog(this, Label1, QStringLiteral("还原文件"), Edit1, {BitBtn1, BitBtn2, BitBtn3});

    wire(BitBtn1, &QPushButton::clicked, this, &TrestoreForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TrestoreForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TrestoreForm::BitBtn3Click);
}

void TrestoreForm::OpenFrom(QWidget* from)
{
    if (!CheckFunctionRight(QStringLiteral("数据恢复"), QStringLiteral("对不起，您无权进行数据恢复！"), from))
        return;
    TrestoreForm* f = restoreForm();
    // Set at every opening, so a path left from an earlier use does not come back.
    f->Edit1->setText(DefaultBackupFolder());
    ui::execModal(f);
}

void TrestoreForm::BitBtn1Click()
{
    const QString file = ui::chooseOpenFile(this, QStringLiteral("选择还原文件"), DefaultBackupFolder(),
                                            QStringLiteral("备份文件 (*.zpb)"));
    // An empty result means the chooser was cancelled; the path already in the edit is kept.
    if (!file.isEmpty())
        Edit1->setText(file);
}

void TrestoreForm::BitBtn2Click()
{
    // Trimming serves only this test for a blank path; the restore gets the text as it stands in
    // the edit.
    if (Edit1->text().trimmed().isEmpty()) {
        refuse(this, Refusal{QStringLiteral("还原文件名称不能为空！"), Icon::Error, QStringLiteral("Edit1"), {}});
        return;
    }
    // The result is the failure text, and empty means success. After a failure the dialog stays
    // open with its path, so another file can be tried.
    const QString failure = RestoreDatabaseFrom(Edit1->text());
    if (!failure.isEmpty()) {
        ui::error(this, failure);
        return;
    }
    ui::warn(this, QStringLiteral("恭喜，您已经恢复数据成功！"));
    accept();
}

void TrestoreForm::BitBtn3Click()
{
    reject();
}

} // namespace pelm
