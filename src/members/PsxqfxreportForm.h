#pragma once

#include "Printout.h"
#include "Record.h"

#include <vector>

namespace pelm {

// The shooting-requirement list "客户拍摄需求分析": A4 portrait, the title (QRLabel1), the period
// line (QRLabel2), one framed line per customer with the requirements, and after the last one the
// total of the package prices (QRExpr1, "套系价格合计：" and the sum as a plain number).
class TpsxqfxreportForm {
public:
    static Printout QuickRep1();
};

// The list of the given requirement rows (as the analysis window shows them) under its period line.
Printout RequirementAnalysisList(const std::vector<Record>& rows, const QString& periodLine);

} // namespace pelm
