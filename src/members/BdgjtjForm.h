#pragma once

#include "ChartWindow.h"

namespace pelm {

// "对本店的感觉统计图表": how often each answer of the in-store survey's question was ticked, one bar per
// caption of 客户调查本店感觉, in the table's order; built by the opener at every opening.
class TbdgjtjForm : public ChartWindow {
    Q_OBJECT
public:
    explicit TbdgjtjForm(QWidget* parent = nullptr);
    static ChartSpec Spec();
    // Builds the chart from the counters as they stand and shows the window modally.
    static void OpenFrom(QWidget* from);
};

TbdgjtjForm* bdgjtjForm();

} // namespace pelm
