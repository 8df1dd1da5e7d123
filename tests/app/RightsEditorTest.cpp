/*
 * Drives the editor of operators' rights through the main window's command with simulated clicks
 * and keys, then compares the grids with the database. One grid lists the operators and the other
 * the rights of the current one; a tick stays pending until another operator is chosen or the
 * editor closes, and goes with its operator if he is deleted. inEditor returns after the editor
 * has closed, so checks inside its callback see pending state and checks after it see what was
 * saved. CurrentOperator decides whether the command opens the editor at all, and answers to
 * confirmation questions must be queued before the click that asks them.
 */
#include "AppFixture.h"
#include "CzszForm.h"
#include "GzrysingleForm.h"
#include "MainForm.h"
#include "OperatorPasswords.h"
#include "PelmarDM.h"
#include "TypeText.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace pelm::test {
namespace {

const QString kRefusal = QStringLiteral("对不起，您无权进行操作权限设置！");

class RightsEditor : public AppTest {
protected:
    void SetUp() override
    {
        // The base goes first so that the assignment below has the last word on who is working.
        AppTest::SetUp();
        CurrentOperator = kSuperUser;
    }

    // Opens the editor from the main window; `work` runs while it is on screen, then its close box.
    void inEditor(const std::function<void(TczszForm*)>& work)
    {
        // The handler holds a copy of work and stays installed after inEditor returns. A later
        // opening runs the same clicks again unless the handler is replaced.
        ui.onModal["TczszForm"] = [work](QDialog* d) {
            // The window is shown and its events are handled before work starts, so the grids are
            // laid out and their cells have real positions to click.
            d->show();
            QApplication::processEvents();
            work(static_cast<TczszForm*>(d));
            // The work may have closed the editor already, as deleting the last operator does.
            if (d->isVisible())
                d->close();
            return d->result();
        };
        mainForm()->fcOutlookBar1OutlookList5Items0Click();
    }

    // Clicks near the left edge of the cell: anywhere in a 操作权限 cell inverts it, not only its box.
    void clickCell(QTableView* grid, int row, int column)
    {
        const QModelIndex index = grid->model()->index(row, column);
        // visualRect is relative to the viewport, so a row further down has to be scrolled into
        // view before its place can be clicked.
        grid->scrollTo(index);
        const QRect cell = grid->visualRect(index);
        // A failure here leaves only this helper: the click is not made, but the test that called
        // it goes on.
        ASSERT_TRUE(grid->viewport()->rect().contains(cell.center()));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 3, cell.center().y()));
    }

    int rowOf(QTableView* grid, int column, const QString& text)
    {
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (grid->model()->index(r, column).data().toString() == text)
                return r;
        // No row has that text. Callers that depend on the row check for this first.
        return -1;
    }

    bool rightInDb(const QString& who, const QString& function)
    {
        // Asks the database and not the grid, so a tick that is still pending reads as false.
        return db.dm().sum(QStringLiteral("select [操作权限] from [工作人员操作权限] where [操作人员]=:n and [系统功能名称]=:f"),
                           {{"n", who}, {"f", function}}) != 0;
    }
};

TEST_F(RightsEditor, NewOperatorIsRefusedUntilTickedAndSaved)
{
    // Must be in place before the editor's add button is clicked, since that click opens this
    // dialog and waits for it.
    ui.onModal["TgzrysingleForm"] = [](QDialog* d) {
        auto* f = static_cast<TgzrysingleForm*>(d);
        typeText(f->Edit1, QStringLiteral("小王"));
        typeText(f->Edit2, QStringLiteral("pw"));
        typeText(f->Edit3, QStringLiteral("pw"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        return d->result();
    };
    inEditor([&](TczszForm* f) {
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        ASSERT_EQ(f->DBGrid1->model()->rowCount(), 1);
        EXPECT_EQ(f->DBGrid1->model()->index(0, 0).data().toString(), QStringLiteral("小王"));
        // A new operator gets one row for each function in the table of functions, not just for
        // those he is granted.
        EXPECT_EQ(f->DBGrid2->model()->rowCount(), count(QStringLiteral("select count(*) from [操作权限集合表]")));
        EXPECT_TRUE(f->DBGrid2->isColumnHidden(0));
        EXPECT_EQ(f->DBGrid2->columnWidth(1), 100);
        EXPECT_EQ(f->DBGrid2->columnWidth(2), 160);
        EXPECT_EQ(f->DBGrid2->columnWidth(3), 80);
    });
    EXPECT_TRUE(IsHashedOperatorPassword(storedPassword(QStringLiteral("小王"))));

    CurrentOperator = QStringLiteral("小王");
    // Cleared so that an empty list proves that this attempt opened nothing.
    ui.modalsShown.clear();
    mainForm()->fcOutlookBar1OutlookList5Items0Click();
    EXPECT_EQ(ui.lastText(), kRefusal);
    EXPECT_TRUE(ui.modalsShown.empty());

    CurrentOperator = kSuperUser;
    inEditor([&](TczszForm* f) {
        const int row = rowOf(f->DBGrid2, 2, QStringLiteral("操作权限"));
        ASSERT_GE(row, 0);
        // If this click did invert the right, the next one would turn it back and the check for
        // Checked would fail.
        clickCell(f->DBGrid2, row, 2);  // another column: nothing
        clickCell(f->DBGrid2, row, 3);
        EXPECT_EQ(f->DBGrid2->model()->index(row, 3).data(Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_FALSE(rightInDb(QStringLiteral("小王"), QStringLiteral("操作权限"))) << "kept until the editor closes";
    });
    EXPECT_TRUE(rightInDb(QStringLiteral("小王"), QStringLiteral("操作权限")));
    // Exactly one right is set, so saving the tick did not grant anything else.
    EXPECT_EQ(count(QStringLiteral("select count(*) from [工作人员操作权限] where [操作人员]='小王' and [操作权限]<>0")), 1);

    CurrentOperator = QStringLiteral("小王");
    ui.messages.clear();
    // Replaces the handler left by inEditor, which would click the tick again.
    ui.onModal["TczszForm"] = [](QDialog* d) { return d->result(); };
    mainForm()->fcOutlookBar1OutlookList5Items0Click();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.modalsShown.back(), QStringLiteral("pelm::TczszForm"));
}

TEST_F(RightsEditor, ClickingATickBoxMakesTheClickedCellTheCurrentOne)
{
    addOperator(QStringLiteral("甲"), QStringLiteral("1"));
    inEditor([&](TczszForm* f) {
        const int row = rowOf(f->DBGrid2, 2, QStringLiteral("预约"));
        // Not row 0: the first row could be current without any click, and the test would prove
        // nothing.
        ASSERT_GT(row, 0);
        const QModelIndex box = f->DBGrid2->model()->index(row, 3);
        f->DBGrid2->scrollTo(box);
        QTest::mouseClick(f->DBGrid2->viewport(), Qt::LeftButton, {}, f->DBGrid2->visualRect(box).center());
        EXPECT_EQ(box.data(Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_EQ(f->DBGrid2->currentIndex(), box);
        EXPECT_TRUE(f->DBGrid2->selectionModel()->isSelected(box));
        // The data set behind the grid has to move along with the grid's own current cell.
        EXPECT_EQ(DM().ADOQ_czqx.currentRow(), row);
    });
    EXPECT_TRUE(rightInDb(QStringLiteral("甲"), QStringLiteral("预约")));
}

TEST_F(RightsEditor, PendingTicksAreWrittenOnSwitchingAndDroppedWithADeletedOperator)
{
    addOperator(QStringLiteral("甲"), QStringLiteral("1"));
    addOperator(QStringLiteral("乙"), QStringLiteral("2"));
    ui.answers = {true};
    inEditor([&](TczszForm* f) {
        // Looked up once and used for both operators, whose rights are listed in the same order.
        const int row = rowOf(f->DBGrid2, 2, QStringLiteral("预约"));
        clickCell(f->DBGrid2, row, 3);  // 甲's
        clickCell(f->DBGrid1, 1, 0);    // to 乙: 甲's tick is written
        EXPECT_TRUE(rightInDb(QStringLiteral("甲"), QStringLiteral("预约")));
        // The hidden column 0 holds the operator's name, which tells whose rights the second grid
        // shows.
        EXPECT_EQ(f->DBGrid2->model()->index(0, 0).data().toString(), QStringLiteral("乙"));

        clickCell(f->DBGrid2, row, 3);  // 乙's, then 乙 goes
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), QStringLiteral("您确定删除本记录吗？"));
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 1);
        EXPECT_EQ(f->DBGrid2->model()->index(0, 0).data().toString(), QStringLiteral("甲"));
    });
    // Read after the editor has closed, so it also shows that closing did not write the pending
    // tick back for the deleted operator.
    EXPECT_EQ(count(QStringLiteral("select count(*) from [工作人员操作权限] where [操作人员]='乙'")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from [操作人员] where [操作人员]='乙'")), 0);
}

TEST_F(RightsEditor, MovingThroughTheOperatorsByKeyShowsTheirRightsAndDeletesTheOneShown)
{
    addOperator(QStringLiteral("甲"), QStringLiteral("1"));
    addOperator(QStringLiteral("乙"), QStringLiteral("2"));
    ui.answers = {true};
    inEditor([&](TczszForm* f) {
        const int row = rowOf(f->DBGrid2, 2, QStringLiteral("预约"));
        clickCell(f->DBGrid2, row, 3);  // 甲's tick, still pending
        f->DBGrid1->setFocus();
        // Moving by key has to do what a click does: save the pending tick, show the other rights
        // and make 乙 the one the delete button removes.
        QTest::keyClick(f->DBGrid1, Qt::Key_Down);
        EXPECT_EQ(f->DBGrid2->model()->index(0, 0).data().toString(), QStringLiteral("乙"));
        EXPECT_TRUE(rightInDb(QStringLiteral("甲"), QStringLiteral("预约")));
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    });
    EXPECT_EQ(count(QStringLiteral("select count(*) from [操作人员] where [操作人员]='乙'")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from [操作人员] where [操作人员]='甲'")), 1);
}

TEST_F(RightsEditor, AfterADeleteTheEditorShowsTheOperatorThatFollowed)
{
    for (const char* name : {"甲", "乙", "丙"})
        addOperator(QString::fromUtf8(name), QStringLiteral("1"));
    ui.answers = {true};
    inEditor([&](TczszForm* f) {
        clickCell(f->DBGrid1, 1, 0);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        ASSERT_EQ(f->DBGrid1->model()->rowCount(), 2);
        EXPECT_EQ(DM().ADODS_gzry.field(QStringLiteral("操作人员")).asString(), QStringLiteral("丙"));
        // With 甲, 乙 and 丙 in rows 0 to 2, deleting row 1 moves 丙 up into row 1, so the row number
        // stays while the operator changes.
        EXPECT_EQ(f->DBGrid1->currentIndex().row(), 1);
        EXPECT_EQ(f->DBGrid2->model()->index(0, 0).data().toString(), QStringLiteral("丙"));
    });
    EXPECT_EQ(count(QStringLiteral("select count(*) from [操作人员] where [操作人员]='乙'")), 0);
}

TEST_F(RightsEditor, DeletingTheLastOperatorClosesTheEditor)
{
    addOperator(QStringLiteral("甲"), QStringLiteral("1"));
    // Used in order: the first delete is declined, the second confirmed.
    ui.answers = {false, true};
    // Starts as true so that the test also fails if the callback does not get as far as setting
    // it.
    bool stillOpenAfterDelete = true;
    inEditor([&](TczszForm* f) {
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);  // Cancel
        EXPECT_EQ(count(QStringLiteral("select count(*) from [操作人员] where [操作人员]='甲'")), 1);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);  // OK
        // Has to be read here, because inEditor closes the window afterwards in any case.
        stillOpenAfterDelete = f->isVisible();
    });
    EXPECT_FALSE(stillOpenAfterDelete);
    EXPECT_EQ(count(QStringLiteral("select count(*) from [操作人员] where [操作人员]='甲'")), 0);
    EXPECT_FALSE(DM().ADODS_gzry.isOpen());

    // The editor must open again with nobody to list.
    inEditor([&](TczszForm* f) { EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0); });
}

TEST_F(RightsEditor, TheOperatorAtTheCounterCannotDeleteHimself)
{
    addOperator(QStringLiteral("甲"), QStringLiteral("1"));
    // Without this right 甲 could not open the editor, and the delete button would not be reached.
    setRight(QStringLiteral("甲"), QStringLiteral("操作权限"), true);
    CurrentOperator = QStringLiteral("甲");
    inEditor([&](TczszForm* f) { QTest::mouseClick(f->BitBtn2, Qt::LeftButton); });
    EXPECT_EQ(ui.lastText(), QStringLiteral("不能删除当前登陆的操作人员！"));
    EXPECT_EQ(ui.messages.back().icon, ui::Icon::Error);
    EXPECT_EQ(count(QStringLiteral("select count(*) from [操作人员] where [操作人员]='甲'")), 1);
}

TEST_F(RightsEditor, AddDialogRefusalsEmptyTheFieldsTheyName)
{
    addOperator(QStringLiteral("甲"), QStringLiteral("1"));
    TgzrysingleForm* f = gzrysingleForm();
    // The last three members are what the fields must hold after the refusal.
    struct Case { QString name, password, repeat, message, leftName, leftPassword, leftRepeat; };
    // The first case shows that blanks around a name do not make it a different one, and it
    // empties all three fields. The second keeps the name and empties both passwords. In the
    // third, " " and "b" also differ, so getting the message about an empty password shows that
    // this check comes before the comparison; it empties nothing.
    const Case cases[] = {
        {QStringLiteral(" 甲 "), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("请输入不同的操作人员！"), {}, {}, {}},
        {QStringLiteral("乙"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("两次密码不同,请重新输入！"), QStringLiteral("乙"), {}, {}},
        {QStringLiteral("乙"), QStringLiteral(" "), QStringLiteral("b"), QStringLiteral("操作密码不能为空！"), QStringLiteral("乙"), QStringLiteral(" "), QStringLiteral("b")},
    };
    for (const Case& c : cases) {
        // The same form serves all the cases, so what the last refusal left must go before typing.
        f->Clear();
        typeText(f->Edit1, c.name);
        typeText(f->Edit2, c.password);
        typeText(f->Edit3, c.repeat);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), c.message);
        EXPECT_EQ(f->Edit1->text(), c.leftName) << c.message.toStdString();
        EXPECT_EQ(f->Edit2->text(), c.leftPassword) << c.message.toStdString();
        EXPECT_EQ(f->Edit3->text(), c.leftRepeat) << c.message.toStdString();
    }
    // Still 2 after three refusals, 甲 being one of them: no attempt added a row.
    EXPECT_EQ(count(QStringLiteral("select count(*) from [操作人员]")), 2);
}

} // namespace
} // namespace pelm::test
