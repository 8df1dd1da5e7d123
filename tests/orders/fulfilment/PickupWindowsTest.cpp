/*
 * Drives the post-production and pickup windows with simulated clicks and keys, then checks grids,
 * messages, printouts and tables. The windows are modal, so a test first puts a callback into
 * ui.onModal and then opens the window; the callback works on it while it is up, and dialogs
 * opened from there are answered in the same way. ui.answers holds the replies to questions, while
 * ui.messages, ui.printouts and ui.modalsShown record what came up. Ticks and completions live in
 * the window until its save button is clicked, a gap several tests rely on.
 */
#include "BdzdForm.h"
#include "EntryKit.h"
#include "FulfilmentWindows.h"
#include "HqForm.h"
#include "OpenOrderFinder.h"
#include "OrderContext.h"
#include "PickupFixture.h"
#include "QjForm.h"
#include "QjbkForm.h"
#include "QjkhztForm.h"
#include "TypeText.h"
#include "WwcjcxForm.h"
#include "ZcwcqkForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace pelm::test {
namespace {

class PickupWindows : public PickupTest {
protected:
    void SetUp() override
    {
        PickupTest::SetUp();
        RegisterFulfilmentWindows();
        // These names fill the staff lists of the dialogs. choose() fails on a name that is not
        // listed, so a test can pick just these.
        for (const char* name : {"王芳", "李工", "赵摄影"})
            addStaff(s(name));
        // The satisfaction survey is the members' window: the pickup window asks for it by its key and
        // the survey reads the order from it (its own tests show what it does then).
        registerOpener(s("TmyddcForm"), [this](QWidget* from) {
            const LoadedOrderWindow* order = LoadedOrderOf(from);
            // If the survey is asked for by something that is not an order window, a marker text
            // is recorded, so the comparison fails readably instead of on a null pointer.
            surveysAsked << (order ? order->LoadedCustomerNo() : s("<no order window>"));
        });
    }
    void TearDown() override
    {
        // The opener captures `this`, so it has to be gone before the fixture is; the registry
        // would otherwise keep a pointer to a destroyed test.
        unregisterOpener(s("TmyddcForm"));
        PickupTest::TearDown();
    }
    QStringList surveysAsked;  // the order of each survey asked for

    // Opens the window through its key, as the main window does; `work` runs while it is on screen.
    template <class Form>
    void inWindow(const QString& key, const std::function<void(Form*)>& work)
    {
        // The callback has to be registered before the window opens, because the work is done
        // inside the openTarget() call. Checks placed after inWindow() therefore see what the
        // closed window left behind.
        onWindow<Form>(work);
        openTarget(key, nullptr);
    }
    // The same for a window that the one on screen opens.
    template <class Form>
    void onWindow(const std::function<void(Form*)>& work)
    {
        // Callbacks are keyed by the bare class name, so pelm::TwwcjcxForm is cut to TwwcjcxForm.
        // ui.modalsShown records the qualified name.
        const QString cls = QString::fromLatin1(Form::staticMetaObject.className()).section(QStringLiteral("::"), -1);
        ui.onModal[cls] = [work](QDialog* d) {
            d->show();
            // Mouse positions, focus and isVisible() need a window that is really on screen and
            // laid out, hence the wait before the work starts.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
            work(static_cast<Form*>(d));
            // The work may have closed the dialog by one of its buttons. If not, it is closed
            // here, so that what the window does on closing, such as releasing its data sets, has
            // happened before the test goes on.
            if (d->isVisible())
                d->close();
            return d->result();
        };
    }

    static void choose(QComboBox* box, const QString& text)
    {
        const int i = box->findText(text, Qt::MatchExactly);
        // A fatal assertion leaves this helper but not the calling test, which goes on with the
        // old choice and reports further failures.
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        // Qt emits activated() for a choice by the user but not for setCurrentIndex(), so it is
        // sent by hand to reach slots connected to it.
        emit box->activated(i);
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static int columnOf(QTableView* grid, const QString& title)
    {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->model()->headerData(c, Qt::Horizontal).toString() == title)
                return c;
        // -1 leads to an invalid index: clickCell() stops on it, while cell() gives an empty text.
        return -1;
    }
    static void clickCell(QTableView* grid, int row, const QString& title)
    {
        const QModelIndex index = grid->model()->index(row, columnOf(grid, title));
        ASSERT_TRUE(index.isValid()) << title.toStdString();
        // A cell outside the visible part has no place in the viewport to click on, so it is
        // scrolled in first and its centre is checked. The click goes to the viewport because that
        // is the widget in which a table view receives the mouse.
        grid->scrollTo(index);
        const QRect cell = grid->visualRect(index);
        ASSERT_TRUE(grid->viewport()->rect().contains(cell.center()));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 3, cell.center().y()));
    }
    static QString cell(QTableView* grid, int row, const QString& title)
    {
        const QModelIndex index = grid->model()->index(row, columnOf(grid, title));
        // A column that offers a check state is shown as ✓ or ·, even when it has display text
        // too; other columns give their text. A missing cell reads as empty.
        const QVariant check = index.data(Qt::CheckStateRole);
        return check.isValid() ? (check.toInt() == Qt::Checked ? s("✓") : s("·")) : index.data().toString();
    }
    static QStringList column(QTableView* grid, const QString& title)
    {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << cell(grid, r, title);
        return out;
    }
    static void load(QLineEdit* card, const QString& text)
    {
        // Meant for a window without an order: a loaded card makes the field read-only, and in
        // post-production it opens again after a save.
        card->clear();
        typeText(card, text);
        pressEnter(card);
    }
};

// ---------------------------------------------------------------- post-production

class PostProductionWindow : public PickupWindows {
protected:
    void SetUp() override
    {
        PickupWindows::SetUp();
        // 选片 is true because the unfinished goods window lists orders with that flag. 二次制单 is the
        // name that later appears as 门市人员 on the sale.
        addOrder(s("KH1"), s("C1"), {{s("男宾姓名"), s("张伟")}, {s("女宾姓名"), s("李娜")}, {s("二次制单"), s("王芳")},
                                     {s("选片"), true}, {s("选片时间"), s("2026-06-01")}, {s("结婚日期"), s("2026-10-01")},
                                     {s("取件时间"), s("2026-07-10")}, {s("套系名称"), s("浪漫套系")}, {s("套系张数"), 30},
                                     {s("欠款"), 500}});
        // The stock of 2 is less than the 3 albums ordered, and the second article is a virtual
        // one. The two show how issuing treats stock: 2 - 3 = -1 for the first, no change for the
        // second.
        addGoods(s("XC01"), s("水晶相册"), 600, true, 2);
        addGoods(s("YP01"), s("精修底片"), 20, false, 5);
        album = addPackageLine(s("KH1"), s("水晶相册"), 3, s("XC01"));
        // 已离职 is not among the staff added in SetUp(), so the completion dialog cannot preselect
        // this person.
        prints = addPackageLine(s("KH1"), s("精修底片"), 1, s("YP01"), {{s("负责人"), s("已离职")}});
        addExtraLine(s("KH1"), s("加洗"), 4, s("YP01"));
    }
    // The completion dialog as the counter fills it.
    void answerCompletion(const QString& state, const QString& staff)
    {
        ui.onModal[s("TzcwcqkForm")] = [state, staff](QDialog* d) {
            auto* z = static_cast<TzcwcqkForm*>(d);
            choose(z->ComboBox1, state);
            // With an empty staff the dialog keeps the person it proposes.
            if (!staff.isEmpty())
                choose(z->ComboBox2, staff);
            click(z->BitBtn1);
            return z->result();
        };
    }
    qint64 album = 0, prints = 0;
};

TEST_F(PostProductionWindow, ALineMarkedFinishedAndSavedIsIssuedAndTheWindowEmptied)
{
    inWindow<ThqForm>(s("ThqForm"), [&](ThqForm* hq) {
        EXPECT_FALSE(hq->Edit1->isReadOnly());
        // The blanks around the card are typed on purpose: the order has to be found without them.
        load(hq->Edit1, s(" C1 "));
        EXPECT_TRUE(hq->Edit1->isReadOnly());
        EXPECT_EQ(hq->Edit9->text(), s("KH1"));
        EXPECT_EQ(hq->Edit3->text(), s("张伟"));
        EXPECT_EQ(hq->Edit7->text(), QString());  // 选片张数 0 shows empty
        EXPECT_EQ(hq->Edit6->text(), s("30"));
        EXPECT_EQ(hq->DateEdit4->text(), s("2026-06-01"));
        EXPECT_EQ(hq->CurrencyEdit1->text(), s("500.00"));
        EXPECT_EQ(column(hq->DBGrid1, s("商品名称")), QStringList({s("水晶相册"), s("精修底片")}));

        // The line whose employee left opens with nothing chosen; 已完成 then needs one.
        ui.onModal[s("TzcwcqkForm")] = [](QDialog* d) {
            auto* z = static_cast<TzcwcqkForm*>(d);
            EXPECT_EQ(z->ComboBox1->currentText(), s("未完成"));
            // The stored name is not in the list, so nothing is selected; showing another employee
            // instead would credit the wrong person.
            EXPECT_EQ(z->ComboBox2->currentIndex(), -1);
            EXPECT_EQ(z->CompletionTarget, 1);
            choose(z->ComboBox1, s("已完成"));
            EXPECT_EQ(z->DateEdit1->text(), s("2026-06-15"));
            // Clicked twice: the first click is refused because a finished line needs a person,
            // and the dialog stays open so that the choice can be made and confirmed.
            click(z->BitBtn1);
            choose(z->ComboBox2, s("李工"));
            click(z->BitBtn1);
            return z->result();
        };
        clickCell(hq->DBGrid1, 1, s("商品名称"));
        // This is the refusal from inside the dialog; the confirmed second click adds no message
        // of its own.
        EXPECT_EQ(ui.lastText(), s("负责人不能为空！"));
        answerCompletion(s("已完成"), s("李工"));
        // A click on the quantity column opens the dialog just as one on the name does.
        clickCell(hq->DBGrid1, 0, s("数量"));
        EXPECT_EQ(column(hq->DBGrid1, s("已完成")), QStringList({s("✓"), s("✓")}));
        EXPECT_EQ(column(hq->DBGrid1, s("负责人")), QStringList({s("李工"), s("李工")}));

        // The one scripted reply declines the question, so nothing is issued and the window keeps
        // its lines. The next click, with no reply left in the list, goes through.
        ui.answers = {false};
        click(hq->BitBtn2);
        EXPECT_EQ(ui.lastText(), s("保存后\"已完成\"商品将进行出库操作且不能恢复，确定保存吗？"));
        EXPECT_EQ(rows(s("销售单明细")), 0);
        click(hq->BitBtn2);
        EXPECT_EQ(ui.lastText(), s("后期制作保存成功！"));
        // After a successful save the window is emptied and the card field opened for the next
        // customer, which also keeps the same lines from being saved twice.
        EXPECT_EQ(hq->Edit9->text(), QString());
        EXPECT_FALSE(hq->Edit1->isReadOnly());
        EXPECT_EQ(hq->DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(hq->DBGrid2->model()->rowCount(), 0);
    });
    // Two sales for the two finished package lines; the extra line was not marked and is not
    // issued, though it uses the same article as the prints.
    ASSERT_EQ(rows(s("销售单明细")), 2);
    const Record sale = row(s("select * from [销售单明细] where [商品编号]='XC01'"));
    EXPECT_EQ(sale.text(s("销售途径")), s("摄影套系商品"));
    EXPECT_EQ(sale.money(s("单价")), yuan(600));
    // 600 yuan a piece times the 3 ordered.
    EXPECT_EQ(sale.money(s("总金额")), yuan(1800));
    EXPECT_EQ(sale.text(s("门市人员")), s("王芳"));
    EXPECT_EQ(sale.text(s("客户姓名")), s("张伟"));
    // Stock may fall below zero: issuing goes ahead although 3 are taken from 2.
    EXPECT_EQ(number(s("select [数量] from [商品信息] where [商品编号]='XC01'")), -1);
    EXPECT_EQ(number(s("select [数量] from [商品信息] where [商品编号]='YP01'")), 5);
    EXPECT_TRUE(line(s("摄影套系商品"), album).boolean(s("制作完成")));

    // Reloaded: the issued line can no longer be opened.
    inWindow<ThqForm>(s("ThqForm"), [&](ThqForm* hq) {
        load(hq->Edit1, s("C1"));
        // The earlier callback is taken out and the record emptied, since opening ThqForm has been
        // recorded as well. What is left in modalsShown is then a completion dialog, and there
        // must be none.
        ui.onModal.erase(s("TzcwcqkForm"));
        ui.modalsShown.clear();
        clickCell(hq->DBGrid1, 0, s("商品名称"));
        EXPECT_EQ(ui.lastText(), s("该商品已出库，不能再进行其它操作！"));
        EXPECT_TRUE(ui.modalsShown.empty());
    });
}

TEST_F(PostProductionWindow, TheVoucherListsTheUnfinishedLinesAsTheWindowHoldsThem)
{
    inWindow<ThqForm>(s("ThqForm"), [&](ThqForm* hq) {
        // Without a loaded order the button ends in a message with the focus on the card field,
        // and no empty voucher is printed.
        click(hq->BitBtn5);
        EXPECT_EQ(ui.lastText(), s("请首先输入会员卡号！"));
        EXPECT_EQ(QApplication::focusWidget(), hq->Edit1);
        EXPECT_TRUE(ui.printouts.empty());

        load(hq->Edit1, s("C1"));
        answerCompletion(s("已完成"), s("李工"));
        // Because this completion is not saved, the voucher tells the two states apart: the table
        // still has the album as unfinished, the window does not.
        clickCell(hq->DBGrid1, 0, s("商品名称"));  // finished in the window, not saved
        click(hq->BitBtn5);
        ASSERT_EQ(ui.printouts.size(), 1u);
        const Printout& v = ui.printouts.back();
        EXPECT_EQ(v.text(s("QRLabel1")), s("示例婚纱摄影取件凭证"));
        EXPECT_EQ(v.text(s("QRLabel3")), s("编号:KH1"));
        EXPECT_EQ(v.text(s("QRLabel14")), s("取件:2026-07-10"));
        EXPECT_EQ(v.text(s("QRLabel19")), s("婚期:2026-10-01"));
        EXPECT_EQ(v.text(s("QRLabel20")), s("精修底片"));
        // The second slot is empty, so the finished album was left out and the prints moved up
        // into the first one.
        EXPECT_EQ(v.text(s("QRLabel22")), QString());
        // For the extra goods, name and quantity are not neighbouring labels: QRLabel52 goes with
        // QRLabel60, unlike QRLabel20 with QRLabel21.
        EXPECT_EQ(v.text(s("QRLabel52")), s("加洗"));
        EXPECT_EQ(v.text(s("QRLabel60")), s("4"));
    });
    // Printing issues nothing; the sale rows come with the save.
    EXPECT_EQ(rows(s("销售单明细")), 0);
}

TEST_F(PostProductionWindow, UnfinishedGoodsOpenFromTheWindowAndTheHubKeyAndExportTheirRows)
{
    // This order has an unfinished line but 选片 is false, so it must appear neither in the grid nor
    // in the exported file.
    addOrder(s("KH2"), s("C2"), {{s("选片"), false}});
    addPackageLine(s("KH2"), s("不列出"), 1);
    QTemporaryDir dir;
    inWindow<ThqForm>(s("ThqForm"), [&](ThqForm* hq) {
        // Registered from inside the outer window, before the click that opens the inner one. Both
        // windows are up while the inner work runs.
        onWindow<TwwcjcxForm>([&](TwwcjcxForm* w) {
            EXPECT_EQ(column(w->DBGrid1, s("商品名称")), QStringList({s("水晶相册"), s("精修底片")}));
            EXPECT_EQ(column(w->DBGrid2, s("商品名称")), QStringList{s("加洗")});
            EXPECT_EQ(w->DBGrid1->columnWidth(0), 60);
            // The path the file dialog will return. The folder is declared outside the windows so
            // that the file can be read after they are closed.
            ui.files = {dir.filePath(s("套系.csv"))};
            click(w->BitBtn1);
            EXPECT_EQ(ui.lastText(), s("导出完毕！"));
        });
        click(hq->BitBtn3);
    });
    EXPECT_EQ(ui.modalsShown.back(), s("pelm::TwwcjcxForm"));
    QFile f(dir.filePath(s("套系.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file starts with the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding. It is cut off before the text is compared, and lines end in CR LF.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString csv = QString::fromUtf8(bytes.mid(3));
    EXPECT_TRUE(csv.startsWith(s("会员编号,客户编号,取件时间,商品名称,数量,男宾姓名,女宾姓名\r\n"))) << csv.toStdString();
    EXPECT_TRUE(csv.contains(s("C1,KH1,2026-07-10,水晶相册,3,张伟,李娜\r\n")));
    EXPECT_FALSE(csv.contains(s("不列出")));
    // The query belongs to the window and must not stay open behind it, or the next opening would
    // meet an old result.
    EXPECT_FALSE(DM().ADODS_wwctxsp.isOpen());  // closed with the window

    // The hub's 后期加工查询 opens the same preparation.
    ui.modalsShown.clear();
    // Opened by its key without a window behind it, it has to run its query itself; two package
    // lines show that it does not depend on the post-production window.
    inWindow<TwwcjcxForm>(s("TwwcjcxForm"), [&](TwwcjcxForm* w) { EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2); });
}

TEST_F(PostProductionWindow, AnotherWindowOpensItOnACard)
{
    // The callback does not type anything: card, number and lines have to be in place when the
    // window comes up.
    ui.onModal[s("ThqForm")] = [](QDialog* d) {
        auto* hq = static_cast<ThqForm*>(d);
        EXPECT_EQ(hq->Edit1->text(), s("C1"));
        EXPECT_TRUE(hq->Edit1->isReadOnly());
        EXPECT_EQ(hq->Edit9->text(), s("KH1"));
        EXPECT_EQ(hq->DBGrid1->model()->rowCount(), 2);
        return QDialog::Rejected;
    };
    // True means that the window was opened, whatever result it was closed with; the callback
    // above returns Rejected.
    EXPECT_TRUE(ThqForm::OpenOnCard(s("C1")));
    ui.modalsShown.clear();
    EXPECT_FALSE(ThqForm::OpenOnCard(s("C404")));
    // The card is looked up before a window is made, so an unknown one ends in the message and
    // nothing is shown.
    EXPECT_EQ(ui.lastText(), s("没有该卡号的客户或者该卡号的\n客户已经完成了整个流程！"));
    EXPECT_TRUE(ui.modalsShown.empty());
}

// ---------------------------------------------------------------- pickup

class PickupWindow : public PickupWindows {
protected:
    void SetUp() override
    {
        PickupWindows::SetUp();
        // 3000 due less 2700 received leaves 300 owed. The ledger rows below, 2000 + 700, agree
        // with the 2700, and the later payment brings the sum to 3000.
        addOrder(s("KH1"), s("C1"), {{s("男宾姓名"), s("张伟")}, {s("女宾姓名"), s("李娜")}, {s("套系名称"), s("浪漫套系")},
                                     {s("二次制单"), s("王芳")}, {s("制单人"), s("小李")}, {s("推荐人员"), s("C9")},
                                     {s("预约时间"), s("2026-05-01")}, {s("拍照时间"), s("2026-05-20")},
                                     {s("应收款"), 3000}, {s("已收款"), 2700}, {s("欠款"), 300}, {s("选片收款"), 700},
                                     {s("拍照"), true}, {s("选片"), true}});
        addShootStaff(s("KH1"));
        addMember(s("C1"), 1000, 100, 80);
        addMember(s("C9"), 0, 5, 5);
        addPayment(s("KH1"), 2000);
        addPayment(s("KH1"), 700, s("选片收款"));
        album = addPackageLine(s("KH1"), s("水晶相册"), 1, {}, {{s("制作完成"), true}});
        // The frame is not finished, so the first visit cannot complete the order. The tests use
        // this to separate saving ticks from closing.
        frame = addPackageLine(s("KH1"), s("相框"), 2, {}, {{s("制作完成"), false}});
        extra = addExtraLine(s("KH1"), s("加洗"), 4, {}, {{s("制作完成"), true}});
    }
    void answerPayment(const QString& amount)
    {
        // Checks what the payment dialog proposes, then confirms it twice. The first click, with
        // nothing chosen, must be refused with the dialog still open.
        ui.onModal[s("TqjbkForm")] = [amount](QDialog* d) {
            auto* bk = static_cast<TqjbkForm*>(d);
            EXPECT_EQ(bk->CurrencyEdit1->text(), s("300.00"));
            EXPECT_EQ(bk->CurrencyEdit2->text(), s("0.00"));
            EXPECT_EQ(bk->DateEdit1->text(), s("2026-06-15"));
            EXPECT_EQ(bk->ComboBox1->currentIndex(), -1);
            EXPECT_EQ(bk->ComboBox2->currentIndex(), -1);
            click(bk->BitBtn1);
            // The field holds 0.00, which has to be cleared so that the typed amount does not mix
            // with it.
            bk->CurrencyEdit2->clear();
            typeText(bk->CurrencyEdit2, amount);
            choose(bk->ComboBox1, s("王芳"));
            choose(bk->ComboBox2, s("二次业绩"));
            click(bk->BitBtn1);
            return bk->result();
        };
    }
    qint64 album = 0, frame = 0, extra = 0;
};

TEST_F(PickupWindow, TheWholePickupThroughTheWindowWithTheReceiptReadBack)
{
    inWindow<TqjForm>(s("TqjForm"), [&](TqjForm* qj) {
        load(qj->Edit1, s(" C1 "));
        EXPECT_TRUE(qj->Edit1->isReadOnly());
        EXPECT_EQ(qj->Edit2->text(), s("KH1"));
        EXPECT_EQ(qj->Label25->text(), s("300.00"));
        // Neither line has been picked up, so both show the test day, the unfinished one included.
        EXPECT_EQ(column(qj->DBGrid1, s("取件日期")), QStringList({s("2026-06-15"), s("2026-06-15")}));

        // Only finished lines can be ticked; other columns do nothing.
        clickCell(qj->DBGrid1, 1, s("取件"));
        EXPECT_EQ(ui.lastText(), s("只有制作完成了的件才能取走！"));
        const size_t said = ui.messages.size();
        // Clicks on columns other than 取件 give no message and change no tick; in particular 制作完成
        // cannot be switched from this window.
        clickCell(qj->DBGrid1, 0, s("制作完成"));
        clickCell(qj->DBGrid1, 0, s("商品名称"));
        EXPECT_EQ(ui.messages.size(), said);
        EXPECT_EQ(column(qj->DBGrid1, s("取件")), QStringList({s("·"), s("·")}));
        clickCell(qj->DBGrid1, 0, s("取件"));
        clickCell(qj->DBGrid2, 0, s("取件"));
        EXPECT_EQ(column(qj->DBGrid1, s("取件")), QStringList({s("✓"), s("·")}));

        // First visit: the owed question, the payment, the receipt; the frame is not ready yet.
        answerPayment(s("300"));
        // One reply for paying now and one for printing the receipt, used in that order.
        ui.answers = {true, true};
        click(qj->BitBtn2);
        // Counted from the end because the refused tick has already left a message. The four are
        // the owed question, the refusal in the payment dialog, the receipt question and the
        // success text.
        EXPECT_EQ(ui.messages[ui.messages.size() - 4].text, s("该客户没有结清欠款，是否现在补交？"));
        EXPECT_EQ(ui.messages[ui.messages.size() - 3].text, s("门市人员不能为空！"));
        EXPECT_EQ(ui.messages[ui.messages.size() - 2].text, s("是否打印收款单？"));
        EXPECT_EQ(ui.lastText(), s("保存成功，别忘记做满意度调查！"));
        // The label follows the payment at once, without the card being loaded again.
        EXPECT_EQ(qj->Label25->text(), s("0.00"));
        ASSERT_EQ(ui.printouts.size(), 1u);
        const Printout& receipt = ui.printouts.back();
        EXPECT_EQ(receipt.text(s("QRLabel1")), s("示例婚纱摄影收款凭证"));
        EXPECT_EQ(receipt.text(s("QRLabel17")), s("套系名称：浪漫套系"));
        EXPECT_EQ(receipt.text(s("QRLabel7")), s("交费项目：取件补款"));
        EXPECT_EQ(receipt.text(s("QRLabel3")), s("女宾姓名：李娜"));
        EXPECT_EQ(receipt.text(s("QRLabel4")), s("男宾姓名：张伟"));
        EXPECT_EQ(receipt.text(s("QRLabel5")), s("卡号：C1"));
        EXPECT_EQ(receipt.text(s("QRLabel6")), s("编号：KH1"));
        EXPECT_EQ(receipt.text(s("QRLabel8")), s("交费金额：300.00"));
        EXPECT_EQ(receipt.text(s("QRLabel9")), s("欠款：0.00"));
        EXPECT_EQ(receipt.text(s("QRLabel10")), s("交费大写：叁佰元整"));
        EXPECT_EQ(receipt.text(s("QRLabel11")), s("服务人员：王芳"));
        EXPECT_EQ(receipt.text(s("QRLabel12")), s("收款日期：2026-06-15"));
        // The receipt names the operator set by the fixture, whereas the staff chosen in the
        // payment dialog goes to QRLabel11.
        EXPECT_EQ(receipt.text(s("QRLabel13")), s("制单人员：超级用户"));
        EXPECT_EQ(receipt.text(s("QRLabel16")), s("打印日期：2026-06-15 10:00:00"));
    });
    const Record pay = row(s("select * from [交款明细] where [交款项目]='取件补款'"));
    EXPECT_EQ(pay.money(s("金额")), yuan(300));
    EXPECT_EQ(pay.text(s("业绩项目")), s("二次业绩"));
    // The order had no 取件收款 before, so the sum equals this one payment; 已收款 goes from 2700 to 3000
    // and the debt from 300 to 0.
    EXPECT_EQ(order(s("KH1")).money(s("取件收款")), yuan(300));
    EXPECT_EQ(order(s("KH1")).money(s("已收款")), yuan(3000));
    EXPECT_EQ(order(s("KH1")).money(s("欠款")), yuan(0));
    EXPECT_TRUE(line(s("摄影套系商品"), album).boolean(s("取件")));
    EXPECT_FALSE(order(s("KH1")).boolean(s("取件")));
    // The payment is on the ledger, but the frame is still to come: no credit until the order
    // closes.
    EXPECT_EQ(member(s("C1")).money(s("消费汇总")), yuan(1000));

    // Second visit: the frame is finished now; ticking the last line closes the order.
    db.dm().update(s("摄影套系商品"), {{s("制作完成"), true}}, {{s("编号"), frame}});
    inWindow<TqjForm>(s("TqjForm"), [&](TqjForm* qj) {
        load(qj->Edit1, s("C1"));
        EXPECT_EQ(qj->Label25->text(), s("0.00"));
        // The tick of the first visit comes back from the table. The extra line was ticked then
        // too, so the frame is the last one open.
        EXPECT_EQ(column(qj->DBGrid1, s("取件")), QStringList({s("✓"), s("·")}));
        clickCell(qj->DBGrid1, 1, s("取件"));
        const size_t asked = ui.messages.size();
        click(qj->BitBtn2);
        EXPECT_EQ(ui.messages.size(), asked + 1);  // nothing owed: no question
        EXPECT_EQ(ui.lastText(), s("保存成功，别忘记做满意度调查！"));
        EXPECT_TRUE(order(s("KH1")).boolean(s("取件")));
        // Credited are the payments of the whole order, 2000 + 700 + 300 = 3000: 1000 becomes
        // 4000. The 300 points lift 100 to 400, 80 to 380 and the referrer's 5 to 305.
        EXPECT_EQ(member(s("C1")).money(s("消费汇总")), yuan(4000));
        EXPECT_EQ(member(s("C1")).real(s("会员积分")), 400);
        EXPECT_EQ(member(s("C1")).real(s("剩余积分")), 380);
        EXPECT_EQ(member(s("C9")).real(s("会员积分")), 305);

        // The window keeps the closed order loaded, so the button can be clicked again. The
        // success text may come back, the credit must not.
        click(qj->BitBtn2);  // again: no balance changes
        EXPECT_EQ(member(s("C1")).money(s("消费汇总")), yuan(4000));
        EXPECT_EQ(member(s("C9")).real(s("剩余积分")), 305);

        // The status of the closed order, and its note.
        db.dm().update(s("摄影流程"), {{s("备注信息"), s("相框加急")}}, {{s("客户编号"), s("KH1")}});
        ui.onModal[s("TqjkhztForm")] = [](QDialog* d) {
            auto* st = static_cast<TqjkhztForm*>(d);
            // The four boxes are ticked from different places: 预约 by addOrder(), 拍照 and 选片 by
            // SetUp(), 取件 by the close a moment ago.
            EXPECT_TRUE(st->CheckBox1->isChecked());
            EXPECT_TRUE(st->CheckBox2->isChecked());
            EXPECT_TRUE(st->CheckBox3->isChecked());
            EXPECT_TRUE(st->CheckBox4->isChecked());
            EXPECT_EQ(st->Memo1->toPlainText(), s("相框加急"));
            st->Memo1->setPlainText(s(" 已全部取走 "));
            click(st->BitBtn1);
            // Saving the note must not accept the dialog. The callback does not show it, so here
            // the second half of the condition decides.
            EXPECT_TRUE(st->isVisible() || st->result() != QDialog::Accepted);
            return st->result();
        };
        click(qj->BitBtn4);
        EXPECT_EQ(ui.lastText(), s("流程备注信息保存成功！"));
    });
    EXPECT_EQ(order(s("KH1")).text(s("备注信息")), s("已全部取走"));
}

TEST_F(PickupWindow, ThePickupDateIsTypedInPlaceAndAnUnreadableOneIsRefused)
{
    inWindow<TqjForm>(s("TqjForm"), [&](TqjForm* qj) {
        load(qj->Edit1, s("C1"));
        // The indexes are taken after the card is loaded; a plain QModelIndex does not outlive a
        // rebuild of the model's rows.
        const QModelIndex date = qj->DBGrid1->model()->index(0, columnOf(qj->DBGrid1, s("取件日期")));
        const QModelIndex name = qj->DBGrid1->model()->index(0, columnOf(qj->DBGrid1, s("商品名称")));
        EXPECT_TRUE(date.flags() & Qt::ItemIsEditable);
        EXPECT_FALSE(name.flags() & Qt::ItemIsEditable);
        // The tick column is closed to editing as well: ticks go through a click, where the
        // finished check is made.
        EXPECT_FALSE(qj->DBGrid1->model()->index(0, columnOf(qj->DBGrid1, s("取件"))).flags() & Qt::ItemIsEditable);

        const auto typeInto = [&](const QString& text) {
            qj->DBGrid1->setFocus();
            qj->DBGrid1->setCurrentIndex(date);
            qj->DBGrid1->edit(date);
            // While a cell is being edited, indexWidget() returns its editor. Null would mean that
            // editing did not start, and the assertion then leaves the lambda.
            auto* editor = qobject_cast<QLineEdit*>(qj->DBGrid1->indexWidget(date));
            ASSERT_NE(editor, nullptr);
            // With the old date selected, the typed text replaces it.
            editor->selectAll();
            typeText(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
            QApplication::processEvents();  // the grid commits the typed text once the key is handled
        };
        typeInto(s("2026-13-40"));
        EXPECT_EQ(ui.lastText(), s("取件日期不是有效的日期，请重新输入！"));
        // A refused date leaves the cell at its former value.
        EXPECT_EQ(cell(qj->DBGrid1, 0, s("取件日期")), s("2026-06-15"));
        // Slashes and a month without a leading zero are accepted but stored in the one form
        // 2026-06-18.
        typeInto(s("2026/6/18"));
        EXPECT_EQ(cell(qj->DBGrid1, 0, s("取件日期")), s("2026-06-18"));
        // Ticking after the date was typed must keep it and not put the test day back; the saved
        // line is checked for that.
        clickCell(qj->DBGrid1, 0, s("取件"));
        // Declines to pay the 300 now. The visit is saved all the same, with the debt left on the
        // order.
        ui.answers = {false};
        click(qj->BitBtn2);
    });
    EXPECT_EQ(line(s("摄影套系商品"), album).text(s("取件日期")), s("2026-06-18"));
    EXPECT_TRUE(rows(s("交款明细"), {{s("交款项目"), s("取件补款")}}) == 0);  // Cancel at the owed question
}

TEST_F(PickupWindow, PrintoutsAndReprintsOfTheLoadedOrder)
{
    db.dm().insert(s("交款明细"), {{s("会员编号"), s("C1")}, {s("客户编号"), s("KH1")}, {s("交款项目"), s("客户退款")},
                                   {s("金额"), -200}, {s("交款时间"), s("2026-06-02")}, {s("门市人员"), s("王芳")}});
    inWindow<TqjForm>(s("TqjForm"), [&](TqjForm* qj) {
        // These buttons need an order and answer with the same message. The finder button BitBtn7
        // is not in the list, because it serves to find one.
        for (QPushButton* b : {qj->BitBtn3, qj->BitBtn9, qj->BitBtn8, qj->BitBtn4, qj->BitBtn5, qj->BitBtn2}) {
            click(b);
            EXPECT_EQ(ui.lastText(), s("请首先输入会员卡号！")) << b->text().toStdString();
        }
        EXPECT_TRUE(ui.printouts.empty());
        load(qj->Edit1, s("C1"));
        // The tick is not saved. It decides what the next voucher lists, while the booking reprint
        // further down shows the album regardless.
        clickCell(qj->DBGrid1, 0, s("取件"));

        click(qj->BitBtn3);
        // Copied rather than referenced, because later clicks add more printouts to the same
        // container.
        const Printout next = ui.printouts.back();
        EXPECT_EQ(next.text(s("QRLabel1")), s("示例婚纱摄影下次取件凭证"));
        EXPECT_EQ(next.text(s("QRLabel11")), s("选样:王芳"));
        EXPECT_EQ(next.text(s("QRLabel14")), s("取件:2026-06-15"));
        // The ticked album is left out. The unfinished frame is listed, as the voucher goes by the
        // tick and not by completion.
        EXPECT_EQ(next.text(s("QRLabel20")), s("相框"));
        EXPECT_EQ(next.text(s("QRLabel22")), QString());
        EXPECT_EQ(next.text(s("QRLabel52")), s("加洗"));

        click(qj->BitBtn9);
        const Printout booking = ui.printouts.back();
        EXPECT_EQ(booking.text(s("QRLabel1")), s("示例婚纱摄影预约凭证"));
        // The sample text stays blank here although the voucher before it, for the same order, had
        // 王芳.
        EXPECT_EQ(booking.text(s("QRLabel11")), s("选样:"));
        EXPECT_EQ(booking.text(s("QRLabel13")), s("预约:2026-05-01"));
        EXPECT_EQ(booking.text(s("QRLabel14")), s("拍照:2026-05-20"));
        EXPECT_EQ(booking.text(s("QRLabel20")), s("水晶相册"));
        EXPECT_EQ(booking.text(s("QRLabel22")), s("相框"));
        EXPECT_EQ(booking.text(s("QRLabel23")), s("2"));

        // The receipt reprint: the refund with its negative amount; the window stays open.
        ui.onModal[s("TbdzdForm")] = [&](QDialog* d) {
            auto* bd = static_cast<TbdzdForm*>(d);
            // Shown explicitly, since the check that printing leaves the window open depends on
            // isVisible().
            d->show();
            // The 2000 and the 700 from SetUp() and the refund inserted above.
            EXPECT_EQ(bd->DBGrid1->model()->rowCount(), 3);
            // Moves the current row of the shared query, and the print button takes the payment
            // from there. Two moves with two clicks give two different receipts.
            EXPECT_TRUE(DM().ADOQ_bdzd.locate(s("交款项目"), s("客户退款")));
            click(bd->SpeedButton1);
            EXPECT_TRUE(bd->isVisible());
            EXPECT_TRUE(DM().ADOQ_bdzd.locate(s("交款项目"), s("选片收款")));
            click(bd->SpeedButton1);
            click(bd->SpeedButton3);
            // The close button also closes the query, which the window shares through DM().
            EXPECT_FALSE(DM().ADOQ_bdzd.isOpen());
            return bd->result();
        };
        const size_t before = ui.printouts.size();
        click(qj->BitBtn8);
        ASSERT_EQ(ui.printouts.size(), before + 2);
        const Printout& refund = ui.printouts[before];
        EXPECT_EQ(refund.text(s("QRLabel7")), s("交费项目：客户退款"));
        EXPECT_EQ(refund.text(s("QRLabel8")), s("交费金额：-200.00"));
        // The 300 owed now, not the amount owed on the day of the refund.
        EXPECT_EQ(refund.text(s("QRLabel9")), s("欠款：300.00"));
        EXPECT_EQ(refund.text(s("QRLabel12")), s("收款日期：2026-06-02"));
        EXPECT_EQ(ui.printouts.back().text(s("QRLabel8")), s("交费金额：700.00"));
    });
}

TEST_F(PickupWindow, TheSurveyAndTheSaveNeedTheShootStaff)
{
    // Takes away what SetUp() stored, to leave the order without its staff row.
    db.dm().remove(s("拍照服务人员"), {{s("客户编号"), s("KH1")}});
    inWindow<TqjForm>(s("TqjForm"), [&](TqjForm* qj) {
        load(qj->Edit1, s("C1"));
        clickCell(qj->DBGrid1, 0, s("取件"));
        click(qj->BitBtn5);
        // The request is passed on even without staff, since the pickup window leaves that
        // question to the survey. The save below is where the row is required.
        EXPECT_EQ(surveysAsked, QStringList{s("KH1")});
        click(qj->BitBtn2);
        EXPECT_EQ(ui.lastText(), s("服务人员是空的，请到拍照流程选择服务人员！"));
    });
    // The tick was set in the window, but the refused save must not have written it.
    EXPECT_FALSE(line(s("摄影套系商品"), album).boolean(s("取件")));
}

TEST_F(PickupWindow, TheFinderLoadsTheChosenOrderAndTheSurveyGradesItsStaff)
{
    addOrder(s("KH2"), s("C2"), {{s("男宾姓名"), s("王强")}, {s("女宾姓名"), s("赵敏")}});
    inWindow<TqjForm>(s("TqjForm"), [&](TqjForm* qj) {
        EXPECT_FALSE(qj->Panel4->isVisible());
        click(qj->BitBtn7);
        EXPECT_TRUE(qj->Panel4->isVisible());
        // Both open orders are listed before a search text is typed; typing filters at once,
        // without Enter.
        EXPECT_EQ(qj->DBGrid3->model()->rowCount(), 2);
        typeText(qj->Edit16, s("李娜"));
        EXPECT_EQ(qj->DBGrid3->model()->rowCount(), 1);
        // Takes the remaining row and loads its order as if the card had been typed, down to the
        // locked card field.
        click(qj->BitBtn13);
        EXPECT_FALSE(qj->Panel4->isVisible());
        EXPECT_EQ(qj->Edit1->text(), s("C1"));
        EXPECT_TRUE(qj->Edit1->isReadOnly());
        EXPECT_EQ(qj->Edit2->text(), s("KH1"));
        // The finder's query is released when the panel is hidden, not when the window closes.
        EXPECT_FALSE(DM().ADODS_wqjkh.isOpen());

        click(qj->BitBtn5);
        // The survey gets the order found through the panel, so loading that way sets the same
        // state as typing a card.
        EXPECT_EQ(surveysAsked, QStringList{s("KH1")});
    });
}

TEST_F(PickupWindow, TheCalendarOpensItOnACardWithTheFinderHidden)
{
    ui.onModal[s("TqjForm")] = [](QDialog* d) {
        auto* qj = static_cast<TqjForm*>(d);
        EXPECT_EQ(qj->Edit1->text(), s("C1"));
        EXPECT_TRUE(qj->Edit1->isReadOnly());
        EXPECT_EQ(qj->Edit2->text(), s("KH1"));
        // Opening by card has to do all that entering it does: the debt, both lines and the grid
        // layout are ready before the window is seen.
        EXPECT_EQ(qj->Label25->text(), s("300.00"));
        EXPECT_EQ(qj->DBGrid1->model()->rowCount(), 2);
        EXPECT_EQ(qj->DBGrid1->columnWidth(1), 85);
        EXPECT_TRUE(qj->DBGrid1->isColumnHidden(0));
        EXPECT_FALSE(qj->Panel4->isVisible());
        return QDialog::Rejected;
    };
    EXPECT_TRUE(TqjForm::OpenOnCard(s("C1")));
    // A closed order is no longer found by its card, and the refusal has the same text as for an
    // unknown card.
    db.dm().update(s("摄影流程"), {{s("取件"), true}}, {{s("客户编号"), s("KH1")}});
    // The first opening is on record, so the list is emptied for the check that no second window
    // came up.
    ui.modalsShown.clear();
    EXPECT_FALSE(TqjForm::OpenOnCard(s("C1")));
    EXPECT_EQ(ui.lastText(), s("没有该卡号的客户或者该卡号的\n客户已经完成了整个流程！"));
    EXPECT_TRUE(ui.modalsShown.empty());
}

} // namespace
} // namespace pelm::test
