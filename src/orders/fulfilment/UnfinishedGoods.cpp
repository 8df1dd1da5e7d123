#include "UnfinishedGoods.h"

#include "DbError.h"
#include "PelmarDM.h"

#include <QSaveFile>

namespace pelm {

QString UnfinishedGoodsSql(const QString& goodsTable)
{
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

namespace {

QString csvField(QString s)
{
    if (s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n'))
        || s.contains(QLatin1Char('\r'))) {
        s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + s + QLatin1Char('"');
    }
    return s;
}

} // namespace

QString RowsCsv(const std::vector<Record>& rows, const QStringList& fields)
{
    QString out;
    QStringList line;
    for (const QString& f : fields)
        line << csvField(f);
    out += line.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (const Record& r : rows) {
        line.clear();
        for (const QString& f : fields)
            line << csvField(r.text(f));
        out += line.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return out;
}

void WriteCsvFile(const QString& path, const QString& text)
{
    QSaveFile file(path);
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw UserError(QStringLiteral("无法写入文件：") + path);
}

} // namespace pelm
