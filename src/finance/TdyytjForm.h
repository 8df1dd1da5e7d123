#pragma once

#include "ChartWindow.h"

class QTabWidget;
class QTableView;

namespace pelm {

// "退单原因统计分析": cancellations per reason over two dates, and on a second page the list of
// those cancellations ("退单客户"). The page control's tabs are hidden; the buttons switch pages.
class TtdyytjForm : public ChartWindow {
    Q_OBJECT
public:
    explicit TtdyytjForm(QWidget* parent = nullptr);
    static ChartSpec Spec();
    // The period reset, the chart page shown, no chart until "开始统计"; shown modally.
    static void OpenFrom(QWidget* from);

    QTabWidget* PageControl1;
    QWidget* TabSheet1;     // the chart
    QWidget* TabSheet2;     // the list
    QTableView* DBGrid1;    // ADOQ_tdkh
    QPushButton* BitBtn3;   // 退单客户

public slots:
    void BitBtn3Click();
    void FormClose() override;

protected:
    bool openSource() override;
    void chartDrawn() override;
};

TtdyytjForm* tdyytjForm();

} // namespace pelm
