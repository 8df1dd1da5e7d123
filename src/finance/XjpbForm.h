#pragma once

#include "ChartWindow.h"

namespace pelm {

// "最受欢迎的门市小姐评比": bookings per counter clerk who took the order (制单人) over a calendar year.
class TxjpbForm : public ChartWindow {
    Q_OBJECT
public:
    explicit TxjpbForm(QWidget* parent = nullptr);
    static ChartSpec Spec();
    // The period reset, no chart until the start button; shown modally.
    static void OpenFrom(QWidget* from);

protected:
    bool openSource() override;
};

TxjpbForm* xjpbForm();

} // namespace pelm
