/*
 * Drives the stock-in query window and the sales query window against one small set of goods,
 * purchases and sales written straight to the database. The fixture lays the rows around the
 * period the windows open with, 1 to 15 June 2026, so that a wrong bound, a wrong join or a wrong
 * price shows up as a row or figure too many. Each test opens its form through inWindow, fills the
 * search boxes, presses the query button and reads the grid back as shown text, finding columns by
 * their titles. The expected figures follow from the quantities and prices in SetUp, so a change
 * there means reworking them.
 */
#include "EntryKit.h"
#include "JhspcxForm.h"
#include "ListsFixture.h"
#include "StockQueries.h"
#include "TypeText.h"
#include "XsspcxForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace pelm::test {
namespace {

// Shared rows for both query windows. The helpers take only what the tests tell apart and fill the
// other fields with fixed values.
class StockQueries : public ListsTest {
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        // XK01 and XK02 share a name but not a cost. A query that joined on the name instead of
        // the code would return their lines twice and mix the prices 8 and 10.
        goods(QStringLiteral("XK01"), QStringLiteral("水晶相框"), 8);
        goods(QStringLiteral("XK02"), QStringLiteral("水晶相框"), 10);  // another goods of the same name
        goods(QStringLiteral("XC01"), QStringLiteral("木质相册"), 12.5);
        // Stock-in: the bounds of June 2026 up to the pinned today (15 June), and a day either side.
        stockIn(QStringLiteral("2026-05-31"), QStringLiteral("XK01"), QStringLiteral("水晶相框"), 1, 8, QStringLiteral("光影器材"));
        stockIn(QStringLiteral("2026-06-01"), QStringLiteral("XK01"), QStringLiteral("水晶相框"), 5, 8, QStringLiteral("光影器材"));
        stockIn(QStringLiteral("2026-06-07"), QStringLiteral("XC01"), QStringLiteral("木质相册"), 2, 12.5, QStringLiteral("光华相册"));
        // A quantity of -1 stands for goods going back, so the total is -10 and must be listed
        // with its sign.
        stockIn(QStringLiteral("2026-06-15"), QStringLiteral("XK02"), QStringLiteral("水晶相框"), -1, 10, QStringLiteral("星辰婚纱"));
        stockIn(QStringLiteral("2026-06-16"), QStringLiteral("XK01"), QStringLiteral("水晶相框"), 9, 8, QStringLiteral("光影器材"));
        // Sales at their own prices; the queries value them at the purchase price of now.
        sale(QStringLiteral("2026-05-31"), QStringLiteral("XK01"), QStringLiteral("水晶相框"), 1, QStringLiteral("张伟"));
        sale(QStringLiteral("2026-06-01"), QStringLiteral("XK01"), QStringLiteral("水晶相框"), 2, QStringLiteral("张伟"));
        sale(QStringLiteral("2026-06-10"), QStringLiteral("XC01"), QStringLiteral("木质相册"), 3, QStringLiteral("李强"));
        // GONE has no row in 商品信息, though its name matches XC01. A join on the name would wrongly
        // value this line at 4 × 12.5.
        sale(QStringLiteral("2026-06-12"), QStringLiteral("GONE"), QStringLiteral("木质相册"), 4, QStringLiteral("李强"));
        sale(QStringLiteral("2026-06-15"), QStringLiteral("XK02"), QStringLiteral("水晶相框"), 1, QStringLiteral("王芳"));
        sale(QStringLiteral("2026-06-16"), QStringLiteral("XC01"), QStringLiteral("木质相册"), 5, QStringLiteral("王芳"));
    }
    void goods(const QString& code, const QString& name, double cost)
    {
        db.dm().insert(QStringLiteral("商品信息"), {{"商品编号", code},
                                                    {"商品名称", name},
                                                    {"进价", cost},
                                                    {"卖价", cost * 3},
                                                    {"商品属性", QStringLiteral("实物商品")}});
    }
    // The total is worked out from n and price, so a negative n gives a negative total: -1 at 10
    // is stored as -10.
    void stockIn(const QString& day, const QString& code, const QString& name, int n, double price, const QString& supplier)
    {
        db.dm().insert(QStringLiteral("进货单明细"), {{"进货日期", day},
                                                      {"商品编号", code},
                                                      {"商品名称", name},
                                                      {"数量", n},
                                                      {"单价", price},
                                                      {"总金额", n * price},
                                                      {"供货商", supplier},
                                                      {"经办人", QStringLiteral("张三")}});
    }
    // The stored unit price is always 99, which differs from each purchase price above. A query
    // that showed the stored price or total would therefore be noticed at once: two XK01 are
    // stored as 198 but expected as 18.00.
    void sale(const QString& day, const QString& code, const QString& name, int n, const QString& customer)
    {
        db.dm().insert(QStringLiteral("销售单明细"), {{"销售日期", day},
                                                      {"商品编号", code},
                                                      {"商品名称", name},
                                                      {"数量", n},
                                                      {"单价", 99},
                                                      {"总金额", n * 99},
                                                      {"客户编号", QStringLiteral("KH1")},
                                                      {"客户姓名", customer},
                                                      {"门市人员", QStringLiteral("张三")},
                                                      {"销售途径", QStringLiteral("单项收入")}});
    }
    // Finds a column by its header text, so the tests hold when columns are moved. A title that is
    // not there gives -1, which is no valid column.
    static int col(QTableView* grid, const QString& title)
    {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->model()->headerData(c, Qt::Horizontal).toString() == title)
                return c;
        return -1;
    }
    // Sets both boxes on each call, so passing {} clears what an earlier search left behind. The
    // dates stay as they are, and a changed period carries over to the next search.
    static void search(MovementQueryForm* f, const QString& goodsName, const QString& other)
    {
        f->Edit1->setText(goodsName);
        f->Edit2->setText(other);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    }
};

// The steps build on one another within a single window: default period, text searches, a one-day
// period, then a missing bound.
TEST_F(StockQueries, StockInListOpensEmptyThenListsThePeriodWithBothBoundDays)
{
    inWindow<TjhspcxForm>(QStringLiteral("TjhspcxForm"), [&](TjhspcxForm* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("进货商品查询"));
        EXPECT_EQ(f->DateEdit1->text(), QStringLiteral("2026-06-01"));
        EXPECT_EQ(f->DateEdit2->text(), QStringLiteral("2026-06-15"));
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0) << "empty until searched, though June has movements";
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
        // The width is checked through the title, so it must belong to the remarks column wherever
        // that stands.
        EXPECT_EQ(f->DBGrid1->columnWidth(col(f->DBGrid1, QStringLiteral("备注信息"))), 150);

        search(f, {}, {});
        const int day = col(f->DBGrid1, QStringLiteral("进货日期"));
        // The rows of 31 May and 16 June fall just outside the period and are missing, while those
        // on the two bounds are present.
        EXPECT_EQ(shown(f->DBGrid1, day),
                  (QStringList{QStringLiteral("2026-06-01"), QStringLiteral("2026-06-07"), QStringLiteral("2026-06-15")}));
        // Quantity times price in date order: 5 × 8, 2 × 12.5 and -1 × 10.
        EXPECT_EQ(shown(f->DBGrid1, col(f->DBGrid1, QStringLiteral("总金额"))),
                  (QStringList{QStringLiteral("40.00"), QStringLiteral("25.00"), QStringLiteral("-10.00")}));

        // The blanks around the word are dropped, and a part of the name is enough. Both goods
        // called 水晶相框 are found.
        search(f, QStringLiteral(" 相框 "), {});
        EXPECT_EQ(shown(f->DBGrid1, day), (QStringList{QStringLiteral("2026-06-01"), QStringLiteral("2026-06-15")}));
        // The name alone matches two rows; the supplier removes the one of 15 June, which came
        // from 星辰婚纱.
        search(f, QStringLiteral("相框"), QStringLiteral("光影"));
        EXPECT_EQ(shown(f->DBGrid1, day), QStringList{QStringLiteral("2026-06-01")}) << "both searches apply";
        // 光华 and 光影 begin with the same character, so this also shows that the whole search text
        // counts.
        search(f, {}, QStringLiteral("光华"));
        EXPECT_EQ(shown(f->DBGrid1, col(f->DBGrid1, QStringLiteral("商品编号"))), QStringList{QStringLiteral("XC01")});

        // 16 June lies after the pinned today and was outside the default period. With both bounds
        // on that day its row must appear, as each bound includes its own day.
        f->DateEdit1->setDate(QDate(2026, 6, 16));
        f->DateEdit2->setDate(QDate(2026, 6, 16));
        search(f, {}, {});
        EXPECT_EQ(shown(f->DBGrid1, day), QStringList{QStringLiteral("2026-06-16")}) << "a one-day period";

        // An empty end date makes the period invalid. The query is refused with a message, the
        // focus goes to the field at fault, and the row found just before must disappear so that
        // it is not taken for the answer.
        f->DateEdit2->clear();
        search(f, {}, {});
        EXPECT_EQ(ui.lastText(), QueryText::PeriodInvalid);
        EXPECT_EQ(QApplication::focusWidget(), f->DateEdit2);
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0) << "nothing shows until a query succeeds";
    });
    // Checked after inWindow has returned: the window must not leave its dataset open behind it.
    EXPECT_FALSE(db.dm().ADOQ_jhspcx.isOpen());
}

// Sales are valued at the purchase price held in the catalogue when the query runs, not at the
// price stored with the sale.
TEST_F(StockQueries, SalesListValuesLinesAtTodaysPurchasePriceAndLeavesOutUnknownGoods)
{
    // Raises XK01 from 8 to 9 after its sale was entered. The sale of two must then show 9.00 and
    // 18.00; 16.00 would mean the old price had been kept.
    db.dm().update(QStringLiteral("商品信息"), {{"进价", 9}}, {{"商品编号", QStringLiteral("XK01")}});
    inWindow<TxsspcxForm>(QStringLiteral("TxsspcxForm"), [&](TxsspcxForm* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("销售商品查询"));
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(f->DBGrid1->columnWidth(0), 70);
        EXPECT_EQ(f->DBGrid1->columnWidth(col(f->DBGrid1, QStringLiteral("客户编号"))), 80);
        search(f, {}, {});
        EXPECT_EQ(shown(f->DBGrid1, col(f->DBGrid1, QStringLiteral("商品编号"))),
                  (QStringList{QStringLiteral("XK01"), QStringLiteral("XC01"), QStringLiteral("XK02")}))
            << "each line once; the line of goods no longer in the catalogue is left out";
        // Each price comes from the goods row with the same code: 9 after the update, 12.5 and 10.
        EXPECT_EQ(shown(f->DBGrid1, col(f->DBGrid1, QStringLiteral("单价"))),
                  (QStringList{QStringLiteral("9.00"), QStringLiteral("12.50"), QStringLiteral("10.00")}));
        // Quantity times today's purchase price: 2 × 9, 3 × 12.5 and 1 × 10.
        EXPECT_EQ(shown(f->DBGrid1, col(f->DBGrid1, QStringLiteral("总金额"))),
                  (QStringList{QStringLiteral("18.00"), QStringLiteral("37.50"), QStringLiteral("10.00")}));
        // Within the period 张伟 and 王芳 both bought a 相框, and the second box keeps only the customer
        // whose name contains 王.
        search(f, QStringLiteral("相框"), QStringLiteral("王"));
        EXPECT_EQ(shown(f->DBGrid1, col(f->DBGrid1, QStringLiteral("客户姓名"))), QStringList{QStringLiteral("王芳")});
    });
}

} // namespace
} // namespace pelm::test
