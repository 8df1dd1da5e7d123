#include "GhsszreportForm.h"

namespace pelm {

Printout TghsszreportForm::QuickRep1()
{
    Printout p;
    p.title = QStringLiteral("供货商信息");
    return p;
}

Printout SupplierList(const std::vector<Record>&, const QDateTime&)
{
    return TghsszreportForm::QuickRep1();
}

} // namespace pelm
