#pragma once

#include "ChartWindow.h"

namespace pelm {

// "最终选择本店的原因": how often each answer of the in-store survey's question was ticked, one bar per
// caption of 客户调查选择本店, in the table's order; built by the opener at every opening.
class TxzbdyyForm : public ChartWindow {
    Q_OBJECT
public:
    explicit TxzbdyyForm(QWidget* parent = nullptr);
    static ChartSpec Spec();
    // Builds the chart from the counters as they stand and shows the window modally.
    static void OpenFrom(QWidget* from);
};

TxzbdyyForm* xzbdyyForm();

} // namespace pelm
