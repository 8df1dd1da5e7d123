#pragma once

#include <QDate>
#include <optional>
#include <utility>

namespace pelm {

class ChartWindow;

// The two date edits of a chart window, checked before anything runs: an empty edit or one that
// holds no date is refused ("统计日期不能为空！", "统计日期不是有效的日期！") with the focus on it.
std::optional<std::pair<QDate, QDate>> CheckedChartDates(ChartWindow* window);

} // namespace pelm
