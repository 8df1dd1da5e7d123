/*
 * Checks and stores the entries of several small setting lists. The save functions trim or parse
 * the typed text, return a Refusal naming the input field if it is unusable, and otherwise write
 * one row. Questions and answers are linked by the question's text, not by id, which is why
 * deleting a question needs both. The survey groups and the two choice lists are described by
 * table and column, so one function serves several tables.
 */
#include "SettingLists.h"

#include "PelmarDM.h"
#include "WholeNumber.h"

namespace pelm {

// ---------------------------------------------------------------- shooting requirements

Check AddRequirementQuestion(const QString& typed, qint64* newId)
{
    const QString question = typed.trimmed();
    if (question.isEmpty())
        return Refusal{ListText::QuestionEmpty, Icon::Error, QStringLiteral("Edit1"), {}};
    const qint64 id = DM().insert(QStringLiteral("需求问题"), {{"客户需求问题", question}});
    // The id is optional; a refused call returns earlier and leaves *newId as it was.
    if (newId)
        *newId = id;
    return std::nullopt;
}

void DeleteRequirementQuestion(qint64 id, const QString& question)
{
    // Two questions of one text share their answers: deleting either deletes them, as the prompt says.
    Transaction tx(DM().mainADOC);
    DM().remove(QStringLiteral("需求答案"), {{"客户需求问题", question}});
    DM().remove(QStringLiteral("需求问题"), {{"编号", id}});
    tx.commit();
}

Check AddRequirementAnswer(const QString& question, const QString& typedAnswer, qint64* newId)
{
    // The requirements dialog offers answers under their question's text: an answer filed under no
    // existing question would never be offered.
    if (question.isEmpty()
        || !DM().firstOf(QStringLiteral("select [编号] from [需求问题] where [客户需求问题]=:xqwt"), {{"xqwt", question}}))
        return Refusal{ListText::ChooseQuestionFirst, Icon::Error, QStringLiteral("ComboBox1"), {}};
    const QString answer = typedAnswer.trimmed();
    if (answer.isEmpty())
        return Refusal{ListText::AnswerEmpty, Icon::Error, QStringLiteral("Edit2"), {}};
    const qint64 id = DM().insert(QStringLiteral("需求答案"), {{"需求答案", answer}, {"客户需求问题", question}});
    if (newId)
        *newId = id;
    return std::nullopt;
}

void DeleteRequirementAnswer(qint64 id)
{
    DM().remove(QStringLiteral("需求答案"), {{"编号", id}});
}

// ---------------------------------------------------------------- survey item texts

const std::array<SurveyItemGroup, 4>& SurveyItemGroups()
{
    // Built on the first call and kept for the rest of the run, so callers can hold the returned
    // reference. The position in this array is the group number that SaveSurveyItemText takes.
    static const std::array<SurveyItemGroup, 4> groups{{
        {QStringLiteral("入店原因"), QStringLiteral("入店原因"), QStringLiteral("入店原因"), 6},
        {QStringLiteral("比较过几家影楼"), QStringLiteral("比较影楼"), QStringLiteral("比较过的影楼"), 12},
        {QStringLiteral("最终选择本店的原因"), QStringLiteral("选择本店"), QStringLiteral("最终选择本店的原因"), 5},
        {QStringLiteral("对本店的感觉"), QStringLiteral("本店感觉"), QStringLiteral("对本店的感觉"), 5},
    }};
    return groups;
}

Check SaveSurveyItemText(int group, qint64 rowId, const QString& typed)
{
    // at() throws std::out_of_range for a group outside 0 to 3; a negative number becomes a huge
    // size_t and is caught the same way.
    const SurveyItemGroup& g = SurveyItemGroups().at(static_cast<size_t>(group));
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return Refusal{ListText::ItemEmpty, Icon::Error, QStringLiteral("Edit%1").arg(group + 1), {}};
    DM().updateOne(g.table, {{g.column, text}}, {{"编号", rowId}});
    return std::nullopt;
}

// ---------------------------------------------------------------- satisfaction grades

Check SaveSatisfactionScore(qint64 rowId, const QString& typedScore)
{
    // Blank input, including spaces alone, becomes "0" before parsing. Other input goes to the
    // parser untrimmed, and the refusal quotes it as typed.
    const QString typed = typedScore.trimmed().isEmpty() ? QStringLiteral("0") : typedScore;
    const std::optional<int> score = parseWholeNumber(typed);
    if (!score)
        return notAWholeNumber(typed, QStringLiteral("Edit2"));
    DM().updateOne(QStringLiteral("满意度"), {{"对应分数", *score}}, {{"编号", rowId}});
    return std::nullopt;
}

// ---------------------------------------------------------------- customer origins, cancellation reasons

const ChoiceList& CustomerOrigins()
{
    // Table and column share one name here; the message is what SaveChoiceEntry shows for an empty
    // entry.
    static const ChoiceList list{QStringLiteral("客源地"), QStringLiteral("客源地"), ListText::OriginEmpty};
    return list;
}

const ChoiceList& CancellationReasons()
{
    static const ChoiceList list{QStringLiteral("退单原因"), QStringLiteral("退单原因"), ListText::ReasonEmpty};
    return list;
}

Check SaveChoiceEntry(const ChoiceList& list, bool adding, qint64 editedId, const QString& typed, qint64* savedId)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return Refusal{list.emptyMessage, Icon::Error, QStringLiteral("Edit1"), {}};
    // When changing, the saved id is the edited one; only an insert replaces it.
    qint64 id = editedId;
    if (adding)
        id = DM().insert(list.table, {{list.column, text}});
    else
        DM().updateOne(list.table, {{list.column, text}}, {{"编号", editedId}});
    // Reached only after the write, so a refusal leaves *savedId untouched.
    if (savedId)
        *savedId = id;
    return std::nullopt;
}

void DeleteChoiceEntry(const ChoiceList& list, qint64 id)
{
    DM().remove(list.table, {{"编号", id}});
}

} // namespace pelm
