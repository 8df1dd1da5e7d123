/*
 * Sets up the StaffEventEditor base for rewards by passing it the kind, the window's object name
 * and two hint lines.
 */
#include "YgjlForm.h"

#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TygjlForm, ygjlForm)

TygjlForm::TygjlForm(QWidget* parent)
    : StaffEventEditor(StaffEventKind::Reward, QStringLiteral("ygjlForm"),
                       {QStringLiteral("对于员工在工作中有优异的表现，不能只进行口头表扬，要进行现金奖励。"),
                        QStringLiteral("我们建议影楼奖多罚少，因为大家都争着得奖时，会形成良好的企业文化。")},
                       parent)
{
}

} // namespace pelm
