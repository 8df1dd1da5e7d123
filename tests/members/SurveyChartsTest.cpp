#include "BdgjtjForm.h"
#include "ChartBarPrint.h"
#include "ChartWindow.h"
#include "DataSet.h"
#include "InStoreSurvey.h"
#include "MembersFixture.h"
#include "MembersWindows.h"
#include "PelmarDM.h"
#include "RdyydcForm.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "TestDb.h"
#include "WindowRegistry.h"
#include "XzbdyyForm.h"
#include "YltjForm.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <ostream>

namespace pelm::test {

TEST_F(SurveyChartTest, OpenerDrawsEveryCounterRowInTableOrderAndKeepsOneSeries)
{
    const QString table = QStringLiteral("客户调查入店原因");
    counter(table, QStringLiteral("朋友介绍"), 7);
    counter(table, QStringLiteral("路过"), 2);
    counter(table, QStringLiteral("报纸广告"), 11);

    std::vector<ChartBars> seen;
    std::vector<qsizetype> seriesOnChart;
    ui.onModal["TrdyydcForm"] = [&](QDialog*) {
        TrdyydcForm* w = rdyydcForm();
        seen.push_back(w->bars());
        seriesOnChart.push_back(w->DBChart1->chart()->series().size());
        return QDialog::Rejected;
    };
    openTarget(QStringLiteral("TrdyydcForm"), nullptr);
    counter(table, QStringLiteral("网络"), 1);  // a survey saved between two openings
    openTarget(QStringLiteral("TrdyydcForm"), nullptr);

    const ChartBars first{{QStringLiteral("朋友介绍"), 7}, {QStringLiteral("路过"), 2}, {QStringLiteral("报纸广告"), 11}};
    ChartBars second = first;
    second.push_back({QStringLiteral("网络"), 1});
    EXPECT_EQ(seen, (std::vector<ChartBars>{first, second}));
    EXPECT_EQ(seriesOnChart, (std::vector<qsizetype>{1, 1}));

    // One colour and one legend entry per bar, the count before the label.
    TrdyydcForm* w = rdyydcForm();
    w->BuildChart();
    ASSERT_NE(w->ChartSeries, nullptr);
    QStringList legend;
    for (QBarSet* s : w->ChartSeries->barSets())
        legend << s->label();
    EXPECT_EQ(legend, (QStringList{QStringLiteral("7 朋友介绍"), QStringLiteral("2 路过"), QStringLiteral("11 报纸广告"),
                                   QStringLiteral("1 网络")}));
    EXPECT_NE(w->ChartSeries->barSets()[0]->color(), w->ChartSeries->barSets()[1]->color());
    EXPECT_EQ(w->markTexts(), (QStringList{QStringLiteral("朋友介绍"), QStringLiteral("路过"), QStringLiteral("报纸广告"),
                                           QStringLiteral("网络")}));

    // "关闭" closes the counters and frees the series.
    w->BitBtn2Click();
    EXPECT_EQ(w->ChartSeries, nullptr);
    EXPECT_TRUE(w->DBChart1->chart()->series().isEmpty());
    EXPECT_FALSE(DM().ADODS_khdcrdyy.isOpen());
    EXPECT_TRUE(w->bars().empty());
}

// Each window reads its own question's counters; a renamed caption keeps its old bar beside the
// new one; a table without rows gives a chart without bars.
TEST_F(SurveyChartTest, EachChartReadsItsOwnCounters)
{
    counter(QStringLiteral("客户调查比较影楼"), QStringLiteral("金夫人"), 5);
    counter(QStringLiteral("客户调查比较影楼"), QStringLiteral("金夫人摄影"), 2);  // the caption after a rename
    counter(QStringLiteral("客户调查选择本店"), QStringLiteral("价格合理"), 4);
    counter(QStringLiteral("客户调查本店感觉"), QStringLiteral("很好"), 9);

    yltjForm()->BuildChart();
    EXPECT_EQ(yltjForm()->bars(), (ChartBars{{QStringLiteral("金夫人"), 5}, {QStringLiteral("金夫人摄影"), 2}}));
    xzbdyyForm()->BuildChart();
    EXPECT_EQ(xzbdyyForm()->bars(), (ChartBars{{QStringLiteral("价格合理"), 4}}));
    bdgjtjForm()->BuildChart();
    EXPECT_EQ(bdgjtjForm()->bars(), (ChartBars{{QStringLiteral("很好"), 9}}));
    rdyydcForm()->BuildChart();
    EXPECT_TRUE(rdyydcForm()->bars().empty());
    ASSERT_NE(rdyydcForm()->ChartSeries, nullptr);
    EXPECT_TRUE(rdyydcForm()->ChartSeries->barSets().isEmpty());

    EXPECT_EQ(yltjForm()->windowTitle(), QStringLiteral("比较过几家影楼统计图表"));
    EXPECT_EQ(xzbdyyForm()->DBChart1->chart()->title(), QStringLiteral("最终选择本店的原因统计图表"));
    EXPECT_EQ(bdgjtjForm()->Label2->text(), QStringLiteral("看看你花心血打拼的影楼在客户心中的位置吧。"));
    EXPECT_EQ(rdyydcForm()->BitBtn1, nullptr);  // built at opening, no start button
}

// Surveys saved by the survey window's rule, with an answer renamed in the settings between them:
// the old caption keeps its bar beside the new one, and an answer never ticked has none.
TEST_F(SurveyChartTest, ASavedSurveyAndARenamedAnswerShowAsBars)
{
    auto caption = [](int box) { return SurveyBoxCaptions()[box - 1].value_or(QString()); };
    const QString first = caption(1), second = caption(2);
    ASSERT_FALSE(first.isEmpty());
    SaveSurvey(QString(), {QStringList{first, second}, {}, {}, {}});
    SaveSurvey(QString(), {QStringList{first}, {}, {}, {}});
    db.dm().exec(QStringLiteral("update [入店原因] set [入店原因]=:new where [入店原因]=:old"),
                 {{QStringLiteral("new"), QStringLiteral("朋友推荐")}, {QStringLiteral("old"), first}});
    SaveSurvey(QString(), {QStringList{caption(1)}, {}, {}, {}});

    ui.onModal["TrdyydcForm"] = [&](QDialog*) { return QDialog::Rejected; };
    openTarget(QStringLiteral("TrdyydcForm"), nullptr);
    EXPECT_EQ(rdyydcForm()->bars(), (ChartBars{{first, 2}, {second, 1}, {QStringLiteral("朋友推荐"), 1}}));
}

} // namespace pelm::test
