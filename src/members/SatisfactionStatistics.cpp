/*
 * Turns stored grade texts into scores and averages, and rewrites the result tables from them.
 * Both runs load the score of each grade text once, read the graded rows of the span, gather a
 * Tally per name in memory and only then open the transaction that replaces the old results. The
 * statistics run sums the scores of one role and divides once at the end; the ranking run folds
 * the scores of all roles into rounded averages, row by row, so there the row order matters.
 * Averages stay whole hundredths until they are stored or written as text.
 */
#include "SatisfactionStatistics.h"

#include "PelmarDM.h"
#include "Values.h"

#include <QHash>
#include <vector>

namespace pelm {

namespace {

// Indexed by the value of SatisfactionRole, so the order here must match the enum; a new role
// needs an entry at the same position.
const char* const kRoleNames[] = {"门市", "摄影师", "摄影助理", "化妆师", "整体"};

// The score of every grade text; the first row of a text counts, as a lookup by text finds it.
QHash<QString, qint64> gradeScores()
{
    QHash<QString, qint64> scores;
    // A later row with the same text is skipped, because an insert would overwrite the first row's
    // score.
    for (const Record& grade : DM().ADODS_myd.all())
        if (!scores.contains(grade.text(QStringLiteral("客户评定"))))
            scores.insert(grade.text(QStringLiteral("客户评定")), grade.integer(QStringLiteral("对应分数")));
    return scores;
}

std::vector<Record> gradesOf(const QDate& first, const QDate& last)
{
    return DM().ADOQ_khdcmyd.all({{QStringLiteral("time1"), dateText(first)}, {QStringLiteral("time2"), dateText(last)}});
}

double average(qint64 hundredths)
{
    return static_cast<double>(hundredths) / 100.0;
}

// A name's running figures, kept in the order the names first appear.
struct Tally {
    QString name;
    qint64 total = 0;    // statistics: the sum of the scores
    qint64 count = 0;
    qint64 average = 0;  // ranking: the stored average, in hundredths
};

// Finds the tally of a name or appends an empty one, with the index holding positions in the
// vector. The returned reference is good only until the next call that appends, since push_back
// may move the elements; callers use it at once.
Tally& tallyOf(std::vector<Tally>& tallies, QHash<QString, size_t>& index, const QString& name)
{
    const auto at = index.constFind(name);
    if (at != index.constEnd())
        return tallies[*at];
    index.insert(name, tallies.size());
    tallies.push_back(Tally{name});
    return tallies.back();
}

// The score folded into the stored average: the first one as it is, then
// Round((n × average + score) × 100 / (n + 1)), from the stored two-decimal average.
void fold(Tally& t, qint64 score)
{
    // Rounding at each step can drift from the exact mean: a score of 1 followed by six scores of
    // 0 gives 100, 50, 33, 25, 20, 17 and 15, so 0.15 is stored, where 1 / 7 rounded once is 0.14.
    t.average = t.count == 0 ? 100 * score : DivideRoundingHalfEven(t.count * t.average + 100 * score, t.count + 1);
    ++t.count;
}

// numerator / denominator to a whole number, exactly, an exact half away from zero (denominator > 0).
qint64 divideRoundingHalfAway(qint64 numerator, qint64 denominator)
{
    // For a sum of 1 over 8 gradings the call is 100 / 8: quotient 12, remainder 4, and twice the
    // remainder reaches 8, so the result is 13. The remainder carries the numerator's sign, which
    // tells the direction to step.
    const qint64 quotient = numerator / denominator;  // truncated towards zero
    const qint64 remainder = numerator % denominator;
    const qint64 twice = 2 * (remainder < 0 ? -remainder : remainder);
    return twice >= denominator ? quotient + (remainder < 0 ? -1 : 1) : quotient;
}

} // namespace

QString SatisfactionRoleName(SatisfactionRole role)
{
    return QString::fromUtf8(kRoleNames[static_cast<int>(role)]);
}

QString SatisfactionRoleTitle(SatisfactionRole role)
{
    return role == SatisfactionRole::Overall ? QStringLiteral("影楼整体") : SatisfactionRoleName(role);
}

QString SatisfactionStatisticsSql(SatisfactionRole role)
{
    // The heading is one of the fixed titles above, never a typed text.
    return QStringLiteral("select [员工姓名] as [%1],[满意度总分],[服务次数],[满意度平均分] from [满意度统计]")
        .arg(SatisfactionRoleTitle(role));
}

void ClearSatisfactionResults()
{
    Transaction tx(DM().mainADOC);
    DM().remove(QStringLiteral("满意度统计"), {});
    DM().remove(QStringLiteral("个人评比"), {});
    DM().remove(QStringLiteral("部门评比"), {});
    tx.commit();
}

void RunSatisfactionStatistics(SatisfactionRole role, const QDate& first, const QDate& last)
{
    const QHash<QString, qint64> scores = gradeScores();
    const QString wanted = SatisfactionRoleName(role);
    std::vector<Tally> tallies;
    QHash<QString, size_t> index;
    for (const Record& row : gradesOf(first, last)) {
        if (row.text(QStringLiteral("职务")) != wanted)
            continue;
        Tally& t = tallyOf(tallies, index, row.text(QStringLiteral("员工姓名")));
        // A grade text without a score adds 0 to the total, yet the row is still counted below and
        // so lowers the mean.
        t.total += scores.value(row.text(QStringLiteral("满意度")), 0);
        ++t.count;
    }

    Transaction tx(DM().mainADOC);
    DM().remove(QStringLiteral("满意度统计"), {});
    // A tally exists only once a row was counted into it, so the count is at least 1 and the
    // division is defined. With no matching row the table simply stays empty.
    for (const Tally& t : tallies)
        DM().insert(QStringLiteral("满意度统计"), {{QStringLiteral("员工姓名"), t.name},
                                                  {QStringLiteral("满意度总分"), t.total},
                                                  {QStringLiteral("服务次数"), t.count},
                                                  {QStringLiteral("满意度平均分"), average(DivideRoundingHalfEven(100 * t.total, t.count))}});
    tx.commit();
}

QString RunSatisfactionRanking(const QDate& first, const QDate& last)
{
    const QHash<QString, qint64> scores = gradeScores();
    QHash<QString, QString> departments;
    // Remembers the department per name, so a person graded many times costs one staff query. A
    // name without a staff row is remembered under the studio-wide unit too.
    const auto departmentOf = [&departments](const QString& name) {
        const auto known = departments.constFind(name);
        if (known != departments.constEnd())
            return *known;
        const auto staff = DM().ADOQ_ygxmxx.first({{QStringLiteral("ygxm"), name}});
        const QString department = staff ? staff->text(QStringLiteral("所在部门")) : QStringLiteral("影楼整体");
        departments.insert(name, department);
        return department;
    };

    std::vector<Tally> people;
    std::vector<Tally> units;
    QHash<QString, size_t> personIndex;
    QHash<QString, size_t> unitIndex;
    qint64 count = 0;
    qint64 sum = 0;
    for (const Record& row : gradesOf(first, last)) {
        const qint64 score = scores.value(row.text(QStringLiteral("满意度")), 0);
        const QString name = row.text(QStringLiteral("员工姓名"));
        fold(tallyOf(people, personIndex, name), score);
        // The tally for the person is already updated here; people and units have separate vectors
        // and indexes, so the same text may be a name in both.
        fold(tallyOf(units, unitIndex, departmentOf(name)), score);
        ++count;
        // The studio's score comes from this plain sum and not from the folded averages, so their
        // step-by-step rounding does not enter it.
        sum += score;
    }

    Transaction tx(DM().mainADOC);
    DM().remove(QStringLiteral("个人评比"), {});
    DM().remove(QStringLiteral("部门评比"), {});
    for (const Tally& t : people)
        DM().insert(QStringLiteral("个人评比"), {{QStringLiteral("员工姓名"), t.name},
                                                {QStringLiteral("服务和效果感觉评定平均分"), average(t.average)},
                                                {QStringLiteral("服务次数"), t.count}});
    for (const Tally& t : units)
        DM().insert(QStringLiteral("部门评比"), {{QStringLiteral("部门名称"), t.name},
                                                {QStringLiteral("部门平均分"), average(t.average)},
                                                {QStringLiteral("服务次数"), t.count}});
    tx.commit();
    // The test for zero rows must come first, as the division needs a positive count.
    return count == 0 ? QStringLiteral("0") : HundredthsText(divideRoundingHalfAway(100 * sum, count));
}

qint64 DivideRoundingHalfEven(qint64 numerator, qint64 denominator)
{
    qint64 quotient = numerator / denominator;  // truncated towards zero
    const qint64 remainder = numerator % denominator;
    const qint64 twice = 2 * (remainder < 0 ? -remainder : remainder);
    const qint64 away = (remainder < 0) ? -1 : 1;
    // Past the half the quotient moves away from zero; on an exact half it moves only when odd. So
    // 25 / 2 stays 12, 75 / 2 becomes 38 and -3 / 2 becomes -2.
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        quotient += away;
    return quotient;
}

QString HundredthsText(qint64 hundredths)
{
    // The sign is taken off first and written separately: for -5 the whole part is 0, which could
    // not carry the minus.
    const qint64 whole = hundredths < 0 ? -hundredths : hundredths;
    return QStringLiteral("%1%2.%3")
        .arg(hundredths < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}

} // namespace pelm
