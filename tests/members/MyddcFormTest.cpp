/*
 * Tests the satisfaction survey from three sides: through its window with clicked buttons, through
 * openTarget with an order window behind it, and through the save and lookup functions without a
 * window. The window part scripts a handler in ui.onModal, which must be in place before the
 * survey opens because it acts while the dialog is up. Results are then read back from two tables,
 * one for grades and one for comments. The buttons form one flat list of five groups with five
 * choices each, so most cases are written as indexes into it.
 */
#include "MembersFixture.h"
#include "MembersWindows.h"
#include "MyddcForm.h"
#include "OrderContext.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <initializer_list>

namespace pelm::test {
namespace {

// A window showing a loaded order, as the pickup window does when it opens the survey by its key.
class OrderWindow : public QDialog, public LoadedOrderWindow {
public:
    explicit OrderWindow(const QString& customerNo) : customerNo_(customerNo) {}
    QString LoadedCustomerNo() const override { return customerNo_; }
    QString LoadedCardText() const override { return QString(); }

private:
    QString customerNo_;
};

class SatisfactionSurveyWindow : public MemberWindowTest {
protected:
    // Opens the survey for the staff, clicks the buttons (0-based, five per group), types the comment
    // and saves; returns whether the window closed.
    bool survey(const SurveyStaff& staff, const std::vector<int>& clicks, const QString& comment = {})
    {
        // Stays false if the handler never runs, so a survey that does not open counts as not
        // closed. The handler refers to locals of this call and remains in ui.onModal afterwards;
        // a later opening needs a handler of its own first.
        bool closed = false;
        ui.onModal[QStringLiteral("TmyddcForm")] = [&](QDialog* d) {
            auto* w = static_cast<TmyddcForm*>(d);
            w->show();
            QApplication::processEvents();
            // The index is group * 5 + choice: 16 is group 3, choice 1, the counter clerk graded
            // 满意. Clicks run in the given order, so a later one in the same group replaces the
            // earlier.
            for (int n : clicks)
                w->RadioButtons[static_cast<size_t>(n)]->click();
            w->Memo1->setPlainText(comment);
            w->BitBtn1->click();
            closed = !w->isVisible();
            return w->result();
        };
        TmyddcForm::OpenSurvey(staff);
        return closed;
    }
    std::vector<QStringList> gradeRows()
    {
        std::vector<QStringList> out;
        // Ordering by rowid gives the order of insertion, which lets the tests check the sequence
        // of the groups as well as their content.
        for (const Record& r : db.dm().allOf(QStringLiteral("select * from [客户调查满意度] order by rowid")))
            out.push_back({r.text("调查时间"), r.text("职务"), r.text("员工姓名"), r.text("满意度")});
        return out;
    }
    // The assistant and the counter clerk are left empty on purpose, so the cases can grade a role
    // that has no name.
    const SurveyStaff staff{QStringLiteral("赵摄影"), QString(), QStringLiteral("小吴"), QString()};

    static QString u8(const char* s) { return QString::fromUtf8(s); }
    int rows(const char* table) { return static_cast<int>(count(u8(table))); }
    // An order row of the card with its counter clerk.
    void addOrder(const char* no, const char* card, const char* clerk = "王芳")
    {
        // This shorter addOrder hides the one in MembersTest, which the tests here could reach
        // only by its qualified name. It adds the clerk column that the staff lookup reads.
        db.dm().insert(u8("摄影流程"), {{u8("客户编号"), u8(no)}, {u8("会员编号"), u8(card)}, {u8("制单人"), u8(clerk)}});
    }
    void addShootStaff(const char* no, const char* photographer)
    {
        db.dm().insert(u8("拍照服务人员"), {{u8("客户编号"), u8(no)}, {u8("摄影师"), u8(photographer)},
                                            {u8("摄影助理"), u8("小周")}, {u8("化妆师"), u8("小吴")}});
    }
};

// Adds nothing to its base; the separate type gives the tests that call the functions directly a
// suite name of their own.
class SatisfactionSurveyRules : public SatisfactionSurveyWindow {};

TEST_F(SatisfactionSurveyWindow, EachGradedGroupWritesOneRowAndTheThanksAlwaysFollow)
{
    // OpenSurvey receives no date, so this has to be the day the survey takes from the pinned
    // clock.
    const QString day = QStringLiteral("2026-06-15");
    // Clicks and rows belong together by index. In {5, 7, 22}, 5 and 7 both fall in group 1, where
    // 7 wins with choice 2, 一般; 22 is group 4, choice 2, the overall 一般. Ungraded groups leave no
    // row, while a graded group without a name does.
    const struct {
        const char* what;
        std::vector<int> clicks;
        const char* comment;
        std::vector<QStringList> rows;
        int comments;
    } cases[] = {
        {"only the overall impression", {21}, "", {{day, "整体", "整体", "满意"}}, 0},
        {"an assistant without a name, the last choice of a group counts",
         {5, 7, 22},
         "",
         {{day, "摄影助理", "", "一般"}, {day, "整体", "整体", "一般"}},
         0},
        {"a counter clerk the order did not have, and every other group",
         {0, 10, 16, 24},
         "  拍得很好，\n化妆师很细心。 \n",
         {{day, "摄影师", "赵摄影", "非常满意"}, {day, "化妆师", "小吴", "非常满意"}, {day, "门市", "", "满意"},
          {day, "整体", "整体", "很不满意"}},
         1},
        {"a comment of blanks and line breaks", {1}, " \n \r\n\t ", {{day, "摄影师", "赵摄影", "满意"}}, 0},
        {"nothing chosen", {}, "", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database and one message list, so both are emptied first; otherwise
        // the exact comparisons below would count earlier cases.
        db.exec(QStringLiteral("delete from [客户调查满意度]"));
        db.exec(QStringLiteral("delete from [客户调查意见建议]"));
        ui.messages.clear();
        EXPECT_TRUE(survey(staff, c.clicks, QString::fromUtf8(c.comment)));
        std::vector<QStringList> expected;
        for (const QStringList& r : c.rows)
            expected.push_back(r);
        EXPECT_EQ(gradeRows(), expected);
        EXPECT_EQ(count(QStringLiteral("客户调查意见建议")), c.comments);
        // Blanks and line breaks are cut at both ends, but the break between the two sentences
        // stays.
        if (c.comments) {
            EXPECT_EQ(text(QStringLiteral("select [意见建议] from [客户调查意见建议]")), QStringLiteral("拍得很好，\n化妆师很细心。"));
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, QStringLiteral("感谢您的调查配合！"));
        EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
    }
}

TEST_F(SatisfactionSurveyWindow, TheGroupsShowTheNamesAndTheGradesAsStored)
{
    // Qt reads a single '&' in a button text as a shortcut mark. The caption therefore needs it
    // doubled, while the saved grade must keep the one stored here.
    db.exec(QStringLiteral("update [满意度] set [客户评定]='好&满意' where [客户评定]='满意'"));
    ui.onModal[QStringLiteral("TmyddcForm")] = [](QDialog* d) {
        auto* w = static_cast<TmyddcForm*>(d);
        EXPECT_EQ(w->GroupBoxes[0]->title(), QStringLiteral("摄影师：赵摄影"));
        EXPECT_EQ(w->GroupBoxes[1]->title(), QStringLiteral("摄影助理："));
        EXPECT_EQ(w->GroupBoxes[3]->title(), QStringLiteral("门市："));
        for (int g = 0; g < 5; ++g)
            EXPECT_EQ(w->RadioButtons[static_cast<size_t>(g * 5 + 4)]->text(), QStringLiteral("很不满意"));
        EXPECT_EQ(w->RadioButtons[1]->text(), QStringLiteral("好&&满意"));  // shown with its '&', not as a shortcut
        w->RadioButtons[1]->setChecked(true);
        w->BitBtn1Click();
        return w->result();
    };
    TmyddcForm::OpenSurvey(staff);
    EXPECT_EQ(text(QStringLiteral("select [满意度] from [客户调查满意度]")), QStringLiteral("好&满意"));

    // "关闭" writes nothing; the next opening starts with nothing chosen.
    ui.onModal[QStringLiteral("TmyddcForm")] = [](QDialog* d) {
        auto* w = static_cast<TmyddcForm*>(d);
        for (QRadioButton* b : w->RadioButtons)
            EXPECT_FALSE(b->isChecked());
        EXPECT_TRUE(w->Memo1->toPlainText().isEmpty());
        w->RadioButtons[20]->setChecked(true);
        w->Memo1->setPlainText(QStringLiteral("不写了"));
        w->BitBtn2->click();
        return w->result();
    };
    // Opened twice with the same handler: the first opening follows a saved survey, the second one
    // closed with a button chosen and a comment typed. Both must start empty, and the count of 1
    // below is the row saved earlier.
    TmyddcForm::OpenSurvey(staff);
    TmyddcForm::OpenSurvey(staff);
    EXPECT_EQ(count(QStringLiteral("客户调查满意度")), 1);
    EXPECT_EQ(count(QStringLiteral("客户调查意见建议")), 0);
}

// Opened by its key from the pickup window: the survey of the order that window has loaded.
TEST_F(SatisfactionSurveyWindow, TheSurveyWritesTheChosenGradesAndThanks)
{
    ui.onModal[u8("TmyddcForm")] = [this](QDialog* d) {
        auto* survey = static_cast<TmyddcForm*>(d);
        EXPECT_EQ(survey->GroupBoxes[0]->title(), u8("摄影师：赵摄影"));
        EXPECT_EQ(survey->GroupBoxes[3]->title(), u8("门市：王芳"));
        EXPECT_EQ(survey->RadioButtons[22]->text(), u8("一般"));
        survey->RadioButtons[1]->setChecked(true);   // the photographer: 满意
        survey->RadioButtons[20]->setChecked(true);  // overall: 非常满意
        survey->Memo1->setPlainText(u8(" 很好 "));
        QTest::mouseClick(survey->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), u8("感谢您的调查配合！"));
        return survey->result();
    };
    addOrder("KH5", "C8");
    addShootStaff("KH5", "赵摄影");
    // The blanks around the number are deliberate; the survey must still find order KH5.
    OrderWindow pickup(u8(" KH5 "));
    openTarget(u8("TmyddcForm"), &pickup);
    const auto grades = db.dm().allOf(u8("select * from [客户调查满意度] order by rowid"));
    ASSERT_EQ(grades.size(), 2u);
    EXPECT_EQ(grades[0].text(u8("职务")), u8("摄影师"));
    EXPECT_EQ(grades[0].text(u8("员工姓名")), u8("赵摄影"));
    EXPECT_EQ(grades[0].text(u8("满意度")), u8("满意"));
    EXPECT_EQ(grades[1].text(u8("员工姓名")), u8("整体"));
    EXPECT_EQ(rows("客户调查意见建议"), 1);
    EXPECT_EQ(text(u8("select [意见建议] from [客户调查意见建议]")), u8("很好"));

    // Opened again: nothing chosen, no comment.
    myddcForm()->Prepare(SurveyStaff{});
    for (QRadioButton* b : myddcForm()->RadioButtons)
        EXPECT_FALSE(b->isChecked());
    // The title had shown 小周 before; empty staff must remove the name and keep the role.
    EXPECT_EQ(myddcForm()->GroupBoxes[1]->title(), u8("摄影助理："));
}

// An order without shoot staff, or no loaded order at all, is told so over the window it came from.
TEST_F(SatisfactionSurveyWindow, WithoutShootStaffTheKeySaysSoAndOpensNothing)
{
    addOrder("KH6", "C6");
    OrderWindow noStaff(u8("KH6"));
    // The first window has an order but no shoot staff row, the second case has no window at all.
    // Both must end in the same message.
    for (QWidget* from : std::initializer_list<QWidget*>{&noStaff, nullptr}) {
        SCOPED_TRACE(from ? "an order without shoot staff" : "no order window");
        ui.messages.clear();
        openTarget(u8("TmyddcForm"), from);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, SurveyText::NoShootStaff);
        EXPECT_TRUE(ui.modalsShown.empty());
    }
}

TEST_F(SatisfactionSurveyRules, TheSurveySavesOneRowPerGradedGroupAndATrimmedComment)
{
    SaveSatisfactionSurvey(QDate(2026, 6, 15),
                           {{u8("摄影助理"), QString(), u8("满意")}, {u8("整体"), u8("整体"), u8("非常满意")}},
                           u8("  拍得很好\n"));
    const auto grades = db.dm().allOf(u8("select * from [客户调查满意度] order by rowid"));
    ASSERT_EQ(grades.size(), 2u);
    EXPECT_EQ(grades[0].text(u8("员工姓名")), QString());
    EXPECT_EQ(grades[1].text(u8("职务")), u8("整体"));
    EXPECT_EQ(grades[1].text(u8("调查时间")), u8("2026-06-15"));
    const auto comment = db.dm().firstOf(u8("select [意见建议] from [客户调查意见建议]"));
    ASSERT_TRUE(comment);
    EXPECT_EQ(comment->text(u8("意见建议")), u8("拍得很好"));

    // No grades and a comment of mere whitespace add nothing, so the counts stay at the 1 and 2 of
    // the first save.
    SaveSatisfactionSurvey(QDate(2026, 6, 15), {}, u8(" \n\r\t "));
    EXPECT_EQ(rows("客户调查意见建议"), 1);
    EXPECT_EQ(rows("客户调查满意度"), 2);
}

TEST_F(SatisfactionSurveyRules, TheSurveyNeedsTheShootStaffAndTakesTheCounterClerkFromTheOrder)
{
    addOrder("KH1", "C1");
    // An order row alone is not enough; the lookup gives a result once the shoot staff row exists.
    EXPECT_FALSE(SurveyStaffOfOrder(u8("KH1")));
    addShootStaff("KH1", "赵摄影");
    const auto staff = SurveyStaffOfOrder(u8("KH1"));
    ASSERT_TRUE(staff);
    EXPECT_EQ(staff->photographer, u8("赵摄影"));
    EXPECT_EQ(staff->assistant, u8("小周"));
    EXPECT_EQ(staff->makeupArtist, u8("小吴"));
    EXPECT_EQ(staff->counterClerk, u8("王芳"));
    // The reverse case: shoot staff without an order row still gives a result, with an empty
    // counter clerk.
    addShootStaff("KH9", "钱摄影");
    const auto withoutOrder = SurveyStaffOfOrder(u8("KH9"));
    ASSERT_TRUE(withoutOrder);
    EXPECT_EQ(withoutOrder->counterClerk, QString());
}

} // namespace
} // namespace pelm::test
