#pragma once

#include "ChartWindow.h"

namespace pelm {

// "入店原因调查": how often each answer of the in-store survey's question was ticked, one bar per
// caption of 客户调查入店原因, in the table's order; built by the opener at every opening.
class TrdyydcForm : public ChartWindow {
    Q_OBJECT
public:
    explicit TrdyydcForm(QWidget* parent = nullptr);
    static ChartSpec Spec();
    // Builds the chart from the counters as they stand and shows the window modally.
    static void OpenFrom(QWidget* from);
};

TrdyydcForm* rdyydcForm();

} // namespace pelm
