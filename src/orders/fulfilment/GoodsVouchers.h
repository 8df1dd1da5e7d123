#pragma once

#include "Printout.h"
#include "QjpzreportForm.h"
#include "Record.h"

#include <QString>
#include <optional>
#include <vector>

namespace pelm {

// The head of a voucher as the post-production or pickup window shows the loaded order: texts
// trimmed, dates as the date fields show them ("yyyy-mm-dd", or '').
struct ShownOrder {
    QString card;        // 会员卡号
    QString customerNo;  // 客户编号
    QString package;     // 套系名称
    QString sample;      // 二次制单, the selection's salesperson ("选样:")
    QString groom;       // 男宾姓名
    QString bride;       // 女宾姓名
    QString bookedOn;    // 预约时间
    QString shotOn;      // 拍照时间
    QString selectedOn;  // 选片时间
    QString weddingOn;   // 结婚日期
};

// The post-production voucher "取件凭证": the work tables' lines not marked 已完成 (as the window
// holds them, saved or not), with the order's agreed pickup date; money, the groom's mobile and the
// booking's counter staff from the stored order (empty and 0 when it is missing).
Printout UnfinishedGoodsVoucher(const ShownOrder& shown, const std::vector<Record>& packageWork,
                                const std::vector<Record>& extraWork);

// The pickup window's "下次取件凭证": the work tables' lines not ticked 取件 (as shown, saved or
// not), with today's date after "取件:".
Printout NextPickupVoucher(const ShownOrder& shown, const std::vector<Record>& packageWork,
                           const std::vector<Record>& extraWork);

// "补打预约单": the booking voucher again, every goods line of the order as it was read when the order
// was loaded, with the order's current money; nothing when the order is no longer in the file.
std::optional<Printout> BookingVoucherReprint(const ShownOrder& shown, const std::vector<VoucherLine>& packageLines,
                                              const std::vector<VoucherLine>& extraLines);

// "补打收款单": the receipt of one payment row of ADOQ_bdzd, as recorded (a refund with its negative
// amount), with the order's owed amount of today.
Printout ReceiptReprint(const Record& payment, const QString& operatorName);

} // namespace pelm
