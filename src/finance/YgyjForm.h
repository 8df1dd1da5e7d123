#pragma once

#include <QDialog>

class QLineEdit;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTableView;

namespace pelm {

class DateEdit;

// "员工业绩": what each member of the staff achieved over a period (package value booked, goods and
// services sold, rewards and penalties, first and second performance) and, on the fifth page, the
// monthly wage sheet with its adjustment dialog and printout.
class TygyjForm : public QDialog {
    Q_OBJECT
public:
    explicit TygyjForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // Page 1 "套系业绩统计"
    DateEdit* DateEdit1;
    DateEdit* DateEdit2;
    QPushButton* BitBtn4;  // 开始统计
    QPushButton* BitBtn6;  // 关闭
    QPushButton* BitBtn5;  // 打印
    QTableView* DBGrid1;   // ADOQ_txyjhz
    QTableView* DBGrid2;   // ADOQ_txyjmx
    // Page 2 "商品服务业绩"
    DateEdit* DateEdit3;
    DateEdit* DateEdit4;
    QPushButton* BitBtn1;  // 开始统计
    QPushButton* BitBtn2;  // 打印
    QPushButton* BitBtn3;  // 关闭
    QTableView* DBGrid3;   // ADOQ_spfwyjhz
    QTableView* DBGrid4;   // ADOQ_spfwyjmx
    // Page 3 "员工奖罚统计"
    DateEdit* DateEdit5;
    DateEdit* DateEdit6;
    QPushButton* BitBtn7;  // 开始统计
    QPushButton* BitBtn9;  // 关闭
    QTableView* DBGrid5;   // ADOQ_ygjl
    QTableView* DBGrid6;   // ADOQ_ygcf
    // Page 4 "一次业绩、二次业绩"
    DateEdit* DateEdit7;
    DateEdit* DateEdit8;
    QPushButton* BitBtn10;  // 开始统计
    QPushButton* BitBtn12;  // 关闭
    QLineEdit* Edit1;       // 一次业绩汇总
    QLineEdit* Edit2;       // 二次业绩汇总
    QLineEdit* Edit3;       // 一次和二次业绩汇总
    QTableView* DBGrid7;    // ADOQ_ygycyj
    QTableView* DBGrid8;    // ADOQ_ygecyj
    QTableView* DBGrid9;    // ADOQ_yytxhz
    // Page 5 "员工工资"
    DateEdit* DateEdit9;
    DateEdit* DateEdit10;
    QPushButton* BitBtn11;  // 开始统计
    QPushButton* BitBtn13;  // 打印
    QPushButton* BitBtn14;  // 导出Excel
    QPushButton* BitBtn15;  // 关闭
    QTableView* DBGrid10;   // ADODS_yggz

    // The openers' preparation: every grid empty, the wage sheet emptied, every period from the
    // first of the month to today, the totals "0.00", the given page of PageControl1 shown.
    void Prepare(int page = 0);
    void Open(int page = 0);

public slots:
    void BitBtn4Click();
    void DBGrid1CellClick(const QModelIndex& index);
    void BitBtn5Click();
    void BitBtn1Click();
    void DBGrid3CellClick(const QModelIndex& index);
    void BitBtn2Click();
    void BitBtn7Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void DBGrid10DblClick();
    void BitBtn13Click();
    void BitBtn14Click();
    void BitBtn6Click();
    void BitBtn3Click();
    void BitBtn9Click();
    void BitBtn12Click();
    void BitBtn15Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* buildPackagePage();
    QWidget* buildGoodsPage();
    QWidget* buildRewardsPage();
    QWidget* buildCounterPage();
    QWidget* buildWagePage();
    void layOutPackage();
    void layOutGoods();
    void layOutRewards();
    void layOutCounter();
    void layOutWages();
};

TygyjForm* ygyjForm();

} // namespace pelm
