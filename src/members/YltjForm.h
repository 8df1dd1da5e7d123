#pragma once

#include "ChartWindow.h"

namespace pelm {

// "比较过几家影楼统计图表": how often each answer of the in-store survey's question was ticked, one bar per
// caption of 客户调查比较影楼, in the table's order; built by the opener at every opening.
class TyltjForm : public ChartWindow {
    Q_OBJECT
public:
    explicit TyltjForm(QWidget* parent = nullptr);
    static ChartSpec Spec();
    // Builds the chart from the counters as they stand and shows the window modally.
    static void OpenFrom(QWidget* from);
};

TyltjForm* yltjForm();

} // namespace pelm
