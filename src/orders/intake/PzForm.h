#pragma once

#include "Money.h"
#include "OrderContext.h"
#include "OrderGoodsGrids.h"
#include "SpbkForm.h"

#include <QDialog>

class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace pelm {

class CurrencyEdit;
class DateEdit;
class Record;

// The shoot window ("拍照"): finds a card's open order (by the card or in the finder), shows its couple,
// package, dates and money, and edits its goods in the three work tables until "保存商品" writes them
// back. From it the counter records the shoot staff, takes package and goods top-ups, changes the
// package, cancels the order (超级用户 only) and reprints the package top-up receipt.
//
// Other windows open it on a card's open order (the customer query, the shop calendar, today's
// lists), after their own check of the right "拍照":
//     TpzForm::OpenOnCard(card, this);
// It shows "没有该卡号的客户或者该卡号的" / "客户已经完成了整个流程！" when the card has no open order, and
// otherwise shows the window modally with the order loaded, the card field read-only, the finder hidden.
class TpzForm : public QDialog, public LoadedOrderWindow, public GoodsTopUpOpener, public OrderGoodsGrids {
    Q_OBJECT
public:
    explicit TpzForm(QWidget* parent = nullptr);

    // The main window's "拍照": reset, shown modally.
    static void OpenFrom(QWidget* from);
    // The order of a card handed over by another window (see above).
    static void OpenOnCard(const QString& card, QWidget* from = nullptr);

    QLineEdit* Edit1;             // 会员卡号
    QPushButton* BitBtn1;         // 确定
    QPushButton* BitBtn7;         // 查找
    QLineEdit* Edit13;            // 客户编号
    QLineEdit* Edit2;             // 手工编号
    QLineEdit* Edit3;             // 应收款 ("0.00")
    QLineEdit* Edit4;             // 已收款
    QLineEdit* Edit5;             // 欠款
    QLineEdit* Edit6;             // 男宾姓名
    QLineEdit* Edit7;             // 女宾姓名
    QLineEdit* Edit8;             // 套系名称
    CurrencyEdit* CurrencyEdit1;  // 套系价格
    DateEdit* DateEdit1;          // 拍照时间
    DateEdit* DateEdit2;          // 结婚日期
    DateEdit* DateEdit3;          // 选片时间
    QLineEdit* Edit9;             // 套系张数
    QLineEdit* Edit10;            // 拍照张数
    QLineEdit* Edit11;            // 定单人员
    CurrencyEdit* CurrencyEdit2;  // 预约打折
    CurrencyEdit* CurrencyEdit3;  // 套系补款
    CurrencyEdit* CurrencyEdit4;  // 预约收款
    CurrencyEdit* CurrencyEdit5;  // 选片收款
    CurrencyEdit* CurrencyEdit6;  // 取件收款
    CurrencyEdit* CurrencyEdit7;  // 补款总额

    QPushButton* BitBtn2;   // 套系补款
    QPushButton* BitBtn3;   // 服务人员
    QPushButton* BitBtn4;   // 保存商品
    QPushButton* BitBtn5;   // 商品补款
    QPushButton* BitBtn8;   // 更换套系
    QPushButton* BitBtn6;   // 消费累积
    QPushButton* BitBtn12;  // 客户状态
    QPushButton* BitBtn11;  // 退单
    QPushButton* BitBtn9;   // 打印
    QPushButton* BitBtn10;  // 帮助

    QFrame* Panel4;         // the open-order finder
    QTableView* DBGrid4;    // ADODS_wqjkh
    QLineEdit* Edit12;      // 查询客户
    QPushButton* BitBtn13;  // 确定
    QPushButton* BitBtn14;  // 取消

    // What the main window's opener leaves: every field empty, the work tables emptied, the card
    // field writable, the finder hidden.
    void Reset();
    // Fills the fields and the work tables from an order row (the load's steps after the lookup).
    void ShowOrder(const Record& order);

    // The shoot's OrderContext (the card trimmed).
    OrderContext Context() const;

    // LoadedOrderWindow: what the step log and the customer details read.
    QString LoadedCustomerNo() const override;
    QString LoadedCardText() const override;

    // What the dialogs change here once they have stored their rows.
    void PackageTopUpStored(Money runningTotal, Money amount);
    void GoodsTopUpStored(Money amount) override;
    void PackageChangeStored(const QString& package, Money price, int photoCount);
    void PackageChangePaid(Money amount);
    void ShootStaffStored(const QString& shootDate, const QString& selectionDate, const QString& count);

public slots:
    void BitBtn1Click();
    void BitBtn7Click();
    void Edit12Change();
    void BitBtn13Click();
    void BitBtn14Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();
    void N6Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn8Click();
    void BitBtn6Click();
    void BitBtn12Click();
    void BitBtn11Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool OrderLoaded();  // else "请首先输入会员卡号！" and the focus in the card field
    void OpenWorkTables();
    void MoveAmount(QLineEdit* field, Money delta);
};

TpzForm* pzForm();

} // namespace pelm
