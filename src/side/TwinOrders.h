#pragma once

#include "PelmarDM.h"
#include "Refusal.h"

#include <QDateTime>
#include <QString>

namespace pelm {

// Videography and make-up take their orders the same way, each on its own table; everything in which
// the two differ is one configuration, so the windows and the rules below serve both.
enum class TwinKind { Videography, MakeUp };

struct TwinConfig {
    TwinKind kind;
    QString windowClass;       // ThlsxForm / TxnzForm
    QString caption;           // the window's caption
    QString orderPageCaption;
    bool maximiseBox;
    QString table;             // the order table
    QString prefix;            // the order numbers' prefix
    QString typeTable;         // the type list's table, and its name column
    QString typeLabel;         // on the order page
    QString typePageCaption;
    QString typeEditorLabel;
    QString typeEmpty;         // the type editor's refusal of an empty name
    QString artistColumn;
    QString artistLabel;
    QString appointmentColumn;
    QString appointmentLabel;
    bool hasDiscs;             // 光盘张数 (videography only)
    bool artistFixedOnceSaved; // the make-up artist of a saved order cannot change
    int readOnlyDepositRgb[3];
    QString performancePageCaption;
    QString queryPageCaption;

    // The data module's members of the window.
    DataSet TpelmarDMForm::*typeList;
    DataSet TpelmarDMForm::*openOrders;
    DataSet TpelmarDMForm::*order;
    DataSet TpelmarDMForm::*summary;
    DataSet TpelmarDMForm::*detail;
    QString detailArtistParam;
    DataSet TpelmarDMForm::*query;
    DataSet TpelmarDMForm::*arrears;
    QString typeListSql;       // ComboBox2's names

    // The save's required fields: who the order is for, and the messages.
    bool forGroom;             // videography: the groom's name and phone; make-up: the bride's
    QString nameEmpty;
    QString phoneEmpty;
    QString appointmentEmpty;
    QString appointmentDateInvalid;
    QString appointmentTimeInvalid;
    QString artistEmpty;
    QString confirmNewOrder;   // asked before a new order is saved; empty: nothing asked

    // The receipt and the ledger.
    QString receiptCoupleLabel;  // "男宾姓名：" / "女宾姓名："
    QString receiptItemFromPage;
    QString receiptItemReprint;
    QString ledgerItem;          // 交款明细.交款项目

    // The extra-payment dialog.
    int extraPaymentCaller;
    QString extraPaymentCaption;
};

const TwinConfig& VideographyConfig();
const TwinConfig& MakeUpConfig();
// The configuration of an extra-payment caller (1 make-up, 2 videography); nullptr for any other.
const TwinConfig* ConfigOfCaller(int extraPaymentCaller);

namespace TwinText {
inline const QString DefaultTime = QStringLiteral("08:00:00");
inline const QString CardEmpty = QStringLiteral("会员卡号不能为空！");
inline const QString TypeSaved = QStringLiteral("设置保存成功！");
inline const QString BookingDateEmpty = QStringLiteral("预约日期不能为空！");
inline const QString BookingDateInvalid = QStringLiteral("预约日期不是有效的日期！");
inline const QString WeddingDateInvalid = QStringLiteral("结婚日期不是有效的日期！");
inline const QString AskPrintOrder = QStringLiteral("是否打印定单？");
inline const QString ConfirmCancel = QStringLiteral("确定退单吗？");
inline const QString NewOrderExtraPayment = QStringLiteral("新单补款直接录入预约定金即可！");
inline const QString ExtraPaymentZero = QStringLiteral("补款金额不能为零！");
inline const QString ExtraPaymentNoOrder = QStringLiteral("没有找到该客户编号的订单，补款没有入帐！");
inline const QString FirstPayment = QStringLiteral("一次业绩");
inline const QString LaterPayment = QStringLiteral("二次业绩");
} // namespace TwinText

// The order page as typed: texts untrimmed, dates and the time as their fields show them.
struct TwinOrderPage {
    QString groomName;       // Edit2
    QString brideName;       // Edit3
    QString groomPhone;      // Edit4
    QString bridePhone;      // Edit5
    QString groomAddress;    // Edit6
    QString brideAddress;    // Edit7
    QString bookingDate;     // DateEdit1, "yyyy-mm-dd"
    QString weddingDate;     // DateEdit2, empty when not given
    QString appointmentDate; // DateEdit3
    QString appointmentTime; // MaskEdit1, "hh:mm:ss"
    QString type;            // ComboBox2
    Money price;             // CurrencyEdit1
    Money deposit;           // CurrencyEdit2
    Money extra;             // CurrencyEdit3, the extra payments so far
    QString artist;          // ComboBox3
    QString discs;           // Edit11 (videography)
    QString remark;          // Memo1
};

// What an order still owes: 价格 − 定金 − 补款 (never stored).
Money TwinOwed(Money price, Money deposit, Money extra);

// A date field's text: an empty one gives an invalid date and true; false for text that is no date.
bool ParseTwinDate(const QString& text, QDate* date);
// The appointment: its date followed by its time of day "hh:mm:ss"; false when they make no moment.
bool ParseTwinMoment(const QString& dateText, const QString& timeText, QDateTime* moment);

// The save's refusals, before anything is asked or written: the required fields in the order the
// counter fills them, then every date and the appointment's time.
Check CheckTwinOrder(const TwinConfig& config, const TwinOrderPage& page);

// Writes the order in one transaction. A new order (isNewOrder) is inserted under the next number,
// computed now, with its deposit posted to the ledger when it is not zero; an existing order's row
// (by customerNo; none there is an error and nothing is written) gets every column but its number,
// deposit and extra payments, and no ledger row. The page must have passed CheckTwinOrder.
// Returns the order's number.
QString SaveTwinOrder(const TwinConfig& config, const TwinOrderPage& page, bool isNewOrder, const QString& customerNo);

// Deletes the order and every ledger row of its number in one transaction; an empty number deletes
// nothing. Returns whether an order row was deleted.
bool CancelTwinOrder(const TwinConfig& config, const QString& customerNo);

// The extra-payment dialog's refusal of its amount.
Check CheckExtraPayment(Money amount);
// Posts one later payment: the ledger row credited to the artist and the order's 补款 raised from its
// stored value, in one transaction. An order that is not there is refused (UserError), nothing written.
// Returns the order's new 补款.
Money RecordExtraPayment(const TwinConfig& config, const QString& customerNo, const QString& artist, Money amount);

} // namespace pelm
