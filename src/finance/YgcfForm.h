#pragma once

#include "StaffEventEditor.h"

namespace pelm {

// "员工处罚": adds or changes one penalty of an employee.
class TygcfForm : public StaffEventEditor {
    Q_OBJECT
public:
    explicit TygcfForm(QWidget* parent = nullptr);
};

TygcfForm* ygcfForm();

} // namespace pelm
