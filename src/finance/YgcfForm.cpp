/*
 * Sets up the StaffEventEditor base for penalties by passing it the kind, the window's object name
 * and two hint lines.
 */
#include "YgcfForm.h"

#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TygcfForm, ygcfForm)

TygcfForm::TygcfForm(QWidget* parent)
    : StaffEventEditor(StaffEventKind::Penalty, QStringLiteral("ygcfForm"),
                       {QStringLiteral("对于员工有重大的违纪的行为，应给予正式的经济处罚，以体现处罚的正"),
                        QStringLiteral("式和力度，建议在执行前，给予一次警告，否则副作用已很大。")},
                       parent)
{
}

} // namespace pelm
