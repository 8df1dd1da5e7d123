#include "CareLists.h"

#include "DbError.h"
#include "PelmarDM.h"
#include "Values.h"

#include <QStringList>

namespace pelm {

namespace {

// The order's columns that fill a list's table, by position.
const QStringList kBirthdaySource{
    QStringLiteral("会员编号"), QStringLiteral("客户编号"), QStringLiteral("女宾姓名"), QStringLiteral("出生日期"),
    QStringLiteral("男宾姓名"), QStringLiteral("男宾电话"), QStringLiteral("男宾手机"), QStringLiteral("女宾固定电话"),
    QStringLiteral("女宾手机"), QStringLiteral("通信地址"), QStringLiteral("工作单位"),
};
const QStringList kAnniversarySource{
    QStringLiteral("客户编号"), QStringLiteral("手工编号"), QStringLiteral("会员编号"), QStringLiteral("女宾姓名"),
    QStringLiteral("男宾姓名"), QStringLiteral("结婚日期"), QStringLiteral("出生日期"), QStringLiteral("女宾手机"),
    QStringLiteral("男宾手机"), QStringLiteral("套系名称"), QStringLiteral("通信地址"), QStringLiteral("工作单位"),
};

QString bracketed(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString monthDay(const QDate& d)
{
    return d.toString(QStringLiteral("MM-dd"));
}

QString month(const QDate& d)
{
    return d.toString(QStringLiteral("MM"));
}

QDate nextMonthOf(const QDate& today)
{
    return QDate(today.year(), today.month(), 1).addMonths(1);
}

// The condition on the date column and its value: the day lists compare "mm-dd", the month lists
// the month; strftime reads Null (and anything that is no date) as Null, which meets neither.
std::pair<QString, QString> condition(const QString& dateColumn, CareDay day, const QDate& today)
{
    const QString col = bracketed(dateColumn);
    switch (day) {
    case CareDay::Today: return {QStringLiteral("strftime('%m-%d',%1)=:md").arg(col), monthDay(today)};
    case CareDay::Tomorrow: return {QStringLiteral("strftime('%m-%d',%1)=:md").arg(col), monthDay(today.addDays(1))};
    case CareDay::ThisMonth: return {QStringLiteral("strftime('%m',%1)=:md").arg(col), month(today)};
    case CareDay::NextMonth: return {QStringLiteral("strftime('%m',%1)=:md").arg(col), month(nextMonthOf(today))};
    }
    return {};
}

// Appends to the list's table, column by column in the table's own order, the matching orders in
// the order of their 会员编号 (ties in the order they were booked).
void fill(const QString& table, const QStringList& source, const QString& dateColumn, CareDay day, const QDate& today)
{
    const auto layout = DM().tables().table(table);
    if (static_cast<int>(layout->columns.size()) != source.size())
        throw DbError(QStringLiteral("数据表 %1 的列数不对").arg(table));
    QStringList into;
    QStringList from;
    for (int i = 0; i < source.size(); ++i) {
        into << bracketed(layout->columns[size_t(i)].name);
        from << bracketed(source[i]);
    }
    const auto [where, value] = condition(dateColumn, day, today);
    DM().exec(QStringLiteral("insert into %1 (%2) select %3 from [摄影流程] where %4 order by [会员编号],[编号]")
                  .arg(bracketed(layout->name), into.join(QLatin1Char(',')), from.join(QLatin1Char(',')), where),
              {{QStringLiteral("md"), value}});
}

} // namespace

QString BirthdayTable(CareDay day)
{
    switch (day) {
    case CareDay::Today: return QStringLiteral("今天生日客户");
    case CareDay::Tomorrow: return QStringLiteral("明天生日客户");
    case CareDay::ThisMonth: return QStringLiteral("本月生日客户");
    case CareDay::NextMonth: return QStringLiteral("下月生日客户");
    }
    return {};
}

QString AnniversaryTable(CareDay day)
{
    switch (day) {
    case CareDay::Today: return QStringLiteral("今天婚庆名单");
    case CareDay::Tomorrow: return QStringLiteral("明天婚庆名单");
    case CareDay::ThisMonth: return QStringLiteral("本月婚庆名单");
    case CareDay::NextMonth: return QStringLiteral("下月婚庆名单");
    }
    return {};
}

void EmptyBirthdayLists()
{
    Transaction tx(DM().mainADOC);
    for (CareDay day : kCareDays)
        DM().remove(BirthdayTable(day), {});
    tx.commit();
}

int RebuildBirthdayList(CareDay day, const QDate& today)
{
    Transaction tx(DM().mainADOC);
    DM().remove(BirthdayTable(day), {});
    fill(BirthdayTable(day), kBirthdaySource, QStringLiteral("出生日期"), day, today);
    tx.commit();
    return static_cast<int>(DM().sum(QStringLiteral("select count(*) from %1").arg(bracketed(BirthdayTable(day)))));
}

void RebuildAnniversaryLists(const QDate& today)
{
    Transaction tx(DM().mainADOC);
    for (CareDay day : kCareDays) {
        DM().remove(AnniversaryTable(day), {});
        fill(AnniversaryTable(day), kAnniversarySource, QStringLiteral("结婚日期"), day, today);
    }
    tx.commit();
}

Filter WeddingNameFilter(const QString& typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return {};
    return Filter::containsInAny({QStringLiteral("男宾姓名"), QStringLiteral("女宾姓名")}, t);
}

Filter WeddingDateFilter(const QDate& first, const QDate& last)
{
    return Filter::between(QStringLiteral("结婚日期"), dateText(first), dateText(last));
}

Check CheckWeddingDates(const QDate& first, bool firstEmpty, const QDate& last, bool lastEmpty)
{
    const std::pair<const QDate*, bool> bounds[] = {{&first, firstEmpty}, {&last, lastEmpty}};
    for (int i = 0; i < 2; ++i) {
        const QString focus = QStringLiteral("DateEdit%1").arg(i + 1);
        if (bounds[i].second)
            return Refusal{QStringLiteral("查询日期不能为空！"), Icon::Error, focus, {}};
        if (!bounds[i].first->isValid())
            return Refusal{QStringLiteral("查询日期不是有效的日期！"), Icon::Error, focus, {}};
    }
    return std::nullopt;
}

} // namespace pelm
