/*
 * Checks the booking of goods into stock and the supplier list it draws on, first through
 * SaveStockIn and SaveSupplier, then through the windows. A booked line changes the quantity of
 * the goods and adds a row to the ledger 进货单明细, so the tests read both to see that they move
 * together or not at all. Windows opened from other windows are scripted through ui.onModal: a
 * handler is stored under the window's key before the click that opens it, plays the user and
 * returns the dialog's result. The last test nests these, from the stock-in window to the supplier
 * list and on to its find and editor.
 */
#include "EntryKit.h"
#include "GhscxForm.h"
#include "GhsszForm.h"
#include "GhsszsForm.h"
#include "ListsFixture.h"
#include "SprkForm.h"
#include "StockIn.h"
#include "Suppliers.h"
#include "TypeText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace pelm::test {
namespace {

class StockIn : public ListsTest {
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        db.dm().exec(QStringLiteral("insert into [商品类型] ([商品类型],[商品属性]) values ('相框','实物商品'),('相册','实物商品'),"
                                    "('化妆','虚拟商品')"));
        addGoods(QStringLiteral("XK01"), QStringLiteral("水晶相框"), QStringLiteral("相框"), QStringLiteral("实物商品"), 8, 3);
        addGoods(QStringLiteral("XC01"), QStringLiteral("木质相册"), QStringLiteral("相册"), QStringLiteral("实物商品"), 12.5, 0);
        addGoods(QStringLiteral("HZ01"), QStringLiteral("新娘妆"), QStringLiteral("化妆"), QStringLiteral("虚拟商品"), 0, 0);
        db.dm().exec(QStringLiteral("insert into [员工信息] ([员工姓名]) values ('张三'),('李四')"));
    }
    // The selling price is set to twice the cost so that the two cannot be confused: a window that
    // preset 卖价 for XK01 would show 16 instead of 8.
    void addGoods(const QString& code, const QString& name, const QString& category, const QString& kind, double cost,
                  int stock)
    {
        db.dm().insert(QStringLiteral("商品信息"), {{"商品编号", code},
                                                    {"商品名称", name},
                                                    {"进价", cost},
                                                    {"卖价", cost * 2},
                                                    {"商品分类", category},
                                                    {"商品属性", kind},
                                                    {"数量", stock}});
    }
    qint64 stock(const QString& code)
    {
        return qint64(number(QStringLiteral("select [数量] from [商品信息] where [商品编号]=:c"), {{"c", code}}));
    }
    // Sorted by 编号, so rows[0] is the first line booked.
    std::vector<Record> ledger() { return db.dm().allOf(QStringLiteral("select * from [进货单明细] order by [编号]")); }
    // Builds a line that is valid apart from what the caller passes. The quantity is text, as
    // typed, so malformed numbers can be tried. Supplier and remark are padded to show that they
    // are trimmed on saving.
    StockInLine line(const QString& quantity, double price = 8)
    {
        return StockInLine{QStringLiteral("XK01"), QStringLiteral("水晶相框"), quantity, Money::fromYuan(price), QStringLiteral(" 光影器材 "),
                           QStringLiteral("张三"), QStringLiteral(" 首批 ")};
    }
};

TEST_F(StockIn, ALineRaisesOrLowersTheStockAndIsRecordedWithItsTotalDatedToday)
{
    // The stock starts at 3, so 5 more make 8, and the -2 that follows brings it to 6.
    ASSERT_FALSE(SaveStockIn(line(QStringLiteral("5"))));
    EXPECT_EQ(stock(QStringLiteral("XK01")), 8);
    ASSERT_FALSE(SaveStockIn(line(QStringLiteral("-2"))));
    EXPECT_EQ(stock(QStringLiteral("XK01")), 6) << "a negative quantity takes goods out";
    // A price of zero is accepted and gives a total of zero.
    ASSERT_FALSE(SaveStockIn(line(QStringLiteral("3"), 0)));

    const auto rows = ledger();
    ASSERT_EQ(rows.size(), 3u);
    // The expected day is a literal, so this relies on the fixture holding today's date at that
    // day.
    EXPECT_EQ(rows[0].text(QStringLiteral("进货日期")), QStringLiteral("2026-06-15"));
    EXPECT_EQ(rows[0].text(QStringLiteral("商品编号")), QStringLiteral("XK01"));
    EXPECT_EQ(rows[0].text(QStringLiteral("商品名称")), QStringLiteral("水晶相框"));
    EXPECT_EQ(rows[0].integer(QStringLiteral("数量")), 5);
    EXPECT_EQ(rows[0].money(QStringLiteral("单价")), Money::fromYuan(8.0));
    EXPECT_EQ(rows[0].money(QStringLiteral("总金额")), Money::fromYuan(40.0));
    EXPECT_EQ(rows[0].text(QStringLiteral("供货商")), QStringLiteral("光影器材"));
    EXPECT_EQ(rows[0].text(QStringLiteral("经办人")), QStringLiteral("张三"));
    EXPECT_EQ(rows[0].text(QStringLiteral("备注信息")), QStringLiteral("首批"));
    EXPECT_EQ(rows[1].integer(QStringLiteral("数量")), -2);
    // The sign carries into the ledger: -2 at 8 each is -16.
    EXPECT_EQ(rows[1].money(QStringLiteral("总金额")), Money::fromYuan(-16.0));
    EXPECT_EQ(rows[2].money(QStringLiteral("总金额")), Money());
}

TEST_F(StockIn, RefusedLinesWriteNothing)
{
    struct Case {
        // The braces below fill the fields in this order: code, name, quantity, price, supplier,
        // handler, remark.
        StockInLine line;
        QString message;
        const char* focus;
    } cases[] = {
        {{QStringLiteral("  "), {}, QStringLiteral("5"), Money::fromYuan(8), {}, QStringLiteral("张三"), {}}, StockInText::CodeEmpty, "Edit1"},
        {{QStringLiteral("XK01"), {}, QStringLiteral("5"), Money::fromYuan(8), {}, QString(), {}}, StockInText::HandlerEmpty, "ComboBox2"},
        {line(QStringLiteral("0")), StockInText::QuantityZero, "Edit3"},
        {line(QString()), StockInText::QuantityZero, "Edit3"},
        {line(QStringLiteral("-0")), StockInText::QuantityZero, "Edit3"},
        {line(QStringLiteral("-")), QStringLiteral("“-”不是有效的整数！"), "Edit3"},
        {line(QStringLiteral("5-1")), QStringLiteral("“5-1”不是有效的整数！"), "Edit3"},
        {line(QStringLiteral("99999999999")), QStringLiteral("“99999999999”不是有效的整数！"), "Edit3"},
    };
    // The quantities fall into two groups. Text that amounts to zero, including an empty field and
    // -0, is refused as zero. Text that is no integer, or is too large for one, is quoted back in
    // the message.
    for (const Case& c : cases) {
        const Check r = SaveStockIn(c.line);
        ASSERT_TRUE(r) << c.line.quantity.toStdString();
        EXPECT_EQ(r->message, c.message);
        EXPECT_EQ(r->focus, QString::fromLatin1(c.focus));
        EXPECT_EQ(r->icon, Icon::Error);
    }
    // Goods gone from the catalogue since they were picked: neither the stock nor the ledger moves.
    StockInLine gone = line(QStringLiteral("5"));
    gone.code = QStringLiteral("XX99");
    // An unknown code is reported by an exception and not by a returned Check, so a caller has to
    // be ready for both.
    EXPECT_THROW(SaveStockIn(gone), UserError);
    // Covers all the refusals above at once: one stray write would leave a row here or move the
    // stock from 3.
    EXPECT_TRUE(ledger().empty());
    EXPECT_EQ(stock(QStringLiteral("XK01")), 3);
}

TEST_F(StockIn, TheLedgerRowAndTheStockLandTogether)
{
    // A ledger that cannot take the row: the stock must not have moved either.
    db.exec(QStringLiteral("create trigger [refuse] before insert on [进货单明细] begin select raise(abort, 'full'); end"));
    // The trigger makes the ledger insert fail. Whichever write comes first, the stock has to end
    // at 3 and not at 8, so the two must succeed or fail as one.
    EXPECT_THROW(SaveStockIn(line(QStringLiteral("5"))), DbError);
    EXPECT_EQ(stock(QStringLiteral("XK01")), 3);
}

TEST_F(StockIn, WindowBooksThePickedGoodsAndKeepsSupplierHandlerAndRemark)
{
    inWindow<TsprkForm>(QStringLiteral("TsprkForm"), [&](TsprkForm* f) {
        // The entry for all physical goods plus 相框 and 相册. The category 化妆 is virtual and is left
        // out.
        EXPECT_EQ(f->ComboBox1->count(), 3);
        EXPECT_EQ(f->ComboBox1->currentText(), QStringLiteral("所有实物商品"));
        EXPECT_EQ(f->ComboBox2->count(), 2);
        // No handler is chosen in advance, so the first save below can be refused for lack of one.
        EXPECT_EQ(f->ComboBox2->currentIndex(), -1);
        // XC01 comes first although XK01 was inserted before it. The row numbers used below follow
        // this order.
        EXPECT_EQ(shown(f->DBGrid1, 0), (QStringList{QStringLiteral("XC01"), QStringLiteral("XK01")})) << "physical goods only";
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 100);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(4));
        EXPECT_TRUE(f->Edit1->isReadOnly());

        f->ComboBox1->setCurrentIndex(1);  // 相框
        EXPECT_EQ(shown(f->DBGrid1, 0), QStringList{QStringLiteral("XK01")});
        // Only a double click picks goods into the fields.
        doubleClickRow(f->DBGrid1, 0);
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("XK01"));
        EXPECT_EQ(f->Edit2->text(), QStringLiteral("水晶相框"));
        EXPECT_EQ(f->CurrencyEdit1->value(), Money::fromYuan(8.0)) << "preset with the purchase price";

        // The category changes before the save: the picked goods are still the ones booked.
        f->ComboBox1->setCurrentIndex(0);
        // Moves the selection to XC01 without picking it; the line being filled in is still for
        // XK01.
        clickRow(f->DBGrid1, 0);
        typeText(f->Edit3, QStringLiteral("5"));
        typeText(f->Edit4, QStringLiteral("光影器材"));
        typeText(f->Edit5, QStringLiteral("首批"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), StockInText::HandlerEmpty);
        EXPECT_EQ(QApplication::focusWidget(), f->ComboBox2);
        // The refusal kept everything typed, so choosing 李四 is all that the second save needs.
        f->ComboBox2->setCurrentIndex(1);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(ui.messages.back().text, StockInText::Saved);
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        // Column 3 is the stock: XC01 still has 0, and XK01 went from 3 to 8.
        EXPECT_EQ(shown(f->DBGrid1, 3), (QStringList{QStringLiteral("0"), QStringLiteral("8")})) << "the new stock shows";
        // What describes the goods is emptied after a save, while supplier, handler and remark
        // stay for the next line.
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        EXPECT_TRUE(f->Edit3->text().isEmpty());
        EXPECT_EQ(f->CurrencyEdit1->value(), Money());
        EXPECT_EQ(f->Edit4->text(), QStringLiteral("光影器材"));
        EXPECT_EQ(f->ComboBox2->currentText(), QStringLiteral("李四"));
        EXPECT_EQ(f->Edit5->text(), QStringLiteral("首批"));

        // The next line keeps them, for other goods.
        doubleClickRow(f->DBGrid1, 0);
        // Takes one XC01 out at its preset price of 12.5, for a total of -12.5 and a stock of 0 -
        // 1 = -1.
        typeText(f->Edit3, QStringLiteral("-1"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        // The save before this one emptied the code, so a second click books nothing and is
        // refused.
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), StockInText::CodeEmpty);
    });
    const auto rows = ledger();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text(QStringLiteral("商品编号")), QStringLiteral("XK01"));
    EXPECT_EQ(rows[1].text(QStringLiteral("商品编号")), QStringLiteral("XC01"));
    EXPECT_EQ(rows[1].money(QStringLiteral("总金额")), Money::fromYuan(-12.5));
    // Supplier, handler and remark were entered once, yet both ledger rows must carry them.
    for (const Record& r : rows) {
        EXPECT_EQ(r.text(QStringLiteral("供货商")), QStringLiteral("光影器材"));
        EXPECT_EQ(r.text(QStringLiteral("经办人")), QStringLiteral("李四"));
        EXPECT_EQ(r.text(QStringLiteral("备注信息")), QStringLiteral("首批"));
    }
    EXPECT_EQ(stock(QStringLiteral("XC01")), -1) << "stock may go below zero";
    EXPECT_FALSE(db.dm().ADODS_swsp.isOpen());
}

// ---------------------------------------------------------------- suppliers

TEST_F(StockIn, SupplierNamesAreRequiredUniqueAndFixedOnceSaved)
{
    // With true a supplier is added and the number plays no part; with false the row of that
    // number is changed. The name is trimmed before it is stored, so the unpadded name that
    // follows counts as taken.
    ASSERT_FALSE(SaveSupplier(true, 0, {QStringLiteral(" 光影器材 "), QStringLiteral(" 王 "), QStringLiteral("1"), {}, {}}));
    const Check twice = SaveSupplier(true, 0, {QStringLiteral("光影器材"), {}, {}, {}, {}});
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->message, SupplierText::NameTaken);
    EXPECT_EQ(twice->focus, QStringLiteral("Edit1"));
    const Check empty = SaveSupplier(true, 0, {QStringLiteral("  "), {}, {}, {}, {}});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->message, SupplierText::NameEmpty);

    // There is just one supplier at this point, so the query needs no condition.
    const qint64 id = qint64(number(QStringLiteral("select [编号] from [供货商]")));
    // Editing with another name is not refused: the name is passed over and the other fields are
    // written. Ledger rows refer to a supplier by name, so a rename would cut them off from it.
    ASSERT_FALSE(SaveSupplier(false, id, {QStringLiteral("改名"), QStringLiteral("赵"), QStringLiteral("2"), QStringLiteral(" 东街 "),
                                          QStringLiteral("月结")}));
    const auto s = db.dm().firstOf(QStringLiteral("select * from [供货商]"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->text(QStringLiteral("供货商名称")), QStringLiteral("光影器材"));
    EXPECT_EQ(s->text(QStringLiteral("联系人")), QStringLiteral("赵"));
    EXPECT_EQ(s->text(QStringLiteral("联系地址")), QStringLiteral("东街"));
    EXPECT_EQ(s->text(QStringLiteral("备注")), QStringLiteral("月结"));
    EXPECT_EQ(number(QStringLiteral("select count(*) from [供货商]")), 1);
}

// The supplier window opens its find by the key, so the key opens it from anywhere, emptied.
TEST_F(StockIn, TheSupplierFindOpensByItsKeyWithEveryFieldEmpty)
{
    // Leaves text behind, so the fields can only be empty in the handler if opening the find
    // clears them.
    ghscxForm()->Edit1->setText(QStringLiteral("上次的"));
    // The checks sit inside the handler. Without this flag the test would pass even if the window
    // never opened.
    bool shown = false;
    ui.onModal["TghscxForm"] = [&shown](QDialog* d) {
        shown = true;
        auto* find = static_cast<TghscxForm*>(d);
        for (QLineEdit* e : {find->Edit1, find->Edit2, find->Edit3, find->Edit4})
            EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
        return int(QDialog::Rejected);
    };
    openTarget(QStringLiteral("TghscxForm"), nullptr);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StockIn, SupplierListFindsEditsDeletesAndPicksIntoTheStockIn)
{
    for (const auto& [name, contact, phone] : {std::tuple{"光影器材", "王明", "0571-1"}, std::tuple{"光华相册", "李明", "0571-2"},
                                              std::tuple{"星辰婚纱", "王丽", "0572-3"}})
        ASSERT_FALSE(SaveSupplier(true, 0, {QString::fromUtf8(name), QString::fromUtf8(contact), QString::fromUtf8(phone), {}, {}}));
    // Gives the supplier that is deleted later a ledger line, which has to outlive it.
    db.dm().exec(QStringLiteral("insert into [进货单明细] ([商品编号],[供货商]) values ('XK01','星辰婚纱')"));

    // Nothing in here runs until the supplier button of the stock-in window is clicked at the end
    // of the test.
    ui.onModal["TghsszForm"] = [&](QDialog* d) {
        auto* f = static_cast<TghsszForm*>(d);
        d->show();
        QApplication::processEvents();
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 120);
        EXPECT_EQ(f->DBGrid1->columnWidth(5), 200);
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 3);

        // A find over two fields lists the suppliers matching both.
        ui.onModal["TghscxForm"] = [](QDialog* d) {
            auto* find = static_cast<TghscxForm*>(d);
            // Both texts are only parts of the stored values: 明 is found in 王明 and 李明, and 0571
            // begins two of the phone numbers.
            typeText(find->Edit2, QStringLiteral("明"));
            typeText(find->Edit3, QStringLiteral("0571"));
            QTest::mouseClick(find->BitBtn1, Qt::LeftButton);
            return d->result();
        };
        QTest::mouseClick(f->ToolButton4, Qt::LeftButton);
        EXPECT_EQ(shown(f->DBGrid1, 1), (QStringList{QStringLiteral("光影器材"), QStringLiteral("光华相册")}));
        ui.onModal["TghscxForm"] = [](QDialog* d) {
            auto* find = static_cast<TghscxForm*>(d);
            EXPECT_TRUE(find->Edit2->text().isEmpty()) << "the find starts empty";
            // 明 alone matches two suppliers and 0572 alone matches the third. No rows at all
            // therefore proves that a supplier has to meet both conditions.
            typeText(find->Edit2, QStringLiteral("明"));
            typeText(find->Edit3, QStringLiteral("0572"));
            QTest::mouseClick(find->BitBtn1, Qt::LeftButton);
            return d->result();
        };
        QTest::mouseClick(f->ToolButton4, Qt::LeftButton);
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
        // Drops the find and lists every supplier again.
        QTest::mouseClick(f->ToolButton5, Qt::LeftButton);
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 3);

        // Editing keeps the name; a new supplier shows in the list.
        clickRow(f->DBGrid1, 1);
        ui.onModal["TghsszsForm"] = [](QDialog* d) {
            auto* e = static_cast<TghsszsForm*>(d);
            EXPECT_EQ(e->AddMode, 0);
            EXPECT_TRUE(e->Edit1->isReadOnly());
            // Row 1 was clicked before the editor opened, and its supplier is the one loaded.
            EXPECT_EQ(e->Edit1->text(), QStringLiteral("光华相册"));
            e->Edit4->setText(QStringLiteral("西湖路 8 号"));
            QTest::mouseClick(e->BitBtn1, Qt::LeftButton);
            return d->result();
        };
        QTest::mouseClick(f->ToolButton2, Qt::LeftButton);
        EXPECT_EQ(f->DBGrid1->model()->index(1, 4).data().toString(), QStringLiteral("西湖路 8 号"));
        ui.onModal["TghsszsForm"] = [](QDialog* d) {
            auto* e = static_cast<TghsszsForm*>(d);
            EXPECT_EQ(e->AddMode, 1);
            EXPECT_FALSE(e->Edit1->isReadOnly());
            EXPECT_TRUE(e->Edit1->text().isEmpty());
            typeText(e->Edit1, QStringLiteral("光影器材"));
            QTest::mouseClick(e->BitBtn1, Qt::LeftButton);
            // A QDialog's result is Rejected until it is accepted, so this shows that the refused
            // save did not close the editor. The same open editor then takes a corrected name.
            EXPECT_EQ(d->result(), QDialog::Rejected) << "a refused save leaves the editor open";
            e->Edit1->setText(QStringLiteral("晨光画框"));
            QTest::mouseClick(e->BitBtn1, Qt::LeftButton);
            return d->result();
        };
        QTest::mouseClick(f->ToolButton1, Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), SupplierText::NameTaken);
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 4);

        // Deleting asks first; the stock-in lines naming the supplier stay.
        clickRow(f->DBGrid1, 2);
        // The first delete is cancelled and the second confirmed, both for 星辰婚纱 in row 2.
        ui.answers = {false, true};
        QTest::mouseClick(f->ToolButton3, Qt::LeftButton);
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 4);
        QTest::mouseClick(f->ToolButton3, Qt::LeftButton);
        EXPECT_EQ(ui.lastText(), SupplierText::ConfirmDelete);
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 3);

        // After the deletion row 1 is still 光华相册. The double click picks it and ends the list, and
        // the result goes back to the stock-in window.
        doubleClickRow(f->DBGrid1, 1);
        return d->result();
    };
    inWindow<TsprkForm>(QStringLiteral("TsprkForm"), [&](TsprkForm* f) {
        // The click returns only after the whole handler has run, so the picked name can be
        // checked right away.
        QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(f->Edit4->text(), QStringLiteral("光华相册"));
        EXPECT_FALSE(db.dm().ADODS_ghs.isOpen()) << "the pick closes the list";
    });
    EXPECT_EQ(column(QStringLiteral("select [供货商名称] from [供货商] order by [编号]")),
              (QStringList{QStringLiteral("光影器材"), QStringLiteral("光华相册"), QStringLiteral("晨光画框")}));
    // Deleting the supplier left its ledger line in place, name included.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [进货单明细] where [供货商]='星辰婚纱'")), 1);
}

} // namespace
} // namespace pelm::test
