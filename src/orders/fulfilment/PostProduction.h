#pragma once

#include "Record.h"
#include "Refusal.h"

#include <QDate>
#include <QString>
#include <vector>

namespace pelm {

namespace PostProductionText {
inline const QString ConfirmSave = QStringLiteral("保存后\"已完成\"商品将进行出库操作且不能恢复，确定保存吗？");
inline const QString Saved = QStringLiteral("后期制作保存成功！");
inline const QString LineIssued = QStringLiteral("该商品已出库，不能再进行其它操作！");
inline const QString DateEmpty = QStringLiteral("完成日期不能为空！");
inline const QString DateInvalid = QStringLiteral("完成日期不是有效的日期，请重新输入！");
inline const QString StaffEmpty = QStringLiteral("负责人不能为空！");
inline const QString Finished = QStringLiteral("已完成");
inline const QString Unfinished = QStringLiteral("未完成");
inline const QString PackageChannel = QStringLiteral("摄影套系商品");
inline const QString ExtraChannel = QStringLiteral("摄影增加商品");
} // namespace PostProductionText

// The two post-production work tables (临时后期套系商品, 临时后期增加商品) emptied.
void EmptyPostProductionWorkTables();
// Both work tables emptied, then one row per goods line of the order, in the order the order's goods
// queries return them: 编号, 商品名称, 数量, 已完成 (the line's 制作完成), 完成日期, 负责人, 商品编号, 出库.
void LoadPostProductionLines(const QString& customerNo);

// What the completion dialog holds at 确定.
struct CompletionEntry {
    bool finished = false;  // "已完成" chosen
    QString dateText;       // 完成日期 as typed
    QString staff;          // 负责人 ('' when none is chosen)
};
// "已完成" needs a date that reads and an employee; "未完成" needs nothing.
Check CheckCompletion(const CompletionEntry& e);

// The marks a work-table row takes from a checked entry: "未完成" clears the date and the employee.
struct CompletionMarks {
    bool finished = false;
    QDate date;  // invalid: Null
    QString staff;
};
CompletionMarks MarksOf(const CompletionEntry& e);

// One row of a post-production work table.
struct PostProductionLine {
    qint64 id = 0;  // the goods line's 编号
    QString name;
    qint64 quantity = 0;
    bool finished = false;
    QDate finishedOn;
    QString staff;
    QString code;        // 商品编号
    bool issued = false; // 出库 as loaded
};
std::vector<PostProductionLine> PostProductionLines(const std::vector<Record>& workRows);

// The loaded order as the window shows it, with its work tables' rows.
struct PostProductionOrder {
    QString customerNo;   // 客户编号
    QString groom;        // 男宾姓名: the sales ledger's customer name
    QString salesperson;  // 二次制单: the sales ledger's counter staff
    std::vector<PostProductionLine> package;
    std::vector<PostProductionLine> extra;
};

// Issues one finished goods line that is not issued yet: the line flagged 出库, one 销售单明细 row
// (today, the goods' 卖价 as 单价, 数量 × 卖价, the groom, the salesperson, the channel) and, for
// 实物商品, the stock lowered by the quantity with no lower bound. A line the file already holds as
// issued is left alone, so nothing is issued twice. Returns whether the line was issued. Runs inside
// the caller's transaction; `lineTable` is 摄影套系商品 or 摄影增加商品.
bool StockOutOnCompletion(const QString& lineTable, const PostProductionLine& line, const PostProductionOrder& order);

// 保存: every line's marks written back by 编号, and every line finished and not issued issued by
// StockOutOnCompletion, package lines first, in one transaction (all of it lands or none). A line
// no longer in the file stops the save with an error. Returns the number of lines issued.
int SavePostProduction(const PostProductionOrder& order);

} // namespace pelm
