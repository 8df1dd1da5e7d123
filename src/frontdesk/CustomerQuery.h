#pragma once

#include "Filter.h"
#include "Refusal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace pelm {

// The customer query's lists: every photo order (the bride's name before the groom's), and the orders
// whose 欠款 is not 0, overpaid ones included (the groom's name first), both in the order of 会员编号.
// The query window loads them once when it opens; every search after that is a filter over the loaded
// rows and reads nothing.
extern const QString kAllOrdersListSql;
extern const QString kOwingOrdersListSql;
// The grids' column widths in pixels, column by column of each list.
extern const QList<int> kAllOrdersListWidths;
extern const QList<int> kOwingOrdersListWidths;

// "按编号、姓名查询": the column the typed text is looked for in.
enum class OrderTextField { GroomName, BrideName, Card, PaperNo, CustomerNo, GroomMobile, BrideMobile };
QString ColumnOf(OrderTextField field);
// The orders whose column holds the typed text, trimmed, anywhere and literally (quotes and wildcards
// are plain characters); an empty or blank text is no filter (every order is shown).
Filter OrderTextFilter(OrderTextField field, const QString& typed);

// "按流程查询": a step done within the dates (its date filled in and inside them, both days included;
// 已取件 goes by the agreed pickup date 取件时间), or a step whose date is still empty, whatever the
// dates. The step flags are not looked at.
enum class FlowSearch { Booked, Shot, Selected, PickupDue, NotShot, NotSelected, NotPickedUp };
bool UsesDates(FlowSearch search);
Filter FlowFilter(FlowSearch search, const QDate& first, const QDate& last);

// "按套系查询": booked within the dates, and of the package unless it is empty (the list's "所有套系").
Filter PackageFilter(const QDate& first, const QDate& last, const QString& package);

// "欠款客户", over the owing list: booked within the dates.
Filter BookedWithinFilter(const QDate& first, const QDate& last);

// Both bounds of a date search as their fields hold them must be dates before the search runs: an
// empty one gives "查询日期不能为空！", another that is no date "查询日期不是有效的日期！" (error icon,
// the focus on that field); the list then stays as it was.
Check CheckSearchDates(const QString& firstText, const QString& lastText, const QString& firstField,
                       const QString& lastField);

} // namespace pelm
