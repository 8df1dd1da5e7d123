/*
 * Drives the walk-in window through its controls and checks the rows it writes to [值柜], the memo
 * it builds from the studio boxes, and what is left in the entry after a save and at a new
 * opening. Typing and clicking happen inside a callback given to inWindow, and the stored rows are
 * then read through walkins(). The visitor count depends on the pinned clock and the box captions
 * on [比较影楼], so tests that vary these do so before they open the window.
 */
#include "EntryKit.h"
#include "FrontdeskFixture.h"
#include "TypeText.h"
#include "WalkinRegister.h"
#include "ZgForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pelm::test {
namespace {

// Starts each test on 2024-05-06 with a studio name for the welcome line and two clerks, the
// second being 李静, who is picked by index 1 later.
class WalkinRegister : public FrontdeskTest {
protected:
    void SetUp() override
    {
        FrontdeskTest::SetUp();
        ui.pinClock(QDateTime(QDate(2024, 5, 6), QTime(15, 30)));
        StudioName = QStringLiteral("爱尚婚纱摄影");
        addStaff(QStringLiteral("王芳"));
        addStaff(QStringLiteral("李静"));
    }
    // Ordered by number, so rows come back in the order they were inserted.
    std::vector<Record> walkins() { return DM().allOf(QStringLiteral("select * from [值柜] order by [编号]")); }
    // Reads the captions straight from the table with no upper limit, so the expected texts do not
    // come from the function under test.
    QStringList seedCaptions() { return column(QStringLiteral("select [比较过的影楼] from [比较影楼] order by [编号]")); }
};

TEST_F(WalkinRegister, DrivenThroughTheWindowChecksInOrderWritesTheMemoFromTheTicksAndSavesForTheNextVisitor)
{
    // Yesterday's visitor is not today's.
    DM().insert(QStringLiteral("值柜"), {{QStringLiteral("男宾姓名"), QStringLiteral("昨天")}, {QStringLiteral("进店时间"), QStringLiteral("2024-05-05")}});
    const QStringList captions = seedCaptions();
    // The loop below indexes all twelve captions, so a shorter table has to stop the test here.
    ASSERT_EQ(captions.size(), 12);

    inWindow<TzgForm>(QStringLiteral("TzgForm"), [&](TzgForm* f) {
        // What the opener prepared.
        EXPECT_EQ(f->Panel1->text(), QStringLiteral("欢迎光临爱尚婚纱摄影"));
        // Yesterday's row is in the table, but only visits dated today are counted.
        EXPECT_EQ(f->Panel2->text(), QStringLiteral("今天有0个客人光临本店"));
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(f->CheckBoxes[i]->text(), captions[i]);
            EXPECT_FALSE(f->CheckBoxes[i]->isChecked());
        }
        EXPECT_EQ(f->ComboBox1->currentText(), QStringLiteral("极高"));
        EXPECT_EQ(f->ComboBox1->count(), 5);
        EXPECT_EQ(f->ComboBox2->count(), 2);
        EXPECT_EQ(f->ComboBox2->currentIndex(), -1) << "no clerk is taken without a choice";

        // The four required fields, in order, each with the focus on it.
        struct Step {
            QString message;
            QWidget* focus;
            std::function<void()> fill;
        };
        // Each step fills only its own field, so the next press passes that check and stops at the
        // following one. The spaces around the texts are there to show that they are trimmed when
        // saved.
        const Step steps[] = {
            {WalkinText::GroomEmpty, f->Edit1, [&] { typeText(f->Edit1, QStringLiteral("  张伟 ")); }},
            {WalkinText::BrideEmpty, f->Edit2, [&] { typeText(f->Edit2, QStringLiteral(" 刘丽")); }},
            {WalkinText::PhoneEmpty, f->Edit3, [&] { typeText(f->Edit3, QStringLiteral(" 13800000000 ")); }},
            {WalkinText::ClerkEmpty, f->ComboBox2, [&] { f->ComboBox2->setCurrentIndex(1); }},
        };
        for (const Step& s : steps) {
            ui.messages.clear();
            f->BitBtn1->click();
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, s.message);
            EXPECT_EQ(ui.messages[0].icon, Icon::Error);
            // focusWidget() asks the form which child holds its focus, which works even when the
            // window is not the active one.
            EXPECT_EQ(f->focusWidget(), s.focus) << s.message.toStdString();
            s.fill();
        }
        // The single row is yesterday's visitor from the start of the test.
        EXPECT_TRUE(walkins().size() == 1) << "nothing written by a refused save";

        // Boxes 2 and 5 make the memo; unticking both empties it; typed text is replaced.
        f->CheckBoxes[1]->click();
        f->CheckBoxes[4]->click();
        EXPECT_EQ(f->Memo1->toPlainText(), captions[1] + QStringLiteral("、") + captions[4]);
        f->CheckBoxes[1]->click();
        EXPECT_EQ(f->Memo1->toPlainText(), captions[4]);
        f->CheckBoxes[4]->click();
        EXPECT_EQ(f->Memo1->toPlainText(), QString());
        // Handwritten text lasts only until the next tick, because the memo is then built afresh
        // from the boxes.
        f->Memo1->setPlainText(QStringLiteral("手写的"));
        // Ticked in the opposite order this time, yet the memo is the same: it follows the order
        // of the boxes, not that of the clicks.
        f->CheckBoxes[4]->click();
        f->CheckBoxes[1]->click();
        EXPECT_EQ(f->Memo1->toPlainText(), captions[1] + QStringLiteral("、") + captions[4]);

        typeText(f->Edit4, QStringLiteral(" 市一中 "));
        typeText(f->Edit5, QStringLiteral(" 人民路1号 "));
        // Only the outer spaces are to go; the line break in the middle must be kept.
        typeText(f->Memo2, QStringLiteral("  看了样片\n问了价格  "));
        // Unlike the other texts, this one keeps its spaces when stored, as the row check at the
        // end shows.
        f->ComboBox1->setEditText(QStringLiteral(" 高 "));
        f->CheckBox13->click();
        ui.messages.clear();
        f->BitBtn1->click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, QStringLiteral("值柜信息保存成功！"));
        EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);

        // Emptied for the next visitor; the clerk stays; the count includes the saved row.
        for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5})
            EXPECT_EQ(e->text(), QString());
        // The date must be truly empty, since the first visitor gave none and the next must not
        // inherit one.
        EXPECT_TRUE(f->DateEdit1->isEmpty());
        EXPECT_EQ(f->Memo1->toPlainText(), QString());
        EXPECT_EQ(f->Memo2->toPlainText(), QString());
        for (QCheckBox* box : f->CheckBoxes)
            EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(f->CheckBox13->isChecked());
        EXPECT_EQ(f->ComboBox1->currentText(), QStringLiteral("极高"));
        EXPECT_EQ(f->ComboBox2->currentText(), QStringLiteral("李静"));
        EXPECT_EQ(f->Panel2->text(), QStringLiteral("今天有1个客人光临本店"));

        // The same couple again, with a wedding date and no follow-up: a second row.
        typeText(f->Edit1, QStringLiteral("张伟"));
        // No clerk is chosen for this visit: 李静, kept from the first save, satisfies the required
        // field.
        typeText(f->Edit2, QStringLiteral("刘丽"));
        typeText(f->Edit3, QStringLiteral("13800000000"));
        // Month 13 and day 40 do not exist. The text must be refused with a message instead of
        // being saved as no date.
        f->DateEdit1->setText(QStringLiteral("2024-13-40"));  // still being typed: no date
        ui.messages.clear();
        f->BitBtn1->click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, QStringLiteral("婚期不是有效的日期！"));
        // Yesterday's row and the first visit; the refused save added nothing.
        EXPECT_EQ(walkins().size(), 2u);
        // Only the date is corrected before the next press, so a refused save must leave the other
        // fields filled.
        f->DateEdit1->setDate(QDate(2024, 10, 1));
        f->BitBtn1->click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("值柜信息保存成功！"));
        EXPECT_EQ(f->Panel2->text(), QStringLiteral("今天有2个客人光临本店"));
    });

    const std::vector<Record> rows = walkins();
    ASSERT_EQ(rows.size(), 3u);
    // Row 0 is yesterday's visitor, so the two visits saved here are rows 1 and 2.
    const Record& first = rows[1];
    EXPECT_EQ(first.text("男宾姓名"), QStringLiteral("张伟"));
    EXPECT_EQ(first.text("女宾姓名"), QStringLiteral("刘丽"));
    EXPECT_EQ(first.text("联系电话"), QStringLiteral("13800000000"));
    // A wedding date left empty is stored as null, not as an empty text.
    EXPECT_TRUE(first.isNull("结婚日期"));
    EXPECT_EQ(first.text("工作单位"), QStringLiteral("市一中"));
    EXPECT_EQ(first.text("联系地址"), QStringLiteral("人民路1号"));
    EXPECT_EQ(first.text("洽谈成功率"), QStringLiteral(" 高 ")) << "stored as typed";
    EXPECT_EQ(first.text("进店时间"), QStringLiteral("2024-05-06"));
    EXPECT_EQ(first.text("是否跟单"), QStringLiteral("是"));
    EXPECT_EQ(first.text("比较影楼"), captions[1] + QStringLiteral("、") + captions[4]);
    EXPECT_EQ(first.text("交谈内容"), QStringLiteral("看了样片\n问了价格"));
    EXPECT_EQ(first.text("值柜门市"), QStringLiteral("李静"));
    const Record& second = rows[2];
    EXPECT_EQ(second.text("结婚日期"), QStringLiteral("2024-10-01"));
    // The follow-up box was cleared by the first save, and an unticked box is stored as 否.
    EXPECT_EQ(second.text("是否跟单"), QStringLiteral("否"));
    EXPECT_EQ(second.text("洽谈成功率"), QStringLiteral("极高"));
    EXPECT_EQ(second.text("比较影楼"), QString());
}

TEST_F(WalkinRegister, BoxesFollowTheStudioTableTwelveAtMostAndNoneWithoutARow)
{
    // Ten rows remain, so box 10, at index 9, is the last with a caption and the two after it must
    // be hidden.
    db.exec(QStringLiteral("delete from [比较影楼] where [编号]>10"));
    inWindow<TzgForm>(QStringLiteral("TzgForm"), [&](TzgForm* f) {
        EXPECT_TRUE(f->CheckBoxes[9]->isVisible());
        EXPECT_FALSE(f->CheckBoxes[10]->isVisible());
        EXPECT_FALSE(f->CheckBoxes[11]->isVisible());
        f->CheckBoxes[9]->click();
        EXPECT_EQ(f->Memo1->toPlainText(), seedCaptions().value(9));
    });

    // With these three the table has thirteen rows for twelve boxes: 十一 and 十二 take the last two
    // and 十三 gets none.
    DM().insert(QStringLiteral("比较影楼"), {{QStringLiteral("比较过的影楼"), QStringLiteral("十一")}});
    DM().insert(QStringLiteral("比较影楼"), {{QStringLiteral("比较过的影楼"), QStringLiteral("十二")}});
    DM().insert(QStringLiteral("比较影楼"), {{QStringLiteral("比较过的影楼"), QStringLiteral("十三")}});
    EXPECT_EQ(ComparedStudioCaptions().size(), 12);
    EXPECT_EQ(ComparedStudioCaptions().last(), QStringLiteral("十二"));
    inWindow<TzgForm>(QStringLiteral("TzgForm"), [&](TzgForm* f) {
        // A box hidden at the previous opening must come back once its row exists again.
        EXPECT_TRUE(f->CheckBoxes[11]->isVisible());
        EXPECT_EQ(f->CheckBoxes[11]->text(), QStringLiteral("十二"));
    });
}

TEST_F(WalkinRegister, EachOpeningStartsAnEmptyEntryWithNoClerkAndTheCountOfToday)
{
    inWindow<TzgForm>(QStringLiteral("TzgForm"), [&](TzgForm* f) {
        typeText(f->Edit1, QStringLiteral("甲"));
        typeText(f->Edit2, QStringLiteral("乙"));
        // A single digit is enough: the phone must be filled in, but its form is not checked.
        typeText(f->Edit3, QStringLiteral("1"));
        f->ComboBox2->setCurrentIndex(0);
        f->CheckBoxes[0]->click();
        f->BitBtn1->click();
        // Typed after the save and then left with BitBtn2, so this text and the tick are never
        // stored and must be gone at the next opening.
        typeText(f->Edit1, QStringLiteral("留下的"));
        f->CheckBoxes[3]->click();
        f->BitBtn2->click();
        EXPECT_FALSE(f->isVisible());
    });
    inWindow<TzgForm>(QStringLiteral("TzgForm"), [&](TzgForm* f) {
        EXPECT_EQ(f->Edit1->text(), QString());
        EXPECT_FALSE(f->CheckBoxes[3]->isChecked());
        EXPECT_EQ(f->Memo1->toPlainText(), QString());
        // A save keeps the clerk for the next visitor, but only within one opening; a new one
        // starts without a choice.
        EXPECT_EQ(f->ComboBox2->currentIndex(), -1);
        EXPECT_EQ(f->Panel2->text(), QStringLiteral("今天有1个客人光临本店"));
    });
    // The saved row stays in the table. Only the pinned day moves on, and that alone takes the
    // count back to 0.
    ui.pinClock(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
    inWindow<TzgForm>(QStringLiteral("TzgForm"), [&](TzgForm* f) {
        EXPECT_EQ(f->Panel2->text(), QStringLiteral("今天有0个客人光临本店"));
    });
}

} // namespace
} // namespace pelm::test
