#pragma once

#include "Refusal.h"

#include <QString>

namespace pelm {

// A span of days typed in two date fields ("统计日期：" .. "至" ..): both must be given and be dates
// before anything is read. The refusal names the field to fix.
Check CheckStatisticsPeriod(const QString& firstText, const QString& lastText,
                            const QString& firstEdit = QStringLiteral("DateEdit1"),
                            const QString& lastEdit = QStringLiteral("DateEdit2"));

} // namespace pelm
