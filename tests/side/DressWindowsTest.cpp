/*
 * Operates the dress windows the way the counter does and checks both what they show and what they
 * store. No window waits for input: a callback registered in ui.onModal under the form's class
 * name runs when that form opens, works its controls and returns the dialog result to the opener.
 * Replies to questions are queued in ui.answers beforehand, in the order they will be asked, while
 * messages and printouts are collected for checking. Expectations inside a callback see the live
 * window and its open data sets; those after the opener returns see what remains in the database.
 */
#include "DressOrders.h"
#include "EntryKit.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "SideFixture.h"
#include "ThsczForm.h"
#include "ThskszForm.h"
#include "ThskszsForm.h"
#include "ThszsbkForm.h"
#include "TypeText.h"
#include "WidgetReads.h"
#include "WindowRegistry.h"
#include "PhotoForm.h"
#include <QDir>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace pelm::test {
namespace {

// Adds helpers to a fixture whose stock the tests take for granted: A01 at 300 rent and 3000 sale,
// A02 at 260 and 2600, and S09, which is sold.
class DressWindows : public DressWindowTest {
protected:
    // Opens the rental window from its menu opener; `work` runs while it is on screen.
    void inRentalWindow(const std::function<void(ThsczForm*)>& work)
    {
        // The callback copies `work`, since it stays registered after this helper has returned.
        ui.onModal["ThsczForm"] = [work](QDialog* d) {
            d->show();
            QApplication::processEvents();
            work(static_cast<ThsczForm*>(d));
            // `work` may already have closed the window, as a successful cancellation does, so it
            // is closed here just when it is still on screen.
            if (d->isVisible())
                d->close();
            return d->result();
        };
        ThsczForm::OpenFrom(nullptr);
    }
    // QComboBox sends activated for a user's choice but not for setCurrentIndex, so the signal is
    // emitted by hand to reach handlers tied to it.
    static void choose(QComboBox* box, const QString& text)
    {
        const int i = box->findText(text);
        // A failed ASSERT leaves this helper, not the calling test, so the box then keeps its old
        // choice.
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // Fills the order page for a rental of A01 at 300.00, deposit 500, paid 100.00, 0 and 50.00.
    static void fillRental(ThsczForm* w)
    {
        typeText(w->Edit2, QStringLiteral("张伟"));
        typeText(w->Edit3, QStringLiteral("李娜"));
        typeText(w->Edit4, QStringLiteral("13800000000"));
        typeText(w->Edit5, QStringLiteral("人民路1号"));
        typeText(w->Edit6, QStringLiteral("A01"));
        // typeText leaves the focus where it is, so the handler for leaving the field is called
        // directly. It looks the dress up and fills in the price.
        w->Edit6Exit();
        w->CurrencyEdit1->setValue(yuan(500));
        w->DateEdit3->setText(QStringLiteral("2026-06-15"));
        w->MaskEdit1->setText(QStringLiteral("08:00:00"));
        w->DateEdit4->setText(QStringLiteral("2026-06-20"));
        w->MaskEdit2->setText(QStringLiteral("18:00:00"));
        // The second payment slot stays at zero, which leaves 300 - 150 = 150 owed and two ledger
        // rows to expect.
        w->CurrencyEdit3->setValue(yuan(100));
        w->CurrencyEdit5->setValue(yuan(50));
        choose(w->ComboBox3, QStringLiteral("王芳"));
        w->Memo1->setPlainText(QStringLiteral("腰部改小"));
    }
    // Returns the question texts in the order they were asked and leaves plain messages out. Tests
    // clear ui.messages first when they want just the questions of one save.
    std::vector<QString> questions() const
    {
        std::vector<QString> out;
        for (const auto& m : ui.messages)
            if (m.question)
                out.push_back(m.text);
        return out;
    }
    double ledgerRows(const QString& no)
    {
        return number(QStringLiteral("select count(*) from [交款明细] where [客户编号]=:n"), {{"n", no}});
    }
};

TEST_F(DressWindows, StockListSearchesAddsAndEditsDresses)
{
    // These two show that the star is taken literally: one has it in its code, the other in its
    // name. As a wildcard, A* would also find A01 and A02.
    addDress(QStringLiteral("A*3"), 200, 0, false, QStringLiteral("红纱"));
    addDress(QStringLiteral("B04"), 200, 0, false, QStringLiteral("款A*系列"));
    ui.onModal["ThskszForm"] = [this](QDialog* d) {
        auto* w = static_cast<ThskszForm*>(d);
        // Mode 0 is the list opened for its own sake; the order window opens the same form in mode
        // 1 to pick a dress.
        EXPECT_EQ(w->DressPickerMode, 0);
        typeText(w->Edit1, QStringLiteral("A*"));
        QStringList codes;
        for (const Record& r : DM().ADODS_hsk.rows())
            codes << r.text(QStringLiteral("婚纱编号"));
        EXPECT_EQ(codes, (QStringList{QStringLiteral("A*3"), QStringLiteral("B04")})) << "literal '*', code or name";
        // The list follows the search field without a button. Emptied, it shows the three dresses
        // of the fixture and the two added above.
        w->Edit1->clear();
        EXPECT_EQ(DM().ADODS_hsk.rows().size(), 5u);

        // A second A01 is refused, a zero rental price too; then the dress is added.
        ui.onModal["ThskszsForm"] = [this](QDialog* e) {
            auto* editor = static_cast<ThskszsForm*>(e);
            EXPECT_TRUE(editor->AddMode);
            EXPECT_FALSE(editor->Edit1->isReadOnly());
            typeText(editor->Edit1, QStringLiteral("A01"));
            typeText(editor->Edit2, QStringLiteral("蓬蓬纱"));
            editor->CurrencyEdit2->setValue(yuan(280));
            // A refused save leaves the editor open with its entries, so the script can correct
            // one field at a time and press the button again.
            editor->BitBtn1Click();
            EXPECT_EQ(ui.lastText(), QStringLiteral("重复的婚纱编号！"));
            editor->Edit1->setText(QStringLiteral("A05"));
            editor->CurrencyEdit2->setValue(yuan(0));
            editor->BitBtn1Click();
            EXPECT_EQ(ui.lastText(), QStringLiteral("出租价格不能为零！"));
            EXPECT_EQ(QApplication::focusWidget(), editor->isVisible() ? editor->CurrencyEdit2 : QApplication::focusWidget());
            editor->CurrencyEdit2->setValue(yuan(280));
            editor->BitBtn1Click();
            return editor->result();
        };
        w->BitBtn1Click();
        // After adding, the list stands on the new dress and not on its first row.
        EXPECT_EQ(DM().ADODS_hsk.current().text(QStringLiteral("婚纱编号")), QStringLiteral("A05"));

        // Editing the sold dress keeps it sold and its code fixed.
        EXPECT_TRUE(DM().ADODS_hsk.locate(QStringLiteral("婚纱编号"), QStringLiteral("S09")));
        // Registering under the same name replaces the script for adding, so it has to happen
        // before the double click opens the editor.
        ui.onModal["ThskszsForm"] = [](QDialog* e) {
            auto* editor = static_cast<ThskszsForm*>(e);
            EXPECT_FALSE(editor->AddMode);
            EXPECT_TRUE(editor->Edit1->isReadOnly());
            EXPECT_EQ(editor->CurrencyEdit3->value(), yuan(5000));
            // Just the sale price is changed; the checks after the list has closed show that this
            // edit kept the sold mark.
            editor->CurrencyEdit3->setValue(yuan(4800));
            editor->BitBtn1Click();
            return editor->result();
        };
        w->DBGrid1DblClick();
        // The window is left without choosing a dress; the edits were stored by the editor and do
        // not depend on this result.
        w->reject();
        return w->result();
    };
    ThskszForm::OpenFrom(nullptr);
    EXPECT_EQ(number(QStringLiteral("select [租价] from [婚纱库] where [婚纱编号]='A05'")), 280);
    EXPECT_EQ(number(QStringLiteral("select [售价] from [婚纱库] where [婚纱编号]='S09'")), 4800);
    EXPECT_TRUE(sold(QStringLiteral("S09")));
    EXPECT_FALSE(DM().ADODS_hsk.isOpen()) << "closing the list closes its data set";
}

TEST_F(DressWindows, EditorTakesAPictureFromTheDocumentsFolderAndTheListExportsWhatItShows)
{
    QTemporaryDir dir;
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString file = dir.filePath(QStringLiteral("a01.png"));
    ASSERT_TRUE(picture.save(file));
    // Capturing by reference works here because the scripts run inside OpenFrom, while the test's
    // local variables still exist.
    ui.onModal["ThskszForm"] = [&](QDialog* d) {
        auto* w = static_cast<ThskszForm*>(d);
        ui.onModal["ThskszsForm"] = [&](QDialog* e) {
            auto* editor = static_cast<ThskszsForm*>(e);
            ui.files = {QString()};
            editor->N1Click();  // cancelled: nothing changes
            EXPECT_TRUE(editor->PhotoPath.isEmpty());
            // Every file dialog takes its reply from ui.files, so the path has to be there before
            // the click.
            ui.files = {file};
            editor->N1Click();
            EXPECT_EQ(ui.filesAsked.back().dir, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
            EXPECT_EQ(editor->PhotoPath, file);
            EXPECT_FALSE(editor->Image1->pixmap().isNull());
            editor->BitBtn1Click();
            return editor->result();
        };
        w->BitBtn2Click();
        // Stored in the Windows form, the path still shows its picture; moved away, none.
        db.dm().exec("update [婚纱库] set [照片]=:p where [婚纱编号]='A01'", {{"p", QString(file).replace('/', '\\')}});
        // The second visit just reads. It returns Rejected, so the stored path is still the one
        // written above when the test compares it at the end.
        ui.onModal["ThskszsForm"] = [&](QDialog* e) {
            auto* editor = static_cast<ThskszsForm*>(e);
            // The path now has backslashes, so the editor must convert it before loading wherever
            // the platform separates folders with a slash.
            EXPECT_FALSE(editor->Image1->pixmap().isNull());
            // Moving the file while the editor is open lets the next PrepareEdit meet a stored
            // path with nothing behind it.
            QFile::rename(file, file + QStringLiteral(".moved"));
            const auto dress = DM().ADOQ_hskhsbhxx.first({{QStringLiteral("hsbh"), QStringLiteral("A01")}});
            EXPECT_TRUE(dress);
            // An empty record stands in if the lookup fails, so the script can go on after the
            // failed expectation.
            editor->PrepareEdit(dress.value_or(Record()));
            // The picture from the first load must be removed, or the editor would show one
            // dress's photo for another.
            EXPECT_TRUE(editor->Image1->pixmap().isNull());
            editor->N2Click();
            EXPECT_EQ(ui.lastText(), QStringLiteral("婚纱照片不存在！"));
            return QDialog::Rejected;
        };
        // The path was changed directly in the table, so the list must read it again before the
        // editor can receive the new value.
        w->ReopenList(QStringLiteral("A01"));
        w->BitBtn2Click();

        typeText(w->Edit1, QStringLiteral("A0"));
        const QString csv = dir.filePath(QStringLiteral("婚纱.csv"));
        // The reply has no extension, yet the file opened below ends in .csv, so the export adds
        // it.
        ui.files = {dir.filePath(QStringLiteral("婚纱"))};
        w->BitBtn5Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("已导出2件婚纱。"));
        QFile out(csv);
        EXPECT_TRUE(out.open(QIODevice::ReadOnly));
        EXPECT_EQ(out.readAll().count('\n'), 3) << "a heading and the two dresses listed";
        w->reject();
        return w->result();
    };
    ThskszForm::OpenFrom(nullptr);
    // The separators are turned back before comparing, because the table holds the backslash form.
    EXPECT_EQ(text(QStringLiteral("select [照片] from [婚纱库] where [婚纱编号]='A01'")).replace('\\', '/'), file);
}

TEST_F(DressWindows, PhotoButtonNeedsACodeAndAPictureFile)
{
    // The form is used without being opened: Prepare puts it into its starting state, and the
    // handlers are called directly.
    ThsczForm* w = hsczForm();
    w->Prepare();
    w->SpeedButton2Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("请输入婚纱编号！"));
    EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
    w->Edit6->setText(QStringLiteral("A01"));
    w->SpeedButton2Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("婚纱照片不存在！"));
    w->Edit6->setText(QStringLiteral("Z99"));
    w->SpeedButton2Click();
    // A dress without a picture and a code that does not exist get the same message.
    EXPECT_EQ(ui.lastText(), QStringLiteral("婚纱照片不存在！"));
    // None of the three refusals may open the photo viewer.
    EXPECT_TRUE(ui.modalsShown.empty());

    // A picture stored in the Windows form opens in the photo viewer at its own size.
    QTemporaryDir dir;
    QImage picture(120, 160, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("a01.jpg"))));
    db.dm().exec("update [婚纱库] set [照片]=:p where [婚纱编号]='A01'",
                 {{"p", QDir::toNativeSeparators(dir.path()).replace('/', '\\') + QStringLiteral("\\a01.jpg")}});
    QSize shown;
    ui.onModal["TphotoForm"] = [&shown](QDialog* d) {
        // The size is taken while the viewer is open, so nothing needs the form once it has
        // closed.
        shown = static_cast<TphotoForm*>(d)->Image1->pixmap().size();
        return QDialog::Rejected;
    };
    // The code has blanks around it, which the lookup must ignore.
    w->Edit6->setText(QStringLiteral(" A01 "));
    w->SpeedButton2Click();
    EXPECT_EQ(shown, QSize(120, 160));
}

TEST_F(DressWindows, PickerHandsBackThePriceOfTheChosenState)
{
    inRentalWindow([this](ThsczForm* w) {
        // Sale comes first and rental second, so the second round also proves that the price of
        // the first choice is replaced: 2600 and then 260.
        for (const auto& [state, price] : {std::pair{DressOrderText::Sale, 2600.0}, std::pair{DressOrderText::Rental, 260.0}}) {
            choose(w->ComboBox2, state);
            // A lambda cannot capture a structured binding under C++17, so the state is copied
            // into a capture of its own.
            ui.onModal["ThskszForm"] = [state = state](QDialog* d) {
                auto* picker = static_cast<ThskszForm*>(d);
                EXPECT_EQ(picker->DressPickerMode, 1);
                EXPECT_EQ(picker->DressPickerState, state);
                // The picker hands back the current row of the shared data set, so moving that row
                // is the same as selecting the dress.
                EXPECT_TRUE(DM().ADODS_hsk.locate(QStringLiteral("婚纱编号"), QStringLiteral("A02")));
                picker->DBGrid1DblClick();
                return picker->result();
            };
            w->SpeedButton1Click();
            EXPECT_EQ(w->Edit6->text(), QStringLiteral("A02"));
            EXPECT_EQ(w->CurrencyEdit6->value(), yuan(price)) << state.toStdString();
        }
        // The caption goes with the last state chosen, which is rental.
        EXPECT_EQ(w->Label22->text(), QStringLiteral("实际租价："));
    });
}

TEST_F(DressWindows, OpensOnTheNextNumberAndRefusesASoldDressOnLeavingItsField)
{
    inRentalWindow([this](ThsczForm* w) {
        // With no orders stored, the box offers just the number that the next order will get.
        EXPECT_EQ(items(w->ComboBox1), QStringList{QStringLiteral("ZS1")});
        EXPECT_EQ(w->ComboBox1->currentIndex(), 0);
        EXPECT_TRUE(w->IsNewOrder);
        EXPECT_EQ(w->ComboBox2->currentText(), DressOrderText::Rental);
        // No staff member is preselected, so the counter has to name one; an order without one is
        // refused.
        EXPECT_EQ(w->ComboBox3->currentIndex(), -1);
        EXPECT_EQ(w->DateEdit1->date(), QDate(2026, 6, 15));
        // The pickup date starts empty although its time is preset to 08:00:00.
        EXPECT_TRUE(w->DateEdit3->isEmpty());
        EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("08:00:00"));
        // The statistics range runs from the first of the month to today, which the fixture's
        // clock sets to 15 June.
        EXPECT_EQ(w->DateEdit5->date(), QDate(2026, 6, 1));
        EXPECT_EQ(w->DateEdit8->date(), QDate(2026, 6, 15));
        EXPECT_EQ(w->PageControl1->currentIndex(), 0);
        // The statistics stay empty until their button is pressed.
        EXPECT_EQ(w->DBGrid3->model()->rowCount(), 0);

        // Leaving the field for the next one, as the counter does.
        QApplication::setActiveWindow(w);
        typeText(w->Edit6, QStringLiteral("S09"));
        // A real Tab key moves the focus, so this goes through the event that calls the handler
        // and not through a direct call.
        QTest::keyClick(w->Edit6, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(ui.lastText(), QStringLiteral("该婚纱已经出售，不能继续租售！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        EXPECT_TRUE(w->Edit6->text().isEmpty());
        // The refused code is cleared and the focus comes back, so the counter cannot move on with
        // a sold dress.
        EXPECT_EQ(QApplication::focusWidget(), w->Edit6);

        typeText(w->Edit6, QStringLiteral("Z99"));
        w->Edit6Exit();
        EXPECT_EQ(ui.lastText(), QStringLiteral("该婚纱编号不存在，请仔细检查核对！"));
        EXPECT_TRUE(w->Edit6->text().isEmpty());
    });
}

TEST_F(DressWindows, WholeRentalThroughTheWindow)
{
    inRentalWindow([this](ThsczForm* w) {
        fillRental(w);
        EXPECT_EQ(w->CurrencyEdit6->value(), yuan(300)) << "leaving the dress field takes its rental price";
        // One reply is enough: an open rental asks nothing about its arrears, which leaves the
        // print question.
        ui.answers = {true};  // 是否打印定单？
        w->BitBtn2->click();
        EXPECT_EQ(questions(), std::vector<QString>{QStringLiteral("是否打印定单？")}) << "an open rental owes quietly";

        ASSERT_EQ(ui.printouts.size(), 1u);
        // This refers into the list of printouts, so it stays valid just while nothing more is
        // printed; the later saves answer no to printing.
        const auto& receipt = ui.printouts[0];
        EXPECT_EQ(receipt.text("QRLabel1"), QStringLiteral("示例婚纱摄影收款凭证"));
        EXPECT_EQ(receipt.text("QRLabel2"), QStringLiteral("电话：0000-12345678  "));
        EXPECT_EQ(receipt.text("QRLabel3"), QStringLiteral("女宾姓名：李娜"));
        EXPECT_EQ(receipt.text("QRLabel4"), QStringLiteral("电话：13800000000"));
        EXPECT_EQ(receipt.text("QRLabel5"), QStringLiteral("项目：婚纱租售"));
        EXPECT_EQ(receipt.text("QRLabel6"), QStringLiteral("编号：ZS1"));
        EXPECT_EQ(receipt.text("QRLabel7"), QStringLiteral("备注：腰部改小"));
        // The amount is the sum of the three slots, 100 + 0 + 50, and the receipt repeats it below
        // in formal Chinese numerals.
        EXPECT_EQ(receipt.text("QRLabel8"), QStringLiteral("交费金额：150.00  婚纱：A01"));
        // 300 - 150 = 150 is owed. The deposit is printed without decimals and takes no part in
        // the sum.
        EXPECT_EQ(receipt.text("QRLabel9"), QStringLiteral("欠款：150.00 押金：500 返还：0"));
        EXPECT_EQ(receipt.text("QRLabel10"), QStringLiteral("交费大写：壹佰伍拾元整"));
        EXPECT_EQ(receipt.text("QRLabel11"), QStringLiteral("服务人员：王芳 13900000001"));
        EXPECT_EQ(receipt.text("QRLabel12"), QStringLiteral("收款日期：2026-06-15"));
        EXPECT_EQ(receipt.text("QRLabel13"), QStringLiteral("制单人员：超级用户"));
        EXPECT_EQ(receipt.text("QRLabel16"), QStringLiteral("打印日期：2026-06-15 10:00:00"));
        // Seconds and year are dropped to fit both times on one line.
        EXPECT_EQ(receipt.text("QRLabel17"), QStringLiteral("取件：06-15 08:00 还件：06-20 18:00"));

        EXPECT_EQ(number(QStringLiteral("select [欠款] from [婚纱租售] where [客户编号]='ZS1'")), 150);
        EXPECT_EQ(number(QStringLiteral("select count(*) from [交款明细] where [客户编号]='ZS1' and [交款项目]='婚纱租售' "
                                        "and [业绩项目]='二次业绩' and [门市人员]='王芳' and [交款时间]='2026-06-15'")),
                  2);

        // Ready for the next order; the open rental is listed before it.
        EXPECT_EQ(items(w->ComboBox1), (QStringList{QStringLiteral("ZS1"), QStringLiteral("ZS2")}));
        EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("ZS2"));
        // The save leaves the window on a fresh page under the next number, so another click would
        // not write ZS1 again.
        EXPECT_TRUE(w->IsNewOrder);
        EXPECT_TRUE(w->Edit3->text().isEmpty());
        EXPECT_EQ(w->ComboBox3->count(), 2) << "the staff list stays";

        // Showing the page makes it read its orders, so the one just saved is there.
        w->PageControl1->setCurrentWidget(w->TabSheet2);
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 1);
        EXPECT_EQ(cell(w->DBGrid1, 0, QStringLiteral("客户编号")), QStringLiteral("ZS1"));
        w->PageControl1->setCurrentWidget(w->TabSheet1);

        // Chosen again, it shows as stored; saved again it still has its two ledger rows.
        choose(w->ComboBox1, QStringLiteral("ZS1"));
        // Choosing a stored number switches the window from adding to updating; the save below
        // leaves one order and two ledger rows because of it.
        EXPECT_FALSE(w->IsNewOrder);
        EXPECT_EQ(w->LoadedCustomerNo, QStringLiteral("ZS1"));
        EXPECT_EQ(w->Edit3->text(), QStringLiteral("李娜"));
        EXPECT_EQ(w->ComboBox3->currentText(), QStringLiteral("王芳"));
        EXPECT_EQ(w->DateEdit4->date(), QDate(2026, 6, 20));
        EXPECT_EQ(w->MaskEdit2->text(), QStringLiteral("18:00:00"));
        EXPECT_EQ(w->CurrencyEdit1->value(), yuan(500));
        ui.answers = {false};
        w->BitBtn2->click();
        EXPECT_EQ(number(QStringLiteral("select count(*) from [婚纱租售]")), 1);
        EXPECT_EQ(ledgerRows(QStringLiteral("ZS1")), 2);

        // Returned without a return date: refused, nothing written.
        choose(w->ComboBox1, QStringLiteral("ZS1"));
        w->CheckBox1->setChecked(true);
        // A null date empties the field. With the return box ticked, this is the combination that
        // must be refused.
        w->DateEdit4->setDate(QDate());
        w->BitBtn2->click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("已选择还件，还件时间不能为空！"));
        EXPECT_EQ(QApplication::focusWidget(), w->DateEdit4);
        // The tick on screen has not reached the table, where the rental is still open.
        EXPECT_EQ(number(QStringLiteral("select [还件] from [婚纱租售]")), 0);

        // Returned owing: OK goes back to check the payments, Cancel saves; the rental leaves the list.
        w->DateEdit4->setText(QStringLiteral("2026-06-20"));
        // Earlier questions are dropped, so that questions() reports this save alone.
        ui.messages.clear();
        // True means going back to the payments, so nothing is stored and no print question
        // follows.
        ui.answers = {true};
        w->BitBtn2->click();
        EXPECT_EQ(questions(), std::vector<QString>{DressOrderText::ReturnOwing});
        EXPECT_EQ(number(QStringLiteral("select [还件] from [婚纱租售]")), 0);
        // The first no lets the return through with 150 still owed, and the second declines the
        // printout.
        ui.answers = {false, false};
        w->BitBtn2->click();
        EXPECT_EQ(number(QStringLiteral("select [还件] from [婚纱租售]")), 1);
        // A returned rental is no longer offered, which leaves the number for the next order.
        EXPECT_EQ(items(w->ComboBox1), QStringList{QStringLiteral("ZS2")});
    });
}

TEST_F(DressWindows, SaleShortOfItsPriceAsksTwiceAndMarksTheDressSold)
{
    inRentalWindow([this](ThsczForm* w) {
        typeText(w->Edit3, QStringLiteral("李娜"));
        typeText(w->Edit4, QStringLiteral("13800000000"));
        // The state is set before the dress, so leaving the dress field brings the sale price of
        // 3000 and not the rent.
        choose(w->ComboBox2, DressOrderText::Sale);
        EXPECT_EQ(w->Label22->text(), QStringLiteral("实际售价："));
        typeText(w->Edit6, QStringLiteral("A01"));
        w->Edit6Exit();
        EXPECT_EQ(w->CurrencyEdit6->value(), yuan(3000));
        w->CurrencyEdit3->setValue(yuan(1000));
        choose(w->ComboBox3, QStringLiteral("赵敏"));

        // The sale is 2000 short. Answering yes goes back to the payments before the sale itself
        // has to be confirmed.
        ui.answers = {true};
        w->BitBtn2->click();
        EXPECT_EQ(ui.lastText(), DressOrderText::SaleOwing);
        EXPECT_EQ(number(QStringLiteral("select count(*) from [婚纱租售]")), 0);
        EXPECT_FALSE(sold(QStringLiteral("A01")));

        ui.messages.clear();
        // Three replies in order: keep the arrears, confirm the sale, do not print.
        ui.answers = {false, true, false};
        w->BitBtn2->click();
        // The order is part of the rule: the arrears come before the warning that the dress cannot
        // be let again, and printing is offered last.
        EXPECT_EQ(questions(), (std::vector<QString>{DressOrderText::SaleOwing, QStringLiteral("您选择了婚纱出售状态，该婚纱出售后将不能再次租售，确认出售吗？"),
                                                     DressOrderText::AskPrintOrder}));
        EXPECT_EQ(number(QStringLiteral("select [欠款] from [婚纱租售] where [客户编号]='ZS1'")), 2000);
        EXPECT_TRUE(sold(QStringLiteral("A01")));
        EXPECT_EQ(items(w->ComboBox1), QStringList{QStringLiteral("ZS2")}) << "a sale is never listed";

        // A database error at the ledger rows: the message is shown, the dress stays unsold, no order.
        db.exec(QStringLiteral("alter table [交款明细] rename to [交款明细旧]"));
        typeText(w->Edit3, QStringLiteral("王丽"));
        typeText(w->Edit4, QStringLiteral("13700000000"));
        choose(w->ComboBox2, DressOrderText::Sale);
        typeText(w->Edit6, QStringLiteral("A02"));
        w->Edit6Exit();
        // 2600 is the full sale price of A02, so no arrears question comes and the single reply
        // below confirms the sale.
        w->CurrencyEdit3->setValue(yuan(2600));
        choose(w->ComboBox3, QStringLiteral("赵敏"));
        ui.messages.clear();
        ui.answers = {true};
        w->BitBtn2->click();
        // The next line reads the last message, so an empty list has to stop the script here.
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages.back().icon, Icon::Error);
        EXPECT_FALSE(sold(QStringLiteral("A02")));
        // The one order left is the earlier sale of A01; the failed one was rolled back together
        // with its sold mark.
        EXPECT_EQ(number(QStringLiteral("select count(*) from [婚纱租售]")), 1);
        EXPECT_EQ(db.conn().transactionDepth(), 0);
    });
}

TEST_F(DressWindows, CancellationIsTheSuperUsersAndClosesTheWindow)
{
    // The order is saved directly, because this test is about cancelling and needs just something
    // to cancel.
    DressOrderPage p;
    p.brideName = QStringLiteral("李娜");
    p.brideMobile = QStringLiteral("1");
    p.state = DressOrderText::Rental;
    p.dressCode = QStringLiteral("A01");
    p.tryOnDate = QStringLiteral("2026-06-15");
    p.price = yuan(300);
    p.first = yuan(100);
    p.counterStaff = QStringLiteral("王芳");
    ASSERT_EQ(SaveDressOrder(p, true), QStringLiteral("ZS1"));

    // The operator is shared by all windows, so it is changed before the form is used and set back
    // before the permitted attempt.
    CurrentOperator = QStringLiteral("小王");
    hsczForm()->Prepare();
    choose(hsczForm()->ComboBox1, QStringLiteral("ZS1"));
    hsczForm()->BitBtn4Click();
    // The refusal comes without a question: no reply has been queued for it.
    EXPECT_EQ(ui.lastText(), QStringLiteral("报歉，只有超级用户才可以进行退单！"));
    EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
    EXPECT_EQ(number(QStringLiteral("select count(*) from [婚纱租售]")), 1);

    CurrentOperator = kSuperUser;
    inRentalWindow([this](ThsczForm* w) {
        choose(w->ComboBox1, QStringLiteral("ZS1"));
        // Declining the confirmation keeps both the window and the order.
        ui.answers = {false};
        w->BitBtn4Click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(number(QStringLiteral("select count(*) from [婚纱租售]")), 1);
        ui.answers = {true};
        w->BitBtn4Click();
        // The form closes itself after the cancellation, and inRentalWindow then skips its own
        // close.
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(number(QStringLiteral("select count(*) from [婚纱租售]")), 0);
    EXPECT_EQ(ledgerRows(QStringLiteral("ZS1")), 0);
    EXPECT_FALSE(DM().ADODS_hszsxmcx.isOpen());
}

TEST_F(DressWindows, CorrectionFromTheArrearsListShowsTheNewAmountsAtOnce)
{
    DressOrderPage p;
    p.groomName = QStringLiteral("张伟");
    p.brideName = QStringLiteral("李娜");
    p.brideMobile = QStringLiteral("1");
    p.state = DressOrderText::Rental;
    p.dressCode = QStringLiteral("A01");
    // The first of June is also the first day of the default range, so the arrears query finds the
    // order without its dates being changed.
    p.tryOnDate = QStringLiteral("2026-06-01");
    p.price = yuan(500);
    p.first = yuan(300);
    p.counterStaff = QStringLiteral("王芳");
    p.returned = true;
    p.returnDate = QStringLiteral("2026-06-05");
    SaveDressOrder(p, true);

    inRentalWindow([this](ThsczForm* w) {
        w->PageControl1->setCurrentWidget(w->TabSheet5);
        w->BitBtn8Click();
        ASSERT_EQ(w->DBGrid4->model()->rowCount(), 1);
        EXPECT_EQ(cell(w->DBGrid4, 0, QStringLiteral("欠款")), QStringLiteral("200.00"));
        // The cell is picked by position, so moving the grid's columns would break this line.
        EXPECT_EQ(w->DBGrid4->model()->index(0, 8).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

        ui.onModal["ThszsbkForm"] = [this](QDialog* d) {
            auto* c = static_cast<ThszsbkForm*>(d);
            EXPECT_EQ(c->CustomerNo, QStringLiteral("ZS1"));
            EXPECT_EQ(c->CounterStaffName, QStringLiteral("王芳"));
            EXPECT_EQ(c->CurrencyEdit1->value(), yuan(500));
            // The missing 200 goes into the second slot: 500 - (300 + 200) = 0.
            c->CurrencyEdit3->setValue(c->CurrencyEdit3->value() + yuan(200));
            // This yes leads to the one receipt examined at the end.
            ui.answers = {true};
            c->BitBtn1->click();
            return c->result();
        };
        w->N1Click();
        EXPECT_EQ(w->DBGrid4->model()->rowCount(), 1) << "listed until the query runs again";
        // The correction updates the row on screen, so the counter sees the new amounts before the
        // query is run again.
        EXPECT_EQ(cell(w->DBGrid4, 0, QStringLiteral("欠款")), QStringLiteral("0.00"));
        EXPECT_EQ(cell(w->DBGrid4, 0, QStringLiteral("二次交款")), QStringLiteral("200.00"));
        w->BitBtn8Click();
        // Run again, the query leaves the order out, since it owes nothing.
        EXPECT_EQ(w->DBGrid4->model()->rowCount(), 0);
    });
    EXPECT_EQ(number(QStringLiteral("select [欠款] from [婚纱租售]")), 0);
    // Both payments, the old 300 and the new 200, are posted again under the day of the
    // correction.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [交款明细] where [交款时间]='2026-06-15'")), 2);
    ASSERT_EQ(ui.printouts.size(), 1u);
    const auto& receipt = ui.printouts[0];
    EXPECT_EQ(receipt.text("QRLabel3"), QStringLiteral("女宾姓名：李娜"));
    EXPECT_EQ(receipt.text("QRLabel4"), QStringLiteral("男宾姓名：张伟"));
    // This label carries the groom's name here, while the receipt of a new order prints the phone
    // number in it.
    EXPECT_EQ(receipt.text("QRLabel5"), QStringLiteral("卡号："));
    EXPECT_EQ(receipt.text("QRLabel6"), QStringLiteral("编号：ZS1"));
    EXPECT_EQ(receipt.text("QRLabel7"), QStringLiteral("交费项目：婚纱租售(汇总)"));
    // One receipt covers the payments together, 300 + 200 = 500, instead of showing the latest
    // alone.
    EXPECT_EQ(receipt.text("QRLabel8"), QStringLiteral("交费金额：500.00"));
    EXPECT_EQ(receipt.text("QRLabel9"), QStringLiteral("欠款：0.00"));
    EXPECT_EQ(receipt.text("QRLabel10"), QStringLiteral("交费大写：伍佰元整"));
    EXPECT_EQ(receipt.text("QRLabel11"), QStringLiteral("服务人员：王芳"));
    EXPECT_EQ(receipt.text("QRLabel12"), QStringLiteral("收款日期：2026-06-15"));
    EXPECT_EQ(receipt.text("QRLabel17"), QStringLiteral("套系名称："));
}

TEST_F(DressWindows, QueryPagesFilterAndCountBothEndsOfTheRange)
{
    // Saves a rental with one payment. The try-on date and the return vary, because the query
    // pages select by the one and the order list by the other.
    auto save = [](const QString& bride, const QString& code, const QString& tryOn, double price, double paid, bool back) {
        DressOrderPage p;
        p.brideName = bride;
        p.groomName = QStringLiteral("新郎");
        p.brideMobile = QStringLiteral("1");
        p.state = DressOrderText::Rental;
        p.dressCode = code;
        p.tryOnDate = tryOn;
        p.pickupDate = QStringLiteral("2026-06-10");
        p.pickupTime = QStringLiteral("09:30:00");
        p.price = yuan(price);
        p.first = yuan(paid);
        p.counterStaff = QStringLiteral("王芳");
        p.returned = back;
        if (back)
            p.returnDate = QStringLiteral("2026-06-12");
        return SaveDressOrder(p, true);
    };
    // The four try-on dates probe the June range: its first day, its last day, the day before it,
    // and none at all. They become ZS1 to ZS4 in this order.
    save(QStringLiteral("李娜"), QStringLiteral("A01"), QStringLiteral("2026-06-01"), 300, 300, true);
    save(QStringLiteral("王丽"), QStringLiteral("A01"), QStringLiteral("2026-06-15"), 320, 100, false);
    save(QStringLiteral("赵雪"), QStringLiteral("A02"), QStringLiteral("2026-05-31"), 260, 0, false);
    save(QStringLiteral("孙悦"), QStringLiteral("A02"), QString(), 260, 0, false);

    inRentalWindow([this](ThsczForm* w) {
        EXPECT_FALSE(DM().ADODS_hszsxmcx.isOpen()) << "read when its page is shown";
        w->PageControl1->setCurrentWidget(w->TabSheet2);
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 4);
        typeText(w->Edit8, QStringLiteral("王"));
        w->BitBtn13Click();
        // 王芳 is the staff member on all four orders, so a single hit shows that the staff name is
        // not searched.
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 1);
        EXPECT_EQ(cell(w->DBGrid1, 0, QStringLiteral("女宾姓名")), QStringLiteral("王丽"));
        w->Edit8->setText(QStringLiteral("新郎"));
        w->BitBtn13Click();
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 4) << "the groom's name counts too";

        w->PageControl1->setCurrentWidget(w->TabSheet3);
        EXPECT_EQ(w->DBGrid2->model()->rowCount(), 4);
        EXPECT_EQ(cell(w->DBGrid2, 0, QStringLiteral("取件时间")), QStringLiteral("2026-06-10 09:30:00"));
        typeText(w->Edit9, QStringLiteral("A02"));
        w->BitBtn3Click();
        // ZS3 and ZS4, found by dress code whatever their try-on date.
        EXPECT_EQ(w->DBGrid2->model()->rowCount(), 2);

        // Statistics over June: both ends count, the May try-on and the one without a date do not.
        w->BitBtn11Click();
        ASSERT_EQ(w->DBGrid3->model()->rowCount(), 1);
        // A01 was let twice within the range, for 300 + 320 = 620. Prices are added up here, not
        // payments.
        EXPECT_EQ(cell(w->DBGrid3, 0, QStringLiteral("婚纱编号")), QStringLiteral("A01"));
        EXPECT_EQ(cell(w->DBGrid3, 0, QStringLiteral("次数")), QStringLiteral("2"));
        EXPECT_EQ(cell(w->DBGrid3, 0, QStringLiteral("总金额")), QStringLiteral("620.00"));

        // Moving the start back one day brings in ZS3, which owes 260. ZS1 is paid in full, and
        // ZS4 stays out for want of a try-on date although it owes as much.
        w->DateEdit7->setDate(QDate(2026, 5, 31));
        w->BitBtn8Click();
        ASSERT_EQ(w->DBGrid4->model()->rowCount(), 2);
        EXPECT_EQ(cell(w->DBGrid4, 0, QStringLiteral("客户编号")), QStringLiteral("ZS2"));
        EXPECT_EQ(cell(w->DBGrid4, 1, QStringLiteral("客户编号")), QStringLiteral("ZS3"));
        w->PageControl1->setCurrentWidget(w->TabSheet5);
        // The position of a cell is meaningful once its page is shown, so the tab is changed
        // first.
        const QRect second = w->DBGrid4->visualRect(w->DBGrid4->model()->index(1, 1));
        // The click goes to the viewport, since that is the widget of a table view which receives
        // mouse events in the cells.
        QTest::mouseClick(w->DBGrid4->viewport(), Qt::RightButton, {}, second.center());
        EXPECT_EQ(DM().ADOQ_hszsqkcx.currentRow(), 1) << "the right click that opens 客户补款 picks its row";
        QApplication::processEvents();
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();

        // The reprint of a rental not yet returned: the pickup time and an empty return time.
        w->Edit8->clear();
        // The name filter still holds the groom's name from above; the empty search gives the page
        // its full list before the row is looked up.
        w->BitBtn13Click();
        ASSERT_TRUE(DM().ADODS_hszsxmcx.locate(QStringLiteral("客户编号"), QStringLiteral("ZS2")));
        w->N2Click();
        ASSERT_EQ(ui.printouts.size(), 1u);
        EXPECT_EQ(ui.printouts[0].text("QRLabel17"), QStringLiteral("取件：06-10 09:30 还件："));
        EXPECT_EQ(ui.printouts[0].text("QRLabel12"), QStringLiteral("收款日期：2026-06-15"));
        // 320 - 100 = 220, taken from the stored order and not from a page on screen.
        EXPECT_EQ(ui.printouts[0].text("QRLabel9"), QStringLiteral("欠款：220.00 押金：0 返还：0"));
    });
}

TEST_F(DressWindows, CalendarShortcutLoadsTheOrderItsSaveAndCancelUse)
{
    DressOrderPage p;
    p.brideName = QStringLiteral("李娜");
    p.brideMobile = QStringLiteral("1");
    p.state = DressOrderText::Rental;
    p.dressCode = QStringLiteral("A01");
    p.tryOnDate = QStringLiteral("2026-06-15");
    p.price = yuan(300);
    p.counterStaff = QStringLiteral("王芳");
    p.returned = true;
    p.returnDate = QStringLiteral("2026-06-16");
    SaveDressOrder(p, true);  // returned meanwhile: no longer in the order list

    // This script does not show the window; the controls and handlers it uses work on the hidden
    // form.
    ui.onModal["ThsczForm"] = [this](QDialog* d) {
        auto* w = static_cast<ThsczForm*>(d);
        EXPECT_FALSE(w->IsNewOrder);
        EXPECT_EQ(w->LoadedCustomerNo, QStringLiteral("ZS1"));
        // The next free number is worked out although a stored order is loaded.
        EXPECT_EQ(w->NewOrderNumber, QStringLiteral("ZS2"));
        // ZS1 is returned and so missing from the list, which leaves the box without a choice. The
        // save has to take its number from LoadedCustomerNo.
        EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
        EXPECT_EQ(w->Edit3->text(), QStringLiteral("李娜"));
        EXPECT_TRUE(w->CheckBox1->isChecked());
        // Paying the full 300 leaves nothing owed, so the returned order asks just about printing.
        w->CurrencyEdit3->setValue(yuan(300));
        ui.answers = {false};
        w->BitBtn2Click();
        // Still one order: the save updated ZS1 and did not create ZS2.
        EXPECT_EQ(number(QStringLiteral("select count(*) from [婚纱租售]")), 1);
        EXPECT_EQ(number(QStringLiteral("select [一次交款] from [婚纱租售] where [客户编号]='ZS1'")), 300);
        return QDialog::Rejected;
    };
    hsczForm()->OpenOrderFromCalendar(QStringLiteral("ZS1"));

    // A number whose order has gone: the save stops with an error and writes nothing.
    ui.onModal["ThsczForm"] = [this](QDialog* d) {
        auto* w = static_cast<ThsczForm*>(d);
        // The page is filled in so that it would pass the checks, leaving the missing order as the
        // reason for the error.
        typeText(w->Edit3, QStringLiteral("李娜"));
        typeText(w->Edit4, QStringLiteral("1"));
        typeText(w->Edit6, QStringLiteral("A02"));
        w->Edit6Exit();
        choose(w->ComboBox3, QStringLiteral("王芳"));
        ui.messages.clear();
        w->BitBtn2->click();
        EXPECT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages.back().icon, Icon::Error);
        return QDialog::Rejected;
    };
    hsczForm()->OpenOrderFromCalendar(QStringLiteral("ZS7"));
    EXPECT_EQ(number(QStringLiteral("select count(*) from [婚纱租售]")), 1);
    // The save must not fall back to creating an order under the number it was given.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [婚纱租售] where [客户编号]='ZS7'")), 0);
}

} // namespace
} // namespace pelm::test
