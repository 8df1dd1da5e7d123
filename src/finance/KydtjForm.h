#pragma once

#include "ChartWindow.h"

namespace pelm {

// "客源地统计分析": bookings per customer origin over two dates.
class TkydtjForm : public ChartWindow {
    Q_OBJECT
public:
    explicit TkydtjForm(QWidget* parent = nullptr);
    static ChartSpec Spec();
    // The period reset, no chart until the start button; shown modally.
    static void OpenFrom(QWidget* from);

protected:
    bool openSource() override;
};

TkydtjForm* kydtjForm();

} // namespace pelm
