#pragma once

#include "MovementQueryForm.h"

namespace pelm {

// 销售商品查询: the goods issued and sold in a period, valued at their purchase price, searched by goods name and customer.
class TxsspcxForm : public MovementQueryForm {
    Q_OBJECT
public:
    explicit TxsspcxForm(QWidget* parent = nullptr);

    // From the menu "库存" > "销售商品查询" once the navigation has checked its right: Reset, then modally.
    static void OpenFrom(QWidget* from);

protected:
    Printout listPrintout(const std::vector<Record>& rows, const QString& periodLine) const override;
};

TxsspcxForm* xsspcxForm();

} // namespace pelm
