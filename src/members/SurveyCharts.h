#pragma once

#include "ChartWindow.h"

namespace pelm {

// The four survey answer charts are alike: no period, built at opening, one bar per counter row
// (调查项目 as the label, 数量 as the height) of the question's counter table.
ChartSpec SurveyChartSpec(const QString& objectName, const QString& caption, const QString& title,
                          const QString& rightsName, const QStringList& hints, const QString& source);

} // namespace pelm
