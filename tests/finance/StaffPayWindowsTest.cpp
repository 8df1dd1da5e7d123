/*
 * Exercises the staff commission, reward and penalty, performance, wage and service-count windows
 * against a test database, playing the user through their click handlers. Each test first stores
 * its rows, then either opens the window with openTarget, where a handler registered in ui.onModal
 * under the window's class name does the clicking, or calls Prepare on the form and the click
 * handlers directly. Results are read from three places: the grids, the messages, printouts and
 * file requests recorded by ui, and queries on db. The grids follow the cursor of data sets held
 * by db.dm(), so a row has to be made current before a handler acts on it.
 */
#include "PdfTools.h"
#include "CommissionSettings.h"
#include "EntryKit.h"
#include "FinanceWindows.h"
#include "FwyjForm.h"
#include "GztcszForm.h"
#include "GzktxForm.h"
#include "PrintRenderer.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "StaffPayFixture.h"
#include "TypeText.h"
#include "WindowRegistry.h"
#include "YgcfForm.h"
#include "YgjcjlForm.h"
#include "YgjlForm.h"
#include "YgyjForm.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace pelm::test {

namespace {

// Compares header texts from left to right and returns the first match. A title that is not there
// throws, so a misspelt or renamed header cannot pass for an empty cell in the helpers built on
// this.
int columnOf(const QTableView* grid, const QString& title)
{
    const QAbstractItemModel* m = grid->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == title)
            return c;
    throw std::runtime_error("no such column");
}

// Finds the column by title, so checks survive a change of column order. The result is display
// text, which is why amounts are compared as strings such as "8000.00".
QString cell(const QTableView* grid, int row, const QString& title)
{
    return grid->model()->index(row, columnOf(grid, title)).data().toString();
}

int rows(const QTableView* grid)
{
    return grid->model()->rowCount();
}

// The texts of one column, top to bottom.
QStringList column(const QTableView* grid, const QString& title)
{
    QStringList out;
    for (int r = 0; r < rows(grid); ++r)
        out << cell(grid, r, title);
    return out;
}

// Clicks a row of a grid as the user does: the cursor moves, then the grid's click handler runs.
template <class Form, class Handler>
void clickRow(Form* form, QTableView* grid, DataSet& ds, int row, Handler handler)
{
    // A failed ASSERT returns from this helper alone and the calling test runs on. The handler is
    // then skipped, so the checks after the call still see the grids of the earlier row. The macro
    // also requires the helper to return void.
    ASSERT_TRUE(ds.moveTo(row));
    (form->*handler)(grid->model()->index(row, 0));
}

} // namespace

// Follows one visit to the window: choose the mode, try a bad rate, save a bracket, save a
// personal rate, leave. The stored rows are read after the window has closed, so they prove what
// was written and not what the fields showed.
TEST_F(StaffPayWindowTest, CommissionSettingsOpenEmptyInAddModeAndStoreTheModeAndRates)
{
    staff(QStringLiteral("甲"));
    // The checks in the handler run only if the window really opens. Without this flag a target
    // that opens nothing would let the test pass. The handler returns a value, so ASSERT macros
    // cannot be used directly in it and EXPECT is used instead.
    bool ran = false;
    ui.onModal["TgztcszForm"] = [&](QDialog*) {
        TgztcszForm* w = gztcszForm();
        EXPECT_TRUE(w->AddMode1);
        EXPECT_TRUE(w->AddMode2);
        EXPECT_EQ(w->CurrencyEdit1->text(), QStringLiteral("0.00"));
        EXPECT_TRUE(w->Edit1->text().isEmpty());
        EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
        EXPECT_TRUE(w->RadioButton1->isChecked());
        EXPECT_EQ(w->PageControl1->currentIndex(), 0);

        // The second button stands for stored mode 1, which is checked once the window is closed.
        w->RadioButton2->setChecked(true);
        w->BitBtn11Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("提成方式保存成功！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);

        // A rate the key filter lets through but that is no number is refused; nothing is written.
        typeText(w->Edit1, QStringLiteral("0..1"));
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("0..1"));
        w->BitBtn1Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("提成比例必须是小数，如1%请输入0.01！"));
        // The count shows that the refusal comes before the insert, not after a row with a broken
        // rate has been stored.
        EXPECT_EQ(count(QStringLiteral("金额业绩提成")), 0);
        // An empty rate becomes 0, when the field is left and when saving.
        w->Edit1->setText(QStringLiteral(".01"));
        w->Edit2->clear();
        w->Edit2Exit();
        EXPECT_EQ(w->Edit2->text(), QStringLiteral("0"));
        // Cleared a second time because leaving the field has just filled in "0". This time the
        // exit handler is not called, so saving has to supply the zero itself; the stored second
        // rate is later read as 0.0.
        w->Edit2->clear();
        w->CurrencyEdit1->setValue(Money::fromYuan(5000));
        w->BitBtn1Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("完成金额提成保存成功！"));
        // A save leaves the window ready for another new bracket: still in add mode, with amount
        // and rate emptied. Stale values here would be stored again by a second click.
        EXPECT_TRUE(w->AddMode1);
        EXPECT_EQ(w->CurrencyEdit1->value(), Money());
        EXPECT_TRUE(w->Edit1->text().isEmpty());

        // Page 2: the chosen name with its rates.
        w->ComboBox1->setCurrentIndex(0);
        w->Edit3->setText(QStringLiteral("0.1"));
        w->BitBtn3Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("员工姓名提成保存成功！"));
        EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
        w->BitBtn2Click();
        ran = true;
        return w->result();
    };
    openTarget(QStringLiteral("TgztcszForm"), nullptr);
    ASSERT_TRUE(ran);
    EXPECT_EQ(StoredCommissionMode(), 1);
    const auto brackets = db.dm().allOf(QStringLiteral("select * from [金额业绩提成]"));
    ASSERT_EQ(brackets.size(), 1u);
    EXPECT_EQ(brackets[0].money(QStringLiteral("满以下金额")), Money::fromYuan(5000.0));
    // The rate was entered as ".01", without a leading zero, and must be stored as 0.01.
    EXPECT_EQ(brackets[0].real(QStringLiteral("一次业绩提成")), 0.01);
    EXPECT_EQ(brackets[0].real(QStringLiteral("二次业绩提成")), 0.0);
    const auto personal = db.dm().allOf(QStringLiteral("select * from [员工业绩提成]"));
    ASSERT_EQ(personal.size(), 1u);
    EXPECT_EQ(personal[0].text(QStringLiteral("员工姓名")), QStringLiteral("甲"));
    EXPECT_EQ(personal[0].real(QStringLiteral("一次业绩提成")), 0.1);
    EXPECT_FALSE(db.dm().ADODS_jeyjtc.isOpen());  // closing closes the lists

    // Any stored mode but 0 shows as "按员工姓名提成".
    mode(2);
    gztcszForm()->Prepare();
    EXPECT_TRUE(gztcszForm()->RadioButton2->isChecked());
    EXPECT_FALSE(gztcszForm()->RadioButton1->isChecked());
}

// Covers changing and deleting stored rows. The point throughout is that a save updates the row
// last loaded into the fields, so row counts are checked along with the values.
TEST_F(StaffPayWindowTest, CommissionSettingsEditTheRowTheFieldsShow)
{
    staff(QStringLiteral("甲"));
    // The thresholds are stored as 0, 10000, 5000, an order that is neither rising nor falling, so
    // the highest can come first only if the list is sorted.
    bracket(0, 0.01, 0.02);
    bracket(10000, 0.03, 0.04);
    bracket(5000, 0.02, 0.03);
    personal(QStringLiteral("已离职"), 0.1, 0.2);
    TgztcszForm* w = gztcszForm();
    w->Prepare();
    // The highest threshold comes first and is loaded.
    EXPECT_FALSE(w->AddMode1);
    EXPECT_EQ(w->CurrencyEdit1->value(), Money::fromYuan(10000.0));
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("0.03"));
    // Deleting it shows the one that became current; saving writes those values back unchanged.
    w->BitBtn7Click();
    // With 10000 gone, the list holds 5000 and 0. The fields must follow the cursor to 5000 with
    // its rates 0.02 and 0.03; if they kept the deleted row's values, the next save would write
    // those over the 5000 row.
    EXPECT_EQ(w->CurrencyEdit1->value(), Money::fromYuan(5000.0));
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("0.03"));
    w->BitBtn1Click();
    EXPECT_EQ(db.number(QStringLiteral("select count(*) from [金额业绩提成] where [满以下金额]=5000 and [二次业绩提成]=0.03")), 1);
    // Two rows after the save mean that it updated the 5000 bracket. An insert would have made
    // three.
    EXPECT_EQ(count(QStringLiteral("金额业绩提成")), 2);
    // A click on another row loads it; 保存 changes that row.
    clickRow(w, w->DBGrid1, db.dm().ADODS_jeyjtc, 1, &TgztcszForm::DBGrid1CellClick);
    // Row 1 is now the bracket with threshold 0, so a zero amount here is loaded data and not an
    // emptied field.
    EXPECT_EQ(w->CurrencyEdit1->value(), Money());
    w->Edit1->setText(QStringLiteral("0.015"));
    w->BitBtn1Click();
    EXPECT_EQ(db.number(QStringLiteral("select [一次业绩提成] from [金额业绩提成] where [满以下金额]=0")), 0.015);

    // A personal row whose employee has left loads with no name; saving it is refused.
    EXPECT_FALSE(w->AddMode2);
    // The name on the row is not among the staff, so the list has nothing to select. The window is
    // still in change mode, and the rates are loaded all the same.
    EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("0.2"));
    w->BitBtn3Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("员工姓名不能为空！"));
    EXPECT_EQ(ui.messages.back().icon, Icon::Error);
    // Picking an existing employee turns the refused save into a change of the same row: the name
    // becomes 甲 and the table still holds one row.
    w->ComboBox1->setCurrentIndex(0);
    w->BitBtn3Click();
    const auto rate = db.dm().firstOf(QStringLiteral("select * from [员工业绩提成]"));
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->text(QStringLiteral("员工姓名")), QStringLiteral("甲"));
    EXPECT_EQ(count(QStringLiteral("员工业绩提成")), 1);
    // The form was prepared by a direct call, with no modal run around it, so the test calls the
    // close handler itself.
    w->FormClose();
}

// Takes one reward through its whole life while a second employee's rewards and one penalty sit
// beside it, to show that each step touches the intended row and page. The steps build on each
// other: later counts and sums depend on the rows left by earlier ones.
TEST_F(StaffPayWindowTest, RewardsAreAddedChangedDeletedPrintedAndExported)
{
    staff(QStringLiteral("甲"));
    staff(QStringLiteral("乙"));
    reward(QStringLiteral("乙"), 20, d(2024, 3, 2));
    reward(QStringLiteral("乙"), 900, d(2024, 2, 28));  // before the month: saved, not listed
    penalty(QStringLiteral("甲"), 30, d(2024, 3, 3));
    const QString csv = QDir(db.dir()).filePath(QStringLiteral("奖励.csv"));
    bool ran = false;
    ui.onModal["TygjcjlForm"] = [&](QDialog*) {
        TygjcjlForm* w = ygjcjlForm();
        EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("所有员工"));
        EXPECT_EQ(w->DateEdit1->text(), QStringLiteral("2024-03-01"));
        EXPECT_EQ(w->DateEdit4->text(), QStringLiteral("2024-03-20"));
        EXPECT_EQ(rows(w->DBGrid1), 1);
        EXPECT_EQ(rows(w->DBGrid2), 1);
        // The first column is hidden by giving it zero width. It remains in the model, so column
        // positions still count it.
        EXPECT_EQ(w->DBGrid1->columnWidth(0), 0);

        // Add: name and reason both empty report the name only; an amount of 0 is saved.
        ui.onModal["TygjlForm"] = [&](QDialog*) {
            TygjlForm* e = ygjlForm();
            EXPECT_TRUE(e->AddMode);
            EXPECT_EQ(e->DateEdit1->text(), QStringLiteral("2024-03-20"));
            EXPECT_EQ(e->ComboBox1->currentIndex(), -1);
            e->BitBtn1Click();
            // The whole list of messages is compared, not just the last one. That proves the check
            // of the name ends the save before the empty reason is reported as well.
            EXPECT_EQ(ui.texts(), std::vector<QString>{QStringLiteral("员工姓名不能为空！")});
            e->ComboBox1->setCurrentIndex(e->ComboBox1->findText(QStringLiteral("甲")));
            // Typed with spaces around it on purpose; the editor opened for the change further
            // down shows the reason without them.
            typeText(e->Edit1, QStringLiteral("  拍摄好评 "));
            // Month 13 has the shape of a date but is none in the calendar, so a check of the
            // format alone would let it through.
            e->DateEdit1->setText(QStringLiteral("2024-13-01"));
            e->BitBtn1Click();
            EXPECT_EQ(ui.lastText(), QStringLiteral("奖励日期不是有效的日期！"));
            e->DateEdit1->setText(QStringLiteral("2024-03-10"));
            e->BitBtn1Click();
            return e->result();
        };
        // The click opens the editor and thereby runs the handler above, which is why the handler
        // has to be registered first.
        w->SpeedButton4Click();
        EXPECT_EQ(ygjlForm()->result(), QDialog::Accepted);
        EXPECT_EQ(rows(w->DBGrid1), 2);
        // 甲 has just this one reward, so the name is enough to find its number. The number then
        // identifies the row for the rest of the change.
        const qint64 no = static_cast<qint64>(db.number(QStringLiteral("select [编号] from [员工奖励] where [员工姓名]='甲'")));
        EXPECT_DOUBLE_EQ(db.number(QStringLiteral("select [奖励金额] from [员工奖励] where [员工姓名]='甲'")), 0.0);

        // Change by double click: the row's values, saved under its own number.
        EXPECT_EQ(db.dm().ADODS_ygjl.current().integer(QStringLiteral("编号")), no);  // the saved row is current
        // Replaces the handler used for adding, since both cases open the same window. It captures
        // locals such as the record number by reference, so it must not be run after this scope
        // ends.
        ui.onModal["TygjlForm"] = [&](QDialog*) {
            TygjlForm* e = ygjlForm();
            EXPECT_FALSE(e->AddMode);
            EXPECT_EQ(e->EditedRecordNo, no);
            EXPECT_EQ(e->ComboBox1->currentText(), QStringLiteral("甲"));
            EXPECT_EQ(e->Edit1->text(), QStringLiteral("拍摄好评"));
            EXPECT_EQ(e->DateEdit1->text(), QStringLiteral("2024-03-10"));
            e->CurrencyEdit1->setValue(Money::fromYuan(50));
            e->BitBtn1Click();
            return e->result();
        };
        w->DBGrid1DblClick();
        EXPECT_EQ(db.number(QStringLiteral("select [奖励金额] from [员工奖励] where [编号]=%1").arg(no)), 50.0);
        // Still three rows, 20 and 900 for 乙 and 50 for 甲, so the change did not add a fourth.
        EXPECT_EQ(count(QStringLiteral("员工奖励")), 3);

        w->SpeedButton1Click();
        EXPECT_EQ(ui.printouts.back().text(QStringLiteral("QRLabel1")), QStringLiteral("员工奖励报表"));
        EXPECT_EQ(ui.printouts.back().text(QStringLiteral("QRLabel2")), QStringLiteral("统计时间：2024-03-01 至 2024-03-20"));
        // The sum covers the listed period only: 20 + 50 = 70. The 900 from February is in the
        // table but outside the dates.
        EXPECT_EQ(ui.printouts.back().text(QStringLiteral("QRExpr1")), QStringLiteral("70.00"));

        // The path is queued before the click, because the export takes its answer from this list
        // when it asks for a file.
        ui.files.push_back(csv);
        w->SpeedButton2Click();

        // One person's rows; the penalties page keeps its own filter.
        w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(QStringLiteral("乙")));
        w->DateEdit1->setText(QStringLiteral("2024-02-01"));
        w->BitBtn1Click();
        // From February on, 乙 has two rows. The one of 28 February comes first although it was
        // stored after the one of 2 March, so the list is not in order of entry.
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("奖励金额")), (QStringList{QStringLiteral("900.00"), QStringLiteral("20.00")}));
        // The penalty belongs to 甲. It would vanish if choosing 乙 on the rewards page also
        // filtered this one.
        EXPECT_EQ(rows(w->DBGrid2), 1);
        w->DateEdit1->clear();
        w->BitBtn1Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("查询日期不能为空！"));
        // The refused query leaves the two rows of the previous one on show.
        EXPECT_EQ(rows(w->DBGrid1), 2);

        // Delete asks once; Cancel keeps the row.
        EXPECT_TRUE(db.dm().ADODS_ygjl.moveTo(0));
        // Answers are used in order, the first click getting false and the second true. The table
        // therefore goes from three rows to three and then to two.
        ui.answers = {false, true};
        w->SpeedButton6Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("确定删除本记录吗？"));
        EXPECT_TRUE(ui.messages.back().question);
        EXPECT_EQ(count(QStringLiteral("员工奖励")), 3);
        w->SpeedButton6Click();
        EXPECT_EQ(count(QStringLiteral("员工奖励")), 2);
        EXPECT_EQ(rows(w->DBGrid1), 1);
        w->SpeedButton1Click();
        EXPECT_EQ(ui.printouts.back().text(QStringLiteral("QRExpr1")), QStringLiteral("20.00"));
        w->SpeedButton3Click();
        ran = true;
        return w->result();
    };
    openTarget(QStringLiteral("TygjcjlForm"), nullptr);
    ASSERT_TRUE(ran);
    EXPECT_FALSE(db.dm().ADODS_ygjl.isOpen());
    // The data set is held by db.dm() and not by the window, so a filter left on it would outlast
    // the window.
    EXPECT_FALSE(db.dm().ADODS_ygjl.filtered());

    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains(QStringLiteral("员工姓名,奖励原因,奖励金额,奖励日期,经理签字")));
    // The file was exported after the change, hence 50.00 and not 0.00. The line ends in a comma
    // because the last column, the manager's signature, is empty.
    EXPECT_TRUE(written.contains(QStringLiteral("甲,拍摄好评,50.00,2024-03-10,")));
}

// The editor is opened for a penalty whose employee is not in the staff list, first to save it
// under another name and then to leave without saving.
TEST_F(StaffPayWindowTest, PenaltyEditorOnARowWhoseEmployeeLeft)
{
    staff(QStringLiteral("甲"));
    penalty(QStringLiteral("已离职"), 30, d(2024, 3, 3));
    TygjcjlForm* w = ygjcjlForm();
    w->Prepare();
    ui.onModal["TygcfForm"] = [&](QDialog*) {
        TygcfForm* e = ygcfForm();
        EXPECT_EQ(e->windowTitle(), QStringLiteral("员工处罚"));
        EXPECT_EQ(e->ComboBox1->currentIndex(), -1);
        e->BitBtn1Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("员工姓名不能为空！"));
        e->ComboBox1->setCurrentIndex(0);
        e->BitBtn1Click();
        return e->result();
    };
    // No row is clicked first: the table holds a single penalty, and the double click edits the
    // current row.
    w->DBGrid2DblClick();
    // This local hides the fixture's penalty function for the rest of the test, so further
    // penalties have to be stored above this line.
    const auto penalty = db.dm().firstOf(QStringLiteral("select * from [员工处罚]"));
    ASSERT_TRUE(penalty);
    EXPECT_EQ(penalty->text(QStringLiteral("员工姓名")), QStringLiteral("甲"));
    // The editor's "退出" writes nothing.
    ui.onModal["TygcfForm"] = [&](QDialog*) {
        ygcfForm()->Edit1->setText(QStringLiteral("别的"));
        ygcfForm()->BitBtn2Click();
        return ygcfForm()->result();
    };
    w->SpeedButton8Click();
    const auto kept = db.dm().firstOf(QStringLiteral("select * from [员工处罚]"));
    ASSERT_TRUE(kept);
    // The reason is the one the fixture stored with the row, since the call above passed none. 别的
    // was put in the field but never saved.
    EXPECT_EQ(kept->text(QStringLiteral("处罚原因")), QStringLiteral("迟到"));
    w->FormClose();
}

// Each page applies its own rule to the same rows: what is void, belongs to a package or lacks a
// salesperson counts on one page and not on another. The rows stored first are chosen so that
// breaking a rule changes a sum.
TEST_F(StaffPayWindowTest, StaffPerformancePagesCountTheirOwnRows)
{
    // The period runs from 1 to 20 March. A has 3000 less 200 and 5000 less nothing, an order
    // without a salesperson adds 800, and the 9000 of 1 April must not appear in a total.
    order(QStringLiteral("KH1"), d(2024, 3, 2), QStringLiteral("A"), 3000, 200);
    order(QStringLiteral("KH2"), d(2024, 3, 5), QStringLiteral("A"), 5000, 0);
    db.dm().exec(QStringLiteral("update [摄影流程] set [预约]=0 where [客户编号]='KH2'"));  // void
    order(QStringLiteral("KH3"), d(2024, 3, 6), QString(), 800, 0);
    order(QStringLiteral("KH4"), d(2024, 4, 1), QStringLiteral("A"), 9000, 0);
    // Of these four sales two count: 2 x 50 = 100 for A and 3 x 10 = 30 for B. The amounts 999 and
    // 500 are large enough to show up at once if a line is wrongly included.
    sale(d(2024, 3, 3), QStringLiteral("相框"), 2, 50, QStringLiteral("A"));
    sale(d(2024, 3, 3), QStringLiteral("水晶册"), 1, 999, QStringLiteral("A"), QStringLiteral("摄影套系商品"));
    sale(d(2024, 3, 4), QStringLiteral("相框"), 1, 500, QString());
    sale(d(2024, 3, 5), QStringLiteral("钥匙扣"), 3, 10, QStringLiteral("B"), QStringLiteral("会员返利"));
    reward(QStringLiteral("A"), 66, d(2024, 3, 20));
    pay(500, d(2024, 3, 1), QStringLiteral("一次业绩"), QStringLiteral("A"));
    pay(300, d(2024, 3, 10), QStringLiteral("二次业绩"), QStringLiteral("A"));

    TygyjForm* w = ygyjForm();
    w->Prepare();
    for (QTableView* g : {w->DBGrid1, w->DBGrid2, w->DBGrid3, w->DBGrid4, w->DBGrid5, w->DBGrid6, w->DBGrid7, w->DBGrid8,
                          w->DBGrid9, w->DBGrid10})
        EXPECT_EQ(rows(g), 0) << g->objectName().toStdString();
    EXPECT_EQ((QStringList{w->Edit1->text(), w->Edit2->text(), w->Edit3->text()}), (QStringList{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(w->DateEdit9->text(), QStringLiteral("2024-03-01"));
    EXPECT_EQ(w->DateEdit10->text(), QStringLiteral("2024-03-20"));
    // Printing before counting prints an empty table with zero sums.
    w->BitBtn5Click();
    EXPECT_TRUE(ui.printouts.back().bandRows().empty());
    EXPECT_EQ(ui.printouts.back().text(QStringLiteral("QRExpr3")), QStringLiteral("0.00"));

    // Page 1: every booking of the window whatever its flags; an empty salesperson is a row of its own.
    w->BitBtn4Click();
    ASSERT_EQ(rows(w->DBGrid1), 2);
    // The order of the two rows is left open, so the row of A is looked up and 1 - a is the other.
    // This relies on the ASSERT above having confirmed exactly two rows.
    const int a = cell(w->DBGrid1, 0, QStringLiteral("员工姓名")) == QStringLiteral("A") ? 0 : 1;
    EXPECT_EQ(cell(w->DBGrid1, a, QStringLiteral("套系金额汇总")), QStringLiteral("8000.00"));
    EXPECT_EQ(cell(w->DBGrid1, a, QStringLiteral("套系打折汇总")), QStringLiteral("200.00"));
    // 3000 + 5000 = 8000, less the discount of 200, leaves 7800. The void booking of 5000 is
    // included.
    EXPECT_EQ(cell(w->DBGrid1, a, QStringLiteral("实际套系业绩")), QStringLiteral("7800.00"));
    EXPECT_EQ(cell(w->DBGrid1, 1 - a, QStringLiteral("员工姓名")), QString());
    clickRow(w, w->DBGrid1, db.dm().ADOQ_txyjhz, a, &TygyjForm::DBGrid1CellClick);
    EXPECT_EQ(column(w->DBGrid2, QStringLiteral("预约日期")), (QStringList{QStringLiteral("2024-03-02"), QStringLiteral("2024-03-05")}));
    w->BitBtn5Click();
    // The reference points into the list of printouts, so it is read out before the next print
    // adds to that list.
    const Printout& packages = ui.printouts.back();
    EXPECT_EQ(packages.text(QStringLiteral("QRLabel1")), QStringLiteral("套系业绩统计"));
    EXPECT_EQ(packages.text(QStringLiteral("QRLabel2")), QStringLiteral("统计时间：2024-03-01 至 2024-03-20"));
    // Unlike the row of A, the printed totals include the order without a salesperson: 8000 + 800
    // = 8800, and 8800 - 200 = 8600.
    EXPECT_EQ(packages.text(QStringLiteral("QRExpr1")), QStringLiteral("8800.00"));
    EXPECT_EQ(packages.text(QStringLiteral("QRExpr3")), QStringLiteral("8600.00"));

    // Page 2: package lines and lines without a salesperson count for nobody; rebates count.
    w->BitBtn1Click();
    // Gathering the rows in a map makes the comparison independent of their order. Two rows with
    // the same name would merge into one entry here.
    std::map<QString, QString> goods;
    for (int r = 0; r < rows(w->DBGrid3); ++r)
        goods[cell(w->DBGrid3, r, QStringLiteral("员工姓名"))] = cell(w->DBGrid3, r, QStringLiteral("商品业绩"));
    EXPECT_EQ(goods, (std::map<QString, QString>{{QStringLiteral("A"), QStringLiteral("100.00")}, {QStringLiteral("B"), QStringLiteral("30.00")}}));
    const int b = cell(w->DBGrid3, 0, QStringLiteral("员工姓名")) == QStringLiteral("B") ? 0 : 1;
    clickRow(w, w->DBGrid3, db.dm().ADOQ_spfwyjhz, b, &TygyjForm::DBGrid3CellClick);
    EXPECT_EQ(column(w->DBGrid4, QStringLiteral("商品名称")), QStringList{QStringLiteral("钥匙扣")});
    w->BitBtn2Click();
    EXPECT_EQ(ui.printouts.back().text(QStringLiteral("QRLabel1")), QStringLiteral("商品服务业绩"));
    EXPECT_EQ(ui.printouts.back().text(QStringLiteral("QRExpr1")), QStringLiteral("130.00"));

    // Page 3: a reward dated the last day is listed; name, reason, amount and day are shown.
    w->BitBtn7Click();
    EXPECT_EQ(rows(w->DBGrid5), 1);
    EXPECT_EQ(rows(w->DBGrid6), 0);
    // Columns 0 and 5 are hidden by zero width, which leaves the columns named above visible.
    EXPECT_EQ(w->DBGrid5->columnWidth(0), 0);
    EXPECT_EQ(w->DBGrid5->columnWidth(5), 0);

    // Page 4: the counter performance.
    w->BitBtn10Click();
    // The payments are 500 of the first kind and 300 of the second, and the third field is their
    // sum. The payment of 500 is dated on the first day, so the start of the period is included.
    EXPECT_EQ((QStringList{w->Edit1->text(), w->Edit2->text(), w->Edit3->text()}), (QStringList{"500.00", "300.00", "800.00"}));
    EXPECT_EQ(rows(w->DBGrid9), 1);  // 浪漫经典: the three bookings of March

    // A date that is no date stops a page before anything runs.
    w->DateEdit3->setText(QStringLiteral("abc"));
    w->BitBtn1Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("统计日期不是有效的日期！"));
    // The two rows are those of the earlier count; the refused one did not clear them.
    EXPECT_EQ(rows(w->DBGrid3), 2);
    w->FormClose();
}

// Follows the gross wage of 张三 through computing, adjusting, cancelling and computing again. The
// sheet is a stored table that opening the window empties, so a row left from before must
// disappear.
TEST_F(StaffPayWindowTest, WageSheetIsComputedAdjustedRecomputedAndPrinted)
{
    // The figures make each sign visible. 张三 gets 2000 + 100 + 300 - 150 - 50 = 2200, and with the
    // reward of 100 and the penalty of 30 that is 2270. 李四 gets 1800 + 0 + 200 - 100 - 40 = 1860.
    staff(QStringLiteral("张三"), QStringLiteral("门市部"), {2000, 100, 300, 150, 50});
    staff(QStringLiteral("李四"), QStringLiteral("摄影部"), {1800, 0, 200, 100, 40});
    reward(QStringLiteral("张三"), 100, d(2024, 3, 5));
    penalty(QStringLiteral("张三"), 30, d(2024, 3, 6));
    db.dm().exec(QStringLiteral("insert into [员工工资] ([员工姓名]) values ('上次留下的')"));
    const QString pdf = QDir(db.dir()).filePath(QStringLiteral("工资表.pdf"));
    bool ran = false;
    ui.onModal["TygyjForm"] = [&](QDialog*) {
        TygyjForm* w = ygyjForm();
        // The number after the colon in the opened target, 4, selects the page, counted from 0.
        EXPECT_EQ(w->PageControl1->currentIndex(), 4);
        EXPECT_EQ(w->PageControl1->tabText(4), QStringLiteral("员工工资"));
        EXPECT_EQ(rows(w->DBGrid10), 0);  // opening empties the sheet

        w->BitBtn11Click();
        EXPECT_EQ(rows(w->DBGrid10), 2);
        EXPECT_EQ(w->DBGrid10->model()->columnCount(), 16);
        const int zhang = cell(w->DBGrid10, 0, QStringLiteral("员工姓名")) == QStringLiteral("张三") ? 0 : 1;
        EXPECT_EQ(cell(w->DBGrid10, zhang, QStringLiteral("应发工资")), QStringLiteral("2270.00"));

        // Makes the row of 张三 current, registers what to do in the adjustment window and opens it
        // by double click, in that order. The ASSERT is allowed here because this lambda returns
        // nothing.
        auto adjust = [&](double overtime, double absence) {
            ASSERT_TRUE(db.dm().ADODS_yggz.moveTo(zhang));
            // The two amounts are captured by copy, since the handler stays registered after
            // adjust has returned and its parameters are gone.
            ui.onModal["TgzktxForm"] = [&, overtime, absence](QDialog*) {
                TgzktxForm* g = gzktxForm();
                EXPECT_TRUE(g->CurrencyEdit1->isReadOnly());
                EXPECT_TRUE(g->CurrencyEdit3->isReadOnly());
                g->CurrencyEdit5->setValue(Money::fromYuan(overtime));
                g->CurrencyEdit6->setValue(Money::fromYuan(absence));
                g->BitBtn1Click();
                return g->result();
            };
            w->DBGrid10DblClick();
        };
        adjust(200, 50);
        // Overtime is added and absence taken off: 2270 + 200 - 50 = 2420.
        EXPECT_EQ(cell(w->DBGrid10, zhang, QStringLiteral("应发工资")), QStringLiteral("2420.00"));
        EXPECT_EQ(cell(w->DBGrid10, zhang, QStringLiteral("加班费")), QStringLiteral("200.00"));
        EXPECT_EQ(cell(w->DBGrid10, zhang, QStringLiteral("考勤(旷工)")), QStringLiteral("50.00"));
        adjust(0, 0);
        // Zero amounts bring back 2270, so an adjustment replaces the previous one instead of
        // being added to it.
        EXPECT_EQ(cell(w->DBGrid10, zhang, QStringLiteral("应发工资")), QStringLiteral("2270.00"));
        // "取消" writes nothing.
        ui.onModal["TgzktxForm"] = [&](QDialog*) {
            gzktxForm()->CurrencyEdit5->setValue(Money::fromYuan(999));
            gzktxForm()->BitBtn2Click();
            return gzktxForm()->result();
        };
        w->DBGrid10DblClick();
        EXPECT_EQ(cell(w->DBGrid10, zhang, QStringLiteral("应发工资")), QStringLiteral("2270.00"));

        // A new computation drops the adjustments.
        adjust(200, 50);
        w->BitBtn11Click();
        EXPECT_EQ(cell(w->DBGrid10, zhang, QStringLiteral("加班费")), QStringLiteral("0.00"));
        EXPECT_EQ(cell(w->DBGrid10, zhang, QStringLiteral("应发工资")), QStringLiteral("2270.00"));
        // Set once more after the recomputation, so that the printed total has to include an
        // adjustment.
        adjust(200, 50);

        w->BitBtn13Click();
        const Printout& p = ui.printouts.back();
        int columns = 0;
        // Counts the headings from 1 until a number is absent. The printout has 13 of them against
        // 16 columns in the grid's model.
        while (p.has(QStringLiteral("ColumnHeader%1").arg(columns + 1)))
            ++columns;
        EXPECT_EQ(columns, 13);
        Money sum;
        // The total is worked out from the displayed wages and compared with the printed one. The
        // fixed figure below, 2420 + 1860 = 4280, guards against both being wrong alike, as text
        // that cannot be parsed counts as zero here.
        for (const QString& gross : column(w->DBGrid10, QStringLiteral("应发工资")))
            sum += Money::parse(gross).value_or(Money());
        EXPECT_EQ(p.text(QStringLiteral("QRExpr1")), sum.text());
        EXPECT_EQ(p.text(QStringLiteral("QRExpr1")), QStringLiteral("4280.00"));
        EXPECT_TRUE(writePdf(p, pdf));

        // An empty date stops the computation before the sheet is touched.
        w->DateEdit9->clear();
        w->BitBtn11Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("统计日期不能为空！"));
        // The overtime of 200 would be back at 0.00 had the computation started, as the
        // recomputation above showed.
        EXPECT_EQ(cell(w->DBGrid10, zhang, QStringLiteral("加班费")), QStringLiteral("200.00"));

        ui.files.push_back(QDir(db.dir()).filePath(QStringLiteral("工资.csv")));
        w->DateEdit9->setText(QStringLiteral("2024-03-01"));
        w->BitBtn14Click();
        w->BitBtn15Click();
        ran = true;
        return w->result();
    };
    openTarget(QStringLiteral("TygyjForm:4"), nullptr);
    ASSERT_TRUE(ran);
    // The suggested file name takes year and month from the period, 2024-03-01 giving 2024年3月. It
    // is independent of the name 工资.csv with which the request was answered.
    EXPECT_TRUE(ui.filesAsked.back().dir.endsWith(QStringLiteral("员工工资表2024年3月.csv")));
    // The rows stay in the table after the window closed.
    EXPECT_EQ(count(QStringLiteral("员工工资")), 2);

    // If the text cannot be read from the PDF, an empty string makes the checks below fail in the
    // normal way.
    const QString text = pdfText(pdf).value_or(QString());
    EXPECT_TRUE(text.contains(QStringLiteral("员工工资表")));
    EXPECT_TRUE(text.contains(QStringLiteral("工资合计：")));
    EXPECT_TRUE(text.contains(QStringLiteral("4280.00")));
    EXPECT_FALSE(db.dm().ADODS_yggz.isOpen());
}

// Counts shoots by role, photos by photographer and goods by name, and follows each count down to
// its detail rows. Incomplete data is deliberate: a shoot without an order, roles without a name
// and a sale without a salesperson.
TEST_F(StaffPayWindowTest, ServicePerformanceCountsRolesPhotosAndGoods)
{
    order(QStringLiteral("KH1"), d(2024, 3, 1), {}, 0, 0, 0, 30, 12, 5);
    order(QStringLiteral("KH2"), d(2024, 3, 1), {}, 0, 0, 0, 0, 0, 0);
    // The four names are the roles that the four radio buttons select, in the same order. 王 fills
    // the first role twice and the second once, and the third stays empty throughout.
    shoot(QStringLiteral("KH1"), d(2024, 3, 2), QStringLiteral("王"), QStringLiteral("李"), QString(), QStringLiteral("修图刘"));
    shoot(QStringLiteral("KH2"), d(2024, 3, 3), QStringLiteral("王"), QStringLiteral("王"));
    shoot(QStringLiteral("KH9"), d(2024, 3, 4), QStringLiteral("赵"));  // its order is missing
    shoot(QStringLiteral("KH2"), d(2024, 4, 4), QStringLiteral("赵"));  // outside
    sale(d(2024, 3, 3), QStringLiteral("相框"), 2, 50, QStringLiteral("A"));
    sale(d(2024, 3, 4), QStringLiteral("相框"), 1, 50, QString());
    sale(d(2024, 3, 5), QStringLiteral("水晶册"), 1, 300, QStringLiteral("B"), QStringLiteral("摄影套系商品"));
    sale(d(2024, 3, 6), QStringLiteral("钥匙扣"), 3, 10, QStringLiteral("B"), QStringLiteral("会员返利"));

    TfwyjForm* w = fwyjForm();
    w->Prepare();
    EXPECT_TRUE(w->RadioButton1->isChecked());
    for (QTableView* g : {w->DBGrid1, w->DBGrid2, w->DBGrid3, w->DBGrid4, w->DBGrid5, w->DBGrid6, w->DBGrid7})
        EXPECT_EQ(rows(g), 0) << g->objectName().toStdString();
    // Printing before any count prints no goods under the period of the edits.
    w->BitBtn2Click();
    EXPECT_TRUE(ui.printouts.back().bandRows().empty());
    EXPECT_EQ(ui.printouts.back().text(QStringLiteral("QRLabel2")), QStringLiteral("统计日期：2024-03-01 至 2024-03-20"));

    // Page 1, per role: an empty name never forms a row; a missing order leaves the detail short.
    struct Role {
        QRadioButton* button;
        std::map<QString, QString> counts;
    };
    for (const Role& r : {Role{w->RadioButton1, {{QStringLiteral("王"), "2"}, {QStringLiteral("赵"), "1"}}},
                          Role{w->RadioButton2, {{QStringLiteral("李"), "1"}, {QStringLiteral("王"), "1"}}},
                          Role{w->RadioButton3, {}},
                          Role{w->RadioButton4, {{QStringLiteral("修图刘"), "1"}}}}) {
        r.button->setChecked(true);
        w->BitBtn1Click();
        std::map<QString, QString> counts;
        for (int i = 0; i < rows(w->DBGrid1); ++i)
            counts[cell(w->DBGrid1, i, QStringLiteral("员工姓名"))] = cell(w->DBGrid1, i, QStringLiteral("完成数量"));
        // The button's caption is added to the message, since a failure inside the loop would
        // otherwise not tell which role was counted.
        EXPECT_EQ(counts, r.counts) << r.button->text().toStdString();
    }
    w->RadioButton1->setChecked(true);
    w->BitBtn1Click();
    const int zhao = cell(w->DBGrid1, 0, QStringLiteral("员工姓名")) == QStringLiteral("赵") ? 0 : 1;
    clickRow(w, w->DBGrid1, db.dm().ADOQ_sysyjhz, zhao, &TfwyjForm::DBGrid1CellClick);
    // 赵 is counted with one shoot, but the detail rows need the order of KH9, which was never
    // stored.
    EXPECT_EQ(rows(w->DBGrid2), 0);
    clickRow(w, w->DBGrid1, db.dm().ADOQ_sysyjhz, 1 - zhao, &TfwyjForm::DBGrid1CellClick);
    EXPECT_EQ(column(w->DBGrid2, QStringLiteral("客户编号")), (QStringList{QStringLiteral("KH1"), QStringLiteral("KH2")}));

    // Page 2: package photos plus selected photos; the photos given beyond the package are shown apart.
    w->BitBtn4Click();
    ASSERT_EQ(rows(w->DBGrid3), 1);  // 赵's shoot has no order to count
    EXPECT_EQ(cell(w->DBGrid3, 0, QStringLiteral("摄影师卖片张数合计")), QStringLiteral("42"));  // 30 + 12, and nothing of KH2
    ASSERT_EQ(rows(w->DBGrid4), 2);
    const int kh1 = cell(w->DBGrid4, 0, QStringLiteral("客户编号")) == QStringLiteral("KH1") ? 0 : 1;
    EXPECT_EQ(cell(w->DBGrid4, kh1, QStringLiteral("套系张数")), QStringLiteral("30"));
    EXPECT_EQ(cell(w->DBGrid4, kh1, QStringLiteral("实际卖片张数")), QStringLiteral("12"));
    EXPECT_EQ(cell(w->DBGrid4, kh1, QStringLiteral("套系外送")), QStringLiteral("5"));

    // Page 3: goods in name order, per salesperson (an empty one is a row), down to the lines.
    w->BitBtn7Click();
    EXPECT_EQ(column(w->DBGrid5, QStringLiteral("商品名称")),
              (QStringList{QStringLiteral("水晶册"), QStringLiteral("相框"), QStringLiteral("钥匙扣")}));
    // Counting also fills the two lower grids for the first product. That is 水晶册, sold once by B,
    // hence one name and one line.
    EXPECT_EQ(column(w->DBGrid6, QStringLiteral("员工姓名")), QStringList{QStringLiteral("B")});
    EXPECT_EQ(rows(w->DBGrid7), 1);
    w->Edit1->setText(QStringLiteral("框"));
    w->BitBtn7Click();
    // The filter matches part of a name, so 框 finds 相框. Its quantity is 2 + 1 = 3, including the
    // sale without a salesperson.
    EXPECT_EQ(column(w->DBGrid5, QStringLiteral("数量汇总")), QStringList{QStringLiteral("3")});
    const int blank = cell(w->DBGrid6, 0, QStringLiteral("员工姓名")).isEmpty() ? 0 : 1;
    clickRow(w, w->DBGrid6, db.dm().ADOQ_xsspygmx, blank, &TfwyjForm::DBGrid6CellClick);
    EXPECT_EQ(column(w->DBGrid7, QStringLiteral("销售日期")), QStringList{QStringLiteral("2024-03-04")});
    w->BitBtn2Click();
    const Printout& p = ui.printouts.back();
    EXPECT_EQ(p.text(QStringLiteral("QRLabel1")), QStringLiteral("销售商品汇总表（销售价）"));
    ASSERT_EQ(p.bandRows().size(), 1u);
    // One product is printed, with 2 x 50 + 1 x 50 = 150.
    EXPECT_EQ(p.text(QStringLiteral("QRExpr2")), QStringLiteral("150.00"));
    // Filtered to nothing: the lower grids stay empty and the printout lists no goods.
    w->Edit1->setText(QStringLiteral("没有的"));
    w->BitBtn7Click();
    EXPECT_EQ(rows(w->DBGrid5), 0);
    EXPECT_EQ(rows(w->DBGrid6), 0);
    EXPECT_EQ(rows(w->DBGrid7), 0);
    w->BitBtn9Click();
    // Leaving through the button must both close the goods list and remove its filter, because the
    // data set is held by db.dm() and not by the window.
    EXPECT_FALSE(db.dm().ADOQ_xssphz.isOpen());
    EXPECT_FALSE(db.dm().ADOQ_xssphz.filtered());
}

} // namespace pelm::test
