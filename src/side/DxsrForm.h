#pragma once

#include "SingleItemOrders.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace pelm {

class CurrencyEdit;
class DataSet;
class DateEdit;

// Single-item orders ("单项收入"): the order page (a customer, goods lines from the service and the
// physical goods lists, a deposit, a planned pickup day; save, slip, pickup payment, cancellation) and
// three list pages: orders by deposit date, today's and tomorrow's pickups, and the arrears, where a
// picked-up order's debt is paid.
class TdxsrForm : public QDialog {
    Q_OBJECT
public:
    explicit TdxsrForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget* TabSheet1;  // 单项收入
    QWidget* TabSheet2;  // 单项业务查询
    QWidget* TabSheet3;  // 今、明两天取件客户
    QWidget* TabSheet4;  // 欠款查询

    // The order page.
    QComboBox* ComboBox1;   // 客户编号: the orders not picked up, then the new number
    QLineEdit* Edit1;       // 客户姓名
    QLineEdit* Edit2;       // 联系电话
    QLineEdit* Edit3;       // 客户地址
    QLineEdit* Edit4;       // 备注
    QComboBox* ComboBox2;   // 门市人员
    DateEdit* DateEdit1;    // 收款时间 (read-only)
    DateEdit* DateEdit2;    // 取件日期
    CurrencyEdit* CurrencyEdit1;  // 应收款
    CurrencyEdit* CurrencyEdit2;  // 已收款
    CurrencyEdit* CurrencyEdit3;  // 欠款
    CurrencyEdit* CurrencyEdit4;  // 定金收款 (editable for a new order only)
    CurrencyEdit* CurrencyEdit5;  // 取件收款
    QTableView* DBGrid1;    // the order's goods lines (the work table)
    QMenu* PopupMenu1;
    QAction* N1;            // 删除商品
    QTabWidget* PageControl2;
    QWidget* TabSheet5;     // 加工、服务类商品
    QWidget* TabSheet6;     // 实物商品
    QComboBox* ComboBox3;   // service categories
    QTableView* DBGrid5;    // service goods
    QComboBox* ComboBox4;   // physical categories
    QTableView* DBGrid6;    // physical goods
    QPushButton* BitBtn1;   // 保存定单
    QPushButton* BitBtn2;   // 打印
    QPushButton* BitBtn3;   // 取件收款
    QPushButton* BitBtn4;   // 退单
    QPushButton* BitBtn5;   // 关闭

    // 单项业务查询
    DateEdit* DateEdit3;
    DateEdit* DateEdit4;
    QRadioButton* RadioButton1;  // 全部客户
    QRadioButton* RadioButton2;  // 未取件客户
    QRadioButton* RadioButton3;  // 已取件客户
    QLineEdit* Edit5;            // 宾客姓名
    QPushButton* BitBtn6;        // 查询
    QPushButton* BitBtn14;       // 打印
    QPushButton* BitBtn7;        // 关闭
    QTableView* DBGrid2;
    // 今、明两天取件客户
    QPushButton* BitBtn8;   // 今天取件客户
    QPushButton* BitBtn9;   // 明天取件客户
    QPushButton* BitBtn10;  // 打印
    QPushButton* BitBtn11;  // 关闭
    QTableView* DBGrid3;
    // 欠款查询
    DateEdit* DateEdit5;
    DateEdit* DateEdit6;
    QPushButton* BitBtn12;  // 查询
    QPushButton* BitBtn13;  // 打印
    QPushButton* BitBtn15;  // 关闭
    QTableView* DBGrid4;
    QMenu* PopupMenu2;
    QAction* N2;            // 客户补款

    bool IsNewOrder = false;   // the page holds an order not yet saved
    QString NewOrderNumber;    // the number a new order gets, last in ComboBox1
    QString LoadedCustomerNo;  // the number of the order on the page once it has one; empty for a new one

    // The main window's 单项收入 and 非套系业务 (their right checked by the navigation table).
    static void OpenFrom(QWidget* from);
    // Everything an opening prepares: the next number, the lists, an empty order page, the goods
    // lists, the list pages open and empty, both page controls on their first page.
    void Prepare();
    // Shows the stored order of that number on the page, its lines in the work table; the page is then
    // an existing order's, found or not.
    void LoadOrder(const QString& customerNo);
    // The order page as typed.
    SingleItemPage page() const;

public slots:
    void ComboBox1Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void DBGrid5DblClick();
    void DBGrid6DblClick();
    void N1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void N2Click();
    void BitBtn6Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn12Click();
    void BitBtn10Click();
    void BitBtn13Click();
    void BitBtn14Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildOrderPage();
    void buildListPages();
    void fillOrderList(const QString& select = {});
    void resetOrderPage();
    void clearWorkTable();
    void setDepositEditable(bool editable);
    void recomputeAmounts();
    void filterGoods(DataSet& goods, const QComboBox* box);
    void enterGoods(DataSet& goods);
    bool saveFromPage(QString* saved);
    void openPickups(const QDate& day);
    void formatList(QTableView* view);
};

TdxsrForm* dxsrForm();

} // namespace pelm
