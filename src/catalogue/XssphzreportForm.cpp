#include "XssphzreportForm.h"

#include "Values.h"

namespace pelm {

Printout TxssphzreportForm::QuickRep1()
{
    Printout p;
    p.title = QStringLiteral("销售商品汇总表");
    return p;
}

std::vector<GoodsSummaryRow> GoodsSummaryRows(const std::vector<Record>& rows)
{
    std::vector<GoodsSummaryRow> out;
    out.reserve(rows.size());
    for (const Record& r : rows)
        out.push_back({r.text(QStringLiteral("商品名称")), r.integer(QStringLiteral("数量汇总")),
                       roundMoney(r.real(QStringLiteral("金额汇总")))});
    return out;
}

Printout GoodsSummary(const std::vector<GoodsSummaryRow>&, const QString& title, const QString&)
{
    Printout p = TxssphzreportForm::QuickRep1();
    p.title = title;
    return p;
}

} // namespace pelm
