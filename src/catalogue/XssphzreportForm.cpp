#include "XssphzreportForm.h"

namespace pelm {

Printout TxssphzreportForm::QuickRep1()
{
    Printout p;
    p.title = QStringLiteral("销售商品汇总表");
    return p;
}

Printout GoodsSummary(const std::vector<GoodsSummaryRow>&, const QString& title, const QString&)
{
    Printout p = TxssphzreportForm::QuickRep1();
    p.title = title;
    return p;
}

} // namespace pelm
