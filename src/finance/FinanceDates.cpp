/*
 * Turns typed date text into dates, refuses text that is no date, and builds the date lines for
 * reports. The checks and DateFromText share one parser, so text that passes a check also
 * converts.
 */
#include "FinanceDates.h"

#include "Values.h"

namespace pelm {

QDate MonthStart(const QDate& day)
{
    return QDate(day.year(), day.month(), 1);
}

QDate YearStart(const QDate& day)
{
    return QDate(day.year(), 1, 1);
}

QDate DateFromText(const QString& text)
{
    return parseDateText(text);
}

Check CheckDateText(const QString& text, const QString& label, const QString& focus)
{
    // Text of blanks alone counts as empty and gets the first message, not the one about an
    // invalid date.
    if (text.trimmed().isEmpty())
        return Refusal{label + QStringLiteral("不能为空！"), Icon::Error, focus, {}};
    if (!DateFromText(text).isValid())
        return Refusal{label + QStringLiteral("不是有效的日期！"), Icon::Error, focus, {}};
    return std::nullopt;
}

Check CheckDateWindow(const QString& firstText, const QString& lastText, const QString& label,
                      const QString& firstFocus, const QString& lastFocus)
{
    if (auto r = CheckDateText(firstText, label, firstFocus))
        return r;
    return CheckDateText(lastText, label, lastFocus);
}

QString PeriodLine(const QString& firstText, const QString& lastText)
{
    return QStringLiteral("统计时间：") + firstText + QStringLiteral(" 至 ") + lastText;
}

QString TodayLine(const QDate& day)
{
    static const char* const weekdays[] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
    // Qt numbers Monday 1 to Sunday 7, hence the -1: 5 March 2024 gives 2 and reads weekdays[1],
    // 星期二. The day must be valid, as an invalid one gives 0.
    return QStringLiteral("今天是%1年%2月%3日  ").arg(day.year()).arg(day.month()).arg(day.day())
        + QString::fromUtf8(weekdays[day.dayOfWeek() - 1]);
}

} // namespace pelm
