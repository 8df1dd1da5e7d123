#pragma once

#include "TwinOrders.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace pelm {

class CurrencyEdit;
class DateEdit;

// The window of videography and of make-up orders, one design for both (ThlsxForm, TxnzForm): the
// order page (a new order or an open one: save, extra payment, cancellation, receipt), the type list,
// each artist's performance, the orders of a period with the receipt reprint, and the arrears.
class TwinOrderWindow : public QDialog {
    Q_OBJECT
public:
    TwinOrderWindow(const TwinConfig& config, QWidget* parent);

    const TwinConfig& config() const { return config_; }

    QTabWidget* PageControl1;
    QWidget* TabSheet1;  // the order page
    QWidget* TabSheet2;  // type list
    QWidget* TabSheet3;  // performance
    QWidget* TabSheet4;  // query
    QWidget* TabSheet5;  // 欠款查询
    QTabWidget* PageControl2;
    QWidget* TabSheet6;  // 业绩汇总
    QTabWidget* PageControl3;
    QWidget* TabSheet7;  // 业绩流水

    // The order page.
    QComboBox* ComboBox1;   // 客户编号: the open orders, then the new number
    QLineEdit* Edit1;       // member card to import the couple from
    QPushButton* BitBtn1;   // 确定
    QLineEdit* Edit2;       // 男宾姓名
    QLineEdit* Edit3;       // 女宾姓名
    QLineEdit* Edit4;       // 男宾电话
    QLineEdit* Edit5;       // 女宾电话
    QLineEdit* Edit6;       // 男宾地址
    QLineEdit* Edit7;       // 女宾地址
    DateEdit* DateEdit1;    // 预约日期
    DateEdit* DateEdit2;    // 结婚日期
    DateEdit* DateEdit3;    // the appointment's date ...
    QLineEdit* MaskEdit1;   // ... and its time of day
    QComboBox* ComboBox2;   // type
    QComboBox* ComboBox3;   // artist
    CurrencyEdit* CurrencyEdit1;  // 总体价格
    CurrencyEdit* CurrencyEdit2;  // 预约定金
    CurrencyEdit* CurrencyEdit3;  // 补款汇总 (read-only)
    QLineEdit* Edit11 = nullptr;  // 光盘张数 (videography only)
    QPlainTextEdit* Memo1;  // 流程备注
    QPushButton* BitBtn2;   // 保存
    QPushButton* BitBtn3;   // 补款
    QPushButton* BitBtn4;   // 退单
    QPushButton* BitBtn5;   // 打印
    QPushButton* BitBtn6;   // 关闭

    // Type list.
    QTableView* DBGrid1;
    QLineEdit* Edit8;
    QPushButton* BitBtn7;   // 添加
    QPushButton* BitBtn8;   // 修改
    QPushButton* BitBtn9;   // 删除
    QPushButton* BitBtn10;  // 保存
    // Performance.
    DateEdit* DateEdit4;
    DateEdit* DateEdit5;
    QPushButton* BitBtn11;  // 开始统计
    QPushButton* BitBtn12;  // 关闭
    QTableView* DBGrid2;    // 业绩汇总
    QTableView* DBGrid3;    // 业绩流水
    // Query.
    DateEdit* DateEdit6;
    DateEdit* DateEdit7;
    QLineEdit* Edit9;
    QPushButton* BitBtn13;
    QPushButton* BitBtn14;
    QTableView* DBGrid4;
    QMenu* PopupMenu1;
    QAction* N1;            // 补打帐单
    // Arrears.
    DateEdit* DateEdit8;
    DateEdit* DateEdit9;
    QLineEdit* Edit10;
    QPushButton* BitBtn15;
    QPushButton* BitBtn16;
    QTableView* DBGrid5;

    QString NewOrderNumber;    // the number a new order gets, last in ComboBox1
    bool IsNewOrder = false;   // the page holds an order not yet saved
    bool AddMode = false;      // the type editor's 保存 appends (true) or renames the current type
    QString LoadedCustomerNo;  // the number of the order loaded on the page; empty for a new one

    // Opening: everything the menu and the hub prepare (the next number, the three lists, an empty
    // page, the other pages' dates and grids), then the start page (0 the order page, 3 the query page)
    // and the window shown modally. The caller has checked the right.
    void Open(int startPage);
    // The preparation alone.
    void Prepare();
    // The shop calendar's shortcut (its caller has checked the right): prepared as from the menu, then
    // the order of that number selected and loaded, the page that of an existing order, shown modally.
    void OpenOrderFromCalendar(const QString& customerNo);
    // Shows the stored order of that number on the page; the page is then an existing order's, found or not.
    void LoadOrder(const QString& customerNo);
    // The order page as typed.
    TwinOrderPage page() const;

public slots:
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void DBGrid1CellClick();
    void BitBtn11Click();
    void DBGrid2CellClick(const QModelIndex& index);
    void BitBtn13Click();
    void BitBtn15Click();
    void N1Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildOrderPage();
    void buildTypePage();
    void buildPerformancePage();
    void buildQueryPages();
    void fillOrderList();
    void resetOrderPage();
    void resetDateRanges();
    void setDepositEditable(bool editable);
    void openDetail(const QString& artist, const QString& from, const QString& to);
    void openPeriod(DataSet& ds, QTableView* view, const DateEdit* from, const DateEdit* to, const QLineEdit* name);

    const TwinConfig& config_;
};

} // namespace pelm
