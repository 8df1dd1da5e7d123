#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;

namespace pelm {

class SpinEdit;

// The page "财务报表日历" of both finance report windows (TcwbbForm, TrcwbbForm): one month of the
// result table 财务日历 day by day, rebuilt by "查询" and printed by "打印". Its "关闭" belongs to
// the window that holds it.
class FinanceCalendarPage : public QWidget {
    Q_OBJECT
public:
    explicit FinanceCalendarPage(QWidget* parent = nullptr);

    QLabel* Label14;         // 请选择查询月份：
    SpinEdit* RxSpinEdit1;   // year
    QLabel* Label15;         // 年
    SpinEdit* RxSpinEdit2;   // month, 1..12
    QLabel* Label16;         // 月
    QPushButton* BitBtn12;   // 查询
    QPushButton* BitBtn13;   // 打印
    QPushButton* BitBtn15;   // 关闭 (wired by the window)
    QTableView* DBGrid7;     // over ADODS_cwrl

    // What each opening of either window does: the table emptied and shown empty, the spins on
    // the current year and month.
    void Prepare();

public slots:
    void BitBtn12Click();
    void BitBtn13Click();
};

} // namespace pelm
