#pragma once

#include "Refusal.h"

#include <QString>
#include <array>

namespace pelm {

// The lists that bookings, surveys and cancellations offer: shooting-requirement questions and
// their answers, the survey item texts, the satisfaction grades, customer origins and cancellation
// reasons. Choices are stored with orders as text, so nothing here touches a stored order.
// Rows are named by their 编号, which the window takes from the row it shows.

// ---------------------------------------------------------------- shooting requirements

// Adds a question (trimmed); the new row's 编号 goes to *newId.
Check AddRequirementQuestion(const QString& typed, qint64* newId = nullptr);
// Deletes the question and every answer filed under its text, in one transaction.
void DeleteRequirementQuestion(qint64 id, const QString& question);
// Adds an answer (trimmed) to the question of that text; refused without an existing question or text.
Check AddRequirementAnswer(const QString& question, const QString& typedAnswer, qint64* newId = nullptr);
void DeleteRequirementAnswer(qint64 id);

// ---------------------------------------------------------------- survey item texts

// One group of tick boxes of the in-store survey: its table, text column and delivered row count.
// The survey fills its boxes by position, so these rows are edited only, never added or deleted.
struct SurveyItemGroup {
    QString page;    // the page caption
    QString table;
    QString column;
    int rows;
};
const std::array<SurveyItemGroup, 4>& SurveyItemGroups();

// Gives the row of the group (0 to 3) the trimmed text; the refusal focuses Edit1 .. Edit4.
Check SaveSurveyItemText(int group, qint64 rowId, const QString& typed);

// ---------------------------------------------------------------- satisfaction grades

// Stores the score of the grade's row; an empty score is 0. The grade's wording is never written.
Check SaveSatisfactionScore(qint64 rowId, const QString& typedScore);

// ---------------------------------------------------------------- customer origins, cancellation reasons

// A one-column list edited in its own window: add, change, delete.
struct ChoiceList {
    QString table;
    QString column;
    QString emptyMessage;
};
const ChoiceList& CustomerOrigins();
const ChoiceList& CancellationReasons();

// Appends the trimmed text (adding) or changes the entry of that 编号 (changing); an entry deleted
// in the meantime is refused, never another one overwritten. The saved row's 编号 goes to *savedId.
Check SaveChoiceEntry(const ChoiceList& list, bool adding, qint64 editedId, const QString& typed,
                      qint64* savedId = nullptr);
void DeleteChoiceEntry(const ChoiceList& list, qint64 id);

namespace ListText {
inline const QString QuestionEmpty = QStringLiteral("需求问题内容不能为空！");
inline const QString ConfirmDeleteQuestion = QStringLiteral("删除该需求问题其问题答案将一并删除，确定删除吗？");
inline const QString ChooseQuestionFirst = QStringLiteral("请首先选择需求问题！");
inline const QString AnswerEmpty = QStringLiteral("需求答案内容不能为空！");
inline const QString ItemEmpty = QStringLiteral("项目设置不能为空！");
inline const QString Saved = QStringLiteral("设置保存成功！");
inline const QString OriginEmpty = QStringLiteral("客源地不能为空！");
inline const QString ReasonEmpty = QStringLiteral("退单原因不能为空！");
} // namespace ListText

} // namespace pelm
