#pragma once

#include "ChartWindow.h"

namespace pelm {

// "全年月收入评比": the money taken in each month of a year, one bar per month with payments
// (收入支出分析 rebuilt from 交款明细 by "开始评比").
class TsrpbForm : public ChartWindow {
    Q_OBJECT
public:
    explicit TsrpbForm(QWidget* parent = nullptr);
    static ChartSpec Spec();
    // The period reset, no chart until the start button; shown modally.
    static void OpenFrom(QWidget* from);

protected:
    bool openSource() override;
};

TsrpbForm* srpbForm();

} // namespace pelm
