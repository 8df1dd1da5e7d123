#pragma once

#include "Money.h"
#include "OrderContext.h"
#include "OrderGoodsGrids.h"
#include "SelectionOrder.h"
#include "SelectionPayment.h"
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
class OpenOrderFinder;

// The selection window ("选片"): the open order of a card with its money, counts and dates, and its
// goods in three work tables that the counter reworks (free gifts, goods given up for a credit, extra
// goods), saves, and takes the selection payment, a goods top-up or a refund for; the card can be
// promoted to VIP and the production-step log opened.
//
// The money shown in Edit3 (应收款), Edit4 (已收款) and Edit5 (欠款) is the working figures (Figures);
// the dialogs move them through MoveGoods and MovePaid once their own writes are committed, and the
// goods save writes them to the order.
//
// Other windows that open it on a card (the shop calendar, today's lists, the customer query) check
// the right "选片" first, then call OpenOnCard(card, from).
class TxpForm : public QDialog, public LoadedOrderWindow, public GoodsTopUpOpener, public OrderGoodsGrids {
    Q_OBJECT
public:
    explicit TxpForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;             // 会员卡号 (the only field typed into)
    QPushButton* BitBtn1;         // 确定
    QPushButton* BitBtn7;         // 查找
    QLineEdit* Edit15;            // 客户编号 ('' while no order is loaded)
    QLineEdit* Edit2;             // 手工编号
    QLineEdit* Edit3;             // 应收款
    QLineEdit* Edit4;             // 已收款
    QLineEdit* Edit5;             // 欠款
    QLineEdit* Edit6;             // 男宾姓名
    QLineEdit* Edit7;             // 女宾姓名
    QLineEdit* Edit8;             // 套系名称
    QLineEdit* Edit9;             // 套系张数
    QLineEdit* Edit10;            // 拍照张数
    QLineEdit* Edit11;            // 选片张数
    QLineEdit* Edit12;            // 赠送张数
    QLineEdit* Edit13;            // 一次制单
    QLineEdit* Edit14;            // 二次制单
    CurrencyEdit* CurrencyEdit1;  // 套系价格
    CurrencyEdit* CurrencyEdit2;  // 预约打折 (套系打折)
    CurrencyEdit* CurrencyEdit3;  // 预约收款
    CurrencyEdit* CurrencyEdit4;  // 拍照收款 (套系补款)
    CurrencyEdit* CurrencyEdit5;  // 选片收款
    CurrencyEdit* CurrencyEdit6;  // 取件收款
    CurrencyEdit* CurrencyEdit7;  // 补款总额
    DateEdit* DateEdit1;          // 拍照时间
    DateEdit* DateEdit2;          // 结婚日期
    DateEdit* DateEdit3;          // 选片时间
    DateEdit* DateEdit4;          // 取件时间

    QPushButton* BitBtn3;   // 选片收款
    QPushButton* BitBtn4;   // 商品补款
    QPushButton* BitBtn2;   // 保存商品
    QPushButton* BitBtn5;   // 消费累积
    QPushButton* BitBtn6;   // 客户状态
    QPushButton* BitBtn8;   // 提升贵宾
    QPushButton* BitBtn9;   // 退款
    QPushButton* BitBtn10;  // 帮助
    QPushButton* BitBtn11;  // 退出

    // The open-order finder (Panel4) with its list DBGrid4 and search field Edit16.
    OpenOrderFinder* Finder;
    QFrame* Panel4;
    QTableView* DBGrid4;
    QLineEdit* Edit16;
    QPushButton* BitBtn13;  // 确定 of the finder
    QPushButton* BitBtn14;  // 取消 of the finder

    // The working figures that Edit3, Edit4 and Edit5 show.
    SelectionFigures Figures;

    // The main window's "选片" (its table checks the right): prepared, then modally.
    static void OpenFrom(QWidget* from);
    // A shortcut's opening on a card (its caller checked the right "选片"): the card's open order
    // looked up as given; none: the no-open-order message over `from` and the window stays closed
    // (false). Otherwise the window prepared as from the main window, the order loaded, the card
    // field read-only, the finder hidden, and the window shown modally (true, once it is closed).
    static bool OpenOnCard(const QString& card, QWidget* from);
    // The preparation of every opening: every field emptied, the work tables emptied and shown, the
    // card field writable, the finder hidden.
    void Reset();

    // The loaded order: its customer number ('' when none), the card field as it stands, and the card
    // trimmed, as every action uses it. The windows opened by key (the step log, the customer details)
    // read the first two through LoadedOrderOf(from).
    QString LoadedCustomerNo() const override;
    QString LoadedCardText() const override;
    QString LoadedCard() const;
    // The loaded order as the dialogs are handed it.
    OrderContext LoadedOrder() const;

    // Goods worth `amount` added to the order (negative: taken off): 应收款 and 欠款 move.
    void MoveGoods(Money amount);
    // `amount` paid (negative: refunded): 已收款 up, 欠款 down.
    void MovePaid(Money amount);
    // A goods top-up of `amount` stored: 补款总额 and 已收款 up, 欠款 down.
    void GoodsTopUpStored(Money amount) override;
    // A selection payment of `amount` stored: the counts, dates, second salesperson and running total
    // as stored, and the payment's figures.
    void SelectionPaymentStored(const SelectionPaid& paid, Money amount);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();
    void N6Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool RequireLoaded();
    void ShowOrder(const Record& order);
    void ShowFigures();
    void OpenWorkTables();
};

TxpForm* xpForm();

} // namespace pelm
