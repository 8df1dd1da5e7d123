#pragma once

#include <QString>
#include <QStringList>

namespace pelm {

// The unfinished goods of every selected order: the lines of `goodsTable` (摄影套系商品 or
// 摄影增加商品) not marked 制作完成, with the order's agreed pickup date and the couple, the
// earliest 取件时间 first. Nothing else conditions the list: the order's other flags and the line's
// 出库 play no part. The condition is written "[制作完成]=0" so that the partial index serves it.
QString UnfinishedGoodsSql(const QString& goodsTable);

// ADODS_wwctxsp (package lines) and ADODS_wwczjsp (extra lines) given that SQL and opened.
void OpenUnfinishedGoods();
void CloseUnfinishedGoods();

// The columns both lists show, in their order.
const QStringList& UnfinishedGoodsFields();

} // namespace pelm
