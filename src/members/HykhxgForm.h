#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace pelm {

class DateEdit;

// 会员卡号修改: on the first page a customer moves from a lost card to a new one in every table;
// on the second the couple's data are corrected on every order of a card, once the card is confirmed.
class ThykhxgForm : public QDialog {
    Q_OBJECT
public:
    explicit ThykhxgForm(QWidget* parent = nullptr);

    // From the menu item "修改会员资料" once the navigation has checked its right: the origin list
    // refilled, every field emptied, the card field open again, the first page, modally.
    static void OpenFrom(QWidget* from);
    void Reset();

    bool CardConfirmed = false;  // the second page's card is confirmed (and locked)

    QTabWidget* PageControl1;
    QLineEdit* Edit1;      // 原会员卡号
    QLineEdit* Edit2;      // 新会员卡号
    QPushButton* BitBtn1;  // 确定 (card change)
    QPushButton* BitBtn2;  // 取消
    QLineEdit* Edit3;      // 会员卡号 of the data edit
    QPushButton* BitBtn3;  // 确定 (confirm the card)
    QLineEdit* Edit4;      // 男宾姓名
    QLineEdit* Edit5;      // 联系电话 (男宾电话)
    QLineEdit* Edit6;      // 通信地址
    QLineEdit* Edit7;      // 手机号码 (男宾手机)
    QLineEdit* Edit8;      // 工作单位
    QComboBox* ComboBox1;  // 客源地
    QLineEdit* Edit9;      // 女宾姓名
    DateEdit* DateEdit1;   // 结婚日期
    QLineEdit* Edit10;     // 女宾通信地址
    DateEdit* DateEdit2;   // 女宾生日 (出生日期)
    QLineEdit* Edit11;     // 女宾电话 (女宾固定电话)
    QLineEdit* Edit12;     // 女宾手机
    QPushButton* BitBtn4;  // 保存
    QPushButton* BitBtn5;  // 关闭

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();

private:
    void lockCard(bool locked);
};

ThykhxgForm* hykhxgForm();

} // namespace pelm
