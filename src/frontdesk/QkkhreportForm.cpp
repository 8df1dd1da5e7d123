/*
 * Both overloads take a new owing-customers layout from QuickRep1 and fill it with rows, from a
 * record vector or a data set.
 */
#include "QkkhreportForm.h"

namespace pelm {

Printout TqkkhreportForm::QuickRep1()
{
    return OrderListPrintout(OrderListKind::OwingCustomers);
}

Printout OwingCustomersPrintout(const std::vector<Record>& rows)
{
    Printout p = TqkkhreportForm::QuickRep1();
    p.setRows(rows);
    return p;
}

Printout OwingCustomersPrintout(const DataSet& rows)
{
    Printout p = TqkkhreportForm::QuickRep1();
    p.setRows(rows);
    return p;
}

} // namespace pelm
