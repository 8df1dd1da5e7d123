#include "ChartWindow.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "TestDb.h"

#include <QAbstractBarSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QValueAxis>
#include <gtest/gtest.h>
#include <map>

namespace pelm::test {

namespace {

ChartSpec monthSpec()
{
    ChartSpec s;
    s.objectName = QStringLiteral("testChart");
    s.caption = QStringLiteral("全年月收入评比");
    s.title = QStringLiteral("全年月收入评比");
    s.period = ChartPeriod::Year;
    s.startCaption = QStringLiteral("开始评比");
    s.source = QStringLiteral("ADODS_srzcfx");
    s.labelField = QStringLiteral("分析项目");
    s.valueField = QStringLiteral("统计金额");
    s.values = ChartValues::Money;
    return s;
}

// The marks on the chart by their text, in scene coordinates.
std::map<QString, QRectF> marks(QChart* chart)
{
    std::map<QString, QRectF> out;
    for (QGraphicsItem* item : chart->childItems())
        if (auto* box = dynamic_cast<QGraphicsRectItem*>(item))
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(box->childItems().value(0)))
                out[text->text()] = box->sceneBoundingRect();
    return out;
}

} // namespace

TEST(ChartWindow, BarsFromTheSourceReplaceEverySeriesAndStandAtTheirEnds)
{
    TestDb db;
    ui::ScriptedUi ui;
    for (const auto& [month, amount] : std::vector<std::pair<QString, double>>{
             {QStringLiteral("2024-01"), 1200.004}, {QStringLiteral("2024-02"), -300}, {QStringLiteral("2024-03"), 0}})
        db.dm().insert(QStringLiteral("收入支出分析"), {{QStringLiteral("分析项目"), month}, {QStringLiteral("统计金额"), amount}});

    ChartWindow w(monthSpec());
    QChart* chart = w.DBChart1->chart();
    auto* stray = new QBarSeries;  // a series put on the chart by anything else
    stray->append(new QBarSet(QStringLiteral("旧")));
    chart->addSeries(stray);
    ASSERT_TRUE(w.BuildChart());
    ASSERT_EQ(chart->series().size(), 1);
    EXPECT_EQ(chart->series().front(), w.ChartSeries);
    EXPECT_EQ(w.bars(), (ChartBars{{QStringLiteral("2024-01"), 1200}, {QStringLiteral("2024-02"), -300},
                                   {QStringLiteral("2024-03"), 0}}));
    QStringList legend;
    for (QBarSet* s : w.ChartSeries->barSets())
        legend << s->label();
    EXPECT_EQ(legend, (QStringList{QStringLiteral("1200.00 2024-01"), QStringLiteral("-300.00 2024-02"),
                                   QStringLiteral("0.00 2024-03")}));

    // The value axis holds the negative bar, and each mark stands at its bar's end: above a bar
    // that rises, below one that falls.
    w.resize(800, 560);
    w.DBChart1->resize(780, 420);
    w.DBChart1->grab();
    auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    ASSERT_NE(y, nullptr);
    EXPECT_LT(y->min(), -300);
    EXPECT_GT(y->max(), 1200);
    const auto m = marks(chart);
    ASSERT_EQ(m.size(), 3u);
    auto end = [&](int i) { return chart->mapToScene(chart->mapToPosition(QPointF(i, w.bars()[i].value), w.ChartSeries)); };
    const QRectF jan = m.at(QStringLiteral("2024-01")), feb = m.at(QStringLiteral("2024-02"));
    EXPECT_LE(jan.bottom(), end(0).y());
    EXPECT_GT(jan.bottom(), end(0).y() - 8);
    EXPECT_NEAR(jan.center().x(), end(0).x(), 1);
    EXPECT_GE(feb.top(), end(1).y());
    EXPECT_LT(feb.top(), end(1).y() + 8);
    EXPECT_LT(jan.center().x(), feb.center().x());

    // Closing frees the series and its marks and closes the source.
    w.close();
    EXPECT_EQ(w.ChartSeries, nullptr);
    EXPECT_TRUE(chart->series().isEmpty());
    EXPECT_TRUE(marks(chart).empty());
    EXPECT_FALSE(DM().ADODS_srzcfx.isOpen());
}

} // namespace pelm::test
