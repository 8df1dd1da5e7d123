/*
 * Operates the member windows the way a user does: each test seeds the database, opens a window,
 * types and clicks in it, and checks messages, focus, grids and stored rows. The steps run inside
 * a callback registered for the window's class, because the call that opens a modal window returns
 * only when it is closed. Some expectations therefore stand inside the callback, while the window
 * is up, and others after it, where closed datasets and final table contents are checked.
 * Messages, questions, file choices and printouts go through the scripted ui, which records them
 * or answers from queues.
 */
#include "CardChange.h"
#include "DhsptjForm.h"
#include "EntryKit.h"
#include "GbtjForm.h"
#include "GbzlglForm.h"
#include "HykhxgForm.h"
#include "MemberRecords.h"
#include "MembersFixture.h"
#include "MembersWindows.h"
#include "PhotoForm.h"
#include "TjryjForm.h"
#include "TypeText.h"
#include "WidgetReads.h"
#include "WindowRegistry.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace pelm::test {
namespace {

// Adds inWindow(), which runs a test's steps inside an open window, and picture(), which makes
// image files for the photo tests. GoogleTest builds a new fixture for each test, so no pictures
// are shared between tests.
class MemberWindows : public MemberWindowTest {
protected:
    // Opens the key's window through its opener; `work` runs while it is on screen.
    template <class W>
    void inWindow(const QString& key, const std::function<void(W*)>& work)
    {
        // A key may carry a part after a colon, while callbacks are found by class name alone:
        // "TgbtjForm:1" would give "TgbtjForm".
        const QString cls = key.section(QLatin1Char(':'), 0, 0);
        bool shown = false;
        ui.onModal[cls] = [&](QDialog* d) {
            shown = true;
            // Focus and visibility mean something only for a window that is on screen, so it is
            // shown and its pending events are handled before the steps begin.
            d->show();
            QApplication::processEvents();
            work(static_cast<W*>(d));
            // The steps may have closed the window already through one of its buttons. If not, it
            // is closed here, so that what happens on closing can be checked afterwards.
            if (d->isVisible())
                d->close();
            return d->result();
        };
        openTarget(key, nullptr);
        // Without this check a key that opens nothing would pass, as none of the expectations
        // inside the steps would run.
        EXPECT_TRUE(shown) << key.toStdString();
        // The callback refers to local variables of this call and must not outlive it.
        ui.onModal.erase(cls);
    }
    // Writes a plain image of the given size and returns its path; the size lets a test recognise
    // the picture later.
    QString picture(const QString& name, const QSize& size)
    {
        const QString path = pictures.filePath(name);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path);
        return path;
    }
    // The directory and its files are deleted together with the fixture.
    QTemporaryDir pictures;
};

TEST_F(MemberWindows, VipConditionsShowTheStoredValuesRefuseRateZeroAndSave)
{
    // The commission mode is not touched by any step below, so it must still be 1 after the save.
    db.exec(QStringLiteral("update [贵宾条件] set [提成方式]=1"));
    inWindow<TgbtjForm>(QStringLiteral("TgbtjForm"), [this](TgbtjForm* w) {
        EXPECT_EQ(w->CurrencyEdit1->text(), QStringLiteral("5000.00"));
        EXPECT_EQ(w->CurrencyEdit2->text(), QStringLiteral("10.00"));
        // A valid new threshold goes in together with the zero rate. The refusal must hold back
        // both: 5000 stays stored, the window stays open and the focus goes to the rate.
        w->CurrencyEdit1->setValue(Money::fromYuan(680));
        w->CurrencyEdit2->setValue(Money::fromYuan(0));
        w->BitBtn1->click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, QStringLiteral("消费积分金额不对为零！"));
        EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
        EXPECT_EQ(QApplication::focusWidget(), w->CurrencyEdit2);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(ReadVipConditions().threshold, Money::fromYuan(5000));

        // Only the rate is corrected. The 680 is still in its field and is saved by this second
        // click.
        w->CurrencyEdit2->setValue(Money::fromYuan(0.5));
        w->BitBtn1->click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("设置保存成功！"));
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(ReadVipConditions().threshold, Money::fromYuan(680));
    EXPECT_EQ(ReadVipConditions().rate, Money::fromYuan(0.5));
    EXPECT_EQ(number(QStringLiteral("select [提成方式] from [贵宾条件]")), 1);
}

TEST_F(MemberWindows, MemberRecordsFollowTheCurrentRowAndKeepPhotosAsPaths)
{
    const QString photo = picture(QStringLiteral("b.png"), QSize(200, 250));
    // B2 is added before A1, so that a list in insertion order would be noticed.
    addMember(QStringLiteral("B2"), QStringLiteral("王强"), QStringLiteral("赵敏"), 0, 0, 0, photo);
    addMember(QStringLiteral("A1"), QStringLiteral("张伟"), QStringLiteral("李娜"), 0, 0, 0,
              pictures.filePath(QStringLiteral("deleted.png")));
    inWindow<TgbzlglForm>(QStringLiteral("TgbzlglForm"), [&](TgbzlglForm* w) {
        // Ordered by card: A1 first, whose picture file is gone.
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("A1"));
        EXPECT_EQ(w->Edit2->text(), QStringLiteral("ID-A1"));
        EXPECT_EQ(w->Edit4->text(), QStringLiteral("李娜"));
        EXPECT_TRUE(w->Edit1->isReadOnly() && w->Edit3->isReadOnly() && w->Edit4->isReadOnly());
        EXPECT_FALSE(w->Edit2->isReadOnly());
        EXPECT_TRUE(w->Image1->pixmap().isNull());
        // The stored path leads to no file, so asking for the photo gives a message and opens no
        // viewer.
        w->N2Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("贵宾照片不存在！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);

        // A key moves the row and the fields follow before anything is saved.
        w->DBGrid1->setFocus();
        QTest::keyClick(w->DBGrid1, Qt::Key_Down);
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("B2"));
        EXPECT_EQ(w->Edit3->text(), QStringLiteral("王强"));
        EXPECT_EQ(w->PhotoPath, photo);
        EXPECT_FALSE(w->Image1->pixmap().isNull());
        QSize viewed;
        // The viewer is a modal window of its own and needs its own callback. The size read there
        // is that of the file, 200 by 250, so the viewer gets the picture unscaled.
        ui.onModal["TphotoForm"] = [&viewed](QDialog* d) {
            viewed = static_cast<TphotoForm*>(d)->Image1->pixmap().size();
            return QDialog::Rejected;
        };
        w->N2Click();
        EXPECT_EQ(viewed, QSize(200, 250));

        // A cleared photo stays in the file until saved.
        w->N3Click();
        EXPECT_TRUE(w->PhotoPath.isEmpty());
        EXPECT_TRUE(w->Image1->pixmap().isNull());
        EXPECT_EQ(text(QStringLiteral("select [照片] from [贵宾信息] where [会员卡号]='B2'")), photo);

        // The chooser starts in the documents folder; cancelling changes nothing.
        w->N1Click();
        ASSERT_EQ(ui.filesAsked.size(), 1u);
        EXPECT_EQ(ui.filesAsked[0].dir, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        EXPECT_TRUE(w->PhotoPath.isEmpty());
        const QString other = picture(QStringLiteral("c.png"), QSize(90, 120));
        ui.files.push_back(other);
        w->N1Click();
        EXPECT_EQ(w->PhotoPath, other);
        EXPECT_FALSE(w->Image1->pixmap().isNull());

        // Both fields still hold the values of the current row and are emptied before typing.
        w->Edit2->clear();
        w->Edit5->clear();
        typeText(w->Edit2, QStringLiteral(" 110105 "));
        typeText(w->Edit5, QStringLiteral(" 13912345678"));
        w->BitBtn1->click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("贵宾信息保存成功！"));
        // The grid shows the new number in the second row right after the save, without the window
        // being opened again, and A1 keeps its own.
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("身份证号")), (QStringList{QStringLiteral("ID-A1"), QStringLiteral("110105")}));
    });
    const auto b2 = db.dm().firstOf(QStringLiteral("select * from [贵宾信息] where [会员卡号]='B2'"));
    ASSERT_TRUE(b2);
    // What is stored is the path of the file, not the picture. The groom's name, which the window
    // shows read-only, is unchanged.
    EXPECT_EQ(b2->text("照片"), pictures.filePath(QStringLiteral("c.png")));
    EXPECT_EQ(b2->text("身份证号"), QStringLiteral("110105"));
    EXPECT_EQ(b2->text("联系电话"), QStringLiteral("13912345678"));
    EXPECT_EQ(b2->text("男宾姓名"), QStringLiteral("王强"));
    EXPECT_FALSE(db.dm().ADODS_gbjbxx.isOpen()) << "closing closes the list";
}

TEST_F(MemberWindows, DeletingMembersShowsTheNextOneAndTheLastLeavesEmptyFields)
{
    addMember(QStringLiteral("A1"), QStringLiteral("张伟"), QStringLiteral("李娜"));
    addMember(QStringLiteral("A2"), QStringLiteral("王强"), QStringLiteral("赵敏"));
    addOrder(QStringLiteral("KH1"), QStringLiteral("A1"), QStringLiteral("2026-06-01"));
    inWindow<TgbzlglForm>(QStringLiteral("TgbzlglForm"), [this](TgbzlglForm* w) {
        // The queued false answers the confirmation with no, so both records remain. The later
        // clicks find the queue empty, and the question then counts as answered with yes.
        ui.answers.push_back(false);
        w->BitBtn3->click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("确定删除该贵宾资料吗？"));
        EXPECT_EQ(count(QStringLiteral("贵宾信息")), 2);
        w->BitBtn3->click();
        // After the deletion the next record becomes the current one and the fields follow, so the
        // click below deletes A2.
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("A2"));
        w->BitBtn3->click();
        EXPECT_EQ(count(QStringLiteral("贵宾信息")), 0);
        for (QLineEdit* e : {w->Edit1, w->Edit2, w->Edit3, w->Edit4, w->Edit5})
            EXPECT_TRUE(e->text().isEmpty());
        EXPECT_TRUE(w->PhotoPath.isEmpty());
        // A confirmation question is recorded among the messages too, so an unchanged number
        // proves that neither button even asked.
        const size_t shown = ui.messages.size();
        w->BitBtn1->click();  // an empty list: save and delete do nothing
        w->BitBtn3->click();
        EXPECT_EQ(ui.messages.size(), shown);
    });
    EXPECT_EQ(count(QStringLiteral("摄影流程")), 1) << "orders keep the card";
}

TEST_F(MemberWindows, RedeemedGoodsListTheMonthFilterPrintAndExport)
{
    // The window derives its first dates from the clock, from the first of the month up to today.
    ui.pinClock(QDateTime(QDate(2024, 3, 5), QTime(9, 0, 0)));
    // Bride and phone are left out, so print and export have to cope with empty values.
    const auto log = [this](const QString& at, const QString& card, const QString& goods, double unit, int n) {
        db.dm().insert(QStringLiteral("兑换商品记录"), {{"返利时间", at}, {"会员卡号", card}, {"男宾姓名", QStringLiteral("张伟")},
                                                      {"商品编号", QStringLiteral("SW01")}, {"商品名称", goods},
                                                      {"单价", unit}, {"数量", n}, {"服务人员", QStringLiteral("王芳")}});
    };
    // The latest row is logged first, to show that the list is ordered by time. The row of
    // February 29 lies before the month and must not appear.
    log(QStringLiteral("2024-03-05 23:59:30"), QStringLiteral("12"), QStringLiteral("水晶相框"), 5, 2);
    log(QStringLiteral("2024-03-01 00:00:00"), QStringLiteral("A12"), QStringLiteral("精修照片"), 8, 1);
    log(QStringLiteral("2024-03-02 08:00:00"), QStringLiteral("120"), QStringLiteral("水晶相框"), 5, 1);
    log(QStringLiteral("2024-03-02 09:00:00"), QStringLiteral("21"), QStringLiteral("水晶相框"), 5, 1);
    log(QStringLiteral("2024-02-29 12:00:00"), QStringLiteral("12"), QStringLiteral("水晶相框"), 5, 1);
    const auto work = [this](TdhsptjForm* w) {
        EXPECT_EQ(w->DateEdit1->text(), QStringLiteral("2024-03-01"));
        EXPECT_EQ(w->DateEdit2->text(), QStringLiteral("2024-03-05"));
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("会员卡号")),
                  (QStringList{QStringLiteral("A12"), QStringLiteral("120"), QStringLiteral("21"), QStringLiteral("12")}));
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("单价")).value(0), QStringLiteral("8.00"));
        typeText(w->Edit1, QStringLiteral("12"));
        typeText(w->Edit2, QStringLiteral("相框"));
        w->BitBtn1->click();
        // Cards containing "12" are 12, A12 and 120, but A12 redeemed 精修照片 and fails the goods
        // filter.
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("会员卡号")), (QStringList{QStringLiteral("120"), QStringLiteral("12")}));
        w->Edit2->clear();
        w->BitBtn1->click();
        // Without the goods text A12 is back. These three rows are also what print and export
        // below must contain.
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("会员卡号")).size(), 3);

        w->SpeedButton1->click();
        const Printout& list = ui.printouts.back();
        EXPECT_EQ(list.text(QStringLiteral("QRLabel1")), QStringLiteral("返利商品统计"));
        EXPECT_EQ(list.text(QStringLiteral("QRLabel2")), QStringLiteral("  统计日期：2024-03-01 至 2024-03-05"));
        // An A4 page, upright, in millimetres.
        EXPECT_EQ(list.pageMm, QSizeF(210, 297));
        const auto rows = list.bandRows();
        ASSERT_EQ(rows.size(), 3u);
        // The last printed row is the latest redemption. Between groom and goods code it has one
        // empty cell where the export has two, as the printed list is one column narrower.
        EXPECT_EQ(rows[2], (QStringList{QStringLiteral("2024-03-05 23:59:30"), QStringLiteral("12"), QStringLiteral("张伟"), QString(),
                                        QStringLiteral("SW01"), QStringLiteral("水晶相框"), QStringLiteral("5.00"), QStringLiteral("2"),
                                        QStringLiteral("王芳")}));

        // The chosen name has no extension; the export appends ".csv" to it.
        const QString file = pictures.filePath(QStringLiteral("rebates"));
        ui.files.push_back(file);
        w->SpeedButton2->click();
        QFile csv(file + QStringLiteral(".csv"));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // One header line and the three filtered rows. The export follows the filter shown in the
        // grid and not the whole log.
        ASSERT_EQ(lines.size(), 4);
        // Only the end of the header is compared, which leaves room for something ahead of it,
        // such as a byte order mark.
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral("返利时间,会员卡号,男宾姓名,女宾姓名,联系电话,商品编号,商品名称,单价,数量,服务人员")));
        EXPECT_EQ(lines[3], QStringLiteral("2024-03-05 23:59:30,12,张伟,,,SW01,水晶相框,5.00,2,王芳"));
        w->SpeedButton3->click();
    };
    // This window is opened by its own OpenFrom and not by a key, so the callback is registered by
    // hand.
    ui.onModal["TdhsptjForm"] = [&work](QDialog* d) {
        work(static_cast<TdhsptjForm*>(d));
        return d->result();
    };
    TdhsptjForm::OpenFrom(nullptr);
    ASSERT_EQ(ui.modalsShown.size(), 1u);
    // The list belongs to the shared data module. If it stayed open or filtered, the next user of
    // it would see only part of the rows.
    EXPECT_FALSE(db.dm().ADODS_dhspjl.isOpen());
    EXPECT_FALSE(db.dm().ADODS_dhspjl.filtered());
}

TEST_F(MemberWindows, CardChangePageRefusesAndMovesTheCard)
{
    addMember(QStringLiteral("A"), QStringLiteral("张伟"), QStringLiteral("李娜"));
    addOrder(QStringLiteral("KH1"), QStringLiteral("A"), QStringLiteral("2026-06-01"));
    inWindow<ThykhxgForm>(QStringLiteral("ThykhxgForm"), [this](ThykhxgForm* w) {
        EXPECT_EQ(w->PageControl1->currentIndex(), 0);
        typeText(w->Edit1, QStringLiteral("A"));
        // Typing the current card as the new one is refused as well, since that card is already in
        // use.
        typeText(w->Edit2, QStringLiteral("A"));
        w->BitBtn1->click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("新会员卡号已存在！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Error);
        EXPECT_EQ(QApplication::focusWidget(), w->Edit2);
        // The refused text is still in the field, so it is replaced rather than typed onto.
        w->Edit2->setText(QStringLiteral("B"));
        w->BitBtn1->click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("会员卡号修改成功！"));
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(text(QStringLiteral("select [会员编号] from [摄影流程]")), QStringLiteral("B"));
    EXPECT_EQ(text(QStringLiteral("select [会员卡号] from [贵宾信息]")), QStringLiteral("B"));
}

TEST_F(MemberWindows, DataEditNeedsTheConfirmedCardAndWritesEveryOrder)
{
    // The orders below get the origin 外地, which is missing from this list; that leads to the empty
    // selection checked further down.
    db.exec(QStringLiteral("insert into [客源地] ([客源地]) values ('城东'), ('城西')"));
    addMember(QStringLiteral("A"), QStringLiteral("张伟"), QStringLiteral("李娜"));
    addOrder(QStringLiteral("KH1"), QStringLiteral("A"), QStringLiteral("2026-06-01"));
    addOrder(QStringLiteral("KH2"), QStringLiteral("A"), QStringLiteral("2026-06-02"));
    db.exec(QStringLiteral("update [摄影流程] set [结婚日期]='2026-10-01', [客源地]='外地', [女宾手机]='137'"));
    inWindow<ThykhxgForm>(QStringLiteral("ThykhxgForm"), [this](ThykhxgForm* w) {
        EXPECT_EQ(w->ComboBox1->count(), 2);
        EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
        w->PageControl1->setCurrentIndex(1);
        typeText(w->Edit3, QStringLiteral("A"));
        // Both names are typed by hand so that the checks on them pass and only the unconfirmed
        // card stops the save.
        typeText(w->Edit4, QStringLiteral("张伟"));
        typeText(w->Edit9, QStringLiteral("李娜"));
        w->BitBtn4->click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("请确认会员卡号！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        EXPECT_EQ(QApplication::focusWidget(), w->BitBtn3);
        // Both orders still have their wedding date, so the refused save wrote nothing.
        EXPECT_EQ(number(QStringLiteral("select count(*) from [摄影流程] where [结婚日期] is null")), 0);

        // Confirming loads the first order of the card over the typed names. The card field is
        // locked from then on, so the save goes to the card whose data is on screen.
        w->BitBtn3->click();
        EXPECT_TRUE(w->Edit3->isReadOnly());
        EXPECT_EQ(w->Edit4->text(), QStringLiteral("新郎KH1"));
        EXPECT_EQ(w->DateEdit1->text(), QStringLiteral("2026-10-01"));
        EXPECT_EQ(w->Edit12->text(), QStringLiteral("137"));
        EXPECT_EQ(w->ComboBox1->currentIndex(), -1) << "an origin not in the list shows none";
        // An emptied date is a change like any other and has to reach the orders as null.
        w->DateEdit1->setDate(QDate());
        w->Edit4->setText(QStringLiteral("张大伟"));
        w->BitBtn4->click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("会员资料修改成功！"));
        EXPECT_FALSE(w->isVisible());
    });
    // Both orders are written, not just KH1, whose data was shown. The origin becomes empty
    // because the box had no entry selected.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [摄影流程] where [结婚日期] is null and [客源地]='' and [男宾姓名]='张大伟'")), 2);

    // Opened again, the card field is open for typing.
    inWindow<ThykhxgForm>(QStringLiteral("ThykhxgForm"), [](ThykhxgForm* w) {
        EXPECT_FALSE(w->Edit3->isReadOnly());
        EXPECT_TRUE(w->Edit3->text().isEmpty());
        // A confirmation kept from the last visit would let a save through for a card nobody has
        // confirmed.
        EXPECT_FALSE(w->CardConfirmed);
    });
}

TEST_F(MemberWindows, ReferrerRankingOpensOnTheMonthAndListsTheClickedReferrer)
{
    // KH3 is not booked and KH5 lies in May, so the ranking for June leaves out both; they matter
    // for the order lists below.
    addOrder(QStringLiteral("KH1"), QStringLiteral("C1"), QStringLiteral("2026-06-01"), QStringLiteral("R1"), 3000, 200);
    addOrder(QStringLiteral("KH2"), QStringLiteral("C2"), QStringLiteral("2026-06-15"), QStringLiteral("R1"), 5000, 0);
    addOrder(QStringLiteral("KH3"), QStringLiteral("C3"), QStringLiteral("2026-06-03"), QStringLiteral("R1"), 900, 0, false);
    addOrder(QStringLiteral("KH4"), QStringLiteral("C4"), QStringLiteral("2026-06-10"), QStringLiteral("R2"), 1000, 0);
    addOrder(QStringLiteral("KH5"), QStringLiteral("C5"), QStringLiteral("2026-05-20"), QStringLiteral("R2"), 1000, 0);
    inWindow<TtjryjForm>(QStringLiteral("TtjryjForm"), [this](TtjryjForm* w) {
        EXPECT_EQ(w->DateEdit1->text(), QStringLiteral("2026-06-01"));
        EXPECT_EQ(w->DateEdit2->text(), QStringLiteral("2026-06-15"));
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("推荐人")), (QStringList{QStringLiteral("R1"), QStringLiteral("R2")}));
        // The count covers KH1 and KH2, and (3000 - 200) + 5000 gives the 7800.00.
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("推荐个数")).value(0), QStringLiteral("2"));
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("业绩")).value(0), QStringLiteral("7800.00"));
        // The orders are listed by date: June 1, June 3 and June 15.
        EXPECT_EQ(column(w->DBGrid2, QStringLiteral("客户编号")),
                  (QStringList{QStringLiteral("KH1"), QStringLiteral("KH3"), QStringLiteral("KH2")}))
            << "the best referrer's orders, the unbooked one too";

        // A click after editing the dates lists the orders of the new window.
        w->DateEdit1->setDate(QDate(2026, 5, 1));
        w->DBGrid1->setFocus();
        // The key moves the ranking to R2, and the direct call then does what a mouse click on
        // that row would do.
        QTest::keyClick(w->DBGrid1, Qt::Key_Down);
        w->DBGrid1CellClick();
        // KH5 of May 20 appears although the ranking was not rebuilt: the order list takes its
        // dates from the fields at the moment of the click.
        EXPECT_EQ(column(w->DBGrid2, QStringLiteral("客户编号")), (QStringList{QStringLiteral("KH5"), QStringLiteral("KH4")}));

        // The start now lies after the end on June 15. The ranking comes out empty, and the orders
        // listed for R2 must disappear with it.
        w->DateEdit1->setDate(QDate(2026, 6, 30));
        w->BitBtn3->click();
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(w->DBGrid2->model()->rowCount(), 0);
    });
    EXPECT_FALSE(db.dm().ADODS_tjryjhz.isOpen());
}

} // namespace
} // namespace pelm::test
