/*
 * Works out the page breaks in one pass in the constructor and builds single pages on request. A
 * break record holds only a row range and the summary flag; page() turns it into placed items and
 * fills in the page numbers last. Both walk header, title and column header under the same
 * conditions, so a change to one must be made in the other, or the rows would no longer end where
 * the breaks assume.
 */
#include "PrintLayout.h"

namespace pelm {

namespace {

// Absorbs rounding in summed heights: three rows of 0.1 mm add up to slightly more than 0.3 and
// must still fit in 0.3 mm.
constexpr double kSlackMm = 1e-6;

} // namespace

PageLayout::PageLayout(Printout printout) : printout_(std::move(printout))
{
    // Looked up in the member, since the argument has been moved from by now.
    header_ = printout_.findBand(PrintBand::Kind::PageHeader);
    title_ = printout_.findBand(PrintBand::Kind::Title);
    columns_ = printout_.findBand(PrintBand::Kind::ColumnHeader);
    detail_ = printout_.findBand(PrintBand::Kind::Detail);
    summary_ = printout_.findBand(PrintBand::Kind::Summary);
    footer_ = printout_.findBand(PrintBand::Kind::PageFooter);

    // The footer's room is kept free on every page, also on a last page that prints none, because
    // the last page is not known yet while rows are being placed.
    const double limit = printout_.printableMm().height() - (footer_ ? footer_->heightMm : 0);
    double y = 0;
    double bodyTop = 0;
    const auto startPage = [&](int nextRow) {
        pages_.push_back({nextRow, 0, false});
        const bool first = pages_.size() == 1;
        y = 0;
        if (header_ && (!first || printout_.firstPageHeader))
            y += header_->heightMm;
        if (title_ && first)
            y += title_->heightMm;
        if (columns_)
            y += columns_->heightMm;
        // Marks where the body starts. While y is still there the page is empty and fits() accepts
        // a band of any height; otherwise a band that is too tall would leave an empty page before
        // it.
        bodyTop = y;
    };
    // A band fits above the footer; one that is taller than a whole page goes on a page of its own.
    const auto fits = [&](double bandHeight) { return y + bandHeight <= limit + kSlackMm || y <= bodyTop + kSlackMm; };

    startPage(0);
    const int rows = detail_ ? int(detail_->rowCount()) : 0;
    // With a limit of 100 mm, headers of 20 and rows of 8, ten rows reach exactly 100 and row
    // index 10 opens the next page.
    for (int i = 0; i < rows; ++i) {
        if (!fits(detail_->heightMm))
            startPage(i);
        y += detail_->heightMm;
        ++pages_.back().rows;
    }
    if (summary_) {
        // This page begins past the last row and keeps a row count of 0, so page() places no
        // detail on it.
        if (!fits(summary_->heightMm))
            startPage(rows);
        pages_.back().summary = true;
    }
}

PrintedPage PageLayout::page(int number) const
{
    PrintedPage out;
    if (number < 1 || number > pageCount())
        return out;
    const Break& at = pages_[std::size_t(number - 1)];
    const QPointF origin(printout_.marginsMm.left(), printout_.marginsMm.top());
    const auto place = [&](const PrintBand& band, double y, int row) {
        for (const PrintItem& item : band.items) {
            PrintItem placed = item;
            placed.mm.translate(origin + QPointF(0, y));
            // Row -1 stands for bands printed without a data row; their items keep the text they
            // came with.
            if (row >= 0 && !item.field.isEmpty())
                placed.text = band.rowText(std::size_t(row), item);
            out.items.push_back(std::move(placed));
        }
    };

    for (const PrintItem& item : printout_.items) {
        PrintItem placed = item;
        placed.mm.translate(origin);
        out.items.push_back(std::move(placed));
    }
    const bool first = number == 1;
    double y = 0;
    if (header_ && (!first || printout_.firstPageHeader)) {
        place(*header_, y, -1);
        y += header_->heightMm;
    }
    if (title_ && first) {
        place(*title_, y, -1);
        y += title_->heightMm;
    }
    if (columns_) {
        place(*columns_, y, -1);
        y += columns_->heightMm;
    }
    // detail_ needs no null test here: at.rows is above 0 only when the band exists. The same
    // holds for summary_ and at.summary.
    for (int i = 0; i < at.rows; ++i) {
        place(*detail_, y, at.firstRow + i);
        out.rows.push_back(at.firstRow + i);
        y += detail_->heightMm;
    }
    if (at.summary)
        place(*summary_, y, -1);
    if (footer_ && (number < pageCount() || printout_.lastPageFooter))
        place(*footer_, printout_.printableMm().height() - footer_->heightMm, -1);

    // Done after all placing, so that page items and every band are covered: on page 2 of 5,
    // "%1/%2" becomes "2/5".
    const QString count = QString::number(pageCount());
    for (PrintItem& item : out.items)
        if (item.pageNumbers)
            item.text = QString(item.text).replace(QStringLiteral("%1"), QString::number(number)).replace(QStringLiteral("%2"), count);
    return out;
}

std::vector<PrintedPage> layOutPages(const Printout& printout)
{
    const PageLayout layout(printout);
    std::vector<PrintedPage> pages;
    pages.reserve(std::size_t(layout.pageCount()));
    for (int n = 1; n <= layout.pageCount(); ++n)
        pages.push_back(layout.page(n));
    return pages;
}

} // namespace pelm
