/*
 * Builds the lists' filter from a range of survey dates and adds the package condition only when
 * one is given.
 */
#include "SurveyLists.h"

#include "Values.h"

namespace pelm {

Filter SurveyListFilter(const QDate& first, const QDate& last, const QString& package)
{
    Filter f = Filter::between(QStringLiteral("调查日期"), dateText(first), dateText(last));
    if (!package.isEmpty())
        f &= Filter::equals(QStringLiteral("套系名称"), package);
    return f;
}

} // namespace pelm
