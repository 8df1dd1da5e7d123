#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pelm {

class CurrencyEdit;
class DateEdit;
class TxpForm;

// The refund at the selection ("客户退款"), 超级用户's alone (the selection window checks): "保存"
// stores a negative ledger row and lowers the order's 已收款 (one transaction), moves the selection
// window, offers the refund voucher and closes; "关闭" writes nothing.
class TkhtkForm : public QDialog {
    Q_OBJECT
public:
    explicit TkhtkForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;             // 客户编号 (read-only)
    QComboBox* ComboBox1;         // 门市人员
    CurrencyEdit* CurrencyEdit1;  // 退款金额
    DateEdit* DateEdit1;          // 退款时间 (read-only: today)
    QPushButton* BitBtn1;         // 保存
    QPushButton* BitBtn2;         // 关闭

    // The order: 客户编号, card, 男宾姓名, 女宾姓名, 套系名称 of the loaded order.
    QString CustomerNo, MemberCardNo, GroomName, BrideName, PackageName;

    // The preparation from the selection window: its order, the staff list with nobody chosen,
    // amount 0, today.
    void Prepare(TxpForm* opener);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

private:
    TxpForm* opener_ = nullptr;
};

TkhtkForm* khtkForm();

} // namespace pelm
