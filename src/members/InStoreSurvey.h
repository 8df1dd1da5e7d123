#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace pelm {

// The in-store survey: four groups of tick boxes, 28 in all, labelled from four item tables.
namespace Survey {
inline constexpr int kBoxes = 28;
// The first and last box (1-based) of each group: why they came, studios compared, why they chose
// this studio, how they find it.
inline constexpr std::array<std::pair<int, int>, 4> kGroups{{{1, 6}, {7, 18}, {19, 23}, {24, 28}}};
} // namespace Survey

// The captions of the 28 boxes: the rows of 入店原因, 比较影楼, 选择本店 and 本店感觉, in table order,
// numbered by one running count over all four. A row labels its box only where its number falls in
// its own group; a box that no row reaches gets nothing (it keeps the caption it had).
std::array<std::optional<QString>, Survey::kBoxes> SurveyBoxCaptions();

// One survey as ticked: per group the captions of its ticked boxes, in box order.
using SurveyAnswers = std::array<QStringList, 4>;

// Stores one survey (in one transaction): a 客户调查 row dated today with the order's head columns
// (when `customerNo` names an order) and each group's answer text (each ticked caption followed by
// "；"), and one more count for every ticked caption in its group's counter table.
void SaveSurvey(const QString& customerNo, const SurveyAnswers& answers);

// A group's answer text: "甲；乙；", or '' when nothing is ticked.
QString SurveyAnswerText(const QStringList& ticked);

inline const QString kSurveyThanks = QStringLiteral("感谢您的调查配合！");

} // namespace pelm
