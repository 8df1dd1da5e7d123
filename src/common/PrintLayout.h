#pragma once

#include "Printout.h"

#include <vector>

namespace pelm {

// One page of a printout as it prints: every item with its place on the paper (millimetres from the
// paper's top-left corner, margins included) and its final text.
struct PrintedPage {
    std::vector<PrintItem> items;
    std::vector<int> rows;  // the detail rows printed on this page (indexes into the detail band's rows)
};

// Cuts a printout into pages. Down each page: the page header (on page 1 only with firstPageHeader),
// the title (page 1), the column header (every page), as many detail rows as fit above the page
// footer, then the summary after the last row (on a page of its own, with the headers, when it does
// not fit); the page footer at the foot of every page (the last one only with lastPageFooter). A band
// is never split. A printout without rows still prints its title, headers and summary; a form without
// bands is one page of its items. The page items print on every page.
std::vector<PrintedPage> layOutPages(const Printout& printout);

} // namespace pelm
