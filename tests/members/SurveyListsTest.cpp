/*
 * Checks the survey list and the photo-requirement list as windows, on paper and as exported
 * files. A test inserts rows, opens a window by its key and works inside the modal hook, where
 * filtering, printing and exporting are set off by the window's own buttons. The rows are loaded
 * on opening and then only narrowed, so a new row appears after the window has been opened again.
 * Printouts, messages and chosen file names pass through the scripted ui object, which has to be
 * given its answers before the click that asks for them.
 */
#include "EntryKit.h"
#include "KhdcfxForm.h"
#include "KhdcfxreportForm.h"
#include "MembersFixture.h"
#include "MembersWindows.h"
#include "PdfTools.h"
#include "PrintRenderer.h"
#include "PsxqfxForm.h"
#include "PsxqfxreportForm.h"
#include "WidgetReads.h"
#include "WindowRegistry.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

namespace pelm::test {
namespace {

// Both windows offer the packages created in SetUp as filters. The windows are destroyed before
// the fixture's own teardown, the reverse of the order in which they were set up.
class SurveyLists : public MembersTest {
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        RegisterMembersWindows();
        for (const char* name : {"浪漫套系", "经典套系"})
            db.dm().insert(QStringLiteral("套系名称"), {{"套系名称", QString::fromUtf8(name)}});
    }
    void TearDown() override
    {
        destroyWindows();
        MembersTest::TearDown();
    }
    // day is an ISO date text. An empty package stands for a survey without one, which matters for
    // the package filter.
    void addSurvey(const QString& day, const QString& card, const QString& package, const QString& reason)
    {
        db.dm().insert(QStringLiteral("客户调查"), {{"调查日期", day},
                                                   {"会员编号", card},
                                                   {"套系名称", package},
                                                   {"入店原因调查", reason},
                                                   {"对本店的感觉", QStringLiteral("环境优雅；")}});
    }
    // The customer number and the bride's name are derived from card, so C2 gives KH-C2 and 新娘C2
    // in the printed rows.
    void addRequirement(const QString& day, const QString& card, const QString& package, double price,
                        const QString& wanted)
    {
        db.dm().insert(QStringLiteral("拍摄需求"), {{"调查日期", day},
                                                   {"客户编号", QStringLiteral("KH-") + card},
                                                   {"会员编号", card},
                                                   {"女宾姓名", QStringLiteral("新娘") + card},
                                                   {"套系名称", package},
                                                   {"套系价格", price},
                                                   {"拍摄需求", wanted}});
    }
    // Opens the window by its key as the main window's command does once the right is checked;
    // `work` runs while it is on screen.
    template <class W>
    void inWindow(const char* cls, const std::function<void(W*)>& work)
    {
        bool shown = false;
        ui.onModal[QString::fromUtf8(cls)] = [&](QDialog* d) {
            shown = true;
            d->show();
            QApplication::processEvents();
            // The cast is not checked at run time, so W must be the class that cls names.
            work(static_cast<W*>(d));
            if (d->isVisible())
                d->close();
            return d->result();
        };
        openTarget(QString::fromUtf8(cls), nullptr);
        EXPECT_TRUE(shown) << cls;
        // The hook refers to this call's locals. Erasing it also lets the same window be opened a
        // second time with different work.
        ui.onModal.erase(QString::fromUtf8(cls));
    }
    static QStringList firstCells(const Printout& p)
    {
        // Takes the cell at index 1, the card number; index 0 is the date. value() gives an empty
        // text for a row that is too short, so a bad row shows up as a failed comparison.
        QStringList out;
        for (const QStringList& row : p.bandRows())
            out << row.value(1);
        return out;
    }
};

TEST_F(SurveyLists, TheSurveyListOpensOnTodayAndNarrowsByDaysAndPackage)
{
    addSurvey(QStringLiteral("2026-06-15"), QStringLiteral("C1"), QString(), QStringLiteral("路过本店；"));
    // The four surveys cover the filter's cases: today without a package, today with one, an
    // earlier day in the month, and the last day of the month before.
    addSurvey(QStringLiteral("2026-06-15"), QStringLiteral("C2"), QStringLiteral("浪漫套系"), QStringLiteral("亲友介绍；"));
    addSurvey(QStringLiteral("2026-06-01"), QStringLiteral("C3"), QStringLiteral("浪漫套系"), QStringLiteral("网络宣传；"));
    addSurvey(QStringLiteral("2026-05-31"), QStringLiteral("C4"), QStringLiteral("经典套系"), QString());

    inWindow<TkhdcfxForm>("TkhdcfxForm", [this](TkhdcfxForm* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("客户调查分析"));
        EXPECT_EQ(w->DateEdit1->text(), QStringLiteral("2026-06-15"));
        EXPECT_EQ(w->DateEdit2->text(), QStringLiteral("2026-06-15"));
        // The entry for all packages plus the two from SetUp.
        EXPECT_EQ(w->ComboBox1->count(), 3);
        EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("所有套系"));
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("会员编号")), (QStringList{QStringLiteral("C1"), QStringLiteral("C2")}));
        // Width 0 hides the row key, while the column itself stays in the grid.
        EXPECT_EQ(w->DBGrid1->columnWidth(0), 0);
        EXPECT_EQ(w->DBGrid1->columnWidth(1), 70);
        EXPECT_EQ(w->DBGrid1->columnWidth(9), 200);

        // Both end days count; "所有套系" keeps the surveys without a package, a package drops them.
        w->DateEdit1->setDate(QDate(2026, 6, 1));
        w->BitBtn1->click();
        // C3 comes first although it was inserted after C1 and C2, because its day is earlier. C4,
        // one day before the span, stays out.
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("会员编号")),
                  (QStringList{QStringLiteral("C3"), QStringLiteral("C1"), QStringLiteral("C2")}));
        // Entry 1 is 浪漫套系. C1 has no package and drops out; C3 and C2 remain.
        w->ComboBox1->setCurrentIndex(1);
        w->BitBtn1->click();
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("会员编号")), (QStringList{QStringLiteral("C3"), QStringLiteral("C2")}));

        // A survey saved now is not read again until the window opens again.
        addSurvey(QStringLiteral("2026-06-15"), QStringLiteral("C5"), QStringLiteral("浪漫套系"), QString());
        // C5 matches both filters, yet the count stays at 2, because the button filters the rows
        // already loaded.
        w->BitBtn1->click();
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("会员编号")).size(), 2);

        // Printing after changing the dates without "查询": the rows of the last query under the new dates.
        w->DateEdit1->setDate(QDate(2026, 5, 1));
        w->SpeedButton1->click();
        ASSERT_EQ(ui.printouts.size(), 1u);
        const Printout& printed = ui.printouts.back();
        EXPECT_EQ(printed.text(QStringLiteral("QRLabel1")), QStringLiteral("客户调查分析"));
        // The heading takes the dates now in the edits, while the rows come from the grid, so the
        // two can differ until the next query.
        EXPECT_EQ(printed.text(QStringLiteral("QRLabel2")), QStringLiteral("统计日期：2026-05-01 至 2026-06-15"));
        EXPECT_EQ(firstCells(printed), (QStringList{QStringLiteral("C3"), QStringLiteral("C2")}));
        EXPECT_EQ(printed.bandRows()[0].value(3), QStringLiteral("网络宣传；"));

        // A reversed span shows nothing; a span that is no date is refused and the list stays.
        w->DateEdit1->setDate(QDate(2026, 6, 16));
        // 16 June to 15 June is a reversed span: it is accepted without a message and matches no
        // row.
        w->BitBtn1->click();
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
        w->DateEdit1->setDate(QDate(2026, 6, 1));
        // Brings the two rows back first, so that finding 2 after the refused query proves the
        // list was left alone and not merely still empty.
        w->BitBtn1->click();
        w->DateEdit2->clear();
        w->BitBtn1->click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("统计日期不能为空！"));
        // A refused query also moves the focus to the date that has to be filled in.
        EXPECT_EQ(QApplication::focusWidget(), w->DateEdit2);
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);

        w->SpeedButton3->click();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_FALSE(db.dm().ADODS_khdc.isOpen());

    // The next opening reads the table again and starts on today, all packages.
    inWindow<TkhdcfxForm>("TkhdcfxForm", [this](TkhdcfxForm* w) {
        EXPECT_EQ(w->ComboBox1->currentIndex(), 0);
        // C5 appears now that the table has been read again. C3 is absent because the span is back
        // to today alone.
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("会员编号")),
                  (QStringList{QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C5")}));
    });
}

TEST_F(SurveyLists, TheRequirementListPrintsItsRowsAndThePriceTotalAndExportsThem)
{
    addRequirement(QStringLiteral("2026-06-15"), QStringLiteral("C1"), QStringLiteral("浪漫套系"), 3000,
                   QStringLiteral("韩式唯美；外景；"));
    // The comma and the quotation marks in the text are there to test the escaping in the export;
    // the half yuan tests how prices and totals are written.
    addRequirement(QStringLiteral("2026-06-15"), QStringLiteral("C2"), QStringLiteral("经典套系"), 1999.5,
                   QStringLiteral("复古, \"民国\"风"));
    addRequirement(QStringLiteral("2026-06-14"), QStringLiteral("C3"), QStringLiteral("浪漫套系"), 888, QString());
    QTemporaryDir dir;

    inWindow<TpsxqfxForm>("TpsxqfxForm", [&](TpsxqfxForm* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("客户拍摄需求分析"));
        EXPECT_EQ(column(w->DBGrid1, QStringLiteral("会员编号")), (QStringList{QStringLiteral("C1"), QStringLiteral("C2")}));
        EXPECT_EQ(w->DBGrid1->columnWidth(9), 300);

        w->SpeedButton1->click();
        ASSERT_EQ(ui.printouts.size(), 1u);
        Printout printed = ui.printouts.back();
        EXPECT_EQ(printed.text(QStringLiteral("QRLabel1")), QStringLiteral("客户拍摄需求分析"));
        EXPECT_EQ(printed.text(QStringLiteral("QRLabel2")), QStringLiteral("统计日期：2026-06-15 至 2026-06-15"));
        // 3000 + 1999.5 = 4999.5. C3's 888 is from the day before and is not in the list, so it is
        // not in the total either.
        EXPECT_EQ(printed.text(QStringLiteral("QRExpr1")), QStringLiteral("套系价格合计：4999.5"));
        ASSERT_EQ(printed.bandRows().size(), 2u);
        // A row's price has two decimals, 1999.50, while the total is written without padding,
        // 4999.5.
        EXPECT_EQ(printed.bandRows()[1],
                  (QStringList{QStringLiteral("2026-06-15"), QStringLiteral("C2"), QStringLiteral("新娘C2"),
                               QStringLiteral("经典套系"), QStringLiteral("1999.50"), QStringLiteral("复古, \"民国\"风")}));

        // The PDF ends with the total.
        const QString pdf = dir.filePath(QStringLiteral("psxq.pdf"));
        ASSERT_TRUE(writePdf(printed, pdf));
        const std::optional<QString> text = pdfText(pdf);
        ASSERT_TRUE(text);
        // Trimmed first, since the text read back from a PDF can end in white space.
        EXPECT_TRUE(text->trimmed().endsWith(QStringLiteral("套系价格合计：4999.5"))) << text->toStdString();

        // The export writes what the grid shows.
        const QString csv = dir.filePath(QStringLiteral("需求.csv"));
        // The file name is queued before the click, because the export asks for it while click()
        // is running.
        ui.files.push_back(csv);
        w->SpeedButton2->click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("导出完毕！"));
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // One heading line and two rows. Splitting on CRLF also fixes the line ending the file
        // must use.
        ASSERT_EQ(lines.size(), 3);
        EXPECT_TRUE(lines[0].contains(QStringLiteral("拍摄需求")));
        // Compared cell by cell, so a longer heading that merely contains 编号 does not count as the
        // hidden key.
        EXPECT_FALSE(lines[0].split(QLatin1Char(',')).contains(QStringLiteral("编号"))) << "the hidden row key is left out";
        // A field with a comma or a quotation mark is enclosed in quotes and its inner quotes are
        // doubled, as CSV readers expect.
        EXPECT_TRUE(lines[2].contains(QStringLiteral("\"复古, \"\"民国\"\"风\"")));

        // An empty list still prints its heads and the total.
        w->DateEdit1->setDate(QDate(2026, 7, 1));
        w->DateEdit2->setDate(QDate(2026, 7, 31));
        w->BitBtn1->click();
        w->SpeedButton1->click();
        EXPECT_TRUE(ui.printouts.back().bandRows().empty());
        // With no rows the total is a plain 0, not an empty text.
        EXPECT_EQ(ui.printouts.back().text(QStringLiteral("QRExpr1")), QStringLiteral("套系价格合计：0"));
        EXPECT_EQ(ui.printouts.back().text(QStringLiteral("ColumnHeader6")), QStringLiteral("拍摄需求"));
    });
}

TEST_F(SurveyLists, TheSurveyPrintoutFitsItsColumnsOnTheA4Page)
{
    // The layout is taken straight from the report, without opening a window or loading rows, so
    // only the page, its bands and its headings are under test.
    const Printout p = TkhdcfxreportForm::QuickRep1();
    EXPECT_EQ(p.pageMm, QSizeF(210, 297));
    EXPECT_EQ(p.marginsMm, QMarginsF(10, 10, 10, 10));
    // The survey report has no closing band, unlike the requirement report, which ends with a
    // price total.
    EXPECT_FALSE(p.findBand(PrintBand::Kind::Summary));
    QStringList heads;
    for (int i = 1; i <= 7; ++i)
        heads << p.text(QStringLiteral("ColumnHeader%1").arg(i));
    EXPECT_EQ(heads, (QStringList{QStringLiteral("调查日期"), QStringLiteral("会员卡号"), QStringLiteral("套系名称"),
                                  QStringLiteral("入店原因调查"), QStringLiteral("比较过几家影楼"),
                                  QStringLiteral("最终选择本店的原因"), QStringLiteral("对本店的感觉")}));
    EXPECT_EQ(p.find(QStringLiteral("QRLabel1"))->font.family, QStringLiteral("华文中宋"));
}

} // namespace
} // namespace pelm::test
