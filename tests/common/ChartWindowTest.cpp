#include "ChartWindow.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "TestDb.h"

#include <QAbstractBarSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLayout>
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

// The chart's texts of one role, in the order they were made (bar order).
std::vector<ChartText*> texts(QChart* chart, ChartText::Role role)
{
    std::vector<ChartText*> out;
    for (QGraphicsItem* item : chart->childItems())
        if (auto* t = dynamic_cast<ChartText*>(item); t && t->role() == role)
            out.push_back(t);
    return out;
}

// The marks on the chart by their text, in scene coordinates.
std::map<QString, QRectF> marks(QChart* chart)
{
    std::map<QString, QRectF> out;
    for (ChartText* t : texts(chart, ChartText::Role::Mark))
        out[t->text()] = t->sceneBoundingRect();
    return out;
}

// Twenty packages: short and long Chinese names, one long word that cannot break, bars of equal and
// of very different heights, one of none.
ChartBars twentyPackages()
{
    const char* const names[] = {
        "中式典藏", "韩式唯美浪漫婚纱摄影至尊套系", "欧式宫廷奢华全天跟拍豪华套系", "海景旅拍三亚五天四晚尊享套系",
        "森系清新户外草坪婚礼纪实套系", "星空梦幻", "复古胶片港风街拍情侣写真套系", "皇家御典城堡外景双人定制套系",
        "Wedding-Platinum-Deluxe", "温馨甜蜜", "VIP 2025 尊享定制全程跟拍系列", "环球旅拍", "至尊豪华", "浪漫经典",
        "时尚潮流婚纱摄影工作室精选套系", "中式典藏龙凤褂秀禾服经典套系", "海景旅拍", "星空梦幻夜景灯光创意主题套系",
        "欧式宫廷", "森系清新户外草坪婚礼纪实套系（加长版）"};
    const double counts[] = {12264, 169, 12449, 12449, 95, 10108, 243, 280, 7368, 4974,
                             12642, 2613, 7368, 2510, 9953, 169, 12543, 206, 0, 12642};
    ChartBars bars;
    for (int i = 0; i < 20; ++i)
        bars.push_back({QString::fromUtf8(names[i]), counts[i]});
    return bars;
}

// A year's months with eight-digit takings, one month of refunds.
ChartBars twelveMonths()
{
    ChartBars bars;
    for (int m = 1; m <= 12; ++m)
        bars.push_back({QStringLiteral("2025-%1").arg(m, 2, 10, QLatin1Char('0')),
                        m == 2 ? -123456.78 : 7000000 + 137913.57 * ((m * 7) % 12)});
    return bars;
}

QString withoutBlanks(QString s)
{
    return s.remove(QLatin1Char(' '));
}

} // namespace

// Every text of the chart stands whole in what the view shows, none over another, no mark inside
// its bar and none away from it: at the window's size on a 1024x768 screen, maximised on a wide
// one, and at the small size a user may drag it to.
TEST(ChartWindow, EveryMarkCategoryAndLegendEntryStandsWholeAndApart)
{
    TestDb db;
    ui::ScriptedUi ui;
    struct Case {
        const char* what;
        ChartBars bars;
        ChartValues values;
    };
    const Case cases[] = {{"twenty packages", twentyPackages(), ChartValues::Count},
                          {"twelve months", twelveMonths(), ChartValues::Money}};
    const QSize sizes[] = {{1000, 680}, {1366, 740}, {800, 560}};

    for (const Case& c : cases) {
        ChartSpec spec = monthSpec();
        spec.values = c.values;
        ChartWindow w(spec);
        w.show();
        QChart* chart = w.DBChart1->chart();
        w.DrawBars(c.bars);
        for (const QSize size : sizes) {
            SCOPED_TRACE(QStringLiteral("%1 at %2x%3").arg(QString::fromUtf8(c.what)).arg(size.width()).arg(size.height()).toStdString());
            w.resize(size);
            w.layout()->activate();
            QCoreApplication::processEvents();
            const int n = static_cast<int>(c.bars.size());
            const QRectF visible = w.DBChart1->mapToScene(w.DBChart1->viewport()->rect()).boundingRect();
            const QRectF plot = chart->mapRectToScene(chart->plotArea());
            ASSERT_GT(plot.width(), 0);

            const auto markItems = texts(chart, ChartText::Role::Mark);
            const auto categoryItems = texts(chart, ChartText::Role::Category);
            const auto legendItems = texts(chart, ChartText::Role::Legend);
            ASSERT_EQ(markItems.size(), c.bars.size());
            ASSERT_EQ(categoryItems.size(), c.bars.size());
            ASSERT_EQ(legendItems.size(), c.bars.size());

            auto apart = [](const std::vector<ChartText*>& items, const char* role) {
                for (size_t i = 0; i < items.size(); ++i)
                    for (size_t j = i + 1; j < items.size(); ++j)
                        EXPECT_FALSE(items[i]->sceneBoundingRect().intersects(items[j]->sceneBoundingRect()))
                            << role << " " << items[i]->text().toStdString() << " over " << items[j]->text().toStdString();
            };
            auto whole = [&](const ChartText* t, const QString& text) {
                EXPECT_EQ(t->text().toStdString(), text.toStdString());
                EXPECT_EQ(withoutBlanks(t->lines().join(QString())).toStdString(), withoutBlanks(text).toStdString());
                EXPECT_TRUE(visible.contains(t->sceneBoundingRect())) << t->text().toStdString();
            };
            apart(markItems, "mark");
            apart(categoryItems, "category");
            apart(legendItems, "legend entry");

            const double slot = plot.width() / n;
            for (int i = 0; i < n; ++i) {
                const ChartBar& bar = c.bars[i];
                SCOPED_TRACE(bar.label.toStdString());
                const QPointF end = chart->mapToScene(chart->mapToPosition(QPointF(i, bar.value), w.ChartSeries));
                const QPointF base = chart->mapToScene(chart->mapToPosition(QPointF(i, 0), w.ChartSeries));
                const QRectF body = QRectF(QPointF(end.x() - slot * 0.3, end.y()), QPointF(end.x() + slot * 0.3, base.y())).normalized();

                // The mark at its bar's end, outside the bar: above a bar that rises, below one that falls.
                const QRectF mark = markItems[i]->sceneBoundingRect();
                whole(markItems[i], bar.label);
                EXPECT_FALSE(mark.intersects(body));
                EXPECT_NEAR(mark.center().x(), end.x(), 1);
                EXPECT_NEAR(bar.value < 0 ? mark.top() : mark.bottom(), end.y(), 6);
                EXPECT_TRUE(plot.contains(mark));

                // Its category under the axis, below the plot and under its bar; in a small window
                // labels too long for both give way to the marks.
                const QRectF category = categoryItems[i]->sceneBoundingRect();
                EXPECT_TRUE(categoryItems[i]->isVisible() || size.width() < 1000);
                if (categoryItems[i]->isVisible()) {
                    whole(categoryItems[i], bar.label);
                    EXPECT_GE(category.top(), plot.bottom());
                    EXPECT_NEAR(category.center().x(), end.x(), 1);
                }

                // Its legend entry, "value label", beside the plot.
                whole(legendItems[i], LegendText(bar, c.values));
                EXPECT_FALSE(legendItems[i]->sceneBoundingRect().intersects(plot));
            }
            if (c.values == ChartValues::Money) {
                for (const auto* items : {&markItems, &categoryItems})
                    for (const ChartText* t : *items)  // a month is never broken between its digits
                        EXPECT_EQ(t->lines().size(), 1) << t->text().toStdString();
            }
        }
    }
}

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
