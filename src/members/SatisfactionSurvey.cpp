/*
 * Supplies the survey with the people to grade and the grade texts, and stores the answers. The
 * shoot row decides whether an order has staff to grade at all; the order row only adds the
 * counter clerk. The save puts all grades and the optional comment into one transaction, so a
 * survey is stored whole or not at all.
 */
#include "SatisfactionSurvey.h"

#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

std::optional<SurveyStaff> SurveyStaffOfOrder(const QString& customerNo)
{
    const auto shoot = DM().ADOQ_pzfwryxx.first({{QStringLiteral("khbh"), customerNo}});
    if (!shoot)
        return std::nullopt;
    SurveyStaff staff;
    staff.photographer = shoot->text(QStringLiteral("摄影师"));
    staff.assistant = shoot->text(QStringLiteral("摄影助理"));
    staff.makeupArtist = shoot->text(QStringLiteral("化妆师"));
    // A missing order row is no reason to give up: the clerk stays an empty string and the shoot
    // staff is still returned.
    if (const auto order = DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), customerNo}}))
        staff.counterClerk = order->text(QStringLiteral("制单人"));
    return staff;
}

QStringList SatisfactionGrades()
{
    QStringList grades;
    for (const Record& row : DM().ADODS_myd.all()) {
        // Stops at five; a shorter table yields a shorter list, so callers must not count on five
        // entries.
        if (grades.size() == 5)
            break;
        grades << row.text(QStringLiteral("客户评定"));
    }
    return grades;
}

void SaveSatisfactionSurvey(const QDate& day, const std::vector<SurveyGrade>& grades, const QString& comment)
{
    const QString text = comment.trimmed();
    Transaction tx(DM().mainADOC);
    for (const SurveyGrade& g : grades)
        DM().insert(QStringLiteral("客户调查满意度"), {{QStringLiteral("调查时间"), dateValue(day)},
                                                        {QStringLiteral("职务"), g.role},
                                                        {QStringLiteral("员工姓名"), g.name},
                                                        {QStringLiteral("满意度"), g.grade}});
    // A comment of blanks alone is empty after trimming and adds no row.
    if (!text.isEmpty())
        DM().insert(QStringLiteral("客户调查意见建议"), {{QStringLiteral("调查时间"), dateValue(day)},
                                                          {QStringLiteral("意见建议"), text}});
    tx.commit();
}

} // namespace pelm
