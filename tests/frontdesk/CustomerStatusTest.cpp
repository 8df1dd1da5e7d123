/*
 * Checks the customer status list at three levels: the rows its data set returns, the filters
 * built from a search text, and the window that joins the two. SetUp stores four photo orders, one
 * of them cancelled, and the tests compare customer numbers in list order. The data set belongs to
 * the shared data module, so a test that opens it directly also closes it, while the window test
 * expects closing the window to do so.
 */
#include "CustomerStatus.h"
#include "GridKit.h"
#include "FrontdeskFixture.h"
#include "KhztForm.h"
#include "TypeText.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace pelm::test {
namespace {

class CustomerStatus : public FrontdeskTest {
protected:
    void SetUp() override
    {
        FrontdeskTest::SetUp();
        // The fields are number, card, bride, groom, birth date, wedding date and booked. The
        // orders go in as KH2, KH10, KH5, KH7, so the order expected later comes from the list and
        // not from insertion.
        addOrder({"KH2", "C2", "李丽", "王强", "", "", true});
        addOrder({"KH10", "C10", "赵敏", "a'b*%", "", "", true});
        addOrder({"KH5", "C5", "李梅", "周杰", "", "", false});  // cancelled, kept void
        addOrder({"KH7", "C7", "孙丽", "ab", "", "", true});
        // KH10 is not touched here and keeps the 浪漫套系 that addOrder writes, which is why a package
        // search for 漫 finds it beside KH2.
        const auto set = [](const char* no, const Params& values) {
            DM().update(QStringLiteral("摄影流程"), values, {{QStringLiteral("客户编号"), QString::fromUtf8(no)}});
        };
        set("KH7", {{QStringLiteral("拍照"), true}, {QStringLiteral("选片"), true}, {QStringLiteral("取件"), true},
                    {QStringLiteral("套系名称"), QStringLiteral("唯美套系")}});
        set("KH2", {{QStringLiteral("套系名称"), QStringLiteral("浪漫婚纱")}, {QStringLiteral("欠款"), 500.0}});
    }
    static DataSet& list() { return DM().ADODS_khzt; }
};

TEST_F(CustomerStatus, ListsEveryBookedOrderByNumberAsTextWithItsFlags)
{
    list().open();
    EXPECT_EQ(column(list(), QStringLiteral("客户编号")), (QStringList{"KH10", "KH2", "KH7"}));  // KH5 is void
    // As text, KH10 sorts before KH2, so the last row is KH7, the order whose later steps SetUp
    // ticked.
    const Record picked = list().all().back();
    for (const char* flag : {"预约", "拍照", "选片", "取件"})
        EXPECT_TRUE(picked.boolean(QString::fromUtf8(flag))) << flag;
    // Row 1 is KH2: the 500.0 stored in 欠款 comes back as text with two decimals.
    EXPECT_EQ(list().all()[1].text(QStringLiteral("欠款金额")), "500.00");
    EXPECT_EQ(list().all()[1].text(QStringLiteral("会员卡号")), "C2");
    list().close();
}

TEST_F(CustomerStatus, SearchesAreLiteralTextAnywhereInTheChosenColumn)
{
    struct Case {
        StatusSearch by;
        QString typed;
        QStringList shown;
    };
    const Case cases[] = {
        {StatusSearch::Package, QStringLiteral("漫"), {"KH10", "KH2"}},  // 浪漫套系, 浪漫婚纱; not 唯美套系
        {StatusSearch::Bride, QStringLiteral(" 丽 "), {"KH2", "KH7"}},   // trimmed; the void 李梅 never
        {StatusSearch::Groom, QStringLiteral("a'b*%"), {"KH10"}},        // quote and wildcards are plain text
        {StatusSearch::Groom, QStringLiteral("AB"), {"KH7"}},            // ASCII letters in either case
        {StatusSearch::Card, QStringLiteral("C1"), {"KH10"}},
        {StatusSearch::Groom, QStringLiteral("   "), {"KH10", "KH2", "KH7"}},  // blank: no filter
    };
    list().open();
    for (const Case& c : cases) {
        // Drops the previous case's filter first; the blank case sets none and would otherwise
        // still show only KH10.
        list().setFiltered(false);
        const Filter f = CustomerStatusFilter(c.by, c.typed);
        if (!f.isEmpty()) {
            list().setFilter(f);
            list().setFiltered(true);
        }
        EXPECT_EQ(column(list(), QStringLiteral("客户编号")), c.shown) << c.typed.toStdString();
    }
    list().close();
}

TEST_F(CustomerStatus, WindowOpensUnfilteredAndNarrowsWithoutAQuery)
{
    inWindow<TkhztForm>(QStringLiteral("TkhztForm"), [&](TkhztForm* f) {
        EXPECT_EQ(f->windowTitle(), "客户状态");
        EXPECT_TRUE(f->RadioButton1->isChecked());
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        QAbstractItemModel* m = f->DBGrid1->model();
        ASSERT_EQ(m->rowCount(), 3);
        const QList<int> widths{70, 70, 70, 70, 70, 40, 40, 40, 40, 65};
        for (int c = 0; c < widths.size(); ++c)
            EXPECT_EQ(f->DBGrid1->columnWidth(c), qMax(widths[c], wholeColumnWidth(f->DBGrid1, c))) << c;
        for (int c = 5; c <= 8; ++c)  // KH7, picked up: four ticks
            EXPECT_EQ(m->index(2, c).data(Qt::CheckStateRole).toInt(), Qt::Checked) << c;
        // Row 1 is KH2, which is booked but not picked up.
        EXPECT_EQ(m->index(1, 8).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
        EXPECT_EQ(m->index(1, 9).data().toString(), "500.00");

        // Written after the list was loaded: the search does not read it.
        addOrder({"KH8", "C8", "钱丽", "吴浪", "", "", true});
        f->RadioButton4->setChecked(true);
        typeText(f->Edit1, QStringLiteral("漫"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        // KH8 has the package 浪漫套系 as well, so a new query would have given three rows here.
        EXPECT_EQ(column(DM().ADODS_khzt, QStringLiteral("客户编号")), (QStringList{"KH10", "KH2"}));
        EXPECT_EQ(m->rowCount(), 2);

        f->Edit1->setText(QStringLiteral("  "));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(m->rowCount(), 3);
        f->Edit1->setText(QStringLiteral("丽"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);  // still 按套系名称
        // 丽 occurs in bride names but in no package name, so no row is left.
        EXPECT_EQ(m->rowCount(), 0);
    });
    EXPECT_FALSE(DM().ADODS_khzt.isOpen());

    // The next opening reads the orders afresh, unfiltered, with the groom's name chosen again.
    inWindow<TkhztForm>(QStringLiteral("TkhztForm"), [&](TkhztForm* f) {
        EXPECT_TRUE(f->RadioButton1->isChecked());
        EXPECT_FALSE(f->RadioButton4->isChecked());
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        EXPECT_EQ(column(DM().ADODS_khzt, QStringLiteral("客户编号")), (QStringList{"KH10", "KH2", "KH7", "KH8"}));
    });
}

} // namespace
} // namespace pelm::test
