#pragma once

#include "Printout.h"
#include "Record.h"

#include <vector>

namespace pelm {

// The survey list "客户调查分析": A4 portrait, the title (QRLabel1), the period line (QRLabel2) and
// one framed line per survey with its date, card, package and the four answers.
class TkhdcfxreportForm {
public:
    static Printout QuickRep1();
};

// The list of the given surveys (the rows the analysis window shows, in its order) under its period line.
Printout SurveyAnalysisList(const std::vector<Record>& rows, const QString& periodLine);

} // namespace pelm
