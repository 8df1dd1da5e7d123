#pragma once

#include <QDate>
#include <QDialog>

class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class QAction;

namespace pelm {

class DateEdit;
class FinanceCalendarPage;

// The period financial report "财务报表": counter performance, income and expenses with the gross
// profit over date windows the user types, and the financial calendar.
class TcwbbForm : public QDialog {
    Q_OBJECT
public:
    explicit TcwbbForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // Page 1 "门市业绩汇总"
    DateEdit* DateEdit1;
    DateEdit* DateEdit2;
    QPushButton* BitBtn1;  // 开始统计
    QPushButton* BitBtn2;  // 关闭
    QLineEdit* Edit1;      // 一次业绩汇总
    QLineEdit* Edit2;      // 二次业绩汇总
    QLineEdit* Edit3;      // 一次和二次汇总
    QTableView* DBGrid1;   // ADOQ_ygycyj
    QTableView* DBGrid2;   // ADOQ_ygecyj
    QTableView* DBGrid3;   // ADOQ_yytxhz
    // Page 2 "收入支出汇总"
    DateEdit* DateEdit3;
    DateEdit* DateEdit4;
    QPushButton* BitBtn4;  // 开始统计
    QPushButton* BitBtn3;  // 查看明细帐
    QPushButton* BitBtn5;  // 关闭
    QLineEdit* Edit4;      // 时段毛利
    QLineEdit* Edit5;      // 收入合计
    QLineEdit* Edit6;      // 支出合计
    QLineEdit* Edit7;      // 定单个数
    QLineEdit* Edit8;      // 日常支出合计
    QLineEdit* Edit9;      // 固定与经营支出合计
    QPushButton* BitBtn6;  // 打印收入汇总
    QPushButton* BitBtn7;  // 打印日常支出
    QPushButton* BitBtn8;  // 打印固定支出
    QTableView* DBGrid4;   // ADOQ_srhz
    QTableView* DBGrid5;   // ADOQ_xjzchz
    QTableView* DBGrid6;   // ADOQ_gdfyzchz
    QMenu* PopupMenu1;
    QAction* N1;  // 财务收入明细
    QAction* N2;  // 日常支出明细
    QAction* N3;  // 固定支出明细
    // Page 3 "财务报表日历"
    FinanceCalendarPage* TabSheet3;

    // The openers' preparation: every grid and figure empty, the calendar emptied, both date
    // windows from firstDay to today, the given page of PageControl1 shown.
    void Prepare(const QDate& firstDay, int page = 0);
    // Prepares and shows the window modally.
    void Open(const QDate& firstDay, int page = 0);

public slots:
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn3Click();
    void N1Click();
    void N2Click();
    void N3Click();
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
    QWidget* buildIncomePage();
    void openDetails(int mode);
    void layOutPerformanceGrids();
    void layOutIncomeGrids();
    QList<QTabWidget*> innerPages_;
};

TcwbbForm* cwbbForm();

} // namespace pelm
