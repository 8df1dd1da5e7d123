#pragma once

#include "ChoiceListForm.h"

namespace pelm {

// 客源地设置: customer origins, offered by booking and customer details and stored with the order as text.
class TkydszForm : public ChoiceListForm {
    Q_OBJECT
public:
    explicit TkydszForm(QWidget* parent = nullptr);

    // From the menu "客源地设置" once the navigation has checked its right: Reset (add mode), then modally.
    static void OpenFrom(QWidget* from);
};

TkydszForm* kydszForm();

} // namespace pelm
