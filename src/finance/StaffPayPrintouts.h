#pragma once

#include "Printout.h"
#include "Record.h"
#include "StaffEvents.h"

#include <QString>
#include <vector>

namespace pelm {

// The printouts of staff pay, each built from the rows its grid shows and the period line the
// window forms ("统计时间：" + first + " 至 " + last). All are A4 portrait lists: the title (QRLabel1),
// the period line below it at the left (QRLabel2), framed column heads ("ColumnHeader1"..) and cells
// ("QRDBText1"..), a summary line with its caption (QRLabel3) and sums (QRExpr1..).

// TtxyjtjreportForm "套系业绩统计": the rows of ADOQ_txyjhz (员工姓名, 套系金额汇总, 套系打折汇总,
// 实际套系业绩), "合计栏：" and the three sums.
Printout PackagePerformancePrintout(const std::vector<Record>& rows, const QString& periodLine);

// TspfwyjreportForm "商品服务业绩": the rows of ADOQ_spfwyjhz (员工姓名, 商品业绩), "合计栏：" and the sum.
Printout GoodsServicePrintout(const std::vector<Record>& rows, const QString& periodLine);

// TyggzreportForm "员工工资表": the rows of ADODS_yggz in their order, thirteen columns (员工姓名,
// 部门名称, the two commissions, the wages, 加班费, 奖励, 处罚, the two deductions, 应发工资;
// performance and 考勤(旷工) are not printed), "工资合计：" and the sum of 应发工资.
Printout WageSheetPrintout(const std::vector<Record>& rows, const QString& periodLine);

// TygjlreportForm "员工奖励报表" / TygcfreportForm "员工处罚报表": the listed rows (员工姓名, the reason,
// the amount, the day, 经理签字) and, in one box across, "奖励合计：" / "处罚合计：" with the sum.
Printout StaffEventPrintout(StaffEventKind kind, const std::vector<Record>& rows, const QString& periodLine);

} // namespace pelm
