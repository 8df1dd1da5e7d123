#pragma once

#include "KhcxreportForm.h"

namespace pelm {

// "欠款客户报表": the owing orders the customer query's tab 欠款客户 shows; column 8 "联系电话" holds the
// groom's mobile, column 9 the debt, summed with the package prices and the four payments.
class TqkkhreportForm {
public:
    static Printout QuickRep1();
};

// The list with the rows the tab shows, in its order and as it is filtered.
Printout OwingCustomersPrintout(const std::vector<Record>& rows);
Printout OwingCustomersPrintout(const DataSet& rows);

} // namespace pelm
