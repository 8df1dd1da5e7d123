#pragma once

#include "ChartWindow.h"

namespace pelm {

// "套系欢迎程度评比": bookings per package over two dates.
class TtxpbForm : public ChartWindow {
    Q_OBJECT
public:
    explicit TtxpbForm(QWidget* parent = nullptr);
    static ChartSpec Spec();
    // The period reset, no chart until the start button; shown modally.
    static void OpenFrom(QWidget* from);

protected:
    bool openSource() override;
};

TtxpbForm* txpbForm();

} // namespace pelm
