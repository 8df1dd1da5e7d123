/*
 * Fills a ChartSpec from the texts that differ between the charts and fixes the rest: no period,
 * the two field names and counted values.
 */
#include "SurveyCharts.h"

namespace pelm {

ChartSpec SurveyChartSpec(const QString& objectName, const QString& caption, const QString& title,
                          const QString& rightsName, const QStringList& hints, const QString& source)
{
    ChartSpec s;
    s.objectName = objectName;
    s.caption = caption;
    s.title = title;
    s.rightsName = rightsName;
    // The refusal names the same right as rightsName, so the two cannot drift apart.
    s.refusal = QStringLiteral("对不起，您无权进行%1操作！").arg(rightsName);
    s.hints = hints;
    s.period = ChartPeriod::None;
    s.source = source;
    s.labelField = QStringLiteral("调查项目");
    s.valueField = QStringLiteral("数量");
    s.values = ChartValues::Count;
    return s;
}

} // namespace pelm
