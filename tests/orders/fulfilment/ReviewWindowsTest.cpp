/*
 * Drives the review window, the flow-status editor and the selection window as a user would:
 * typing, pressing Enter, clicking and choosing. A test first inserts its orders, then opens a
 * window whose modal run is replaced by a handler in ui.onModal, and checks fields, messages and
 * focus inside it. Messages collect in ui.messages, so a test clears the list before it counts
 * them. What was stored is read from the database, not from the window. The order of the inserts
 * matters, because a search loads the last order it lists.
 */
#include "EntryKit.h"
#include "GridKit.h"
#include "FlowStatus.h"
#include "FulfilmentWindows.h"
#include "OrderReview.h"
#include "ReviewFixture.h"
#include "ShddForm.h"
#include "ShootOrder.h"
#include "WidgetReads.h"
#include "WindowRegistry.h"
#include "XglcztForm.h"
#include "XpForm.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace pelm::test {
namespace {

// Adds a way to run test code inside a modal window and a fully filled order to load into it.
class ReviewWindows : public ReviewWindowTest {
protected:
    // Opens the key's window through its opener; `work` runs while it is on screen.
    template <class W>
    void inWindow(const QString& key, const std::function<void(W*)>& work)
    {
        // Catches a key whose window did not open; without it, the checks in `work` would be
        // skipped and the test would still pass.
        bool shown = false;
        ui.onModal[key] = [&](QDialog* d) {
            shown = true;
            // The window has to be really visible, with its events handled, for the later checks
            // on the focused widget and for typed keys.
            d->show();
            QApplication::processEvents();
            // The cast is unchecked, so W must be the class that the key opens. A failed ASSERT
            // inside `work` leaves just that lambda; the window is still closed below.
            work(static_cast<W*>(d));
            // `work` may have closed the window itself, as the flow editor test does with its
            // close button.
            if (d->isVisible())
                d->close();
            return d->result();
        };
        openTarget(key, nullptr);
        EXPECT_TRUE(shown) << key.toStdString();
        // The handler refers to locals of this call, so it must not stay registered once they are
        // gone.
        ui.onModal.erase(key);
    }

    // The order the period and card searches load last: every field filled, goods, payments and costs.
    void addFullOrder(const QString& no, const QString& card, const QString& bookedOn)
    {
        // The zeros matter: a count of 0 shows as blank but an amount of 0 as 0.00. 拍照 is set
        // without a 拍照时间, so a ticked box stands beside an empty date. The amounts agree: 3800 due
        // less 1500 paid leaves 2300.
        addOrder(no, card, bookedOn, true, false,
                 {{"手工编号", QStringLiteral("S-88")},      {"套系价格", 3999},           {"套系张数", 30},
                  {"套系打折", 199.5},                      {"应收款", 3800},              {"已收款", 1500},
                  {"欠款", 2300},                           {"预约收款", 1000},            {"套系补款", 200},
                  {"选片收款", 300},                        {"取件收款", 0},               {"补款总额", 50},
                  {"结婚日期", QStringLiteral("2024-05-20")}, {"选片时间", QStringLiteral("2024-03-25")},
                  {"选片张数", 40},                         {"赠送张数", 0},               {"拍照张数", 0},
                  {"制单人", QStringLiteral("王芳")},        {"二次制单", QStringLiteral("赵敏")},
                  {"推荐人员", QStringLiteral("R5")},         {"拍照", true},                {"选片", true},
                  {"备注信息", QStringLiteral("加急")},       {"审核意见", QStringLiteral("待查")},
                  {"审核人", QStringLiteral("赵敏")}});
        // These rows give the costs the tests expect: 4 × 12.50 = 50.00 for the package and 2 ×
        // 3.00 = 6.00 for extras, 56.00 together. Each call adds both goods again, so a test calls
        // this once.
        addGoods(QStringLiteral("P01"), QStringLiteral("相册"), 12.50, 80);
        addGoods(QStringLiteral("P02"), QStringLiteral("相框"), 3.00, 30);
        addPackageLine(no, QStringLiteral("P01"), QStringLiteral("相册"), 4);
        addExtraLine(no, QStringLiteral("P02"), QStringLiteral("相框"), 30, 2, QStringLiteral("赵敏"));
        // P09 has no goods row; the line is there for its grid and adds nothing to the costs.
        addReplacedLine(no, QStringLiteral("P09"), QStringLiteral("台历"), 60, 1);
        // The payment is 500 while the order's own 选片收款 says 300, so a test can tell the payment
        // grid from the amount fields.
        addPayment(no, QStringLiteral("选片收款"), 500, QStringLiteral("2024-03-25"));
        addPayment(no, QStringLiteral("预约收款"), 1000, QStringLiteral("2024-03-31"), QStringLiteral("王芳"));
    }
};

TEST_F(ReviewWindows, ReviewByPeriodChangeTheNumberAndSave)
{
    addOrder(QStringLiteral("KH1"), QStringLiteral("A1"), QStringLiteral("2024-03-01"));
    addOrder(QStringLiteral("KH3"), QStringLiteral("C3"), QStringLiteral("2024-03-15"), /*booked*/ false);
    addOrder(QStringLiteral("KH4"), QStringLiteral("D4"), QStringLiteral("2024-02-29"));
    // Inserted last, so the search puts it at the end of the list and loads it.
    addFullOrder(QStringLiteral("KH2"), QStringLiteral("B2"), QStringLiteral("2024-03-31"));

    inWindow<TshddForm>(QStringLiteral("TshddForm"), [&](TshddForm* w) {
        // No dates are typed: the window's opening period already covers both booked March orders.
        w->BitBtn1->click();
        EXPECT_TRUE(ui.messages.empty());
        // KH3 is left out because it is not booked, KH4 because it was booked a day before the
        // period.
        EXPECT_EQ(items(w->ComboBox1), (QStringList{QStringLiteral("KH1"), QStringLiteral("KH2")}));
        EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("KH2"));
        // Every field of the newest order.
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("B2"));
        EXPECT_EQ(w->Label7->text(), QStringLiteral("S-88"));
        EXPECT_EQ(w->CurrencyEdit1->text(), QStringLiteral("3800.00"));
        EXPECT_EQ(w->CurrencyEdit2->text(), QStringLiteral("1500.00"));
        EXPECT_EQ(w->CurrencyEdit3->text(), QStringLiteral("2300.00"));
        EXPECT_EQ(w->Edit2->text(), QStringLiteral("新郎KH2"));
        EXPECT_EQ(w->Edit3->text(), QStringLiteral("新娘KH2"));
        EXPECT_EQ(w->Edit4->text(), QStringLiteral("韩式婚纱"));
        EXPECT_EQ(w->CurrencyEdit4->text(), QStringLiteral("3999.00"));
        EXPECT_EQ(w->Edit5->text(), QStringLiteral("30"));
        EXPECT_TRUE(w->DateEdit3->isEmpty()) << "no shoot date";
        EXPECT_EQ(w->DateEdit4->text(), QStringLiteral("2024-05-20"));
        EXPECT_EQ(w->DateEdit5->text(), QStringLiteral("2024-03-25"));
        EXPECT_TRUE(w->DateEdit6->isEmpty());
        EXPECT_TRUE(w->Edit6->text().isEmpty()) << "a count of 0 shows nothing";
        EXPECT_EQ(w->Edit7->text(), QStringLiteral("40"));
        EXPECT_TRUE(w->Edit8->text().isEmpty());
        EXPECT_EQ(w->Edit9->text(), QStringLiteral("王芳"));
        EXPECT_EQ(w->Edit10->text(), QStringLiteral("赵敏"));
        EXPECT_EQ(w->CurrencyEdit5->text(), QStringLiteral("199.50"));
        // These come from the order's own columns, which is why the third reads 300.00 and not the
        // 500.00 of the payment row.
        EXPECT_EQ((QStringList{w->CurrencyEdit6->text(), w->CurrencyEdit7->text(), w->CurrencyEdit8->text(),
                               w->CurrencyEdit9->text(), w->CurrencyEdit10->text()}),
                  (QStringList{"1000.00", "200.00", "300.00", "0.00", "50.00"}));
        EXPECT_TRUE(w->CheckBox1->isChecked() && w->CheckBox2->isChecked() && w->CheckBox3->isChecked());
        EXPECT_FALSE(w->CheckBox4->isChecked());
        EXPECT_EQ(w->Edit11->text(), QStringLiteral("R5"));
        EXPECT_EQ(w->Memo1->toPlainText(), QStringLiteral("加急"));
        EXPECT_EQ(w->Edit12->text(), QStringLiteral("待查"));
        EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("赵敏"));
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("商品名称")), QStringList{QStringLiteral("相册")});
        EXPECT_EQ(column(w->DBGrid4, QStringLiteral("商品名称")), QStringList{QStringLiteral("台历")});
        EXPECT_EQ(column(w->DBGrid2, QStringLiteral("服务人员")), QStringList{QStringLiteral("赵敏")});
        EXPECT_EQ(column(w->DBGrid3, QStringLiteral("交款项目")),
                  (QStringList{QStringLiteral("选片收款"), QStringLiteral("预约收款")}));
        // The rows keep the order in which the payments were added, and amounts are shown with two
        // decimals.
        EXPECT_EQ(column(w->DBGrid3, QStringLiteral("金额")), (QStringList{"500.00", "1000.00"}));
        EXPECT_EQ(costs(w), (QStringList{QStringLiteral("套系成本：50.00"), QStringLiteral("二次成本：6.00"),
                                         QStringLiteral("成本合计：56.00")}));

        // Choosing the other number rebuilds everything from that order.
        w->ComboBox1->setCurrentIndex(0);
        // KH1 has no goods, opinion or selection date, so anything still shown from KH2 would be
        // noticed here.
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("A1"));
        EXPECT_EQ(w->Edit2->text(), QStringLiteral("新郎KH1"));
        EXPECT_TRUE(w->Edit12->text().isEmpty());
        EXPECT_TRUE(w->DateEdit5->isEmpty());
        EXPECT_EQ(costs(w), zeroCosts());
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);

        // Typing reloads on every change: a part of a number shows no order, the whole one shows it.
        QLineEdit* typed = w->ComboBox1->lineEdit();
        // With the old text selected, the first key replaces it and does not add to it.
        typed->selectAll();
        QTest::keyClicks(typed, QStringLiteral("KH"));
        EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("KH"));
        EXPECT_TRUE(w->Edit1->text().isEmpty());
        // After "KH" no order matches, so the fields, the grids and the costs must be emptied, not
        // left at KH1.
        expectEmpty(w);
        // One more key makes the number KH2, and that change alone loads the order without Enter
        // or a click.
        QTest::keyClicks(typed, QStringLiteral("2"));
        EXPECT_EQ(w->Edit2->text(), QStringLiteral("新郎KH2"));
        EXPECT_EQ(costs(w)[2], QStringLiteral("成本合计：56.00"));

        // The review save: a reviewer is needed; the opinion is trimmed.
        w->ComboBox2->setCurrentIndex(-1);
        // Cleared so that the count below stands for this click alone.
        ui.messages.clear();
        w->BitBtn3->click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, ReviewText::ReviewerEmpty);
        EXPECT_EQ(ui.messages[0].icon, Icon::Error);
        EXPECT_EQ(QApplication::focusWidget(), w->ComboBox2);
        // The stored reviewer is still the old one, although the field in the window is empty.
        EXPECT_EQ(order(QStringLiteral("KH2")).text(QStringLiteral("审核人")), QStringLiteral("赵敏"));

        // Found by name, so the test does not depend on where the list puts this staff member.
        w->ComboBox2->setCurrentIndex(w->ComboBox2->findText(QStringLiteral("王芳")));
        w->Edit12->setText(QStringLiteral(" 成本偏高 "));
        w->BitBtn3->click();
        EXPECT_EQ(ui.lastText(), ReviewText::Saved);
        // Success is told with the Exclamation icon, refusals of the save with Error.
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        EXPECT_EQ(order(QStringLiteral("KH2")).text(QStringLiteral("审核意见")), QStringLiteral("成本偏高"));
        EXPECT_EQ(order(QStringLiteral("KH2")).text(QStringLiteral("审核人")), QStringLiteral("王芳"));
        EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("KH2")) << "the window stays on the order";

        // A typed number that names no order is refused and writes nothing.
        typed->selectAll();
        QTest::keyClicks(typed, QStringLiteral("KH99"));
        // A reviewer is chosen so that the unknown number is the one reason left to refuse.
        w->ComboBox2->setCurrentIndex(0);
        w->Edit12->setText(QStringLiteral("不该写入"));
        w->BitBtn3->click();
        EXPECT_EQ(ui.lastText(), ReviewText::NumberUnknown);
        EXPECT_EQ(ui.messages.back().icon, Icon::Error);
        EXPECT_EQ(number(QStringLiteral("select count(*) from [摄影流程] where [审核意见]='不该写入'")), 0);

        // An unreadable bound is refused before anything is searched.
        w->DateEdit2->setText(QStringLiteral("2024-02-30"));
        // The typed KH99 must still be there afterwards: a search that had run would have replaced
        // the list and its text.
        w->BitBtn1->click();
        EXPECT_EQ(ui.lastText(), ReviewText::PeriodInvalid);
        EXPECT_EQ(QApplication::focusWidget(), w->DateEdit2);
        EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("KH99"));
    });
    // Checked after inWindow, which has closed the window by then.
    EXPECT_FALSE(db.dm().ADOQ_txspkhbhxx.isOpen()) << "closing lets the grids' rows go";
    EXPECT_FALSE(db.dm().ADOQ_jkmxkhbhxx.isOpen());
}

TEST_F(ReviewWindows, CardSearchListsEveryOrderOfTheCardAndLoadsTheLast)
{
    // KH1 is picked up and KH2 is not booked; both belong to A1 and must be listed. KH5 sits
    // between them in the table but has another card.
    addOrder(QStringLiteral("KH1"), QStringLiteral("A1"), QStringLiteral("2022-03-01"), true, /*pickedUp*/ true);
    addOrder(QStringLiteral("KH5"), QStringLiteral("B2"), QStringLiteral("2023-01-01"));
    addOrder(QStringLiteral("KH2"), QStringLiteral("A1"), QStringLiteral("2023-03-01"), false);
    addFullOrder(QStringLiteral("KH3"), QStringLiteral("A1"), QStringLiteral("2024-03-01"));

    inWindow<TshddForm>(QStringLiteral("TshddForm"), [&](TshddForm* w) {
        // Edit1 is still empty, so the search is refused and the focus goes to the field to fill
        // in.
        w->BitBtn2->click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, ReviewText::CardEmpty);
        EXPECT_EQ(ui.messages[0].icon, Icon::Error);
        EXPECT_EQ(QApplication::focusWidget(), w->Edit1);

        // Enter in the card field searches.
        QTest::keyClicks(w->Edit1, QStringLiteral(" A1 "));
        // Does the same as the button; the typed blanks are trimmed for the search, and the loaded
        // order then puts the plain A1 back in the field.
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        EXPECT_EQ(items(w->ComboBox1), (QStringList{QStringLiteral("KH1"), QStringLiteral("KH2"), QStringLiteral("KH3")}));
        EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("KH3"));
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("A1"));
        EXPECT_EQ(w->Edit2->text(), QStringLiteral("新郎KH3"));
        EXPECT_EQ(costs(w)[0], QStringLiteral("套系成本：50.00"));

        // An order is on screen at this point, so the search that finds nothing also has to clear
        // what was shown.
        w->Edit1->setText(QStringLiteral("Z9"));
        w->BitBtn2->click();
        EXPECT_EQ(ui.lastText(), ReviewText::CardUnknown);
        // A card without orders brings an Exclamation, while the empty card field above was an
        // Error.
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        EXPECT_EQ(w->ComboBox1->count(), 0);
        EXPECT_TRUE(w->ComboBox1->currentText().isEmpty());
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("Z9")) << "the card stays to be corrected";
        EXPECT_EQ(QApplication::focusWidget(), w->Edit1);
        // Passes although Edit1 still holds Z9, since this helper does not look at that field.
        expectEmpty(w);
    });
}

TEST_F(ReviewWindows, OpenOnOrderShowsThatOrderChosen)
{
    // KH8 has the same card and is the later row, so a card search would have loaded it instead of
    // KH7.
    addFullOrder(QStringLiteral("KH7"), QStringLiteral("A1"), QStringLiteral("2023-01-01"));
    addOrder(QStringLiteral("KH8"), QStringLiteral("A1"), QStringLiteral("2024-01-01"));
    bool shown = false;
    // Registered by hand because the window is opened through OpenOnOrder and not through
    // openTarget, which inWindow uses. The window is filled before it runs, so its fields can be
    // read without showing it.
    ui.onModal["TshddForm"] = [&](QDialog* d) {
        auto* w = static_cast<TshddForm*>(d);
        shown = true;
        // The list holds the requested order alone, not the other one of the card.
        EXPECT_EQ(items(w->ComboBox1), QStringList{QStringLiteral("KH7")});
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("A1"));
        EXPECT_EQ(w->Edit2->text(), QStringLiteral("新郎KH7"));
        EXPECT_EQ(costs(w)[2], QStringLiteral("成本合计：56.00"));
        // The search period keeps its usual start in the current month, although the order was
        // booked in 2023.
        EXPECT_EQ(w->DateEdit1->text(), QStringLiteral("2024-03-01"));
        // Ends the modal run as if the window had been dismissed.
        return QDialog::Rejected;
    };
    TshddForm::OpenOnOrder(QStringLiteral("KH7"));
    EXPECT_TRUE(shown);
}

TEST_F(ReviewWindows, FlowEditorListedByCardEditedAndSaved)
{
    // Both orders of the card are closed. KH1 has no shoot date and no note, so it shows later
    // whether the values of KH2 are cleared.
    addOrder(QStringLiteral("KH1"), QStringLiteral("A1"), QStringLiteral("2023-01-01"), true, true,
             {{"取件时间", QStringLiteral("2023-03-01")}});
    addOrder(QStringLiteral("KH2"), QStringLiteral("A1"), QStringLiteral("2024-01-02"), true, true,
             {{"拍照", true}, {"选片", true}, {"拍照时间", QStringLiteral("2024-01-10")},
              {"选片时间", QStringLiteral("2024-01-20")}, {"取件时间", QStringLiteral("2024-02-01")},
              {"备注信息", QStringLiteral("已取完")}});
    // The balances are there to prove that reopening an order takes nothing back from the member.
    addMember(QStringLiteral("A1"), 5000, 500, 420);
    // The selection window as the counter uses it: the card typed, 确定.
    auto selectionLoads = [&](const QString& card) {
        // Stays empty if the selection window loads no order, so an empty result stands for a
        // refusal.
        QString loaded;
        inWindow<TxpForm>(QStringLiteral("TxpForm"), [&](TxpForm* xp) {
            xp->Edit1->setText(card);
            xp->BitBtn1->click();
            loaded = xp->LoadedCustomerNo();
        });
        return loaded;
    };
    // The first half of a before-and-after check: the same call must load KH2 once it has been
    // reopened.
    EXPECT_TRUE(selectionLoads(QStringLiteral("A1")).isEmpty()) << "both orders are closed";
    EXPECT_EQ(ui.lastText(), ShootText::NoOpenOrder);

    inWindow<TxglcztForm>(QStringLiteral("TxglcztForm"), [&](TxglcztForm* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("修改流程状态"));
        EXPECT_EQ(w->ComboBox1->count(), 0);
        // Unlike the review window, no part of a number can be typed here, so the order must come
        // from the card search.
        EXPECT_FALSE(w->ComboBox1->isEditable());

        // Searching without a card is refused before anything is listed.
        w->BitBtn3->click();
        EXPECT_EQ(ui.lastText(), FlowText::CardEmpty);
        EXPECT_EQ(ui.messages.back().icon, Icon::Error);

        QTest::keyClicks(w->Edit1, QStringLiteral("A1"));
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        EXPECT_EQ(items(w->ComboBox1), (QStringList{QStringLiteral("KH1"), QStringLiteral("KH2")}));
        // The last order of the card is chosen after the search, as in the review window.
        EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("KH2"));
        EXPECT_TRUE(w->CheckBox1->isChecked() && w->CheckBox2->isChecked() && w->CheckBox3->isChecked()
                    && w->CheckBox4->isChecked());
        // The four dates follow the four boxes: booked, photographed, selected, picked up.
        EXPECT_EQ((QStringList{w->DateEdit1->text(), w->DateEdit2->text(), w->DateEdit3->text(), w->DateEdit4->text()}),
                  (QStringList{"2024-01-02", "2024-01-10", "2024-01-20", "2024-02-01"}));
        EXPECT_EQ(w->Edit2->text(), QStringLiteral("已取完"));

        // Reopened: 取件 unticked and its date emptied.
        w->CheckBox4->setChecked(false);
        w->DateEdit4->clear();
        w->Edit2->setText(QStringLiteral("客户加做一本"));
        // The refusal for the empty card is still in the list and would spoil the count below.
        ui.messages.clear();
        w->BitBtn1->click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, FlowText::Saved);
        EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
        EXPECT_TRUE(w->isVisible()) << "the window stays on the order";

        // Choosing the older order loads it; reopening it too is refused while KH2 is open.
        w->ComboBox1->setCurrentIndex(0);
        // The date and the two empty fields below belong to KH1; nothing of KH2 may remain.
        EXPECT_EQ(w->DateEdit1->text(), QStringLiteral("2023-01-01"));
        EXPECT_TRUE(w->DateEdit2->isEmpty());
        EXPECT_TRUE(w->Edit2->text().isEmpty());
        w->CheckBox4->setChecked(false);
        // KH2 was reopened a moment ago, so this card already has its one open order.
        w->BitBtn1->click();
        EXPECT_EQ(ui.lastText(), FlowText::AnotherOpenOrder(QStringLiteral("KH2")));
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        // The box in the window is unticked, but the stored order is still closed.
        EXPECT_TRUE(order(QStringLiteral("KH1")).boolean(QStringLiteral("取件")));

        // An unreadable date is refused with its field.
        w->CheckBox4->setChecked(true);
        // 取件 is ticked again first, so the order would be closed and the bad date is what remains
        // to refuse.
        w->DateEdit2->setText(QStringLiteral("2024-02-30"));
        w->BitBtn1->click();
        EXPECT_EQ(ui.lastText(), FlowText::DateInvalid(QStringLiteral("拍照时间")));
        EXPECT_EQ(QApplication::focusWidget(), w->DateEdit2);

        // A card without orders empties the status.
        w->Edit1->setText(QStringLiteral("Q7"));
        // Boxes and dates are emptied along with the list, so the status of KH1 cannot be taken
        // for that of the new card.
        w->BitBtn3->click();
        EXPECT_EQ(ui.lastText(), FlowText::CardUnknown);
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        EXPECT_EQ(w->ComboBox1->count(), 0);
        EXPECT_FALSE(w->CheckBox1->isChecked() || w->CheckBox4->isChecked());
        EXPECT_TRUE(w->DateEdit1->isEmpty() && w->DateEdit2->isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), w->Edit1);

        // Closes the window from inside; inWindow then sees it hidden and does not close it a
        // second time.
        w->BitBtn2->click();
        EXPECT_FALSE(w->isVisible());
    });

    // Read after the window has gone. The refused saves on KH1 came later and must not have
    // changed this order.
    const Record kh2 = order(QStringLiteral("KH2"));
    EXPECT_FALSE(kh2.boolean(QStringLiteral("取件")));
    EXPECT_TRUE(kh2.isNull(QStringLiteral("取件时间")));
    // The selection date was not edited, so saving the whole status has to write it back as it
    // was.
    EXPECT_EQ(kh2.text(QStringLiteral("选片时间")), QStringLiteral("2024-01-20"));
    EXPECT_EQ(kh2.text(QStringLiteral("备注信息")), QStringLiteral("客户加做一本"));
    EXPECT_EQ(selectionLoads(QStringLiteral("A1")), QStringLiteral("KH2")) << "the card's open order again";
    // Spent amount, earned points and remaining points are the same as before the order was
    // reopened.
    EXPECT_EQ(number(QStringLiteral("select [消费汇总] from [贵宾信息]")), 5000);
    EXPECT_EQ(number(QStringLiteral("select [会员积分] from [贵宾信息]")), 500);
    EXPECT_EQ(number(QStringLiteral("select [剩余积分] from [贵宾信息]")), 420);

    // The next opening starts empty.
    inWindow<TxglcztForm>(QStringLiteral("TxglcztForm"), [](TxglcztForm* w) {
        // The window was last used with a card, a list and dates, so this shows that none of it
        // comes back.
        EXPECT_TRUE(w->Edit1->text().isEmpty());
        EXPECT_EQ(w->ComboBox1->count(), 0);
        EXPECT_TRUE(w->DateEdit1->isEmpty());
    });
}

} // namespace
} // namespace pelm::test
