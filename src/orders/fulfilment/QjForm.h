#pragma once

#include "OrderContext.h"
#include "QjpzreportForm.h"

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;
class QWidget;

namespace pelm {

class CurrencyEdit;
class OpenOrderFinder;
class DataSet;
class DateEdit;
class Record;
struct ShownOrder;

// The pickup window ("取件"): one open order found by its card, its package and extra goods lines in
// two work tables, where the counter ticks what the couple takes today (finished lines only) and may
// type the pickup date over. 保存 offers the outstanding amount, writes the ticks and, once nothing is
// left to collect, closes the order and credits the points. It also prints the next-pickup voucher and
// reprints the booking voucher and receipts, shows the order's status and opens the members'
// satisfaction survey by its key, which reads the loaded order from this window.
class TqjForm : public QDialog, public LoadedOrderWindow {
    Q_OBJECT
public:
    explicit TqjForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;             // 会员卡号: editable until an order is loaded
    QPushButton* BitBtn1;         // 确定
    QPushButton* BitBtn7;         // 查找: the open-order finder
    QLineEdit* Edit2;             // 客户编号: empty while no order is loaded
    QLineEdit* Edit3;             // 手工编号
    QLineEdit* Edit4;             // 男宾姓名
    QLineEdit* Edit5;             // 女宾姓名
    DateEdit* DateEdit1;          // 预约时间
    DateEdit* DateEdit2;          // 拍照时间
    DateEdit* DateEdit3;          // 结婚日期
    DateEdit* DateEdit4;          // 选片时间
    QLineEdit* Edit6;             // 套系名称
    CurrencyEdit* CurrencyEdit1;  // 套系价格
    QLineEdit* Edit7;             // 套系张数
    QLineEdit* Edit8;             // 选片张数 (empty when 0)
    CurrencyEdit* CurrencyEdit2;  // 预约收款
    CurrencyEdit* CurrencyEdit3;  // 拍照收款
    CurrencyEdit* CurrencyEdit4;  // 选片收款
    QLineEdit* Edit9;             // 二次制单
    QLabel* Label25;              // 欠款, "0.00": what the save offers; the payment dialog writes it
    QTableView* DBGrid1;          // 套系商品: ADODS_tmpqjtxsp
    QTableView* DBGrid2;          // 增加商品: ADODS_tmpqjzjsp
    QPushButton* BitBtn2;         // 保存
    QPushButton* BitBtn3;         // 打印: the next-pickup voucher
    QPushButton* BitBtn9;         // 补打预约单
    QPushButton* BitBtn8;         // 补打收款单
    QPushButton* BitBtn4;         // 客户状态
    QPushButton* BitBtn5;         // 满意度调查
    QPushButton* BitBtn6;         // 退出
    OpenOrderFinder* Finder;      // the open-order finder: Panel4, hidden while not in use
    QWidget* Panel4;              // the finder's panel
    QTableView* DBGrid3;          // the finder's list of open orders (ADODS_wqjkh)
    QLineEdit* Edit16;            // the finder's search text
    QPushButton* BitBtn13;        // the finder's 确定
    QPushButton* BitBtn14;        // the finder's 取消

    // The main window's "取件" (its table checks the right): the window emptied, then shown modally.
    static void OpenFrom(QWidget* from);
    // The same window opened on a card's open order, for the shop calendar, today's lists and the
    // customer query (each after its own check of the right "取件"): the card's open order is looked
    // up first; without one the no-open-order message is shown and the window is neither touched nor
    // shown (false). Otherwise the window is prepared as the main window does, the order loaded as
    // 确定 loads it (the card from the order row), the card field read-only, the finder hidden, and the
    // window shown modally (true).
    static bool OpenOnCard(const QString& card, QWidget* from = nullptr);

    // The emptied window: fields cleared, 欠款 "0.00", both work tables empty and read-only.
    void Reset();
    // The loaded order as the printouts take it from the fields.
    ShownOrder Shown() const;
    // LoadedOrderWindow: what the survey reads.
    QString LoadedCustomerNo() const override;
    QString LoadedCardText() const override;

public slots:
    void BitBtn1Click();
    void BitBtn7Click();
    void DBGrid1CellClick(const QModelIndex& cell);
    void DBGrid2CellClick(const QModelIndex& cell);
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn9Click();
    void BitBtn8Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ShowOrder(const Record& order);
    void ShowWorkTables(bool editable);
    void Tick(DataSet& work, const QModelIndex& cell);
    bool WritePickupDate(DataSet& work, int row, const QString& text);

    // The goods lines as the loading read them, for the booking voucher reprint.
    std::vector<VoucherLine> loadedPackage_;
    std::vector<VoucherLine> loadedExtra_;
};

TqjForm* qjForm();

} // namespace pelm
