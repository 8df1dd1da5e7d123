/*
 * Builds the status list's search in two steps: the chosen kind is mapped to a column name, then
 * the trimmed text becomes a contains-filter on that column.
 */
#include "CustomerStatus.h"

namespace pelm {

QString StatusSearchColumn(StatusSearch by)
{
    switch (by) {
    case StatusSearch::Groom: return QStringLiteral("男宾姓名");
    case StatusSearch::Bride: return QStringLiteral("女宾姓名");
    case StatusSearch::Card: return QStringLiteral("会员卡号");
    case StatusSearch::Package: return QStringLiteral("套系名称");
    }
    return {};
}

Filter CustomerStatusFilter(StatusSearch by, const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    return Filter::contains(StatusSearchColumn(by), text);
}

} // namespace pelm
