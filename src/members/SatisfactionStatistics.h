#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace pelm {

// The satisfaction statistics: the grade rows of 客户调查满意度 in a span of days turned into scores
// (each grade text worth the 对应分数 that 满意度 gives it, 0 for a text it no longer has; such a row
// still counts as a service) and written into three result tables.

// The roles a couple grades, as the statistics window offers them (RadioButton1 .. RadioButton5).
enum class SatisfactionRole { Counter, Photographer, Assistant, MakeupArtist, Overall };

// The 职务 the survey stored for the role: "门市", "摄影师", "摄影助理", "化妆师", "整体".
QString SatisfactionRoleName(SatisfactionRole role);
// The heading of the name column when the role's statistics are shown; "影楼整体" for the overall grades.
QString SatisfactionRoleTitle(SatisfactionRole role);
// The statistics grid's statement for the role: the name under the role's heading, then the totals.
QString SatisfactionStatisticsSql(SatisfactionRole role);

// Empties 满意度统计, 个人评比 and 部门评比 (the window's opening), in one transaction.
void ClearSatisfactionResults();

// Rebuilds 满意度统计 (in one transaction) from the role's grades of the days first..last: per name
// its total score, its number of gradings and the exact mean rounded once to two decimals.
void RunSatisfactionStatistics(SatisfactionRole role, const QDate& first, const QDate& last);

// Rebuilds 个人评比 and 部门评比 (in one transaction) from every grade of the days first..last, in
// the order they were stored: each score is folded into the stored two-decimal average of its person
// and of the person's department (所在部门 of the staff row of that name, "影楼整体" without one).
// Returns the studio's score, sum / count written "0.00" as every "0.00" figure is shown (an exact
// half away from zero: 1 over 8 is "0.13"), or "0" when the days hold no grade. The stored averages
// keep their halves to even.
QString RunSatisfactionRanking(const QDate& first, const QDate& last);

// numerator / denominator rounded to a whole number, exactly, an exact half to the even neighbour
// (denominator > 0). Averages in hundredths: DivideRoundingHalfEven(100 * total, count).
qint64 DivideRoundingHalfEven(qint64 numerator, qint64 denominator);

// Hundredths written "0.00" (-5 as "-0.05").
QString HundredthsText(qint64 hundredths);

} // namespace pelm
