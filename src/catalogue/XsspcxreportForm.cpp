#include "XsspcxreportForm.h"

namespace pelm {

Printout TxsspcxreportForm::QuickRep1()
{
    Printout p;
    p.title = QStringLiteral("销售商品查询");
    return p;
}

Printout SalesList(const std::vector<Record>&, const QString&)
{
    return TxsspcxreportForm::QuickRep1();
}

} // namespace pelm
