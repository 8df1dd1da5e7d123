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

// A printout cut into pages. Down each page: the page header (on page 1 only with firstPageHeader),
// the title (page 1), the column header (every page), as many detail rows as fit above the page
// footer, then the summary after the last row (on a page of its own, with the headers, when it does
// not fit); the page footer at the foot of every page (the last one only with lastPageFooter). A band
// is never split. A printout without rows still prints its title, headers and summary; a form without
// bands is one page of its items. The page items print on every page.
//
// Where the pages break is worked out at once, without placing anything; a page's items are placed
// when it is asked for, so that a list of 100 000 rows is paged at once and then painted, shown or
// printed one page at a time.
class PageLayout {
public:
    explicit PageLayout(Printout printout);
    PageLayout(const PageLayout&) = delete;
    PageLayout& operator=(const PageLayout&) = delete;

    const Printout& printout() const { return printout_; }
    int pageCount() const { return int(pages_.size()); }
    // The page (from 1) with its items placed and its texts written.
    PrintedPage page(int number) const;

private:
    struct Break {
        int firstRow = 0;
        int rows = 0;
        bool summary = false;
    };

    Printout printout_;
    const PrintBand* header_;
    const PrintBand* title_;
    const PrintBand* columns_;
    const PrintBand* detail_;
    const PrintBand* summary_;
    const PrintBand* footer_;
    std::vector<Break> pages_;
};

// Every page at once (for a short printout, or to read a printout's pages in a test).
std::vector<PrintedPage> layOutPages(const Printout& printout);

} // namespace pelm
