#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;
class QWidget;

namespace pelm {

class CurrencyEdit;
class OpenOrderFinder;
class DateEdit;
class Record;

// The post-production window ("后期"): one open order found by its card, its package and extra goods
// lines in two work tables, each line marked finished or not through the completion dialog; 保存
// writes the marks and issues every newly finished line from stock. 打印 gives the voucher of the
// lines not finished, 未完成件 every unfinished line of the studio.
class ThqForm : public QDialog {
    Q_OBJECT
public:
    explicit ThqForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;             // 会员卡号: editable until an order is loaded
    QPushButton* BitBtn1;         // 确定
    QPushButton* BitBtn7;         // 查找: the open-order finder
    QLineEdit* Edit9;             // 客户编号: empty while no order is loaded
    CurrencyEdit* CurrencyEdit1;  // 客户欠款
    QLineEdit* Edit2;             // 手工编号
    QLineEdit* Edit3;             // 男宾姓名
    QLineEdit* Edit4;             // 女宾姓名
    DateEdit* DateEdit1;          // 预约时间
    DateEdit* DateEdit2;          // 拍照时间
    DateEdit* DateEdit3;          // 结婚日期
    DateEdit* DateEdit4;          // 选片时间
    QLineEdit* Edit5;             // 套系名称
    CurrencyEdit* CurrencyEdit2;  // 套系价格
    QLineEdit* Edit6;             // 套系张数
    QLineEdit* Edit7;             // 选片张数 (empty when 0)
    CurrencyEdit* CurrencyEdit3;  // 预约收款
    CurrencyEdit* CurrencyEdit4;  // 拍照收款
    CurrencyEdit* CurrencyEdit5;  // 选片收款
    QLineEdit* Edit8;             // 二次制单
    QTableView* DBGrid1;          // 套系商品: ADODS_tmphqtxsp
    QTableView* DBGrid2;          // 增加商品: ADODS_tmphqzjsp
    QPushButton* BitBtn2;         // 保存
    QPushButton* BitBtn5;         // 打印
    QPushButton* BitBtn3;         // 未完成件
    QPushButton* BitBtn4;         // 退出
    OpenOrderFinder* Finder;      // the open-order finder: Panel4, hidden while not in use
    QWidget* Panel4;              // the finder's panel
    QTableView* DBGrid3;          // the finder's list of open orders (ADODS_wqjkh)
    QLineEdit* Edit16;            // the finder's search text
    QPushButton* BitBtn13;        // the finder's 确定
    QPushButton* BitBtn14;        // the finder's 取消

    // The main window's "后期" (its table checks the right): the window emptied, then shown modally.
    static void OpenFrom(QWidget* from);
    // The same window opened on a card's open order, for another window that has a card in hand
    // (the customer query, after its own check of the right "后期"): the card's open order is looked
    // up first; without one the no-open-order message is shown and the window is neither touched nor
    // shown (false). Otherwise the window is prepared as the main window does, the order loaded as
    // 确定 loads it, the card field read-only, the finder hidden, and the window shown modally (true).
    static bool OpenOnCard(const QString& card, QWidget* from = nullptr);

    // The emptied window: fields cleared, both work tables empty and shown, the card editable.
    void Reset();

public slots:
    void BitBtn1Click();
    void BitBtn7Click();
    void DBGrid1CellClick();
    void DBGrid2CellClick();
    void BitBtn2Click();
    void BitBtn5Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ShowOrder(const Record& order);
    void OpenCompletion(int target);
    void ShowWorkTables();
};

ThqForm* hqForm();

} // namespace pelm
