// The shoot window and its dialogs driven offscreen: opening, the load by card and by the finder, the
#include "GridKit.h"
// goods menus and save, the shoot staff, both top-ups, the package change, the cancellation, and the
// load on a card handed over by another window.
#include "ShootFixture.h"

#include "EntryKit.h"
#include "GhtxForm.h"
#include "IntakeWindows.h"
#include "PzForm.h"
#include "PzfwryForm.h"
#include "ShootOrder.h"
#include "ShootStaff.h"
#include "SpbkForm.h"
#include "TdyyForm.h"
#include "TxbkForm.h"
#include "TypeText.h"
#include "XgspForm.h"
#include "XzspForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace pelm::test {
namespace {

// Picks an entry as a user would. setCurrentIndex alone does not emit activated, so handlers on
// that signal would not run without the explicit emit. A missing text fails the test but leaves
// only this helper; the caller carries on.
void choose(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Clears first so that the typed text replaces the old content instead of joining it.
void retype(QLineEdit* e, const QString& text)
{
    e->clear();
    typeText(e, text);
}

// Collects one field from all rows in data set order, so comparisons with the result check order
// as well as content.
QStringList column(DataSet& ds, const char* field)
{
    QStringList values;
    for (const Record& r : ds.rows())
        values << r.text(QString::fromUtf8(field));
    return values;
}

// Gives each test the same two open orders: KH1 on card C1 with two package lines and one extra
// line, and KH2 on card C2 without goods. Amounts in the tests start from KH1's 3000.00 due,
// 2000.00 paid and 1000.00 owed.
class ShootWindow : public ShootTest {
protected:
    void SetUp() override
    {
        ShootTest::SetUp();
        RegisterIntakeWindows();
        addGoods("G1", "放大框", 50);
        addGoods("G2", "相册", 600);
        addGoods("G4", "水晶摆台", 30);
        addStaff("王门市");
        addStaff("摄甲");
        addStaff("妆乙");
        addOrder({.address = "中山路1号"});
        addOrder({.no = "KH2", .card = "C2", .groom = "赵六", .bride = "钱七"});
        // The two package lines differ in the issued flag: 放大框 is free to be replaced or deleted,
        // 相册 is not. Tests that need a package with nothing issued reset the flag before they load
        // the order.
        addPackageLine("放大框", 2, "G1");
        addPackageLine("相册", 1, "G2", /*issued*/ true);
        addExtraLine("台历", 20, 1, "G5");
    }

    // The shoot window as the main window's "拍照" prepares it, shown so that the keyboard works.
    TpzForm* open()
    {
        TpzForm* pz = pzForm();
        // The handler returns at once, so the modal opening ends and the test can drive the window
        // itself after show(). The opening still counts as one entry in modalsShown.
        ui.onModal[QStringLiteral("TpzForm")] = [](QDialog* d) { return d->result(); };
        openTarget(QStringLiteral("TpzForm"), nullptr);
        pz->show();
        pz->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(pz));
        return pz;
    }
    // Loads through the keyboard path, Enter in the card field, with the card typed exactly as
    // given, spaces included.
    TpzForm* loaded(const QString& card = QStringLiteral("C1"))
    {
        TpzForm* pz = open();
        typeText(pz->Edit1, card);
        pressEnter(pz->Edit1);
        return pz;
    }
    std::vector<QString> texts() const { return ui.texts(); }
};

TEST_F(ShootWindow, OpensEmptyAndLoadsTheCardsOpenOrder)
{
    // A row left over in the working table must not show up: opening the window empties the extra
    // goods, as the record count of 0 below checks.
    dm().insert("临时增加商品", {{"商品名称", "上次留下的"}});
    TpzForm* pz = open();
    EXPECT_TRUE(pz->Edit13->text().isEmpty());
    EXPECT_EQ(pz->CurrencyEdit3->text(), "0.00");
    EXPECT_FALSE(pz->Edit1->isReadOnly());
    EXPECT_FALSE(pz->Panel4->isVisible());
    EXPECT_EQ(DM().ADODS_tmpzjsp.recordCount(), 0);
    EXPECT_EQ(pz->DBGrid1->columnWidth(1), 100);
    EXPECT_TRUE(pz->DBGrid1->isColumnHidden(0));

    // An empty card and a card without an open order change nothing.
    pressEnter(pz->Edit1);
    typeText(pz->Edit1, "C9");
    pressEnter(pz->Edit1);
    // The first Enter has an empty field, the second an unknown card, and each leaves one message
    // in that order.
    EXPECT_EQ(texts(), (std::vector<QString>{"会员卡号不能为空！", ShootText::NoOpenOrder}));
    EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
    EXPECT_EQ(QApplication::focusWidget(), pz->Edit1);
    EXPECT_TRUE(pz->Edit13->text().isEmpty());

    // The surrounding spaces do not stop the order from being found, but the field keeps them, so
    // code that needs the bare card has to trim it itself.
    retype(pz->Edit1, " C1 ");
    QTest::mouseClick(pz->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(pz->Edit1->text(), " C1 ");  // the card stays as typed
    EXPECT_TRUE(pz->Edit1->isReadOnly());
    EXPECT_EQ(pz->Edit13->text(), "KH1");
    EXPECT_EQ(pz->Edit3->text(), "3000.00");
    EXPECT_EQ(pz->Edit4->text(), "2000.00");
    EXPECT_EQ(pz->Edit5->text(), "1000.00");
    EXPECT_EQ(pz->Edit6->text(), "张三");
    EXPECT_EQ(pz->Edit9->text(), "30");
    EXPECT_EQ(pz->Edit10->text(), "");   // no photos shot yet
    EXPECT_EQ(pz->DateEdit1->text(), "");  // no shoot date
    EXPECT_EQ(pz->Edit11->text(), "王门市");
    EXPECT_EQ(column(DM().ADODS_tmpxstxsp, "商品名称"), QStringList({"放大框", "相册"}));
    EXPECT_EQ(column(DM().ADODS_tmpzjsp, "商品名称"), QStringList({"台历"}));

    // Enter on the read-only card reloads the order as stored: unsaved goods changes are dropped.
    ASSERT_TRUE(DM().ADODS_tmpzjsp.locate("商品名称", "台历"));
    // The menu item works on the current row, hence the locate before it. Dropping one 台历 at 20.00
    // takes 3000.00 to 2980.00 in the window only; nothing is saved, so the reload brings back
    // 3000.00 and the line.
    pz->N6->trigger();
    EXPECT_EQ(pz->Edit3->text(), "2980.00");
    pressEnter(pz->Edit1);
    EXPECT_EQ(pz->Edit3->text(), "3000.00");
    EXPECT_EQ(column(DM().ADODS_tmpzjsp, "商品名称"), QStringList({"台历"}));
}

TEST_F(ShootWindow, OrderButtonsNeedALoadedOrderAndCancellationTheSuperUser)
{
    TpzForm* pz = open();
    for (QPushButton* b : {pz->BitBtn2, pz->BitBtn3, pz->BitBtn4, pz->BitBtn5, pz->BitBtn8, pz->BitBtn6, pz->BitBtn12,
                           pz->BitBtn11, pz->BitBtn9}) {
        // Cleared on every pass so that the comparison sees just this button's message.
        ui.messages.clear();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(texts(), std::vector<QString>{"请首先输入会员卡号！"}) << b->text().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), pz->Edit1);
    }
    EXPECT_TRUE(ui.modalsShown.size() == 1);  // only the shoot window itself

    // Anyone but 超级用户 is refused the cancellation before the order is looked at.
    CurrentOperator = "王门市";
    ui.messages.clear();
    QTest::mouseClick(pz->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(texts(), std::vector<QString>{"报歉，只有超级用户才可以进行退单！"});
}

TEST_F(ShootWindow, FinderListsOpenOrdersAndLoadsThePickedOne)
{
    // KH3 is booked but already has 取件 set, so the finder must leave it out, both in the full list
    // and when "KH" is typed, which its number would match.
    dm().insert("摄影流程", {{"客户编号", "KH3"}, {"会员编号", "C3"}, {"预约", true}, {"取件", true}});
    TpzForm* pz = open();
    QTest::mouseClick(pz->BitBtn7, Qt::LeftButton);
    EXPECT_TRUE(pz->Panel4->isVisible());
    EXPECT_EQ(column(DM().ADODS_wqjkh, "会员编号"), QStringList({"C1", "C2"}));
    typeText(pz->Edit12, "KH");
    EXPECT_EQ(DM().ADODS_wqjkh.recordCount(), 2);
    retype(pz->Edit12, "中山");  // only in the address
    EXPECT_EQ(column(DM().ADODS_wqjkh, "客户编号"), QStringList({"KH1"}));
    // The apostrophe has to be treated as plain text: the filter finds nothing and does not break.
    // The empty list then serves the next click.
    retype(pz->Edit12, "a'b");
    EXPECT_EQ(DM().ADODS_wqjkh.recordCount(), 0);
    QTest::mouseClick(pz->BitBtn13, Qt::LeftButton);  // no row: nothing happens
    EXPECT_TRUE(pz->Panel4->isVisible());

    retype(pz->Edit12, "钱七");
    // The filter has left only KH2, so row 0 is that order. Picking it hides the panel, closes the
    // finder's data set and puts the card in Edit1.
    emit pz->DBGrid4->doubleClicked(pz->DBGrid4->model()->index(0, 0));
    EXPECT_FALSE(pz->Panel4->isVisible());
    EXPECT_FALSE(DM().ADODS_wqjkh.isOpen());
    EXPECT_EQ(pz->Edit1->text(), "C2");
    EXPECT_EQ(pz->Edit13->text(), "KH2");

    // Reopening starts with an empty search text, and closing by BitBtn14 keeps the order loaded
    // before.
    QTest::mouseClick(pz->BitBtn7, Qt::LeftButton);
    EXPECT_EQ(pz->Edit12->text(), "");
    QTest::mouseClick(pz->BitBtn14, Qt::LeftButton);
    EXPECT_FALSE(pz->Panel4->isVisible());
    EXPECT_EQ(pz->Edit13->text(), "KH2");
}

TEST_F(ShootWindow, GoodsMenusMoveTheAmountsAndTheSaveStoresThem)
{
    TpzForm* pz = loaded();
    // Replacing the 2-piece 放大框 (now 50.00) credits 100.00.
    ASSERT_TRUE(DM().ADODS_tmpxstxsp.locate("商品编号", "G1"));
    // The line moves from the package list to the replaced list. The credit of 2 x 50.00 lowers
    // the total to 2900.00 and the debt to 900.00, while the paid 2000.00 stays.
    pz->N2->trigger();
    EXPECT_EQ(pz->Edit3->text(), "2900.00");
    EXPECT_EQ(pz->Edit5->text(), "900.00");
    EXPECT_EQ(pz->Edit4->text(), "2000.00");
    EXPECT_EQ(column(DM().ADODS_tmpthsp, "单价"), QStringList({"50.00"}));
    EXPECT_EQ(column(DM().ADODS_tmpxstxsp, "商品名称"), QStringList({"相册"}));

    // The issued 相册 can be neither replaced nor deleted.
    ASSERT_TRUE(DM().ADODS_tmpxstxsp.locate("商品编号", "G2"));
    pz->N2->trigger();
    pz->N3->trigger();
    EXPECT_EQ(texts(), (std::vector<QString>{"该商品已出库，不能再替换！", "该商品已出库，不能再删除！"}));
    EXPECT_EQ(DM().ADODS_tmpxstxsp.recordCount(), 1);

    // A free gift moves no money; an extra line adds its price.
    ui.onModal["TxzspForm"] = [](QDialog* d) {
        auto* picker = static_cast<TxzspForm*>(d);
        EXPECT_TRUE(DM().ADODS_xzsp.locate("商品编号", picker->GoodsEntryMode == 2 ? "G4" : "G1"));
        QTest::mouseClick(picker->BitBtn1, Qt::LeftButton);
        return picker->result();
    };
    ui.onModal["TxgspForm"] = [](QDialog* d) {
        auto* entry = static_cast<TxgspForm*>(d);
        // Quantity and salesperson are filled in only for mode 5, the extra line; the gift is
        // accepted with what the dialog offers.
        if (entry->GoodsEntryMode == 5) {
            retype(entry->Edit1, "3");
            choose(entry->ComboBox1, "王门市");
        }
        QTest::mouseClick(entry->BitBtn1, Qt::LeftButton);
        return entry->result();
    };
    pz->N1->trigger();
    EXPECT_EQ(column(DM().ADODS_tmpxstxsp, "商品名称"), QStringList({"相册", "水晶摆台"}));
    EXPECT_EQ(pz->Edit3->text(), "2900.00");
    // Three G1 at 50.00 add 150.00: the total goes from 2900.00 to 3050.00 and the debt from
    // 900.00 to 1050.00.
    pz->N5->trigger();
    EXPECT_EQ(column(DM().ADODS_tmpzjsp, "数量"), QStringList({"1", "3"}));
    EXPECT_EQ(pz->Edit3->text(), "3050.00");
    EXPECT_EQ(pz->Edit5->text(), "1050.00");

    // Taking the replacement back and dropping the 台历.
    pz->N4->trigger();
    EXPECT_EQ(pz->Edit3->text(), "3150.00");
    ASSERT_TRUE(DM().ADODS_tmpzjsp.locate("商品名称", "台历"));
    pz->N6->trigger();
    EXPECT_EQ(pz->Edit3->text(), "3130.00");
    EXPECT_EQ(pz->Edit5->text(), "1130.00");

    ui.messages.clear();
    QTest::mouseClick(pz->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(texts(), std::vector<QString>{"拍照信息保存成功！"});
    EXPECT_EQ(order().money("应收款"), yuan(3130.0));
    EXPECT_EQ(order().money("欠款"), yuan(1130.0));
    EXPECT_EQ(number("select count(*) from [摄影套系商品] where [客户编号]='KH1'"), 2);  // 相册 kept, 水晶摆台 new
    // The kept 相册 must still be marked as issued after the save, otherwise it could later be
    // replaced or deleted.
    EXPECT_EQ(number("select count(*) from [摄影套系商品] where [客户编号]='KH1' and [出库]<>0"), 1);
    // The replacement was taken back before the save, so no row of it may be stored; the extra
    // goods hold just the 3 x 50.00.
    EXPECT_EQ(number("select count(*) from [摄影替换商品] where [客户编号]='KH1'"), 0);
    EXPECT_EQ(number("select sum([单价]*[数量]) from [摄影增加商品] where [客户编号]='KH1'"), 150);
}

TEST_F(ShootWindow, RightsGuardTheDeleteItemsAndTheFreeGift)
{
    // Two sources of rights are set up: the gift depends on the position given to the staff
    // member, the three deletions on rows for the operator by function name.
    dm().insert("职位信息", {{"职位", "门市"}, {"打折权限", 1.0}, {"赠送商品", false}});
    dm().exec("update [员工信息] set [岗位级别]='门市' where [员工姓名]='王门市'");
    for (const char* right : {"删除套系商品", "删除替换商品", "删除增加商品"})
        dm().insert("工作人员操作权限", {{"操作人员", "王门市"}, {"系统功能名称", QString::fromUtf8(right)}, {"操作权限", false}});
    TpzForm* pz = loaded();
    // The operator changes only after loading, so the rights are read when a menu item is
    // triggered and not when the window opens.
    CurrentOperator = "王门市";
    ui.messages.clear();
    // No row is located first and the replaced list has nothing in it, yet each item answers with
    // its refusal: the right is checked before the row.
    for (QAction* a : {pz->N3, pz->N4, pz->N6, pz->N1})
        a->trigger();
    EXPECT_EQ(texts(), (std::vector<QString>{"对不起，您无权进行删除套系商品操作！", "对不起，您无权进行删除替换商品操作！",
                                             "对不起，您无权进行删除增加商品操作！", "对不起，您无权进行免费赠送商品操作！"}));
    EXPECT_EQ(DM().ADODS_tmpxstxsp.recordCount(), 2);
    EXPECT_EQ(DM().ADODS_tmpzjsp.recordCount(), 1);
}

TEST_F(ShootWindow, ShootStaffAreRecordedAndShownOnTheShootWindow)
{
    // The order's shoot date, 06-14, differs on purpose from the staff row's 06-01, so the dialog
    // shows which of the two it took.
    dm().exec("update [摄影流程] set [取件时间]='2026-07-10', [拍照时间]='2026-06-14' where [客户编号]='KH1'");
    dm().insert("拍照服务人员", {{"客户编号", "KH1"}, {"会员卡号", "C1"}, {"拍照日期", "2026-06-01"}, {"摄影师", "摄甲"}, {"化妆师", "已离职"}});
    TpzForm* pz = loaded();
    ui.onModal["TpzfwryForm"] = [this](QDialog* d) {
        auto* f = static_cast<TpzfwryForm*>(d);
        EXPECT_EQ(f->AddMode, 0);  // the order has a staff row: the save edits it
        EXPECT_EQ(f->DateEdit1->text(), "2026-06-14");  // the shoot window's date, not the row's
        EXPECT_EQ(f->DateEdit3->text(), "2026-07-10");
        EXPECT_EQ(f->ComboBox1->currentText(), "摄甲");
        EXPECT_EQ(f->ComboBox3->currentIndex(), -1);  // gone from the staff register
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabSheet1);
        // Three clicks on save: the first two are refused for one missing entry each and leave the
        // dialog open, the third stores. The photo count is checked before the make-up artist.
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);  // no count yet
        typeText(f->Edit1, "007");
        retype(f->DateEdit2, "2026-06-25");
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);  // no make-up artist
        choose(f->ComboBox3, "妆乙");
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(texts(), (std::vector<QString>{"拍照张数不能为空！", "化妆师不能为空！", ShootStaffText::Saved}));
        return f->result();
    };
    QTest::mouseClick(pz->BitBtn3, Qt::LeftButton);
    // The count typed as "007" comes back as the number 7, and the window takes the dates from the
    // dialog without a reload.
    EXPECT_EQ(pz->Edit10->text(), "7");
    EXPECT_EQ(pz->DateEdit1->text(), "2026-06-14");
    EXPECT_EQ(pz->DateEdit3->text(), "2026-06-25");
    // Still one row: the save has changed the existing staff row, replacing the artist no longer
    // in the register.
    EXPECT_EQ(number("select count(*) from [拍照服务人员]"), 1);
    const auto staff = row("select [化妆师] from [拍照服务人员]");
    ASSERT_TRUE(staff);
    EXPECT_EQ(staff->text("化妆师"), "妆乙");
    EXPECT_TRUE(order().boolean("拍照"));
    // Both package lines, issued or not, carry the order's date of 07-10 after the save.
    EXPECT_EQ(number("select count(*) from [摄影套系商品] where [取件日期]='2026-07-10'"), 2);

    // "增加" adds a row; from the list back to the entry page the list's current row is edited again.
    dm().exec("update [拍照服务人员] set [拍照日期]='2026-06-01'");
    ui.messages.clear();
    ui.onModal["TpzfwryForm"] = [](QDialog* d) {
        auto* f = static_cast<TpzfwryForm*>(d);
        f->PageControl1->setCurrentWidget(f->TabSheet2);
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        EXPECT_EQ(f->AddMode, 1);
        EXPECT_EQ(f->ComboBox1->currentIndex(), -1);
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabSheet1);
        // Leaving the entry page and coming back drops the add mode and loads the current row.
        // BitBtn3 must therefore be pressed again before a new entry, or the save would edit that
        // row.
        f->PageControl1->setCurrentWidget(f->TabSheet2);
        f->PageControl1->setCurrentWidget(f->TabSheet1);
        EXPECT_EQ(f->AddMode, 0);
        EXPECT_EQ(f->ComboBox1->currentText(), "摄甲");
        EXPECT_EQ(f->DateEdit1->text(), "2026-06-01");  // the row's shoot date
        f->PageControl1->setCurrentWidget(f->TabSheet2);
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        choose(f->ComboBox1, "摄甲");
        choose(f->ComboBox3, "妆乙");
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        return f->result();
    };
    QTest::mouseClick(pz->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(number("select count(*) from [拍照服务人员]"), 2);
}

TEST_F(ShootWindow, PackageTopUpMovesTheWindowAndPrintsItsReceipt)
{
    // Gives the order an earlier top-up of 300.00, so that the new payment and the running total
    // differ in the checks below.
    dm().exec("update [摄影流程] set [套系补款]=300, [拍照收款]=300 where [客户编号]='KH1'");
    TpzForm* pz = loaded(" C1 ");
    ui.onModal["TtxbkForm"] = [](QDialog* d) {
        auto* f = static_cast<TtxbkForm*>(d);
        EXPECT_EQ(f->Edit1->text(), "王门市");
        EXPECT_EQ(f->CurrencyEdit1->text(), "300.00");
        EXPECT_EQ(f->DateEdit1->text(), "2026-06-15");
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);  // 0 is refused
        // The dialog's total follows while the amount is typed: 300.00 + 500.00 = 800.00.
        retype(f->CurrencyEdit2, "500");
        EXPECT_EQ(f->CurrencyEdit1->text(), "800.00");
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        return f->result();
    };
    // No answer is queued, yet one receipt is printed, so the script's default for the print
    // question is yes. Tests that want no receipt have to queue a false.
    QTest::mouseClick(pz->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(texts(), (std::vector<QString>{"补款金额不能为零！", "是否打印收款单？"}));
    EXPECT_EQ(pz->CurrencyEdit3->text(), "800.00");
    // The 500.00 is added to the 2000.00 paid and taken from the 1000.00 owed.
    EXPECT_EQ(pz->Edit4->text(), "2500.00");
    EXPECT_EQ(pz->Edit5->text(), "500.00");
    // The card was typed with spaces around it but is stored without them.
    EXPECT_EQ(payments().back().text("会员编号"), "C1");
    ASSERT_EQ(ui.printouts.size(), 1u);
    EXPECT_EQ(ui.printouts.back().text("QRLabel8"), "交费金额：500.00");
    EXPECT_EQ(ui.printouts.back().text("QRLabel9"), "欠款：500.00");

    // The reprint shows the running total.
    QTest::mouseClick(pz->BitBtn9, Qt::LeftButton);
    EXPECT_EQ(ui.printouts.back().text("QRLabel8"), "交费金额：800.00");
    EXPECT_EQ(ui.printouts.back().text("QRLabel9"), "欠款：500.00");
}

TEST_F(ShootWindow, GoodsTopUpAsksForGoodsFirstAndMovesItsOpener)
{
    TpzForm* pz = loaded();
    // Removes the only extra line directly from the data set, not through the menu, so the total
    // stays 3000.00 and the later figures build on it.
    DM().ADODS_tmpzjsp.first();
    DM().ADODS_tmpzjsp.deleteRow();
    ui.answers = {true};  // back to add goods first
    QTest::mouseClick(pz->BitBtn5, Qt::LeftButton);
    EXPECT_EQ(texts(), std::vector<QString>{ShootText::AddGoodsFirst});
    // The count of 1 is the shoot window itself: the top-up dialog was not opened.
    EXPECT_EQ(ui.modalsShown.size(), 1u);

    // Answers are used in order: the first goes on without goods, the second declines the receipt.
    ui.answers = {false, false};  // go on; no receipt
    ui.onModal["TspbkForm"] = [](QDialog* d) {
        auto* f = static_cast<TspbkForm*>(d);
        EXPECT_EQ(f->Edit1->text(), "KH1");
        EXPECT_EQ(f->TopUpCaller, 1);
        retype(f->CurrencyEdit1, "60");
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);  // no salesperson
        choose(f->ComboBox1, "王门市");
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        return f->result();
    };
    QTest::mouseClick(pz->BitBtn5, Qt::LeftButton);
    // Index 2, because the goods question has been asked twice by now, once for each click on the
    // button.
    EXPECT_EQ(ui.messages[2].text, "定单人不能为空！");
    EXPECT_EQ(pz->CurrencyEdit7->text(), "60.00");
    // 2000.00 + 60.00 paid, which leaves 3000.00 - 2060.00 = 940.00.
    EXPECT_EQ(pz->Edit4->text(), "2060.00");
    EXPECT_EQ(pz->Edit5->text(), "940.00");
    EXPECT_TRUE(ui.printouts.empty());
}

// The selection window's use of the goods top-up: caller 2 moves its own figures; caller 0 none.
TEST_F(ShootWindow, GoodsTopUpMovesTheOpenerItIsGiven)
{
    // Stands in for an opener window and adds up what it is told, so a second call would show in
    // the sum.
    struct Figures : GoodsTopUpOpener {
        Money moved;
        void GoodsTopUpStored(Money amount) override { moved += amount; }
    } selection;
    dm().insert("临时增加商品", {{"商品名称", "台历"}});
    for (const int caller : {2, 0}) {
        ui.onModal["TspbkForm"] = [](QDialog* d) {
            auto* f = static_cast<TspbkForm*>(d);
            choose(f->ComboBox1, "王门市");
            retype(f->CurrencyEdit1, "25");
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            return f->result();
        };
        ui.answers = {false};
        // Both passes hand over the same opener. Only caller 2 may reach it, so moved ends at
        // 25.00 while the order holds 2 x 25.00.
        TspbkForm::OpenGoodsTopUp(nullptr, caller, {"KH2", "C2", "赵六", "钱七", "浪漫套系"}, &selection);
    }
    EXPECT_EQ(selection.moved, yuan(25.0));
    EXPECT_EQ(order("KH2").money("补款总额"), yuan(50.0));  // both payments are stored
}

TEST_F(ShootWindow, PackageChangeRebuildsTheGridAndMovesTheAmounts)
{
    addPackage("豪华套系", 3800, 60, {{"G1", 1}, {"G4", 2}});
    dm().exec("update [摄影套系商品] set [出库]=0");  // nothing issued: the package may change
    TpzForm* pz = loaded();
    ui.onModal["TghtxForm"] = [](QDialog* d) {
        auto* f = static_cast<TghtxForm*>(d);
        EXPECT_EQ(f->ComboBox1->currentIndex(), -1);
        EXPECT_FALSE(f->CurrencyEdit2->isVisibleTo(f));
        EXPECT_EQ(f->OldPackagePrice, yuan(3000.0));
        EXPECT_EQ(f->FreePhotoCount, 30);
        choose(f->ComboBox1, "豪华套系");
        EXPECT_EQ(f->CurrencyEdit1->text(), "3800.00");
        // Ticking the box reveals the payment field, filled with the price difference 3800.00 -
        // 3000.00 = 800.00. From then on a staff member is required.
        f->CheckBox1->click();
        EXPECT_TRUE(f->CurrencyEdit2->isVisibleTo(f));
        EXPECT_EQ(f->CurrencyEdit2->text(), "800.00");
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);  // no staff for the payment
        choose(f->ComboBox2, "王门市");
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        return f->result();
    };
    ui.answers = {true};
    QTest::mouseClick(pz->BitBtn8, Qt::LeftButton);
    EXPECT_EQ(texts(), (std::vector<QString>{"推单人员不能为空！", "是否打印收款单？"}));
    // Total and paid both rise by 800.00, to 3800.00 and 2800.00, so the debt stays at 1000.00.
    EXPECT_EQ(pz->Edit3->text(), "3800.00");
    EXPECT_EQ(pz->Edit4->text(), "2800.00");
    EXPECT_EQ(pz->Edit5->text(), "1000.00");
    EXPECT_EQ(pz->CurrencyEdit1->text(), "3800.00");
    EXPECT_EQ(pz->CurrencyEdit7->text(), "800.00");
    EXPECT_EQ(pz->Edit8->text(), "豪华套系");
    EXPECT_EQ(pz->Edit9->text(), "60");
    // The list now holds the new package's goods; the old 相册 is gone.
    EXPECT_EQ(column(DM().ADODS_tmpxstxsp, "商品编号"), QStringList({"G1", "G4"}));
    EXPECT_EQ(ui.printouts.back().text("QRLabel7"), "交费项目：更换套系补款");
    EXPECT_EQ(ui.printouts.back().text("QRLabel9"), "欠款：1000.00");
    EXPECT_EQ(order().money("欠款"), yuan(1000.0));

    // An issued package line stops the change before anything is looked at.
    dm().exec("update [摄影套系商品] set [出库]=1");
    ui.messages.clear();
    ui.onModal["TghtxForm"] = [](QDialog* d) {
        QTest::mouseClick(static_cast<TghtxForm*>(d)->BitBtn1, Qt::LeftButton);
        return d->result();
    };
    QTest::mouseClick(pz->BitBtn8, Qt::LeftButton);
    EXPECT_EQ(texts(), std::vector<QString>{"套系中有部分商品已出库，不能再更换套系！"});
}

TEST_F(ShootWindow, VoidingCancellationClosesTheShootWindow)
{
    dm().exec("update [摄影套系商品] set [出库]=0");
    dm().insert("退单原因", {{"退单原因", "价格太高"}});
    dm().insert("退单原因", {{"退单原因", "服务不满意"}});
    TpzForm* pz = loaded();
    // One answer for each question in turn. The refused negative amount asks nothing and so uses
    // none of them.
    ui.answers = {false, true, true};  // not yet; then yes, and print
    ui.onModal["TtdyyForm"] = [this](QDialog* d) {
        auto* f = static_cast<TtdyyForm*>(d);
        EXPECT_TRUE(f->RadioButton1->isChecked());
        EXPECT_EQ(f->DateEdit1->text(), "2026-06-15");
        EXPECT_EQ(f->OrderTaker, "王门市");
        retype(f->CurrencyEdit1, "-5");
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        retype(f->CurrencyEdit1, "1000");
        choose(f->ComboBox1, "价格太高");
        choose(f->ComboBox2, "服务不满意");
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);  // Cancel at the question: the dialog stays
        // After the first no, the order must still be open in the database; nothing may be written
        // before the confirmation.
        EXPECT_TRUE(order().boolean("预约"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        return f->result();
    };
    QTest::mouseClick(pz->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(texts(), (std::vector<QString>{"退款金额不能为负数！", "客户确定退单吗？", "客户确定退单吗？", "打印退单吗？"}));
    EXPECT_FALSE(pz->isVisible());
    // Closing with Rejected ends the shoot window, since the order it showed is no longer open.
    EXPECT_EQ(pz->result(), QDialog::Rejected);
    const Record pay = payments().back();
    EXPECT_EQ(pay.text("交款项目"), "客户退单");
    // The refund is stored as a payment with a minus sign, while the receipt prints it as a
    // positive 1000.00.
    EXPECT_EQ(pay.text("金额"), "-1000.00");
    // Each of the two chosen reasons gets its own row for the customer.
    EXPECT_EQ(number("select count(*) from [退单客户] where [客户编号]='KH1'"), 2);
    EXPECT_FALSE(order().boolean("预约"));
    EXPECT_EQ(order().money("已收款"), yuan(0.0));
    EXPECT_EQ(ui.printouts.back().text("QRLabel8"), "退款金额：1000.00");
    EXPECT_EQ(ui.printouts.back().text("QRLabel9"), "欠款：0.00");
}

TEST_F(ShootWindow, AnotherWindowOpensItOnACard)
{
    // The order is looked up before the window is shown: without an open one there is just the
    // message and no modal.
    TpzForm::OpenOnCard("C9", nullptr);
    EXPECT_EQ(texts(), std::vector<QString>{ShootText::NoOpenOrder});
    EXPECT_TRUE(ui.modalsShown.empty());

    // Runs while the window is open, so everything checked here was loaded before it appeared,
    // without a key press. Returning Rejected ends the modal.
    ui.onModal["TpzForm"] = [this](QDialog* d) {
        auto* pz = static_cast<TpzForm*>(d);
        EXPECT_EQ(pz->Edit1->text(), "C2");
        EXPECT_TRUE(pz->Edit1->isReadOnly());
        EXPECT_FALSE(pz->Panel4->isVisibleTo(pz));
        EXPECT_EQ(pz->Edit13->text(), "KH2");
        EXPECT_EQ(pz->Edit6->text(), "赵六");
        EXPECT_EQ(DM().ADODS_tmpxstxsp.recordCount(), 0);  // KH2 has no goods; KH1's are not shown
        // The column fits its content but is never narrower than 50.
        EXPECT_EQ(pz->DBGrid3->columnWidth(4), qMax(50, wholeColumnWidth(pz->DBGrid3, 4)));
        return QDialog::Rejected;
    };
    TpzForm::OpenOnCard("C2", nullptr);
    EXPECT_EQ(ui.modalsShown, std::vector<QString>{"pelm::TpzForm"});
}

TEST_F(ShootWindow, StepLogAndCustomerDetailsReadTheLoadedOrder)
{
    TpzForm* pz = loaded(" C1");
    ui.messages.clear();
    // Must come before the openers are registered: with none under the key, the button only shows
    // the notice.
    QTest::mouseClick(pz->BitBtn12, Qt::LeftButton);
    EXPECT_EQ(texts(), std::vector<QString>{kWindowNotBuilt});

    QString seen;
    for (const char* key : {"TkhlcztForm", "TxfljForm"})
        registerOpener(QString::fromLatin1(key), [&seen, key](QWidget* from) {
            const LoadedOrderWindow* w = LoadedOrderOf(from);
            ASSERT_NE(w, nullptr);
            seen += QString::fromLatin1(key) + ":" + w->LoadedCustomerNo() + "/" + w->LoadedCardText() + ";";
        });
    QTest::mouseClick(pz->BitBtn12, Qt::LeftButton);
    QTest::mouseClick(pz->BitBtn6, Qt::LeftButton);
    // The order of the entries follows the clicks. The customer number comes from the loaded
    // order, the card text as typed, with its leading space.
    EXPECT_EQ(seen, "TkhlcztForm:KH1/ C1;TxfljForm:KH1/ C1;");
    // The registered openers refer to the local seen, so they have to be removed before it goes
    // out of scope.
    unregisterOpener("TkhlcztForm");
    unregisterOpener("TxfljForm");
}

} // namespace
} // namespace pelm::test
