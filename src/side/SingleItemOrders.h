#pragma once

#include "Filter.h"
#include "Record.h"
#include "Refusal.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace pelm {

// Single-item orders ("LW"): enlargements, prints and the like sold at the counter outside the
// package flow. An order is a row of 单项收入 with its goods lines in 单项收入明细; its receivable is
// never stored but summed from the lines, what it still owes is stored as 客户欠款.

namespace SingleItemText {
inline const QString Table = QStringLiteral("单项收入");
inline const QString LinesTable = QStringLiteral("单项收入明细");
inline const QString WorkTable = QStringLiteral("临时单项收入商品");
inline const QString Prefix = QStringLiteral("LW");
inline const QString LedgerItem = QStringLiteral("单项收入");    // 交款明细.交款项目
inline const QString LaterPayment = QStringLiteral("二次业绩");  // 交款明细.业绩项目
inline const QString SalesChannel = QStringLiteral("单项收入");  // 销售单明细.销售途径
inline const QString PhysicalGoods = QStringLiteral("实物商品");

inline const QString NameEmpty = QStringLiteral("客户姓名不能为空！");
inline const QString StaffEmpty = QStringLiteral("门市人员不能为空！");
inline const QString DepositDateEmpty = QStringLiteral("收款时间不能为空！");
inline const QString PickupDateEmpty = QStringLiteral("取件时间不能为空！");
inline const QString NoLines = QStringLiteral("忘记给客户添加商品了吧？");
inline const QString DepositDateInvalid = QStringLiteral("收款时间不是有效的日期！");
inline const QString PickupDateInvalid = QStringLiteral("取件日期不是有效的日期！");
inline const QString AskPrintOrder = QStringLiteral("是否打印定单？");
inline const QString ConfirmCancel = QStringLiteral("确定退单吗？");
inline const QString NotPickedUp = QStringLiteral("未取件客户请在“单项收入”页面中进行补款操作！");
inline const QString AskPrintPickup = QStringLiteral("是否打印取件收款单？");
inline const QString OrderMissing = QStringLiteral("没有找到该客户编号的单项收入定单，收款没有入帐！");
inline const QString SavedOrderMissing = QStringLiteral("没有找到该客户编号的单项收入定单，定单没有保存！");
} // namespace SingleItemText

// One goods line of an order (a row of the work table or of 单项收入明细).
struct SingleItemLine {
    QString code;          // 商品编号
    QString name;          // 商品名称
    Money unitPrice;       // 单价
    int quantity = 0;      // 数量
    QString staff;         // 服务人员
    Money amount() const { return unitPrice.times(quantity); }  // 单价 × 数量
};

// The lines of rows that carry 商品编号, 商品名称, 单价, 数量 and 服务人员 (the work table's data set,
// the stored lines), in their order.
std::vector<SingleItemLine> SingleItemLinesOf(const std::vector<Record>& rows);

// The order page as typed: texts untrimmed, the dates as their fields show them.
struct SingleItemPage {
    QString name;         // Edit1 客户姓名
    QString phone;        // Edit2 联系电话
    QString address;      // Edit3 客户地址
    QString remark;       // Edit4 备注
    QString staff;        // ComboBox2 门市人员
    QString depositDate;  // DateEdit1 收款时间, "yyyy-mm-dd"
    QString pickupDate;   // DateEdit2 取件日期
    Money receivable;     // CurrencyEdit1 应收款
    Money deposit;        // CurrencyEdit4 定金收款
    Money pickupPaid;     // CurrencyEdit5 取件收款
};

// 已收款: the deposit and everything paid at and after pickup.
Money SingleItemReceived(Money deposit, Money pickupPaid);
// 欠款: the receivable less what was received (negative when overpaid).
Money SingleItemOwed(Money receivable, Money received);

// A date field's text as a date (the forms the date fields take): an empty text gives an invalid date
// and true; false for text that is no date.
bool ParseSingleItemDate(const QString& text, QDate* date);

// The checks of the order page, the first that fails. A save (and the pickup payment) checks the
// name, the counter staff, both dates (as dates, before anything is written) and that there is a line;
// the deposit slip checks the name, the staff, that 收款时间 and 取件日期 are given, and the line.
enum class SingleItemAction { Save, Slip };
Check CheckSingleItemOrder(SingleItemAction action, const SingleItemPage& page, int lineCount);

// The next order number: "LW" and the number after the newest row's ("LW1" in an empty table).
QString NextSingleItemNumber();

// An order's receivable as stored: the sum of 单价 × 数量 over its lines (0 without lines).
Money StoredSingleItemReceivable(const QString& customerNo);

// Writes the order in one transaction and returns its number. A new order (isNewOrder) is inserted
// under the number after the newest row at this moment, with its lines, and its deposit is posted to
// the ledger when it is not 0. An existing order (customerNo) gets its row updated (picked-up flag and
// last pickup payment date left alone) and its lines deleted and written again; no ledger row. An
// existing order whose row has gone is refused (UserError) with nothing written. The page must have
// passed CheckSingleItemOrder for a save.
QString SaveSingleItemOrder(const SingleItemPage& page, const std::vector<SingleItemLine>& lines, bool isNewOrder,
                            const QString& customerNo);

// Deletes the order's lines, its row and every ledger row of its number in one transaction; an empty
// number deletes nothing. Returns whether an order row was deleted.
bool CancelSingleItemOrder(const QString& customerNo);

// The pickup payment (TqjskForm): mode 1 from the order page, where it can end the order; mode 2 the
// arrears of an order already picked up.
enum PickupPaymentModes : int { kPickupFromOrderPage = 1, kPickupArrears = 2 };
struct PickupPayment {
    int mode = kPickupFromOrderPage;
    QString customerNo;     // CustomerNo
    QString customerName;   // CustomerName
    QString customerPhone;  // CustomerPhone
    QString staff;          // Edit1 门市人员, as shown
    Money owedBefore;       // CurrencyEdit1 客户欠款 as the dialog shows it
    Money amount;           // CurrencyEdit2 取件收款
    QDate date;             // DateEdit1 收款时间
    bool endPickup = false; // CheckBox1 取件结束 (mode 1)
};
struct PickupResult {
    Money owed;        // 客户欠款 after the payment
    Money pickupPaid;  // 取件收款 after the payment
};

// Records the payment in one transaction: a ledger row when the amount is not 0, the order's stored
// 客户欠款 lowered and 取件收款 raised by it and 取件收款时间 set to the date; in mode 1 the picked-up
// flag set as ticked and, when ticked, every line of the order written to 销售单明细 ("单项收入") with
// the stock of physical goods lowered by its quantity (no lower bound; service goods and goods that
// are gone keep no stock). An order whose row is missing is refused (UserError), nothing written.
PickupResult RecordPickupPayment(const PickupPayment& payment);

// The query page's filter: radio 1 every order, 2 not picked up, 3 picked up; a typed name (trimmed)
// must stand in 客户姓名 literally. Empty when nothing narrows the list.
Filter SingleItemQueryFilter(int radio, const QString& name);

} // namespace pelm
