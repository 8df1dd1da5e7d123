#pragma once

#include "Printout.h"
#include "SingleItemOrders.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace pelm {

// The deposit slip of a single-item order ("单项收入定金单据"): a page of 190 × 100 mm with the order's
// head in four rows of boxes, its goods lines, the signature lines and the moment of printing.
class TdxsrdjreportForm {
public:
    static Printout QuickRep1();
};

// What the slip says, as the order page shows it.
struct DepositSlipValues {
    QString studioName;   // StudioName
    QString phone;        // the studio's phone, read at print time (StudioPhone())
    QString customerNo;   // the number shown, or the number a save has just given the order
    QString name;         // 客户姓名, trimmed
    QString customerPhone;
    Money received;       // 已收款: the deposit and the pickup payments so far
    Money owed;           // 欠款
    QString staff;        // 门市人员
    QString depositDate;  // 收款时间 as shown
    QString pickupDate;   // 取件日期 as shown
    QString operatorName; // CurrentOperator
    QDateTime printedAt;  // invalid: now
};

// The slip filled from the page, with the work table's lines (名称, 单价, 数量) in their order.
Printout SingleItemDepositSlip(const DepositSlipValues& values, const std::vector<SingleItemLine>& lines);

} // namespace pelm
