/*
 * Compacts the database file from a dialog that first shows a notice. The work sits in a free
 * function that needs only a parent window, so it can run without this dialog; the button handler
 * adds the reopening and the success message.
 */
#include "SjysForm.h"

#include "FunctionRights.h"
#include "Maintenance.h"
#include "MaintenanceLook.h"
#include "PelmarDM.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "YsgcForm.h"

#include <QPushButton>
#include <QTextEdit>

namespace pelm {

PELM_WINDOW(TsjysForm, sjysForm)

TsjysForm::TsjysForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sjysForm"));
    setWindowTitle(QStringLiteral("数据压缩"));
    Memo1 = makeNotice(this, QStringLiteral("Memo1"),
                       QStringLiteral("随着输入数据的增多，数据库文件自然会相应加大。本系统具有数据压缩功能，以便于更快地搜索数据。"
                                      "用户在使用本功能前必须关闭主窗口以外的其它所有窗口。"));
    BitBtn1 = makeBigButton(this, QStringLiteral("BitBtn1"), QStringLiteral("开始压缩"), QStringLiteral("blue"));
    layOutNoticeDialog(this, Memo1, BitBtn1);
    wire(BitBtn1, &QPushButton::clicked, this, &TsjysForm::BitBtn1Click);
}

void TsjysForm::OpenFrom(QWidget* from)
{
    if (!CheckFunctionRight(QStringLiteral("数据压缩"), QStringLiteral("对不起，您无权进行数据压缩！"), from))
        return;
    ui::execModal(sjysForm());
}

// Reports a failure itself, so a caller has only the success left to handle.
bool CompactWithWaitWindow(QWidget* parent)
{
    bool compacted = false;
    {
        // The block closes the wait window before any message is shown; the result is declared
        // outside so that it outlives it.
        WaitWindow wait(QStringLiteral("压缩数据"), QStringLiteral("正在压缩，请稍候......"));
        compacted = CompactDataModuleFile();
    }
    if (!compacted)
        ui::warn(parent, CompactionFailedMessage());
    return compacted;
}

void TsjysForm::BitBtn1Click()
{
    if (!CompactWithWaitWindow(this))
        return;  // the dialog stays open; the next data access opens the connection again
    // Opened again before the success message, so the connection is ready when the dialog closes.
    DM().mainADOC.open();
    ui::warn(this, QStringLiteral("恭喜，您已经压缩数据成功！"));
    accept();
}

} // namespace pelm
