/*
 * Plays the counter's work in the booking window and its dialogs with simulated keys and clicks,
 * then compares the fields, stored rows, messages and printouts with fixed values. The fixture
 * seeds goods, packages, staff and rights before each test, and open() prepares and shows the
 * window. A dialog is answered by a handler in ui.onModal, which has to be registered before the
 * click or action that opens the dialog. Goods changes pass through work tables reached by DM(),
 * so the tests select rows there and read the results from the same place. Messages and printouts
 * collect in ui, and a test clears the messages when it wants those of one step alone.
 */
#include "BookingSave.h"
#include "EntryKit.h"
#include "IntakeFixture.h"
#include "IntakeWindows.h"
#include "KhxxzlForm.h"
#include "PsxqForm.h"
#include "QjpzreportForm.h"
#include "TxmcszForm.h"
#include "TypeText.h"
#include "Values.h"
#include "XgspForm.h"
#include "XzspForm.h"
#include "YyForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace pelm::test {
namespace {

// A user's choice in a drop-down list: the item selected and the list's "activated".
void choose(QComboBox* box, const QString& text)
{
    // Matching is exact, so a missing entry gives -1 and fails here with its text. ASSERT leaves
    // just this helper; the calling test goes on with the old selection.
    const int index = box->findText(text, Qt::MatchExactly);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, and emits no change signal if the index is already
    // current. Without this line, choosing the same entry again would reach no handler at all.
    emit box->activated(index);
}

void retype(QLineEdit* e, const QString& text)
{
    // Typing adds to what the field holds: "200" typed into "0.00" would not give 200. clear()
    // also emits textChanged for a non-empty field, so its handlers see an empty text before the
    // new one.
    e->clear();
    typeText(e, text);
}

QStringList column(DataSet& ds, const char* field)
{
    // Values are read as text and kept in row order, so money compares as "80.00" and a changed
    // order fails the comparison. An empty data set gives an empty list.
    QStringList values;
    for (const Record& r : ds.rows())
        values << r.text(QString::fromUtf8(field));
    return values;
}

class BookingWindow : public IntakeTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the seeding below works on its database and through
        // its helpers.
        IntakeTest::SetUp();
        RegisterIntakeWindows();
        // The amounts in the tests come from these prices: taking out XK12 credits 80.00 and two
        // BT01 add 100.00. Two of the four goods are frames, which gives the picker's category
        // filter its counts of 4 and 2.
        addGoods(QStringLiteral("XC01"), QStringLiteral("水晶相册"), 600, QStringLiteral("相册"));
        addGoods(QStringLiteral("XK12"), QStringLiteral("12寸相框"), 80, QStringLiteral("相框"));
        addGoods(QStringLiteral("BT01"), QStringLiteral("摆台"), 50, QStringLiteral("摆台"));
        addGoods(QStringLiteral("XK14"), QStringLiteral("14寸相框"), 100, QStringLiteral("相框"));
        for (const char* category : {"相册", "相框", "摆台"})
            db.dm().insert(QStringLiteral("商品类型"), {{QStringLiteral("商品类型"), QString::fromUtf8(category)}, {QStringLiteral("商品属性"), QStringLiteral("实物商品")}});
        // The package price stands on its own: the goods list at 600 + 80 = 680, the package at
        // 1200. The 30 shows up in Edit6. The second package has no goods, so its tests deal with
        // 3000.00 alone.
        addPackage(QStringLiteral("浪漫套系"), 1200, 30, {{QStringLiteral("XC01"), 1}, {QStringLiteral("XK12"), 1}});
        addPackage(QStringLiteral("豪华套系"), 3000, 60);
        // With 0.80 the operator may sell goods listed at 100.00 for 80.00 but not for 79.99. The
        // gift test relies on this position starting with the free-gift right and takes it away
        // later.
        addPosition(QStringLiteral("店长"), 0.80, true);
        // Two people in one department and one in another let the tests tell a list filtered by
        // department (2) from the whole staff (3).
        addStaff(QStringLiteral("王芳"), QStringLiteral("门市部"));
        addStaff(QStringLiteral("小李"), QStringLiteral("门市部"), QStringLiteral("店长"));
        addStaff(QStringLiteral("赵摄影"), QStringLiteral("摄影部"));
        db.dm().insert(QStringLiteral("客源地"), {{QStringLiteral("客源地"), QStringLiteral("本市")}});
        // The answer below belongs to this question through the question's text, so both rows must
        // spell it identically.
        db.dm().insert(QStringLiteral("需求问题"), {{QStringLiteral("客户需求问题"), QStringLiteral("喜欢的风格？")}});
        db.dm().insert(QStringLiteral("需求答案"), {{QStringLiteral("客户需求问题"), QStringLiteral("喜欢的风格？")}, {QStringLiteral("需求答案"), QStringLiteral("韩式唯美")}});
        // Both are shared globals. The studio name heads the printouts; the operator decides which
        // rights apply and is stored with the order and the payment.
        StudioName = QStringLiteral("示例婚纱摄影");
        CurrentOperator = QStringLiteral("小李");
    }

    // The booking window as the main window's "预约" prepares it, shown so that the keyboard works.
    TyyForm* open()
    {
        TyyForm* yy = yyForm();
        // The handler returns at once with the dialog's present result, so openTarget prepares the
        // window without waiting for a user. The window is then shown without a modal loop and the
        // test keeps control.
        ui.onModal[QStringLiteral("TyyForm")] = [](QDialog* d) { return d->result(); };
        openTarget(QStringLiteral("TyyForm"), nullptr);
        yy->show();
        yy->activateWindow();
        // Focus checks and key input need an active window. EXPECT is used because ASSERT cannot
        // be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(yy));
        return yy;
    }

    // Picks goods in the picker and enters them: the picker's "确定" on the row, then the entry dialog.
    void pickGoods(const QString& code, std::function<void(TxgspForm*)> fill)
    {
        // Nothing opens here; the handlers run when a test triggers the menu action. The code is
        // captured by value because this function has returned by then. locate moves the current
        // row of the shared data set, which is the row the button takes.
        ui.onModal[QStringLiteral("TxzspForm")] = [code](QDialog* d) {
            auto* picker = static_cast<TxzspForm*>(d);
            EXPECT_TRUE(DM().ADODS_xzsp.locate(QStringLiteral("商品编号"), code));
            QTest::mouseClick(picker->BitBtn1, Qt::LeftButton);
            return picker->result();
        };
        // fill has to end the dialog itself by clicking one of its buttons, since its result is
        // read right afterwards. The handler stays registered, so a later entry dialog in the same
        // test gets the same answers until it is replaced.
        ui.onModal[QStringLiteral("TxgspForm")] = [fill](QDialog* d) {
            auto* entry = static_cast<TxgspForm*>(d);
            fill(entry);
            return entry->result();
        };
    }

    // The customer details as the counter fills them after the save.
    void answerDetails(const QString& groomMobile)
    {
        // To be called before the save button is clicked, because the details dialog opens within
        // that click. The origin must be chosen, or the dialog refuses to save.
        ui.onModal[QStringLiteral("TkhxxzlForm")] = [groomMobile](QDialog* d) {
            auto* details = static_cast<TkhxxzlForm*>(d);
            retype(details->Edit3, groomMobile);
            retype(details->Edit8, QStringLiteral("13900000002"));
            choose(details->ComboBox1, QStringLiteral("本市"));
            QTest::mouseClick(details->BitBtn1, Qt::LeftButton);
            return details->result();
        };
    }

    // Sets a right of 小李, the operator at the counter.
    void grant(const char* function, bool granted)
    {
        // Any earlier row goes first, so one row per function decides. A refusal is stored as an
        // explicit row with false, not as a missing row.
        db.dm().remove(QStringLiteral("工作人员操作权限"), {{QStringLiteral("操作人员"), QStringLiteral("小李")},
                                                            {QStringLiteral("系统功能名称"), QString::fromUtf8(function)}});
        db.dm().insert(QStringLiteral("工作人员操作权限"), {{QStringLiteral("操作人员"), QStringLiteral("小李")},
                                                            {QStringLiteral("系统功能名称"), QString::fromUtf8(function)},
                                                            {QStringLiteral("操作权限"), granted}});
    }

    // Gives the messages since the last clear, in the order they appeared, so comparing the whole
    // list also catches an extra or missing message.
    std::vector<QString> texts() const { return ui.texts(); }
};

// The amounts run through the whole test: 1200 - 80 for the frame + 2 x 50 for the stands = 1220,
// less 200 discount = 1020 receivable, less 500 deposit = 520 owed.
TEST_F(BookingWindow, ACoupleIsBookedThroughTheWindowFromCardToSlip)
{
    TyyForm* yy = open();
    EXPECT_EQ(yy->Edit3->text(), QStringLiteral("KH1"));
    EXPECT_EQ(yy->DateEdit1->text(), QStringLiteral("2026-06-15"));
    // Neither printout can be made before the booking is stored; both buttons are checked again
    // after the save.
    EXPECT_FALSE(yy->BitBtn3->isEnabled());
    EXPECT_FALSE(yy->BitBtn5->isEnabled());
    EXPECT_EQ(yy->ComboBox1->currentIndex(), -1);

    // Card, Enter, Enter: the card is trimmed and the order opened.
    typeText(yy->Edit1, QStringLiteral("  C001 "));
    // The first Enter trims the card and moves the focus to the button; the second presses that
    // button. The focus check between them proves that the keyboard alone gets this far.
    pressEnter(yy->Edit1);
    EXPECT_EQ(yy->Edit1->text(), QStringLiteral("C001"));
    EXPECT_EQ(QApplication::focusWidget(), yy->BitBtn1);
    pressEnter(yy->BitBtn1);
    // The list holds this one message, so preparing the window reported nothing.
    EXPECT_EQ(texts(), std::vector<QString>{QStringLiteral("客户开单成功！")});
    EXPECT_TRUE(yy->Edit1->isReadOnly());
    EXPECT_FALSE(yy->Edit4->isReadOnly());  // a new card: the counter types the names
    typeText(yy->Edit4, QStringLiteral("张伟"));
    typeText(yy->Edit5, QStringLiteral("李娜"));

    choose(yy->ComboBox1, QStringLiteral("浪漫套系"));
    // Choosing a package copies its price and its goods into the booking. With no discount or
    // deposit yet, the amount owed equals the price.
    EXPECT_EQ(yy->CurrencyEdit1->text(), QStringLiteral("1200.00"));
    EXPECT_EQ(yy->Edit6->text(), QStringLiteral("30"));
    EXPECT_EQ(column(DM().ADODS_tmpxstxsp, "商品名称"), QStringList({QStringLiteral("水晶相册"), QStringLiteral("12寸相框")}));
    EXPECT_EQ(yy->CurrencyEdit6->text(), QStringLiteral("1200.00"));

    // The 12-inch frame is taken out against its price; two table stands are sold on top.
    ASSERT_TRUE(DM().ADODS_tmpxstxsp.locate(QStringLiteral("商品编号"), QStringLiteral("XK12")));
    // The action works on the current row, hence the locate before it. The line moves from the
    // package goods to the replaced goods, and its price comes off: 1200 - 80 = 1120.
    yy->N2->trigger();
    EXPECT_EQ(column(DM().ADODS_tmpxstxsp, "商品名称"), QStringList{QStringLiteral("水晶相册")});
    EXPECT_EQ(column(DM().ADODS_tmpthsp, "单价"), QStringList{QStringLiteral("80.00")});
    EXPECT_EQ(yy->CurrencyEdit4->text(), QStringLiteral("1120.00"));

    pickGoods(QStringLiteral("BT01"), [](TxgspForm* entry) {
        EXPECT_EQ(entry->Label7->text(), QStringLiteral("摆台"));
        EXPECT_EQ(entry->CurrencyEdit1->text(), QStringLiteral("50.00"));
        EXPECT_TRUE(entry->ComboBox1->isVisibleTo(entry));
        retype(entry->Edit1, QStringLiteral("2"));
        // This click is refused and leaves the dialog open, so the same handler can choose a
        // salesperson and click again.
        QTest::mouseClick(entry->BitBtn1, Qt::LeftButton);  // no salesperson yet
        choose(entry->ComboBox1, QStringLiteral("王芳"));
        QTest::mouseClick(entry->BitBtn1, Qt::LeftButton);
    });
    yy->N5->trigger();
    // The refusal is still the last message, so the second click was accepted without a word.
    EXPECT_EQ(ui.messages.back().text, QStringLiteral("请选择服务人员！"));
    EXPECT_EQ(column(DM().ADODS_tmpzjsp, "服务人员"), QStringList{QStringLiteral("王芳")});
    // 2 x 50 = 100, on top of the 1120 left after the replacement.
    EXPECT_EQ(yy->AddedGoodsTotal, yuan(100));
    EXPECT_EQ(yy->CurrencyEdit4->text(), QStringLiteral("1220.00"));

    retype(yy->CurrencyEdit2, QStringLiteral("200"));
    retype(yy->CurrencyEdit3, QStringLiteral("500"));
    // The discount lowers the receivable, 1220 - 200 = 1020. The deposit leaves the receivable
    // alone and lowers what is owed, 1020 - 500 = 520.
    EXPECT_EQ(yy->CurrencyEdit4->text(), QStringLiteral("1020.00"));
    EXPECT_EQ(yy->CurrencyEdit5->text(), QStringLiteral("500.00"));
    EXPECT_EQ(yy->CurrencyEdit6->text(), QStringLiteral("520.00"));

    choose(yy->ComboBox2, QStringLiteral("门市部"));
    EXPECT_EQ(yy->ComboBox3->count(), 2);  // the department's staff only
    EXPECT_EQ(yy->ComboBox3->currentIndex(), -1);
    choose(yy->ComboBox3, QStringLiteral("王芳"));
    typeText(yy->Edit7, QStringLiteral("C001"));

    // The referrer may not be the card itself; then the save goes through, its details, survey and requirements.
    ui.messages.clear();
    QTest::mouseClick(yy->BitBtn2, Qt::LeftButton);
    // The question whether to save is not in the list, so this check stops the save before the
    // user is asked.
    EXPECT_EQ(texts(), std::vector<QString>{QStringLiteral("推荐人不能为自身！")});
    EXPECT_EQ(QApplication::focusWidget(), yy->Edit7);
    yy->Edit7->clear();

    // The in-store survey is the members' window: the details ask for it by its key and the survey
    // reads the order from them (the members' tests show the survey of a booked order).
    QStringList surveysAsked;
    registerOpener(QStringLiteral("TkhdcForm"), [&surveysAsked](QWidget* from) {
        const LoadedOrderWindow* order = LoadedOrderOf(from);
        surveysAsked << (order ? order->LoadedCustomerNo() : QStringLiteral("<no order window>"));
    });
    // The dialog opens inside the save click and the composer inside a click in this dialog. The
    // composer's handler therefore has to be set before BitBtn3 is clicked.
    ui.onModal[QStringLiteral("TkhxxzlForm")] = [this](QDialog* d) {
        auto* details = static_cast<TkhxxzlForm*>(d);
        EXPECT_EQ(details->Edit1->text(), QStringLiteral("张伟"));
        EXPECT_EQ(details->CustomerNo, QStringLiteral("KH1"));
        // This button asks for the survey, which ends in the opener registered above and not in a
        // modal handler.
        QTest::mouseClick(details->BitBtn2, Qt::LeftButton);
        ui.onModal[QStringLiteral("TpsxqForm")] = [](QDialog* c) {
            auto* composer = static_cast<TpsxqForm*>(c);
            EXPECT_EQ(composer->ComboBox2->currentText(), QStringLiteral("韩式唯美"));
            QTest::mouseClick(composer->BitBtn1, Qt::LeftButton);
            // The composer ends an added answer with "；", so the stored requirement carries it
            // too.
            EXPECT_EQ(composer->Memo1->toPlainText(), QStringLiteral("韩式唯美；"));
            QTest::mouseClick(composer->BitBtn2, Qt::LeftButton);
            return composer->result();
        };
        QTest::mouseClick(details->BitBtn3, Qt::LeftButton);
        retype(details->Edit3, QStringLiteral("13800000001"));
        retype(details->Edit8, QStringLiteral("13900000002"));
        QTest::mouseClick(details->BitBtn1, Qt::LeftButton);  // no origin yet
        choose(details->ComboBox1, QStringLiteral("本市"));
        QTest::mouseClick(details->BitBtn1, Qt::LeftButton);
        return details->result();
    };
    ui.messages.clear();
    QTest::mouseClick(yy->BitBtn2, Qt::LeftButton);
    // The opener holds a reference to the local surveysAsked. It is removed before the ASSERTs
    // below, which could leave the test early and let the reference outlive the list.
    unregisterOpener(QStringLiteral("TkhdcForm"));
    // The same question appears twice: first from the booking window, then from the composer
    // inside the details dialog. Saving the details asks nothing; it reports the missing origin
    // and, on the second click, success.
    EXPECT_EQ(texts(), (std::vector<QString>{QStringLiteral("确定保存吗？"), QStringLiteral("确定保存吗？"),
                                             QStringLiteral("客源地不能为空！"), QStringLiteral("客户详细资料保存成功！")}));
    EXPECT_EQ(surveysAsked, QStringList{QStringLiteral("KH1")});

    const auto order = DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), QStringLiteral("KH1")}});
    ASSERT_TRUE(order);
    EXPECT_EQ(order->text(QStringLiteral("会员编号")), QStringLiteral("C001"));
    // What is stored equals what the window showed: 1020 receivable after the 200 discount, and
    // 520 owed after the deposit.
    EXPECT_EQ(order->money(QStringLiteral("应收款")), yuan(1020));
    EXPECT_EQ(order->money(QStringLiteral("欠款")), yuan(520));
    EXPECT_EQ(order->money(QStringLiteral("套系打折")), yuan(200));
    EXPECT_EQ(order->text(QStringLiteral("男宾手机")), QStringLiteral("13800000001"));
    EXPECT_EQ(order->text(QStringLiteral("客源地")), QStringLiteral("本市"));
    EXPECT_EQ(order->text(QStringLiteral("操作人员")), QStringLiteral("小李"));
    const auto paid = DM().allOf(QStringLiteral("select * from [交款明细]"));
    ASSERT_EQ(paid.size(), 1u);
    // The deposit becomes one payment row. It keeps the salesperson and the operator apart, since
    // the one earns the sale and the other entered it.
    EXPECT_EQ(paid[0].money(QStringLiteral("金额")), yuan(500));
    EXPECT_EQ(paid[0].text(QStringLiteral("门市人员")), QStringLiteral("王芳"));
    EXPECT_EQ(paid[0].text(QStringLiteral("操作人员")), QStringLiteral("小李"));
    EXPECT_EQ(paid[0].text(QStringLiteral("交款项目")), QStringLiteral("预约收款"));
    EXPECT_EQ(paid[0].text(QStringLiteral("业绩项目")), QStringLiteral("一次业绩"));
    // One row in each goods table: the album stayed in the package, the frame was replaced, and
    // the two stands are one extra line with quantity 2.
    EXPECT_EQ(rows(QStringLiteral("摄影套系商品"), {{QStringLiteral("客户编号"), QStringLiteral("KH1")}}), 1);
    EXPECT_EQ(rows(QStringLiteral("摄影替换商品"), {{QStringLiteral("客户编号"), QStringLiteral("KH1")}}), 1);
    EXPECT_EQ(rows(QStringLiteral("摄影增加商品"), {{QStringLiteral("客户编号"), QStringLiteral("KH1")}}), 1);
    EXPECT_EQ(rows(QStringLiteral("客户状态"), {{QStringLiteral("客户编号"), QStringLiteral("KH1")}}), 1);
    EXPECT_EQ(rows(QStringLiteral("拍摄需求"), {{QStringLiteral("客户编号"), QStringLiteral("KH1")}, {QStringLiteral("拍摄需求"), QStringLiteral("韩式唯美；")}}), 1);
    EXPECT_EQ(rows(QStringLiteral("贵宾信息")), 0);  // 1020.00 is below the threshold

    // Saved: nothing of the booking changes any more, the printouts are available.
    EXPECT_FALSE(yy->BitBtn2->isEnabled());
    EXPECT_TRUE(yy->BitBtn3->isEnabled());
    EXPECT_TRUE(yy->BitBtn5->isEnabled());
    EXPECT_FALSE(yy->N5->isEnabled());
    EXPECT_TRUE(yy->CurrencyEdit3->isReadOnly());
    EXPECT_FALSE(yy->ComboBox1->isEnabled());
    // Deleting extra goods has no effect on a saved booking; the work table keeps its line.
    yy->N6->trigger();
    EXPECT_EQ(DM().ADODS_tmpzjsp.recordCount(), 1);

    QTest::mouseClick(yy->BitBtn3, Qt::LeftButton);
    ASSERT_EQ(ui.printouts.size(), 1u);
    // This refers to an element inside ui.printouts, and a further print may move the elements. It
    // must not be used after the next print click, so the slip gets its own reference.
    const auto& receipt = ui.printouts.back();
    EXPECT_EQ(receipt.text(QStringLiteral("QRLabel1")), QStringLiteral("示例婚纱摄影收款凭证"));
    EXPECT_EQ(receipt.text(QStringLiteral("QRLabel2")), QStringLiteral("电话：0000-12345678  "));
    EXPECT_EQ(receipt.text(QStringLiteral("QRLabel7")), QStringLiteral("交费项目：预约收款"));
    EXPECT_EQ(receipt.text(QStringLiteral("QRLabel17")), QStringLiteral("套系名称：浪漫套系"));
    EXPECT_EQ(receipt.text(QStringLiteral("QRLabel5")), QStringLiteral("卡号：C001"));
    EXPECT_EQ(receipt.text(QStringLiteral("QRLabel6")), QStringLiteral("编号：KH1"));
    EXPECT_EQ(receipt.text(QStringLiteral("QRLabel8")), QStringLiteral("交费金额：500.00"));
    EXPECT_EQ(receipt.text(QStringLiteral("QRLabel9")), QStringLiteral("欠款：520.00"));
    EXPECT_EQ(receipt.text(QStringLiteral("QRLabel10")), QStringLiteral("交费大写：伍佰元整"));
    EXPECT_EQ(receipt.text(QStringLiteral("QRLabel11")), QStringLiteral("服务人员：王芳"));
    EXPECT_EQ(receipt.text(QStringLiteral("QRLabel12")), QStringLiteral("收款日期：2026-06-15"));
    EXPECT_EQ(receipt.text(QStringLiteral("QRLabel13")), QStringLiteral("制单人员：小李"));

    QTest::mouseClick(yy->BitBtn5, Qt::LeftButton);
    ASSERT_EQ(ui.printouts.size(), 2u);
    const auto& slip = ui.printouts.back();
    EXPECT_EQ(slip.text(QStringLiteral("QRLabel1")), QStringLiteral("示例婚纱摄影预约凭证"));
    // Label names are reused between the two reports: QRLabel17 holds the package on the receipt
    // and a phone number on the slip. The slip takes the groom's mobile from the details.
    EXPECT_EQ(slip.text(QStringLiteral("QRLabel17")), QStringLiteral("电话:13800000001"));
    EXPECT_EQ(slip.text(QStringLiteral("QRLabel12")), QStringLiteral("约单:王芳"));
    EXPECT_EQ(slip.text(QStringLiteral("QRLabel13")), QStringLiteral("预约:2026-06-15"));
    // No shooting day has been set, so the caption prints with nothing after it.
    EXPECT_EQ(slip.text(QStringLiteral("QRLabel14")), QStringLiteral("拍照:"));
    EXPECT_EQ(slip.text(QStringLiteral("QRLabel18")), QStringLiteral("应收:1020.00"));
    EXPECT_EQ(slip.text(QStringLiteral("QRLabel72")), QStringLiteral("已收:500.00"));
    EXPECT_EQ(slip.text(QStringLiteral("QRLabel73")), QStringLiteral("欠款:520.00"));
    // The slots name the labels of the goods lines, so the test does not depend on label numbers.
    // Copying a slot keeps it valid whatever PackageSlots() returns.
    const auto packageSlot = TqjpzreportForm::PackageSlots()[0];
    const auto extraSlot = TqjpzreportForm::ExtraSlots()[0];
    EXPECT_EQ(slip.text(packageSlot.name), QStringLiteral("水晶相册"));
    EXPECT_EQ(slip.text(TqjpzreportForm::PackageSlots()[1].name), QString());  // the replaced frame is not listed
    EXPECT_EQ(slip.text(extraSlot.name), QStringLiteral("摆台"));
    EXPECT_EQ(slip.text(extraSlot.quantity), QStringLiteral("2"));

    QTest::mouseClick(yy->BitBtn6, Qt::LeftButton);
    EXPECT_FALSE(yy->isVisible());
    // Closing the window also closes the work tables, so they cannot be read after this point.
    EXPECT_FALSE(DM().ADODS_tmpzjsp.isOpen());
}

// The card is typed without opening the order by its button, so the message about an opened order
// is absent from the list checked after the save.
TEST_F(BookingWindow, ALargeOrderMakesTheCardAMemberAndItsReceiptShowsTheDeposit)
{
    TyyForm* yy = open();
    retype(yy->Edit1, QStringLiteral("C777"));
    retype(yy->Edit4, QStringLiteral("陈强"));
    retype(yy->Edit5, QStringLiteral("刘洋"));
    choose(yy->ComboBox1, QStringLiteral("豪华套系"));
    choose(yy->ComboBox2, QStringLiteral("门市部"));
    choose(yy->ComboBox3, QStringLiteral("王芳"));
    // 3000.00 with 2000.00 of extra goods reaches the threshold of 5000 exactly.
    pickGoods(QStringLiteral("XC01"), [](TxgspForm* entry) {
        retype(entry->Edit1, QStringLiteral("2"));
        choose(entry->ComboBox1, QStringLiteral("王芳"));
        // The price is set above the list price of 600, giving 2 x 1000 = 2000. This must come
        // before the click that enters the line.
        entry->CurrencyEdit1->setValue(yuan(1000));
        QTest::mouseClick(entry->BitBtn1, Qt::LeftButton);
    });
    yy->N5->trigger();  // a price above the list is within any right
    // The goods line was entered under the former operator's rights. From here on the global names
    // the superuser, and the receipt shows that name as its preparer.
    CurrentOperator = kSuperUser;  // this time the superuser saves and prints
    retype(yy->CurrencyEdit3, QStringLiteral("800"));
    EXPECT_EQ(yy->CurrencyEdit4->text(), QStringLiteral("5000.00"));
    answerDetails(QStringLiteral("13700000007"));
    QTest::mouseClick(yy->BitBtn2, Qt::LeftButton);
    // The upgrade is reported before the details are saved, yet the member row checked next has a
    // phone number from the details. Saving the details therefore has to reach the new member as
    // well.
    EXPECT_EQ(texts(), (std::vector<QString>{QStringLiteral("确定保存吗？"), QStringLiteral("该客户已升级为贵宾！"),
                                             QStringLiteral("客户详细资料保存成功！")}));
    const auto member = DM().ADOQ_gbkhxx.first({{QStringLiteral("hykh"), QStringLiteral("C777")}});
    ASSERT_TRUE(member);
    EXPECT_EQ(member->text(QStringLiteral("联系电话")), QStringLiteral("13900000002"));  // the bride's mobile, from the details

    // The receipt and the slip print what was stored: 800.00 paid of 3000.00 + 2000.00.
    QTest::mouseClick(yy->BitBtn3, Qt::LeftButton);
    ASSERT_EQ(ui.printouts.size(), 1u);
    EXPECT_EQ(ui.printouts.back().text(QStringLiteral("QRLabel8")), QStringLiteral("交费金额：800.00"));
    // 5000 - 800 = 4200, with the extra goods included in the debt.
    EXPECT_EQ(ui.printouts.back().text(QStringLiteral("QRLabel9")), QStringLiteral("欠款：4200.00"));
    EXPECT_EQ(ui.printouts.back().text(QStringLiteral("QRLabel10")), QStringLiteral("交费大写：捌佰元整"));
    EXPECT_EQ(ui.printouts.back().text(QStringLiteral("QRLabel13")), QStringLiteral("制单人员：超级用户"));
}

// 3000 less a deposit of 800 leaves 2200 on both printouts. The test also shows that a cancelled
// save can be repeated.
TEST_F(BookingWindow, TheReceiptOfAnEightHundredDepositOnThreeThousand)
{
    TyyForm* yy = open();
    retype(yy->Edit1, QStringLiteral("C800"));
    retype(yy->Edit4, QStringLiteral("陈强"));
    retype(yy->Edit5, QStringLiteral("刘洋"));
    choose(yy->ComboBox1, QStringLiteral("豪华套系"));
    choose(yy->ComboBox2, QStringLiteral("门市部"));
    choose(yy->ComboBox3, QStringLiteral("王芳"));
    retype(yy->CurrencyEdit3, QStringLiteral("800"));
    answerDetails(QStringLiteral("13700000008"));
    // Queued answers are used up in order. The second save finds the queue empty and goes through,
    // so an unqueued question counts as confirmed.
    ui.answers = {false};  // Cancel at the question writes nothing
    QTest::mouseClick(yy->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(rows(QStringLiteral("摄影流程")), 0);
    // Cancelling leaves the window unsaved and ready, so the same button can be clicked again
    // without retyping.
    EXPECT_TRUE(yy->BitBtn2->isEnabled());
    QTest::mouseClick(yy->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(rows(QStringLiteral("摄影流程")), 1);

    QTest::mouseClick(yy->BitBtn3, Qt::LeftButton);
    QTest::mouseClick(yy->BitBtn5, Qt::LeftButton);
    ASSERT_EQ(ui.printouts.size(), 2u);
    // The printouts are referred to after both exist, so no later print can move them. They lie in
    // the order of the clicks.
    const auto& receipt = ui.printouts[0];
    EXPECT_EQ(receipt.text(QStringLiteral("QRLabel8")), QStringLiteral("交费金额：800.00"));
    EXPECT_EQ(receipt.text(QStringLiteral("QRLabel9")), QStringLiteral("欠款：2200.00"));
    EXPECT_EQ(receipt.text(QStringLiteral("QRLabel10")), QStringLiteral("交费大写：捌佰元整"));
    const auto& slip = ui.printouts[1];
    EXPECT_EQ(slip.text(QStringLiteral("QRLabel18")), QStringLiteral("应收:3000.00"));
    EXPECT_EQ(slip.text(QStringLiteral("QRLabel72")), QStringLiteral("已收:800.00"));
    EXPECT_EQ(slip.text(QStringLiteral("QRLabel73")), QStringLiteral("欠款:2200.00"));
    EXPECT_EQ(slip.text(QStringLiteral("QRLabel17")), QStringLiteral("电话:13700000008"));
}

// The limit itself is allowed: of a list price of 100.00, 80.00 passes and 79.99 is refused.
TEST_F(BookingWindow, AnOperatorSellsWithinThePositionsDiscountRightOnly)
{
    // 小李 is a 店长: 0.80 of the list price at the least.
    TyyForm* yy = open();
    int refusals = 0;
    pickGoods(QStringLiteral("XK14"), [&refusals, this](TxgspForm* entry) {
        // The handler shows the dialog itself because the focus check below needs an active
        // window.
        entry->show();
        entry->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(entry));
        EXPECT_EQ(entry->ListPrice, yuan(100));
        choose(entry->ComboBox1, QStringLiteral("王芳"));
        retype(entry->CurrencyEdit1, QStringLiteral("79.99"));
        QTest::mouseClick(entry->BitBtn1, Qt::LeftButton);
        // Counts the messages up to the refusal. With none before it the count is 1, and a local
        // captured by reference is fine because the handler runs while the test waits in the
        // trigger.
        refusals = static_cast<int>(ui.messages.size());
        EXPECT_EQ(ui.lastText(), QStringLiteral("当前操作人员最高打折权限为0.80，优惠金额超标！"));
        EXPECT_EQ(QApplication::focusWidget(), entry->CurrencyEdit1);
        EXPECT_EQ(DM().ADODS_tmpzjsp.recordCount(), 0);  // the dialog stays, nothing written
        retype(entry->CurrencyEdit1, QStringLiteral("80"));
        QTest::mouseClick(entry->BitBtn1, Qt::LeftButton);
    });
    yy->N5->trigger();
    yy->activateWindow();  // the entry dialog was shown on its own
    ASSERT_TRUE(QTest::qWaitForWindowActive(yy));
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(column(DM().ADODS_tmpzjsp, "单价"), QStringList{QStringLiteral("80.00")});
    // No package is chosen yet, so the receivable is the one extra line: 1 x 80.00.
    EXPECT_EQ(yy->CurrencyEdit4->text(), QStringLiteral("80.00"));

    // The package discount is held to the same right at the save.
    retype(yy->Edit1, QStringLiteral("C9"));
    retype(yy->Edit4, QStringLiteral("陈强"));
    retype(yy->Edit5, QStringLiteral("刘洋"));
    choose(yy->ComboBox1, QStringLiteral("浪漫套系"));
    choose(yy->ComboBox2, QStringLiteral("门市部"));
    choose(yy->ComboBox3, QStringLiteral("王芳"));
    // One cent too much: 20 percent of 1200 is 240.00. The extra goods do not widen the limit,
    // since 20 percent of 1280 would be 256.00 and would let this discount pass.
    retype(yy->CurrencyEdit2, QStringLiteral("240.01"));
    ui.messages.clear();
    QTest::mouseClick(yy->BitBtn2, Qt::LeftButton);
    // The refusal comes without the save question, and the focus goes to the discount so that it
    // can be corrected.
    EXPECT_EQ(texts(), std::vector<QString>{QStringLiteral("当前操作人员最高打折权限为0.80，优惠金额超标！")});
    EXPECT_EQ(QApplication::focusWidget(), yy->CurrencyEdit2);
    EXPECT_EQ(rows(QStringLiteral("摄影流程")), 0);
}

TEST_F(BookingWindow, FreeGiftsNeedThePositionsRightAndLandInThePackageGoods)
{
    TyyForm* yy = open();
    ui.onModal[QStringLiteral("TxzspForm")] = [](QDialog* d) {
        auto* picker = static_cast<TxzspForm*>(d);
        EXPECT_EQ(picker->ComboBox1->currentText(), QStringLiteral("所有商品"));
        // The picker starts with all four goods; the frame category leaves XK12 and XK14. locate
        // then searches this filtered list.
        EXPECT_EQ(DM().ADODS_xzsp.recordCount(), 4);
        choose(picker->ComboBox1, QStringLiteral("相框"));
        EXPECT_EQ(DM().ADODS_xzsp.recordCount(), 2);
        EXPECT_TRUE(DM().ADODS_xzsp.locate(QStringLiteral("商品编号"), QStringLiteral("XK14")));
        QTest::mouseClick(picker->BitBtn1, Qt::LeftButton);
        return picker->result();
    };
    ui.onModal[QStringLiteral("TxgspForm")] = [](QDialog* d) {
        auto* entry = static_cast<TxgspForm*>(d);
        EXPECT_FALSE(entry->ComboBox1->isVisibleTo(entry));  // a gift has no salesperson
        EXPECT_EQ(entry->height(), 238);
        // The count of 3 covers both departments, unlike the window's own list, which follows the
        // chosen department.
        EXPECT_EQ(entry->ComboBox1->count(), 3);             // the staff list is filled all the same
        QTest::mouseClick(entry->BitBtn1, Qt::LeftButton);
        return entry->result();
    };
    yy->N1->trigger();
    // A gift joins the package goods, not the extra goods, and adds nothing to the receivable:
    // 0.00 with no package chosen.
    EXPECT_EQ(column(DM().ADODS_tmpxstxsp, "商品名称"), QStringList{QStringLiteral("14寸相框")});
    EXPECT_EQ(yy->CurrencyEdit4->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(DM().ADODS_xzsp.isOpen());

    // A position without the free-gift right opens no picker.
    db.dm().exec(QStringLiteral("update [职位信息] set [赠送商品]=0"));
    // The dialogs of the first gift are still recorded, so the record is emptied to prove that
    // none opens now. The window was not reopened, so the changed right is read when the action
    // runs.
    ui.modalsShown.clear();
    yy->N1->trigger();
    EXPECT_TRUE(ui.modalsShown.empty());
    EXPECT_EQ(ui.lastText(), QStringLiteral("对不起，您无权进行免费赠送商品操作！"));
    EXPECT_EQ(ui.messages.back().icon, Icon::Error);

    // Extra goods need no such right; cancelling the entry dialog still closes the picker.
    ui.onModal[QStringLiteral("TxgspForm")] = [](QDialog* d) {
        QTest::mouseClick(static_cast<TxgspForm*>(d)->BitBtn2, Qt::LeftButton);
        return d->result();
    };
    ui.onModal[QStringLiteral("TxzspForm")] = [](QDialog* d) {
        // The entry dialog opens and ends within this click. By the time the click returns the
        // picker must be hidden, although nothing was entered.
        QTest::mouseClick(static_cast<TxzspForm*>(d)->BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
        return d->result();
    };
    yy->N5->trigger();
    EXPECT_EQ(DM().ADODS_tmpzjsp.recordCount(), 0);
}

TEST_F(BookingWindow, GoodsChangesMoveTheAmountsAndAnotherPackageStartsAfresh)
{
    // Three separate rights guard deletion from the three goods lists. They are granted up front
    // so that the deletions below reach the data.
    for (const char* right : {"删除套系商品", "删除替换商品", "删除增加商品"})
        grant(right, true);
    TyyForm* yy = open();
    choose(yy->ComboBox1, QStringLiteral("浪漫套系"));
    ASSERT_TRUE(DM().ADODS_tmpxstxsp.locate(QStringLiteral("商品编号"), QStringLiteral("XK12")));
    yy->N2->trigger();
    ASSERT_TRUE(DM().ADODS_tmpxstxsp.locate(QStringLiteral("商品编号"), QStringLiteral("XC01")));
    yy->N3->trigger();  // a package line given up without replacement is not credited
    // The credit stays at the frame's 80.00: the receivable is still 1120.00, not 1120 - 600 =
    // 520.00.
    EXPECT_EQ(DM().ADODS_tmpxstxsp.recordCount(), 0);
    EXPECT_EQ(yy->CurrencyEdit4->text(), QStringLiteral("1120.00"));
    // With an empty list there is no current row, and the action has to end without adding a
    // replaced line.
    yy->N2->trigger();  // nothing left to replace: nothing happens
    EXPECT_EQ(DM().ADODS_tmpthsp.recordCount(), 1);
    yy->N4->trigger();  // the replaced line deleted again: its credit is withdrawn
    EXPECT_EQ(DM().ADODS_tmpthsp.recordCount(), 0);
    EXPECT_EQ(yy->CurrencyEdit4->text(), QStringLiteral("1200.00"));

    // Deleting goods needs its right.
    grant("删除增加商品", false);
    // Writes straight to the work table, past the dialogs, so the window does not learn of the
    // line. RecomputeAmounts() has to follow: 1200 + 3 x 50 = 1350.
    AppendGoodsLine(GoodsEntryMode::BookingExtra, {QStringLiteral("BT01"), QStringLiteral("摆台"), yuan(50), 3, QStringLiteral("王芳")});
    yy->RecomputeAmounts();
    EXPECT_EQ(yy->CurrencyEdit4->text(), QStringLiteral("1350.00"));
    yy->N6->trigger();
    // The right was withdrawn while the window was open, so it is looked up when the action runs.
    // The refused line stays.
    EXPECT_EQ(ui.lastText(), QStringLiteral("对不起，您无权进行删除增加商品操作！"));
    EXPECT_EQ(DM().ADODS_tmpzjsp.recordCount(), 1);

    // Choosing a package again discards the goods changes, the discount and the deposit.
    retype(yy->CurrencyEdit2, QStringLiteral("100"));
    retype(yy->CurrencyEdit3, QStringLiteral("300"));
    // The same package is already selected, so the list does not change its index; the reset hangs
    // on activated, which choose() emits in any case.
    choose(yy->ComboBox1, QStringLiteral("浪漫套系"));
    EXPECT_EQ(DM().ADODS_tmpzjsp.recordCount(), 0);
    // The package goods are loaded anew, so the frame and the album given up earlier are both
    // back.
    EXPECT_EQ(DM().ADODS_tmpxstxsp.recordCount(), 2);
    EXPECT_EQ(yy->CurrencyEdit2->text(), QStringLiteral("0.00"));
    EXPECT_EQ(yy->CurrencyEdit3->text(), QStringLiteral("0.00"));
    EXPECT_EQ(yy->CurrencyEdit4->text(), QStringLiteral("1200.00"));
    EXPECT_EQ(yy->CurrencyEdit5->text(), QStringLiteral("0.00"));
    EXPECT_EQ(yy->CurrencyEdit6->text(), QStringLiteral("1200.00"));

    // A deposit above the receivable owes a negative amount.
    retype(yy->CurrencyEdit3, QStringLiteral("1500"));
    // 1200 - 1500 = -300: an overpayment is shown as a negative debt and is not cut off at zero.
    EXPECT_EQ(yy->CurrencyEdit6->text(), QStringLiteral("-300.00"));

    // The next opening empties the work tables and refills the lists without choosing anything.
    openTarget(QStringLiteral("TyyForm"), nullptr);
    // The window is still open here, so preparing it again must clear a booking in progress,
    // amounts included.
    EXPECT_EQ(DM().ADODS_tmpxstxsp.recordCount(), 0);
    EXPECT_EQ(yy->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(yy->CurrencyEdit1->text(), QStringLiteral("0.00"));
    EXPECT_EQ(yy->Edit6->text(), QString());
}

TEST_F(BookingWindow, AReturningCardBringsItsNamesAndACardWithAnOpenOrderIsRefused)
{
    db.dm().insert(QStringLiteral("摄影流程"), {{QStringLiteral("客户编号"), QStringLiteral("KH3")}, {QStringLiteral("会员编号"), QStringLiteral("C5")},
                                                {QStringLiteral("男宾姓名"), QStringLiteral("周杰")}, {QStringLiteral("女宾姓名"), QStringLiteral("吴敏")},
                                                {QStringLiteral("男宾手机"), QStringLiteral("13600000006")}, {QStringLiteral("客源地"), QStringLiteral("本市")},
                                                {QStringLiteral("预约"), true}, {QStringLiteral("取件"), false}});
    TyyForm* yy = open();
    // The seeded order is KH3, so the window offers the number after it. The order is booked but
    // not collected, which is what blocks its card.
    EXPECT_EQ(yy->Edit3->text(), QStringLiteral("KH4"));
    retype(yy->Edit1, QStringLiteral("C5"));
    QTest::mouseClick(yy->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(ui.lastText(), QStringLiteral("该卡号的客户没有完成取件操作，\n不能再进行预约！"));
    EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
    // After the refusal the card field stays open, so another card can be typed.
    EXPECT_FALSE(yy->Edit1->isReadOnly());

    db.exec(QStringLiteral("update [摄影流程] set [取件]=1"));
    QTest::mouseClick(yy->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(ui.lastText(), QStringLiteral("客户开单成功！"));
    EXPECT_EQ(yy->Edit4->text(), QStringLiteral("周杰"));
    EXPECT_EQ(yy->Edit5->text(), QStringLiteral("吴敏"));
    // The names come from the earlier order and are locked, whereas a new card leaves them to be
    // typed.
    EXPECT_TRUE(yy->Edit4->isReadOnly());

    // The details dialog repeats what the couple's first order holds.
    choose(yy->ComboBox1, QStringLiteral("豪华套系"));
    choose(yy->ComboBox2, QStringLiteral("门市部"));
    choose(yy->ComboBox3, QStringLiteral("王芳"));
    ui.onModal[QStringLiteral("TkhxxzlForm")] = [](QDialog* d) {
        auto* details = static_cast<TkhxxzlForm*>(d);
        EXPECT_EQ(details->Edit3->text(), QStringLiteral("13600000006"));
        EXPECT_EQ(details->ComboBox1->currentText(), QStringLiteral("本市"));
        EXPECT_EQ(details->MemberCardNo, QStringLiteral("C5"));
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent hands the key straight to the dialog, so it needs neither focus nor an active
        // window.
        QApplication::sendEvent(details, &escape);  // only "保存" closes it
        EXPECT_EQ(details->result(), QDialog::Rejected);
        return details->result();
    };
    QTest::mouseClick(yy->BitBtn2, Qt::LeftButton);
    // The order is stored although the details were not saved, so the booking is written
    // independently of how the details dialog ends.
    EXPECT_EQ(rows(QStringLiteral("摄影流程"), {{QStringLiteral("客户编号"), QStringLiteral("KH4")}, {QStringLiteral("会员编号"), QStringLiteral("C5")}}), 1);
    EXPECT_TRUE(yy->IsSaved());
}

TEST_F(BookingWindow, ThePackagePickerChoosesThePackageAsTheListWould)
{
    TyyForm* yy = open();
    // Only registers the picker's answer; the dialog opens at the next click on SpeedButton1. The
    // arguments are captured by value because the handler runs after this lambda has returned.
    const auto pick = [this](const QString& package, bool addFirst) {
        ui.onModal[QStringLiteral("TtxmcszForm")] = [package, addFirst, this](QDialog* d) {
            auto* list = static_cast<TtxmcszForm*>(d);
            EXPECT_EQ(list->PackageListMode, 2);
            if (addFirst) {  // a package added in the picker after the booking window was prepared
                addPackage(package, 999, 1);
                // The row was inserted past this data set, so without a requery locate would not
                // find it.
                DM().ADODS_txmc.requery();
            }
            EXPECT_TRUE(DM().ADODS_txmc.locate(QStringLiteral("套系名称"), package));
            list->DBGrid1DblClick();
            return list->result();
        };
    };
    pick(QStringLiteral("豪华套系"), false);
    QTest::mouseClick(yy->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(yy->ComboBox1->currentText(), QStringLiteral("豪华套系"));
    EXPECT_EQ(yy->CurrencyEdit1->text(), QStringLiteral("3000.00"));
    EXPECT_EQ(yy->Edit6->text(), QStringLiteral("60"));
    EXPECT_EQ(yy->CurrencyEdit6->text(), QStringLiteral("3000.00"));

    pick(QStringLiteral("新套系"), true);
    QTest::mouseClick(yy->SpeedButton1, Qt::LeftButton);
    // The window's list was filled when it was opened and does not contain the new package, so the
    // selection becomes empty while price and days stay as they were.
    EXPECT_EQ(yy->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(yy->CurrencyEdit1->text(), QStringLiteral("3000.00"));  // nothing else changed
    retype(yy->Edit1, QStringLiteral("C1"));
    retype(yy->Edit4, QStringLiteral("陈强"));
    retype(yy->Edit5, QStringLiteral("刘洋"));
    // Card and names are filled in so that the missing package is what stops the save. The 3000.00
    // still shown does not count as a choice.
    QTest::mouseClick(yy->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(ui.lastText(), QStringLiteral("套系名称不能为空！"));
}

TEST_F(BookingWindow, TheRequirementComposerAppendsAnswersAndUpdatesWhatIsStored)
{
    // The order has to exist, because the composer writes nothing for a number without one, as the
    // end of this test shows.
    addOrder(QStringLiteral("KH2"), QStringLiteral("C2"));
    db.dm().insert(QStringLiteral("需求答案"), {{QStringLiteral("客户需求问题"), QStringLiteral("喜欢的风格？")}, {QStringLiteral("需求答案"), QStringLiteral("复古怀旧")}});
    TpsxqForm* composer = psxqForm();
    composer->Prepare(QStringLiteral("KH2"));
    // 1 means that nothing is stored for this number and saving adds a row; 0, after the second
    // opening, means that saving changes the existing row.
    EXPECT_EQ(composer->AddMode, 1);
    EXPECT_EQ(composer->ComboBox1->currentText(), QStringLiteral("喜欢的风格？"));
    EXPECT_EQ(composer->ComboBox2->count(), 2);
    QTest::mouseClick(composer->BitBtn1, Qt::LeftButton);
    // The first question and answer come preselected. Adding clears both lists, so a second click
    // in a row is refused instead of adding the answer twice.
    EXPECT_EQ(composer->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(composer->ComboBox2->count(), 0);
    QTest::mouseClick(composer->BitBtn1, Qt::LeftButton);  // no answer chosen now
    EXPECT_EQ(ui.lastText(), QStringLiteral("客户需求不能为空！"));
    choose(composer->ComboBox1, QStringLiteral("喜欢的风格？"));
    choose(composer->ComboBox2, QStringLiteral("复古怀旧"));
    QTest::mouseClick(composer->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(composer->Memo1->toPlainText(), QStringLiteral("韩式唯美；复古怀旧；"));
    // The first click on save takes the false and writes nothing; the composer stays open, and the
    // second click takes the true.
    ui.answers = {false, true};
    QTest::mouseClick(composer->BitBtn2, Qt::LeftButton);  // Cancel at the question
    EXPECT_EQ(rows(QStringLiteral("拍摄需求")), 0);
    QTest::mouseClick(composer->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(composer->result(), QDialog::Accepted);

    // A second opening shows the stored text and changes it in place.
    composer->Prepare(QStringLiteral("KH2"));
    EXPECT_EQ(composer->AddMode, 0);
    EXPECT_EQ(composer->Memo1->toPlainText(), QStringLiteral("韩式唯美；复古怀旧；"));
    composer->Memo1->setPlainText(QStringLiteral("只拍外景；"));
    QTest::mouseClick(composer->BitBtn2, Qt::LeftButton);
    // The new text is found once, and the next check counts one row in total. Together they prove
    // that the old text was replaced and no second row added.
    EXPECT_EQ(rows(QStringLiteral("拍摄需求"), {{QStringLiteral("客户编号"), QStringLiteral("KH2")}, {QStringLiteral("拍摄需求"), QStringLiteral("只拍外景；")}}), 1);
    EXPECT_EQ(rows(QStringLiteral("拍摄需求")), 1);

    // For a number without an order the first save writes nothing and the composer stays.
    composer->Prepare(QStringLiteral("KH99"));
    // The composer is reused and still carries Accepted from the last save. Without this reset the
    // final check could not tell a refused save from a successful one.
    composer->setResult(QDialog::Rejected);
    QTest::mouseClick(composer->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(rows(QStringLiteral("拍摄需求")), 1);
    EXPECT_EQ(composer->result(), QDialog::Rejected);
}

// The offered number continues from an existing one and does not fill gaps: KH1 stays free here
// and is not offered again once orders exist.
TEST_F(BookingWindow, TheWindowOffersTheNextNumberNoRowHolds)
{
    TyyForm* yy = open();
    EXPECT_EQ(yy->Edit3->text(), QStringLiteral("KH1"));
    addOrder(QStringLiteral("KH009"));
    openTarget(QStringLiteral("TyyForm"), nullptr);
    // The digits are read as a number, so 009 gives 10 and the leading zeros are dropped.
    EXPECT_EQ(yy->Edit3->text(), QStringLiteral("KH10"));
    addOrder(QStringLiteral("KH12"));
    addOrder(QStringLiteral("KH7"));
    openTarget(QStringLiteral("TyyForm"), nullptr);
    // KH8 follows KH7, which is both the last row added and the highest when compared as text. The
    // numeric maximum, KH12, would have led to KH13.
    EXPECT_EQ(yy->Edit3->text(), QStringLiteral("KH8"));
    db.dm().insert(QStringLiteral("拍摄需求"), {{QStringLiteral("客户编号"), QStringLiteral("KH8")}});
    openTarget(QStringLiteral("TyyForm"), nullptr);
    // A number held in another table counts as taken, so KH8 is passed over. KH009 does not block
    // KH9, because the two differ as text.
    EXPECT_EQ(yy->Edit3->text(), QStringLiteral("KH9"));
}

} // namespace
} // namespace pelm::test
