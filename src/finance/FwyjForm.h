#pragma once

#include <QDialog>

class QLineEdit;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace pelm {

class DataSet;
class DateEdit;

// "服务业绩": the work of the staff who serve the couples over a period: shoots per person in one
// role, photos sold per photographer, and goods sold per goods name and salesperson (printed as the
// goods-sales summary). It writes nothing.
class TfwyjForm : public QDialog {
    Q_OBJECT
public:
    explicit TfwyjForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // Page 1 "摄化造服务人员业绩统计"
    DateEdit* DateEdit1;
    DateEdit* DateEdit2;
    QRadioButton* RadioButton1;  // 摄影师
    QRadioButton* RadioButton2;  // 化妆师
    QRadioButton* RadioButton3;  // 摄影助理
    QRadioButton* RadioButton4;  // 后期数码 (the column 数码美工)
    QPushButton* BitBtn1;        // 统计
    QPushButton* BitBtn3;        // 关闭
    QTableView* DBGrid1;         // 完成定额统计: the role's summary
    QTableView* DBGrid2;         // 完成定额明细: the role's detail
    // Page 2 "摄影师业绩统计"
    DateEdit* DateEdit3;
    DateEdit* DateEdit4;
    QPushButton* BitBtn4;  // 开始统计
    QPushButton* BitBtn6;  // 关闭
    QTableView* DBGrid3;   // ADOQ_sysmphj
    QTableView* DBGrid4;   // ADOQ_sysmpmx
    // Page 3 "销售商品统计"
    DateEdit* DateEdit5;
    DateEdit* DateEdit6;
    QLineEdit* Edit1;      // 商品名称 (part of it)
    QPushButton* BitBtn7;  // 统计
    QPushButton* BitBtn9;  // 关闭
    QPushButton* BitBtn2;  // 打印
    QTableView* DBGrid5;   // ADOQ_xssphz
    QTableView* DBGrid6;   // ADOQ_xsspygmx
    QTableView* DBGrid7;   // ADOQ_xsspmx

    // The opener's preparation: every grid empty, the goods filter off, every period from the
    // first of the month to today, the photographer role chosen, page 1 shown.
    void Prepare();
    void Open();

public slots:
    void BitBtn1Click();
    void DBGrid1CellClick(const QModelIndex& index);
    void BitBtn4Click();
    void DBGrid3CellClick(const QModelIndex& index);
    void BitBtn7Click();
    void DBGrid5CellClick(const QModelIndex& index);
    void DBGrid6CellClick(const QModelIndex& index);
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn6Click();
    void BitBtn9Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* buildRolePage();
    QWidget* buildPhotographerPage();
    QWidget* buildGoodsPage();
    // The role the summary and detail grids show (0 摄影师 .. 3 数码美工).
    void bindRole(int role);
    void emptyRoleDetail();
    void emptyPhotographerDetail();
    void emptyGoodsDetails();
    void emptyGoodsLines();
    void fillGoodsDetails(const QString& goods);
    int shownRole_ = 0;
};

TfwyjForm* fwyjForm();

} // namespace pelm
