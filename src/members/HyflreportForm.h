#pragma once

#include "Printout.h"
#include "Record.h"

#include <QDate>
#include <vector>

namespace pelm {

// The rebate voucher: a page of 190 × 93 mm (the receipt's paper) with the member's head boxes,
// one line per basket line and the signature line.
//   QRLabel1 title, QRLabel2 studio phone, QRLabel3 会员卡号, QRLabel4 女宾姓名, QRLabel5 男宾姓名,
//   QRLabel6 积分返利, QRLabel7 返利日期, QRLabel8 剩余积分, QRLabel9 联系电话, QRLabel12 打印日期.
class ThyflreportForm {
public:
    // The form as designed, with its placeholder texts and no lines.
    static Printout QuickRep1();
};

// What the voucher says, as the rebate window shows it (texts trimmed by the voucher).
struct RebateVoucherValues {
    QString studioName;
    QString studioPhone;
    QString card;
    QString bride;
    QString groom;
    QString redeemed;   // 积分返利 including the basket, "0.00"
    QString remaining;  // 剩余积分 after the basket, "0.00"
    QString memberPhone;
    QDate printedOn;    // invalid: today
};

// The voucher filled: every head label written, one line per basket row (编号, 商品名称, 数量,
// 服务人员; the points per unit are not printed).
Printout RebateVoucher(const RebateVoucherValues& values, const std::vector<Record>& basket);

} // namespace pelm
