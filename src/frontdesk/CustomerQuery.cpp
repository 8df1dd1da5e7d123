/*
 * Supplies the two list queries of the customer query and turns each kind of search into a Filter
 * over rows already loaded. Typed text goes through OrderTextFilter, while step, package and owing
 * searches share one date-range helper. Searches by date expect CheckSearchDates to have passed
 * first, since the filters take their dates without testing them. UsesDates tells which step
 * searches need that check.
 */
#include "CustomerQuery.h"

#include "Values.h"

namespace pelm {

const QString kAllOrdersListSql = QStringLiteral(
    "select [客户编号],[手工编号],[会员编号],[女宾姓名],[男宾姓名],[套系名称],[套系价格],[结婚日期],[女宾固定电话],"
    "[女宾手机],[男宾电话],[男宾手机],[通信地址],[工作单位],[预约时间],[拍照时间],[选片时间],[取件时间],[选片张数],"
    "[预约收款],[拍照收款],[选片收款],[取件收款],[制单人] from [摄影流程] order by [会员编号]");

// An order whose 欠款 is Null is left out too, because in SQL a comparison with Null is not true.
const QString kOwingOrdersListSql = QStringLiteral(
    "select [客户编号],[手工编号],[会员编号],[男宾姓名],[女宾姓名],[预约],[拍照],[选片],[取件],[欠款],[拍照收款人],"
    "[选片收款人],[结婚日期],[男宾电话],[通信地址],[男宾手机],[工作单位],[套系名称],[套系价格],[预约时间],[拍照时间],"
    "[选片时间],[取件时间],[选片张数],[预约收款],[拍照收款],[选片收款],[取件收款],[制单人] from [摄影流程] "
    "where [欠款]<>0 order by [会员编号]");

// One width for each of the 24 selected columns, in the same order: the 90 belongs to 女宾固定电话 and
// the 120 to 通信地址. Adding or moving a column in the query means changing this list as well.
const QList<int> kAllOrdersListWidths{80, 80, 80, 80, 80, 80, 80, 80, 90, 80, 80, 80,
                                      120, 100, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80};
// Matches the 29 columns of the owing query; the four 50s are the step flags 预约 to 取件 and the 70
// is 欠款.
const QList<int> kOwingOrdersListWidths{80, 80, 80, 80, 80, 50, 50, 50, 50, 70, 90, 90, 80, 80, 120,
                                        80, 100, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80};

namespace {

Filter within(const QString& column, const QDate& first, const QDate& last)
{
    // Dates are stored as "yyyy-mm-dd", which sorts as the dates do; an empty date meets no bound.
    return Filter::between(column, dateText(first), dateText(last));
}

} // namespace

QString ColumnOf(OrderTextField field)
{
    switch (field) {
    case OrderTextField::GroomName: return QStringLiteral("男宾姓名");
    case OrderTextField::BrideName: return QStringLiteral("女宾姓名");
    case OrderTextField::Card: return QStringLiteral("会员编号");
    case OrderTextField::PaperNo: return QStringLiteral("手工编号");
    case OrderTextField::CustomerNo: return QStringLiteral("客户编号");
    case OrderTextField::GroomMobile: return QStringLiteral("男宾手机");
    case OrderTextField::BrideMobile: return QStringLiteral("女宾手机");
    }
    return {};
}

Filter OrderTextFilter(OrderTextField field, const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    return Filter::contains(ColumnOf(field), text);
}

// Must agree with FlowFilter: a search that passes its dates to within() there has to return true
// here.
bool UsesDates(FlowSearch search)
{
    switch (search) {
    case FlowSearch::Booked:
    case FlowSearch::Shot:
    case FlowSearch::Selected:
    case FlowSearch::PickupDue:
        return true;
    case FlowSearch::NotShot:
    case FlowSearch::NotSelected:
    case FlowSearch::NotPickedUp:
        return false;
    }
    return false;
}

Filter FlowFilter(FlowSearch search, const QDate& first, const QDate& last)
{
    switch (search) {
    case FlowSearch::Booked: return within(QStringLiteral("预约时间"), first, last);
    case FlowSearch::Shot: return within(QStringLiteral("拍照时间"), first, last);
    case FlowSearch::Selected: return within(QStringLiteral("选片时间"), first, last);
    case FlowSearch::PickupDue: return within(QStringLiteral("取件时间"), first, last);
    // A null QVariant stands for the empty date, so these three cases ignore first and last.
    case FlowSearch::NotShot: return Filter::equals(QStringLiteral("拍照时间"), QVariant());
    case FlowSearch::NotSelected: return Filter::equals(QStringLiteral("选片时间"), QVariant());
    case FlowSearch::NotPickedUp: return Filter::equals(QStringLiteral("取件时间"), QVariant());
    }
    return {};
}

Filter PackageFilter(const QDate& first, const QDate& last, const QString& package)
{
    Filter f = within(QStringLiteral("预约时间"), first, last);
    // The package narrows the date range rather than replacing it: both conditions must hold.
    if (!package.isEmpty())
        f &= Filter::equals(QStringLiteral("套系名称"), package);
    return f;
}

Filter BookedWithinFilter(const QDate& first, const QDate& last)
{
    return within(QStringLiteral("预约时间"), first, last);
}

Check CheckSearchDates(const QString& firstText, const QString& lastText, const QString& firstField,
                       const QString& lastField)
{
    const QString texts[2] = {firstText, lastText};
    const QString fields[2] = {firstField, lastField};
    // The first field at fault ends the check, so one message is shown at a time. The blank test
    // comes before parsing to give an empty field its own message.
    for (int i = 0; i < 2; ++i) {
        if (texts[i].trimmed().isEmpty())
            return Refusal{QStringLiteral("查询日期不能为空！"), Icon::Error, fields[i], {}};
        if (!parseDateText(texts[i]).isValid())
            return Refusal{QStringLiteral("查询日期不是有效的日期！"), Icon::Error, fields[i], {}};
    }
    return std::nullopt;
}

} // namespace pelm
