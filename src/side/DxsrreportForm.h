#pragma once

#include "Printout.h"
#include "Record.h"

#include <QString>
#include <vector>

namespace pelm {

// The list of single-item orders ("单项业务报表"): A4 portrait, one boxed line per order under the
// title a list page gives it, with the totals of 客户欠款, 定金收款 and 取件收款.
class TdxsrreportForm {
public:
    static Printout QuickRep1();
};

// The list as a page shows it: its title and the rows its grid holds (filter and order included);
// no rows print the heads and zero totals.
Printout SingleItemList(const QString& title, const std::vector<Record>& rows);

} // namespace pelm
