#pragma once

#include "Filter.h"
#include "Money.h"
#include "Printout.h"
#include "Record.h"
#include "Refusal.h"

#include <QString>
#include <optional>

namespace pelm {

namespace ShootText {
inline const QString CardEmpty = QStringLiteral("会员卡号不能为空！");
inline const QString NoOpenOrder = QStringLiteral("没有该卡号的客户或者该卡号的\n客户已经完成了整个流程！");
inline const QString IssuedNoReplace = QStringLiteral("该商品已出库，不能再替换！");
inline const QString IssuedNoDelete = QStringLiteral("该商品已出库，不能再删除！");
inline const QString GoodsSaved = QStringLiteral("拍照信息保存成功！");
inline const QString AddGoodsFirst = QStringLiteral(
    "\"增加商品\"表里目前没有商品，请先在“增加商品”中添加商品，然后\n再为该商品进行“商品补款”操作。是否返回添加商品？");
inline const QString SuperUserOnly = QStringLiteral("报歉，只有超级用户才可以进行退单！");
inline const QString PackageTopUpItem = QStringLiteral("套系补款");
} // namespace ShootText

// The card's open order (预约 set, 取件 clear), the card compared exactly; the first row the lookup
// returns should the file hold two.
std::optional<Record> OpenOrderOfCard(const QString& card);

// The shoot window's load by card: the typed card is trimmed; empty, or without an open order, it is
// refused (exclamation icon, focus back in the card field).
Check CheckCardToLoad(const QString& typedCard);

// Empties the three work tables the shoot window edits (package, replaced and extra goods).
void EmptyShootWorkTables();

// The order's goods lines into the emptied work tables, in one transaction: its package lines
// (name, quantity, code, issued), replaced lines (name, credit, quantity, code) and extra lines (name,
// price, quantity, salesperson, code, issued), each stamped with the moment of the load, in the order
// the file holds them. Issued lines come in like the others; the grids' menus protect them.
void LoadShootWorkTables(const QString& customerNo);

// The finder's search over the open orders: the trimmed text, held literally (quotes, '*' and '%'
// included, ASCII letters in either case) by the card, customer number, either name, the package or
// the address. An empty text filters nothing (isEmpty()).
Filter OpenOrderFinderFilter(const QString& typed);

// The grids' menus on a work-table line: an issued line (出库) is neither replaced nor deleted.
Check CheckReplaceable(const Record& packageLine);
Check CheckDeletable(const Record& line);

// What the studio credits per piece for a package line given up: its goods' current 卖价, 0 when
// the catalogue no longer holds the goods.
Money ReplacementCredit(const QString& goodsCode);
// 单价 × 数量 of a replaced or extra line.
Money LineAmount(const Record& line);

// The amount fields hold "0.00" texts that the menus and dialogs move in place: the text read as an
// amount (empty or unreadable reads 0), and the text after moving it by delta.
Money AmountOfText(const QString& text);
QString MovedAmountText(const QString& text, Money delta);

// "保存商品", in one transaction: the order's unissued package and extra lines and all its replaced
// lines are deleted and written again from the work tables (lines issued in the work tables are left
// out: their rows stay in the file as they are), each new line unfinished, not picked up, not issued
// and without dates; then the order's 应收款, 已收款 and 欠款 are set to the window's amounts. The card
// is stored trimmed. An order that is not there is refused (OrderText::NotFound) and nothing is written.
void SaveShootGoods(const QString& customerNo, const QString& card, Money receivable, Money received, Money owed);

// The reprint of the package top-up receipt ("打印"): the running total of the order's package
// top-ups, with the 欠款 and the shoot date as the window shows them.
struct ShootReprint {
    QString bride, groom, card, customerNo, package;  // as shown; trimmed on the receipt
    Money packageTopUps;                              // 套系补款 (CurrencyEdit3)
    QString owedText;                                 // 欠款 as shown (Edit5)
    QString staff;                                    // 定单人员 (Edit11)
    QString shootDateText;                            // 拍照时间 as shown ('' when not set)
};
Printout ShootReprintReceipt(const ShootReprint& values);

} // namespace pelm
