#pragma once

#include "ChoiceListForm.h"

namespace pelm {

// 退单原因设置: cancellation reasons, offered by the cancellation dialog and stored with the cancelled order as text.
class TtdyyszForm : public ChoiceListForm {
    Q_OBJECT
public:
    explicit TtdyyszForm(QWidget* parent = nullptr);

    // From the menu "退单原因设置" once the navigation has checked its right: Reset (add mode), then modally.
    static void OpenFrom(QWidget* from);
};

TtdyyszForm* tdyyszForm();

} // namespace pelm
