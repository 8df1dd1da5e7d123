/*
 * Drives the catalogue's windows through scripted clicks and checks the printouts they leave in
 * ui.printouts, first as laid-out labels and rows, then in places as text read back from a written
 * PDF. Each test seeds its own rows on top of the goods the fixture inserts, then opens a window
 * with inWindow. Printouts are collected in the order of the clicks, so the indexes used in the
 * checks depend on the click order. The last test skips the windows and builds its printout
 * straight from rows, to look at totals and page breaks.
 */
#include "GhscxForm.h"
#include "GhsszForm.h"
#include "JhspcxForm.h"
#include "ListsFixture.h"
#include "PdfTools.h"
#include "PrintLayout.h"
#include "PrintRenderer.h"
#include "SprkForm.h"
#include "Suppliers.h"
#include "TypeText.h"
#include "XsspcxForm.h"
#include "XssphzreportForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace pelm::test {
namespace {

// Adds three goods and the PDF helpers to the base fixture. The goods are inserted anew for each
// test, because the fixture object and its database are created per test.
class Printouts : public ListsTest {
protected:
    void SetUp() override
    {
        // The base step must stay first: it sets the operator and registers the windows that
        // inWindow later opens by key.
        ListsTest::SetUp();
        // Two codes share one name but cost 8 and 10, so a summary by name has to merge them while
        // still pricing each line by its own code.
        for (const char* code : {"XK01", "XK02"})
            db.dm().insert(QStringLiteral("商品信息"),
                           {{"商品编号", QString::fromLatin1(code)}, {"商品名称", QStringLiteral("水晶相框")},
                            {"进价", QString::fromLatin1(code) == QLatin1String("XK01") ? 8 : 10}});
        db.dm().insert(QStringLiteral("商品信息"), {{"商品编号", QStringLiteral("XC01")}, {"商品名称", QStringLiteral("木质相册")}, {"进价", 12.5}});
    }
    // Reads one column of the printed rows. It hides the base fixture's column, which takes SQL,
    // so a query from these tests would need ListsTest::column. A row too short for the index
    // gives an empty string.
    static QStringList column(const Printout& p, int i)
    {
        QStringList out;
        for (const QStringList& row : p.bandRows())
            out << row.value(i);
        return out;
    }
    // Writes the printout, checks that the page is A4 portrait to within 1 mm, and returns the
    // PDF's text. A failed read returns an empty string, so a check that something is absent needs
    // a companion check that something is present.
    QString pdfOf(const Printout& p)
    {
        // The name is the same for every call, so each PDF replaces the previous one; pdfFacts on
        // this path describes the latest printout.
        const QString file = dir.filePath(QStringLiteral("list.pdf"));
        EXPECT_TRUE(writePdf(p, file));
        const auto facts = pdfFacts(file);
        EXPECT_TRUE(facts && qAbs(facts->pageMm.width() - 210) < 1 && qAbs(facts->pageMm.height() - 297) < 1) << "A4 portrait";
        return pdfText(file).value_or(QString());
    }
    QTemporaryDir dir;
};

TEST_F(Printouts, SupplierListPrintsTheSuppliersAsTheListFiltersThem)
{
    for (const auto& [name, contact, owed] : {std::tuple{"光影器材", "王明", 120.5}, std::tuple{"光华相册", "李明", 0.0},
                                             std::tuple{"星辰婚纱", "王丽", 35.0}}) {
        // A true result here means the save failed. The amount owed is not among the saved fields,
        // so the update below sets it by supplier name.
        ASSERT_FALSE(SaveSupplier(true, 0, {QString::fromUtf8(name), QString::fromUtf8(contact), QStringLiteral("0571"), {}, {}}));
        db.dm().update(QStringLiteral("供货商"), {{"我方应付金额", owed}}, {{"供货商名称", QString::fromUtf8(name)}});
    }
    // Both handlers are set before the outer window opens, since these dialogs come up while its
    // click is still being handled.
    ui.onModal["TghscxForm"] = [](QDialog* d) {
        typeText(static_cast<TghscxForm*>(d)->Edit2, QStringLiteral("王"));
        QTest::mouseClick(static_cast<TghscxForm*>(d)->BitBtn1, Qt::LeftButton);
        return d->result();
    };
    ui.onModal["TghsszForm"] = [&](QDialog* d) {
        // The clicks search, print, go back to the full list and print again, which gives the
        // filtered printout first and the full one second.
        auto* f = static_cast<TghsszForm*>(d);
        QTest::mouseClick(f->ToolButton4, Qt::LeftButton);
        QTest::mouseClick(f->ToolButton6, Qt::LeftButton);
        QTest::mouseClick(f->ToolButton5, Qt::LeftButton);
        QTest::mouseClick(f->ToolButton6, Qt::LeftButton);
        return d->result();
    };
    inWindow<TsprkForm>(QStringLiteral("TsprkForm"), [](TsprkForm* f) { QTest::mouseClick(f->SpeedButton1, Qt::LeftButton); });
    ASSERT_EQ(ui.printouts.size(), 2u);

    const Printout& found = ui.printouts[0];
    EXPECT_EQ(found.text(QStringLiteral("QRLabel1")), QStringLiteral("供货商信息"));
    // The comparison is exact, trailing spaces included, and needs the clock held at this moment.
    EXPECT_EQ(found.text(QStringLiteral("QRLabel2")), QStringLiteral("打印时间：2026-06-15 10:00:00    "));
    // The search text 王 matches the contacts 王明 and 王丽, so the supplier whose contact is 李明 drops
    // out.
    EXPECT_EQ(column(found, 0), (QStringList{QStringLiteral("光影器材"), QStringLiteral("星辰婚纱")}));
    EXPECT_EQ(column(found, 3), (QStringList{QStringLiteral("120.50"), QStringLiteral("35.00")}));
    const QString filtered = pdfOf(found);
    EXPECT_TRUE(filtered.contains(QStringLiteral("光影器材")) && filtered.contains(QStringLiteral("星辰婚纱")));
    EXPECT_FALSE(filtered.contains(QStringLiteral("光华相册")));
    EXPECT_TRUE(filtered.contains(QStringLiteral("应付金额")));

    const QString all = pdfOf(ui.printouts[1]);
    for (const char* name : {"光影器材", "光华相册", "星辰婚纱"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(name))) << name;
}

TEST_F(Printouts, StockInListAndSummaryPrintTheSearchedPeriod)
{
    const auto in = [&](const char* day, const char* code, const char* name, int n, double price, const char* supplier) {
        db.dm().insert(QStringLiteral("进货单明细"),
                       {{"进货日期", QString::fromLatin1(day)}, {"商品编号", QString::fromLatin1(code)}, {"商品名称", QString::fromUtf8(name)},
                        {"数量", n}, {"单价", price}, {"总金额", n * price}, {"供货商", QString::fromUtf8(supplier)},
                        {"经办人", QStringLiteral("张三")}});
    };
    in("2026-06-01", "XK01", "水晶相框", 5, 8, "光影器材");
    in("2026-06-03", "XK02", "水晶相框", 2, 10, "星辰婚纱");
    in("2026-06-15", "XC01", "木质相册", 4, 12.5, "光影器材");
    // One day past the period's end, so its 9 pieces must appear in no total; the line of the 15th
    // shows that the end day itself counts.
    in("2026-06-16", "XC01", "木质相册", 9, 12.5, "光影器材");
    inWindow<TjhspcxForm>(QStringLiteral("TjhspcxForm"), [](TjhspcxForm* f) {
        f->Edit2->setText(QStringLiteral("光影"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        QTest::mouseClick(f->ToolButton1, Qt::LeftButton);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);  // the supplier search plays no part in it
        f->Edit1->setText(QStringLiteral("相册"));
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    });
    ASSERT_EQ(ui.printouts.size(), 3u);
    const Printout& list = ui.printouts[0];
    EXPECT_EQ(list.text(QStringLiteral("QRLabel1")), QStringLiteral("进货商品查询"));
    EXPECT_EQ(list.text(QStringLiteral("QRLabel2")), QStringLiteral("查询日期：2026-06-01 至 2026-06-15"));
    // The line of 2026-06-03 is in the period but comes from another supplier, so the list leaves
    // it out: 5 + 4 = 9 pieces and 40 + 50 = 90.00.
    EXPECT_EQ(list.bandRows(), (std::vector<QStringList>{
                                   {QStringLiteral("2026-06-01"), QStringLiteral("XK01"), QStringLiteral("水晶相框"), QStringLiteral("5"),
                                    QStringLiteral("8.00"), QStringLiteral("40.00"), QStringLiteral("张三"), QStringLiteral("光影器材")},
                                   {QStringLiteral("2026-06-15"), QStringLiteral("XC01"), QStringLiteral("木质相册"), QStringLiteral("4"),
                                    QStringLiteral("12.50"), QStringLiteral("50.00"), QStringLiteral("张三"), QStringLiteral("光影器材")}}));
    EXPECT_EQ(list.text(QStringLiteral("QRLabel3")), QStringLiteral("数量合计："));
    EXPECT_EQ(list.text(QStringLiteral("QRExpr1")), QStringLiteral("9"));
    EXPECT_EQ(list.text(QStringLiteral("QRExpr2")), QStringLiteral("90.00"));

    const Printout& summary = ui.printouts[1];
    EXPECT_EQ(summary.text(QStringLiteral("QRLabel1")), QStringLiteral("进货商品汇总表"));
    EXPECT_EQ(summary.text(QStringLiteral("QRLabel2")), QStringLiteral("统计日期：2026-06-01 至 2026-06-15"));
    // The summary ignores the supplier and groups by name: 水晶相框 has 5 + 2 = 7 pieces for 40 + 20 =
    // 60.00, which with 木质相册 makes 11 and 110.00.
    EXPECT_EQ(summary.bandRows(), (std::vector<QStringList>{{QStringLiteral("木质相册"), QStringLiteral("4"), QStringLiteral("50.00")},
                                                            {QStringLiteral("水晶相框"), QStringLiteral("7"), QStringLiteral("60.00")}}));
    EXPECT_EQ(summary.text(QStringLiteral("QRExpr1")), QStringLiteral("11"));
    EXPECT_EQ(summary.text(QStringLiteral("QRExpr2")), QStringLiteral("110.00"));
    EXPECT_EQ(summary.marginsMm, QMarginsF(31, 10, 31, 10));
    EXPECT_EQ(ui.printouts[2].bandRows().size(), 1u) << "the goods-name search narrows the summary";
    // The summary's dataset must be closed again once the window is done.
    EXPECT_FALSE(db.dm().ADOQ_jhspcxhz.isOpen());
}

TEST_F(Printouts, SalesSummaryCountsEachLineOnceAtTodaysPurchasePrice)
{
    // The sale price of 99 is far from every purchase price, so a total built on it would stand
    // out at once.
    const auto sale = [&](const char* code, const char* name, int n) {
        db.dm().insert(QStringLiteral("销售单明细"),
                       {{"销售日期", QStringLiteral("2026-06-10")}, {"商品编号", QString::fromLatin1(code)}, {"商品名称", QString::fromUtf8(name)},
                        {"数量", n}, {"单价", 99}, {"总金额", 99 * n}, {"客户姓名", QStringLiteral("张伟")}});
    };
    sale("XK01", "水晶相框", 2);
    sale("XK02", "水晶相框", 1);
    sale("GONE", "木质相册", 5);  // goods no longer in the catalogue, though its name still is
    sale("XC01", "木质相册", 1);
    inWindow<TxsspcxForm>(QStringLiteral("TxsspcxForm"), [](TxsspcxForm* f) {
        // The summary is printed before the search is run, so it comes first in ui.printouts and
        // does not rely on the list's search.
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        QTest::mouseClick(f->ToolButton1, Qt::LeftButton);
    });
    ASSERT_EQ(ui.printouts.size(), 2u);
    const Printout& summary = ui.printouts[0];
    EXPECT_EQ(summary.text(QStringLiteral("QRLabel1")), QStringLiteral("销售商品汇总表（进货价）"));
    // Priced by code, 水晶相框 gives 2 × 8 + 1 × 10 = 26.00 for 3 pieces. Matching by name would pair
    // each of its lines with both codes and count 6, and would let the 5 pieces of GONE in.
    EXPECT_EQ(summary.bandRows(), (std::vector<QStringList>{{QStringLiteral("木质相册"), QStringLiteral("1"), QStringLiteral("12.50")},
                                                            {QStringLiteral("水晶相框"), QStringLiteral("3"), QStringLiteral("26.00")}}));
    const Printout& list = ui.printouts[1];
    EXPECT_EQ(list.text(QStringLiteral("QRLabel1")), QStringLiteral("销售商品查询"));
    EXPECT_EQ(list.bandRows().size(), 3u);
    EXPECT_EQ(list.text(QStringLiteral("QRExpr1")), summary.text(QStringLiteral("QRExpr1"))) << "list and summary agree";
    // 26.00 + 12.50, the same purchase-price total as the summary's two rows.
    EXPECT_EQ(list.text(QStringLiteral("QRExpr2")), QStringLiteral("38.50"));
    const QString text = pdfOf(list);
    EXPECT_TRUE(text.contains(QStringLiteral("金额合计：")) && text.contains(QStringLiteral("38.50")));
}

// The summary form as the finance's sales summary fills it: its own rows, title and date line.
TEST_F(Printouts, GoodsSummaryTakesPlainRowsAndBreaksPagesUnderItsHeads)
{
    std::vector<GoodsSummaryRow> rows;
    // Quantities 1 to 60 add up to 1830, and 1830 × 1.25 = 2287.50. Each amount is a whole number
    // of cents, so rounding cannot blur the total.
    for (int i = 1; i <= 60; ++i)
        rows.push_back({QStringLiteral("商品%1").arg(i), i, Money::fromYuan(i * 1.25)});
    const Printout p = GoodsSummary(rows, QStringLiteral("销售商品汇总表（销售价）"), QStringLiteral("统计时间：2026-06-01 至 2026-06-30"));
    EXPECT_EQ(p.text(QStringLiteral("QRLabel1")), QStringLiteral("销售商品汇总表（销售价）"));
    EXPECT_EQ(p.text(QStringLiteral("QRLabel2")), QStringLiteral("统计时间：2026-06-01 至 2026-06-30"));
    EXPECT_EQ(p.text(QStringLiteral("QRLabel3")), QStringLiteral("合计栏："));
    EXPECT_EQ(p.text(QStringLiteral("QRExpr1")), QStringLiteral("1830"));
    EXPECT_EQ(p.text(QStringLiteral("QRExpr2")), QStringLiteral("2287.50"));
    const auto pages = layOutPages(p);
    // Stops the test here if the count differs, as the next check indexes both pages. That check
    // then shows that no row is lost or repeated at the break.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].rows.size() + pages[1].rows.size(), 60u);
    const QString text = pdfOf(p);
    EXPECT_EQ(text.count(QStringLiteral("数量汇总")), 2) << "the column heads on every page";
    // Relies on pdfOf having just written this file.
    EXPECT_EQ(pdfFacts(dir.filePath(QStringLiteral("list.pdf")))->pages, 2);
}

} // namespace
} // namespace pelm::test
