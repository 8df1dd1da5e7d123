// The shoot window's plain rules against a real database: the open-order lookup and finder, the load
// into the work tables, the goods menus' money, the goods save and the shoot-staff save.
#include "ShootFixture.h"

#include "DbError.h"
#include "OrderContext.h"
#include "ShootOrder.h"
#include "ShootStaff.h"

namespace pelm::test {
namespace {

class ShootRules : public ShootTest {};

TEST_F(ShootRules, LoadByCardFindsOnlyTheOpenOrderAndTrimsTheCard)
{
    addOrder({.no = "KH1", .card = "C1", .pickedUp = true});  // finished
    addOrder({.no = "KH2", .card = "C2", .booked = false});   // voided
    addOrder({.no = "KH3", .card = "C3"});

    struct Case {
        QString typed;
        QString refusal;  // '' when the card loads
    };
    // Blanks alone count as an empty card. A finished, a voided and an unknown card share one
    // refusal, so the message does not tell them apart.
    const Case cases[] = {
        {"", ShootText::CardEmpty},  {"   ", ShootText::CardEmpty}, {"C1", ShootText::NoOpenOrder},
        {"C2", ShootText::NoOpenOrder}, {"C9", ShootText::NoOpenOrder}, {"C3", ""}, {"  C3 ", ""},
    };
    for (const Case& c : cases) {
        const Check r = CheckCardToLoad(c.typed);
        if (c.refusal.isEmpty()) {
            EXPECT_FALSE(r) << c.typed.toStdString();
        } else {
            ASSERT_TRUE(r) << c.typed.toStdString();
            EXPECT_EQ(r->message, c.refusal);
            EXPECT_EQ(r->icon, Icon::Exclamation);
            EXPECT_EQ(r->focus, "Edit1");
        }
    }
    EXPECT_EQ(ShootText::NoOpenOrder, QStringLiteral("没有该卡号的客户或者该卡号的\n客户已经完成了整个流程！"));

    // The finished card books again: its new open order is the one found.
    addOrder({.no = "KH4", .card = "C1"});
    // C1 now has two orders, and the finished KH1 is passed over rather than making the card
    // ambiguous.
    ASSERT_TRUE(OpenOrderOfCard("C1"));
    EXPECT_EQ(OpenOrderOfCard("C1")->text("客户编号"), "KH4");
}

TEST_F(ShootRules, LoadFillsTheWorkTablesWithTheOrdersLinesOnly)
{
    addOrder();
    addOrder({.no = "KH2", .card = "C2"});
    addPackageLine("放大框", 2, "G1");
    addPackageLine("相册", 1, "G2", /*issued*/ true);
    // This line carries card C1 as well, because the fixture writes that card for any customer
    // number. Loading by card would bring it in; the size of 2 below shows that the selection goes
    // by customer number.
    addPackageLine("别人的", 5, "G9", false, "KH2");
    addReplacedLine("台历", 30, 1, "G3");
    addExtraLine("水晶", 50, 2, "G4", true);
    // Stands for a row left over from an earlier load. It must be gone afterwards, so loading has
    // to empty the work tables before it fills them.
    dm().insert("临时增加商品", {{"商品名称", "上次留下的"}});

    LoadShootWorkTables("KH1");

    const auto package = dm().allOf("select * from [临时销售套系商品] order by rowid");
    ASSERT_EQ(package.size(), 2u);
    EXPECT_EQ(package[0].text("商品名称"), "放大框");
    EXPECT_EQ(package[0].integer("数量"), 2);
    EXPECT_EQ(package[0].text("商品编号"), "G1");
    EXPECT_FALSE(package[0].boolean("出库"));
    EXPECT_TRUE(package[1].boolean("出库"));
    EXPECT_EQ(package[0].text("当前时间"), "2026-06-15 10:00:00");
    const auto replaced = dm().allOf("select * from [临时替换商品]");
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0].money("单价"), yuan(30.0));
    const auto extra = dm().allOf("select * from [临时增加商品]");
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_EQ(extra[0].text("服务人员"), "王门市");
    EXPECT_EQ(extra[0].money("单价"), yuan(50.0));
    EXPECT_TRUE(extra[0].boolean("出库"));
}

TEST_F(ShootRules, FinderMatchesAnyOfSixColumnsLiterally)
{
    addOrder({.no = "KH1", .card = "C1", .groom = "Tom"});
    addOrder({.no = "KH12", .card = "A7", .address = "中山路1号"});
    addOrder({.no = "KH3", .card = "B2", .bride = "O'Neil"});
    // This finished order is missing even from the unfiltered list, so the data set itself holds
    // only open orders.
    addOrder({.no = "KH4", .card = "C4", .pickedUp = true});
    DataSet& finder = dm().ADODS_wqjkh;
    finder.open();
    const auto listed = [&](const QString& typed) {
        // Takes the previous filter off first, since the data set keeps its state between calls
        // and an empty text sets no new filter.
        finder.setFiltered(false);
        const Filter f = OpenOrderFinderFilter(typed);
        if (!f.isEmpty()) {
            finder.setFilter(f);
            finder.setFiltered(true);
        }
        QStringList cards;
        for (const Record& r : finder.rows())
            cards << r.text("会员编号");
        return cards.join(',');
    };
    EXPECT_EQ(listed(""), "A7,B2,C1");  // every open order, by card
    EXPECT_EQ(listed(" KH "), "A7,B2,C1");
    EXPECT_EQ(listed("中山"), "A7");     // found only in the address
    // Letter case is ignored: tom finds Tom.
    EXPECT_EQ(listed("tom"), "C1");
    EXPECT_EQ(listed("O'N"), "B2");      // a quote is just a character
    EXPECT_EQ(listed("'"), "B2");
    // The star is looked for as a character and not as a wildcard; as a wildcard it would have
    // listed all three orders.
    EXPECT_EQ(listed("*"), "");
}

TEST_F(ShootRules, GoodsMenusMoneyAndIssuedLines)
{
    addGoods("G1", "放大框", 50);
    EXPECT_EQ(ReplacementCredit("G1"), yuan(50.0));
    // A code that is not in 商品信息 gives a credit of zero instead of an error.
    EXPECT_EQ(ReplacementCredit("gone"), yuan(0.0));

    // Replacing a 2-piece line at 50.00 lowers receivable and owing by 100.00.
    const Money credit = ReplacementCredit("G1").times(2);
    EXPECT_EQ(MovedAmountText("3000.00", -credit), "2900.00");
    EXPECT_EQ(MovedAmountText("1000.00", -credit), "900.00");
    // Empty or unreadable text counts as zero, so the result is the moved amount alone: 0 + 100
    // gives 100.00, and 0 - 0.50 gives -0.50.
    EXPECT_EQ(MovedAmountText("", yuan(100)), "100.00");
    EXPECT_EQ(MovedAmountText("abc", yuan(-0.5)), "-0.50");

    dm().insert("临时增加商品", {{"商品名称", "水晶"}, {"单价", 30}, {"数量", 2}, {"出库", true}});
    dm().insert("临时增加商品", {{"商品名称", "台历"}, {"单价", 19.99}, {"数量", 3}, {"出库", false}});
    const auto lines = dm().ADODS_tmpzjsp.all();
    // A line's amount is unit price times quantity: 30 × 2 = 60.00 and 19.99 × 3 = 59.97, exact to
    // the fen.
    EXPECT_EQ(LineAmount(lines[0]), yuan(60.0));
    EXPECT_EQ(LineAmount(lines[1]), yuan(59.97));
    ASSERT_TRUE(CheckDeletable(lines[0]));
    EXPECT_EQ(CheckDeletable(lines[0])->message, "该商品已出库，不能再删除！");
    EXPECT_EQ(CheckDeletable(lines[0])->icon, Icon::Exclamation);
    EXPECT_FALSE(CheckDeletable(lines[1]));
    ASSERT_TRUE(CheckReplaceable(lines[0]));
    EXPECT_EQ(CheckReplaceable(lines[0])->message, "该商品已出库，不能再替换！");
    EXPECT_FALSE(CheckReplaceable(lines[1]));
}

TEST_F(ShootRules, GoodsSaveKeepsIssuedLinesAndWritesTheOthersAnew)
{
    addOrder();
    addOrder({.no = "KH2", .card = "C2"});
    const qint64 issued = addPackageLine("相册", 1, "G2", /*issued*/ true);
    const qint64 unissued = addPackageLine("放大框", 2, "G1");
    const qint64 issuedExtra = addExtraLine("水晶", 50, 2, "G4", true);
    addExtraLine("台历", 20, 1, "G5");
    addReplacedLine("旧的", 10, 1, "G6");
    addPackageLine("别人的", 5, "G9", false, "KH2");
    // Gives the unissued line a production mark and a pickup date, so that their absence after the
    // save proves that the line was written anew and not updated.
    dm().exec("update [摄影套系商品] set [取件日期]='2026-07-01', [制作完成]=1 where [编号]=:n", {{"n", unissued}});
    // Has to come before the edits at the counter, because a load empties the work tables and
    // would discard them.
    LoadShootWorkTables("KH1");
    // At the counter: a free gift, the extra 台历 dropped, a replaced line added.
    dm().insert("临时销售套系商品", {{"当前时间", "2026-06-15 10:00:00"}, {"商品名称", "赠品"}, {"数量", 1}, {"商品编号", "G7"}, {"出库", false}});
    dm().remove("临时增加商品", {{"商品名称", "台历"}});
    dm().insert("临时替换商品", {{"商品名称", "镜框"}, {"单价", 80}, {"数量", 1}, {"商品编号", "G8"}});

    // The amounts are receivable, received and owed. They are stored as passed, so it is the
    // caller who keeps them in balance, here 3100 = 2000 + 1100.
    SaveShootGoods("KH1", "  C1 ", yuan(3100), yuan(2000), yuan(1100));

    const auto package = dm().allOf("select * from [摄影套系商品] where [客户编号]='KH1' order by [编号]");
    ASSERT_EQ(package.size(), 3u);
    EXPECT_EQ(package[0].integer("编号"), issued);  // the issued line stays with its number and state
    EXPECT_TRUE(package[0].boolean("出库"));
    EXPECT_TRUE(package[0].boolean("制作完成"));
    EXPECT_EQ(package[0].text("负责人"), "赵后期");
    EXPECT_EQ(package[1].text("商品名称"), "放大框");
    EXPECT_GT(package[1].integer("编号"), unissued);  // written anew, its marks and dates cleared
    EXPECT_FALSE(package[1].boolean("制作完成"));
    EXPECT_TRUE(package[1].isNull("取件日期"));
    EXPECT_EQ(package[1].text("会员编号"), "C1");
    EXPECT_EQ(package[2].text("商品名称"), "赠品");
    const auto extra = dm().allOf("select * from [摄影增加商品] where [客户编号]='KH1' order by [编号]");
    ASSERT_EQ(extra.size(), 1u);  // the issued 水晶 is neither dropped nor written twice
    EXPECT_EQ(extra[0].integer("编号"), issuedExtra);
    const auto replaced = dm().allOf("select * from [摄影替换商品] where [客户编号]='KH1' order by rowid");
    // Replaced lines are written here without an issued state, so none is held back. The old one
    // is written again from the work table and not doubled: 1 loaded + 1 added = 2.
    ASSERT_EQ(replaced.size(), 2u);
    EXPECT_EQ(replaced[1].text("商品名称"), "镜框");
    EXPECT_EQ(replaced[1].text("会员编号"), "C1");
    const Record o = order();
    EXPECT_EQ(o.money("应收款"), yuan(3100.0));
    EXPECT_EQ(o.money("已收款"), yuan(2000.0));
    EXPECT_EQ(o.money("欠款"), yuan(1100.0));
    EXPECT_EQ(count("摄影套系商品", "KH2"), 1);  // another order is untouched

    // Empty work tables: every unissued and replaced line goes, the amounts are still written.
    EmptyShootWorkTables();
    SaveShootGoods("KH1", "C1", yuan(2900), yuan(2000), yuan(900));
    // The package line and the extra line that remain are the issued ones, which the save does not
    // take from the work tables and so keeps when those are empty.
    EXPECT_EQ(count("摄影套系商品"), 1);
    EXPECT_EQ(count("摄影增加商品"), 1);
    EXPECT_EQ(count("摄影替换商品"), 0);
    EXPECT_EQ(order().money("欠款"), yuan(900.0));
}

TEST_F(ShootRules, GoodsSaveOfAMissingOrderWritesNothing)
{
    // The line exists without an order row. Its still being there afterwards shows that the
    // refused save removed no goods.
    addPackageLine("放大框", 2, "G1", false, "KH5");
    dm().insert("临时销售套系商品", {{"商品名称", "赠品"}, {"数量", 1}});
    try {
        SaveShootGoods("KH5", "C1", yuan(1), yuan(1), yuan(0));
        FAIL() << "saved a missing order";
    } catch (const UserError& e) {
        EXPECT_EQ(e.message(), OrderText::NotFound);
    }
    EXPECT_EQ(count("摄影套系商品", "KH5"), 1);
}

TEST_F(ShootRules, ShootStaffRefusals)
{
    const ShootStaffEntry good{.count = "20", .shootDate = "2026-06-15", .selectionDate = "2026-06-20",
                               .photographer = "摄甲", .makeupArtist = "妆乙"};
    EXPECT_FALSE(CheckShootStaff(good));
    struct Case {
        ShootStaffEntry entry;
        QString message;
        QString focus;
    };
    // Starts from the valid entry and spoils one field, so the message in each case can be traced
    // to that field alone.
    auto with = [&](auto change) {
        ShootStaffEntry e = good;
        change(e);
        return e;
    };
    // A count of only zeros and a date of only blanks are refused like empty ones. 2026-02-30 has
    // the right form but is not a calendar date. The pickup date may be left empty, as in the
    // valid entry, but once typed it must be a date.
    const Case cases[] = {
        {with([](auto& e) { e.count = ""; }), "拍照张数不能为空！", "Edit1"},
        {with([](auto& e) { e.count = "0"; }), "拍照张数不能为空！", "Edit1"},
        {with([](auto& e) { e.count = "000"; }), "拍照张数不能为空！", "Edit1"},
        {with([](auto& e) { e.shootDate = " "; }), "拍照时间不能为空！", "DateEdit1"},
        {with([](auto& e) { e.selectionDate = ""; }), "选片时间不能为空！", "DateEdit2"},
        {with([](auto& e) { e.photographer = ""; }), "摄影师不能为空！", "ComboBox1"},
        {with([](auto& e) { e.makeupArtist = ""; }), "化妆师不能为空！", "ComboBox3"},
        {with([](auto& e) { e.shootDate = "2026-02-30"; }), "拍照时间不是有效的日期！", "DateEdit1"},
        {with([](auto& e) { e.pickupDate = "明天"; }), "取件时间不是有效的日期！", "DateEdit3"},
    };
    for (const Case& c : cases) {
        const Check r = CheckShootStaff(c.entry);
        ASSERT_TRUE(r) << c.message.toStdString();
        EXPECT_EQ(r->message, c.message);
        EXPECT_EQ(r->focus, c.focus);
        EXPECT_EQ(r->icon, Icon::Error);
    }
    EXPECT_EQ(ShootPhotoCount("007"), 7);
}

TEST_F(ShootRules, ShootStaffSaveMarksTheOrderAndStampsEveryLine)
{
    addOrder();
    const qint64 issued = addPackageLine("相册", 1, "G2", true);
    addPackageLine("放大框", 2, "G1");
    addExtraLine("水晶", 50, 2, "G4", true);
    ShootStaffEntry e{.count = "007", .shootDate = "2026-06-15", .selectionDate = "2026-06-20", .pickupDate = "2026-07-01",
                      .photographer = "摄甲", .photoAssistant = "", .makeupArtist = "妆乙", .retoucher = "美丙"};

    // A last argument of 0 asks for a new staff row, and the result is its 编号, which a later save
    // passes back to edit that same row.
    const qint64 first = SaveShootStaff("KH1", " C1 ", e, 0);
    Record o = order();
    EXPECT_TRUE(o.boolean("拍照"));
    EXPECT_EQ(o.integer("拍照张数"), 7);
    EXPECT_EQ(o.text("拍照时间"), "2026-06-15");
    EXPECT_EQ(o.text("选片时间"), "2026-06-20");
    EXPECT_EQ(o.text("取件时间"), "2026-07-01");
    // The issued line counts here too: unlike the goods save, which leaves issued lines alone,
    // this save stamps the pickup date on them as well.
    EXPECT_EQ(number("select count(*) from [摄影套系商品] where [取件日期]='2026-07-01'"), 2);
    EXPECT_EQ(number("select count(*) from [摄影增加商品] where [取件日期]='2026-07-01'"), 1);
    auto staff = dm().allOf("select * from [拍照服务人员] order by [编号]");
    ASSERT_EQ(staff.size(), 1u);
    EXPECT_EQ(staff[0].text("会员卡号"), "C1");
    EXPECT_EQ(staff[0].text("拍照日期"), "2026-06-15");
    EXPECT_EQ(staff[0].text("摄影师"), "摄甲");
    EXPECT_EQ(staff[0].text("数码美工"), "美丙");
    EXPECT_EQ(staff[0].text("摄影助理"), "");

    // Saving again edits that row; an empty pickup date clears the order's and every line's.
    e.photographer = "摄丁";
    e.pickupDate = "";
    EXPECT_EQ(SaveShootStaff("KH1", "C1", e, first), first);
    staff = dm().allOf("select * from [拍照服务人员] order by [编号]");
    ASSERT_EQ(staff.size(), 1u);
    EXPECT_EQ(staff[0].text("摄影师"), "摄丁");
    // Cleared dates are stored as null and not as empty text. The line checks below rely on that,
    // as an empty string would still count as not null.
    EXPECT_TRUE(order().isNull("取件时间"));
    EXPECT_EQ(number("select count(*) from [摄影套系商品] where [取件日期] is not null"), 0);
    EXPECT_EQ(number("select count(*) from [摄影增加商品] where [取件日期] is not null"), 0);
    EXPECT_EQ(number("select [出库] from [摄影套系商品] where [编号]=:n", {{"n", issued}}), 1);

    // "增加" makes the next save a further row of the same order.
    SaveShootStaff("KH1", "C1", e, 0);
    EXPECT_EQ(count("拍照服务人员"), 2);
}

TEST_F(ShootRules, ShootStaffSaveRefusesAGoneOrderOrRow)
{
    const ShootStaffEntry e{.count = "1", .shootDate = "2026-06-15", .selectionDate = "2026-06-20",
                            .photographer = "摄甲", .makeupArtist = "妆乙"};
    EXPECT_THROW(SaveShootStaff("KH1", "C1", e, 0), UserError);
    EXPECT_EQ(number("select count(*) from [拍照服务人员]"), 0);
    addOrder();
    // The order exists now, so the refusal comes from row 99. 拍照 still being unset shows that the
    // order's mark and the staff row stand or fall together.
    EXPECT_THROW(SaveShootStaff("KH1", "C1", e, 99), UserError);  // the row picked in the list is gone
    EXPECT_FALSE(order().boolean("拍照"));
}

TEST_F(ShootRules, ReprintShowsTheRunningTotalOfPackageTopUps)
{
    // An update adds no row, so this relies on the fresh database already having one in 用户信息, and
    // the receipt takes its phone number from there.
    dm().exec("update [用户信息] set [联系电话]='0571-88886666'");
    // packageTopUps is left at its empty value, which prints as 0.00, and the empty shoot date
    // leaves its label with nothing behind it.
    const ShootReprint s{.bride = " 李四 ", .groom = "张三", .card = " C1", .customerNo = "KH1", .package = "浪漫套系",
                         .packageTopUps = {}, .owedText = "1000.00", .staff = "王门市", .shootDateText = ""};
    const Printout r = ShootReprintReceipt(s);
    EXPECT_EQ(r.text("QRLabel1"), "示例婚纱摄影收款凭证");
    EXPECT_EQ(r.text("QRLabel2"), "电话：0571-88886666  ");
    EXPECT_EQ(r.text("QRLabel3"), "女宾姓名：李四");
    EXPECT_EQ(r.text("QRLabel5"), "卡号：C1");
    EXPECT_EQ(r.text("QRLabel7"), "交费项目：套系补款");
    EXPECT_EQ(r.text("QRLabel8"), "交费金额：0.00");
    EXPECT_EQ(r.text("QRLabel9"), "欠款：1000.00");
    EXPECT_EQ(r.text("QRLabel11"), "服务人员：王门市");
    EXPECT_EQ(r.text("QRLabel12"), "收款日期：");
    // The name printed here is the current operator set by the fixture, while the service staff
    // above comes from the caller.
    EXPECT_EQ(r.text("QRLabel13"), "制单人员：超级用户");
    EXPECT_EQ(r.text("QRLabel17"), "套系名称：浪漫套系");
}

} // namespace
} // namespace pelm::test
