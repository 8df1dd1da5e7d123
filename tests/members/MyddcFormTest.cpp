#include "MembersFixture.h"
#include "MyddcForm.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace pelm::test {
namespace {

class SatisfactionSurveyWindow : public MembersTest {
protected:
    void TearDown() override
    {
        destroyWindows();
        MembersTest::TearDown();
    }
    // Opens the survey for the staff, clicks the buttons (0-based, five per group), types the comment
    // and saves; returns whether the window closed.
    bool survey(const SurveyStaff& staff, const std::vector<int>& clicks, const QString& comment = {})
    {
        bool closed = false;
        ui.onModal[QStringLiteral("TmyddcForm")] = [&](QDialog* d) {
            auto* w = static_cast<TmyddcForm*>(d);
            w->show();
            QApplication::processEvents();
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
        for (const Record& r : db.dm().allOf(QStringLiteral("select * from [客户调查满意度] order by rowid")))
            out.push_back({r.text("调查时间"), r.text("职务"), r.text("员工姓名"), r.text("满意度")});
        return out;
    }
    const SurveyStaff staff{QStringLiteral("赵摄影"), QString(), QStringLiteral("小吴"), QString()};
};

TEST_F(SatisfactionSurveyWindow, EachGradedGroupWritesOneRowAndTheThanksAlwaysFollow)
{
    const QString day = QStringLiteral("2026-06-15");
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
        db.exec(QStringLiteral("delete from [客户调查满意度]"));
        db.exec(QStringLiteral("delete from [客户调查意见建议]"));
        ui.messages.clear();
        EXPECT_TRUE(survey(staff, c.clicks, QString::fromUtf8(c.comment)));
        std::vector<QStringList> expected;
        for (const QStringList& r : c.rows)
            expected.push_back(r);
        EXPECT_EQ(gradeRows(), expected);
        EXPECT_EQ(count(QStringLiteral("客户调查意见建议")), c.comments);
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
    TmyddcForm::OpenSurvey(staff);
    TmyddcForm::OpenSurvey(staff);
    EXPECT_EQ(count(QStringLiteral("客户调查满意度")), 1);
    EXPECT_EQ(count(QStringLiteral("客户调查意见建议")), 0);
}

} // namespace
} // namespace pelm::test
