#pragma once

#include "Money.h"
#include "Refusal.h"

#include <QString>

namespace pelm {

class DataSet;

// The caller code of the goods picker (TxzspForm) and the goods-entry dialog (TxgspForm): what the
// caller is doing with the goods line, and so which work table takes it.
namespace GoodsEntryMode {
enum : int {
    GiftIntoPackage = 2,  // booking, shoot, selection: a free gift into the package goods (临时销售套系商品)
    BookingExtra = 3,     // booking window: extra goods (临时增加商品)
    PointsRebate = 4,     // member rebate window: goods redeemed with points (临时会员返利)
    ShootExtra = 5,       // shoot window: extra goods (临时增加商品)
    SelectionExtra = 6,   // selection window: extra goods (临时增加商品)
    SingleItem = 7,       // single-item order window: its goods (临时单项收入商品)
};
// The modes the picker serves (2, 3, 5, 6); the rebate and single-item windows fill the dialog themselves.
bool FromPicker(int mode);
// Modes 3 to 7 need a salesperson ("服务人员").
bool NeedsStaff(int mode);
} // namespace GoodsEntryMode

// One goods line as the entry dialog holds it.
struct GoodsLine {
    QString code;          // 商品编号
    QString name;          // 商品名称
    Money unitPrice;       // 单价 as typed (in mode 2 only checked against the right, not stored)
    int quantity = 1;      // 数量
    QString staff;         // 服务人员 ('' in mode 2)
    Money amount() const { return unitPrice.times(quantity); }
};

// The work table of a mode, through the data module's data set its caller's grid shows
// (ADODS_tmpxstxsp, ADODS_tmpzjsp, ADODS_tmphyfl, ADODS_tmpdxsrsp); nullptr for any other mode.
DataSet* GoodsEntryWorkTable(int mode);

// The dialog's checks on "确定", in its order. The price must stay within `discountRight` times the
// list price (every mode, free gifts included), except for 超级用户 and for goods listed at 0; modes 3
// to 7 need a salesperson; in mode 4 the line may not cost more points than remain (a point redeems
// one yuan of goods).
Check CheckGoodsEntry(int mode, const GoodsLine& line, Money listPrice, double remainingPoints,
                      const QString& operatorName, double discountRight);

// Appends the line to the mode's work table, with the moment of entry, as the caller's grid shows
// it (the data set's cursor on the new row when it is open). Any other mode writes nothing: false.
bool AppendGoodsLine(int mode, const GoodsLine& line);

namespace GoodsEntryText {
inline const QString NoStaff = QStringLiteral("请选择服务人员！");
inline const QString NotEnoughPoints = QStringLiteral("会员剩余积分不足，不能兑换！");
inline const QString NoGiftRight = QStringLiteral("对不起，您无权进行免费赠送商品操作！");
} // namespace GoodsEntryText

} // namespace pelm
