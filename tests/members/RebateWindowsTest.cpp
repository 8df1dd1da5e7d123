/*
 * Drives the points window, the rebate window and the goods-entry dialog end to end against a test
 * database, from opening the member list to a saved, failed or abandoned rebate. Control is
 * nested: a hook in ui.onModal runs when a window opens modally, and the test body works inside
 * that hook until the window closes. Each hook, queued answer and dataset position must therefore
 * be in place before the click that needs it. Basket, goods and members are shared through the
 * DM() datasets, so a helper first moves a dataset to the wanted row and then triggers the window.
 * After the windows have closed, the tests read the tables directly to see what was stored.
 */
#include "DhsptjForm.h"
#include "EntryKit.h"
#include "HyflForm.h"
#include "JfflForm.h"
#include "MembersFixture.h"
#include "MembersWindows.h"
#include "PhotoForm.h"
#include "TypeText.h"
#include "WidgetReads.h"
#include "WindowRegistry.h"
#include "XgspForm.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

namespace pelm::test {
namespace {

// The points window and the rebate window driven as the counter uses them, the goods-entry dialog
// answered by the test.
class RebateWindows : public MembersTest {
protected:
    // Seeds the figures the tests calculate with: SW01 costs 5 points with 1 in stock, SW02 costs
    // 60 with 3, and the service XN01 costs 40 with none. V100 has 100 points left and V200 has
    // 10.
    void SetUp() override
    {
        MembersTest::SetUp();
        RegisterMembersWindows();
        addStaff(QStringLiteral("王芳"));
        addStaff(QStringLiteral("赵敏"));
        addGoods(QStringLiteral("SW01"), QStringLiteral("水晶相框"), 5, 1, QStringLiteral("实物商品"), QStringLiteral("相框"));
        addGoods(QStringLiteral("SW02"), QStringLiteral("婚纱挂历"), 60, 3, QStringLiteral("实物商品"), QStringLiteral("挂历"));
        addGoods(QStringLiteral("XN01"), QStringLiteral("精修照片"), 40, 0, QStringLiteral("虚拟商品"), QStringLiteral("后期"));
        // The rows tie each category to a kind of goods. The category boxes are checked against
        // them: 相框 and 挂历 belong to the physical goods, 后期 to the virtual ones.
        db.exec(QStringLiteral("insert into [商品类型] ([商品类型],[商品属性]) values ('相框','实物商品'), ('后期','虚拟商品'), "
                               "('挂历','实物商品')"));
        // The three numbers are points earned, points already spent on rebates and points left, so
        // a fresh member has the first and last equal.
        addMember(QStringLiteral("V100"), QStringLiteral("张伟"), QStringLiteral("李娜"), 100, 0, 100);
        addMember(QStringLiteral("V200"), QStringLiteral("王强"), QStringLiteral("赵敏敏"), 10, 0, 10);
        CurrentOperator = QStringLiteral("前台小王");  // no rights rows: every check passes
    }
    // Undoes SetUp in reverse: the windows go first, then the fixture they were built on.
    void TearDown() override
    {
        destroyWindows();
        MembersTest::TearDown();
    }
    // The points window from its menu opener; `work` runs while it is on screen.
    void inPointsWindow(const std::function<void(TjfflForm*)>& work)
    {
        bool shown = false;
        // The hook stands in for the modal loop. It shows the window itself and lets pending
        // events run, so that work meets a window that is really visible.
        ui.onModal["TjfflForm"] = [&](QDialog* d) {
            shown = true;
            d->show();
            QApplication::processEvents();
            work(static_cast<TjfflForm*>(d));
            // work may already have closed the window through one of its buttons; otherwise it is
            // closed here, so that its closing code runs before openTarget returns.
            if (d->isVisible())
                d->close();
            return d->result();
        };
        openTarget(QStringLiteral("TjfflForm"), nullptr);
        // Without this check a window that never opened would skip work, and the test would pass
        // without checking anything.
        EXPECT_TRUE(shown);
    }
    // "会员返利" for the member of that card; `work` runs in the rebate window.
    void inRebateWindow(TjfflForm* points, const QString& card, const std::function<void(ThyflForm*)>& work)
    {
        // The rebate is for the current row of the member dataset, so the card is located before
        // the button is clicked. A failed ASSERT here leaves only this helper, not the calling
        // test.
        ASSERT_TRUE(DM().ADODS_gbxx.locate(QStringLiteral("会员卡号"), card));
        ui.onModal["ThyflForm"] = [&](QDialog* d) {
            d->show();
            QApplication::processEvents();
            work(static_cast<ThyflForm*>(d));
            if (d->isVisible())
                d->close();
            return d->result();
        };
        points->BitBtn4->click();
        // The hook holds references to this call's arguments, so it must not outlive the call.
        ui.onModal.erase("ThyflForm");
    }
    // Double-clicks the goods in its list and answers the goods-entry dialog with quantity and staff.
    void addLine(ThyflForm* w, const QString& code, int quantity, const QString& staff = QStringLiteral("王芳"))
    {
        // The code prefix picks both the dataset and the grid: SW goods are in ADODS_swsp behind
        // DBGrid3, the others in ADODS_xnsp behind DBGrid2.
        const bool physical = code.startsWith(QStringLiteral("SW"));
        DataSet& goods = physical ? DM().ADODS_swsp : DM().ADODS_xnsp;
        ASSERT_TRUE(goods.locate(QStringLiteral("编号"), code)) << code.toStdString();
        ui.onModal["TxgspForm"] = [&](QDialog* d) {
            auto* e = static_cast<TxgspForm*>(d);
            EXPECT_EQ(e->GoodsEntryMode, 4);
            // The dialog must name the goods on the dataset's current row, which ties the
            // double-click to the locate above.
            EXPECT_EQ(e->Label7->text(), goods.current().text(QStringLiteral("商品名称")));
            EXPECT_TRUE(e->ComboBox1->isVisibleTo(e));
            EXPECT_EQ(e->ComboBox1->currentIndex(), -1) << "nobody chosen";
            e->Edit1->setText(QString::number(quantity));
            e->ComboBox1->setCurrentIndex(e->ComboBox1->findText(staff));
            e->BitBtn1->click();
            return e->result();
        };
        if (physical)
            w->DBGrid3DblClick();
        else
            w->DBGrid2DblClick();
        // Erased because the hook refers to this call's quantity and staff; the next line installs
        // its own.
        ui.onModal.erase("TxgspForm");
    }
};

TEST_F(RebateWindows, SavingTwoLinesOfOneGoodsLogsSellsTakesOutOfStockAndSpendsThePoints)
{
    inPointsWindow([this](TjfflForm* points) {
        EXPECT_EQ(column(points->DBGrid1, QStringLiteral("剩余积分")), (QStringList{QStringLiteral("100.00"), QStringLiteral("10.00")}));
        inRebateWindow(points, QStringLiteral("V100"), [this](ThyflForm* w) {
            EXPECT_EQ(w->Edit1->text(), QStringLiteral("V100"));
            EXPECT_EQ(w->Edit2->text(), QStringLiteral("李娜"));
            EXPECT_EQ(w->Edit3->text(), QStringLiteral("张伟"));
            EXPECT_EQ(w->Edit7->text(), QStringLiteral("100.00"));
            w->PageControl1->setCurrentIndex(1);
            // Two lines of the same goods with different staff: they must stay separate in the
            // basket and not be merged into one line of 5.
            addLine(w, QStringLiteral("SW01"), 2);
            addLine(w, QStringLiteral("SW01"), 3, QStringLiteral("赵敏"));
            // 2 × 5 + 3 × 5 = 25 points spent, which leaves 100 - 25 = 75.
            EXPECT_EQ(w->Edit6->text(), QStringLiteral("25.00"));
            EXPECT_EQ(w->Edit8->text(), QStringLiteral("75.00"));
            EXPECT_EQ(column(w->DBGrid1, QStringLiteral("数量")), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
            // The answer is queued before the click because the question is asked, and answered,
            // while click() is still running.
            ui.answers.push_back(true);
            w->BitBtn1->click();
            EXPECT_EQ(ui.messages.back().text, QStringLiteral("确认保存返利商品吗？"));
            EXPECT_TRUE(ui.messages.back().question);
            EXPECT_FALSE(w->isVisible()) << "a saved rebate closes the window";
        });
        // The list shows the member's new points at once.
        EXPECT_EQ(column(points->DBGrid1, QStringLiteral("积分返利")).value(0), QStringLiteral("25.00"));
        // Row 0 is V100. It is read while the points window is still open, so the list must have
        // been refreshed without a new query from the user.
        EXPECT_EQ(column(points->DBGrid1, QStringLiteral("剩余积分")).value(0), QStringLiteral("75.00"));
    });
    // Stock was 1 and 5 went out, giving -4: a rebate may take stock below zero.
    EXPECT_EQ(stock(QStringLiteral("SW01")), -4);
    EXPECT_EQ(memberValue("V100", "积分返利"), 25);
    EXPECT_EQ(memberValue("V100", "剩余积分"), 75);
    // The points earned stay at 100; only the spent and the remaining figures move.
    EXPECT_EQ(memberValue("V100", "会员积分"), 100);
    const auto log = db.dm().allOf(QStringLiteral("select * from [兑换商品记录] order by rowid"));
    ASSERT_EQ(log.size(), 2u);
    // Each log row keeps the staff member chosen for its own line, so the second line has 赵敏 and
    // not the first line's 王芳.
    EXPECT_EQ(log[1].text("服务人员"), QStringLiteral("赵敏"));
    EXPECT_EQ(log[1].text("会员卡号"), QStringLiteral("V100"));
    const auto ledger = db.dm().allOf(QStringLiteral("select * from [销售单明细] order by rowid"));
    ASSERT_EQ(ledger.size(), 2u);
    // Amounts are per line: 2 × 5 = 10.00 and 3 × 5 = 15.00.
    EXPECT_EQ(ledger[0].text("总金额"), QStringLiteral("10.00"));
    EXPECT_EQ(ledger[1].text("总金额"), QStringLiteral("15.00"));
    // Every ledger row carries the rebate as its sales channel and has no customer number. The
    // counter clerk is the current operator, not the staff member picked in the dialog.
    for (const Record& r : ledger) {
        EXPECT_EQ(r.text("销售途径"), QStringLiteral("会员返利"));
        EXPECT_EQ(r.text("客户编号"), QString());
        EXPECT_EQ(r.text("门市人员"), QStringLiteral("前台小王"));
        EXPECT_EQ(r.text("客户姓名"), QStringLiteral("张伟"));
    }
    // Both windows are closed by now, and the datasets they worked on must be closed with them.
    for (DataSet* ds : {&DM().ADODS_gbxx, &DM().ADODS_tmphyfl, &DM().ADODS_swsp, &DM().ADODS_xnsp})
        EXPECT_FALSE(ds->isOpen()) << ds->name().toStdString();
}

TEST_F(RebateWindows, AFailedSaveWritesNothingAndKeepsTheWindowWithItsBasket)
{
    // The trigger lets the first ledger row in and aborts the second. The save thus fails halfway,
    // after some rows have been written, which is what makes the zero counts below meaningful.
    db.exec(QStringLiteral("create trigger [fail_second] before insert on [销售单明细] "
                           "when (select count(*) from [销售单明细]) >= 1 begin select raise(abort, 'disk full'); end"));
    inPointsWindow([this](TjfflForm* points) {
        inRebateWindow(points, QStringLiteral("V100"), [this](ThyflForm* w) {
            addLine(w, QStringLiteral("SW01"), 2);
            addLine(w, QStringLiteral("SW01"), 3);
            ui.answers.push_back(true);
            w->BitBtn1->click();
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(ui.messages.back().icon, Icon::Error);
            // The basket and the points shown must survive the failure, so the counter can try
            // again without entering the goods anew.
            EXPECT_EQ(DM().ADODS_tmphyfl.recordCount(), 2);
            EXPECT_EQ(w->Edit8->text(), QStringLiteral("75.00"));
            // The first line had already been inserted when the second failed, so zero rows in
            // both tables means the whole save was rolled back. Stock and points must likewise be
            // at their starting values.
            EXPECT_EQ(count(QStringLiteral("兑换商品记录")), 0);
            EXPECT_EQ(count(QStringLiteral("销售单明细")), 0);
            EXPECT_EQ(stock(QStringLiteral("SW01")), 1);
            EXPECT_EQ(memberValue("V100", "剩余积分"), 100);

            // Cancelling the question writes nothing either.
            db.exec(QStringLiteral("drop trigger [fail_second]"));
            // With the trigger dropped a save could now succeed, so the answer "no" is the only
            // thing that holds it back.
            ui.answers.push_back(false);
            w->BitBtn1->click();
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(count(QStringLiteral("兑换商品记录")), 0);
        });
    });
    EXPECT_EQ(memberValue("V100", "积分返利"), 0);
    EXPECT_EQ(memberValue("V100", "剩余积分"), 100);
}

TEST_F(RebateWindows, EachLineIsMeasuredAgainstThePointsLeftAndRemovingGivesThemBack)
{
    inPointsWindow([this](TjfflForm* points) {
        inRebateWindow(points, QStringLiteral("V100"), [this](ThyflForm* w) {
            // 60 of the 100 points are used, so the next line is measured against 40 and not
            // against the member's stored 100.
            addLine(w, QStringLiteral("SW02"), 1);
            EXPECT_EQ(w->Edit6->text(), QStringLiteral("60.00"));
            EXPECT_EQ(w->Edit8->text(), QStringLiteral("40.00"));

            // 41 points of a service: refused in the dialog, which stays open.
            ASSERT_TRUE(DM().ADODS_xnsp.locate(QStringLiteral("编号"), QStringLiteral("XN01")));
            // A staff member is chosen here so that the price is the only reason to refuse: 41 is
            // more than the 40 left, though less than the stored 100.
            ui.onModal["TxgspForm"] = [this](QDialog* d) {
                auto* e = static_cast<TxgspForm*>(d);
                e->ComboBox1->setCurrentIndex(0);
                e->CurrencyEdit1->setValue(Money::fromYuan(41));
                e->BitBtn1->click();
                EXPECT_EQ(ui.lastText(), QStringLiteral("会员剩余积分不足，不能兑换！"));
                EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
                EXPECT_NE(e->result(), QDialog::Accepted);
                return QDialog::Rejected;
            };
            w->DBGrid2DblClick();
            EXPECT_EQ(w->Edit8->text(), QStringLiteral("40.00"));
            EXPECT_EQ(DM().ADODS_tmphyfl.recordCount(), 1);

            // Without a staff member nothing goes in.
            ui.onModal["TxgspForm"] = [this](QDialog* d) {
                // The staff box starts with nobody chosen, so clicking at once meets the
                // missing-staff check.
                static_cast<TxgspForm*>(d)->BitBtn1->click();
                EXPECT_EQ(ui.lastText(), QStringLiteral("请选择服务人员！"));
                return QDialog::Rejected;
            };
            w->DBGrid2DblClick();
            EXPECT_EQ(DM().ADODS_tmphyfl.recordCount(), 1);

            // A price equal to the points left is accepted; 40 - 40 leaves 0.00.
            addLine(w, QStringLiteral("XN01"), 1);  // exactly the 40 left
            EXPECT_EQ(w->Edit8->text(), QStringLiteral("0.00"));
            EXPECT_EQ(w->Edit6->text(), QStringLiteral("100.00"));
            ASSERT_TRUE(DM().ADODS_tmphyfl.locate(QStringLiteral("编号"), QStringLiteral("XN01")));
            // The menu action removes the basket's current row, hence the locate before it. The
            // service's 40 points come back: 100 - 40 = 60 used and 40 left.
            w->N1->trigger();
            EXPECT_EQ(w->Edit8->text(), QStringLiteral("40.00"));
            EXPECT_EQ(w->Edit6->text(), QStringLiteral("60.00"));
            EXPECT_EQ(DM().ADODS_tmphyfl.recordCount(), 1);

            // Closing without saving leaves the database as it was.
            w->BitBtn3->click();
        });
    });
    EXPECT_EQ(memberValue("V100", "剩余积分"), 100);
    EXPECT_EQ(count(QStringLiteral("兑换商品记录")), 0);
}

TEST_F(RebateWindows, CategoriesSearchesPhotosAndTheVoucher)
{
    // The voucher's dates and the month the statistics open on both come from the clock, so it is
    // pinned to 5 March 2024.
    ui.pinClock(QDateTime(QDate(2024, 3, 5), QTime(11, 0, 0)));
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("v200.png"));
    QImage image(QSize(160, 200), QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    image.save(photo);
    db.dm().exec(QStringLiteral("update [贵宾信息] set [照片]=:p where [会员卡号]='V200'"), {{"p", photo}});
    // A leftover basket row, put there so that the empty basket below proves the table is cleared
    // on opening.
    db.exec(QStringLiteral("insert into [临时会员返利] ([编号],[商品名称]) values ('OLD','上次的篮子')"));

    inPointsWindow([&](TjfflForm* points) {
        EXPECT_TRUE(points->Image2->pixmap().isNull()) << "V100 has no picture";
        typeText(points->Edit1, QStringLiteral("赵敏敏"));
        points->BitBtn1->click();
        EXPECT_EQ(column(points->DBGrid1, QStringLiteral("会员卡号")), QStringList{QStringLiteral("V200")}) << "a bride's name finds her";
        EXPECT_EQ(points->PhotoPath, photo);
        EXPECT_FALSE(points->Image2->pixmap().isNull());
        QSize viewed;
        ui.onModal["TphotoForm"] = [&viewed](QDialog* d) {
            // The enlarged view must show the picture at its own 160 × 200 pixels, not at the size
            // of the small preview.
            viewed = static_cast<TphotoForm*>(d)->Image1->pixmap().size();
            return QDialog::Rejected;
        };
        points->Image2DblClick();
        EXPECT_EQ(viewed, QSize(160, 200));
        // An empty search brings back both members. The current row is V100 again, so the preview
        // must be cleared and not keep V200's picture.
        points->Edit1->clear();
        points->BitBtn1->click();
        EXPECT_EQ(column(points->DBGrid1, QStringLiteral("会员卡号")).size(), 2);
        EXPECT_TRUE(points->Image2->pixmap().isNull());

        inRebateWindow(points, QStringLiteral("V200"), [this](ThyflForm* w) {
            EXPECT_EQ(w->PageControl1->currentIndex(), 0);
            EXPECT_EQ(DM().ADODS_tmphyfl.recordCount(), 0) << "the basket is emptied for each rebate";
            QStringList cats;
            for (int i = 0; i < w->ComboBox2->count(); ++i)
                cats << w->ComboBox2->itemText(i);
            EXPECT_EQ(cats, (QStringList{QStringLiteral("所有实物商品"), QStringLiteral("相框"), QStringLiteral("挂历")}));
            EXPECT_EQ(w->ComboBox1->itemText(0), QStringLiteral("所有虚拟商品"));
            w->ComboBox2->setCurrentIndex(2);
            // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so
            // the test emits it to make the window filter its list.
            emit w->ComboBox2->activated(2);
            EXPECT_EQ(column(w->DBGrid3, QStringLiteral("编号")), QStringList{QStringLiteral("SW02")});
            w->ComboBox2->setCurrentIndex(0);
            emit w->ComboBox2->activated(0);
            EXPECT_EQ(column(w->DBGrid3, QStringLiteral("编号")).size(), 2);
            EXPECT_EQ(column(w->DBGrid3, QStringLiteral("销售价")).value(1), QStringLiteral("60.00"));

            addLine(w, QStringLiteral("SW01"), 1);
            w->BitBtn2->click();
            const Printout& v = ui.printouts.back();
            // V200 starts with 10 points and one SW01 costs 5, so the voucher shows 5.00 spent and
            // 5.00 left although nothing has been saved yet.
            EXPECT_EQ(v.text(QStringLiteral("QRLabel1")), QStringLiteral("示例婚纱摄影积分返利凭证"));
            EXPECT_EQ(v.text(QStringLiteral("QRLabel6")), QStringLiteral("积分返利:5.00"));
            EXPECT_EQ(v.text(QStringLiteral("QRLabel8")), QStringLiteral("剩余积分:5.00"));
            EXPECT_EQ(v.text(QStringLiteral("QRLabel7")), QStringLiteral("返利日期:24-03-05"));
            EXPECT_EQ(v.text(QStringLiteral("QRLabel12")), QStringLiteral("打印日期：2024-03-05"));
            EXPECT_EQ(v.pageMm, QSizeF(190, 93));
            EXPECT_EQ(v.bandRows().size(), 1u);
            EXPECT_EQ(count(QStringLiteral("兑换商品记录")), 0) << "printing saves nothing";
        });

        // 返利统计 opens the statistics on the current month.
        ui.onModal["TdhsptjForm"] = [](QDialog* d) {
            // The clock stands at 5 March, so the start date must be the first of that month.
            EXPECT_EQ(static_cast<TdhsptjForm*>(d)->DateEdit1->text(), QStringLiteral("2024-03-01"));
            return QDialog::Rejected;
        };
        points->BitBtn5->click();
        // The list of shown windows has the full class name with its namespace, while the onModal
        // keys use the bare name.
        EXPECT_EQ(ui.modalsShown.back(), QStringLiteral("pelm::TdhsptjForm"));
    });
}

TEST_F(RebateWindows, AnEmptyListDoesNothing)
{
    // The members are deleted before the window opens, so it has no current row for the buttons to
    // act on.
    db.exec(QStringLiteral("delete from [贵宾信息]"));
    inPointsWindow([this](TjfflForm* points) {
        points->BitBtn4->click();
        points->DBGrid1CellClick();
        points->Image2DblClick();
        // The one window counted is the points window itself: neither the rebate window nor the
        // photo view may open, and no message may appear.
        EXPECT_EQ(ui.modalsShown.size(), 1u);
        EXPECT_TRUE(ui.messages.empty());
    });
}

} // namespace
} // namespace pelm::test
