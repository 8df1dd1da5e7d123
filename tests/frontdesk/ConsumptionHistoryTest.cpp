/*
 * Checks the consumption history of a member card: its totals, the customer details behind it and
 * the window that lists bookings, payments and extra goods. SetUp writes orders and money for two
 * cards, and the expected sums follow from its amounts. The tests read them back through free
 * functions, or through windows whose handlers in ui.onModal press the next button and so must be
 * registered before the window opens. The three lists live in DM(), not in the window, so
 * expectCardC1 compares the widgets as well as those shared datasets.
 */
#include "ConsumptionHistory.h"
#include "GridKit.h"
#include "EntryKit.h"
#include "FrontdeskFixture.h"
#include "KhxfmxForm.h"
#include "PzForm.h"
#include "Values.h"
#include "XfljForm.h"
#include "XpForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cmath>

namespace pelm::test {
namespace {

// Card C1 over the years: KH1 booked in 2019 and picked up, KH2 cancelled but kept (void), KH3 open
// since 2021. Card C2 has an order of its own; a dress payment carries no card.
class ConsumptionHistory : public FrontdeskTest {
protected:
    // The last argument of addOrder is what marks KH2 as void. Some rows go in out of the order in
    // which the lists must show them, the 2020 refund after the 2021 payment and SP02 before SP01,
    // so a list that merely kept insertion order would fail.
    void SetUp() override
    {
        FrontdeskTest::SetUp();
        addOrder({"KH1", "C1", "林丽", "陈刚", "", "", true});
        addOrder({"KH2", "C1", "林丽", "陈刚", "", "", false});
        addOrder({"KH3", "C1", "林丽", "陈刚", "", "2021-10-01", true});
        addOrder({"KH4", "C2", "何静", "许亮", "", "", true});
        setOrder("KH1", {{QStringLiteral("预约时间"), QStringLiteral("2019-05-01")}, {QStringLiteral("取件"), true}});
        setOrder("KH2", {{QStringLiteral("预约时间"), QStringLiteral("2020-03-01")}});
        setOrder("KH3", {{QStringLiteral("预约时间"), QStringLiteral("2021-06-01")},
                         {QStringLiteral("客源地"), QStringLiteral("朋友介绍")},
                         {QStringLiteral("女宾通信地址"), QStringLiteral("KH3-女地址")},
                         {QStringLiteral("女宾工作单位"), QStringLiteral("KH3-女单位")}});
        pay("C1", "KH1", "预约收款", 500.0, "2019-05-01");
        pay("C1", "KH3", "预约收款", 300.0, "2021-06-01");
        pay("C1", "KH2", "客户退单", -100.0, "2020-03-05");
        // Counted by mistake, this payment would turn the 700.00 expected for C1 into 900.00.
        pay("", "ZS1", "婚纱租售", 200.0, "2021-07-01");
        pay("C2", "KH4", "预约收款", 999.0, "2021-08-01");
        extra("C1", "KH1", "SP02", "相框", 50.0, 2);
        extra("C1", "KH3", "SP01", "台历", 30.0, 1);
        extra("C2", "KH4", "SP03", "水晶", 10.0, 5);
        // A package item of the same card and order, kept in a table of its own. It must appear
        // neither in the goods list nor in the 130.00 total.
        DM().insert(QStringLiteral("摄影套系商品"), {{QStringLiteral("会员编号"), QStringLiteral("C1")},
                                                     {QStringLiteral("客户编号"), QStringLiteral("KH3")},
                                                     {QStringLiteral("商品名称"), QStringLiteral("放大照")},
                                                     {QStringLiteral("数量"), 3}});
    }
    // Overwrites only the given columns of an order that addOrder has already created; its other
    // columns keep their values.
    static void setOrder(const char* no, const Params& values)
    {
        DM().update(QStringLiteral("摄影流程"), values, {{QStringLiteral("客户编号"), QString::fromUtf8(no)}});
    }
    // A refund is an ordinary row with a negative amount, so plain addition gives the balance: 500
    // + 300 − 100 = 700.
    static void pay(const char* card, const char* no, const char* item, double amount, const char* day)
    {
        DM().insert(QStringLiteral("交款明细"), {{QStringLiteral("会员编号"), QString::fromUtf8(card)},
                                                 {QStringLiteral("客户编号"), QString::fromUtf8(no)},
                                                 {QStringLiteral("交款项目"), QString::fromUtf8(item)},
                                                 {QStringLiteral("金额"), amount},
                                                 {QStringLiteral("交款时间"), QString::fromUtf8(day)}});
    }
    static void extra(const char* card, const char* no, const char* code, const char* name, double price, int n)
    {
        DM().insert(QStringLiteral("摄影增加商品"), {{QStringLiteral("会员编号"), QString::fromUtf8(card)},
                                                     {QStringLiteral("客户编号"), QString::fromUtf8(no)},
                                                     {QStringLiteral("商品编号"), QString::fromUtf8(code)},
                                                     {QStringLiteral("商品名称"), QString::fromUtf8(name)},
                                                     {QStringLiteral("单价"), price},
                                                     {QStringLiteral("数量"), n}});
    }

    // What the consumption window shows of C1, checked wherever it is reached from.
    static void expectCardC1(TkhxfmxForm* h)
    {
        EXPECT_EQ(h->Label1->text(), "会员卡号：C1");
        EXPECT_EQ(h->Label2->text(), "陈刚 和 林丽");
        // Oldest booking first; the void KH2 is gone, its refund stays.
        EXPECT_EQ(column(DM().ADOQ_hybhsyxx, QStringLiteral("客户编号")), (QStringList{"KH1", "KH3"}));
        // By date: 500 in 2019, the refund in 2020, 300 in 2021. The refund belongs to the void
        // KH2, so payments are found by card and not through the orders listed above.
        EXPECT_EQ(column(DM().ADOQ_hybhjkxx, QStringLiteral("交款金额")), (QStringList{"500.00", "-100.00", "300.00"}));
        EXPECT_EQ(column(DM().ADOQ_hybhzjspxx, QStringLiteral("商品编号")), (QStringList{"SP01", "SP02"}));
        EXPECT_EQ(h->CurrencyEdit1->text(), "700.00");
        EXPECT_EQ(h->CurrencyEdit2->text(), "130.00");
        EXPECT_EQ(h->DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), "会员卡号");
        // These are minimum widths. A column whose content needs more grows past its minimum, so
        // the larger of the two is expected and the check holds for different fonts.
        const QList<int> widths{70, 70, 70, 70, 70, 80, 80, 70, 70};
        for (int c = 0; c < widths.size(); ++c)
            EXPECT_EQ(h->DBGrid1->columnWidth(c), qMax(widths[c], wholeColumnWidth(h->DBGrid1, c))) << c;
        EXPECT_EQ(h->DBGrid2->columnWidth(0), qMax(65, wholeColumnWidth(h->DBGrid2, 0)));
        EXPECT_EQ(h->DBGrid3->columnWidth(3), qMax(35, wholeColumnWidth(h->DBGrid3, 3)));
    }
};

TEST_F(ConsumptionHistory, TotalsAreTheCardsOwnRoundedOnce)
{
    const ConsumptionTotals c1 = ConsumptionTotalsOf(QStringLiteral("C1"));
    EXPECT_EQ(c1.payments.text(), "700.00");  // the card-less dress payment is not the couple's
    EXPECT_EQ(c1.goods.text(), "130.00");     // 2 × 50 + 1 × 30; package goods count nothing

    struct Case {
        const char* card;
        QString payments;
        QString goods;
    };
    // In doubles 0.1 + 0.2 − 0.3 leaves about 5.6e-17 instead of zero, so the sum has to be
    // rounded to cents before it is shown.
    pay("C5", "KH9", "预约收款", 0.1, "2021-01-01");
    pay("C5", "KH9", "选片收款", 0.2, "2021-01-02");
    pay("C5", "KH9", "客户退单", -0.3, "2021-01-03");
    const Case cases[] = {
        {"C5", "0.00", "0.00"},   // 0.1 + 0.2 − 0.3 shows no "-0.00" and no stray cent
        {"C9", "0.00", "0.00"},   // nothing on file
        {"", "0.00", "0.00"},     // no card: not the card-less payments
    };
    for (const Case& c : cases) {
        const ConsumptionTotals t = ConsumptionTotalsOf(QString::fromUtf8(c.card));
        EXPECT_EQ(t.payments.text(), c.payments) << c.card;
        EXPECT_EQ(t.goods.text(), c.goods) << c.card;
        // Negative zero compares equal to zero, so only the sign bit can tell that the rounded
        // value is a plain 0.
        EXPECT_FALSE(std::signbit(t.payments.yuan())) << c.card;
    }
}

TEST_F(ConsumptionHistory, DetailsComeFromTheOrderTheButtonShows)
{
    EXPECT_FALSE(OpenOrderOfTypedCard(QStringLiteral("C9")));
    EXPECT_FALSE(OpenOrderOfTypedCard(QStringLiteral("  ")));
    // The blanks around the typed card are trimmed. Of C1's three orders KH1 is picked up and KH2
    // void, which leaves KH3.
    const std::optional<Record> open = OpenOrderOfTypedCard(QStringLiteral(" C1 "));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->text(QStringLiteral("客户编号")), "KH3");  // not the finished or the void order

    const CustomerDetails d = DetailsOfOrder(*open);
    EXPECT_EQ(d.card, "C1");
    // Position ties a field to its edit box: the groom's name opens the first six, the bride's the
    // last six, and the wedding date sits at index 9. The window shows field 0 in Edit1 and field
    // 11 in Edit12, so reordering here moves text between boxes.
    const std::array<QString, 12> expected{"陈刚",       "KH3-男电", "KH3-男手", "KH3-地址",   "KH3-单位",  "朋友介绍",
                                           "林丽",       "KH3-女电", "KH3-女手", "2021-10-01", "KH3-女地址", "KH3-女单位"};
    EXPECT_EQ(d.fields, expected);
    EXPECT_EQ(DetailsOfOrder(*OrderOfCustomerNo(QStringLiteral("KH1"))).fields[9], "");  // no wedding date
    EXPECT_FALSE(OrderOfCustomerNo(QString()));
}

TEST_F(ConsumptionHistory, FromTheShootWindowThroughTheDetailsIntoTheHistory)
{
    // Set by the innermost handler. If the chain broke off earlier, the checks inside it would be
    // skipped unnoticed.
    bool seen = false;
    // The handlers nest: the click here opens the details, and the click there opens the history
    // before the outer handlers return. modalsShown therefore lists the windows from the outside
    // in, with their namespace, while the handlers are keyed by the bare class name.
    ui.onModal["TpzForm"] = [](QDialog* d) {
        QTest::mouseClick(static_cast<TpzForm*>(d)->BitBtn6, Qt::LeftButton);
        return QDialog::Rejected;
    };
    // A handler has to return a dialog result, so it uses EXPECT; the bare return inside
    // ASSERT_TRUE would not compile here.
    ui.onModal["TxfljForm"] = [](QDialog* d) {
        auto* f = static_cast<TxfljForm*>(d);
        EXPECT_EQ(f->windowTitle(), "客户详细资料");
        EXPECT_EQ(f->MemberCardNo, "C1");
        EXPECT_EQ(f->Edit1->text(), "陈刚");
        EXPECT_EQ(f->Edit6->text(), "朋友介绍");
        EXPECT_EQ(f->Edit7->text(), "林丽");
        EXPECT_EQ(f->Edit10->text(), "2021-10-01");
        EXPECT_EQ(f->Edit12->text(), "KH3-女单位");
        EXPECT_TRUE(f->Edit3->isReadOnly());
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        return QDialog::Rejected;
    };
    ui.onModal["TkhxfmxForm"] = [&seen](QDialog* d) {
        expectCardC1(static_cast<TkhxfmxForm*>(d));
        seen = true;
        return QDialog::Rejected;
    };
    TpzForm::OpenOnCard(QStringLiteral("C1"), nullptr);
    EXPECT_TRUE(seen);
    EXPECT_EQ(ui.modalsShown, (std::vector<QString>{"pelm::TpzForm", "pelm::TxfljForm", "pelm::TkhxfmxForm"}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ConsumptionHistory, ShootWindowReadsTheTypedCardTheSelectionItsLoadedOrder)
{
    // The shoot window: a card typed over the loaded one that has no open order stops without a word.
    ui.onModal["TpzForm"] = [](QDialog* d) {
        auto* pz = static_cast<TpzForm*>(d);
        pz->Edit1->setReadOnly(false);
        pz->Edit1->setText(QStringLiteral("C9"));
        QTest::mouseClick(pz->BitBtn6, Qt::LeftButton);
        return QDialog::Rejected;
    };
    TpzForm::OpenOnCard(QStringLiteral("C1"), nullptr);
    EXPECT_EQ(ui.modalsShown, std::vector<QString>{"pelm::TpzForm"});
    EXPECT_TRUE(ui.messages.empty());

    // The selection window: its loaded order, whatever the card field holds.
    ui.modalsShown.clear();
    QString card;
    ui.onModal["TxpForm"] = [](QDialog* d) {
        auto* xp = static_cast<TxpForm*>(d);
        // C2 has an order of its own with groom 许亮, so a lookup by this field would yield C2/许亮
        // instead of C1/陈刚.
        xp->Edit1->setText(QStringLiteral("C2"));
        QTest::mouseClick(xp->BitBtn5, Qt::LeftButton);
        return QDialog::Rejected;
    };
    ui.onModal["TxfljForm"] = [&card](QDialog* d) {
        auto* f = static_cast<TxfljForm*>(d);
        card = f->MemberCardNo + "/" + f->Edit1->text();
        return QDialog::Rejected;
    };
    ASSERT_TRUE(TxpForm::OpenOnCard(QStringLiteral("C1"), nullptr));
    EXPECT_EQ(card, "C1/陈刚");
    EXPECT_EQ(ui.modalsShown, (std::vector<QString>{"pelm::TxpForm", "pelm::TxfljForm"}));

    // Opened by its key from no order window: nothing is loaded there.
    openTarget(QStringLiteral("TxfljForm"), nullptr);
    EXPECT_EQ(ui.lastText(), "请首先输入会员卡号！");
}

TEST_F(ConsumptionHistory, EachPressReloadsAndClosingLetsTheListsGo)
{
    // The same window serves all three calls without being shown. Each Prepare must replace the
    // names, lists and totals of the one before, or C2's rows would remain under C1.
    TkhxfmxForm* h = khxfmxForm();
    h->Prepare(QStringLiteral("C2"), QStringLiteral("许亮"), QStringLiteral("何静"));
    EXPECT_EQ(h->Label2->text(), "许亮 和 何静");
    EXPECT_EQ(h->CurrencyEdit1->text(), "999.00");
    EXPECT_EQ(h->CurrencyEdit2->text(), "50.00");

    h->Prepare(QStringLiteral("C1"), QStringLiteral("陈刚"), QStringLiteral("林丽"));
    expectCardC1(h);

    // A card no order carries lists nothing, never the card-less payments.
    h->Prepare(QString(), QString(), QString());
    EXPECT_EQ(DM().ADOQ_hybhjkxx.recordCount(), 0);
    EXPECT_EQ(DM().ADOQ_hybhsyxx.recordCount(), 0);
    EXPECT_EQ(h->CurrencyEdit1->text(), "0.00");

    // The datasets are reached through DM() and outlive the window's closing, so rejecting it has
    // to close them explicitly.
    h->reject();
    EXPECT_FALSE(DM().ADOQ_hybhsyxx.isOpen());
    EXPECT_FALSE(DM().ADOQ_hybhjkxx.isOpen());
    EXPECT_FALSE(DM().ADOQ_hybhzjspxx.isOpen());
}

} // namespace
} // namespace pelm::test
