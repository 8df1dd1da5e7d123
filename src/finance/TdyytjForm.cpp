/*
 * Shows cancellations over a chosen period either as a chart of their reasons or as a list of the
 * customers. The base ChartWindow is set up from Spec and calls back through openSource and
 * chartDrawn, while the list has its own button and its own data set. Both pages sit in a page
 * control with hidden tabs, so only the code here changes the page. Each path checks the two dates
 * before it opens a query.
 */
#include "TdyytjForm.h"

#include "ChartDates.h"
#include "DialogLayout.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "PeriodCounts.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QChartView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TtdyytjForm, tdyytjForm)

ChartSpec TtdyytjForm::Spec()
{
    ChartSpec s;
    s.objectName = QStringLiteral("tdyytjForm");
    s.caption = QStringLiteral("退单原因统计分析");
    s.title = QStringLiteral("退单原因统计分析");
    s.rightsName = QStringLiteral("退单原因统计分析");
    s.refusal = QStringLiteral("对不起，您无权进行退单原因统计分析操作！");
    s.hints = {QStringLiteral("退单原因统计分析可以统计一段时间内客户退单数量和退单原因，为经营者"),
               QStringLiteral("提供分析和帮助，找到不足，提升企业竞争力。")};
    s.period = ChartPeriod::Dates;
    s.startCaption = QStringLiteral("开始统计");
    s.source = QStringLiteral("ADOQ_tdyypb");
    s.labelField = QStringLiteral("退单原因");
    s.valueField = QStringLiteral("统计数量");
    s.values = ChartValues::Count;
    return s;
}

// Spec is static because its result is needed for the base class, before this object exists.
TtdyytjForm::TtdyytjForm(QWidget* parent) : ChartWindow(Spec(), parent)
{
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("退单客户"));
    addButton(BitBtn3);

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    PageControl1->tabBar()->hide();
    PageControl1->setDocumentMode(true);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    // The chart is taken out of the base window's layout and put on the first page; the page
    // control then takes its place in that layout.
    body()->removeWidget(DBChart1);
    auto* chartPage = new QVBoxLayout(TabSheet1);
    chartPage->setContentsMargins(0, 0, 0, 0);
    chartPage->addWidget(DBChart1);
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    DBGrid1 = makeGrid(TabSheet2, QStringLiteral("DBGrid1"), &DM().ADOQ_tdkh);
    auto* listPage = new QVBoxLayout(TabSheet2);
    listPage->setContentsMargins(0, 0, 0, 0);
    listPage->addWidget(DBGrid1);
    PageControl1->addTab(TabSheet1, QStringLiteral("退单原因统计"));
    PageControl1->addTab(TabSheet2, QStringLiteral("退单客户"));
    body()->addWidget(PageControl1, 1);

    wire(BitBtn3, &QPushButton::clicked, this, &TtdyytjForm::BitBtn3Click);
}

void TtdyytjForm::OpenFrom(QWidget*)
{
    TtdyytjForm* w = tdyytjForm();
    w->PreparePeriod();
    // Resetting the page here makes a window last left on the customer list open on the chart page
    // again.
    w->PageControl1->setCurrentIndex(0);
    ui::execModal(w);
}

bool TtdyytjForm::openSource()
{
    const auto dates = CheckedChartDates(this);
    if (!dates)
        return false;
    OpenPeriodCounts(source(), dates->first, dates->second);
    return true;
}

void TtdyytjForm::chartDrawn()
{
    // Brings the chart to the front when it is drawn while the customer list is showing.
    PageControl1->setCurrentIndex(0);
}

void TtdyytjForm::BitBtn3Click()
{
    const auto dates = CheckedChartDates(this);
    if (!dates)
        return;
    // The list reads the dates as they stand now, so it can cover another period than a chart
    // drawn earlier. Titles and widths are set again after each opening, so that they apply to the
    // columns of the result just opened.
    OpenPeriodCounts(DM().ADOQ_tdkh, dates->first, dates->second);
    CentreColumnTitles(DBGrid1);
    setColumnWidths(DBGrid1, {70, 70, 70, 70, 80, 100, 100, 70});
    PageControl1->setCurrentIndex(1);
}

void TtdyytjForm::FormClose()
{
    ChartWindow::FormClose();
    // This data set is not the chart's source but one this class opened itself, so it is closed
    // here too.
    DM().ADOQ_tdkh.close();
}

} // namespace pelm
