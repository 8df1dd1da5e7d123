#pragma once

#include "StaffEventEditor.h"

namespace pelm {

// "员工奖励": adds or changes one reward of an employee.
class TygjlForm : public StaffEventEditor {
    Q_OBJECT
public:
    explicit TygjlForm(QWidget* parent = nullptr);
};

TygjlForm* ygjlForm();

} // namespace pelm
