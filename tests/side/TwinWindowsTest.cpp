/*
 * Drives the make-up and videography windows as the counter would, through typed text, combo
 * choices and button clicks, and checks the controls, messages, receipts and database afterwards.
 * A test hands its steps to inMakeUp or inVideo, which register them with the scripted UI under
 * the form's class name and then open the form; the steps run while it is on screen. Questions
 * take their replies from ui.answers in the order asked, so a test sets them before the click that
 * raises them. Messages and receipts pile up in ui over the whole test, across several openings,
 * unless they are cleared.
 */
#include "EntryKit.h"
#include "HlsxForm.h"
#include "SideWindows.h"
#include "TwinFixture.h"
#include "TypeText.h"
#include "WidgetReads.h"
#include "WindowRegistry.h"
#include "XnzForm.h"
#include "XnzbkForm.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace pelm::test {
namespace {

class TwinWindows : public TwinWindowTest {
protected:
    // Opens the window from its menu opener; `work` runs while it is on screen.
    template <class Form>
    void inWindow(const std::function<void(Form*)>& work, int startPage = 0)
    {
        // The handler is looked up by bare class name, so any namespace before the last "::" is
        // cut off.
        const QString cls = QString::fromLatin1(Form::staticMetaObject.className()).section(QStringLiteral("::"), -1);
        // The handler takes the place of the modal loop. The form is shown and pending events are
        // processed before the steps run, because the checks on focus and visibility need a window
        // that is really on screen.
        ui.onModal[cls] = [work](QDialog* d) {
            d->show();
            QApplication::processEvents();
            // The cast is unchecked; it holds because the handler is registered under the name of
            // this same class.
            work(static_cast<Form*>(d));
            // Some steps close the window themselves, as a cancellation does, so it is closed here
            // only if it is still open.
            if (d->isVisible())
                d->close();
            return d->result();
        };
        Form::OpenFrom(nullptr, startPage);
    }
    void inMakeUp(const std::function<void(TxnzForm*)>& work, int startPage = 0) { inWindow<TxnzForm>(work, startPage); }
    void inVideo(const std::function<void(ThlsxForm*)>& work, int startPage = 0) { inWindow<ThlsxForm>(work, startPage); }

    // Picks an entry as a user would. Qt sends activated only for a user's choice, not for
    // setCurrentIndex, so it is emitted by hand; without it, code that listens to that signal
    // would not run. A failed ASSERT leaves only this helper, and the calling test goes on.
    static void choose(QComboBox* box, const QString& text)
    {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // Goes through a real mouse event, so a disabled button does not react, unlike with a direct
    // call of its handler.
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The make-up order of the checks: 李娜 with 王芳 on 20 June at 14:30, 1000.00 with 200.00 down.
    static void fillMakeUp(TwinOrderWindow* w, double price = 1000, double deposit = 200)
    {
        typeText(w->Edit2, QStringLiteral("张伟"));
        typeText(w->Edit3, QStringLiteral("李娜"));
        typeText(w->Edit5, QStringLiteral("13800000002"));
        w->DateEdit3->setText(QStringLiteral("2026-06-20"));
        w->MaskEdit1->setText(QStringLiteral("14:30:00"));
        choose(w->ComboBox3, QStringLiteral("王芳"));
        w->CurrencyEdit1->setValue(yuan(price));
        w->CurrencyEdit2->setValue(yuan(deposit));
        w->Memo1->setPlainText(QStringLiteral("早到半小时"));
    }
    // Keeps only the yes/no questions, in the order asked. Refusals and notices are left out, so a
    // test can prove that a save stopped before asking anything.
    std::vector<QString> questions() const
    {
        std::vector<QString> out;
        for (const auto& m : ui.messages)
            if (m.question)
                out.push_back(m.text);
        return out;
    }
};

// SX5 owes 500 - 500 = 0 and is left out. The open orders come in the order they were stored,
// followed by the number for a new order, which is 12 + 1 from the newest row and not 20 + 1.
TEST_F(TwinWindows, TheComboOffersTheOpenOrdersAndTheNumberAfterTheNewestRow)
{
    addOrder(VideographyConfig(), "SX5", 500, 500, 0);  // paid in full: closed
    addOrder(VideographyConfig(), "SX20", 500, 0, 0);
    addOrder(VideographyConfig(), "SX12", 500, 0, 0);   // the newest row
    inVideo([&](ThlsxForm* w) {
        EXPECT_EQ(items(w->ComboBox1), (QStringList{"SX20", "SX12", "SX13"}));
        EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("SX13"));
        EXPECT_EQ(w->NewOrderNumber, QStringLiteral("SX13"));
        EXPECT_TRUE(w->IsNewOrder);
        EXPECT_TRUE(w->AddMode);
        EXPECT_EQ(w->PageControl1->currentIndex(), 0);
        EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("08:00:00"));
        EXPECT_EQ(w->DateEdit1->date(), QDate(2026, 6, 15));
        // The performance period starts on the first of the current month.
        EXPECT_EQ(w->DateEdit4->date(), QDate(2026, 6, 1));
        EXPECT_EQ(w->ComboBox3->currentIndex(), -1) << "no artist taken without the counter choosing";
        EXPECT_EQ(items(w->ComboBox3), (QStringList{"王芳", "赵敏"}));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("婚礼摄像"));
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    });
    // The make-up table is still empty, so its numbering starts at XN1 whatever videography has
    // stored.
    inMakeUp([&](TxnzForm* w) {
        EXPECT_EQ(items(w->ComboBox1), QStringList{"XN1"});
        EXPECT_EQ(w->Edit11, nullptr) << "no discs for make-up";
        EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    });
}

// Follows one order from entry through saving, reloading, a change, two extra payments and a
// reprint. The steps depend on each other: the later totals include all the money posted before.
TEST_F(TwinWindows, AWholeMakeUpOrderThroughTheWindow)
{
    inMakeUp([&](TxnzForm* w) {
        // A new order: a payment is taken as its deposit.
        fillMakeUp(w);
        // On an unsaved order the payment button opens no dialog; it shows a notice and moves the
        // cursor to the deposit.
        click(w->BitBtn3);
        EXPECT_EQ(ui.lastText(), QStringLiteral("新单补款直接录入预约定金即可！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        EXPECT_TRUE(w->CurrencyEdit2->hasFocus());

        // Saved with both questions answered OK: the receipt reads the number saved.
        ui.answers = {true, true};
        click(w->BitBtn2);
        EXPECT_EQ(questions(), (std::vector<QString>{"保存后化妆师将不能修改，确认保存吗？", "是否打印定单？"}));
        ASSERT_EQ(ui.printouts.size(), 1u);
        const auto& receipt = ui.printouts.back();
        EXPECT_EQ(receipt.text("QRLabel6"), QStringLiteral("编号：XN1"));
        EXPECT_EQ(receipt.text("QRLabel8"), QStringLiteral("交费金额：200.00"));
        EXPECT_EQ(receipt.text("QRLabel9"), QStringLiteral("欠款：800.00"));
        EXPECT_EQ(receipt.text("QRLabel10"), QStringLiteral("交费大写：贰佰元整"));
        EXPECT_EQ(receipt.text("QRLabel3"), QStringLiteral("女宾姓名：李娜"));
        EXPECT_EQ(receipt.text("QRLabel17"), QStringLiteral("化妆时间：2026-06-20 14:30:00"));
        // All conditions sit in one query, so the count is 1 only if a single row meets them
        // together.
        EXPECT_EQ(number("select count(*) from [交款明细] where [客户编号]='XN1' and [交款项目]='新娘妆' and [金额]=200 "
                         "and [业绩项目]='一次业绩' and [门市人员]='王芳'"),
                  1);

        // Ready for the next: the saved order is listed before the next number.
        EXPECT_EQ(items(w->ComboBox1), (QStringList{"XN1", "XN2"}));
        EXPECT_TRUE(w->IsNewOrder);
        EXPECT_TRUE(w->Edit3->text().isEmpty());
        EXPECT_EQ(w->CurrencyEdit1->value(), yuan(0.0));
        EXPECT_TRUE(w->ComboBox3->isEnabled());

        // Chosen again: the deposit is read-only and the artist fixed; its save posts nothing.
        choose(w->ComboBox1, "XN1");
        EXPECT_FALSE(w->IsNewOrder);
        EXPECT_EQ(w->LoadedCustomerNo, QStringLiteral("XN1"));
        EXPECT_TRUE(w->CurrencyEdit2->isReadOnly());
        EXPECT_FALSE(w->ComboBox3->isEnabled());
        EXPECT_EQ(w->ComboBox3->currentText(), QStringLiteral("王芳"));
        EXPECT_EQ(w->Edit3->text(), QStringLiteral("李娜"));
        EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("14:30:00"));
        EXPECT_EQ(w->DateEdit3->text(), QStringLiteral("2026-06-20"));
        // No wedding date was entered, so it comes back as an empty field and not as some default
        // day.
        EXPECT_TRUE(w->DateEdit2->text().isEmpty());
        EXPECT_EQ(w->CurrencyEdit2->value(), yuan(200.0));
        // The list is cleared so that questions() covers only the next save. One answer is enough,
        // as the artist question belongs to new make-up orders.
        ui.messages.clear();
        ui.answers = {false};
        typeText(w->Edit7, QStringLiteral("解放路2号"));
        click(w->BitBtn2);
        EXPECT_EQ(questions(), std::vector<QString>{"是否打印定单？"}) << "no artist question for a saved order";
        // Still the single deposit row from the first save.
        EXPECT_EQ(ledgerRows("XN1"), 1);
        EXPECT_EQ(text("select [女宾地址] from [新娘妆] where [客户编号]='XN1'"), QStringLiteral("解放路2号"));

        // Two extra payments: the dialog proposes what is owed and refuses nothing paid.
        choose(w->ComboBox1, "XN1");
        std::vector<Money> proposed;
        // Shared by both openings of the dialog. The first uses up 0, which is refused, and then
        // 100; the second finds only 50.
        std::vector<double> amounts{0, 100, 50};
        // A second handler, run while the order window's own handler is still active. It tries
        // amounts until the dialog accepts one, so a refusal leaves the dialog open for the next
        // try.
        ui.onModal["TxnzbkForm"] = [&](QDialog* d) {
            auto* b = static_cast<TxnzbkForm*>(d);
            proposed.push_back(b->CurrencyEdit1->value());
            EXPECT_EQ(b->windowTitle(), QStringLiteral("新娘妆补款"));
            EXPECT_EQ(b->ExtraPaymentCaller, 1);
            EXPECT_EQ(b->ArtistName, QStringLiteral("王芳"));
            while (!amounts.empty()) {
                const double a = amounts.front();
                amounts.erase(amounts.begin());
                b->CurrencyEdit1->setValue(yuan(a));
                b->BitBtn1Click();
                if (b->result() == QDialog::Accepted)
                    break;
                EXPECT_EQ(ui.lastText(), QStringLiteral("补款金额不能为零！"));
            }
            return b->result();
        };
        click(w->BitBtn3);
        // The page shows the new total at once, without the order being chosen again.
        EXPECT_EQ(w->CurrencyEdit3->value(), yuan(100.0));
        click(w->BitBtn3);
        // The proposals are 1000 - 200 = 800 and, after the payment of 100, 700.
        EXPECT_EQ(proposed, (std::vector<Money>{yuan(800), yuan(700)}));
        EXPECT_EQ(w->CurrencyEdit3->value(), yuan(150.0));
        EXPECT_EQ(number("select [补款] from [新娘妆] where [客户编号]='XN1'"), 150.0);
        EXPECT_EQ(number("select count(*) from [交款明细] where [客户编号]='XN1' and [业绩项目]='二次业绩'"), 2);
        EXPECT_EQ(items(w->ComboBox1), (QStringList{"XN1", "XN2"})) << "the combo is refilled only by a save";

        // 打印 states everything paid so far.
        click(w->BitBtn5);
        // The second receipt of the test: the first came with the first save, and printing was
        // declined at the second save.
        ASSERT_EQ(ui.printouts.size(), 2u);
        // 200 + 100 + 50 = 350 paid, which leaves 650 of 1000.
        EXPECT_EQ(ui.printouts.back().text("QRLabel8"), QStringLiteral("交费金额：350.00"));
        EXPECT_EQ(ui.printouts.back().text("QRLabel9"), QStringLiteral("欠款：650.00"));
        EXPECT_EQ(ui.printouts.back().text("QRLabel10"), QStringLiteral("交费大写：叁佰伍拾元整"));
        EXPECT_EQ(ui.printouts.back().text("QRLabel6"), QStringLiteral("编号：XN1"));
    });
}

// The checks run before any question is asked and before anything is written. In the videography
// part the bride's fields stay empty, since that kind of order does not need them.
TEST_F(TwinWindows, RefusalsStopTheSaveWithNothingWritten)
{
    inVideo([&](ThlsxForm* w) {
        typeText(w->Edit2, QStringLiteral("张伟"));
        w->DateEdit3->setText(QStringLiteral("2026-06-20"));
        choose(w->ComboBox3, QStringLiteral("赵敏"));
        click(w->BitBtn2);
        EXPECT_EQ(ui.lastText(), QStringLiteral("男宾电话不能为空！"));
        EXPECT_TRUE(w->Edit4->hasFocus());

        typeText(w->Edit4, QStringLiteral("13800000001"));
        w->MaskEdit1->setText(QStringLiteral("25:61:00"));
        click(w->BitBtn2);
        EXPECT_EQ(ui.lastText(), QStringLiteral("拍摄时间不是有效的时间！"));
        // The two refused attempts raised no question, so a false entry never reaches the
        // confirmation step.
        EXPECT_TRUE(questions().empty());
        EXPECT_EQ(orderRows(VideographyConfig()), 0);

        // Cancelling the print question still leaves the order saved, with its discs.
        w->MaskEdit1->setText(QStringLiteral("09:15:00"));
        typeText(w->Edit11, QStringLiteral("3"));
        // Videography asks only about printing, so this one answer goes to that question. The
        // order then gets SX1, which shows that the refused attempts used up no number.
        ui.answers = {false};
        click(w->BitBtn2);
        EXPECT_TRUE(ui.printouts.empty());
        EXPECT_EQ(text("select [拍摄时间] from [婚礼摄像] where [客户编号]='SX1'"), QStringLiteral("2026-06-20 09:15:00"));
        EXPECT_EQ(text("select [光盘张数] from [婚礼摄像] where [客户编号]='SX1'"), QStringLiteral("3"));
    });
    inMakeUp([&](TxnzForm* w) {
        fillMakeUp(w);
        // Here the same single answer meets the artist question, which make-up asks first, and the
        // save stops there.
        ui.answers = {false};
        click(w->BitBtn2);
        EXPECT_EQ(ui.lastText(), QStringLiteral("保存后化妆师将不能修改，确认保存吗？"));
        EXPECT_EQ(orderRows(MakeUpConfig()), 0) << "refused at the question";

        // Removes the choice made by fillMakeUp. The page is still a new order, so without the
        // artist check the payment button would show its notice about the deposit instead.
        w->ComboBox3->setCurrentIndex(-1);
        for (QPushButton* b : {w->BitBtn3, w->BitBtn5}) {
            click(b);
            EXPECT_EQ(ui.lastText(), QStringLiteral("化妆师不能为空！")) << "the artist's message comes first";
            EXPECT_TRUE(w->ComboBox3->hasFocus());
        }
        EXPECT_TRUE(ui.printouts.empty());
    });
}

// An order counts as settled only when its balance is exactly zero. XN1 stands at 500 - 600 = -100
// and stays listed, while the order saved here at 800 - 800 = 0 drops out.
TEST_F(TwinWindows, SettledOrdersLeaveTheComboAndOverPaidOnesStayInTheArrears)
{
    addOrder(MakeUpConfig(), "XN1", 500, 600, 0, "2026-06-10");  // over-paid
    inMakeUp([&](TxnzForm* w) {
        fillMakeUp(w, 800, 800);
        // Yes to fixing the artist, no to the receipt, so the printout checked further down is the
        // first one.
        ui.answers = {true, false};
        click(w->BitBtn2);
        EXPECT_EQ(items(w->ComboBox1), (QStringList{"XN1", "XN3"})) << "XN2 is paid in full";

        // XN1 was booked on 10 June and is not among the bookings of 15 June; the new order is.
        click(w->BitBtn13);  // today's bookings
        EXPECT_EQ(column(w->DBGrid4, "客户编号"), QStringList{"XN2"});
        // The reprint works on the query's current row, so the cursor is placed before the handler
        // is called.
        DM().ADOQ_xnzcx.moveTo(0);
        w->N1Click();
        ASSERT_EQ(ui.printouts.size(), 1u);
        EXPECT_EQ(ui.printouts.back().text("QRLabel9"), QStringLiteral("欠款：0.00"));
        EXPECT_EQ(ui.printouts.back().text("QRLabel17"), QStringLiteral("化妆时间：2026-06-20 14:30:00"));
        EXPECT_EQ(ui.printouts.back().text("QRLabel5"), QStringLiteral("项目：新娘妆"));

        click(w->BitBtn15);
        EXPECT_EQ(column(w->DBGrid5, "客户编号"), QStringList{"XN1"});
        EXPECT_EQ(cell(w->DBGrid5, 0, "欠款"), QStringLiteral("-100.00"));

        // The names filter literally, groom or bride.
        db.dm().update("新娘妆", {{"女宾姓名", "O'*丽"}}, {{"客户编号", "XN1"}});
        // Moves the start of the period back so that XN1, booked on 10 June, can be found as well.
        w->DateEdit6->setDate(QDate(2026, 6, 1));
        // A typed text matches anywhere in either name, and the quote and star are plain
        // characters. "*" finds only XN1, whose bride now has a star in her name; "张" finds both
        // grooms; "李*" finds nothing, although the bride of XN2 is 李娜.
        for (const auto& [typed, expected] : {std::pair{"'*", QStringList{"XN1"}}, std::pair{"*", QStringList{"XN1"}},
                                              std::pair{"张", QStringList{"XN1", "XN2"}}, std::pair{"李*", QStringList{}}}) {
            w->Edit9->setText(QString::fromUtf8(typed));
            click(w->BitBtn13);
            EXPECT_EQ(column(w->DBGrid4, "客户编号"), expected) << typed;
        }
    });
}

// XN1 has two ledger rows and XN2 one. The same cancellation is tried by an ordinary operator,
// declined by the super user and then confirmed, and afterwards each page is checked for what is
// left.
TEST_F(TwinWindows, OnlyTheSuperUserCancelsAndTheOrderLeavesEveryPage)
{
    const TwinConfig& c = MakeUpConfig();
    TwinOrderPage p = validPage();
    SaveTwinOrder(c, p, true, QString());  // XN1
    RecordExtraPayment(c, "XN1", "王芳", yuan(100));
    SaveTwinOrder(c, p, true, QString());  // XN2

    // Set before the window opens, so that all its steps run under an ordinary operator.
    CurrentOperator = QStringLiteral("小王");
    inMakeUp([&](TxnzForm* w) {
        choose(w->ComboBox1, "XN1");
        click(w->BitBtn4);
        EXPECT_EQ(ui.lastText(), QStringLiteral("报歉，只有超级用户才可以进行退单！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        EXPECT_TRUE(w->isVisible());
    });
    // Both the deposit and the extra payment are still there after the refusal.
    EXPECT_EQ(ledgerRows("XN1"), 2);

    CurrentOperator = kSuperUser;
    inMakeUp([&](TxnzForm* w) {
        choose(w->ComboBox1, "XN1");
        // The one answer declines the first click. The second click finds no scripted answer left,
        // and there the cancellation goes through.
        ui.answers = {false};
        click(w->BitBtn4);
        EXPECT_EQ(ui.lastText(), QStringLiteral("确定退单吗？"));
        EXPECT_TRUE(w->isVisible());
        click(w->BitBtn4);
        EXPECT_FALSE(w->isVisible()) << "the window closes";
        // Closing the window also closes its query, so no data set stays open behind it.
        EXPECT_FALSE(DM().ADOQ_xnzcx.isOpen());
    });
    EXPECT_EQ(ledgerRows("XN1"), 0);
    EXPECT_EQ(ledgerRows("XN2"), 1);
    inMakeUp([&](TxnzForm* w) {
        // The next number is still XN3: it follows the newest row, XN2, and the gap left by XN1 is
        // not filled.
        EXPECT_EQ(items(w->ComboBox1), (QStringList{"XN2", "XN3"}));
        click(w->BitBtn13);
        EXPECT_EQ(column(w->DBGrid4, "客户编号"), QStringList{"XN2"});
        click(w->BitBtn15);
        EXPECT_EQ(column(w->DBGrid5, "客户编号"), QStringList{"XN2"});
        click(w->BitBtn11);
        // Only the price of XN2 is left in the artist's total; with XN1 it would have been
        // 2000.00.
        EXPECT_EQ(cell(w->DBGrid2, 0, "业绩汇总"), QStringLiteral("1000.00"));

        // 退单 on the new order's page deletes nothing and closes.
        choose(w->ComboBox1, "XN3");
        click(w->BitBtn4);
        EXPECT_FALSE(w->isVisible());
    }, 3);
    EXPECT_EQ(orderRows(c), 1);
}

// Performance is the sum of prices, whatever has been paid. From 1 June on, 王芳 has 1000 + 800 =
// 1800 and 赵敏 has 500; SX4, booked on 31 May, falls outside.
TEST_F(TwinWindows, PerformancePerArtistFromTheSummaryToTheDetail)
{
    const TwinConfig& c = VideographyConfig();
    addOrder(c, "SX1", 1000, 100, 0, "2026-06-01", "王芳");
    addOrder(c, "SX2", 500, 100, 0, "2026-06-03", "赵敏");
    addOrder(c, "SX3", 800, 800, 0, "2026-06-15", "王芳");
    addOrder(c, "SX4", 700, 0, 0, "2026-05-31", "赵敏");
    inVideo([&](ThlsxForm* w) {
        w->DBGrid2CellClick(w->DBGrid2->model()->index(0, 0));  // nothing counted yet: nothing happens
        click(w->BitBtn11);
        EXPECT_EQ(column(w->DBGrid2, "摄像师"), (QStringList{"王芳", "赵敏"}));
        EXPECT_EQ(column(w->DBGrid2, "业绩汇总"), (QStringList{"1800.00", "500.00"}));
        // The count also fills the detail grid, with the orders of the first artist in the
        // summary.
        EXPECT_EQ(column(w->DBGrid3, "客户编号"), (QStringList{"SX1", "SX3"}));

        w->DBGrid2CellClick(w->DBGrid2->model()->index(1, 0));
        EXPECT_EQ(column(w->DBGrid3, "客户编号"), QStringList{"SX2"});
        // The summary is not counted again, yet the click on its row reads the changed start date,
        // so SX4 joins the detail.
        w->DateEdit4->setDate(QDate(2026, 5, 31));
        w->DBGrid2CellClick(w->DBGrid2->model()->index(1, 0));
        EXPECT_EQ(column(w->DBGrid3, "客户编号"), (QStringList{"SX2", "SX4"})) << "the first day of the window counts";

        // Changing the videographer of a saved order moves its performance.
        choose(w->ComboBox1, "SX2");
        choose(w->ComboBox3, "王芳");
        ui.answers = {false};
        click(w->BitBtn2);
        w->DateEdit4->setDate(QDate(2026, 6, 1));
        click(w->BitBtn11);
        // 1800 + 500 = 2300 for 王芳. 赵敏 has no row any more, as her remaining order was booked
        // before 1 June.
        EXPECT_EQ(column(w->DBGrid2, "业绩汇总"), QStringList{"2300.00"});
    });
}

// Adds, changes and deletes types on the second page, then opens the window again to see the
// result on the order page.
TEST_F(TwinWindows, TheTypeListIsEditedInPlaceAndReachesTheOrderPageAtTheNextOpening)
{
    inMakeUp([&](TxnzForm* w) {
        w->PageControl1->setCurrentIndex(1);
        click(w->BitBtn10);
        EXPECT_EQ(ui.lastText(), QStringLiteral("化妆类型不能为空！"));
        EXPECT_TRUE(w->Edit8->hasFocus());
        // The blanks around the second name are removed before it is stored.
        for (const char* name : {"中式", " 韩式 "}) {
            w->Edit8->setText(QString::fromUtf8(name));
            click(w->BitBtn10);
            EXPECT_EQ(ui.lastText(), QStringLiteral("设置保存成功！"));
            EXPECT_TRUE(w->Edit8->text().isEmpty());
        }
        EXPECT_EQ(DM().readList(ListSql::MakeupTypes), (QStringList{"中式", "韩式"}));
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);
        EXPECT_EQ(w->ComboBox2->count(), 0) << "the order page's list is filled when the window opens";

        // Clicks the middle of a cell in the second row. The event goes to the viewport, because
        // that is the widget of a table view that receives mouse input.
        QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {},
                          w->DBGrid1->visualRect(w->DBGrid1->model()->index(1, 1)).center());
        EXPECT_EQ(w->Edit8->text(), QStringLiteral("韩式"));
        // The click loads the row for editing and leaves add mode, so the next save replaces 韩式
        // with 日式 instead of adding a third type.
        EXPECT_FALSE(w->AddMode);
        w->Edit8->setText(QStringLiteral("日式"));
        click(w->BitBtn10);
        EXPECT_EQ(DM().readList(ListSql::MakeupTypes), (QStringList{"中式", "日式"}));

        // Deleting acts on the data set's current row, so the cursor is put on 中式 first.
        DM().ADODS_hzlx.moveTo(0);
        click(w->BitBtn9);
        EXPECT_EQ(DM().readList(ListSql::MakeupTypes), QStringList{"日式"});
        click(w->BitBtn7);
        EXPECT_TRUE(w->AddMode);
    });
    addOrder(MakeUpConfig(), "XN1", 500, 0, 0);
    // Gives the order a type that is in the list and an artist who has no staff row.
    db.dm().update("新娘妆", {{"化妆类型", "日式"}, {"化妆师", "离职的人"}}, {{"客户编号", "XN1"}});
    inMakeUp([&](TxnzForm* w) {
        EXPECT_EQ(items(w->ComboBox2), QStringList{"日式"});
        choose(w->ComboBox1, "XN1");
        EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("日式"));
        EXPECT_EQ(w->ComboBox3->currentIndex(), -1) << "an artist no longer listed";
        EXPECT_FALSE(w->ComboBox3->isEnabled());
        // The artist is required for a saved order too, so with no entry selected the save is
        // refused.
        click(w->BitBtn2);
        EXPECT_EQ(ui.lastText(), QStringLiteral("化妆师不能为空！"));
    });
}

// Copies names, mobile numbers and addresses from the 摄影流程 row with the typed card number. An
// unknown card leaves the fields empty, and blanks around the number are ignored.
TEST_F(TwinWindows, TheCoupleIsImportedFromAPhotoOrder)
{
    db.dm().insert("摄影流程", {{"会员编号", "VIP001"}, {"客户编号", "KH1"}, {"男宾姓名", "张伟"}, {"女宾姓名", "李娜"},
                                {"男宾手机", "13811111111"}, {"女宾手机", "13822222222"}, {"通信地址", "人民路1号"},
                                {"女宾通信地址", "解放路2号"}});
    inVideo([&](ThlsxForm* w) {
        click(w->BitBtn1);
        EXPECT_EQ(ui.lastText(), QStringLiteral("会员卡号不能为空！"));
        EXPECT_TRUE(w->Edit1->hasFocus());
        typeText(w->Edit1, QStringLiteral("VIP999"));
        click(w->BitBtn1);
        EXPECT_TRUE(w->Edit2->text().isEmpty());
        w->Edit1->setText(QStringLiteral(" VIP001 "));
        click(w->BitBtn1);
        // One comparison of six fields in control order, so a groom's value that landed in a
        // bride's field would show.
        EXPECT_EQ((QStringList{w->Edit2->text(), w->Edit3->text(), w->Edit4->text(), w->Edit5->text(), w->Edit6->text(), w->Edit7->text()}),
                  (QStringList{"张伟", "李娜", "13811111111", "13822222222", "人民路1号", "解放路2号"}));
        // The import only fills in fields; the page is still an unsaved order.
        EXPECT_TRUE(w->IsNewOrder);
    });
}

// Opens an order by its number, even one that the combo no longer lists.
TEST_F(TwinWindows, TheCalendarOpensAMakeUpOrderLoaded)
{
    addOrder(MakeUpConfig(), "XN1", 500, 100, 0);
    // At 500 - 500 = 0 this order is missing from the combo, which therefore shows no text, while
    // the page still holds its data and number.
    addOrder(MakeUpConfig(), "XN2", 500, 500, 0);  // closed since the day was clicked
    for (const QString& no : {QStringLiteral("XN1"), QStringLiteral("XN2")}) {
        // The handler refers to the loop variable, which is fine because it runs inside the call
        // at the end of the same pass and is replaced in the next one.
        ui.onModal["TxnzForm"] = [&](QDialog* d) {
            auto* w = static_cast<TxnzForm*>(d);
            EXPECT_EQ(w->PageControl1->currentIndex(), 0);
            EXPECT_FALSE(w->IsNewOrder);
            EXPECT_TRUE(w->AddMode);
            EXPECT_EQ(w->LoadedCustomerNo, no);
            EXPECT_EQ(w->ComboBox1->currentText(), no == "XN1" ? no : QString());
            // XN3 in both passes: opening an order stores nothing, so the next number does not
            // move.
            EXPECT_EQ(items(w->ComboBox1).last(), QStringLiteral("XN3"));
            EXPECT_EQ(w->Edit3->text(), QStringLiteral("李娜"));
            EXPECT_EQ(w->CurrencyEdit2->value(), yuan(no == "XN1" ? 100.0 : 500.0));
            EXPECT_TRUE(w->CurrencyEdit2->isReadOnly());
            EXPECT_FALSE(w->ComboBox3->isEnabled());
            return QDialog::Rejected;
        };
        xnzForm()->OpenOrderFromCalendar(no);
    }
    // Proves that both openings reached the handler; otherwise the expectations inside it would be
    // skipped without a failure.
    EXPECT_EQ(ui.modalsShown.size(), 2u);
}

} // namespace
} // namespace pelm::test
