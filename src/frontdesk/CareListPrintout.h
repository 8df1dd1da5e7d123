#pragma once

#include "Printout.h"

#include <vector>

namespace pelm {

// What the birthday and the anniversary list printouts share: A4 portrait with 10 mm margins, a title
// band with the title (QRLabel1, bold, centred), then eight framed columns, the first seven 21.2 mm
// wide and the last 39.7 mm. `columns` gives each column's heading and field; the widths are set here.
Printout CareListPrintout(const QString& designTitle, std::vector<ListColumn> columns);

// Gives the list its title: the heading on the page and the name of the document.
void TitleCareList(Printout& list, const QString& title);

} // namespace pelm
