// The main window's commands, the hub's buttons and the navigation table reaching the finance
// windows: they need the shell, so they run with its tests.
#include "ChartBarPrint.h"
#include "ChartWindow.h"
#include "EntryKit.h"
#include "FinanceFixture.h"
#include "FinanceWindows.h"
#include "KydtjForm.h"
#include "MainForm.h"
#include "MrtxForm.h"
#include "Navigation.h"
#include "RcwbbForm.h"
#include "CwbbForm.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "SrpbForm.h"
#include "StaffPayFixture.h"
#include "TdyytjForm.h"
#include "TxpbForm.h"
#include "Windows.h"
#include "WindowRegistry.h"
#include "XjpbForm.h"
#include "YgyjForm.h"
#include "ZcpbForm.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <map>
#include <ostream>

namespace pelm::test {

// The main window's commands and the hub's buttons reach the reports through the navigation table.
TEST_F(FinanceWindowTest, MainWindowAndHubCommandsOpenTheReports)
{
    // The five modal showings below come from four main window and hub commands for one report and
    // one hub button for another; the handlers in ui.onModal stand in for the user and return at
    // once.
    RegisterAllWindows();
    CurrentOperator = kSuperUser;
    // Each showing appends its start date and page, so the vector fixes the number and order of
    // the openings as well as what each one set.
    std::vector<std::pair<QString, int>> seen;
    ui.onModal["TcwbbForm"] = [&](QDialog*) {
        seen.emplace_back(cwbbForm()->DateEdit1->text(), cwbbForm()->PageControl1->currentIndex());
        return QDialog::Rejected;
    };
    // The day is 2024-03-05, as the caption checked further down says. N56Click therefore starts
    // at the first of the year and the other three at the first of the month. BitBtn11Click asks
    // for page 1, and the page 0 expected from BitBtn34Click straight after it shows that an
    // opener must set the page itself and not inherit the last one.
    mainForm()->N56Click();
    mainForm()->N55Click();
    mrtxForm()->BitBtn11Click();
    mrtxForm()->BitBtn34Click();
    EXPECT_EQ(seen, (std::vector<std::pair<QString, int>>{{QStringLiteral("2024-01-01"), 0},
                                                          {QStringLiteral("2024-03-01"), 0},
                                                          {QStringLiteral("2024-03-01"), 1},
                                                          {QStringLiteral("2024-03-01"), 0}}));
    EXPECT_EQ(cwbbForm()->PageControl1->tabText(1), QStringLiteral("收入支出汇总"));

    ui.onModal["TrcwbbForm"] = [&](QDialog*) {
        EXPECT_EQ(rcwbbForm()->Label3->text(), QStringLiteral("今天是2024年3月5日  星期二"));
        return QDialog::Rejected;
    };
    mrtxForm()->BitBtn9Click();
    EXPECT_TRUE(ui.messages.empty());
    // Four openings of TcwbbForm plus one of TrcwbbForm; a command that was refused or opened a
    // window twice would change the sum.
    EXPECT_EQ(ui.modalsShown.size(), 5u);
    // CurrentOperator is a global, so it is emptied here and does not carry the super user past
    // this test.
    CurrentOperator.clear();
}

// The main window's commands and the hub's button reach the windows with their rights and texts.
TEST_F(StaffPayWindowTest, CommandsRefuseWithTheirOwnTextsAndOpenTheirPages)
{
    RegisterAllWindows();
    CurrentOperator = QStringLiteral("小王");
    // The rows exist with the right set to 0, so the operator is refused by an explicit entry and
    // not by the lack of one.
    for (const char* f : {"员工业绩", "服务业绩", "员工奖罚", "工资提成设置"})
        db.dm().exec(QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能名称],[操作权限]) values ('小王',:f,0)"),
                     {{QStringLiteral("f"), QString::fromUtf8(f)}});
    // The order of these six calls is the order of the texts expected below. Staff performance has
    // two wordings: the outlook item says 操作, while the menu item and the hub button say 统计, so
    // the refusal belongs to the command and not to the right alone.
    mainForm()->fcOutlookBar1OutlookList3Items4Click();
    mainForm()->N58Click();
    mrtxForm()->BitBtn31Click();
    mainForm()->fcOutlookBar1OutlookList3Items3Click();
    mainForm()->N77Click();
    mainForm()->N28Click();
    EXPECT_EQ(ui.texts(), (std::vector<QString>{QStringLiteral("对不起，您无权进行员工业绩操作！"), QStringLiteral("对不起，您无权进行员工业绩统计！"),
                                               QStringLiteral("对不起，您无权进行员工业绩统计！"), QStringLiteral("对不起，您无权进行服务业绩操作！"),
                                               QStringLiteral("对不起，您无权进行员工奖罚操作！"), QStringLiteral("对不起，您无权进行工资提成设置！")}));
    // A refusal has to come before the window is shown, not after it.
    EXPECT_TRUE(ui.modalsShown.empty());

    // The update names only the operator, so all four rows are granted at once.
    db.dm().exec(QStringLiteral("update [工作人员操作权限] set [操作权限]=1 where [操作人员]='小王'"));
    // Only showings of TygyjForm add a page. Of the five commands that follow, two open it, the
    // first on page 4 and the second on page 0; the other three open other windows and count only
    // in modalsShown.
    std::vector<int> pages;
    ui.onModal["TygyjForm"] = [&](QDialog*) {
        pages.push_back(ygyjForm()->PageControl1->currentIndex());
        return QDialog::Rejected;
    };
    mrtxForm()->BitBtn31Click();
    mainForm()->N58Click();
    mainForm()->fcOutlookBar1OutlookList3Items3Click();
    mainForm()->N77Click();
    mainForm()->N28Click();
    EXPECT_EQ(pages, (std::vector<int>{4, 0}));
    EXPECT_EQ(ui.modalsShown.size(), 5u);
    // Still the six refusals from the first half: with the rights granted, no command adds a
    // message.
    EXPECT_EQ(ui.messages.size(), 6u);
}

// The package chart as the hub opens it: dates set, "开始评比" pressed, the model checked and the
// chart rendered offscreen.
TEST_F(ChartTest, PackageChartDrivenFromTheHub)
{
    RegisterAllWindows();
    CurrentOperator = kSuperUser;
    // For the period 2024-02-01 to 2024-02-29 these give 浪漫经典 2 (KH1, and KH2 on the last day,
    // which counts), 欧式宫廷 1 (KH3; KH4, the one order passed false, is left out) and 韩式唯美 3 (KH5 to
    // KH7; KH8 falls a day after the end).
    order(QStringLiteral("KH1"), d(2024, 2, 10), true, QStringLiteral("浪漫经典"));
    order(QStringLiteral("KH2"), d(2024, 2, 29), true, QStringLiteral("浪漫经典"));
    order(QStringLiteral("KH3"), d(2024, 2, 12), true, QStringLiteral("欧式宫廷"));
    order(QStringLiteral("KH4"), d(2024, 2, 14), false, QStringLiteral("欧式宫廷"));
    order(QStringLiteral("KH5"), d(2024, 2, 15), true, QStringLiteral("韩式唯美"));
    order(QStringLiteral("KH6"), d(2024, 2, 16), true, QStringLiteral("韩式唯美"));
    order(QStringLiteral("KH7"), d(2024, 2, 17), true, QStringLiteral("韩式唯美"));
    order(QStringLiteral("KH8"), d(2024, 3, 1), true, QStringLiteral("韩式唯美"));

    // Copies taken while the window is open. Its close button frees the series, so nothing of the
    // chart's bars can be read once the handler has returned.
    QImage picture;
    ChartBars drawn;
    QStringList legendShown, colours;
    qsizetype seriesShown = 0, markersShown = 0;
    ui.onModal["TtxpbForm"] = [&](QDialog* dialog) {
        auto* w = static_cast<TtxpbForm*>(dialog);
        // The opener has set the month so far, but no chart exists until the button is pressed.
        EXPECT_EQ(w->DateEdit1->text(), QStringLiteral("2024-03-01"));
        EXPECT_EQ(w->DateEdit2->text(), QStringLiteral("2024-03-05"));
        EXPECT_EQ(w->ChartSeries, nullptr);
        // The month and day have no leading zeros. Compared as plain text, "2024-2-1" sorts after
        // "2024-02-10" and would shut out all the February orders, so the expected counts need it
        // to be read as a date.
        w->DateEdit1->setText(QStringLiteral("2024-2-1"));
        w->DateEdit2->setText(QStringLiteral("2024-02-29"));
        w->BitBtn1->click();
        drawn = w->bars();
        legendShown = legend(w);
        seriesShown = w->DBChart1->chart()->series().size();
        markersShown = w->DBChart1->chart()->legend()->markers(w->ChartSeries).size();
        // Each bar is a bar set of its own within a single series, which is how one series yields
        // three legend markers and three colours.
        for (QBarSet* s : w->ChartSeries->barSets())
            colours << s->color().name();
        // The sizes are set by hand because grab() renders the widget at its current size, and the
        // pixel counts below depend on how large the bars come out.
        w->resize(800, 560);
        w->DBChart1->resize(780, 420);
        picture = w->DBChart1->grab().toImage();
        w->BitBtn2->click();
        return QDialog::Rejected;
    };
    mrtxForm()->BitBtn22Click();
    EXPECT_TRUE(ui.messages.empty());
    // modalsShown holds the class name with its namespace, whereas the onModal key above is the
    // bare name.
    ASSERT_EQ(ui.modalsShown, std::vector<QString>{QStringLiteral("pelm::TtxpbForm")});
    // Bars run from the smallest count to the largest, not in the order the packages were entered;
    // the legend puts the count before the name in that same order.
    EXPECT_EQ(drawn, (ChartBars{{QStringLiteral("欧式宫廷"), 1}, {QStringLiteral("浪漫经典"), 2},
                                {QStringLiteral("韩式唯美"), 3}}));
    EXPECT_EQ(legendShown, (QStringList{QStringLiteral("1 欧式宫廷"), QStringLiteral("2 浪漫经典"), QStringLiteral("3 韩式唯美")}));
    EXPECT_EQ(seriesShown, 1);
    EXPECT_EQ(markersShown, 3);

    TtxpbForm* w = txpbForm();
    EXPECT_EQ(w->DBChart1->chart()->title(), QStringLiteral("套系欢迎程度"));
    EXPECT_EQ(w->ChartSeries, nullptr);  // "关闭" freed it
    EXPECT_FALSE(DM().ADOQ_txpb.isOpen());

    // The picture has the three bars' colours.
    ASSERT_FALSE(picture.isNull());
    // Alpha is forced to opaque so that the keys can equal QColor::rgb(), which always reports
    // full alpha.
    std::map<QRgb, int> pixels;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++pixels[picture.pixel(x, y) | 0xff000000u];
    ASSERT_EQ(colours.size(), 3);
    // Only exact colour matches count, so blended edge pixels add nothing. A colour missing from
    // the map reads as 0 and fails here.
    for (const QString& c : colours)
        EXPECT_GT(pixels[QColor(c).rgb()], 400) << c.toStdString();
    // The picture is written to disk only when this environment variable names a directory;
    // otherwise the run leaves no file.
    const QString keep = qEnvironmentVariable("PELM_CHART_PICTURES");
    if (!keep.isEmpty())
        picture.save(QDir(keep).filePath(QStringLiteral("txpb-hub.png")));
}

// Every command that opens one of these charts checks the right the window is configured with;
// each opener resets the period and starts without a chart.
TEST_F(ChartTest, OpenersResetThePeriodAndNavigationChecksTheConfiguredRights)
{
    const std::vector<std::pair<QString, ChartWindow*>> windows = {
        {QStringLiteral("TsrpbForm"), srpbForm()}, {QStringLiteral("TzcpbForm"), zcpbForm()},
        {QStringLiteral("TtxpbForm"), txpbForm()}, {QStringLiteral("TxjpbForm"), xjpbForm()},
        {QStringLiteral("TkydtjForm"), kydtjForm()}, {QStringLiteral("TtdyytjForm"), tdyytjForm()},
    };
    for (const auto& [key, w] : windows) {
        SCOPED_TRACE(key.toStdString());
        int places = 0;
        // Every table entry leading to this window must carry the same right and refusal text as
        // the window's own spec, or one route would check something different from another.
        for (const NavItem& item : NavigationTable()) {
            if (item.target != key)
                continue;
            ++places;
            EXPECT_EQ(item.right, w->spec().rightsName);
            EXPECT_EQ(item.refusal, w->spec().refusal);
        }
        // Guards the loop above: with a misspelt key no entry would match and its comparisons
        // would pass without having run.
        EXPECT_GE(places, 2);

        // These windows come in two kinds: some take a pair of dates, the others have no DateEdit1
        // and take a year from a spin box. The values put in here are stale on purpose of the
        // check: 2001, for example, must read 2024 once opened.
        if (w->DateEdit1) {
            w->DateEdit1->setText(QStringLiteral("2020-01-01"));
            w->DateEdit2->clear();
        } else {
            w->RxSpinEdit1->setValue(2001);
        }
        // A leftover chart, so that the null ChartSeries seen in the handler proves the opener
        // removed it.
        w->DrawBars({{QStringLiteral("旧"), 1}});
        bool shown = false;
        ui.onModal[key] = [&](QDialog*) {
            shown = true;
            EXPECT_EQ(w->ChartSeries, nullptr);
            if (w->DateEdit1) {
                EXPECT_EQ(w->DateEdit1->text(), QStringLiteral("2024-03-01"));
                EXPECT_EQ(w->DateEdit2->text(), QStringLiteral("2024-03-05"));
            } else {
                EXPECT_EQ(w->RxSpinEdit1->value(), 2024);
            }
            return QDialog::Rejected;
        };
        openTarget(key, nullptr);
        // The checks on the period sit inside the handler, so an opener that showed nothing would
        // skip them all; this catches that.
        EXPECT_TRUE(shown);
    }
    EXPECT_EQ(txpbForm()->BitBtn1->text(), QStringLiteral("开始评比"));
    EXPECT_EQ(kydtjForm()->BitBtn1->text(), QStringLiteral("开始统计"));
    EXPECT_EQ(xjpbForm()->DBChart1->chart()->title(), QStringLiteral("本年度最受客户欢迎的门市小姐是"));
}

} // namespace pelm::test
