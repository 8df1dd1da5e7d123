#pragma once

#include "OrderContext.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pelm {

class CurrencyEdit;
class DateEdit;

// The cancellation ("退单原因"), 超级用户's alone: voids the open order with its refund and reasons, or
// deletes it with all its payments; both remove its goods lines, production steps and shoot staff and
// refuse while any goods line is issued. After a confirmed cancellation it offers the slip, then closes
// the shoot window and itself.
class TtdyyForm : public QDialog {
    Q_OBJECT
public:
    explicit TtdyyForm(QWidget* parent = nullptr);

    QRadioButton* RadioButton1;   // 真的退单 (void and refund)
    CurrencyEdit* CurrencyEdit1;  // 退款金额
    QLineEdit* Edit1;             // 退款备注
    QComboBox* ComboBox1;         // 退单原因一
    QComboBox* ComboBox2;         // 退单原因二
    DateEdit* DateEdit1;          // 退款日期 (read-only: today)
    QRadioButton* RadioButton2;   // 删除约单
    QPushButton* BitBtn1;         // 保存
    QPushButton* BitBtn2;         // 关闭

    QString MemberCardNo;
    QString CustomerNo;
    QString GroomName;
    QString BrideName;
    QString PackageName;
    QString OrderTaker;  // the order's 定单人员 as the shoot window shows it

    // The shoot window's preparation: both reason lists refilled with nothing chosen, the first choice,
    // no note, refund 0, today, the order's six strings.
    void Prepare(const OrderContext& order, const QString& orderTaker);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TtdyyForm* tdyyForm();

} // namespace pelm
