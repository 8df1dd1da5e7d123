/*
 * Drives the finance windows the way a user would and compares what they show, store and print
 * with the ledger. A test either calls Prepare() and the handlers directly, or hangs a script on
 * ui.onModal and opens the window by its key, so the script runs while the dialog is up. Messages,
 * printouts and file choices go through the scripted ui, where the tests read or supply them. The
 * report windows show queries held by the shared data module and close them on closing, so grids
 * are read before that, while the edits keep their figures.
 */
#include "CwbbForm.h"
#include "CwzcmxForm.h"
#include "EntryKit.h"
#include "Expenses.h"
#include "FinanceCalendarPage.h"
#include "FinanceFixture.h"
#include "FinanceListPrintout.h"
#include "FinanceWindows.h"
#include "PrintRenderer.h"
#include "PdfTools.h"
#include "GdfylrForm.h"
#include "GdfyszForm.h"
#include "GdfyzcForm.h"
#include "RcwbbForm.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "TypeText.h"
#include "WindowRegistry.h"
#include "XjzcForm.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace pelm::test {

namespace {

// The rows of a printout's detail band, each row's texts by column heading (a column bound to
// nothing prints empty).
std::vector<std::map<QString, QString>> detailRows(const Printout& p)
{
    const PrintBand* detail = p.findBand(PrintBand::Kind::Detail);
    // An empty result has to mean a printout with no rows, so a missing band throws and fails the
    // test.
    if (!detail)
        throw std::runtime_error("no detail band");
    std::vector<std::map<QString, QString>> out;
    for (std::size_t row = 0; row < detail->rowCount(); ++row) {
        std::map<QString, QString> texts;
        // The band holds the row count and the row texts; the printout holds the headings and the
        // cells. ColumnHeader1 and QRDBText1 belong together by their number, and the loop stops
        // at the first heading that is missing, so the numbers must run without a gap.
        for (int n = 1; p.has(QStringLiteral("ColumnHeader%1").arg(n)); ++n) {
            const PrintItem* cell = p.find(QStringLiteral("QRDBText%1").arg(n));
            texts[p.text(QStringLiteral("ColumnHeader%1").arg(n))] =
                cell && !cell->field.isEmpty() ? detail->rowText(row, *cell) : QString();
        }
        out.push_back(std::move(texts));
    }
    return out;
}

} // namespace

TEST_F(FinanceWindowTest, CashExpenseRefusesThenSavesOneRowOnItsOwnDate)
{
    // Set near the end of the script; without it, a dialog that did not come up would leave the
    // expectations inside unchecked and unnoticed.
    bool ran = false;
    ui.onModal["TxjzcForm"] = [&](QDialog*) {
        TxjzcForm* w = xjzcForm();
        EXPECT_TRUE(w->Edit1->text().isEmpty());
        EXPECT_EQ(w->DateEdit1->text(), QStringLiteral("2024-03-05"));
        EXPECT_EQ(w->CurrencyEdit1->value(), Money());
        w->BitBtn1Click();  // reason and payee both empty: only the reason is reported
        EXPECT_EQ(ui.texts(), std::vector<QString>{QStringLiteral("支出原因不能为空！")});
        EXPECT_EQ(ui.messages.back().icon, Icon::Error);
        typeText(w->Edit1, QStringLiteral("  午饭 "));
        typeText(w->Edit2, QStringLiteral("李四"));
        // A date other than the pinned 5 March shows that the row takes the field's date and not
        // the clock's.
        w->DateEdit1->setText(QStringLiteral("2024-03-01"));
        w->BitBtn1Click();
        ran = true;
        return w->result();
    };
    openTarget(QStringLiteral("TxjzcForm"), nullptr);
    ASSERT_TRUE(ran);
    EXPECT_EQ(ui.lastText(), QStringLiteral("现金支出保存完毕！"));
    EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
    EXPECT_EQ(xjzcForm()->result(), QDialog::Accepted);
    const auto rows = table(QStringLiteral("现金支出"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text(QStringLiteral("支出原因")), QStringLiteral("午饭"));
    // The amount was left at its zero and is accepted as such.
    EXPECT_EQ(rows[0].money(QStringLiteral("支出金额")), Money());
    EXPECT_EQ(rows[0].date(QStringLiteral("支出日期")), d(2024, 3, 1));

    // "关闭" after typing writes nothing, and the next opening starts empty again.
    ui.onModal["TxjzcForm"] = [&](QDialog*) {
        TxjzcForm* w = xjzcForm();
        EXPECT_TRUE(w->Edit1->text().isEmpty());
        EXPECT_TRUE(w->Edit2->text().isEmpty());
        typeText(w->Edit1, QStringLiteral("打车"));
        w->BitBtn2Click();
        return w->result();
    };
    // Opened twice on purpose: the first round leaves 打车 typed in, and the second finds the field
    // empty again.
    openTarget(QStringLiteral("TxjzcForm"), nullptr);
    openTarget(QStringLiteral("TxjzcForm"), nullptr);
    EXPECT_EQ(table(QStringLiteral("现金支出")).size(), 1u);
}

TEST_F(FinanceWindowTest, ItemEditorAddsRenamesAndDeletesWithoutAsking)
{
    TgdfyszForm* w = gdfyszForm();
    w->Prepare();
    EXPECT_TRUE(w->AddMode);
    // The same name goes in twice, as duplicates are allowed. Saving empties the field and stays
    // in add mode, ready for the next item.
    for (int i = 0; i < 2; ++i) {
        typeText(w->Edit1, QStringLiteral("房租"));
        w->BitBtn4Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("设置保存成功！"));
        EXPECT_TRUE(w->Edit1->text().isEmpty());
        EXPECT_TRUE(w->AddMode);
    }
    EXPECT_EQ(table(QStringLiteral("费用项目")).size(), 2u);
    // Both the table and the open data set are counted, since the list has to be refreshed after a
    // save for the new row to appear.
    EXPECT_EQ(db.dm().ADODS_fyxm.recordCount(), 2);

    // "修改" loads the current row; "保存" renames it, and again on a second save.
    db.dm().ADODS_fyxm.moveTo(0);
    // Loading the row leaves add mode, so the saves that follow rename the row instead of adding
    // one.
    w->BitBtn2Click();
    EXPECT_FALSE(w->AddMode);
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("房租"));
    w->Edit1->setText(QStringLiteral("水电"));
    w->BitBtn4Click();
    // Still in edit mode after the first rename, so this save renames the same row again, from 水电
    // to 网络费, with the blanks cut; two rows remain.
    w->Edit1->setText(QStringLiteral(" 网络费 "));
    w->BitBtn4Click();
    auto rows = table(QStringLiteral("费用项目"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text(QStringLiteral("项目名称")), QStringLiteral("网络费"));
    EXPECT_EQ(rows[1].text(QStringLiteral("项目名称")), QStringLiteral("房租"));
    // In edit mode the field follows the cursor.
    db.dm().ADODS_fyxm.moveTo(1);
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("房租"));

    // "删除" removes the current row at once; the field shows the row that took its place.
    const size_t before = ui.messages.size();
    db.dm().ADODS_fyxm.moveTo(0);
    w->BitBtn3Click();
    // The message count has not moved: no confirmation was asked and no notice shown.
    EXPECT_EQ(ui.messages.size(), before);
    rows = table(QStringLiteral("费用项目"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text(QStringLiteral("项目名称")), QStringLiteral("房租"));
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("房租"));

    // An empty name is refused; edit mode on an emptied list adds the first item.
    w->BitBtn3Click();
    // The delete just above took the last item, so edit mode has no row left to rename. The blank
    // name is refused first, and the next save adds a row.
    w->Edit1->setText(QStringLiteral("  "));
    w->BitBtn4Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("项目名称不能为空！"));
    w->Edit1->setText(QStringLiteral("广告"));
    w->BitBtn4Click();
    rows = table(QStringLiteral("费用项目"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text(QStringLiteral("项目名称")), QStringLiteral("广告"));
}

TEST_F(FinanceWindowTest, EntryDialogFromTheItemListSavesOneExpense)
{
    AddExpenseItem(QStringLiteral("房租"));
    AddExpenseItem(QStringLiteral("广告"));
    bool ran = false;
    ui.onModal["TgdfylrForm"] = [&](QDialog*) {
        // The entry dialog opens on top of the item list, so its script is installed from inside
        // the list's script.
        TgdfylrForm* list = gdfylrForm();
        ui.onModal["TgdfyzcForm"] = [&](QDialog*) {
            TgdfyzcForm* w = gdfyzcForm();
            EXPECT_EQ(w->PresetItemName, QStringLiteral("房租"));
            EXPECT_EQ(w->Edit1->text(), QStringLiteral("房租"));
            EXPECT_TRUE(w->Edit1->isReadOnly());
            EXPECT_FALSE(w->CheckBox1->isChecked());
            // Ticking the box frees the name for an item outside the list and empties it.
            // Unticking drops what was typed and brings back the preset name, read-only.
            w->CheckBox1->setChecked(true);
            EXPECT_FALSE(w->Edit1->isReadOnly());
            EXPECT_TRUE(w->Edit1->text().isEmpty());
            typeText(w->Edit1, QStringLiteral("临时项目"));
            w->CheckBox1->setChecked(false);
            EXPECT_TRUE(w->Edit1->isReadOnly());
            EXPECT_EQ(w->Edit1->text(), QStringLiteral("房租"));
            w->CurrencyEdit1->setValue(Money::fromYuan(1000));
            w->DateEdit1->setText(QStringLiteral("2024-03-10"));
            w->BitBtn1Click();
            ran = true;
            return w->result();
        };
        db.dm().ADODS_fyxm.moveTo(0);
        // The double click takes the row the data set stands on, which is why moveTo() comes
        // first.
        list->DBGrid1DblClick();

        // A second item after a save with the box ticked: its own name, read-only, unticked.
        ui.onModal["TgdfyzcForm"] = [&](QDialog*) {
            TgdfyzcForm* w = gdfyzcForm();
            EXPECT_EQ(w->Edit1->text(), QStringLiteral("广告"));
            EXPECT_TRUE(w->Edit1->isReadOnly());
            EXPECT_FALSE(w->CheckBox1->isChecked());
            return w->result();
        };
        // Left ticked before the second opening, so the dialog has to reset the box itself when it
        // opens.
        gdfyzcForm()->CheckBox1->setChecked(true);
        db.dm().ADODS_fyxm.moveTo(1);
        list->DBGrid1DblClick();
        list->BitBtn1->click();
        return list->result();
    };
    openTarget(QStringLiteral("TgdfylrForm"), nullptr);
    ASSERT_TRUE(ran);
    EXPECT_EQ(ui.messages.front().text, QStringLiteral("费用支出保存完毕！"));
    const auto rows = table(QStringLiteral("固定费用支出"));
    // The second entry returned without saving, so there is one row, and it has the preset name
    // rather than 临时项目.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text(QStringLiteral("项目")), QStringLiteral("房租"));
    EXPECT_EQ(rows[0].money(QStringLiteral("金额")), Money::fromYuan(1000.0));
    EXPECT_EQ(rows[0].date(QStringLiteral("日期")), d(2024, 3, 10));
    EXPECT_FALSE(db.dm().ADODS_fyxm.isOpen());  // closing the list closes its data set
}

TEST_F(FinanceWindowTest, CalendarPageBuildsPrintsAndSurvivesAFailure)
{
    // Worked out: 5 March has 500 + 300 - 100 = 700 of income and 120 of daily expense, so 580; 10
    // March has -1000. The month comes to 700 - 120 - 1000 = -420.
    pay(500, d(2024, 3, 5));
    pay(300, d(2024, 3, 5), QStringLiteral("二次业绩"));
    pay(-100, d(2024, 3, 5), QString(), QString(), QStringLiteral("退款"));
    cash(120, d(2024, 3, 5));
    fixed(1000, d(2024, 3, 10));

    TcwbbForm* w = cwbbForm();
    w->Prepare(d(2024, 3, 1));
    FinanceCalendarPage* page = w->TabSheet3;
    EXPECT_EQ(page->RxSpinEdit1->value(), 2024);
    EXPECT_EQ(page->RxSpinEdit2->value(), 3);
    // Prepare() sets year and month from its date but leaves the grid empty; the rows come with
    // BitBtn12.
    EXPECT_EQ(page->DBGrid7->model()->rowCount(), 0);
    page->BitBtn13Click();  // printing before a query: title, header and a zero summary
    EXPECT_TRUE(detailRows(ui.printouts.back()).empty());
    EXPECT_EQ(ui.printouts.back().text(kPrintSum + QStringLiteral("该日毛利")), QStringLiteral("0.00"));

    // The second round checks that a repeated query replaces the rows and leaves 31, not 62.
    for (int i = 0; i < 2; ++i) {
        page->BitBtn12Click();
        ASSERT_EQ(page->DBGrid7->model()->rowCount(), 31);
    }
    // Columns run day, income, daily expense, operating expense, gross profit. Row 4 is the 5th,
    // as rows count from 0.
    EXPECT_EQ(cell(page->DBGrid7, 4, 0), QStringLiteral("2024-03-05"));
    EXPECT_EQ(cell(page->DBGrid7, 4, 1), QStringLiteral("700.00"));
    EXPECT_EQ(cell(page->DBGrid7, 4, 2), QStringLiteral("120.00"));
    EXPECT_EQ(cell(page->DBGrid7, 4, 3), QStringLiteral("0.00"));
    EXPECT_EQ(cell(page->DBGrid7, 4, 4), QStringLiteral("580.00"));
    EXPECT_EQ(cell(page->DBGrid7, 9, 3), QStringLiteral("1000.00"));
    EXPECT_EQ(cell(page->DBGrid7, 9, 4), QStringLiteral("-1000.00"));

    page->BitBtn13Click();
    const Printout& p = ui.printouts.back();
    EXPECT_EQ(p.text(kPrintTitle), QStringLiteral("财务日历"));
    EXPECT_FALSE(p.has(kPrintPeriod));
    EXPECT_EQ(detailRows(p).size(), 31u);
    EXPECT_EQ(detailRows(p)[4].at(QStringLiteral("该日毛利")), QStringLiteral("580.00"));
    EXPECT_EQ(p.text(kPrintSumCaption), QStringLiteral("合计栏："));
    EXPECT_EQ(p.text(kPrintSum + QStringLiteral("营业收入")), QStringLiteral("700.00"));
    EXPECT_EQ(p.text(kPrintSum + QStringLiteral("日常支出")), QStringLiteral("120.00"));
    EXPECT_EQ(p.text(kPrintSum + QStringLiteral("经营支出")), QStringLiteral("1000.00"));
    EXPECT_EQ(p.text(kPrintSum + QStringLiteral("该日毛利")), QStringLiteral("-420.00"));

    // February of a leap year; a failing statement leaves the month shown before, and says so.
    page->RxSpinEdit2->setValue(2);
    page->BitBtn12Click();
    EXPECT_EQ(page->DBGrid7->model()->rowCount(), 29);
    db.exec(QStringLiteral("drop table [固定费用支出]"));
    page->RxSpinEdit2->setValue(4);
    // click() sends the press through the button's signal as a user's would go, and the database
    // error has to end up as a message. An exception leaving click() would fail the test here.
    page->BitBtn12->click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("no such table: 固定费用支出"));
    EXPECT_EQ(ui.messages.back().icon, Icon::Error);
    // 29 rows is still February; April would have 30.
    EXPECT_EQ(page->DBGrid7->model()->rowCount(), 29);
    EXPECT_EQ(table(QStringLiteral("财务日历")).size(), 29u);

    // A year no date can carry is refused before anything is changed.
    page->RxSpinEdit1->setValue(0);
    page->BitBtn12->click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("查询月份不是有效的日期！"));
    EXPECT_EQ(table(QStringLiteral("财务日历")).size(), 29u);

    // Opening the other report window empties the calendar.
    db.exec(QStringLiteral("create table [固定费用支出] ([项目] TEXT, [金额] MONEY_REAL, [日期] DATE_TEXT)"));
    // The table dropped above has just been put back, empty, so this report opens with its tables
    // present.
    rcwbbForm()->Prepare();
    EXPECT_TRUE(table(QStringLiteral("财务日历")).empty());
}

TEST_F(FinanceWindowTest, PeriodReportThroughItsWindow)
{
    marchLedger();
    // Filled while the dialog is open: closing it closes the queries, and the grids could not be
    // read afterwards.
    std::map<QString, QString> first, second, packages;
    ui.onModal["TcwbbForm"] = [&](QDialog*) {
        TcwbbForm* w = cwbbForm();
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("0.00"));
        // The order count is a plain number, without the two decimals of the amounts.
        EXPECT_EQ(w->Edit7->text(), QStringLiteral("0"));
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
        // Before a count the grid has no rows but keeps its two columns.
        EXPECT_EQ(w->DBGrid3->model()->columnCount(), 2);
        // The two pages have their own date pairs: DateEdit1 and DateEdit2 for the counter figures
        // behind BitBtn1, DateEdit3 and DateEdit4 for income and expense behind BitBtn4.
        w->DateEdit1->setText(QStringLiteral("2024-03-01"));
        w->DateEdit2->setText(QStringLiteral("2024-03-31"));
        w->DateEdit3->setText(QStringLiteral("2024-03-01"));
        w->DateEdit4->setText(QStringLiteral("2024-03-31"));
        w->BitBtn1->click();
        w->BitBtn4->click();
        for (int r = 0; r < w->DBGrid1->model()->rowCount(); ++r)
            first[cell(w->DBGrid1, r, 0)] = cell(w->DBGrid1, r, 1);
        for (int r = 0; r < w->DBGrid2->model()->rowCount(); ++r)
            second[cell(w->DBGrid2, r, 0)] = cell(w->DBGrid2, r, 1);
        for (int r = 0; r < w->DBGrid3->model()->rowCount(); ++r)
            packages[cell(w->DBGrid3, r, 0)] = cell(w->DBGrid3, r, 1);
        w->BitBtn5->click();
        return w->result();
    };
    openTarget(QStringLiteral("TcwbbForm"), nullptr);
    TcwbbForm* w = cwbbForm();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("700.00"));
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("250.00"));
    EXPECT_EQ(w->Edit3->text(), QStringLiteral("950.00"));
    EXPECT_EQ(first, (std::map<QString, QString>{{QStringLiteral("A"), QStringLiteral("500.00")},
                                                 {QStringLiteral("B"), QStringLiteral("200.00")}}));
    EXPECT_EQ(second, (std::map<QString, QString>{{QStringLiteral("A"), QStringLiteral("250.00")}}));
    EXPECT_EQ(packages, (std::map<QString, QString>{{QStringLiteral("浪漫经典"), QStringLiteral("2")},
                                                    {QStringLiteral("欧式宫廷"), QStringLiteral("1")}}));
    // Edit5 is income, Edit6 expense and Edit4 the gross profit, 1050 - 1120 = -70; Edit8 and
    // Edit9 split the expense into 120 and 1000.
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("1050.00"));
    EXPECT_EQ(w->Edit6->text(), QStringLiteral("1120.00"));
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("-70.00"));
    EXPECT_EQ(w->Edit7->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Edit8->text(), QStringLiteral("120.00"));
    EXPECT_EQ(w->Edit9->text(), QStringLiteral("1000.00"));
    // Closing the window closed its queries and the calendar's data set.
    EXPECT_FALSE(db.dm().ADOQ_srhz.isOpen());
    EXPECT_FALSE(db.dm().ADOQ_ygycyj.isOpen());
    EXPECT_FALSE(db.dm().ADODS_cwrl.isOpen());
}

TEST_F(FinanceWindowTest, PeriodReportPrintoutsAndDetailLists)
{
    marchLedger();
    TcwbbForm* w = cwbbForm();
    w->Prepare(d(2024, 3, 1));
    w->BitBtn4Click();  // 2024-03-01 .. today, 2024-03-05
    w->DateEdit4->setText(QStringLiteral("2024-03-31"));
    w->BitBtn4Click();

    // The printouts print the rows of the last count, with the period line as the edits show it.
    w->DateEdit3->setText(QStringLiteral("2024-03-02"));
    // The start date was changed without a new count. The period line follows the edit, while the
    // sum stays 1050; a recount from 2 March would lose the 500 of 1 March and give 550.
    w->BitBtn6Click();
    const Printout& income = ui.printouts.back();
    EXPECT_EQ(income.text(kPrintTitle), QStringLiteral("蓝天影楼财务收入报表"));
    EXPECT_EQ(income.text(kPrintPeriod), QStringLiteral("统计时间：2024-03-02 至 2024-03-31"));
    EXPECT_EQ(income.text(kPrintSumCaption), QStringLiteral("合计栏："));
    EXPECT_EQ(income.text(kPrintSum), QStringLiteral("1050.00"));
    EXPECT_EQ(detailRows(income).size(), 4u);  // 预约收款, 选片收款, 退款, 婚纱租售
    w->DateEdit3->setText(QStringLiteral("2024-03-01"));

    w->BitBtn7Click();
    const Printout& cashSummary = ui.printouts.back();
    EXPECT_EQ(cashSummary.text(kPrintTitle), QStringLiteral("蓝天影楼日常支出报表"));
    ASSERT_EQ(detailRows(cashSummary).size(), 1u);
    // The summary carries reason and amount; date and payee have nothing to show and print blank.
    // The detail list printed through N2Click() further down fills them.
    EXPECT_EQ(detailRows(cashSummary)[0],
              (std::map<QString, QString>{{QStringLiteral("支出原因"), QStringLiteral("午饭")},
                                          {QStringLiteral("支出金额"), QStringLiteral("120.00")},
                                          {QStringLiteral("支出日期"), QString()},
                                          {QStringLiteral("支款人"), QString()}}));
    EXPECT_EQ(cashSummary.text(kPrintSumCaption), QStringLiteral("金额合计："));
    EXPECT_EQ(cashSummary.text(kPrintSum), QStringLiteral("120.00"));
    w->BitBtn8Click();
    EXPECT_EQ(ui.printouts.back().text(kPrintTitle), QStringLiteral("蓝天影楼固定支出报表"));
    EXPECT_EQ(detailRows(ui.printouts.back())[0].at(QStringLiteral("支出时间")), QString());

    // The detail lists, opened from the menu over page 2's window.
    std::vector<int> modes;
    ui.onModal["TcwzcmxForm"] = [&](QDialog*) {
        TcwzcmxForm* list = cwzcmxForm();
        modes.push_back(list->DetailMode);
        EXPECT_EQ(list->DateEdit1->text(), QStringLiteral("2024-03-01"));
        EXPECT_EQ(list->DateEdit2->text(), QStringLiteral("2024-03-31"));
        // Prints before the dates are narrowed below, so the printouts checked after the menu
        // calls cover the whole of March.
        list->SpeedButton1Click();
        if (list->DetailMode == 1) {
            EXPECT_EQ(list->windowTitle(), QStringLiteral("财务收入明细"));
            // March has five payments, dated 1, 10, 15, 20 and 31, so index 3 is the refund of the
            // 20th.
            EXPECT_EQ(list->DBGrid1->model()->rowCount(), 5);
            EXPECT_EQ(cell(list->DBGrid1, 3, 2), QStringLiteral("-50.00"));  // the refund, in date order
            // A new window in the list leaves the period report's dates alone.
            list->DateEdit1->setText(QStringLiteral("2024-03-15"));
            list->BitBtn1Click();
            // From the 15th on there are 200, -50 and 100.
            EXPECT_EQ(list->DBGrid1->model()->rowCount(), 3);
            // "导出" writes the rows as the grid shows them.
            const QString path = QDir(db.dir()).filePath(QStringLiteral("明细.csv"));
            // Queued as the answer to the file dialog, so it must be in place before the export
            // starts.
            ui.files.push_back(path);
            list->SpeedButton2Click();
            QFile csv(path);
            EXPECT_TRUE(csv.open(QIODevice::ReadOnly));
            const QByteArray bytes = csv.readAll();
            EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));  // a mark spreadsheet programs read as UTF-8
            // mid(3) drops the three bytes of the mark. Lines are split at CR LF and an empty
            // piece after the last one is skipped: a heading and three rows make four lines.
            const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            EXPECT_EQ(lines.size(), 4);
            EXPECT_EQ(lines.value(0), QStringLiteral("会员卡号,客户编号,金额,收款项目,收款日期,负责人,操作人员"));
            EXPECT_EQ(lines.value(1), QStringLiteral("V1,KH1,200.00,预约收款,2024-03-15,B,超级用户"));
        }
        list->SpeedButton3->click();
        return list->result();
    };
    w->N2Click();
    const Printout& cashList = ui.printouts.back();
    EXPECT_EQ(cashList.text(kPrintTitle), QStringLiteral("蓝天影楼日常支出明细表"));
    ASSERT_EQ(detailRows(cashList).size(), 1u);
    EXPECT_EQ(detailRows(cashList)[0],
              (std::map<QString, QString>{{QStringLiteral("支出原因"), QStringLiteral("午饭")},
                                          {QStringLiteral("支出金额"), QStringLiteral("120.00")},
                                          {QStringLiteral("支出日期"), QStringLiteral("2024-03-05")},
                                          {QStringLiteral("支款人"), QStringLiteral("李四")}}));
    w->N3Click();
    EXPECT_EQ(detailRows(ui.printouts.back())[0].at(QStringLiteral("支出时间")), QStringLiteral("2024-03-10"));
    EXPECT_EQ(ui.printouts.back().text(kPrintTitle), QStringLiteral("蓝天影楼固定支出明细表"));
    w->N1Click();
    const Printout& payments = ui.printouts.back();
    EXPECT_EQ(payments.text(kPrintTitle), QStringLiteral("蓝天影楼财务收入明细表"));
    EXPECT_EQ(payments.text(kPrintPeriod), QStringLiteral("统计时间：2024-03-01 至 2024-03-31"));
    EXPECT_EQ(payments.text(kPrintSum), QStringLiteral("1050.00"));
    EXPECT_EQ(modes, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(w->DateEdit3->text(), QStringLiteral("2024-03-01"));
    EXPECT_FALSE(db.dm().ADOQ_jkmx.isOpen());
}

TEST_F(FinanceWindowTest, DateEditsMustHoldDates)
{
    marchLedger();
    TcwbbForm* w = cwbbForm();
    w->Prepare(d(2024, 3, 1));
    w->DateEdit1->clear();
    w->BitBtn1->click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("查询日期不能为空！"));
    // The refused count leaves the figure at zero, as the dates are checked before the edits are
    // filled.
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("0.00"));
    w->DateEdit4->setText(QStringLiteral("2024-02-30"));
    w->BitBtn4->click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("查询日期不是有效的日期！"));
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("0.00"));
    // DateEdit4 still holds 30 February, so the menu entry must not open a list.
    const size_t before = ui.modalsShown.size();
    w->N1Click();
    EXPECT_EQ(ui.modalsShown.size(), before);  // no detail list over a window that is no window

    // Taken without going through the menu, so no list mode has been set, and both buttons do
    // nothing.
    TcwzcmxForm* list = cwzcmxForm();
    list->BitBtn1Click();  // mode 0: nothing
    list->SpeedButton1Click();
    EXPECT_TRUE(ui.printouts.empty());
}

TEST_F(FinanceWindowTest, DailyReportEqualsThePeriodReportForToday)
{
    marchLedger();
    // marchLedger() already has the 120 of cash on 5 March; these rows add a payment, a refund, a
    // fixed expense and a booking for the same day.
    pay(80, d(2024, 3, 5), QStringLiteral("二次业绩"), QStringLiteral("B"), QStringLiteral("选片收款"), QStringLiteral("KH1"));
    pay(-30, d(2024, 3, 5), QStringLiteral("一次业绩"), QStringLiteral("A"), QStringLiteral("退款"), QStringLiteral("KH2"));
    fixed(60, d(2024, 3, 5));
    book(QStringLiteral("KH9"), QStringLiteral("森系清新"), d(2024, 3, 5));

    TcwbbForm* period = cwbbForm();
    // Starting the period on the pinned day makes it one day long, since its end is set to today.
    period->Prepare(d(2024, 3, 5));
    period->BitBtn1Click();
    period->BitBtn4Click();
    // Copied out before the window is closed, to be compared with the daily figures in the same
    // order.
    const QStringList periodFigures{period->Edit1->text(), period->Edit2->text(), period->Edit3->text(),
                                    period->Edit4->text(), period->Edit5->text(), period->Edit6->text(),
                                    period->Edit7->text(), period->Edit8->text(), period->Edit9->text()};
    period->FormClose();

    TrcwbbForm* daily = rcwbbForm();
    daily->Prepare();
    EXPECT_EQ(daily->Label3->text(), QStringLiteral("今天是2024年3月5日  星期二"));
    EXPECT_EQ(daily->Label9->text(), daily->Label3->text());
    daily->BitBtn6Click();  // before "开始统计": an empty list with today's period line
    EXPECT_TRUE(detailRows(ui.printouts.back()).empty());
    EXPECT_EQ(ui.printouts.back().text(kPrintPeriod), QStringLiteral("统计时间：2024-03-05"));
    daily->BitBtn1Click();
    daily->BitBtn4Click();
    const QStringList dailyFigures{daily->Edit1->text(), daily->Edit2->text(), daily->Edit3->text(),
                                   daily->Edit4->text(), daily->Edit5->text(), daily->Edit6->text(),
                                   daily->Edit7->text(), daily->Edit8->text(), daily->Edit9->text()};
    EXPECT_EQ(dailyFigures, periodFigures);
    // First class -30 and second 80 make 50. Income is also 50, expense 120 + 60 = 180, profit 50
    // - 180 = -130, and KH9 is the one order of the day.
    EXPECT_EQ(dailyFigures, (QStringList{"-30.00", "80.00", "50.00", "-130.00", "50.00", "180.00", "1", "120.00", "60.00"}));
    // The day has two kinds of payment, 选片收款 and 退款, and one cash reason.
    EXPECT_EQ(daily->DBGrid4->model()->rowCount(), 2);
    EXPECT_EQ(daily->DBGrid5->model()->rowCount(), 1);

    daily->BitBtn6Click();
    EXPECT_EQ(ui.printouts.back().text(kPrintTitle), QStringLiteral("蓝天影楼财务收入日报表"));
    EXPECT_EQ(ui.printouts.back().text(kPrintSum), QStringLiteral("50.00"));
    daily->BitBtn7Click();
    EXPECT_EQ(ui.printouts.back().text(kPrintTitle), QStringLiteral("蓝天影楼日常支出日报表"));
    // Unlike the summary of the period report, the daily printout names the payee.
    EXPECT_EQ(detailRows(ui.printouts.back())[0].at(QStringLiteral("支款人")), QStringLiteral("李四"));
    daily->BitBtn8Click();
    EXPECT_EQ(ui.printouts.back().text(kPrintTitle), QStringLiteral("蓝天影楼固定支出日报表"));

    // Left open past midnight: the heading keeps the day of opening, the figures take the new day.
    ui.pinClock(QDateTime(d(2024, 3, 6), QTime(0, 5)));
    daily->BitBtn4Click();
    // Nothing is dated 6 March, so a zero shows that the count read the clock again, while the
    // heading still has the text from the opening.
    EXPECT_EQ(daily->Edit5->text(), QStringLiteral("0.00"));
    EXPECT_EQ(daily->Label3->text(), QStringLiteral("今天是2024年3月5日  星期二"));
}

TEST_F(FinanceWindowTest, OpenersSetTheirPeriodAndPage)
{
    struct Case { QString key; QString first; int page; };
    // The part after the colon selects the variant: year starts the period on 1 January and 1
    // opens the second page. Without it the period starts on the first of the month and the window
    // opens at page 0.
    for (const Case& c : {Case{QStringLiteral("TcwbbForm"), QStringLiteral("2024-03-01"), 0},
                          Case{QStringLiteral("TcwbbForm:year"), QStringLiteral("2024-01-01"), 0},
                          Case{QStringLiteral("TcwbbForm:1"), QStringLiteral("2024-03-01"), 1}}) {
        ui.onModal["TcwbbForm"] = [&](QDialog*) {
            TcwbbForm* w = cwbbForm();
            EXPECT_EQ(w->DateEdit1->text(), c.first) << c.key.toStdString();
            EXPECT_EQ(w->DateEdit3->text(), c.first);
            EXPECT_EQ(w->DateEdit2->text(), QStringLiteral("2024-03-05"));
            EXPECT_EQ(w->DateEdit4->text(), QStringLiteral("2024-03-05"));
            EXPECT_EQ(w->PageControl1->currentIndex(), c.page);
            EXPECT_EQ(w->PageControl1->tabText(w->PageControl1->currentIndex()),
                      c.page == 1 ? QStringLiteral("收入支出汇总") : QStringLiteral("门市业绩汇总"));
            w->PageControl1->setCurrentIndex(2);  // the next opening must not keep it
            return QDialog::Rejected;
        };
        openTarget(c.key, nullptr);
    }
    // These are looked up without being opened, so the modal count below stays at the three cases.
    for (const QString& key : {QStringLiteral("TrcwbbForm"), QStringLiteral("TgdfyszForm"), QStringLiteral("TgdfylrForm"),
                               QStringLiteral("TxjzcForm")})
        EXPECT_TRUE(hasOpener(key)) << key.toStdString();
    EXPECT_EQ(ui.modalsShown.size(), 3u);
}

} // namespace pelm::test

namespace pelm::test {

TEST_F(FinanceWindowTest, ListPrintoutRendersToPdfOverPages)
{
    // 1 + i % 28 spreads the rows over 1 to 28 March, for example 27 gives 28 and 28 gives 1, so
    // they fall within the month. Sixty rows are more than one page holds.
    for (int i = 1; i <= 60; ++i)
        pay(10 * i, d(2024, 3, 1 + i % 28), QStringLiteral("一次业绩"), QStringLiteral("A"), QStringLiteral("预约收款"),
            QStringLiteral("KH%1").arg(i));
    TcwbbForm* w = cwbbForm();
    w->Prepare(d(2024, 3, 1));
    // Prepare() ends the period on the pinned 5 March; the end is moved so that the 60 rows are
    // included.
    w->DateEdit4->setText(QStringLiteral("2024-03-31"));
    ui.onModal["TcwzcmxForm"] = [&](QDialog*) {
        cwzcmxForm()->SpeedButton1Click();
        return QDialog::Rejected;
    };
    w->N1Click();
    const QString file = QDir(db.dir()).filePath(QStringLiteral("收入明细.pdf"));
    ASSERT_TRUE(writePdf(ui.printouts.back(), file));
    const auto facts = pdfFacts(file);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->pages, 2);
    // A4 in millimetres, with a tolerance for the conversion from the units of the PDF page.
    EXPECT_NEAR(facts->pageMm.width(), 210, 1);
    EXPECT_NEAR(facts->pageMm.height(), 297, 1);
    // A page whose text cannot be read becomes an empty string, so the positive expectations on it
    // fail.
    const QString first = pdfText(file, 1).value_or(QString());
    const QString second = pdfText(file, 2).value_or(QString());
    EXPECT_TRUE(first.contains(QStringLiteral("蓝天影楼财务收入明细表")));
    EXPECT_TRUE(first.contains(QStringLiteral("统计时间：2024-03-01 至 2024-03-31")));
    // Title and period belong to the first page, the column headings to both, and the sum to the
    // end of the rows.
    EXPECT_FALSE(second.contains(QStringLiteral("蓝天影楼财务收入明细表")));
    EXPECT_TRUE(second.contains(QStringLiteral("收款项目")));  // the column heads on every page
    EXPECT_TRUE(second.contains(QStringLiteral("金额合计：")));
    EXPECT_TRUE(second.contains(QStringLiteral("18300.00")));  // 10 + 20 + ... + 600
    EXPECT_FALSE(first.contains(QStringLiteral("金额合计：")));
}

} // namespace pelm::test
