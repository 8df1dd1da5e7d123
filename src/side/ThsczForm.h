#pragma once

#include "DressOrders.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace pelm {

class CurrencyEdit;
class DateEdit;

// Dress rental and sale: the order page (try-on, pickup and return of a rental, or a sale, with up
// to three payments) and four query pages: by name, the dress schedule, per-dress statistics and
// the arrears, where an order's payments are corrected.
class ThsczForm : public QDialog {
    Q_OBJECT
public:
    explicit ThsczForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget* TabSheet1;  // 婚纱租售
    QWidget* TabSheet2;  // 按姓名查询
    QWidget* TabSheet3;  // 礼服查询
    QWidget* TabSheet4;  // 礼服金额统计
    QWidget* TabSheet5;  // 欠款查询

    // The order page.
    QComboBox* ComboBox1;   // 客户编号: the open rentals, then the new number
    QLineEdit* Edit1;       // member card to import the couple from
    QPushButton* BitBtn1;   // 确定
    QLineEdit* Edit2;       // 男宾姓名
    QLineEdit* Edit3;       // 女宾姓名
    QLineEdit* Edit4;       // 女宾手机
    QLineEdit* Edit5;       // 联系地址
    QComboBox* ComboBox2;   // 租售状态
    QLineEdit* Edit6;       // 婚纱编号
    QToolButton* SpeedButton1;  // 选择婚纱
    QToolButton* SpeedButton2;  // 婚纱照片
    DateEdit* DateEdit1;    // 试穿时间
    DateEdit* DateEdit2;    // 结婚时间
    DateEdit* DateEdit3;    // 取件时间 (date)
    QLineEdit* MaskEdit1;   //          (time)
    DateEdit* DateEdit4;    // 还件时间 (date)
    QLineEdit* MaskEdit2;   //          (time)
    QLineEdit* Edit7;       // 修改尺寸
    CurrencyEdit* CurrencyEdit1;  // 押金
    CurrencyEdit* CurrencyEdit2;  // 返还押金
    CurrencyEdit* CurrencyEdit3;  // 一次交款
    CurrencyEdit* CurrencyEdit4;  // 二次交款
    CurrencyEdit* CurrencyEdit5;  // 三次交款
    CurrencyEdit* CurrencyEdit6;  // 实际价格
    QLabel* Label22;        // 实际租价： / 实际售价：
    QComboBox* ComboBox3;   // 门市负责
    QPlainTextEdit* Memo1;  // 流程备注
    QCheckBox* CheckBox1;   // 还件
    QPushButton* BitBtn2;   // 保存
    QPushButton* BitBtn4;   // 退单
    QPushButton* BitBtn5;   // 打印
    QPushButton* BitBtn6;   // 关闭

    // 按姓名查询
    QLineEdit* Edit8;
    QPushButton* BitBtn13;
    QPushButton* BitBtn14;
    QTableView* DBGrid1;
    QMenu* PopupMenu2;
    QAction* N2;  // 补打帐单
    // 礼服查询
    QLineEdit* Edit9;
    QPushButton* BitBtn3;
    QPushButton* BitBtn7;
    QTableView* DBGrid2;
    // 礼服金额统计
    DateEdit* DateEdit5;
    DateEdit* DateEdit6;
    QPushButton* BitBtn11;
    QPushButton* BitBtn12;
    QTableView* DBGrid3;
    // 欠款查询
    DateEdit* DateEdit7;
    DateEdit* DateEdit8;
    QPushButton* BitBtn8;
    QPushButton* BitBtn9;
    QTableView* DBGrid4;
    QMenu* PopupMenu1;
    QAction* N1;  // 客户补款

    bool IsNewOrder = false;  // the page holds an order that has no row yet
    QString NewOrderNumber;   // the number a new order would get, last in ComboBox1
    QString LoadedCustomerNo; // the number of the order loaded on the page; empty for a new one

    // The main menu's 婚纱租售 (its right checked by the menu): the window prepared for a new order.
    static void OpenFrom(QWidget* from);
    // Everything the openers prepare: the next number, the order list, the staff list, an empty page,
    // the query pages' dates and lists.
    void Prepare();
    // The shop calendar's shortcut (its caller has checked the right 婚纱租售): the window prepared as
    // from the menu, with the order of that number loaded and selected, shown on the order page.
    void OpenOrderFromCalendar(const QString& customerNo);
    // Shows the stored order of that number on the page; the page is then an existing order's,
    // found or not.
    void LoadOrder(const QString& customerNo);
    // The order page as typed.
    DressOrderPage page() const;

public slots:
    void ComboBox1Change();
    void BitBtn1Click();
    void ComboBox2Change();
    void Edit6Exit();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn13Click();
    void BitBtn3Click();
    void BitBtn11Click();
    void BitBtn8Click();
    void N1Click();
    void N2Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildOrderPage();
    void buildQueryPages();
    void fillOrderList();
    void resetOrderPage();
    void resetAfterOpening();
    void setPriceCaption();
    // Reads the name or the schedule list when its page is shown and the list is not open.
    void openListOf(QWidget* page);
};

ThsczForm* hsczForm();

} // namespace pelm
