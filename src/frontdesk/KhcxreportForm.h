#pragma once

#include "Printout.h"
#include "Record.h"

#include <vector>

namespace pelm {

class DataSet;

// The customer query's two printouts share one layout: A4 landscape with 10 mm margins, the title
// centred on the first page (QRLabel1, 15 pt bold), the 13 column heads on every page, one ruled row
// per order (ColumnHeader1.., QRDBText1..), and after the last row the totals: "合计栏：" (QRLabel2),
// dashes over columns 2 to 6 (QRLabel3) and 8 or 8 and 9 (QRLabel4), and the sums of the money
// columns named by their column (QRExpr7 套系价格, QRExpr9 欠款, QRExpr10 .. QRExpr13 the four
// payments), each rounded once to the cent.
enum class OrderListKind { Customers, OwingCustomers };
Printout OrderListPrintout(OrderListKind kind);

// "客户查询报表": the orders a tab of the customer query shows (every tab but 欠款客户).
class TkhcxreportForm {
public:
    static Printout QuickRep1();
};

// The list with the rows the tab shows, in its order and as it is filtered (a data set's printed
// fields are copied packed, as it holds them: every order of ten years prints without a record each).
Printout CustomerListPrintout(const std::vector<Record>& rows);
Printout CustomerListPrintout(const DataSet& rows);

} // namespace pelm
