#pragma once

#include "MovementQueryForm.h"

namespace pelm {

// 进货商品查询: the stock-in lines of a period, searched by goods name and supplier.
class TjhspcxForm : public MovementQueryForm {
    Q_OBJECT
public:
    explicit TjhspcxForm(QWidget* parent = nullptr);

    // From the menu "库存" > "进货商品查询" once the navigation has checked its right: Reset, then modally.
    static void OpenFrom(QWidget* from);

protected:
    Printout listPrintout(const std::vector<Record>& rows, const QString& periodLine) const override;
};

TjhspcxForm* jhspcxForm();

} // namespace pelm
