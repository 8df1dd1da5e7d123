#pragma once

#include "Filter.h"

#include <QDate>
#include <QString>

namespace pelm {

// The survey and shooting-requirement lists (客户调查, 拍摄需求) as their windows narrow them: the rows
// dated first..last, both days included, and, when a package is given (not "所有套系"), only the rows
// saved with that 套系名称.
Filter SurveyListFilter(const QDate& first, const QDate& last, const QString& package = {});

// The package box's first, catch-all entry.
inline const QString kAllPackages = QStringLiteral("所有套系");

} // namespace pelm
