/*
 * Exercises the lists edited in the settings windows: requirement questions with their answers,
 * survey texts, satisfaction scores, customer origins and cancellation reasons. Some tests call
 * the save and delete functions directly. The window tests hand inWindow a lambda that types and
 * clicks as a user would, then compare the grids, the messages gathered in ui and the table rows
 * read back by SQL. The steps of a test share ui and db, so ui.messages is cleared before a step
 * that must stay silent, and ui.answers is filled before a click that asks for confirmation.
 */
#include "KhdcszForm.h"
#include "KydszForm.h"
#include "ListsFixture.h"
#include "MydszForm.h"
#include "PsxqszForm.h"
#include "SettingLists.h"
#include "TdyyszForm.h"
#include "TypeText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <ostream>
#include <string>

namespace pelm::test {
namespace {

// A Check that tests false means the write went through; one that tests true carries the refusal.
// That is why the helpers expect false.
class SettingLists : public ListsTest {
protected:
    // Hands back the key that the add writes through its pointer. The deletion test needs it to
    // tell apart two questions with the same text.
    qint64 addQuestion(const QString& q)
    {
        qint64 id = 0;
        EXPECT_FALSE(AddRequirementQuestion(q, &id));
        return id;
    }
    void addAnswer(const QString& q, const QString& a) { EXPECT_FALSE(AddRequirementAnswer(q, a)); }
    // Answers are looked up by the question's text, not by its number, so questions with equal
    // text share one set of answers. Sorting by 编号 lets a test compare the whole list in the order
    // the answers were added.
    QStringList answersOf(const QString& q)
    {
        return column(QStringLiteral("select [需求答案] from [需求答案] where [客户需求问题]=:q order by [编号]"), {{"q", q}});
    }
    // The table name is spliced into the statement because SQL cannot bind an identifier as a
    // parameter. Pass only literal names.
    int rows(const QString& table) { return int(number(QStringLiteral("select count(*) from [%1]").arg(table))); }
};

// ---------------------------------------------------------------- requirement questions and answers

TEST_F(SettingLists, DeletingAQuestionDeletesTheAnswersFiledUnderItsTextAndNothingElse)
{
    // Neither the padding nor the repeated text is refused, so the table now holds two rows for
    // this question.
    const qint64 first = addQuestion(QStringLiteral(" 外景地点 "));
    const qint64 twin = addQuestion(QStringLiteral("外景地点"));
    addQuestion(QStringLiteral("服装风格"));
    addAnswer(QStringLiteral("外景地点"), QStringLiteral("海边"));
    addAnswer(QStringLiteral("外景地点"), QStringLiteral(" 公园 "));
    addAnswer(QStringLiteral("服装风格"), QStringLiteral("中式"));
    EXPECT_EQ(answersOf(QStringLiteral("外景地点")), (QStringList{QStringLiteral("海边"), QStringLiteral("公园")}));

    // The two arguments do different work: the number picks the one question row to remove, the
    // text picks the answers. Here one of the twins goes, and both answers with it.
    DeleteRequirementQuestion(first, QStringLiteral("外景地点"));
    EXPECT_EQ(column(QStringLiteral("select [客户需求问题] from [需求问题] order by [编号]")),
              (QStringList{QStringLiteral("外景地点"), QStringLiteral("服装风格")}));
    EXPECT_TRUE(answersOf(QStringLiteral("外景地点")).isEmpty()) << "the twin question shares the deleted answers";
    EXPECT_EQ(answersOf(QStringLiteral("服装风格")), QStringList{QStringLiteral("中式")});
    // The list of texts cannot show which twin was deleted, as both read the same. Only the number
    // proves that the second one survived.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [需求问题] where [编号]=:id"), {{"id", twin}}), 1);
}

TEST_F(SettingLists, QuestionAndAnswerRefusalsWriteNothing)
{
    addQuestion(QStringLiteral("外景地点"));
    // Each case breaks one condition: no question chosen, a question that is not in the table, and
    // an answer of nothing but spaces. The last uses the stored question so that it gets past the
    // first check. The focus value is the name of the field to return to.
    struct Case {
        const char* question;
        const char* answer;
        QString message;
        const char* focus;
    } cases[] = {
        {"", "海边", ListText::ChooseQuestionFirst, "ComboBox1"},
        {"没有的问题", "海边", ListText::ChooseQuestionFirst, "ComboBox1"},
        {"外景地点", "  ", ListText::AnswerEmpty, "Edit2"},
    };
    for (const Case& c : cases) {
        const Check r = AddRequirementAnswer(QString::fromUtf8(c.question), QString::fromUtf8(c.answer));
        // The result is dereferenced on the next lines, so an unexpected success has to end the
        // test here.
        ASSERT_TRUE(r) << c.question;
        EXPECT_EQ(r->message, c.message);
        EXPECT_EQ(r->focus, QString::fromLatin1(c.focus));
        EXPECT_EQ(r->icon, Icon::Error);
    }
    const Check empty = AddRequirementQuestion(QStringLiteral("   "));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->message, ListText::QuestionEmpty);
    EXPECT_EQ(empty->focus, QStringLiteral("Edit1"));
    EXPECT_EQ(rows(QStringLiteral("需求答案")), 0);
    // The one row is the question added at the start; the blank one left nothing behind.
    EXPECT_EQ(rows(QStringLiteral("需求问题")), 1);
}

TEST_F(SettingLists, RequirementWindowAddsQuestionsThenAnswersOfTheChosenOne)
{
    addQuestion(QStringLiteral("服装风格"));
    addAnswer(QStringLiteral("服装风格"), QStringLiteral("中式"));
    inWindow<TpsxqszForm>(QStringLiteral("TpsxqszForm"), [&](TpsxqszForm* f) {
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 300);
        EXPECT_EQ(f->DBGrid2->model()->rowCount(), 0) << "the answers grid starts empty";

        typeText(f->Edit1, QStringLiteral("外景地点"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        typeText(f->Edit1, QStringLiteral("化妆要求"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        // A save empties the field, which is why the second question could be typed without
        // clearing the first.
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        EXPECT_EQ(shown(f->DBGrid1, 1),
                  (QStringList{QStringLiteral("服装风格"), QStringLiteral("外景地点"), QStringLiteral("化妆要求")}));

        // Turning the page refills the combo box but chooses nothing. With no question chosen, the
        // grid has no rows and an answer is refused.
        f->PageControl1->setCurrentIndex(1);
        EXPECT_EQ(f->ComboBox1->count(), 3) << "questions added on the first page are offered";
        EXPECT_EQ(f->ComboBox1->currentIndex(), -1);
        EXPECT_EQ(f->DBGrid2->model()->rowCount(), 0);
        // Typed once for two clicks: the refusal leaves the text in place, and the later click
        // saves it under the question chosen by then.
        typeText(f->Edit2, QStringLiteral("海边"));
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), ListText::ChooseQuestionFirst);

        // The entries follow the order of adding, so index 1 is 外景地点, which has no answers yet,
        // and index 0 is 服装风格 with 中式.
        f->ComboBox1->setCurrentIndex(1);
        EXPECT_EQ(f->DBGrid2->model()->rowCount(), 0);
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        EXPECT_EQ(shown(f->DBGrid2, 1), QStringList{QStringLiteral("海边")});
        EXPECT_TRUE(f->DBGrid2->isColumnHidden(2));
        f->ComboBox1->setCurrentIndex(0);
        EXPECT_EQ(shown(f->DBGrid2, 1), QStringList{QStringLiteral("中式")});
        // The earlier refusal is still in the list and would hide whether the delete spoke.
        ui.messages.clear();
        QTest::mouseClick(f->BitBtn5, Qt::LeftButton);  // an answer goes without a question
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(f->DBGrid2->model()->rowCount(), 0);

        f->PageControl1->setCurrentIndex(0);
        clickRow(f->DBGrid1, 1);
        // Replies are used up one per confirmation: the first click is cancelled, the second
        // deletes. The row stays selected in between, so it is not clicked again.
        ui.answers = {false, true};
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 3) << "Cancel keeps the question";
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), ListText::ConfirmDeleteQuestion);
        EXPECT_EQ(shown(f->DBGrid1, 1), (QStringList{QStringLiteral("服装风格"), QStringLiteral("化妆要求")}));
    });
    // 海边 was filed under the deleted question and has to be gone too.
    EXPECT_TRUE(answersOf(QStringLiteral("外景地点")).isEmpty());
    // The data sets belong to the data module, not to the window, so they must be closed when the
    // window is done.
    EXPECT_FALSE(db.dm().ADODS_xqwt.isOpen());
    EXPECT_FALSE(db.dm().ADOQ_xqda.isOpen());
}

// ---------------------------------------------------------------- survey item texts

TEST_F(SettingLists, SurveyItemTextsAreChangedInPlaceAndNoGroupChangesItsRowCount)
{
    inWindow<TkhdcszForm>(QStringLiteral("TkhdcszForm"), [&](TkhdcszForm* f) {
        // Position n in the three arrays belongs to tab n. The save buttons carry odd numbers: tab
        // 2 uses DBGrid3, Edit3 and BitBtn5.
        QTableView* grids[] = {f->DBGrid1, f->DBGrid2, f->DBGrid3, f->DBGrid4};
        QLineEdit* edits[] = {f->Edit1, f->Edit2, f->Edit3, f->Edit4};
        QPushButton* saves[] = {f->BitBtn1, f->BitBtn3, f->BitBtn5, f->BitBtn7};
        for (int n = 0; n < 4; ++n) {
            f->PageControl1->setCurrentIndex(n);
            // SurveyItemGroups must keep the order of the tabs, because n indexes both here and in
            // the table checks below.
            EXPECT_EQ(f->PageControl1->tabText(n), SurveyItemGroups()[size_t(n)].page);
            EXPECT_TRUE(grids[n]->isColumnHidden(0));
            EXPECT_EQ(grids[n]->columnWidth(1), 150);
            // Saving right after opening changes the first row.
            typeText(edits[n], QStringLiteral("首项%1").arg(n));
            QTest::mouseClick(saves[n], Qt::LeftButton);
            clickRow(grids[n], 2);
            EXPECT_EQ(edits[n]->text(), grids[n]->model()->index(2, 1).data().toString());
            edits[n]->clear();
            // The spaces are trimmed on saving, so the table should hold 第三项0 for the first tab.
            typeText(edits[n], QStringLiteral(" 第三项%1 ").arg(n));
            QTest::mouseClick(saves[n], Qt::LeftButton);
            // The refused blank must not reach the row: the third text is compared with its last
            // good value after the window closes.
            edits[n]->clear();
            QTest::mouseClick(saves[n], Qt::LeftButton);
            EXPECT_EQ(ui.lastText(), ListText::ItemEmpty);
            EXPECT_EQ(QApplication::focusWidget(), edits[n]);
        }
    });
    // Each of the four tabs makes two saves and one refused save. If saves spoke as well, there
    // would be twelve messages.
    EXPECT_EQ(ui.messages.size(), 4u) << "a save says nothing, only the refusals speak";
    for (int n = 0; n < 4; ++n) {
        const SurveyItemGroup& g = SurveyItemGroups()[size_t(n)];
        const QStringList texts = column(QStringLiteral("select [%1] from [%2] order by [编号]").arg(g.column, g.table));
        EXPECT_EQ(texts.size(), g.rows) << g.table.toStdString();
        EXPECT_EQ(texts.value(0), QStringLiteral("首项%1").arg(n));
        EXPECT_EQ(texts.value(2), QStringLiteral("第三项%1").arg(n));
    }
    // The counts are written out because the loop compares only with g.rows, which could change
    // together with the table.
    EXPECT_EQ(rows(QStringLiteral("入店原因")), 6);
    EXPECT_EQ(rows(QStringLiteral("比较影楼")), 12);
    EXPECT_EQ(rows(QStringLiteral("选择本店")), 5);
    EXPECT_EQ(rows(QStringLiteral("本店感觉")), 5);
    EXPECT_FALSE(db.dm().ADODS_bdgj.isOpen());
}

// ---------------------------------------------------------------- satisfaction grades

TEST_F(SettingLists, SatisfactionScoresChangeButNeitherTheGradesNorTheirNumber)
{
    // Read before the window opens, to compare with the names after the edits.
    const QStringList grades = column(QStringLiteral("select [客户评定] from [满意度] order by [编号]"));
    inWindow<TmydszForm>(QStringLiteral("TmydszForm"), [&](TmydszForm* f) {
        EXPECT_EQ(f->Edit1->text(), grades.value(0));
        EXPECT_EQ(f->Edit2->text(), QStringLiteral("100"));
        EXPECT_TRUE(f->Edit1->isReadOnly());
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 100);

        clickRow(f->DBGrid1, 3);
        EXPECT_EQ(f->Edit1->text(), grades.value(3));
        f->Edit2->clear();
        // What remains is -15, and a negative score is accepted.
        typeText(f->Edit2, QStringLiteral("-1a5"));  // the letter is swallowed
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(ui.messages.back().text, ListText::Saved);
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);

        clickRow(f->DBGrid1, 4);
        // An empty score is stored as 0, and the field shows the 0 after the save.
        f->Edit2->clear();
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(f->Edit2->text(), QStringLiteral("0"));

        clickRow(f->DBGrid1, 1);
        f->Edit2->clear();
        // Every character here gets past the key filter, so the text is only refused when the save
        // parses it. The row keeps its 80.
        typeText(f->Edit2, QStringLiteral("1-2"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(ui.messages.back().icon, Icon::Error);
        EXPECT_EQ(ui.lastText(), QStringLiteral("“1-2”不是有效的整数！"));
    });
    EXPECT_EQ(column(QStringLiteral("select [客户评定] from [满意度] order by [编号]")), grades);
    EXPECT_EQ(column(QStringLiteral("select [对应分数] from [满意度] order by [编号]")),
              (QStringList{QStringLiteral("100"), QStringLiteral("80"), QStringLiteral("60"), QStringLiteral("-15"),
                           QStringLiteral("0")}));
    EXPECT_FALSE(db.dm().ADODS_myd.isOpen());
}

// ---------------------------------------------------------------- customer origins, cancellation reasons

struct ChoiceWindow {
    const char* key;
    // Names both the table and the text column inside it.
    const char* table;
    QString emptyMessage;
    const char* name;  // the test's name suffix
};

// Failure messages name the window, not the struct's bytes.
void PrintTo(const ChoiceWindow& w, std::ostream* os)
{
    *os << w.key;
}

// Runs one test body for both windows. That works because each can be handled as a ChoiceListForm.
class ChoiceLists : public SettingLists, public ::testing::WithParamInterface<ChoiceWindow> {};

TEST_P(ChoiceLists, AddChangeAndDeleteEntriesWithoutEverOverwritingAnother)
{
    const QString key = QString::fromLatin1(GetParam().key);
    const QString table = QString::fromUtf8(GetParam().table);
    auto entries = [&] { return column(QStringLiteral("select [%1] from [%1] order by [编号]").arg(table)); };
    inWindow<ChoiceListForm>(key, [&](ChoiceListForm* f) {
        // AddMode decides what the next save does: 1 adds a row, 0 changes the row that was
        // clicked.
        EXPECT_EQ(f->AddMode, 1);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 130);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);  // 修改 on an empty list: nothing
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        EXPECT_EQ(f->AddMode, 1);

        typeText(f->Edit1, QStringLiteral(" 本市 "));
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), ListText::Saved);
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        // Equal entries are allowed. The change below is made to the second 本市 and must leave the
        // first alone, so it cannot go by text.
        typeText(f->Edit1, QStringLiteral("本市"));
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        typeText(f->Edit1, QStringLiteral("外地"));
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        EXPECT_EQ(entries(), (QStringList{QStringLiteral("本市"), QStringLiteral("本市"), QStringLiteral("外地")}));

        clickRow(f->DBGrid1, 1);
        EXPECT_EQ(f->AddMode, 0);
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("本市"));
        f->Edit1->setText(QStringLiteral("邻市"));
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("邻市")) << "a change keeps the field";
        EXPECT_EQ(entries(), (QStringList{QStringLiteral("本市"), QStringLiteral("邻市"), QStringLiteral("外地")}));

        // Deleting the entry being changed, then saving, must not land on the row that took its place.
        ui.messages.clear();
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        EXPECT_TRUE(ui.messages.empty()) << "no confirmation";
        // The field still holds a valid text, so the error that follows comes from the missing row
        // and not from a blank.
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("邻市"));
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        EXPECT_EQ(ui.messages.back().icon, Icon::Error);
        EXPECT_EQ(entries(), (QStringList{QStringLiteral("本市"), QStringLiteral("外地")}));

        // Going back to adding also empties the field, so the next save is refused as blank.
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(f->AddMode, 1);
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), GetParam().emptyMessage);
        EXPECT_EQ(QApplication::focusWidget(), f->Edit1);
    });
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("本市"), QStringLiteral("外地")}));
}

// The name suffix is separate from the table because test names may hold only ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(OriginsAndReasons, ChoiceLists,
                         ::testing::Values(ChoiceWindow{"TkydszForm", "客源地", ListText::OriginEmpty, "CustomerOrigins"},
                                           ChoiceWindow{"TtdyyszForm", "退单原因", ListText::ReasonEmpty,
                                                        "CancellationReasons"}),
                         [](const ::testing::TestParamInfo<ChoiceWindow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace pelm::test
