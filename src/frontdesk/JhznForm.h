#pragma once

#include <QDate>
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace pelm {

class DataSet;
class DateEdit;

// "结婚周年": the couples whose wedding anniversary falls today, tomorrow, this month or next month
// (rebuilt at every opening), and every order searched by the couple's names or by wedding date.
class TjhznForm : public QDialog {
    Q_OBJECT
public:
    explicit TjhznForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;  // the four lists, 客户婚庆查询, 按结婚日期查询
    QTableView* DBGrid1;       // today
    QTableView* DBGrid2;       // tomorrow
    QTableView* DBGrid3;       // this month
    QTableView* DBGrid4;       // next month
    QTableView* DBGrid5;       // by name, every order
    QTableView* DBGrid6;       // by wedding date
    QLineEdit* Edit1;          // 按宾客姓名查询
    DateEdit* DateEdit1;       // 查询日期 from
    DateEdit* DateEdit2;       // to
    // The list pages' 打印, 导出Excel, 关闭: BitBtn1-3 (today), 4-6 (tomorrow), 7-9 (this month),
    // 10-12 (next month).
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6;
    QPushButton *BitBtn7, *BitBtn8, *BitBtn9, *BitBtn10, *BitBtn11, *BitBtn12;
    QPushButton* BitBtn14;     // 开始查询 by name
    QPushButton* BitBtn15;     // 关闭
    QPushButton* BitBtn16;     // 开始查询 by date
    QPushButton* BitBtn17;     // 打印 the date search
    QPushButton* BitBtn18;     // 导出Excel
    QPushButton* BitBtn19;     // 关闭

    // The main window's and the hub's "结婚周年": the four lists rebuilt, both searches loaded and
    // reset (the date search on this month up to today), the first page, then modally.
    static void OpenFrom(QWidget* from);
    void Prepare();

    // The list page's data set (0 today .. 3 next month).
    static DataSet& List(int page);

public slots:
    void BitBtn1Click() { Print(0); }
    void BitBtn2Click() { Export(0); }
    void BitBtn3Click() { reject(); }
    void BitBtn4Click() { Print(1); }
    void BitBtn5Click() { Export(1); }
    void BitBtn6Click() { reject(); }
    void BitBtn7Click() { Print(2); }
    void BitBtn8Click() { Export(2); }
    void BitBtn9Click() { reject(); }
    void BitBtn10Click() { Print(3); }
    void BitBtn11Click() { Export(3); }
    void BitBtn12Click() { reject(); }
    void BitBtn14Click();
    void BitBtn15Click() { reject(); }
    void BitBtn16Click();
    void BitBtn17Click();
    void BitBtn18Click();
    void BitBtn19Click() { reject(); }
    // Closes the lists and switches the searches off (every way the window closes).
    void FormClose();

    void done(int r) override;

private:
    void Print(int page);
    void Export(int page);
    QTableView* grid(int page) const;
    // The date search on the weddings from the first to the last day, both included.
    void showWeddings(const QDate& first, const QDate& last);
};

TjhznForm* jhznForm();

} // namespace pelm
