/*
 * Checks how customers' grades become scores: the statistics for one role, the ranking of persons
 * and departments, and the rounding both depend on. Each test writes grades with the fixture's
 * helper, runs a calculation over a span of days and reads the result tables back as text. The
 * calculations replace what an earlier run left in those tables, so several runs can follow each
 * other in one test. Expected averages are worked out from the grade scale, where 很满意 is 100, 满意
 * 70, 一般 40 and 很不满意 -20, until a test changes a score.
 */
#include "EntryKit.h"
#include "MembersFixture.h"
#include "MydtjForm.h"
#include "SatisfactionStatistics.h"
#include "WidgetReads.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace pelm::test {
namespace {

// Reads a result table into a map keyed by its first column. The map sorts by name and keeps one
// row per name, so neither the table's row order nor a repeated name shows up in these checks.
class SatisfactionStatistics : public SatisfactionGradesTest {
protected:
    // name -> the row's other columns as text, in table order.
    std::map<QString, QStringList> table(const QString& name)
    {
        std::map<QString, QStringList> out;
        for (const Record& r : db.dm().allOf(QStringLiteral("select * from [%1]").arg(name))) {
            QStringList cells;
            // Starts at 1 because column 0 becomes the key.
            for (int i = 1; i < r.fieldNames().size(); ++i)
                cells << r.field(r.fieldNames()[i]).asString();
            out[r.text(r.fieldNames()[0])] = cells;
        }
        return out;
    }

    // The span most calculations here use. Both end days count, and grades written without a date
    // fall inside it.
    const QDate june1{2026, 6, 1};
    const QDate june15{2026, 6, 15};
};

TEST_F(SatisfactionStatistics, DivisionRoundsHalvesToTheEvenHundredth)
{
    // Numerators are whole hundredths, so 17000 / 2 = 8500 is 170.00 / 2 = 85.00. The exact halves
    // are the telling cases: 100 / 8 = 12.5 goes down to the even 12, while 300 / 8 = 37.5 goes up
    // to the even 38. Negative values mirror them. Thirds are no halves and round to the nearest.
    const struct {
        qint64 numerator, denominator, rounded;
    } cases[] = {{17000, 2, 8500}, {100, 8, 12}, {300, 8, 38}, {-100, 8, -12}, {-300, 8, -38},
                 {200, 3, 67}, {100, 3, 33}, {-200, 3, -67}, {0, 5, 0}, {21000, 3, 7000}};
    for (const auto& c : cases)
        EXPECT_EQ(DivideRoundingHalfEven(c.numerator, c.denominator), c.rounded) << c.numerator << "/" << c.denominator;
    EXPECT_EQ(HundredthsText(8500), QStringLiteral("85.00"));
    EXPECT_EQ(HundredthsText(12), QStringLiteral("0.12"));
    // Below one whole unit the integer part is 0 and has no sign of its own, so the minus must be
    // kept separately.
    EXPECT_EQ(HundredthsText(-5), QStringLiteral("-0.05"));
    EXPECT_EQ(HundredthsText(-2000), QStringLiteral("-20.00"));
}

TEST_F(SatisfactionStatistics, TheStatisticsTotalOneRolesScoresPerNameAndAverageOnce)
{
    grades(QStringLiteral("摄影师"), QStringLiteral("王强"), {QStringLiteral("很满意"), QStringLiteral("满意")});
    // The same name under another role must not add to the photographer's total.
    grades(QStringLiteral("化妆师"), QStringLiteral("王强"), {QStringLiteral("很满意")});         // another role
    grades(QStringLiteral("摄影师"), QStringLiteral("王强"), {QStringLiteral("很满意")}, QStringLiteral("2026-05-31"));  // before
    grades(QStringLiteral("摄影师"), QStringLiteral("王强"), {QStringLiteral("很满意")}, QStringLiteral("2026-06-16"));  // after
    grades(QStringLiteral("摄影师"), QStringLiteral("李明"), {QStringLiteral("很不满意")}, QStringLiteral("2026-06-01"));
    RunSatisfactionStatistics(SatisfactionRole::Photographer, june1, june15);
    auto rows = table(QStringLiteral("满意度统计"));
    // The size is checked before the rows are read, because operator[] on the map adds an empty
    // entry for a missing name.
    EXPECT_EQ(rows.size(), 2u);
    // Columns are total, number of grades and average: 100 + 70 = 170 over 2 gives 85. The grades
    // from 31 May and 16 June are outside the span.
    EXPECT_EQ(rows[QStringLiteral("王强")], (QStringList{QStringLiteral("170"), QStringLiteral("2"), QStringLiteral("85")}));
    EXPECT_EQ(rows[QStringLiteral("李明")], (QStringList{QStringLiteral("-20"), QStringLiteral("1"), QStringLiteral("-20")}));

    // A further 40; a grade text the scale no longer has scores 0 and still counts.
    grades(QStringLiteral("摄影师"), QStringLiteral("王强"), {QStringLiteral("一般")});
    grades(QStringLiteral("摄影师"), QStringLiteral("李明"), {QStringLiteral("旧的评语")}, QStringLiteral("2026-06-15"));
    RunSatisfactionStatistics(SatisfactionRole::Photographer, june1, june15);
    rows = table(QStringLiteral("满意度统计"));
    // 170 + 40 = 210 over 3 gives 70. For 李明 the unknown grade adds 0 but raises the count, so -20
    // over 2 gives -10.
    EXPECT_EQ(rows[QStringLiteral("王强")], (QStringList{QStringLiteral("210"), QStringLiteral("3"), QStringLiteral("70")}));
    EXPECT_EQ(rows[QStringLiteral("李明")], (QStringList{QStringLiteral("-20"), QStringLiteral("2"), QStringLiteral("-10")}));

    // 1 point over 8 gradings: 0.125 rounds to the even 0.12.
    db.exec(QStringLiteral("update [满意度] set [对应分数]=1 where [客户评定]='不满意'"));
    grades(QStringLiteral("门市"), QStringLiteral("赵敏"), {QStringLiteral("不满意")});
    // Seven grades that are not in the scale add nothing to the total but bring the count to 8,
    // which makes 1 / 8 an exact half of a hundredth.
    for (int i = 0; i < 7; ++i)
        grades(QStringLiteral("门市"), QStringLiteral("赵敏"), {QStringLiteral("无此评定")});
    grades(QStringLiteral("门市"), QString(), {QStringLiteral("满意")});  // an order without its clerk
    RunSatisfactionStatistics(SatisfactionRole::Counter, june1, june15);
    rows = table(QStringLiteral("满意度统计"));
    EXPECT_EQ(rows.size(), 2u) << "only the counter's grades are left";
    EXPECT_EQ(rows[QStringLiteral("赵敏")], (QStringList{QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("0.12")}));
    // Grades without a name are not dropped; they form a row of their own under the empty name.
    EXPECT_EQ(rows[QString()], (QStringList{QStringLiteral("70"), QStringLiteral("1"), QStringLiteral("70")}));

    // No grade was given for the role Overall in this test, so the run must leave the table empty,
    // with the counter's rows from the run before removed.
    RunSatisfactionStatistics(SatisfactionRole::Overall, june1, june15);
    EXPECT_TRUE(table(QStringLiteral("满意度统计")).empty());
}

TEST_F(SatisfactionStatistics, TheRankingFoldsEveryRoleIntoPersonsAndDepartments)
{
    addStaff(QStringLiteral("王强"));
    addStaff(QStringLiteral("李明"));
    // Puts both staff members in one department, so their grades meet in a single department row.
    db.exec(QStringLiteral("update [员工信息] set [所在部门]='摄影部'"));
    grades(QStringLiteral("摄影师"), QStringLiteral("王强"), {QStringLiteral("很满意")});
    grades(QStringLiteral("化妆师"), QStringLiteral("王强"), {QStringLiteral("满意")});
    grades(QStringLiteral("摄影助理"), QStringLiteral("李明"), {QStringLiteral("一般")});
    grades(QStringLiteral("整体"), QStringLiteral("整体"), {QStringLiteral("满意")});
    grades(QStringLiteral("摄影助理"), QString(), {QStringLiteral("一般")});
    grades(QStringLiteral("门市"), QStringLiteral("没有档案"), {QStringLiteral("很满意")}, QStringLiteral("2026-06-15"));
    // One day past the end of the span. If it were counted, the studio's score would be 520 over 7
    // and not 70.00.
    grades(QStringLiteral("门市"), QStringLiteral("没有档案"), {QStringLiteral("很满意")}, QStringLiteral("2026-06-16"));

    EXPECT_EQ(RunSatisfactionRanking(june1, june15), QStringLiteral("70.00"));  // 420 over 6
    auto people = table(QStringLiteral("个人评比"));
    EXPECT_EQ(people.size(), 5u);
    // The two roles of 王强 are joined under the name: (100 + 70) / 2 = 85.
    EXPECT_EQ(people[QStringLiteral("王强")], (QStringList{QStringLiteral("85"), QStringLiteral("2")}));
    EXPECT_EQ(people[QStringLiteral("整体")], (QStringList{QStringLiteral("70"), QStringLiteral("1")}));
    EXPECT_EQ(people[QString()], (QStringList{QStringLiteral("40"), QStringLiteral("1")}));
    auto departments = table(QStringLiteral("部门评比"));
    EXPECT_EQ(departments.size(), 2u);
    // 摄影部 gathers 100 and 70 from 王强 and 40 from 李明: 210 over 3 gives 70.
    EXPECT_EQ(departments[QStringLiteral("摄影部")], (QStringList{QStringLiteral("70"), QStringLiteral("3")}));
    // 整体, the empty name and the name without a staff row: 70, 40, 100.
    EXPECT_EQ(departments[QStringLiteral("影楼整体")], (QStringList{QStringLiteral("70"), QStringLiteral("3")}));

    // The ranking folds each score into the stored two-decimal average; the statistics divide once.
    db.exec(QStringLiteral("delete from [客户调查满意度]"));
    // The order of these grades matters, because each step of the ranking rounds the running
    // average. After 100 four times and 70 it is 94; with the 0 it is 470 / 6, stored as 78.33;
    // with 40 it is (78.33 × 6 + 40) / 7 = 72.854, stored as 72.85. Dividing once gives 510 / 7 =
    // 72.857, hence 72.86.
    grades(QStringLiteral("摄影师"), QStringLiteral("王强"),
           {QStringLiteral("很满意"), QStringLiteral("很满意"), QStringLiteral("很满意"), QStringLiteral("很满意"),
            QStringLiteral("满意"), QStringLiteral("已删除的评定"), QStringLiteral("一般")});
    EXPECT_EQ(RunSatisfactionRanking(june1, june15), QStringLiteral("72.86"));
    EXPECT_EQ(table(QStringLiteral("个人评比"))[QStringLiteral("王强")], (QStringList{QStringLiteral("72.85"), QStringLiteral("7")}));
    RunSatisfactionStatistics(SatisfactionRole::Photographer, june1, june15);
    EXPECT_EQ(table(QStringLiteral("满意度统计"))[QStringLiteral("王强")],
              (QStringList{QStringLiteral("510"), QStringLiteral("7"), QStringLiteral("72.86")}));

    // Days without grades: empty tables and "0".
    EXPECT_EQ(RunSatisfactionRanking(QDate(2026, 7, 1), QDate(2026, 7, 31)), QStringLiteral("0"));
    // The earlier runs filled both tables, so finding them empty shows that a span without grades
    // clears them too.
    EXPECT_TRUE(table(QStringLiteral("个人评比")).empty());
    EXPECT_TRUE(table(QStringLiteral("部门评比")).empty());
}

// The studio's score is shown as every "0.00" figure is, an exact half away from zero; the averages
// stored for a person and a department keep the half to the even hundredth.
TEST_F(SatisfactionStatistics, TheStudioScoreRoundsHalvesAsShownFiguresDoWhileStoredAveragesGoToEven)
{
    db.exec(QStringLiteral("update [满意度] set [对应分数]=1 where [客户评定]='不满意'"));
    db.exec(QStringLiteral("update [满意度] set [对应分数]=-1 where [客户评定]='很不满意'"));
    const struct {
        const char* last;  // after seven grades that score 0
        QString shown, stored;
    } cases[] = {{"不满意", QStringLiteral("0.13"), QStringLiteral("0.12")},
                 {"很不满意", QStringLiteral("-0.13"), QStringLiteral("-0.12")}};
    for (const auto& c : cases) {
        // Each case starts without grades, so the count stays at 8 and the first case's score does
        // not enter the second.
        db.exec(QStringLiteral("delete from [客户调查满意度]"));
        // The zeros come first, so the running average is exactly 0 before the last grade. That
        // one step then yields 1 / 8 = 0.125 with no earlier rounding in it: 0.13 when shown, 0.12
        // when stored.
        for (int i = 0; i < 7; ++i)
            grades(QStringLiteral("门市"), QStringLiteral("赵敏"), {QStringLiteral("无此评定")});
        grades(QStringLiteral("门市"), QStringLiteral("赵敏"), {QString::fromUtf8(c.last)});
        EXPECT_EQ(RunSatisfactionRanking(june1, june15), c.shown) << c.last;
        EXPECT_EQ(table(QStringLiteral("个人评比"))[QStringLiteral("赵敏")], (QStringList{c.stored, QStringLiteral("8")})) << c.last;
        // 赵敏 has no staff row here, so the grades count for the studio-wide department.
        EXPECT_EQ(table(QStringLiteral("部门评比"))[QStringLiteral("影楼整体")], (QStringList{c.stored, QStringLiteral("8")})) << c.last;
    }
}

} // namespace
} // namespace pelm::test
