/*
 * Fills the two unfinished-goods lists by running one query text against two goods tables. The
 * opening function puts that text into two datasets reached through DM(), which keep their rows
 * until the closing function is called.
 */
#include "UnfinishedGoods.h"

#include "PelmarDM.h"


namespace pelm {

QString UnfinishedGoodsSql(const QString& goodsTable)
{
    // One arg() call replaces each %1, so a single table name serves the columns, the from clause
    // and the join on 客户编号.
    return QStringLiteral("select [%1].[会员编号],[%1].[客户编号],[取件时间],[商品名称],[数量],[男宾姓名],[女宾姓名] "
                          "from [%1],[摄影流程] where [%1].[客户编号]=[摄影流程].[客户编号] and [选片]<>0 "
                          "and [制作完成]=0 order by [取件时间]")
        .arg(goodsTable);
}

void OpenUnfinishedGoods()
{
    for (auto [ds, table] : {std::pair{&DM().ADODS_wwctxsp, QStringLiteral("摄影套系商品")},
                             std::pair{&DM().ADODS_wwczjsp, QStringLiteral("摄影增加商品")}}) {
        ds->close();
        ds->setSql(UnfinishedGoodsSql(table));
        ds->open();
    }
}

void CloseUnfinishedGoods()
{
    DM().ADODS_wwctxsp.close();
    DM().ADODS_wwczjsp.close();
}

const QStringList& UnfinishedGoodsFields()
{
    static const QStringList fields = {QStringLiteral("会员编号"), QStringLiteral("客户编号"), QStringLiteral("取件时间"),
                                       QStringLiteral("商品名称"), QStringLiteral("数量"),     QStringLiteral("男宾姓名"),
                                       QStringLiteral("女宾姓名")};
    return fields;
}

} // namespace pelm
