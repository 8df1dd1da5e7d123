#pragma once

#include "ChartWindow.h"

namespace pelm {

// "全年月支出评比": the money spent in each month of a year, cash plus fixed and operating
// expenses (收入支出分析 rebuilt by "开始评比").
class TzcpbForm : public ChartWindow {
    Q_OBJECT
public:
    explicit TzcpbForm(QWidget* parent = nullptr);
    static ChartSpec Spec();
    // The period reset, no chart until the start button; shown modally.
    static void OpenFrom(QWidget* from);

protected:
    bool openSource() override;
};

TzcpbForm* zcpbForm();

} // namespace pelm
