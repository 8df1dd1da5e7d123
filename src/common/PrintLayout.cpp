#include "PrintLayout.h"

namespace pelm {

namespace {

constexpr double kSlackMm = 1e-6;

class Paginator {
public:
    explicit Paginator(const Printout& p)
        : p_(p), origin_(p.marginsMm.left(), p.marginsMm.top()), height_(p.printableMm().height())
    {
        header_ = p.findBand(PrintBand::Kind::PageHeader);
        title_ = p.findBand(PrintBand::Kind::Title);
        columns_ = p.findBand(PrintBand::Kind::ColumnHeader);
        detail_ = p.findBand(PrintBand::Kind::Detail);
        summary_ = p.findBand(PrintBand::Kind::Summary);
        footer_ = p.findBand(PrintBand::Kind::PageFooter);
        limit_ = height_ - (footer_ ? footer_->heightMm : 0);
    }

    std::vector<PrintedPage> run()
    {
        startPage();
        if (detail_) {
            for (std::size_t i = 0; i < detail_->rows.size(); ++i) {
                if (!fits(detail_->heightMm))
                    startPage();
                place(*detail_, &detail_->rows[i]);
                pages_.back().rows.push_back(int(i));
            }
        }
        if (summary_) {
            if (!fits(summary_->heightMm))
                startPage();
            place(*summary_, nullptr);
        }
        placeFooters();
        numberPages();
        return std::move(pages_);
    }

private:
    // A band fits above the footer; one that is taller than a whole page goes on a page of its own.
    bool fits(double bandHeight) const { return y_ + bandHeight <= limit_ + kSlackMm || y_ <= bodyTop_ + kSlackMm; }

    void startPage()
    {
        pages_.emplace_back();
        y_ = 0;
        for (const PrintItem& item : p_.items) {
            PrintItem placed = item;
            placed.mm.translate(origin_);
            pages_.back().items.push_back(std::move(placed));
        }
        const bool first = pages_.size() == 1;
        if (header_ && (!first || p_.firstPageHeader))
            place(*header_, nullptr);
        if (title_ && first)
            place(*title_, nullptr);
        if (columns_)
            place(*columns_, nullptr);
        bodyTop_ = y_;
    }

    void place(const PrintBand& band, const std::map<QString, QString>* row)
    {
        placeAt(band, row, y_, pages_.back());
        y_ += band.heightMm;
    }

    void placeAt(const PrintBand& band, const std::map<QString, QString>* row, double y, PrintedPage& page) const
    {
        for (const PrintItem& item : band.items) {
            PrintItem placed = item;
            placed.mm.translate(origin_ + QPointF(0, y));
            if (row) {
                const auto it = row->find(item.name);
                if (it != row->end())
                    placed.text = it->second;
            }
            page.items.push_back(std::move(placed));
        }
    }

    void placeFooters()
    {
        if (!footer_)
            return;
        for (std::size_t i = 0; i < pages_.size(); ++i)
            if (i + 1 < pages_.size() || p_.lastPageFooter)
                placeAt(*footer_, nullptr, height_ - footer_->heightMm, pages_[i]);
    }

    void numberPages()
    {
        const QString count = QString::number(pages_.size());
        for (std::size_t i = 0; i < pages_.size(); ++i)
            for (PrintItem& item : pages_[i].items)
                if (item.pageNumbers)
                    item.text = QString(item.text)
                                    .replace(QStringLiteral("%1"), QString::number(i + 1))
                                    .replace(QStringLiteral("%2"), count);
    }

    const Printout& p_;
    QPointF origin_;
    double height_;
    double limit_;
    double y_ = 0;
    double bodyTop_ = 0;
    const PrintBand* header_;
    const PrintBand* title_;
    const PrintBand* columns_;
    const PrintBand* detail_;
    const PrintBand* summary_;
    const PrintBand* footer_;
    std::vector<PrintedPage> pages_;
};

} // namespace

std::vector<PrintedPage> layOutPages(const Printout& printout)
{
    return Paginator(printout).run();
}

} // namespace pelm
