#pragma once

#include "Filter.h"
#include "Refusal.h"

#include <QDate>
#include <QString>

namespace pelm {

// The two goods-movement queries over a period: what came in (进货单明细) and what went out
// (销售单明细, valued at the goods' purchase price as it stands now).
struct MovementQuery {
    QString caption;       // the window's caption and the list printout's title
    QString summaryTitle;  // the title of the summary per goods name
    QString otherField;    // the column of the second search field
    QString otherLabel;    // its label
};
const MovementQuery& StockInQuery();
const MovementQuery& SalesQuery();

// Both bounds must be dates; they are included. Refusals focus DateEdit1 or DateEdit2.
Check CheckQueryPeriod(const QDate& from, const QDate& to);

// The period as the printouts name it: "2026-06-01 至 2026-06-15".
QString periodText(const QDate& from, const QDate& to);

// The search within a queried list: goods name and the other column each contain the trimmed text;
// an empty filter when both fields are empty.
Filter MovementFilter(const QString& goodsName, const QString& otherField, const QString& otherText);

namespace QueryText {
inline const QString PeriodInvalid = QStringLiteral("请输入正确的查询日期！");
} // namespace QueryText

} // namespace pelm
