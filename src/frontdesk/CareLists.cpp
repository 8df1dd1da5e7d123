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

QString prefixOf(CareDay day, const QDate& today)
{
    switch (day) {
    case CareDay::Today: return monthDay(today);
    case CareDay::Tomorrow: return monthDay(today.addDays(1));
    case CareDay::ThisMonth: return month(today);
    case CareDay::NextMonth: return month(nextMonthOf(today));
    }
    return {};
}

bool isDayList(CareDay day)
{
    return day == CareDay::Today || day == CareDay::Tomorrow;
}

struct Where {
    QString sql;
    Params params;
};

// The list's condition read off each order's date: its "mm-dd" or its month. strftime reads Null (and
// anything that is no date) as Null, which meets neither. Every order is read.
Where scanCondition(const QString& dateColumn, CareDay day, const QDate& today)
{
    const QString form = isDayList(day) ? QStringLiteral("%m-%d") : QStringLiteral("%m");
    return {QStringLiteral("strftime('%1',%2)=:md").arg(form, bracketed(dateColumn)),
            {{QStringLiteral("md"), prefixOf(day, today)}}};
}

// Appends to the list's table, column by column in the table's own order, the matching orders in
// the order of their 会员编号 (ties in the order they were booked). The orders are sorted once they
// are found: walking the 会员编号 index instead would read every order in a scattered order.
void fill(const QString& table, const QStringList& source, const Where& where)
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
    DM().exec(QStringLiteral("insert into %1 (%2) select %3 from [摄影流程] where %4 order by +[会员编号],[编号]")
                  .arg(bracketed(layout->name), into.join(QLatin1Char(',')), from.join(QLatin1Char(',')), where.sql),
              where.params);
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
    // No index on the birth date: every order is read.
    fill(BirthdayTable(day), kBirthdaySource, scanCondition(QStringLiteral("出生日期"), day, today));
    tx.commit();
    return static_cast<int>(DM().sum(QStringLiteral("select count(*) from %1").arg(bracketed(BirthdayTable(day)))));
}

Filter AnniversaryFilter(CareDay day, const QDate& today)
{
    // "yyyy-mm-dd": the month and day stand after the year's dash.
    const QString part = QLatin1Char('-') + prefixOf(day, today) + (isDayList(day) ? QString() : QStringLiteral("-"));
    return Filter::textAt(QStringLiteral("结婚日期"), 4, part);
}

Filter WeddingNameFilter(const QString& typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return {};
    return Filter::containsInAny({QStringLiteral("男宾姓名"), QStringLiteral("女宾姓名")}, t);
}

Check CheckWeddingDates(const QString& firstText, const QString& lastText)
{
    const QString texts[2] = {firstText, lastText};
    for (int i = 0; i < 2; ++i) {
        const QString focus = QStringLiteral("DateEdit%1").arg(i + 1);
        if (texts[i].trimmed().isEmpty())
            return Refusal{QStringLiteral("查询日期不能为空！"), Icon::Error, focus, {}};
        if (!parseDateText(texts[i]).isValid())
            return Refusal{QStringLiteral("查询日期不是有效的日期！"), Icon::Error, focus, {}};
    }
    return std::nullopt;
}

} // namespace pelm
