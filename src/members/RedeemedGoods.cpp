/*
 * Turns a query's choices into one Filter and the resulting rows into a CSV file. The filter
 * starts from a span of days and gains one condition per text that is not blank; the month's
 * filter is the same function with both texts empty. The export reads its columns by name in one
 * fixed order and reports a failed open, write or commit as a UserError.
 */
#include "RedeemedGoods.h"

#include "DbError.h"
#include "Record.h"
#include "Values.h"

#include <QDir>
#include <QSaveFile>
#include <QTextStream>

namespace pelm {

Filter RedeemedGoodsFilter(const QString& firstDay, const QString& lastDay, const QString& card,
                           const QString& goods)
{
    Filter f = Filter::between(QStringLiteral("返利时间"), firstDay + QStringLiteral(" 00:00:00"),
                               lastDay + QStringLiteral(" 23:59:59"));
    if (!card.trimmed().isEmpty())
        f &= Filter::contains(QStringLiteral("会员卡号"), card.trimmed());
    if (!goods.trimmed().isEmpty())
        f &= Filter::contains(QStringLiteral("商品名称"), goods.trimmed());
    return f;
}

Filter RedeemedGoodsOfMonth(const QDate& today)
{
    // The 01 in the format is literal text, so 2024-03-15 gives 2024-03-01 to 2024-03-15.
    return RedeemedGoodsFilter(today.toString(QStringLiteral("yyyy-MM-01")), today.toString(QStringLiteral("yyyy-MM-dd")),
                               QString(), QString());
}

namespace {
QString csvField(const QString& s)
{
    // A plain field goes out unchanged; one with a comma, quote or line break is wrapped in quotes
    // with its inner quotes doubled, so a"b becomes "a""b".
    if (!s.contains(QLatin1Char(',')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n'))
        && !s.contains(QLatin1Char('\r')))
        return s;
    QString q = s;
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}
} // namespace

void ExportRedeemedGoodsCsv(const std::vector<Record>& rows, const QString& path)
{
    static const QStringList columns = {
        QStringLiteral("返利时间"), QStringLiteral("会员卡号"), QStringLiteral("男宾姓名"), QStringLiteral("女宾姓名"),
        QStringLiteral("联系电话"), QStringLiteral("商品编号"), QStringLiteral("商品名称"), QStringLiteral("单价"),
        QStringLiteral("数量"),     QStringLiteral("服务人员")};
    // Without a commit QSaveFile discards what was written, so an exception on the way leaves a
    // file already at the path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw UserError(QStringLiteral("无法写入文件：%1").arg(QDir::toNativeSeparators(path)));
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out.setGenerateByteOrderMark(true);
    out << columns.join(QLatin1Char(',')) << "\r\n";
    for (const Record& r : rows) {
        QStringList line;
        for (const QString& c : columns)
            line << (c == QStringLiteral("单价") ? r.money(c).text() : csvField(r.text(c)));
        out << line.join(QLatin1Char(',')) << "\r\n";
    }
    // The stream buffers its text, which must reach the file before the status is judged; the
    // commit is tried only when the status is Ok.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit())
        throw UserError(QStringLiteral("无法写入文件：%1").arg(QDir::toNativeSeparators(path)));
}

} // namespace pelm
