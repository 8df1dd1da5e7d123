/*
 * Drives the order window and the dialogs it opens, then checks what the widgets show against what
 * the tables hold. The tests choose, type and click in an open window, while handlers registered
 * by dialog class name answer the entry and pickup dialogs and queued answers serve the yes/no
 * questions. A handler or answer must be set before the click that needs it, since the dialog runs
 * inside that click. Lines collect in a temporary dataset until a save; pickup and cancellation
 * work on the stored order and close the window when done.
 */
#include "DxsrForm.h"
#include "EntryKit.h"
#include "QjskForm.h"
#include "SingleItemFixture.h"
#include "TypeText.h"
#include "WidgetReads.h"
#include "WindowRegistry.h"
#include "XgspForm.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace pelm::test {
namespace {

class SingleItemWindows : public SingleItemWindowTest {
protected:
    // Picks an entry as a user would. Setting the index from code doesn't send activated, so the
    // signal is sent by hand for the handlers that listen to it.
    static void choose(QComboBox* box, const QString& text)
    {
        const int i = box->findText(text);
        // A failed ASSERT leaves this helper but not the test, so later checks in the same test
        // may fail as a consequence.
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Double-clicks the goods row of that name in a goods grid and answers the entry dialog with the
    // quantity and the serving staff member.
    void enterLine(QTableView* goods, const QString& name, int quantity, const QString& staff = QStringLiteral("赵敏"))
    {
        // Looks the row up in the grid as shown, so it fits the category filter in force.
        const QStringList names = column(goods, QStringLiteral("商品名称"));
        const int row = int(names.indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        // Copies its values, because the handler stays registered after this helper has returned.
        // The next call replaces it.
        ui.onModal["TxgspForm"] = [quantity, staff](QDialog* d) {
            auto* entry = static_cast<TxgspForm*>(d);
            EXPECT_EQ(entry->GoodsEntryMode, GoodsEntryMode::SingleItem);
            choose(entry->ComboBox1, staff);
            entry->Edit1->setText(QString::number(quantity));
            entry->BitBtn1->click();
            return entry->result();
        };
        const QModelIndex at = goods->model()->index(row, 1);
        // Sending the signal alone moves no selection, so the row is made current first.
        goods->setCurrentIndex(at);
        emit goods->doubleClicked(at);
    }
    // 刘洋 with 王芳 at the counter, to be picked up on 20 June.
    static void fillCustomer(TdxsrForm* w)
    {
        typeText(w->Edit1, QStringLiteral("刘洋"));
        typeText(w->Edit2, QStringLiteral("13800000009"));
        typeText(w->Edit3, QStringLiteral("解放路2号"));
        choose(w->ComboBox2, QStringLiteral("王芳"));
        // The deposit date is left at the window's own default, the pinned 15 June, which the
        // ledger check later relies on.
        w->DateEdit2->setText(QStringLiteral("2026-06-20"));
    }
    // Answers the pickup dialog: the amount (the proposal when negative), the tick, then 保存 or 关闭.
    void answerPickup(double amount, bool end, bool save = true)
    {
        // Registered ahead of the click that opens the dialog. A negative amount leaves the
        // proposed figure alone, so 0 can still stand for a real payment of nothing.
        ui.onModal["TqjskForm"] = [amount, end, save](QDialog* d) {
            auto* q = static_cast<TqjskForm*>(d);
            if (amount >= 0)
                q->CurrencyEdit2->setValue(yuan(amount));
            q->CheckBox1->setChecked(end);
            (save ? q->BitBtn1 : q->BitBtn2)->click();
            return q->result();
        };
    }
    // Keeps the yes/no questions in the order asked and drops plain notices, so a test can check
    // what was asked without counting refusals.
    std::vector<QString> questions() const
    {
        std::vector<QString> out;
        for (const auto& m : ui.messages)
            if (m.question)
                out.push_back(m.text);
        return out;
    }
};

// Follows the page's sums through adding, removing and an excessive deposit, then tries the
// filters and the empty lists.
TEST_F(SingleItemWindows, LinesAddAndRemoveTheirAmountsAndCategoriesFilterTheGoods)
{
    addCategory(QStringLiteral("5'寸"), QStringLiteral("虚拟商品"));
    // The only item in the quoted category, at stock 0, which doesn't keep it off the list.
    addGoods(QStringLiteral("F02"), QStringLiteral("冲印5寸"), 1.5, QStringLiteral("虚拟商品"), QStringLiteral("5'寸"), 0);
    inWindow([&](TdxsrForm* w) {
        enterLine(w->DBGrid5, QStringLiteral("放大12寸"), 2);
        enterLine(w->DBGrid6, QStringLiteral("水晶相框"), 1, QStringLiteral("王芳"));
        // 2 x 25 + 1 x 25.
        EXPECT_EQ(w->CurrencyEdit1->value(), yuan(75.0));
        w->CurrencyEdit4->setValue(yuan(20));
        EXPECT_EQ(w->CurrencyEdit2->value(), yuan(20.0));
        // What is owed follows the deposit as soon as it is set: 75 - 20.
        EXPECT_EQ(w->CurrencyEdit3->value(), yuan(55.0));
        EXPECT_EQ(column(w->DBGrid1, "服务人员"), (QStringList{"赵敏", "王芳"}));
        EXPECT_EQ(column(w->DBGrid1, "单价"), (QStringList{"25.00", "25.00"}));

        // Removal acts on the dataset's current line, so the cursor is put on the first one, the
        // 50.00 service.
        DM().ADODS_tmpdxsrsp.first();
        w->N1Click();
        // 75 less the line's whole amount of 50, not just its unit price.
        EXPECT_EQ(w->CurrencyEdit1->value(), yuan(25.0));
        EXPECT_EQ(w->CurrencyEdit3->value(), yuan(5.0));
        EXPECT_EQ(column(w->DBGrid1, "商品名称"), QStringList{"水晶相框"});
        w->CurrencyEdit4->setValue(yuan(40));
        // 25 - 40.
        EXPECT_EQ(w->CurrencyEdit3->value(), yuan(-15.0)) << "a deposit above the receivable leaves a negative debt";

        // A category whose name holds a quote filters like any other.
        choose(w->ComboBox3, QStringLiteral("5'寸"));
        EXPECT_EQ(column(w->DBGrid5, "商品名称"), QStringList{"冲印5寸"});
        choose(w->ComboBox3, QStringLiteral("所有虚拟商品"));
        // The entry for all services lifts the category filter but still shows services alone, F01
        // and F02.
        EXPECT_EQ(w->DBGrid5->model()->rowCount(), 2);
        EXPECT_TRUE(ui.messages.empty());

        // Nothing to remove and no goods to add: nothing happens.
        DM().ADODS_tmpdxsrsp.first();
        // The first call takes the last line, the second meets an empty list and must leave the
        // sum at 0.
        w->N1Click();
        w->N1Click();
        EXPECT_EQ(w->CurrencyEdit1->value(), yuan(0.0));
        choose(w->ComboBox4, QStringLiteral("相框"));
        db.dm().exec("delete from [商品信息] where [商品属性]='实物商品'");
        // The goods were deleted by a direct statement, so the open dataset has to read again
        // before the grid is empty.
        DM().ADODS_swsp.requery();
        const size_t shown = ui.modalsShown.size();
        // Called directly, as there is no row left to double-click.
        w->DBGrid6DblClick();
        EXPECT_EQ(ui.modalsShown.size(), shown) << "an empty list asks nothing";
    });
}

// Takes one order from refused saves through saving, changing and pickup, with the database
// checked along the way.
TEST_F(SingleItemWindows, AWholeOrderThroughTheWindow)
{
    CurrentOperator = kSuperUser;
    inWindow([&](TdxsrForm* w) {
        // The refusals of a save, in their order.
        click(w->BitBtn1);
        EXPECT_EQ(ui.lastText(), QStringLiteral("客户姓名不能为空！"));
        EXPECT_TRUE(w->Edit1->hasFocus());
        fillCustomer(w);
        click(w->BitBtn1);
        EXPECT_EQ(ui.lastText(), QStringLiteral("忘记给客户添加商品了吧？"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        // Neither refusal has written anything.
        EXPECT_EQ(number("select count(*) from [单项收入]"), 0);

        // Two lines and 20.00 down, saved with the slip printed: the slip shows the number saved.
        enterLine(w->DBGrid5, QStringLiteral("放大12寸"), 2);
        enterLine(w->DBGrid6, QStringLiteral("水晶相框"), 1);
        w->CurrencyEdit4->setValue(yuan(20));
        // Stored while the page is open, so the number has to be taken at the save: the newest row
        // is now LW7 and the order becomes LW8.
        db.dm().insert("单项收入", {{"客户编号", "LW7"}, {"客户姓名", "别家"}, {"是否已经取走", true}});  // meanwhile
        // Answers the one question of this save, whether to print the slip.
        ui.answers = {true};
        click(w->BitBtn1);
        EXPECT_EQ(questions(), std::vector<QString>{"是否打印定单？"});
        ASSERT_EQ(ui.printouts.size(), 1u);
        const auto& slip = ui.printouts.back();
        EXPECT_EQ(slip.text("QRLabel3"), QStringLiteral("客户编号：LW8"));
        EXPECT_EQ(slip.text("QRLabel7"), QStringLiteral("交费金额：20.00"));
        // 75 receivable less 20 down.
        EXPECT_EQ(slip.text("QRLabel8"), QStringLiteral("欠    款：55.00"));
        EXPECT_EQ(slip.text("QRLabel9"), QStringLiteral("交费大写：贰拾元整"));
        EXPECT_EQ(slip.text("QRLabel12"), QStringLiteral("取件日期：2026-06-20"));
        EXPECT_EQ(slip.bandRows(), (std::vector<QStringList>{{"放大12寸", "25.00", "2"}, {"水晶相框", "25.00", "1"}}));

        EXPECT_EQ(count("单项收入", "LW8"), 1);
        EXPECT_EQ(count("单项收入明细", "LW8"), 2);
        // One row matching in amount, both item texts and date; the date is the page's default.
        EXPECT_EQ(number("select count(*) from [交款明细] where [客户编号]='LW8' and [金额]=20 and [交款项目]='单项收入' "
                         "and [业绩项目]='二次业绩' and [交款时间]='2026-06-15'"),
                  1);
        // Ready for the next order.
        EXPECT_EQ(items(w->ComboBox1), (QStringList{"LW8", "LW9"}));
        EXPECT_TRUE(w->IsNewOrder);
        EXPECT_TRUE(w->Edit1->text().isEmpty());
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);

        // Chosen again: read-only deposit, its lines back; one removed and saved, no ledger row.
        choose(w->ComboBox1, QStringLiteral("LW8"));
        EXPECT_FALSE(w->IsNewOrder);
        // The deposit was posted to the ledger when the order was new. Saving again posts nothing,
        // so the amount must not change here.
        EXPECT_TRUE(w->CurrencyEdit4->isReadOnly());
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("刘洋"));
        EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("王芳"));
        EXPECT_EQ(w->CurrencyEdit1->value(), yuan(75.0));
        EXPECT_EQ(w->CurrencyEdit3->value(), yuan(55.0));
        EXPECT_EQ(w->DateEdit2->date(), QDate(2026, 6, 20));
        // Loaded from the stored lines into the temporary dataset, in their saved order.
        EXPECT_EQ(column(w->DBGrid1, "商品名称"), (QStringList{"放大12寸", "水晶相框"}));
        DM().ADODS_tmpdxsrsp.first();
        w->N1Click();
        // Declines the slip this time.
        ui.answers = {false};
        click(w->BitBtn1);
        // The save replaces the stored lines with what is left on the page, so the removed one is
        // gone from the table too.
        EXPECT_EQ(count("单项收入明细", "LW8"), 1);
        EXPECT_EQ(count("交款明细", "LW8"), 1);
        // The frame alone is 25, less 20 down.
        EXPECT_EQ(number("select [客户欠款] from [单项收入] where [客户编号]='LW8'"), 5);

        // Back to the new number: an empty page with today's date and an editable deposit.
        choose(w->ComboBox1, QStringLiteral("LW8"));
        // LW8 was chosen just before, so the page is full when the new number is picked and the
        // checks below show that it gets cleared.
        choose(w->ComboBox1, QStringLiteral("LW9"));
        EXPECT_TRUE(w->IsNewOrder);
        EXPECT_FALSE(w->CurrencyEdit4->isReadOnly());
        EXPECT_EQ(w->DateEdit1->date(), QDate(2026, 6, 15));
        EXPECT_EQ(w->CurrencyEdit1->value(), yuan(0.0));

        // At pickup the rest is paid and the order ends; the window closes with the dialog.
        choose(w->ComboBox1, QStringLiteral("LW8"));
        // -1 accepts the proposed amount, which is the 5.00 still owed.
        answerPickup(-1, true);
        // Prints the receipt; the slip from the first save is already in the list of printouts.
        ui.answers = {true};
        click(w->BitBtn3);
        // Closed by the pickup itself, inside the click, so inWindow() has nothing left to close.
        EXPECT_FALSE(w->isVisible());
    });
    // Read from the database once the window is gone.
    const auto order = db.dm().ADOQ_dxsrkhbhxx.first({{"khbh", "LW8"}});
    EXPECT_TRUE(order->boolean("是否已经取走"));
    EXPECT_EQ(order->money("客户欠款"), yuan(0.0));
    // Just the money taken at pickup; the deposit of 20 stays in its own column.
    EXPECT_EQ(order->money("取件收款"), yuan(5.0));
    EXPECT_EQ(count("销售单明细", "LW8"), 1);
    // One frame was in stock and one is issued now. The service line was removed earlier, which is
    // why there is one sales row.
    EXPECT_EQ(stock("X01"), 0);
    // The latest printout is the receipt and not the slip.
    const auto& receipt = ui.printouts.back();
    EXPECT_EQ(receipt.text("QRLabel8"), QStringLiteral("交费金额：5.00"));
    EXPECT_EQ(receipt.text("QRLabel9"), QStringLiteral("欠款：0.00"));
    EXPECT_EQ(receipt.text("QRLabel6"), QStringLiteral("编号：LW8"));
    EXPECT_EQ(questions().back(), QStringLiteral("是否打印取件收款单？"));

    // Picked up, it is no longer offered.
    inWindow([&](TdxsrForm* w) { EXPECT_EQ(items(w->ComboBox1), (QStringList{"LW9"})); });
}

// Opens the pickup from a new, unsaved page and closes the dialog without paying. The order has
// been saved by then, and a further save must not store it twice.
TEST_F(SingleItemWindows, APickupClosedWithoutPayingLeavesOneOrderAndOneDeposit)
{
    inWindow([&](TdxsrForm* w) {
        fillCustomer(w);
        enterLine(w->DBGrid5, QStringLiteral("放大12寸"), 2);
        enterLine(w->DBGrid6, QStringLiteral("水晶相框"), 1);
        w->CurrencyEdit4->setValue(yuan(20));
        // Checks what the window hands to the dialog before closing it.
        ui.onModal["TqjskForm"] = [](QDialog* d) {
            auto* q = static_cast<TqjskForm*>(d);
            EXPECT_EQ(q->PickupPaymentMode, 1);
            // The number exists already: the click on pickup saves the new order before the dialog
            // opens.
            EXPECT_EQ(q->CustomerNo, QStringLiteral("LW1"));
            EXPECT_EQ(q->CurrencyEdit1->value(), yuan(55.0));
            // The full debt is proposed, 75 - 20.
            EXPECT_EQ(q->CurrencyEdit2->value(), yuan(55.0));
            EXPECT_EQ(q->Edit1->text(), QStringLiteral("王芳"));
            // The tick starts set, so paying a part without ending the pickup takes a deliberate
            // step.
            EXPECT_TRUE(q->CheckBox1->isChecked());
            EXPECT_EQ(q->DateEdit1->date(), QDate(2026, 6, 15));
            // Closes without recording a payment; the order saved before the dialog stays.
            q->BitBtn2->click();
            return q->result();
        };
        click(w->BitBtn3);
        EXPECT_TRUE(w->isVisible());
        // The page has to switch to the stored order at once. Were it still taken for a new one,
        // the next save would add a second order and a second deposit.
        EXPECT_FALSE(w->IsNewOrder);
        EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("LW1"));
        EXPECT_TRUE(w->CurrencyEdit4->isReadOnly());
        ui.answers = {false};
        click(w->BitBtn1);
        // LW1 is still open and LW2 is the next number, not LW3.
        EXPECT_EQ(items(w->ComboBox1), (QStringList{"LW1", "LW2"}));
    });
    EXPECT_EQ(number("select count(*) from [单项收入]"), 1);
    EXPECT_EQ(number("select count(*) from [交款明细]"), 1);
    EXPECT_EQ(count("单项收入明细", "LW1"), 2);
}

// Takes two payments in two window runs and checks that the second starts from what the first one
// left.
TEST_F(SingleItemWindows, APartPaymentAtPickupLeavesTheOrderOpenAndPrintsWhatIsLeft)
{
    addOrder(QStringLiteral("LW1"), QStringLiteral("刘洋"), 55, 20);
    addLine(QStringLiteral("LW1"), "F01", "放大12寸", 25, 2);
    addLine(QStringLiteral("LW1"), "X01", "水晶相框", 25, 1);
    inWindow([&](TdxsrForm* w) {
        choose(w->ComboBox1, QStringLiteral("LW1"));
        // 30 of the 55 owed, without ending the pickup.
        answerPickup(30, false);
        ui.answers = {false};
        click(w->BitBtn3);
        // A recorded payment closes the window even though the order stays open.
        EXPECT_FALSE(w->isVisible());
    });
    const auto order = db.dm().ADOQ_dxsrkhbhxx.first({{"khbh", "LW1"}});
    ASSERT_TRUE(order);
    // 55 - 30.
    EXPECT_EQ(order->money("客户欠款"), yuan(25.0));
    EXPECT_EQ(order->money("取件收款"), yuan(30.0));
    EXPECT_EQ(order->date("取件收款时间"), QDate(2026, 6, 15));
    EXPECT_FALSE(order->boolean("是否已经取走"));
    // The tick was off, so nothing counts as sold yet.
    EXPECT_EQ(number("select count(*) from [销售单明细]"), 0);
    // The receipt was declined.
    EXPECT_TRUE(ui.printouts.empty());

    // Still open: 50.00 of the 25.00 now owed... the next pickup proposes what is owed.
    inWindow([&](TdxsrForm* w) {
        choose(w->ComboBox1, QStringLiteral("LW1"));
        // The paid figure adds the deposit of 20 and the 30 from the first pickup.
        EXPECT_EQ(w->CurrencyEdit2->value(), yuan(50.0));
        // The lines come to 75, less the 50 paid.
        EXPECT_EQ(w->CurrencyEdit3->value(), yuan(25.0));
        // Ends the pickup although 5.00 stays owed.
        answerPickup(20, true);
        ui.answers = {true};
        click(w->BitBtn3);
    });
    ASSERT_EQ(ui.printouts.size(), 1u);
    // The receipt states this payment alone, not the 50 taken over both pickups.
    EXPECT_EQ(ui.printouts.back().text("QRLabel8"), QStringLiteral("交费金额：20.00"));
    EXPECT_EQ(ui.printouts.back().text("QRLabel9"), QStringLiteral("欠款：5.00"));
    EXPECT_EQ(ui.printouts.back().text("QRLabel3"), QStringLiteral("客户姓名：刘洋"));
    EXPECT_EQ(ui.printouts.back().text("QRLabel4"), QStringLiteral("联系电话：13800000001"));
    EXPECT_EQ(ui.printouts.back().text("QRLabel2"), QStringLiteral("电话：0571-8888  "));
    EXPECT_EQ(number("select [客户欠款] from [单项收入] where [客户编号]='LW1'"), 5);
    // One sales row for each of the two lines, written at this second pickup.
    EXPECT_EQ(number("select count(*) from [销售单明细]"), 2);
}

// Works on the arrears page: an empty list, an order that can't be paid there, and one that can.
TEST_F(SingleItemWindows, ArrearsArePaidFromTheListAndShowAtOnce)
{
    addOrder(QStringLiteral("LW1"), QStringLiteral("刘洋"), 25, 20, 30, "2026-06-02", "2026-06-05", true);
    addOrder(QStringLiteral("LW2"), QStringLiteral("周杰"), 10, 0, 0, "2026-06-03", "2026-06-20", false);
    // Picked up but without debt, so it must not be listed.
    addOrder(QStringLiteral("LW3"), QStringLiteral("付清"), 0, 10, 0, "2026-06-03", "2026-06-20", true);
    inWindow([&](TdxsrForm* w) {
        w->PageControl1->setCurrentWidget(w->TabSheet4);
        w->N2Click();  // the list opened empty: nothing happens
        // The open order window counts as a modal itself, so 1 means that no dialog was added.
        EXPECT_EQ(ui.modalsShown.size(), 1u) << "the window alone";
        w->BitBtn12Click();
        EXPECT_EQ(column(w->DBGrid4, "客户编号"), (QStringList{"LW1", "LW2"}));
        EXPECT_EQ(w->DBGrid4->model()->index(0, 5).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

        // The second row is LW2, which owes money but has not been picked up. Its money is to be
        // taken at pickup, so the command explains this and opens nothing.
        DM().ADOQ_dxywqkcx.moveTo(1);
        w->N2Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("未取件客户请在“单项收入”页面中进行补款操作！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        EXPECT_EQ(ui.modalsShown.size(), 1u) << "no dialog for an order not picked up";

        // The first row is LW1, picked up with 25 still owed.
        DM().ADOQ_dxywqkcx.moveTo(0);
        // In this mode the dialog gets the order from the list row, and its tick is disabled
        // because the goods have already left.
        ui.onModal["TqjskForm"] = [](QDialog* d) {
            auto* q = static_cast<TqjskForm*>(d);
            EXPECT_EQ(q->PickupPaymentMode, 2);
            EXPECT_EQ(q->CurrencyEdit2->value(), yuan(25.0));
            EXPECT_EQ(q->CustomerPhone, QStringLiteral("13800000001"));
            EXPECT_FALSE(q->CheckBox1->isEnabled());
            // Saves with the proposed 25.00.
            q->BitBtn1->click();
            return q->result();
        };
        ui.answers = {false};
        w->N2Click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(column(w->DBGrid4, "客户编号"), (QStringList{"LW1", "LW2"})) << "listed until queried again";
        // 25 - 25; the paid amount beside it goes from 30 to 55. The row is updated in place and
        // the list is not queried again.
        EXPECT_EQ(cell(w->DBGrid4, 0, "客户欠款"), QStringLiteral("0.00"));
        EXPECT_EQ(cell(w->DBGrid4, 0, "取件收款"), QStringLiteral("55.00"));

        // Printed now, the list shows the paid row with its new amounts.
        click(w->BitBtn13);
        ASSERT_EQ(ui.printouts.size(), 1u);
        EXPECT_EQ(ui.printouts.back().text("QRLabel1"), QStringLiteral("欠款客户查询"));
        // LW1 now adds 0 and LW2 adds 10. The pickup payments total 55 + 0.
        EXPECT_EQ(ui.printouts.back().text("QRExpr1"), QStringLiteral("10.00"));
        EXPECT_EQ(ui.printouts.back().text("QRExpr3"), QStringLiteral("55.00"));
        w->BitBtn12Click();
        // A new query finds no debt on LW1 any more and drops it.
        EXPECT_EQ(column(w->DBGrid4, "客户编号"), QStringList{"LW2"});
    });
    EXPECT_EQ(number("select count(*) from [交款明细] where [客户编号]='LW1' and [金额]=25"), 1);
}

// Tries a cancellation as an ordinary operator, then as the super user with and without an order
// chosen.
TEST_F(SingleItemWindows, OnlyTheSuperUserCancelsAndTheWindowCloses)
{
    addOrder(QStringLiteral("LW1"), QStringLiteral("刘洋"), 55, 20);
    addLine(QStringLiteral("LW1"), "F01", "放大12寸", 25, 3);
    // addOrder() writes no ledger row, so one is added here for the cancellation to remove.
    db.dm().insert("交款明细", {{"客户编号", "LW1"}, {"金额", 20}});
    // Set before the window opens and changed again before the next run.
    CurrentOperator = QStringLiteral("小王");
    inWindow([&](TdxsrForm* w) {
        choose(w->ComboBox1, QStringLiteral("LW1"));
        click(w->BitBtn4);
        EXPECT_EQ(ui.lastText(), QStringLiteral("报歉，只有超级用户才可以进行退单！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        // A refusal leaves the window open and, as the count below shows, the order in place.
        EXPECT_TRUE(w->isVisible());
    });
    EXPECT_EQ(count("单项收入", "LW1"), 1);

    CurrentOperator = kSuperUser;
    inWindow([&](TdxsrForm* w) {
        // The answer is yes, yet the page stands on the new number, so no stored order matches and
        // none is deleted.
        ui.answers = {true};
        click(w->BitBtn4);  // the new number: nothing to cancel
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(count("单项收入", "LW1"), 1);
    inWindow([&](TdxsrForm* w) {
        choose(w->ComboBox1, QStringLiteral("LW1"));
        // No keeps the window open, so the same run can then ask again.
        ui.answers = {false};
        click(w->BitBtn4);
        EXPECT_TRUE(w->isVisible());
        ui.answers = {true};
        click(w->BitBtn4);
        EXPECT_FALSE(w->isVisible());
    });
    // Lines, order and ledger rows go together.
    for (const char* table : {"单项收入", "单项收入明细", "交款明细"})
        EXPECT_EQ(count(table, "LW1"), 0) << table;
}

// Filters the query page by name, state and period, lists the pickups of two days, and checks that
// printing follows what is shown.
TEST_F(SingleItemWindows, TheListPagesPrintWhatTheyShow)
{
    // Each order fails a different filter: LW1 has no asterisk in its name, LW3 is picked up, LW4
    // has another name, and LW5 was taken on 31 May, before the period.
    addOrder(QStringLiteral("LW1"), QStringLiteral("刘洋"), 25, 20, 0, "2026-06-02", "2026-06-16");
    addOrder(QStringLiteral("LW2"), QStringLiteral("刘洋*"), 10, 5, 0, "2026-06-03", "2026-06-16");
    addOrder(QStringLiteral("LW3"), QStringLiteral("刘洋*"), 0, 30, 0, "2026-06-04", "2026-06-15", true);
    addOrder(QStringLiteral("LW4"), QStringLiteral("周杰"), 7, 0, 0, "2026-06-05", "2026-06-15");
    addOrder(QStringLiteral("LW5"), QStringLiteral("刘洋*"), 4, 1, 0, "2026-05-31", "2026-06-15");
    inWindow([&](TdxsrForm* w) {
        // Never queried: an empty list with zero totals.
        click(w->BitBtn14);
        // Printing without a query is allowed and gives a page without rows.
        ASSERT_EQ(ui.printouts.size(), 1u);
        EXPECT_TRUE(ui.printouts.back().bandRows().empty());
        EXPECT_EQ(ui.printouts.back().text("QRExpr2"), QStringLiteral("0.00"));
        EXPECT_EQ(ui.printouts.back().text("QRLabel1"), QStringLiteral("单项业务查询"));

        w->RadioButton2->setChecked(true);
        // The spaces around the text are dropped, the rest may stand anywhere in the name, and the
        // asterisk counts as a plain character. As a wildcard it would let LW1 through as well.
        typeText(w->Edit5, QStringLiteral(" 洋* "));
        click(w->BitBtn6);
        EXPECT_EQ(column(w->DBGrid2, "客户编号"), QStringList{"LW2"}) << "the name literally, not picked up, in the period";
        click(w->BitBtn14);
        const auto& list = ui.printouts.back();
        ASSERT_EQ(list.bandRows().size(), 1u);
        EXPECT_EQ(list.bandRows()[0][0], QStringLiteral("LW2"));
        EXPECT_EQ(list.text("QRExpr1"), QStringLiteral("10.00"));
        EXPECT_EQ(list.text("QRExpr2"), QStringLiteral("5.00"));
        EXPECT_EQ(list.text("QRExpr3"), QStringLiteral("0.00"));
        // Picked-up orders, with the name text still in force, which leaves LW3.
        w->RadioButton3->setChecked(true);
        click(w->BitBtn6);
        EXPECT_EQ(column(w->DBGrid2, "客户编号"), QStringList{"LW3"});
        w->RadioButton1->setChecked(true);
        w->Edit5->clear();
        click(w->BitBtn6);
        // Without name or state filter the period alone still keeps LW5 out.
        EXPECT_EQ(column(w->DBGrid2, "客户编号"), (QStringList{"LW1", "LW2", "LW3", "LW4"}));

        // Today's and tomorrow's pickups, not picked up.
        click(w->BitBtn8);
        // These lists go by pickup date and ignore the period, so LW5 is back. LW3 is due the same
        // day but already picked up.
        EXPECT_EQ(column(w->DBGrid3, "客户编号"), (QStringList{"LW4", "LW5"}));
        click(w->BitBtn9);
        EXPECT_EQ(column(w->DBGrid3, "客户编号"), (QStringList{"LW1", "LW2"}));
        click(w->BitBtn10);
        // One title serves both days; the rows are those shown last, tomorrow's two.
        EXPECT_EQ(ui.printouts.back().text("QRLabel1"), QStringLiteral("今、明两天取件客户"));
        EXPECT_EQ(ui.printouts.back().bandRows().size(), 2u);
    });

    // On the last day of a month, tomorrow is the first of the next.
    addOrder(QStringLiteral("LW6"), QStringLiteral("月初"), 1, 0, 0, "2027-01-30", "2027-02-01");
    // Due on the pinned day itself, so a list of tomorrow's pickups must leave it out.
    addOrder(QStringLiteral("LW7"), QStringLiteral("月末"), 1, 0, 0, "2027-01-30", "2027-01-31");
    // Set before the window opens, so everything it derives from today uses the new date.
    ui.pinClock(QDateTime(QDate(2027, 1, 31), QTime(9, 0)));
    inWindow([&](TdxsrForm* w) {
        click(w->BitBtn9);
        // The day after 31 January has to be 1 February of the same year; raising the day number
        // alone would give no valid date.
        EXPECT_EQ(column(w->DBGrid3, "客户编号"), QStringList{"LW6"});
    });
}

} // namespace
} // namespace pelm::test
