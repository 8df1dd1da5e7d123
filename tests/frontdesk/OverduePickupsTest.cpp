/*
 * Checks the list of orders whose agreed pickup date has passed without collection, first through
 * OpenOverduePickups, then through the window and its printout. The tests store orders placed
 * around a fixed day, 5 March 2024, which is passed to the query directly and pinned as the clock
 * for the window. Printing is captured in ui.printouts, so headings, column widths and rows are
 * compared as data, and layOutPages turns the captured printout into pages.
 */
#include "FrontdeskFixture.h"
#include "OverduePickups.h"
#include "PrintLayout.h"
#include "WqjkhForm.h"
#include "WqjkhreportForm.h"

#include <QPushButton>
#include <QTableView>

namespace pelm::test {
namespace {

const QDate kToday(2024, 3, 5);

class OverduePickups : public FrontdeskTest {
protected:
    void SetUp() override
    {
        FrontdeskTest::SetUp();
        ui.pinClock(QDateTime(kToday, QTime(8, 30)));
    }

    // Names, phone and address are derived from the number, so KH1 has card CKH1 and groom KH1男,
    // and a printed row can be traced to its order. An empty pickup is stored as Null.
    void order(const QString& no, const QString& pickup, bool pickedUp = false, bool booked = true)
    {
        DM().insert(QStringLiteral("摄影流程"),
                    {{QStringLiteral("客户编号"), no},
                     {QStringLiteral("会员编号"), QStringLiteral("C") + no},
                     {QStringLiteral("手工编号"), QStringLiteral("S") + no},
                     {QStringLiteral("男宾姓名"), no + QStringLiteral("男")},
                     {QStringLiteral("女宾姓名"), no + QStringLiteral("女")},
                     {QStringLiteral("男宾电话"), no + QStringLiteral("-电话")},
                     {QStringLiteral("通信地址"), no + QStringLiteral("-地址")},
                     {QStringLiteral("工作单位"), no + QStringLiteral("-单位")},
                     {QStringLiteral("套系名称"), QStringLiteral("浪漫套系")},
                     {QStringLiteral("制单人"), QStringLiteral("王芳")},
                     {QStringLiteral("二次制单"), QStringLiteral("李工")},
                     {QStringLiteral("取件时间"), pickup.isEmpty() ? QVariant() : QVariant(pickup)},
                     {QStringLiteral("预约"), booked},
                     {QStringLiteral("取件"), pickedUp}});
    }
    void someOrders()
    {
        order("KH1", "2024-03-04");                // yesterday: overdue
        order("KH2", "2024-03-05");                // today: not yet
        order("KH3", "");                          // no agreed date: never
        order("KH4", "2024-03-01", true);          // collected late
        order("KH5", "2024-02-20", false, false);  // cancelled and kept: still listed
        order("KH6", "2024-03-06");
    }
};

TEST_F(OverduePickups, ListsTheUncollectedOrdersPastTheirDateOldestFirst)
{
    someOrders();
    DataSet& list = OpenOverduePickups(kToday);
    EXPECT_EQ(column(list, QStringLiteral("客户编号")), (QStringList{"KH5", "KH1"}));
    EXPECT_EQ(list.fieldNames(), (QStringList{"会员卡号", "男宾姓名", "女宾姓名", "约定取件日期", "电话", "通信地址", "工作单位",
                                              "套系名称", "一次制单", "二次制单", "客户编号", "手工编号"}));
    // The date must lie before the given day: for 6 March KH2, due on the 5th, joins, while KH6,
    // due on the 6th, stays out.
    EXPECT_EQ(column(OpenOverduePickups(kToday.addDays(1)), QStringLiteral("客户编号")), (QStringList{"KH5", "KH1", "KH2"}));
    DM().update(QStringLiteral("摄影流程"), {{QStringLiteral("取件"), true}}, {{QStringLiteral("客户编号"), QStringLiteral("KH1")}});
    // Opening the list again runs the query afresh, so KH1 is gone once it is collected.
    EXPECT_EQ(column(OpenOverduePickups(kToday), QStringLiteral("客户编号")), (QStringList{"KH5"}));
}

TEST_F(OverduePickups, WindowShowsTodaysListAndPrintsIt)
{
    someOrders();
    inWindow<TwqjkhForm>(QStringLiteral("TwqjkhForm"), [&](TwqjkhForm* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("逾期未取件客户"));
        // A failed ASSERT leaves only this lambda; the checks after inWindow still run.
        ASSERT_EQ(f->DBGrid1->model()->rowCount(), 2);
        EXPECT_EQ(f->DBGrid1->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("约定取件日期"));
        const QList<int> widths{70, 70, 70, 90, 90, 120, 100, 70, 70, 70, 70, 70};
        for (int c = 0; c < widths.size(); ++c)
            EXPECT_EQ(f->DBGrid1->columnWidth(c), widths[c]) << c;
        EXPECT_EQ(f->DBGrid1->model()->index(0, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        // The first button prints and the second closes the window, so the printout has to be
        // requested before the list is closed with it.
        f->SpeedButton1->click();
        f->SpeedButton2->click();
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_FALSE(DM().ADOQ_yqwqkh.isOpen());
    ASSERT_EQ(ui.printouts.size(), 1u);
    const Printout& p = ui.printouts[0];
    EXPECT_EQ(p.text(QStringLiteral("QRLabel1")), QStringLiteral("愈期未取件客户"));
    EXPECT_EQ(p.pageMm, QSizeF(210, 297));
    EXPECT_FALSE(p.landscape);
    EXPECT_EQ(p.marginsMm, QMarginsF(12, 10, 12, 10));
    QStringList headings;
    // The loop tries one number more than the eight headings expected, so a ninth would appear in
    // the list and fail the comparison.
    for (int i = 1; i <= 9; ++i)
        if (p.has(QStringLiteral("ColumnHeader%1").arg(i)))
            headings << p.text(QStringLiteral("ColumnHeader%1").arg(i));
    EXPECT_EQ(headings, (QStringList{"会员卡号", "男宾姓名", "女宾姓名", "约定取件日期", "联系电话", "通信地址", "套系名称", "制单人"}));
    const double widths[] = {21.2, 21.2, 21.2, 23.8, 23.8, 31.8, 21.2, 21.2};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(p.find(QStringLiteral("DetailBox%1").arg(i + 1))->mm.width(), widths[i], 0.01) << i;
    const std::vector<QStringList> rows = p.bandRows();
    ASSERT_EQ(rows.size(), 2u);
    // Oldest first puts KH5 in rows[0] and KH1 here. The eight values follow the headings, with 王芳
    // from 制单人; 李工, the 二次制单, is not printed.
    EXPECT_EQ(rows[1], (QStringList{"CKH1", "KH1男", "KH1女", "2024-03-04", "KH1-电话", "KH1-地址", "浪漫套系", "王芳"}));
}

TEST_F(OverduePickups, AnEmptyListPrintsItsTitleAndHeadingsOnOnePage)
{
    // Due on the pinned day itself, so the table holds an order but the list is empty.
    order("KH2", "2024-03-05");
    inWindow<TwqjkhForm>(QStringLiteral("TwqjkhForm"), [&](TwqjkhForm* f) {
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
        f->SpeedButton1->click();
    });
    ASSERT_EQ(ui.printouts.size(), 1u);
    const Printout& p = ui.printouts[0];
    EXPECT_TRUE(p.bandRows().empty());
    EXPECT_EQ(p.text(QStringLiteral("ColumnHeader8")), QStringLiteral("制单人"));
    const auto pages = layOutPages(p);
    ASSERT_EQ(pages.size(), 1u);
    QStringList printed;
    // Keeps the labels only, leaving out other kinds of item; what remains is the title and eight
    // headings, nine texts.
    for (const PrintItem& item : pages[0].items)
        if (item.kind == PrintItem::Kind::Label)
            printed << item.text;
    EXPECT_EQ(printed, (QStringList{"愈期未取件客户", "会员卡号", "男宾姓名", "女宾姓名", "约定取件日期", "联系电话", "通信地址",
                                    "套系名称", "制单人"}));
}

} // namespace
} // namespace pelm::test
