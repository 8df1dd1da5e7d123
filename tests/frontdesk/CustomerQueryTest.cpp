/*
 * Checks the customer search from its rules up to its window: filters by text, step, package and
 * date, printed lists with their totals, and the ways from a row into other windows. The rule
 * tests run a Filter over a shared dataset with listed and compare order numbers. The window tests
 * press the buttons of TkhcxForm and read the outcome from TkhcxForm::List and from the records in
 * ui. Those records pile up during a test, so a count or index depends on what was pressed or
 * cleared before.
 */
#include "CustomerQuery.h"
#include "GridKit.h"
#include "EntryKit.h"
#include "FrontdeskFixture.h"
#include "KhcxForm.h"
#include "KhcxreportForm.h"
#include "PrintLayout.h"
#include "PzForm.h"
#include "QjForm.h"
#include "QkkhreportForm.h"
#include "ShddForm.h"
#include "TypeText.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <map>

namespace pelm::test {
namespace {

// Rows come from the fixture's order(), which fills the columns a test does not name. KH2, for
// instance, gets paper number SKH2, bride 女KH2 and mobile KH2-男手, and the expectations below rely
// on such values.
class CustomerQuery : public CustomerQueryTest {
protected:
    // The order numbers a list shows.
    static QStringList numbers(const DataSet& ds) { return column(ds, s("客户编号")); }

    // The order numbers of a list of every order (or of the owing ones) that pass the filter.
    QStringList listed(const Filter& f, bool owing = false)
    {
        // The dataset is shared through DM(), so each call first brings it to a known state and
        // leaves it unfiltered and closed for the next. The query text changes only while it is
        // closed.
        DataSet& ds = DM().ADODS_khcx1;
        ds.setFiltered(false);
        ds.close();
        ds.setSql(owing ? kOwingOrdersListSql : kAllOrdersListSql);
        ds.open();
        ds.setFilter(f);
        // An empty filter stands for every order, so filtering stays off for it.
        ds.setFiltered(!f.isEmpty());
        const QStringList out = numbers(ds);
        ds.setFiltered(false);
        ds.close();
        return out;
    }

    // Makes 小王 the current operator and stores a refusal for one function. He stays current for
    // the rest of the test, including windows opened later.
    void denyRight(const char* function)
    {
        CurrentOperator = s("小王");
        DM().insert(s("工作人员操作权限"), {{s("操作人员"), s("小王")}, {s("系统功能名称"), s(function)}, {s("操作权限"), false}});
    }

    // The query opened by a key of its own (a page variant); `work` runs while it is on screen.
    void inQuery(const QString& key, const std::function<void(TkhcxForm*)>& work)
    {
        // work is captured by value because the handler stays registered after this function
        // returns.
        ui.onModal[s("TkhcxForm")] = [work](QDialog* d) {
            // The handler stands in for the modal loop: it shows the window itself and lets
            // pending events run before work touches it.
            d->show();
            QApplication::processEvents();
            work(static_cast<TkhcxForm*>(d));
            if (d->isVisible())
                d->close();
            return d->result();
        };
        openTarget(key, nullptr);
    }

    static QStringList headings(const Printout& p)
    {
        QStringList out;
        // Headings count from 1, and the walk ends at the first number the printout lacks.
        for (int i = 1; p.has(QStringLiteral("ColumnHeader%1").arg(i)); ++i)
            out << p.text(QStringLiteral("ColumnHeader%1").arg(i));
        return out;
    }
};

// ---------------------------------------------------------------- rules

TEST_F(CustomerQuery, TextSearchTrimsAndMatchesTheTypedTextLiterallyInTheChosenColumn)
{
    // Numbers that contain one another: 12 occurs in KH12, KH112 and KH1203 but not in KH5, which
    // tells a search inside the text from one for the whole number.
    for (const char* no : {"KH5", "KH12", "KH112", "KH1203"})
        order(s(no), s("C") + s(no));
    order(s("KH7"), s("C7"), {{s("男宾姓名"), s("a'b*%")}, {s("女宾姓名"), s("李娜 ")}});
    // The counterpart to KH7: if the * in a'b*% were taken as a wildcard, a'bc% would match too.
    // The quote in both names must not break the filter.
    order(s("KH8"), s("C8"), {{s("男宾姓名"), s("a'bc%")}});

    struct Case {
        OrderTextField field;
        const char* typed;
        QStringList expected;
    };
    // As a wildcard, % would return all six orders instead of the two names that contain it. The
    // search for 12-女手 passes over KH1203, whose mobile reads KH1203-女手 and so has 03 after the
    // 12.
    const Case cases[] = {
        {OrderTextField::CustomerNo, " 12 ", {"KH112", "KH12", "KH1203"}},  // in 会员编号 order
        {OrderTextField::GroomName, "a'b*%", {"KH7"}},
        {OrderTextField::GroomName, "%", {"KH7", "KH8"}},
        {OrderTextField::GroomName, "*", {"KH7"}},
        {OrderTextField::BrideName, "李娜 ", {"KH7"}},
        {OrderTextField::Card, "CKH5", {"KH5"}},
        {OrderTextField::PaperNo, "SKH120", {"KH1203"}},
        {OrderTextField::GroomMobile, "KH5-男", {"KH5"}},
        {OrderTextField::BrideMobile, "KH5-男", {}},
        {OrderTextField::BrideMobile, "12-女手", {"KH112", "KH12"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listed(OrderTextFilter(c.field, s(c.typed))), c.expected) << c.typed;
    EXPECT_TRUE(OrderTextFilter(OrderTextField::GroomName, s("   ")).isEmpty()) << "blanks: every order";
    EXPECT_TRUE(OrderTextFilter(OrderTextField::GroomName, QString()).isEmpty());
}

TEST_F(CustomerQuery, StepPackageAndOwingSearchesGoByTheirDatesAndAVoidOrderNeverOwes)
{
    // Both bounds belong to the range; 06-15 falls on its last day, 05-31 and 06-16 just outside.
    const QDate june1(2026, 6, 1), june15(2026, 6, 15);
    order(s("KH1"), s("C1"), {{s("预约时间"), s("2026-06-15")}});  // booked today, nothing else yet
    order(s("KH2"), s("C2"), {{s("预约时间"), s("2025-01-01")}, {s("拍照"), true}, {s("拍照时间"), s("2026-06-01")},
                              {s("取件时间"), s("2026-06-10")}, {s("欠款"), 500}, {s("套系名称"), s("经典套系")}});
    // A negative debt still counts as owing, so the owing list holds KH3 with −20 but not KH4 with
    // 0. The booking date KH3 gets from the fixture lies in June, though not on the 15th.
    order(s("KH3"), s("C3"), {{s("拍照时间"), s("2026-05-31")}, {s("选片时间"), s("2026-06-15")}, {s("欠款"), -20}});
    order(s("KH4"), s("C4"), {{s("预约时间"), s("2026-06-16")}, {s("欠款"), 0}});
    // Cancelled and kept void: flags and money cleared, the dates kept.
    order(s("KH5"), s("C5"), {{s("预约"), false}, {s("拍照时间"), s("2026-06-02")}, {s("欠款"), 0}});

    struct Case {
        const char* what;
        Filter filter;
        QStringList expected;
        bool owing = false;
    };
    // The dates decide, not the flags. KH3 sets a shooting date without the 拍照 flag and is still
    // missing from 未拍照, and the void KH5 appears under 已预约 and 已拍照 because its dates remain. For
    // June 已预约 leaves out KH2, booked in 2025, and KH4, booked on 06-16. Between reversed bounds
    // no date can lie, so that list is empty.
    const Case cases[] = {
        {"已预约", FlowFilter(FlowSearch::Booked, june1, june15), {"KH1", "KH3", "KH5"}},
        {"已预约, one day", FlowFilter(FlowSearch::Booked, june15, june15), {"KH1"}},
        {"已拍照", FlowFilter(FlowSearch::Shot, june1, june15), {"KH2", "KH5"}},
        {"已选片", FlowFilter(FlowSearch::Selected, june15, june15), {"KH3"}},
        {"已取件 by the agreed date, not picked up", FlowFilter(FlowSearch::PickupDue, june1, june15), {"KH2"}},
        {"未拍照, whatever the dates", FlowFilter(FlowSearch::NotShot, QDate(1990, 1, 1), QDate(1990, 1, 2)), {"KH1", "KH4"}},
        {"未选片", FlowFilter(FlowSearch::NotSelected, {}, {}), {"KH1", "KH2", "KH4", "KH5"}},
        {"未取件", FlowFilter(FlowSearch::NotPickedUp, {}, {}), {"KH1", "KH3", "KH4", "KH5"}},
        {"reversed dates", FlowFilter(FlowSearch::Booked, june15, june1), {}},
        {"所有套系", PackageFilter(june1, june15, QString()), {"KH1", "KH3", "KH5"}},
        {"one package", PackageFilter(QDate(2025, 1, 1), june15, s("经典套系")), {"KH2"}},
        {"owing, every date", BookedWithinFilter(QDate(2000, 1, 1), QDate(2030, 1, 1)), {"KH2", "KH3"}, true},
        {"owing, this month", BookedWithinFilter(june1, june15), {"KH3"}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listed(c.filter, c.owing), c.expected) << c.what;
    EXPECT_EQ(listed({}), (QStringList{"KH1", "KH2", "KH3", "KH4", "KH5"})) << "every order, the void one too";
    EXPECT_FALSE(UsesDates(FlowSearch::NotShot));
    EXPECT_TRUE(UsesDates(FlowSearch::PickupDue));
}

TEST_F(CustomerQuery, ADateSearchNeedsTwoDates)
{
    struct Case {
        const char* first;
        const char* last;
        const char* message;  // nullptr: the search runs
        const char* focus;
    };
    // Lenient about the form, strict about the calendar: 2026-6-1 and 20260615 pass, 2026-02-30
    // does not. Blanks count as empty and get the other message.
    const Case cases[] = {
        {"2026-06-01", "2026-06-15", nullptr, ""},
        {"2026-6-1", "20260615", nullptr, ""},
        {"", "2026-06-15", "查询日期不能为空！", "DateEdit5"},
        {"2026-06-01", "  ", "查询日期不能为空！", "DateEdit6"},
        {"2026-02-30", "2026-06-15", "查询日期不是有效的日期！", "DateEdit5"},
        {"2026-06-01", "六月", "查询日期不是有效的日期！", "DateEdit6"},
    };
    for (const Case& c : cases) {
        const Check r = CheckSearchDates(s(c.first), s(c.last), s("DateEdit5"), s("DateEdit6"));
        if (!c.message) {
            EXPECT_FALSE(r) << c.first << " " << c.last;
            continue;
        }
        ASSERT_TRUE(r) << c.first << " " << c.last;
        EXPECT_EQ(r->message, s(c.message));
        EXPECT_EQ(r->icon, Icon::Error);
        EXPECT_EQ(r->focus, s(c.focus));
    }
}

TEST_F(CustomerQuery, PrintoutsOfAnEmptyListAndTheirTotalsRoundedOnce)
{
    const Printout empty = CustomerListPrintout({});
    EXPECT_EQ(empty.text(s("QRLabel1")), s("客户查询报表"));
    EXPECT_EQ(empty.title, s("客户查询报表"));
    EXPECT_TRUE(empty.landscape);
    EXPECT_EQ(empty.marginsMm, QMarginsF(10, 10, 10, 10));
    EXPECT_EQ(headings(empty), (QStringList{"客户编号", "手工编号", "会员编号", "男宾姓名", "女宾姓名", "套系名称", "套系价格",
                                            "男宾手机", "女宾手机", "预约收款", "拍照收款", "选片收款", "取件收款"}));
    // Thirteen columns of 21.2 mm end at 275.6 mm, which the next check holds against the width
    // between the margins.
    EXPECT_NEAR(empty.find(s("DetailBox13"))->mm.right(), 13 * 21.2, 0.01);
    EXPECT_LE(empty.find(s("DetailBox13"))->mm.right(), empty.printableMm().width());
    EXPECT_TRUE(empty.bandRows().empty());
    EXPECT_EQ(empty.text(s("QRLabel2")), s("合计栏："));
    EXPECT_EQ(empty.text(s("QRLabel4")), s("----------------"));
    // QRExpr numbers follow the columns: 7 is the package price, 10 to 13 are the four receipts.
    // Column 9 holds the bride's mobile here and has no total, whereas in the owing report it
    // holds the debt and is summed.
    for (int col : {7, 10, 11, 12, 13})
        EXPECT_EQ(empty.text(QStringLiteral("QRExpr%1").arg(col)), s("0.00")) << col;
    EXPECT_FALSE(empty.has(s("QRExpr9")));
    const std::vector<PrintedPage> pages = layOutPages(empty);
    ASSERT_EQ(pages.size(), 1u);
    QStringList printed;
    for (const PrintItem& item : pages[0].items)
        printed << item.text;
    for (const char* text : {"客户查询报表", "套系价格", "合计栏：", "0.00"})
        EXPECT_TRUE(printed.contains(s(text))) << text;

    // Debts of −0.10, −0.20 and 0.30 come to nothing, not to "-0.00"; the sums run over the rows given.
    order(s("KH1"), s("C1"), {{s("欠款"), -0.1}, {s("套系价格"), 0.1}, {s("预约收款"), 1.15}});
    order(s("KH2"), s("C2"), {{s("欠款"), -0.2}, {s("套系价格"), 0.2}, {s("预约收款"), 2.2}});
    order(s("KH3"), s("C3"), {{s("欠款"), 0.3}, {s("套系价格"), -0.3}, {s("预约收款"), 0.05}});
    // In doubles −0.1 − 0.2 + 0.3 leaves about −5.6e-17, which two decimals alone would print with
    // a minus sign. The receipts give 1.15 + 2.2 + 0.05 = 3.40.
    const Printout owing = OwingCustomersPrintout(DM().allOf(kOwingOrdersListSql));
    EXPECT_EQ(owing.text(s("QRLabel1")), s("欠款客户报表"));
    EXPECT_EQ(owing.text(s("QRExpr9")), s("0.00"));
    EXPECT_EQ(owing.text(s("QRExpr7")), s("0.00"));
    EXPECT_EQ(owing.text(s("QRExpr10")), s("3.40"));
    EXPECT_EQ(owing.bandRows().size(), 3u);
    EXPECT_EQ(TqkkhreportForm::QuickRep1().text(s("QRLabel4")), s("--------"));
    EXPECT_EQ(TkhcxreportForm::QuickRep1().text(s("QRLabel3")), s("------------------------------------------------"));
}

// ---------------------------------------------------------------- the window

TEST_F(CustomerQuery, SearchesPrintAndExportOnlyWhatTheirTabShows)
{
    // The first owing search uses the bounds the window opened with, so the clock is pinned to
    // June 2026. KH4, booked on 05-31, must be missing there although it owes 70.
    ui.pinClock(QDateTime(QDate(2026, 6, 15), QTime(9, 0)));
    order(s("KH1"), s("C1"), {{s("欠款"), 500}, {s("套系价格"), 3000}});
    order(s("KH2"), s("C2"), {{s("欠款"), -20}, {s("套系价格"), 2000}, {s("男宾姓名"), s("张伟")}});
    order(s("KH3"), s("C3"), {{s("欠款"), 0}});
    order(s("KH4"), s("C4"), {{s("欠款"), 70}, {s("预约时间"), s("2026-05-31")}});
    QTemporaryDir dir;
    // The answer to the save dialog has no extension, yet the file is read back as 欠款.csv: the
    // export appends the suffix.
    ui.files = {dir.filePath(s("欠款"))};
    inQuery(s("TkhcxForm:3"), [&](TkhcxForm* f) {
        f->BitBtn11->click();  // before 查询: an empty list
        f->BitBtn10->click();
        EXPECT_EQ(numbers(TkhcxForm::List(3)), (QStringList{"KH1", "KH2"}));
        f->BitBtn11->click();
        f->BitBtn12->click();

        // A bound that is no date says so and leaves the list as it was.
        f->DateEdit5->clear();
        f->BitBtn10->click();
        EXPECT_EQ(ui.lastText(), s("查询日期不能为空！"));
        EXPECT_EQ(f->DBGrid4->model()->rowCount(), 2);
        // Now only the second bound is wrong. The first reaches back to May 1, so a search that
        // ran regardless would bring in KH4; the unchanged KH1 and KH2 show that it did not.
        f->DateEdit6->setText(s("2026-06-99"));
        f->DateEdit5->setDate(QDate(2026, 5, 1));
        f->BitBtn10->click();
        EXPECT_EQ(ui.lastText(), s("查询日期不是有效的日期！"));
        EXPECT_EQ(numbers(TkhcxForm::List(3)), (QStringList{"KH1", "KH2"}));

        // Tab 3 with the package list; the other tabs of the same rows keep their own filters.
        f->PageControl1->setCurrentIndex(2);
        f->DateEdit3->setDate(QDate(2026, 5, 31));
        f->DateEdit4->setDate(QDate(2026, 5, 31));
        f->BitBtn7->click();
        EXPECT_EQ(numbers(TkhcxForm::List(2)), (QStringList{"KH4"}));
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
        f->BitBtn13->click();
        EXPECT_EQ(f->DBGrid5->model()->rowCount(), 4);
        EXPECT_EQ(numbers(TkhcxForm::List(2)), (QStringList{"KH4"}));
        f->BitBtn8->click();
    });
    // In order of the presses: the owing list before its search, the same list after it, and the
    // package list.
    ASSERT_EQ(ui.printouts.size(), 3u);
    EXPECT_TRUE(ui.printouts[0].bandRows().empty());
    EXPECT_EQ(ui.printouts[0].text(s("QRExpr9")), s("0.00"));
    const Printout& owing = ui.printouts[1];
    EXPECT_EQ(owing.text(s("QRLabel1")), s("欠款客户报表"));
    EXPECT_EQ(owing.text(s("ColumnHeader8")), s("联系电话"));
    EXPECT_EQ(owing.text(s("ColumnHeader9")), s("欠款"));
    // A credit lowers the sum: 500 − 20 = 480.
    EXPECT_EQ(owing.text(s("QRExpr9")), s("480.00"));
    EXPECT_EQ(owing.text(s("QRExpr7")), s("5000.00"));
    const std::vector<QStringList> rows = owing.bandRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (QStringList{"KH2", "SKH2", "C2", "张伟", "女KH2", "浪漫套系", "2000.00", "KH2-男手", "-20.00", "0.00",
                                    "0.00", "0.00", "0.00"}));
    EXPECT_EQ(ui.printouts[2].text(s("QRLabel1")), s("客户查询报表"));
    EXPECT_EQ(ui.printouts[2].bandRows().size(), 1u);

    QFile csv(dir.filePath(s("欠款.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(s("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // endsWith instead of equality, so a byte order mark before the first heading does not matter.
    EXPECT_TRUE(lines[0].endsWith(s("客户编号,手工编号,会员编号,男宾姓名,女宾姓名,预约,拍照,选片,取件,欠款,拍照收款人,选片收款人,"
                                    "结婚日期,男宾电话,通信地址,男宾手机,工作单位,套系名称,套系价格,预约时间,拍照时间,选片时间,"
                                    "取件时间,选片张数,预约收款,拍照收款,选片收款,取件收款,制单人")));
    EXPECT_TRUE(lines[1].startsWith(s("KH1,SKH1,C1,男KH1,女KH1,")));
}

TEST_F(CustomerQuery, PopupItemsOpenTheCardsOpenOrderAndTheDoubleClickTheRowsOwn)
{
    // Card C has a finished and an open order, card D only a finished one. The menu looks for the
    // open order of the row's card while the double click takes the row itself, and these rows
    // make the two differ.
    order(s("KH3"), s("C"), {{s("拍照"), true}, {s("选片"), true}, {s("取件"), true}});  // finished
    order(s("KH9"), s("C"), {{s("男宾姓名"), s("赵六")}});                                  // open
    order(s("KH4"), s("D"), {{s("取件"), true}});                                           // no open order
    inWindow<TkhcxForm>(s("TkhcxForm"), [&](TkhcxForm* f) {
        ui.modalsShown.clear();
        f->BitBtn1->click();  // every order: KH3, KH9, KH4
        ASSERT_EQ(f->DBGrid1->model()->rowCount(), 3);
        DataSet& list = TkhcxForm::List(0);

        // A right click selects the row under the mouse and shows the menu.
        const QRect kh9 = f->DBGrid1->visualRect(f->DBGrid1->model()->index(1, 0));
        emit f->DBGrid1->customContextMenuRequested(kh9.center());
        EXPECT_EQ(list.current().text(s("客户编号")), s("KH9"));
        EXPECT_TRUE(f->PopupMenu1->isVisible());
        EXPECT_EQ(f->PopupMenu1->actions().at(3)->text(), s("进入“取件”流程"));
        f->PopupMenu1->close();

        ASSERT_TRUE(list.locate(s("客户编号"), s("KH3")));
        // The list stands on the finished KH3, yet the pickup window must load KH9, the open order
        // of the same card.
        ui.onModal[s("TqjForm")] = [&](QDialog* d) {
            auto* qj = static_cast<TqjForm*>(d);
            EXPECT_EQ(qj->Edit2->text(), s("KH9"));
            EXPECT_EQ(qj->Edit1->text(), s("C"));
            EXPECT_TRUE(qj->Edit1->isReadOnly());
            EXPECT_FALSE(qj->Panel4->isVisibleTo(qj));
            return QDialog::Rejected;
        };
        f->N4->trigger();
        ui.onModal[s("TshddForm")] = [&](QDialog* d) {
            EXPECT_EQ(static_cast<TshddForm*>(d)->ComboBox1->currentText(), s("KH3"));
            return QDialog::Rejected;
        };
        const QPoint kh3 = f->DBGrid1->visualRect(f->DBGrid1->model()->index(0, 1)).center();
        // A table view receives its mouse events through the viewport, so the clicks go there, in
        // viewport coordinates.
        QTest::mouseClick(f->DBGrid1->viewport(), Qt::LeftButton, {}, kh3);
        QTest::mouseDClick(f->DBGrid1->viewport(), Qt::LeftButton, {}, kh3);
        EXPECT_EQ(ui.modalsShown, (std::vector<QString>{s("pelm::TqjForm"), s("pelm::TshddForm")}));
        EXPECT_TRUE(ui.messages.empty());

        ui.modalsShown.clear();
        ASSERT_TRUE(list.locate(s("客户编号"), s("KH4")));
        f->N1->trigger();
        EXPECT_EQ(ui.lastText(), s("没有该卡号的客户或者该卡号的\n客户已经完成了整个流程！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        EXPECT_TRUE(ui.modalsShown.empty());

        // An empty grid: nothing at all.
        ui.messages.clear();
        // This tab has not been searched, so there is no row to take a card from. Nothing has been
        // refused to the operator yet either, which is why silence is expected.
        f->PageControl1->setCurrentIndex(1);
        for (QAction* item : {f->N1, f->N2, f->N3, f->N4})
            item->trigger();
        f->DBGrid2DblClick();
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_TRUE(ui.modalsShown.empty());
    });

    // Without the right: the refusal, even over an empty grid, and nothing opens.
    denyRight("取件");
    DM().insert(s("工作人员操作权限"), {{s("操作人员"), s("小王")}, {s("系统功能名称"), s("审核定单")}, {s("操作权限"), false}});
    inWindow<TkhcxForm>(s("TkhcxForm"), [&](TkhcxForm* f) {
        ui.modalsShown.clear();
        // Nothing has been searched yet, and still the refusal appears: the right is checked
        // before the row.
        f->N4->trigger();
        EXPECT_EQ(ui.lastText(), s("对不起，您无权进行取件操作！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Error);
        f->BitBtn1->click();
        TkhcxForm::List(0).first();
        f->DBGrid1DblClick();
        EXPECT_EQ(ui.lastText(), s("对不起，您无权进行审核定单操作！"));
        f->N4->trigger();
        // The menu over the empty grid, the double click and the menu over a row give one message
        // each. Those of the first window were cleared before its silent part.
        EXPECT_EQ(ui.messages.size(), 3u);
        EXPECT_TRUE(ui.modalsShown.empty());
    });
}

// The counter's way: the query opened, a name typed on tab 1, the list printed, then the shoot
// window entered from the row.
TEST_F(CustomerQuery, MainPathFindPrintAndEnterTheShoot)
{
    // KH1 and KH3 share card C1 and groom 张伟, but KH3 is picked up. The name therefore finds two
    // rows, and entering from KH3 must lead to KH1.
    order(s("KH1"), s("C1"), {{s("男宾姓名"), s("张伟")}, {s("女宾姓名"), s("李娜")}, {s("套系价格"), 2999.5}});
    order(s("KH2"), s("C2"), {{s("男宾姓名"), s("王强")}});
    order(s("KH3"), s("C1"), {{s("男宾姓名"), s("张伟")}, {s("取件"), true}, {s("套系价格"), 1000.25}});
    // The checks in the handler run only if the window opens, so this flag turns a missing window
    // into a failure.
    bool shootShown = false;
    ui.onModal[s("TpzForm")] = [&](QDialog* d) {
        auto* pz = static_cast<TpzForm*>(d);
        shootShown = true;
        EXPECT_EQ(pz->Edit13->text(), s("KH1"));
        EXPECT_EQ(pz->Edit1->text(), s("C1"));
        EXPECT_TRUE(pz->Edit1->isReadOnly());
        EXPECT_FALSE(pz->Panel4->isVisibleTo(pz));
        EXPECT_EQ(pz->Edit6->text(), s("张伟"));
        EXPECT_EQ(pz->Edit7->text(), s("李娜"));
        return QDialog::Rejected;
    };
    inWindow<TkhcxForm>(s("TkhcxForm"), [&](TkhcxForm* f) {
        typeText(f->Edit1, s("张伟 "));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        ASSERT_EQ(f->DBGrid1->model()->rowCount(), 2);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        // The finished order's row: the card's open order is the one loaded.
        QTest::mouseClick(f->DBGrid1->viewport(), Qt::LeftButton, {},
                          f->DBGrid1->visualRect(f->DBGrid1->model()->index(1, 0)).center());
        ASSERT_EQ(TkhcxForm::List(0).current().text(s("客户编号")), s("KH3"));
        f->N1->trigger();
    });
    EXPECT_TRUE(shootShown);
    ASSERT_EQ(ui.printouts.size(), 1u);
    const Printout& list = ui.printouts[0];
    const std::vector<QStringList> rows = list.bandRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mid(0, 7), (QStringList{"KH1", "SKH1", "C1", "张伟", "李娜", "浪漫套系", "2999.50"}));
    EXPECT_EQ(rows[1][0], s("KH3"));
    // 2999.50 + 1000.25, so the finished order counts in the total like the open one.
    EXPECT_EQ(list.text(s("QRExpr7")), s("3999.75"));
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
} // namespace pelm::test
