#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pelm {

namespace SurveyText {
inline const QString NoShootStaff = QStringLiteral("服务人员是空的，请到拍照流程选择服务人员！");
inline const QString Thanks = QStringLiteral("感谢您的调查配合！");
} // namespace SurveyText

// The four people a couple grades in the satisfaction survey.
struct SurveyStaff {
    QString photographer;  // 拍照服务人员.摄影师
    QString assistant;     // 拍照服务人员.摄影助理
    QString makeupArtist;  // 拍照服务人员.化妆师
    QString counterClerk;  // 摄影流程.制单人 ('' when the order row is missing)
};

// The order's shoot staff (its first 拍照服务人员 row) and counter clerk; nothing when no shoot staff
// was recorded (an order that cannot be surveyed: SurveyText::NoShootStaff).
std::optional<SurveyStaff> SurveyStaffOfOrder(const QString& customerNo);

// The grades every group offers: 客户评定 of the first five rows of 满意度, in table order.
QStringList SatisfactionGrades();

// One graded group: the role ("摄影师", "摄影助理", "化妆师", "门市" or "整体"), the person's name as
// handed over ("整体" for the studio) and the grade's text.
struct SurveyGrade {
    QString role;
    QString name;
    QString grade;
};

// The survey's save, in one transaction: one 客户调查满意度 row per graded group, dated `day`, and,
// when the comment trimmed of blanks and line breaks holds something, one 客户调查意见建议 row. No
// customer, card or operator is recorded.
void SaveSatisfactionSurvey(const QDate& day, const std::vector<SurveyGrade>& grades, const QString& comment);

} // namespace pelm
