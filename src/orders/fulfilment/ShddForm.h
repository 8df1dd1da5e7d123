#pragma once

#include "Money.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace pelm {

class CurrencyEdit;
class DateEdit;

// 审核定单: one photo order as a whole, found by booking period or by member card, with what its
// goods cost the studio; the reviewer's opinion and name are the only things it writes.
class TshddForm : public QDialog {
    Q_OBJECT
public:
    explicit TshddForm(QWidget* parent = nullptr);

    // The tool button "审核定单" and the hub's two "进入" (their right checked before): the reviewer
    // list refilled, everything emptied, the period the last 30 days to today, modally.
    static void OpenFrom(QWidget* from);
    // The same preparation with one order already chosen in "审核入口" and loaded, for a caller that
    // has picked the order (the customer query, after its own check of the right "审核定单").
    static void OpenOnOrder(const QString& customerNo);
    // The opening's preparation without the modal show.
    void Prepare();

    QLineEdit* Edit1;            // 会员卡号: typed to search, then the loaded order's card
    QPushButton* BitBtn2;        // 确定 (search by card)
    QLabel* Label7;              // 手工编号
    DateEdit* DateEdit1;         // period, first day
    DateEdit* DateEdit2;         // period, last day
    QPushButton* BitBtn1;        // 开始审核
    QLabel* Label4;              // hint
    QComboBox* ComboBox1;        // 审核入口: the customer numbers found (typing allowed)
    CurrencyEdit* CurrencyEdit1; // 应收款
    CurrencyEdit* CurrencyEdit2; // 已收款
    CurrencyEdit* CurrencyEdit3; // 欠款
    QLineEdit* Edit2;            // 男宾姓名
    QLineEdit* Edit3;            // 女宾姓名
    QLineEdit* Edit4;            // 套系名称
    CurrencyEdit* CurrencyEdit4; // 套系价格
    QLineEdit* Edit5;            // 套系张数
    DateEdit* DateEdit3;         // 拍照时间
    DateEdit* DateEdit4;         // 结婚日期
    DateEdit* DateEdit5;         // 选片时间
    DateEdit* DateEdit6;         // 取件时间
    QLineEdit* Edit6;            // 拍照张数
    QLineEdit* Edit7;            // 选片张数
    QLineEdit* Edit8;            // 赠送张数
    QLineEdit* Edit9;            // 一次制单 (制单人)
    QLineEdit* Edit10;           // 二次制单
    CurrencyEdit* CurrencyEdit5; // 预约打折 (套系打折)
    CurrencyEdit* CurrencyEdit6; // 预约收款
    CurrencyEdit* CurrencyEdit7; // 套系补款
    CurrencyEdit* CurrencyEdit8; // 选片收款
    CurrencyEdit* CurrencyEdit9; // 取件收款
    CurrencyEdit* CurrencyEdit10;// 补款总额
    QTableView* DBGrid1;         // 套系商品 (ADOQ_txspkhbhxx)
    QTableView* DBGrid4;         // 替换商品 (ADOQ_thspkhbhxx)
    QTableView* DBGrid2;         // 增加商品 (ADOQ_zjspkhbhxx)
    QTableView* DBGrid3;         // 交款明细 (ADOQ_jkmxkhbhxx)
    QLabel* Label35;             // 套系成本
    QLabel* Label36;             // 二次成本
    QLabel* Label37;             // 成本合计
    QCheckBox* CheckBox1;        // 预约 (display only)
    QCheckBox* CheckBox2;        // 拍照
    QCheckBox* CheckBox3;        // 选片
    QCheckBox* CheckBox4;        // 取件
    QLineEdit* Edit11;           // 推荐人
    QPlainTextEdit* Memo1;       // 流程备注
    QLineEdit* Edit12;           // 审核意见
    QComboBox* ComboBox2;        // 审核人: the staff names, pick only
    QPushButton* BitBtn3;        // 保存

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void ComboBox1Change();
    void BitBtn3Click();
    void FormClose();

protected:
    void done(int r) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void clearOrder();
    void openGrids(const QString& customerNo);
    void showCosts(Money package, Money extra, Money total);
    void listNumbers(const QStringList& numbers);
};

TshddForm* shddForm();

} // namespace pelm
