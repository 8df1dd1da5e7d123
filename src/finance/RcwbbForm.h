#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace pelm {

class FinanceCalendarPage;

// The daily financial report "日财务报表": today's counter performance and bookings, today's
// payment and expense rows with the day's gross profit, and the financial calendar. Today is the
// program's date at the moment a button is pressed.
class TrcwbbForm : public QDialog {
    Q_OBJECT
public:
    explicit TrcwbbForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // Page 1 "日报表汇总"
    QLabel* Label3;        // 今天是...
    QPushButton* BitBtn1;  // 开始统计
    QPushButton* BitBtn2;  // 关闭
    QLineEdit* Edit1;      // 一次业绩汇总
    QLineEdit* Edit2;      // 二次业绩汇总
    QLineEdit* Edit3;      // 一次和二次汇总
    QTableView* DBGrid1;   // ADOQ_ygycyj
    QTableView* DBGrid2;   // ADOQ_ygecyj
    QTableView* DBGrid3;   // ADOQ_yytxhz
    // Page 2 "日报表明细"
    QLabel* Label9;
    QPushButton* BitBtn4;  // 开始统计
    QPushButton* BitBtn5;  // 关闭
    QLineEdit* Edit4;      // 该日毛利
    QLineEdit* Edit5;      // 收入合计
    QLineEdit* Edit6;      // 支出合计
    QLineEdit* Edit7;      // 定单个数
    QLineEdit* Edit8;      // 日常支出合计
    QLineEdit* Edit9;      // 固定与经营支出合计
    QPushButton* BitBtn6;  // 打印收入明细
    QPushButton* BitBtn7;  // 打印日常支出
    QPushButton* BitBtn8;  // 打印固定支出
    QTableView* DBGrid4;   // ADOQ_jkmx
    QTableView* DBGrid5;   // ADOQ_xjzc
    QTableView* DBGrid6;   // ADOQ_gdfyzc
    // Page 3 "财务报表日历"
    FinanceCalendarPage* TabSheet3;

    // The openers' preparation: every grid and figure empty, the calendar emptied, today's date
    // in both headings, the first pages shown.
    void Prepare();
    void Open();

public slots:
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn2Click();
    void BitBtn5Click();
    void BitBtn15Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* buildPerformancePage();
    void buildDetailPage(QWidget* page);
    void layOutPerformanceGrids();
    void layOutDetailGrids();
    QList<QTabWidget*> innerPages_;
};

TrcwbbForm* rcwbbForm();

} // namespace pelm
