#pragma once

#include "BookingSave.h"
#include "OrderGoodsGrids.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace pelm {

class CurrencyEdit;
class DateEdit;
class DataSet;

// The booking window ("预约"): card, couple, package with its goods, discount, deposit, counter
// staff and referrer, saved as a new photo order. The goods are edited in three work tables; the
// amounts follow every change. Once saved, nothing of the booking can change in the window any more
// and the receipt and the booking slip print the stored order.
class TyyForm : public QDialog, public OrderGoodsGrids {
    Q_OBJECT
public:
    explicit TyyForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;             // 会员卡号
    QPushButton* BitBtn1;         // 开单
    QLineEdit* Edit2;             // 手工编号
    QLineEdit* Edit3;             // 客户编号 (read-only)
    QLineEdit* Edit4;             // 男宾姓名
    QLineEdit* Edit5;             // 女宾姓名
    QComboBox* ComboBox1;         // 套系名称
    QToolButton* SpeedButton1;    // the package picker
    CurrencyEdit* CurrencyEdit1;  // 套系价格
    QLineEdit* Edit6;             // 套系张数, digits only
    DateEdit* DateEdit1;          // 预约时间 (read-only: today)
    DateEdit* DateEdit2;          // 拍照时间
    DateEdit* DateEdit3;          // 结婚日期
    QComboBox* ComboBox2;         // 定单部门
    QComboBox* ComboBox3;         // 定单人员
    CurrencyEdit* CurrencyEdit2;  // 预约打折: the amount taken off the package price
    QToolButton* SpeedButton2;    // what the discount field means
    CurrencyEdit* CurrencyEdit3;  // 预约收款
    QLineEdit* Edit7;             // 推荐人卡号
    CurrencyEdit* CurrencyEdit4;  // 应收款 (read-only)
    CurrencyEdit* CurrencyEdit5;  // 已收款 (read-only)
    CurrencyEdit* CurrencyEdit6;  // 欠款 (read-only)
    QPlainTextEdit* Memo1;        // 备注信息

    QPushButton* BitBtn2;  // 保存
    QPushButton* BitBtn3;  // 收款凭证
    QPushButton* BitBtn5;  // 预约凭证
    QPushButton* BitBtn4;  // 帮助
    QPushButton* BitBtn6;  // 退出

    // The credit for goods taken out of the package and the price of the extra goods: Σ 数量 × 单价
    // of the two work tables, as of the last recomputation.
    Money ReplacedGoodsTotal;
    Money AddedGoodsTotal;

    // The main window's "预约" (its table checks the right): prepare, then modally.
    static void OpenFrom(QWidget* from);
    // The preparation: lists refilled, the next customer number, every field cleared, the work
    // tables emptied and shown, the window writable again.
    void Reset();

    // The number the last save wrote under ('' before a save).
    const QString& SavedCustomerNo() const { return savedNo_; }
    bool IsSaved() const { return !savedNo_.isEmpty(); }

    // The booking as the fields hold it, texts trimmed.
    Booking CurrentBooking() const;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();
    void N6Click();
    void CurrencyEdit1Change();
    void CurrencyEdit2Change();
    void CurrencyEdit3Change();
    // 应收款, 已收款 and 欠款 from the fields and the work tables.
    void RecomputeAmounts();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ConfirmCard();
    void SetLocked(bool locked);
    bool PrintoutFieldsGiven();
    void OpenWorkTables();
    void ShowCustomerDetails(const QString& customerNo);

    QString savedNo_;
};

TyyForm* yyForm();

} // namespace pelm
