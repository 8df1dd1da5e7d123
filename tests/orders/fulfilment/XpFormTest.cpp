/*
 * Drives the selection window and the dialogs it opens with keys, clicks and menu actions, then
 * compares three things: what the window shows, what the database holds and what was printed.
 * Dialogs do not block: a handler stored in ui.onModal under the form's name runs in place of the
 * user, and ui.answers holds the replies to yes/no questions in the order they are asked. Both
 * must be set before the click that needs them. The window keeps working figures that goods
 * actions change at once, while the stored order changes only on a save or a posting; several
 * tests rely on the two differing.
 */
#include "EntryKit.h"
#include "GridKit.h"
#include "KhlcztForm.h"
#include "KhtkForm.h"
#include "OpenOrderFinder.h"
#include "PzForm.h"
#include "SelectionFixture.h"
#include "SpbkForm.h"
#include "TypeText.h"
#include "XgspForm.h"
#include "XpForm.h"
#include "XphelpForm.h"
#include "XpskForm.h"
#include "XzspForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace pelm::test {
namespace {

// QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so the
// signal is sent by hand for slots that listen to it. If the text is missing, the ASSERT ends only
// this helper; the test itself runs on with the failure recorded.
void choose(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Clears the field first, so that the typed text does not mix with what the window had put there.
void retype(QLineEdit* e, const QString& text)
{
    e->clear();
    typeText(e, text);
}

// Reads one field of every row the data set currently offers, in its order and with its filter
// applied, which is what the grid on it should show.
QStringList column(DataSet& ds, const char* field)
{
    QStringList values;
    for (const Record& r : ds.rows())
        values << r.text(QString::fromUtf8(field));
    return values;
}

class SelectionWindow : public SelectionWindowTest {
protected:
    // C9's order is the one most tests load. Its three package lines cover the cases the goods
    // actions tell apart: issued (XC01), open with a catalogue price (BT01), and open but missing
    // from the catalogue (GONE).
    void SetUp() override
    {
        SelectionWindowTest::SetUp();
        addGoods("XC01", "水晶相册", 600);
        addGoods("BT01", "摆台", 50);
        addGoods("JP", "精修片", 30);
        // The category and property that addGoods gives its goods.
        db.dm().insert(u8("商品类型"), {{u8("商品类型"), u8("相册")}, {u8("商品属性"), u8("实物商品")}});
        // C9's open order: 3000.00 due, 1300.00 paid of which 300.00 at an earlier selection payment.
        addOrder("KH7", "C9", 3000, 1300,
                 {{u8("选片收款"), 300}, {u8("套系张数"), 0}, {u8("拍照张数"), 0}, {u8("手工编号"), u8("S-7")},
                  {u8("拍照时间"), u8("2026-06-01")}, {u8("结婚日期"), u8("2026-10-01")}, {u8("预约收款"), 1000},
                  {u8("套系打折"), 200}});
        addStepRow("KH7", "C9");
        addPackageLine("KH7", "C9", "XC01", "水晶相册", 1, true);
        addPackageLine("KH7", "C9", "BT01", "摆台", 2);
        addPackageLine("KH7", "C9", "GONE", "旧相框", 1);
        addExtraLine("KH7", "C9", "JP", "精修片", 30, 2);
        addShootStaff("KH7", "赵摄影");
        // C8's order is picked up already.
        addOrder("KH5", "C8", 100, 100, {{u8("取件"), true}});
    }

    // The selection window as the main window's "选片" prepares it, shown so that the keyboard works.
    TxpForm* open()
    {
        TxpForm* xp = xpForm();
        // Answers the modal display at once, so openTarget only prepares the window and returns.
        // The window is then shown for real, because key presses and focus checks need an active
        // one. This display is counted in ui.modalsShown, which is why tests that expect no
        // further dialog expect a size of 1.
        ui.onModal[u8("TxpForm")] = [](QDialog* d) { return d->result(); };
        openTarget(u8("TxpForm"), nullptr);
        xp->show();
        xp->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(xp));
        return xp;
    }
    TxpForm* openLoaded()
    {
        TxpForm* xp = open();
        // Typed with blanks around it on purpose, so every test that starts here also relies on
        // the card being trimmed.
        typeText(xp->Edit1, u8(" C9 "));
        pressEnter(xp->Edit1);
        EXPECT_EQ(xp->Edit15->text(), u8("KH7"));
        return xp;
    }
    // Scripts the two dialogs behind an added or replaced line: the picker, where the goods are
    // found by code and confirmed, and then the entry form, which the caller fills in and
    // confirms. Call it before triggering the menu action. The handlers keep the code as a
    // pointer, so pass a literal.
    void pickGoods(const char* code, std::function<void(TxgspForm*)> fill)
    {
        ui.onModal[u8("TxzspForm")] = [code](QDialog* d) {
            auto* picker = static_cast<TxzspForm*>(d);
            EXPECT_TRUE(DM().ADODS_xzsp.locate(QStringLiteral("商品编号"), QString::fromUtf8(code)));
            QTest::mouseClick(picker->BitBtn1, Qt::LeftButton);
            return picker->result();
        };
        ui.onModal[u8("TxgspForm")] = [fill](QDialog* d) {
            auto* entry = static_cast<TxgspForm*>(d);
            fill(entry);
            return entry->result();
        };
    }
    // Another card into the loaded window, as the finder puts it there.
    static void retypeCard(TxpForm* xp, const char* card)
    {
        // A loaded window has made the card field read-only, so typing would have no effect;
        // setText still works, and the button then loads the card.
        xp->Edit1->setText(QString::fromUtf8(card));
        QTest::mouseClick(xp->BitBtn1, Qt::LeftButton);
    }
    // The menu actions work on the current row of their grid's data set, so a test has to move
    // there first.
    static void at(const char* code, DataSet& ds)
    {
        ASSERT_TRUE(ds.locate(QStringLiteral("商品编号"), QString::fromUtf8(code))) << code;
    }
};

TEST_F(SelectionWindow, ACardTypedWithBlanksLoadsItsOpenOrder)
{
    TxpForm* xp = open();
    // Enter on an empty field must refuse before any lookup; the scripted messages hold just this
    // one text.
    pressEnter(xp->Edit1);
    EXPECT_EQ(texts(), std::vector<QString>{u8("会员卡号不能为空！")});

    typeText(xp->Edit1, u8(" C9 "));
    pressEnter(xp->Edit1);
    EXPECT_TRUE(xp->Edit1->isReadOnly());
    EXPECT_EQ(xp->LoadedCard(), u8("C9"));
    EXPECT_EQ(xp->Edit15->text(), u8("KH7"));
    EXPECT_EQ(xp->Edit2->text(), u8("S-7"));
    EXPECT_EQ(xp->Edit3->text(), u8("3000.00"));
    EXPECT_EQ(xp->Edit4->text(), u8("1300.00"));
    // The debt shown is the stored one, 3000.00 - 1300.00 = 1700.00.
    EXPECT_EQ(xp->Edit5->text(), u8("1700.00"));
    EXPECT_EQ(xp->Edit9->text(), u8("0"));
    EXPECT_EQ(xp->Edit10->text(), QString());
    EXPECT_EQ(xp->Edit11->text(), QString());
    EXPECT_EQ(xp->Edit13->text(), u8("王芳"));
    EXPECT_EQ(xp->CurrencyEdit2->text(), u8("200.00"));
    EXPECT_EQ(xp->CurrencyEdit3->text(), u8("1000.00"));
    EXPECT_EQ(xp->CurrencyEdit5->text(), u8("300.00"));
    EXPECT_EQ(xp->DateEdit1->text(), u8("2026-06-01"));
    EXPECT_EQ(xp->DateEdit3->text(), QString());
    EXPECT_EQ(column(DM().ADODS_tmpxstxsp, "商品名称"), QStringList({u8("水晶相册"), u8("摆台"), u8("旧相框")}));
    // The issued flag comes through as the text 1 or 0, so only the first line is issued.
    EXPECT_EQ(column(DM().ADODS_tmpxstxsp, "出库"), QStringList({u8("1"), u8("0"), u8("0")}));
    EXPECT_EQ(column(DM().ADODS_tmpzjsp, "单价"), QStringList{u8("30.00")});
    EXPECT_TRUE(xp->DBGrid1->isColumnHidden(0));
    EXPECT_TRUE(xp->DBGrid1->isColumnHidden(4));
    // The column fits its whole content but is not narrower than 50 pixels.
    EXPECT_EQ(xp->DBGrid3->columnWidth(4), qMax(50, wholeColumnWidth(xp->DBGrid3, 4)));

    // A closed card: the message on two lines, and the window keeps what it showed.
    xp->Edit1->setText(u8("C8"));
    QTest::mouseClick(xp->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(ui.lastText(), u8("没有该卡号的客户或者该卡号的\n客户已经完成了整个流程！"));
    EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
    EXPECT_EQ(QApplication::focusWidget(), xp->Edit1);
    EXPECT_EQ(xp->Edit15->text(), u8("KH7"));
}

TEST_F(SelectionWindow, TheFinderKeepsRowsHoldingTheTextAndLoadsThePickedCard)
{
    // This card contains a real asterisk, so a search for "*" must find it alone and not act as a
    // wildcard.
    addOrder("KH8", "C*1", 500, 0, {{u8("男宾姓名"), u8("陈一")}});
    TxpForm* xp = open();
    QTest::mouseClick(xp->BitBtn7, Qt::LeftButton);
    EXPECT_TRUE(xp->Panel4->isVisible());
    EXPECT_EQ(xp->Panel4->geometry(), QRect(186, 70, 500, 280));
    // KH7 and KH8; KH5 is picked up and is not offered.
    EXPECT_EQ(DM().ADODS_wqjkh.recordCount(), 2);
    typeText(xp->Edit16, u8("*"));
    EXPECT_EQ(column(DM().ADODS_wqjkh, "会员编号"), QStringList{u8("C*1")});
    retype(xp->Edit16, u8("nothing"));
    QTest::mouseClick(xp->BitBtn13, Qt::LeftButton);  // an empty list: nothing happens
    EXPECT_TRUE(xp->Panel4->isVisible());
    EXPECT_TRUE(ui.messages.empty());

    // Typed in lower case, the text still matches the customer number KH7. Picking the row hides
    // the panel, closes the list and loads the card, as if it had been typed.
    retype(xp->Edit16, u8("kh7"));
    QTest::mouseClick(xp->BitBtn13, Qt::LeftButton);
    EXPECT_FALSE(xp->Panel4->isVisible());
    EXPECT_FALSE(DM().ADODS_wqjkh.isOpen());
    EXPECT_EQ(xp->Edit1->text(), u8("C9"));
    EXPECT_EQ(xp->Edit15->text(), u8("KH7"));

    // Another pick replaces the loaded order, even with the card field read-only.
    QTest::mouseClick(xp->BitBtn7, Qt::LeftButton);
    ASSERT_TRUE(DM().ADODS_wqjkh.locate(u8("客户编号"), u8("KH8")));
    // Stands for a double-click on the row that locate has just made current.
    emit xp->DBGrid4->doubleClicked(xp->DBGrid4->currentIndex());
    EXPECT_EQ(xp->Edit15->text(), u8("KH8"));
    EXPECT_EQ(xp->Edit6->text(), u8("陈一"));

    // Leaving without a pick must close the list as well, not just hide the panel.
    QTest::mouseClick(xp->BitBtn7, Qt::LeftButton);
    QTest::mouseClick(xp->BitBtn14, Qt::LeftButton);
    EXPECT_FALSE(xp->Panel4->isVisible());
    EXPECT_FALSE(DM().ADODS_wqjkh.isOpen());
}

TEST_F(SelectionWindow, GoodsActionsMoveTheWorkingFiguresAndSpareIssuedLines)
{
    TxpForm* xp = openLoaded();
    // A 2-piece line whose goods sell at 50.00.
    at("BT01", DM().ADODS_tmpxstxsp);
    // Replacing the line credits 2 × 50.00: the receivable falls from 3000.00 to 2900.00 and the
    // debt from 1700.00 to 1600.00, while the received sum stays. The line moves from the package
    // grid to the replaced grid with its price and quantity.
    xp->N2->trigger();
    EXPECT_EQ(xp->Edit3->text(), u8("2900.00"));
    EXPECT_EQ(xp->Edit5->text(), u8("1600.00"));
    EXPECT_EQ(xp->Edit4->text(), u8("1300.00"));
    EXPECT_EQ(column(DM().ADODS_tmpthsp, "单价"), QStringList{u8("50.00")});
    EXPECT_EQ(column(DM().ADODS_tmpthsp, "数量"), QStringList{u8("2")});
    EXPECT_EQ(column(DM().ADODS_tmpxstxsp, "商品编号"), QStringList({u8("XC01"), u8("GONE")}));

    // Goods gone from the catalogue credit nothing.
    at("GONE", DM().ADODS_tmpxstxsp);
    xp->N2->trigger();
    EXPECT_EQ(xp->Edit3->text(), u8("2900.00"));
    EXPECT_EQ(column(DM().ADODS_tmpthsp, "单价"), QStringList({u8("50.00"), u8("0.00")}));

    at("XC01", DM().ADODS_tmpxstxsp);
    xp->N2->trigger();
    EXPECT_EQ(ui.lastText(), u8("该商品已出库，不能再替换！"));
    xp->N3->trigger();
    EXPECT_EQ(ui.lastText(), u8("该商品已出库，不能再删除！"));
    // Only the issued XC01 is left, because both open lines have moved to the replaced grid and
    // the two refusals above changed nothing.
    EXPECT_EQ(DM().ADODS_tmpxstxsp.recordCount(), 1);

    // The credit of a replaced line comes back when it is deleted; the package line does not.
    at("BT01", DM().ADODS_tmpthsp);
    xp->N4->trigger();
    EXPECT_EQ(xp->Edit3->text(), u8("3000.00"));
    EXPECT_EQ(xp->Edit5->text(), u8("1700.00"));
    EXPECT_EQ(DM().ADODS_tmpxstxsp.recordCount(), 1);

    // Deleting an extra line of 2 × 30.00.
    xp->N6->trigger();
    EXPECT_EQ(xp->Edit3->text(), u8("2940.00"));
    EXPECT_EQ(xp->Edit5->text(), u8("1640.00"));
    EXPECT_EQ(DM().ADODS_tmpzjsp.recordCount(), 0);
    xp->N6->trigger();  // an empty grid: nothing
    EXPECT_EQ(xp->Edit3->text(), u8("2940.00"));

    // Another operator without the delete rights is refused with each right's own text.
    CurrentOperator = u8("小李");
    grant("小李", "删除套系商品", false);
    grant("小李", "删除替换商品", false);
    // The current package line is the issued XC01, so this also fixes the order of the checks: the
    // missing right is reported before the issued line is looked at.
    xp->N3->trigger();
    EXPECT_EQ(ui.lastText(), u8("对不起，您无权进行删除套系商品操作！"));
    xp->N4->trigger();
    EXPECT_EQ(ui.lastText(), u8("对不起，您无权进行删除替换商品操作！"));
}

TEST_F(SelectionWindow, EveryActionOnTheOrderNeedsALoadedOrder)
{
    TxpForm* xp = open();
    // Thirteen ways to act on an order, each called on a window that has no order loaded. They
    // must all stop at the same message.
    const std::vector<std::function<void()>> actions = {
        [xp] { xp->N1->trigger(); },  [xp] { xp->N2->trigger(); },  [xp] { xp->N3->trigger(); },
        [xp] { xp->N4->trigger(); },  [xp] { xp->N5->trigger(); },  [xp] { xp->N6->trigger(); },
        [xp] { xp->BitBtn2->click(); }, [xp] { xp->BitBtn3->click(); }, [xp] { xp->BitBtn4->click(); },
        [xp] { xp->BitBtn5->click(); }, [xp] { xp->BitBtn6->click(); }, [xp] { xp->BitBtn8->click(); },
        [xp] { xp->BitBtn9->click(); },
    };
    for (std::size_t i = 0; i < actions.size(); ++i) {
        ui.messages.clear();
        // Moves the focus away from the card field before each action, so that finding it there
        // afterwards proves the refusal put it back.
        xp->BitBtn11->setFocus();
        actions[i]();
        ASSERT_EQ(ui.messages.size(), 1u) << i;
        EXPECT_EQ(ui.messages[0].text, u8("请首先输入会员卡号！")) << i;
        EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation) << i;
        EXPECT_EQ(QApplication::focusWidget(), xp->Edit1) << i;
    }
    EXPECT_TRUE(ui.modalsShown.size() == 1u);  // the window itself
}

TEST_F(SelectionWindow, TheWholeSelectionFromLoadToTheReceipt)
{
    TxpForm* xp = openLoaded();

    // The two table stands go back for their price; three retouched photos are sold on top.
    at("BT01", DM().ADODS_tmpxstxsp);
    xp->N2->trigger();
    // Runs later, inside the trigger below, when the entry form comes up. It fills in three pieces
    // and a salesperson.
    pickGoods("JP", [this](TxgspForm* entry) {
        EXPECT_EQ(entry->Label7->text(), u8("精修片"));
        retype(entry->Edit1, u8("3"));
        choose(entry->ComboBox1, u8("王芳"));
        QTest::mouseClick(entry->BitBtn1, Qt::LeftButton);
    });
    xp->N5->trigger();
    EXPECT_EQ(column(DM().ADODS_tmpzjsp, "数量"), QStringList({u8("2"), u8("3")}));
    // After the credit of 100.00 the receivable stood at 2900.00; 3 × 30.00 brings it to 2990.00,
    // and the debt goes from 1600.00 to 1690.00.
    EXPECT_EQ(xp->Edit3->text(), u8("2990.00"));
    EXPECT_EQ(xp->Edit5->text(), u8("1690.00"));

    // Until this click the moves exist only in the window and the work tables; now they reach the
    // order and its goods lines. Two package lines remain, the issued album and the one missing
    // from the catalogue.
    QTest::mouseClick(xp->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(ui.lastText(), u8("选片信息保存成功！"));
    EXPECT_EQ(order("KH7").money(u8("应收款")), yuan(2990));
    EXPECT_EQ(order("KH7").money(u8("欠款")), yuan(1690));
    EXPECT_EQ(rows("摄影增加商品", {{u8("客户编号"), u8("KH7")}}), 2);
    EXPECT_EQ(rows("摄影替换商品", {{u8("客户编号"), u8("KH7")}, {u8("单价"), 50}}), 1);
    EXPECT_EQ(rows("摄影套系商品", {{u8("客户编号"), u8("KH7")}}), 2);

    // 选片收款: the question first, then the dialog with the window's figures.
    ui.answers = {true, true};
    ui.onModal[u8("TxpskForm")] = [this](QDialog* d) {
        auto* pay = static_cast<TxpskForm*>(d);
        EXPECT_EQ(pay->Edit1->text(), u8("赵摄影"));
        EXPECT_EQ(pay->Edit2->text(), u8("0"));
        EXPECT_EQ(pay->CurrencyEdit1->text(), u8("300.00"));
        EXPECT_EQ(pay->DateEdit2->text(), u8("2026-06-15"));
        // Nobody is preselected, so the second salesperson has to be chosen, which the refused
        // click below depends on.
        EXPECT_EQ(pay->ComboBox1->currentIndex(), -1);
        retype(pay->CurrencyEdit2, u8("100"));
        // The total follows the amount as it is typed: 300.00 from before plus 100 is 400.00,
        // still unsaved at this point.
        EXPECT_EQ(pay->CurrencyEdit1->text(), u8("400.00"));
        pay->DateEdit1->setDate(QDate(2026, 6, 15));
        QTest::mouseClick(pay->BitBtn1, Qt::LeftButton);  // no second salesperson yet
        EXPECT_EQ(ui.lastText(), u8("二次人员不能为空！"));
        choose(pay->ComboBox1, u8("小李"));
        pay->DateEdit3->setDate(QDate(2026, 7, 20));
        retype(pay->Edit4, u8("12"));
        // The refused click left the dialog open with its entries, so the same handler can
        // complete them and confirm again.
        QTest::mouseClick(pay->BitBtn1, Qt::LeftButton);
        return pay->result();
    };
    QTest::mouseClick(xp->BitBtn3, Qt::LeftButton);
    EXPECT_TRUE(std::find(texts().begin(), texts().end(), u8("选片收款前注意保存商品，已经保存商品了吗？")) != texts().end());
    EXPECT_EQ(ui.lastText(), u8("是否打印收款单？"));
    EXPECT_TRUE(ui.answers.empty());

    // The window takes over the payment without a reload: 1300.00 + 100.00 received, 1690.00 -
    // 100.00 = 1590.00 owed.
    EXPECT_EQ(xp->Edit4->text(), u8("1400.00"));
    EXPECT_EQ(xp->Edit5->text(), u8("1590.00"));
    EXPECT_EQ(xp->Edit11->text(), u8("12"));
    EXPECT_EQ(xp->Edit12->text(), u8("0"));
    EXPECT_EQ(xp->Edit14->text(), u8("小李"));
    EXPECT_EQ(xp->CurrencyEdit5->text(), u8("400.00"));
    EXPECT_EQ(xp->DateEdit4->text(), u8("2026-07-20"));
    const Record o = order("KH7");
    EXPECT_TRUE(o.boolean(u8("选片")));
    EXPECT_EQ(o.money(u8("选片收款")), yuan(400));
    EXPECT_EQ(o.money(u8("已收款")), yuan(1400));
    EXPECT_EQ(rows("交款明细", {{u8("交款项目"), u8("选片收款")}, {u8("金额"), 100}, {u8("门市人员"), u8("小李")}}), 1);
    // Both extra lines take the pickup date, the earlier one and the one added in this test. They
    // can only do so because the goods were saved before the payment.
    EXPECT_EQ(rows("摄影增加商品", {{u8("取件日期"), u8("2026-07-20")}}), 2);

    ASSERT_EQ(ui.printouts.size(), 1u);
    const auto& receipt = ui.printouts.back();
    EXPECT_EQ(receipt.text(u8("QRLabel1")), u8("示例婚纱摄影收款凭证"));
    EXPECT_EQ(receipt.text(u8("QRLabel2")), u8("电话：0000-12345678  "));
    EXPECT_EQ(receipt.text(u8("QRLabel17")), u8("套系名称：浪漫套系"));
    EXPECT_EQ(receipt.text(u8("QRLabel7")), u8("交费项目：选片收款"));
    EXPECT_EQ(receipt.text(u8("QRLabel3")), u8("女宾姓名：李娜"));
    EXPECT_EQ(receipt.text(u8("QRLabel5")), u8("卡号：C9"));
    EXPECT_EQ(receipt.text(u8("QRLabel6")), u8("编号：KH7"));
    EXPECT_EQ(receipt.text(u8("QRLabel8")), u8("交费金额：100.00"));
    // The receipt shows the debt after this payment, equal to the figure now in the window.
    EXPECT_EQ(receipt.text(u8("QRLabel9")), u8("欠款：1590.00"));
    EXPECT_EQ(receipt.text(u8("QRLabel10")), u8("交费大写：壹佰元整"));
    EXPECT_EQ(receipt.text(u8("QRLabel11")), u8("服务人员：小李"));
    EXPECT_EQ(receipt.text(u8("QRLabel12")), u8("收款日期：2026-06-15"));
    EXPECT_EQ(receipt.text(u8("QRLabel13")), u8("制单人员：超级用户"));
    EXPECT_EQ(receipt.text(u8("QRLabel16")), u8("打印日期：2026-06-15 10:00:00"));
}

TEST_F(SelectionWindow, NoPaymentWithoutAPhotographerOrWhenTheGoodsAreNotSaved)
{
    // An order without shoot staff, so there is no photographer to name. The refusal comes before
    // the question about saved goods.
    addOrder("KH9", "C7", 100, 0);
    TxpForm* xp = open();
    typeText(xp->Edit1, u8("C7"));
    pressEnter(xp->Edit1);
    QTest::mouseClick(xp->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(texts().back(), u8("请到拍照流程录入摄影师（服务人员）！"));

    retypeCard(xp, "C9");
    // Answering no means the goods are not saved yet, so the payment dialog must not open; the
    // only display counted is the window itself.
    ui.answers = {false};
    QTest::mouseClick(xp->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(ui.lastText(), u8("选片收款前注意保存商品，已经保存商品了吗？"));
    EXPECT_EQ(ui.modalsShown.size(), 1u);
}

TEST_F(SelectionWindow, OnlyTheSuperUserRefundsAndTheVoucherReadsTheStoredDebt)
{
    TxpForm* xp = openLoaded();
    // The operator is looked at when the button is clicked, not when the window was opened, so
    // changing it now is enough to be refused.
    CurrentOperator = u8("小李");
    QTest::mouseClick(xp->BitBtn9, Qt::LeftButton);
    EXPECT_EQ(ui.lastText(), u8("报歉，只有超级用户才可以进行退款！"));
    EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
    EXPECT_EQ(ui.modalsShown.size(), 1u);

    CurrentOperator = kSuperUser;
    // Changes the stored order behind the loaded window, so that the two sets of figures differ
    // and each later check shows which one was used.
    db.dm().update(u8("摄影流程"), {{u8("已收款"), 1000}, {u8("欠款"), 500}}, {{u8("客户编号"), u8("KH7")}});
    ui.answers = {true};
    ui.onModal[u8("TkhtkForm")] = [this](QDialog* d) {
        auto* refund = static_cast<TkhtkForm*>(d);
        EXPECT_EQ(refund->Edit1->text(), u8("KH7"));
        EXPECT_EQ(refund->DateEdit1->text(), u8("2026-06-15"));
        // Three clicks in one dialog: the first two are refused for a missing salesperson and then
        // a zero amount, and the dialog stays open until the third goes through.
        QTest::mouseClick(refund->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), u8("门市人员不能为空！"));
        choose(refund->ComboBox1, u8("王芳"));
        QTest::mouseClick(refund->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), u8("退款金额不能为零！"));
        retype(refund->CurrencyEdit1, u8("200"));
        QTest::mouseClick(refund->BitBtn1, Qt::LeftButton);
        return refund->result();
    };
    QTest::mouseClick(xp->BitBtn9, Qt::LeftButton);
    EXPECT_EQ(ui.lastText(), u8("是否打印退款单？"));
    // Booked on the stored figures: 1000 - 200 = 800 received and 500 + 200 = 700 owed. The
    // voucher below prints this 700.00 and not the 1900.00 of the window.
    EXPECT_EQ(order("KH7").money(u8("已收款")), yuan(800));
    EXPECT_EQ(order("KH7").money(u8("欠款")), yuan(700));
    EXPECT_EQ(rows("交款明细", {{u8("交款项目"), u8("客户退款")}, {u8("金额"), -200}}), 1);
    // The window moves its own figures: 1300.00 paid, 1700.00 owed before.
    EXPECT_EQ(xp->Edit4->text(), u8("1100.00"));
    EXPECT_EQ(xp->Edit5->text(), u8("1900.00"));
    ASSERT_EQ(ui.printouts.size(), 1u);
    EXPECT_EQ(ui.printouts[0].text(u8("QRLabel1")), u8("示例婚纱摄影退款凭证"));
    EXPECT_EQ(ui.printouts[0].text(u8("QRLabel8")), u8("退款金额：200.00"));
    EXPECT_EQ(ui.printouts[0].text(u8("QRLabel9")), u8("欠款：700.00"));
    EXPECT_EQ(ui.printouts[0].text(u8("QRLabel10")), u8("退款大写：贰佰元整"));
    EXPECT_EQ(ui.printouts[0].text(u8("QRLabel11")), u8("服务人员：王芳"));
}

TEST_F(SelectionWindow, ThePromotionTakesTheWorkingReceivableOnce)
{
    TxpForm* xp = openLoaded();
    at("BT01", DM().ADODS_tmpxstxsp);
    xp->N2->trigger();  // unsaved: 2900.00
    // The promotion asks first, and no leaves the member table empty.
    ui.answers = {false};
    QTest::mouseClick(xp->BitBtn8, Qt::LeftButton);
    EXPECT_EQ(ui.lastText(), u8("客户确定提升为贵宾吗？"));
    EXPECT_EQ(rows("贵宾信息"), 0);

    // No answer is queued this time, and the scripted question then counts as yes.
    QTest::mouseClick(xp->BitBtn8, Qt::LeftButton);
    EXPECT_EQ(ui.lastText(), u8("提升贵宾成功！"));
    const auto member = db.dm().ADOQ_gbkhxx.first({{u8("hykh"), u8("C9")}});
    ASSERT_TRUE(member);
    // The member's total is the 2900.00 on display; the stored order still says 3000.00 because
    // the replacement was never saved.
    EXPECT_EQ(member->money(u8("消费汇总")), yuan(2900));
    EXPECT_DOUBLE_EQ(member->real(u8("会员积分")), 290);  // the delivered rate: 10 yuan a point
    QTest::mouseClick(xp->BitBtn8, Qt::LeftButton);
    EXPECT_EQ(ui.lastText(), u8("该客户已经是贵宾，不用再提升了！"));
    EXPECT_EQ(rows("贵宾信息"), 1);
}

TEST_F(SelectionWindow, TheStepLogLocksWrittenStepsAndKeepsTheNote)
{
    TxpForm* xp = openLoaded();
    // Written after the window was loaded, so the log can show this note only by reading the order
    // again.
    db.dm().update(u8("摄影流程"), {{u8("备注信息"), u8("加急")}}, {{u8("客户编号"), u8("KH7")}});
    // Meant for the confirmation that a submitted step cannot be changed, which is asked once
    // employee and date are both there.
    ui.answers = {true};
    ui.onModal[u8("TkhlcztForm")] = [this](QDialog* d) {
        auto* log = static_cast<TkhlcztForm*>(d);
        EXPECT_EQ(log->CustomerNo, u8("KH7"));
        EXPECT_EQ(log->ComboBoxes[0]->count(), 3);
        EXPECT_TRUE(log->CheckBox1->isChecked());
        EXPECT_TRUE(log->CheckBox2->isChecked());
        EXPECT_FALSE(log->CheckBox3->isChecked());
        EXPECT_EQ(log->Memo1->toPlainText(), u8("加急"));
        for (QPushButton* b : log->SaveButtons)
            EXPECT_TRUE(b->isEnabled());
        // No step is locked yet, so a click without an employee reaches the check and is refused.
        // The employee is asked for first, the date only after one is chosen, as step 8 shows
        // below.
        QTest::mouseClick(log->SaveButtons[0], Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), u8("员工不能为空！"));
        // Step 8 before step 1.
        choose(log->ComboBoxes[7], u8("小李"));
        QTest::mouseClick(log->SaveButtons[7], Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), u8("时间不能为空！"));
        log->DateEdits[7]->setDate(QDate(2026, 6, 20));
        QTest::mouseClick(log->SaveButtons[7], Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), u8("提交后不能修改，您检查过了吗？"));
        // A written step is locked straight away, not only when the log is opened again.
        EXPECT_FALSE(log->SaveButtons[7]->isEnabled());
        log->Memo1->setPlainText(u8("  已调色 "));
        QTest::mouseClick(log->BitBtn9, Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), u8("流程备注信息保存成功！"));
        return QDialog::Accepted;
    };
    QTest::mouseClick(xp->BitBtn6, Qt::LeftButton);
    EXPECT_EQ(order("KH7").text(u8("备注信息")), u8("已调色"));
    const auto steps = db.dm().ADOQ_khztxx.first({{u8("khbh"), u8("KH7")}});
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->text(u8("验收")), u8("小李"));
    EXPECT_EQ(steps->text(u8("验收时间")), u8("2026-06-20"));
    // Step 1 was only refused, so its column must still be empty after the other save.
    EXPECT_EQ(steps->text(u8("导入片")), QString());

    // Opened again by its key from the window: step 8 stays locked, step 1 open.
    ui.onModal[u8("TkhlcztForm")] = [](QDialog* d) {
        auto* log = static_cast<TkhlcztForm*>(d);
        EXPECT_FALSE(log->SaveButtons[7]->isEnabled());
        EXPECT_EQ(log->ComboBoxes[7]->currentText(), QStringLiteral("小李"));
        EXPECT_EQ(log->DateEdits[7]->text(), QStringLiteral("2026-06-20"));
        EXPECT_TRUE(log->SaveButtons[0]->isEnabled());
        EXPECT_EQ(log->ComboBoxes[0]->currentIndex(), -1);
        EXPECT_EQ(log->Memo1->toPlainText(), QStringLiteral("已调色"));
        return QDialog::Accepted;
    };
    openTarget(u8("TkhlcztForm"), xp);
    // The selection window once and the step log twice.
    EXPECT_EQ(ui.modalsShown.size(), 3u);
}

TEST_F(SelectionWindow, AStepSaveWithoutAStepRowSaysSoAndLeavesTheButtonEnabled)
{
    // Takes away the step row that SetUp added. The order itself still loads, so the gap only
    // shows when a step is saved.
    db.dm().remove(u8("客户状态"), {});
    TxpForm* xp = openLoaded();
    ui.answers = {true};
    ui.onModal[u8("TkhlcztForm")] = [this](QDialog* d) {
        auto* log = static_cast<TkhlcztForm*>(d);
        choose(log->ComboBoxes[2], u8("王芳"));
        log->DateEdits[2]->setDate(QDate(2026, 6, 12));
        QTest::mouseClick(log->SaveButtons[2], Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), u8("找不到该客户的流程状态记录，不能保存！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Error);
        // The button locks only after a successful write; here nothing was stored, so the step
        // must stay open for another attempt.
        EXPECT_TRUE(log->SaveButtons[2]->isEnabled());
        return QDialog::Accepted;
    };
    QTest::mouseClick(xp->BitBtn6, Qt::LeftButton);
    EXPECT_EQ(rows("客户状态"), 0);
}

TEST_F(SelectionWindow, AShortcutOpensTheWindowOnACardWithTheFinderHidden)
{
    // The card is looked up before anything is shown: without an open order the call gives the
    // message, returns false and no window appears.
    EXPECT_FALSE(TxpForm::OpenOnCard(u8("C8"), nullptr));
    EXPECT_EQ(ui.lastText(), u8("没有该卡号的客户或者该卡号的\n客户已经完成了整个流程！"));
    EXPECT_TRUE(ui.modalsShown.empty());

    // Set inside the handler and checked at the end; without it the test would pass even if the
    // window never came up and none of the expectations ran.
    bool checked = false;
    ui.onModal[u8("TxpForm")] = [&](QDialog* d) {
        auto* xp = static_cast<TxpForm*>(d);
        EXPECT_EQ(xp->Edit1->text(), u8("C9"));
        EXPECT_TRUE(xp->Edit1->isReadOnly());
        // The window is not really on screen in this handler, so isVisible would be false for any
        // child. isVisibleTo asks whether the panel would show together with its window, which is
        // the question here.
        EXPECT_FALSE(xp->Panel4->isVisibleTo(xp));
        EXPECT_EQ(xp->Edit15->text(), u8("KH7"));
        EXPECT_EQ(xp->DBGrid1->model()->rowCount(), 3);
        EXPECT_TRUE(xp->DBGrid1->isColumnHidden(0));
        EXPECT_EQ(xp->DBGrid1->columnWidth(1), 100);
        checked = true;
        return QDialog::Rejected;
    };
    // True although the dialog ended with Rejected: the result says that the card could be opened,
    // not how the window was closed.
    EXPECT_TRUE(TxpForm::OpenOnCard(u8("C9"), nullptr));
    EXPECT_TRUE(checked);
}

TEST_F(SelectionWindow, AGoodsTopUpMovesTheWorkingFiguresAndTheTopUpTotal)
{
    TxpForm* xp = openLoaded();
    // With no extra goods listed the counter is asked to go back and add them first: OK stops.
    at("JP", DM().ADODS_tmpzjsp);
    // Removes the only extra line, 2 × 30.00, which leaves 2940.00 receivable and 1640.00 owed as
    // the starting point for the top-up.
    xp->N6->trigger();
    ui.answers = {true};
    QTest::mouseClick(xp->BitBtn4, Qt::LeftButton);
    EXPECT_TRUE(ui.lastText().startsWith(u8("\"增加商品\"表里目前没有商品")));
    EXPECT_EQ(ui.modalsShown.size(), 1u);

    // The first no means not going back to add goods, so the dialog opens; the second declines the
    // receipt.
    ui.answers = {false, false};  // go on anyway; no receipt
    ui.onModal[u8("TspbkForm")] = [](QDialog* d) {
        auto* topUp = static_cast<TspbkForm*>(d);
        EXPECT_EQ(topUp->Edit1->text(), QStringLiteral("KH7"));
        EXPECT_EQ(topUp->TopUpCaller, 2);
        choose(topUp->ComboBox1, QStringLiteral("王芳"));
        retype(topUp->CurrencyEdit1, QStringLiteral("200"));
        QTest::mouseClick(topUp->BitBtn1, Qt::LeftButton);
        return topUp->result();
    };
    QTest::mouseClick(xp->BitBtn4, Qt::LeftButton);
    // The 200.00 counts as received money and not as goods: 1300.00 becomes 1500.00 and the debt
    // 1640.00 becomes 1440.00, while the receivable stays at 2940.00.
    EXPECT_EQ(xp->CurrencyEdit7->text(), u8("200.00"));
    EXPECT_EQ(xp->Edit3->text(), u8("2940.00"));
    EXPECT_EQ(xp->Edit4->text(), u8("1500.00"));
    EXPECT_EQ(xp->Edit5->text(), u8("1440.00"));
    EXPECT_EQ(rows("交款明细", {{u8("交款项目"), u8("商品补款")}, {u8("金额"), 200}, {u8("会员编号"), u8("C9")}}), 1);
    // The stored order has the top-up as well, 1300 + 200, although the removed goods line has not
    // been saved.
    EXPECT_EQ(order("KH7").money(u8("已收款")), yuan(1500));
}

TEST_F(SelectionWindow, TheShootWindowOpensTheSameStepLogOnItsOrder)
{
    bool shown = false;
    ui.onModal[u8("TkhlcztForm")] = [&](QDialog* d) {
        auto* log = static_cast<TkhlcztForm*>(d);
        EXPECT_EQ(log->CustomerNo, u8("KH7"));
        EXPECT_TRUE(log->CheckBox2->isChecked());
        shown = true;
        return QDialog::Accepted;
    };
    // The two handlers nest: opening the shoot window runs this one, whose click opens the step
    // log and so runs the one above before it returns.
    ui.onModal[u8("TpzForm")] = [](QDialog* d) {
        QTest::mouseClick(static_cast<TpzForm*>(d)->BitBtn12, Qt::LeftButton);
        return QDialog::Rejected;
    };
    TpzForm::OpenOnCard(u8("C9"), nullptr);
    EXPECT_TRUE(shown);

    // Opened by its key from no order window: nothing is loaded.
    openTarget(u8("TkhlcztForm"), nullptr);
    EXPECT_EQ(ui.lastText(), u8("请首先输入会员卡号！"));
}

TEST_F(SelectionWindow, TheOtherWindowsOfTheOrderOpenByTheirKeys)
{
    TxpForm* xp = openLoaded();
    // 消费累积: the front desk's customer details, a window above the orders, read the loaded order
    // from the selection window (the front desk's tests show what they do then).
    QStringList detailsAsked;
    // Stands in for the front desk's window and notes which order it could reach from the widget
    // that opened it. The placeholder text would show that no order window was found.
    registerOpener(u8("TxfljForm"), [&](QWidget* from) {
        const LoadedOrderWindow* order = LoadedOrderOf(from);
        detailsAsked << (order ? order->LoadedCustomerNo() : u8("<no order window>"));
    });
    QTest::mouseClick(xp->BitBtn5, Qt::LeftButton);
    // The opener refers to the local list above, so it has to be removed before the test ends and
    // that list is gone.
    unregisterOpener(u8("TxfljForm"));
    EXPECT_EQ(detailsAsked, QStringList{u8("KH7")});
    QTest::mouseClick(xp->BitBtn10, Qt::LeftButton);
    // Only the part after the last "::" is compared, so the form's namespace does not matter.
    EXPECT_EQ(ui.modalsShown.back().section(u8("::"), -1), u8("TxphelpForm"));
    const QString help = TxphelpForm::HelpText();
    // The help must keep its eight numbered points, and the formula for the receivable is checked
    // word for word.
    for (int q = 1; q <= 8; ++q)
        EXPECT_TRUE(help.contains(QStringLiteral("%1、").arg(q))) << q;
    EXPECT_TRUE(help.contains(u8("应收款＝套系金额＋增加商品金额－预约打折-选片打折")));
}

} // namespace
} // namespace pelm::test
