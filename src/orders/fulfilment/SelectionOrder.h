#pragma once

#include "Record.h"
#include "Refusal.h"

#include <QString>
#include <optional>

namespace pelm {

namespace SelectionText {
inline const QString CardEmpty = QStringLiteral("会员卡号不能为空！");
inline const QString NoOpenOrder = QStringLiteral("没有该卡号的客户或者该卡号的\n客户已经完成了整个流程！");
inline const QString LoadFirst = QStringLiteral("请首先输入会员卡号！");
inline const QString OrderMissing = QStringLiteral("找不到该客户的定单，请重新查找！");
inline const QString IssuedNoReplace = QStringLiteral("该商品已出库，不能再替换！");
inline const QString IssuedNoDelete = QStringLiteral("该商品已出库，不能再删除！");
inline const QString GoodsSaved = QStringLiteral("选片信息保存成功！");
} // namespace SelectionText

// The selection window's three working figures: what the order comes to, what has been paid and what
// is owed, in yuan to the cent. The goods actions and the goods-entry dialog move the receivable and
// the debt together; payments, top-ups and refunds move the paid amount against the debt. The goods
// save writes all three to the order.
struct SelectionFigures {
    double receivable = 0;  // 应收款
    double received = 0;    // 已收款
    double owed = 0;        // 欠款

    static SelectionFigures of(const Record& order);
    // Goods worth `amount` added to the order (negative: taken off).
    void moveGoods(double amount);
    // `amount` paid (negative: refunded).
    void movePaid(double amount);
};

// The card's open order (预约 set, 取件 clear), the card compared as given; the first row the lookup
// returns should the file hold two.
std::optional<Record> SelectionOpenOrder(const QString& card);

// The load by card: the typed card trimmed; empty, or without an open order, it is refused
// (exclamation icon, focus back in the card field Edit1).
Check CheckSelectionCard(const QString& typedCard);

// Empties the three work tables (package goods, replaced goods, extra goods) in one transaction.
void EmptySelectionWorkTables();

// The order's goods lines into the three emptied work tables (package goods, replaced goods, extra
// goods), in one transaction, each stamped with the moment of the load, in the order the file holds
// them; issued lines come in like the others, with their 出库 set.
void LoadSelectionWorkTables(const QString& customerNo);

// What a package line given up is credited per piece: its goods' current 卖价, 0 when the catalogue
// no longer holds the goods.
double SelectionReplacementPrice(const QString& goodsCode);

// 单价 × 数量 of a replaced or extra work-table line, to the cent.
double SelectionLineAmount(const Record& line);

// The grid menus on one work-table line: an issued line (出库) can be neither replaced nor deleted.
Check CheckSelectionReplace(const Record& packageLine);
Check CheckSelectionDelete(const Record& line);

// "保存商品", in one transaction: the order's unissued package and extra lines and all its replaced
// lines are deleted, and the work tables' lines are written again (issued work-table lines are left
// out: their stored rows stay with their 编号 and marks), each new line unfinished, not picked up, not
// issued and without dates, under the trimmed card; then the order's 应收款, 已收款 and 欠款 become the
// working figures. An order missing from the file is refused (SelectionText::OrderMissing) and nothing
// is written.
void SaveSelectionGoods(const QString& customerNo, const QString& card, const SelectionFigures& figures);

// The order row of a customer number, as a dialog reads it before it changes it; a missing row is a
// UserError (SelectionText::OrderMissing), so that nothing is computed from nothing.
Record SelectionOrderRow(const QString& customerNo);

} // namespace pelm
