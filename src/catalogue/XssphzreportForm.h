#pragma once

#include "Printout.h"
#include "Record.h"

#include <QString>
#include <vector>

namespace pelm {

// The summary per goods name (name, quantity, amount) that the goods queries print and the
// finance's sales summary prints too. Callers hand it plain rows with their own title and date line.
class TxssphzreportForm {
public:
    // The form as designed: its bands, with the captions every caller overwrites.
    static Printout QuickRep1();
};

struct GoodsSummaryRow {
    QString name;       // 商品名称
    qint64 quantity = 0;  // 数量汇总
    Money amount;         // 金额汇总
};

// The rows of a summary query with the columns 商品名称, 数量汇总 and 金额汇总 (amounts to cents).
std::vector<GoodsSummaryRow> GoodsSummaryRows(const std::vector<Record>& rows);

// The summary of these rows: QRLabel1 the title, QRLabel2 the date line, the sums at the end.
Printout GoodsSummary(const std::vector<GoodsSummaryRow>& rows, const QString& title, const QString& dateLine);

} // namespace pelm
