/*
 * Shows a notice about what will be emptied and, on the button, empties the business records. The
 * opener lets only operators with the right get as far as the dialog.
 */
#include "SjqlForm.h"

#include "FunctionRights.h"
#include "Maintenance.h"
#include "MaintenanceLook.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "YsgcForm.h"

#include <QPushButton>
#include <QTextEdit>

namespace pelm {

PELM_WINDOW(TsjqlForm, sjqlForm)

TsjqlForm::TsjqlForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sjqlForm"));
    setWindowTitle(QStringLiteral("数据清理"));
    Memo1 = makeNotice(this, QStringLiteral("Memo1"),
                       QStringLiteral("系统数据只能清理一次，请慎重使用本功能。本功能清除摄影记录、单项收入、现金与费用支出、婚礼摄像、"
                                      "婚纱租售、交款明细等内容，系统各项基本档案各项数据不在清理范围，继续保留。如需清除请用户自行删除。"));
    BitBtn1 = makeBigButton(this, QStringLiteral("BitBtn1"), QStringLiteral("开始清理"), QStringLiteral("red"));
    layOutNoticeDialog(this, Memo1, BitBtn1);
    wire(BitBtn1, &QPushButton::clicked, this, &TsjqlForm::BitBtn1Click);
}

void TsjqlForm::OpenFrom(QWidget* from)
{
    if (!CheckFunctionRight(QStringLiteral("数据清理"), QStringLiteral("对不起，您无权进行数据清理！"), from))
        return;
    ui::execModal(sjqlForm());
}

void TsjqlForm::BitBtn1Click()
{
    {
        // The inner block ends the wait window's life before the closing message appears. An
        // exception from the cleaning leaves the block the same way and skips both the message and
        // accept, so the dialog stays open.
        WaitWindow wait(QStringLiteral("清理数据"), QStringLiteral("正在清理，请稍候......"));
        CleanBusinessData();  // a failure is reported by the handler's wiring, with nothing deleted
    }
    ui::warn(this, QStringLiteral("数据清理完毕！"));
    accept();
}

} // namespace pelm
