#include "JhspcxreportForm.h"

namespace pelm {

Printout TjhspcxreportForm::QuickRep1()
{
    Printout p;
    p.title = QStringLiteral("进货商品查询");
    return p;
}

Printout StockInList(const std::vector<Record>&, const QString&)
{
    return TjhspcxreportForm::QuickRep1();
}

} // namespace pelm
