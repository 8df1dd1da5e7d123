#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace pelm {

class DateEdit;

// 修改流程状态: corrects the four flow flags of a photo order, their dates and its note, for instance
// to reopen an order whose pickup was closed. It writes those nine columns of the order and nothing else.
class TxglcztForm : public QDialog {
    Q_OBJECT
public:
    explicit TxglcztForm(QWidget* parent = nullptr);

    // The tool button "修改流程" (its right checked before): everything emptied, modally.
    static void OpenFrom(QWidget* from);
    void Reset();

    QLineEdit* Edit1;      // 会员卡号 ("请刷卡，然后回车")
    QPushButton* BitBtn3;  // 确定: lists the card's orders
    QComboBox* ComboBox1;  // 客户编号: the card's orders, pick only
    QCheckBox* CheckBox1;  // 预约
    QCheckBox* CheckBox2;  // 拍照
    QCheckBox* CheckBox3;  // 选片
    QCheckBox* CheckBox4;  // 取件
    DateEdit* DateEdit1;   // 预约时间
    DateEdit* DateEdit2;   // 拍照时间
    DateEdit* DateEdit3;   // 选片时间
    DateEdit* DateEdit4;   // 取件时间
    QLineEdit* Edit2;      // 流程备注
    QPushButton* BitBtn1;  // 保存
    QPushButton* BitBtn2;  // 关闭

public slots:
    void BitBtn3Click();
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void clearStatus();
};

TxglcztForm* xglcztForm();

} // namespace pelm
