/*
 * Checks the save, delete and cost functions of the catalogue without opening a window. A test
 * calls a function, looks at the Check it returns, then reads the tables with SQL to see what was
 * stored or left alone. An empty Check converts to false and means success, which is why accepted
 * saves are tested with EXPECT_FALSE or ASSERT_FALSE and refusals with ASSERT_TRUE. The Save
 * functions take a flag that is true for a new row and false for a change, followed by the 编号 of
 * the row to change, which is 0 for a new one. Names containing a quote appear in several tests
 * because a delete has to match them as plain characters.
 */
#include "CatalogueFixture.h"
#include "Departments.h"
#include "Goods.h"
#include "GoodsCategories.h"
#include "PackageGoods.h"
#include "Packages.h"
#include "Staff.h"
#include "Values.h"

namespace pelm::test {
namespace {

using CatalogueRules = CatalogueTest;

// ---------------------------------------------------------------- categories

TEST_F(CatalogueRules, CategorySaveStoresTheTickAsTheAttributeAndTrimsTheName)
{
    EXPECT_FALSE(SaveCategory({QStringLiteral(" 相框 "), false}, true, 0));
    EXPECT_FALSE(SaveCategory({QStringLiteral("化妆"), true}, true, 0));
    // The unticked 相框 becomes 虚拟商品 and the ticked 化妆 becomes 实物商品; ordering by 编号 gives the order
    // of insertion.
    EXPECT_EQ(column(QStringLiteral("select [商品类型]||'/'||[商品属性] from [商品类型] order by [编号]")),
              QStringList({QStringLiteral("相框/虚拟商品"), QStringLiteral("化妆/实物商品")}));

    // Blanks alone count as empty because the name is trimmed before it is tested.
    const Check empty = SaveCategory({QStringLiteral("  "), true}, true, 0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->message, QStringLiteral("商品类别名称不能为空！"));
    EXPECT_EQ(empty->icon, Icon::Error);
    EXPECT_EQ(empty->focus, QStringLiteral("Edit1"));
    // The refused save added nothing: the two rows are those from the start of the test.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [商品类型]")), 2);

    // A change touches the category row only: its goods keep the text and attribute they were saved with.
    addGoods(QStringLiteral("XK01"), QStringLiteral("小相框"), QStringLiteral("相框"));
    // number() returns a double, so the row number is converted back to an integer before it is
    // used as a key.
    const qint64 id = qint64(number(QStringLiteral("select [编号] from [商品类型] where [商品类型]='相框'")));
    EXPECT_FALSE(SaveCategory({QStringLiteral("画框"), true}, false, id));
    const auto changed = DM().firstOf(QStringLiteral("select [商品类型]||'/'||[商品属性] as t from [商品类型] where [编号]=:bh"),
                                      {{QStringLiteral("bh"), id}});
    ASSERT_TRUE(changed);
    // Both fields changed: 相框 became 画框, and the tick turned 虚拟商品 into 实物商品.
    EXPECT_EQ(changed->text(QStringLiteral("t")), QStringLiteral("画框/实物商品"));
    EXPECT_EQ(text(QStringLiteral("select [商品分类] from [商品信息]")), QStringLiteral("相框"));
}

// Goods refer to their category by its text, not by its row number, so the delete needs both: the
// number for the category row and the name for the goods. The data holds near matches and a quoted
// name to show that the comparison is exact.
TEST_F(CatalogueRules, DeletingACategoryDeletesExactlyItsGoods)
{
    for (const QString& name : {QStringLiteral("相框"), QStringLiteral("O'Neil"), QStringLiteral("相册")})
        ASSERT_FALSE(SaveCategory({name, true}, true, 0));
    addGoods(QStringLiteral("XK01"), QStringLiteral("小相框"), QStringLiteral("相框"));
    addGoods(QStringLiteral("XK02"), QStringLiteral("大相框"), QStringLiteral("相框"));
    addGoods(QStringLiteral("XC01"), QStringLiteral("相册"), QStringLiteral("相册"));
    addGoods(QStringLiteral("XK03"), QStringLiteral("框 "), QStringLiteral("相框 "));  // another text
    addGoods(QStringLiteral("ON01"), QStringLiteral("引号"), QStringLiteral("O'Neil"));
    // A package line that uses goods about to be deleted, to show that the delete does not reach
    // into packages.
    addPackageLine(QStringLiteral("金装"), QStringLiteral("XK01"), 1, 10);

    // The name is bound as a parameter, so O'Neil needs no doubled quote. The lookup reads the
    // first row without testing for one, so it must be called while the category still exists.
    const auto idOf = [this](const QString& name) {
        DataSet q(&db.conn(), QStringLiteral("probe"), QStringLiteral("select [编号] from [商品类型] where [商品类型]=:n"));
        q.setParam(QStringLiteral("n"), name);
        q.open();
        return q.field(0).asInteger();
    };
    // The result is the number of goods deleted: XK01 and XK02. The category row itself is not
    // counted.
    EXPECT_EQ(DeleteCategory(idOf(QStringLiteral("相框")), QStringLiteral("相框")), 2);
    // XK03 survives because its category text ends in a blank and so differs from 相框.
    EXPECT_EQ(column(QStringLiteral("select [商品编号] from [商品信息] order by [商品编号]")),
              QStringList({QStringLiteral("ON01"), QStringLiteral("XC01"), QStringLiteral("XK03")}));
    EXPECT_EQ(column(QStringLiteral("select [商品类型] from [商品类型] order by [编号]")),
              QStringList({QStringLiteral("O'Neil"), QStringLiteral("相册")}));
    // The line for XK01 stays in the package although the goods row is gone.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [套系商品] where [商品编号]='XK01'")), 1);

    // One goods row, ON01, belonged to the quoted category.
    EXPECT_EQ(DeleteCategory(idOf(QStringLiteral("O'Neil")), QStringLiteral("O'Neil")), 1);
    EXPECT_EQ(number(QStringLiteral("select count(*) from [商品信息] where [商品编号]='ON01'")), 0);
}

// ---------------------------------------------------------------- goods

TEST_F(CatalogueRules, GoodsSaveRefusesWhatIsMissingOrTaken)
{
    // The values follow the order of the fields: code, name, unit, cost, selling price, category,
    // attribute, area, remark. Stock is not among them.
    GoodsEntry first{QStringLiteral("XK01"), QStringLiteral("小相框"), QStringLiteral("个"), Money::fromYuan(12.5), Money::fromYuan(30),
                     QStringLiteral("相框"), QStringLiteral("实物商品"), QString(), QString()};
    ASSERT_FALSE(SaveGoods(first, true, 0));

    struct Case {
        const char* what;
        GoodsEntry entry;
        QString message;
        QString focus;
    };
    // Copies the valid entry and gives it the free code XK02 before applying the change. Each case
    // then has a single fault, and a refusal can be put down to that fault and not to the code of
    // the first goods.
    auto with = [&](auto change) {
        GoodsEntry e = first;
        e.code = QStringLiteral("XK02");
        change(e);
        return e;
    };
    // The last two cases differ only in blanks round the code: " XK01 " is trimmed to XK01 before
    // it is looked up, so it is taken as well.
    const Case cases[] = {
        {"code empty", with([](GoodsEntry& e) { e.code = QStringLiteral("  "); }), QStringLiteral("商品编号不能为空！"), QStringLiteral("Edit1")},
        {"name empty", with([](GoodsEntry& e) { e.name = QStringLiteral(" "); }), QStringLiteral("商品名称不能为空！"), QStringLiteral("Edit2")},
        {"no category", with([](GoodsEntry& e) { e.category.clear(); }), QStringLiteral("商品分类不能为空！"), QStringLiteral("ComboBox1")},
        {"code stored", with([](GoodsEntry& e) { e.code = QStringLiteral("XK01"); }), QStringLiteral("商品编号不同重复！"), QStringLiteral("Edit1")},
        {"code stored, typed with blanks", with([](GoodsEntry& e) { e.code = QStringLiteral(" XK01 "); }), QStringLiteral("商品编号不同重复！"), QStringLiteral("Edit1")},
    };
    for (const Case& c : cases) {
        const Check r = SaveGoods(c.entry, true, 0);
        // Must be fatal, because the next lines dereference the Check and would read an empty one.
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->message, c.message) << c.what;
        EXPECT_EQ(r->icon, Icon::Error) << c.what;
        EXPECT_EQ(r->focus, c.focus) << c.what;
    }
    // Still only the first goods: none of the refused entries left a row.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [商品信息]")), 1);
}

// A new row takes its stock from the function, and a change leaves 数量 and 商品编号 out of what it
// rewrites. Stock moved by other work is therefore not overwritten by somebody correcting a name
// or a price.
TEST_F(CatalogueRules, NewGoodsStartWithNoStockAndEditingNeverChangesStockOrCode)
{
    ASSERT_FALSE(SaveGoods({QStringLiteral(" XK01 "), QStringLiteral(" 小相框 "), QStringLiteral(" 个 "), Money::fromYuan(12.5), Money::fromYuan(30),
                            QStringLiteral("相框"), QStringLiteral("实物商品"), QString(), QStringLiteral(" 木 ")},
                           true, 0));
    // All texts arrive trimmed. The area was given as an empty string and is stored as 0, next to
    // the stock of 0; a whole price reads back as 30.0 because the column holds a real number.
    EXPECT_EQ(text(QStringLiteral("select [商品编号]||'|'||[商品名称]||'|'||[单位]||'|'||[进价]||'|'||[卖价]||'|'||"
                                  "[商品分类]||'|'||[商品属性]||'|'||[数量]||'|'||[面积]||'|'||[备注] from [商品信息]")),
              QStringLiteral("XK01|小相框|个|12.5|30.0|相框|实物商品|0|0|木"));

    // GoodsEntry cannot carry a stock, so the 7 is written directly to have something the change
    // could lose.
    db.exec(QStringLiteral("update [商品信息] set [数量]=7"));
    const qint64 id = qint64(number(QStringLiteral("select [编号] from [商品信息]")));
    ASSERT_FALSE(SaveGoods({QStringLiteral("ignored"), QStringLiteral("大相框"), QStringLiteral("只"), Money::fromYuan(15), Money::fromYuan(40),
                            QStringLiteral("画框"), QStringLiteral("虚拟商品"), QStringLiteral("12"), QString()},
                           false, id));
    // The code "ignored" was neither stored nor refused, and the 7 is still there, while name,
    // category, attribute and area took their new values.
    EXPECT_EQ(text(QStringLiteral("select [商品编号]||'|'||[商品名称]||'|'||[商品分类]||'|'||[商品属性]||'|'||[数量]||'|'||[面积] from [商品信息]")),
              QStringLiteral("XK01|大相框|画框|虚拟商品|7|12"));
}

// ---------------------------------------------------------------- packages

TEST_F(CatalogueRules, PackageSave)
{
    ASSERT_FALSE(SavePackage({QStringLiteral(" 金装 "), Money::fromYuan(1200), QString()}, true, 0));
    // A package without a number of free photos gets 0, and a new one starts with a cost of 0.
    EXPECT_EQ(text(QStringLiteral("select [套系名称]||'|'||[套系价格]||'|'||[赠送张数]||'|'||[套系成本] from [套系名称]")),
              QStringLiteral("金装|1200.0|0|0.0"));

    // The trailing blank does not make the name new, since it is trimmed before the comparison.
    const Check taken = SavePackage({QStringLiteral("金装 "), Money::fromYuan(800), QStringLiteral("5")}, true, 0);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->message, QStringLiteral("重复的套系名称！"));
    EXPECT_EQ(taken->focus, QStringLiteral("Edit1"));
    const Check empty = SavePackage({QStringLiteral(" "), Money::fromYuan(800), QStringLiteral("5")}, true, 0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->message, QStringLiteral("套系名称不能为空！"));
    EXPECT_EQ(number(QStringLiteral("select count(*) from [套系名称]")), 1);

    // Modifying keeps the name and the cost the package-goods window keeps.
    db.exec(QStringLiteral("update [套系名称] set [套系成本]=88.5"));
    const qint64 id = qint64(number(QStringLiteral("select [编号] from [套系名称]")));
    // The name passed equals the stored one and is accepted: the test for duplicates that refused
    // 金装 above does not stop a change of the row that owns the name.
    ASSERT_FALSE(SavePackage({QStringLiteral("金装"), Money::fromYuan(1500), QStringLiteral("30")}, false, id));
    // Price and free photos are rewritten, while the cost of 88.5 stays because the entry has no
    // field for it.
    EXPECT_EQ(text(QStringLiteral("select [套系名称]||'|'||[套系价格]||'|'||[赠送张数]||'|'||[套系成本] from [套系名称]")),
              QStringLiteral("金装|1500.0|30|88.5"));
}

// Package lines are tied to their package by name. The delete takes the package row by number and
// its lines by that name, which here contains a quote.
TEST_F(CatalogueRules, DeletingAPackageDeletesItsGoodsAndNothingElse)
{
    const qint64 gold = addPackage(QStringLiteral("金'装"));
    addPackage(QStringLiteral("银装"));
    addPackageLine(QStringLiteral("金'装"), QStringLiteral("XK01"), 1, 10);
    addPackageLine(QStringLiteral("金'装"), QStringLiteral("XC01"), 2, 20);
    // The same goods in another package, to show that lines are chosen by package and not by goods
    // code.
    addPackageLine(QStringLiteral("银装"), QStringLiteral("XK01"), 1, 10);
    // An order in 摄影流程 that names the package; it must keep the name after the package is gone.
    DM().insert(QStringLiteral("摄影流程"), {{QStringLiteral("客户编号"), QStringLiteral("KH1")},
                                            {QStringLiteral("套系名称"), QStringLiteral("金'装")}});

    DeletePackage(gold, QStringLiteral("金'装"));
    EXPECT_EQ(column(QStringLiteral("select [套系名称] from [套系名称]")), QStringList({QStringLiteral("银装")}));
    EXPECT_EQ(column(QStringLiteral("select [套系名称]||[商品编号] from [套系商品]")), QStringList({QStringLiteral("银装XK01")}));
    EXPECT_EQ(text(QStringLiteral("select [套系名称] from [摄影流程]")), QStringLiteral("金'装"));
}

// ---------------------------------------------------------------- package goods and cost

TEST_F(CatalogueRules, RunningCostMovesByEachChangeOfTheLines)
{
    // Shortens the yuan amounts below; values pass through Money as they do in the windows.
    const auto y = [](double yuan) { return Money::fromYuan(yuan); };
    EXPECT_EQ(CostAfterAdd(y(100.00), y(12.50)), y(112.50));
    // Only the difference counts: two more pieces at 12.50 add 25.00, so 112.50 becomes 137.50.
    EXPECT_EQ(CostAfterQuantityChange(y(112.50), y(12.50), 1, 3), y(137.50));
    // Removing takes the whole line off: 3 times 12.50 is 37.50, which leads back to the 100.00 of
    // the start.
    EXPECT_EQ(CostAfterRemove(y(137.50), y(12.50), 3), y(100.00));
    // A change from 1 to 0 costs the same as removing a line of one piece.
    EXPECT_EQ(CostAfterQuantityChange(y(112.50), y(12.50), 1, 0), y(100.00));
    EXPECT_EQ(CostAfterAdd(y(0.1), y(0.2)), y(0.3));  // to the cent, so later comparisons hold
    // A unit cost typed with three decimals is a whole fen before it counts: 3.335 is 3.34.
    EXPECT_EQ(CostAfterRemove(y(10), y(3.335), 3), y(-0.02));
}

// Follows one package through the work table 临时套系商品: load, edit, save. The load replaces what the
// table held, the edits touch only that table, and the save replaces the package's stored lines
// and writes the cost it is handed.
TEST_F(CatalogueRules, PackageGoodsAreEditedInTheWorkTableAndSavedWithTheCost)
{
    addPackage(QStringLiteral("金装"), 1200, 100);
    addPackageLine(QStringLiteral("金装"), QStringLiteral("XC01"), 2, 50);
    // A line of another package with the same goods; neither the load nor the save may touch it.
    addPackageLine(QStringLiteral("银装"), QStringLiteral("XC01"), 1, 50);
    // A leftover from earlier work, which the load has to clear so that it cannot end up in 金装.
    DM().insert(QStringLiteral("临时套系商品"), {{QStringLiteral("编号"), QStringLiteral("OLD")}});

    const auto header = LoadPackageIntoWork(QStringLiteral("金装"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->price, Money::fromYuan(1200));
    EXPECT_EQ(header->cost, Money::fromYuan(100));
    // OLD is gone and the 银装 line was not picked up. In the work table the column 编号 holds the
    // goods code, not a row number.
    EXPECT_EQ(column(QStringLiteral("select [编号]||'x'||[数量]||'@'||[成本价] from [临时套系商品]")),
              QStringList({QStringLiteral("XC01x2@50.0")}));

    EXPECT_FALSE(AddGoodsToWork(QStringLiteral("XK01"), QStringLiteral("小相框"), Money::fromYuan(12.5)));
    // The second add is refused instead of raising the quantity or adding a second line, so a code
    // identifies at most one work line. SetWorkQuantity and RemoveWorkLine rely on that when they
    // are given just the code.
    const Check again = AddGoodsToWork(QStringLiteral("XK01"), QStringLiteral("小相框"), Money::fromYuan(12.5));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->message, QStringLiteral("该商品已存在，如需添加请修改数量即可！"));
    EXPECT_EQ(again->icon, Icon::Exclamation);
    SetWorkQuantity(QStringLiteral("XK01"), 3);
    RemoveWorkLine(QStringLiteral("XC01"));

    // Opened after the edits, so that its rows match the work table when the save runs.
    DM().ADODS_tmptxsp.open();
    ASSERT_FALSE(SavePackageGoods(QStringLiteral("金装"), Money::fromYuan(37.5)));
    // The old XC01 line of 金装 has been replaced by the edited lines. The 银装 line comes first
    // because it kept its earlier rowid.
    EXPECT_EQ(column(QStringLiteral("select [套系名称]||[商品编号]||[商品名称]||'x'||[数量]||'@'||[成本价] from [套系商品] order by rowid")),
              QStringList({QStringLiteral("银装XC01XC01名x1@50.0"), QStringLiteral("金装XK01小相框x3@12.5")}));
    // The cost is the amount passed in, which the caller has worked out: 3 pieces at 12.5 are
    // 37.5.
    EXPECT_EQ(number(QStringLiteral("select [套系成本] from [套系名称]")), 37.5);

    // No such package: the work table is emptied all the same; a save without a package is refused.
    EXPECT_FALSE(LoadPackageIntoWork(QStringLiteral("无此套系")));
    EXPECT_EQ(number(QStringLiteral("select count(*) from [临时套系商品]")), 0);
    const Check none = SavePackageGoods(QString(), Money());
    ASSERT_TRUE(none);
    EXPECT_EQ(none->message, QStringLiteral("请选择套系名称！"));
    EXPECT_EQ(none->icon, Icon::Exclamation);
    EXPECT_EQ(none->focus, QStringLiteral("ComboBox1"));

    // Saving a package with no lines leaves it none, with the cost given.
    DM().ADODS_tmptxsp.close();
    // The rows read before are older than the load that emptied the table, so the data set is
    // closed and opened again to show no lines.
    DM().ADODS_tmptxsp.open();
    ASSERT_FALSE(SavePackageGoods(QStringLiteral("金装"), Money()));
    EXPECT_EQ(number(QStringLiteral("select count(*) from [套系商品] where [套系名称]='金装'")), 0);
    EXPECT_EQ(number(QStringLiteral("select [套系成本] from [套系名称]")), 0);
}

// ---------------------------------------------------------------- staff

TEST_F(CatalogueRules, StaffNamesAreTrimmedAndUnique)
{
    StaffEntry e;
    e.name = QStringLiteral(" 王五 ");
    e.department = QStringLiteral("摄影部");
    e.position = QStringLiteral("摄影师");
    e.birthDate = QDate(1990, 2, 3);
    // In binary floating point 0.1 + 0.2 is slightly more than 0.3; Money brings it to whole fen,
    // so 0.3 is stored.
    e.postWage = Money::fromYuan(0.1 + 0.2);
    e.photoPath = QStringLiteral("/home/x/王五.jpg");
    e.remark = QStringLiteral(" 好 ");
    ASSERT_FALSE(SaveStaff(e, true, 0));
    // ifnull is needed because joining a NULL with || makes the whole text NULL. The contract date
    // was never set and is stored as NULL, not as an empty text; the photo is kept as its path.
    EXPECT_EQ(text(QStringLiteral("select [员工姓名]||'|'||[出生日期]||'|'||ifnull([合同日期],'Null')||'|'||[岗位级别]||'|'||"
                                  "[所在部门]||'|'||[岗位工资]||'|'||[照片]||'|'||[备注] from [员工信息]")),
              QStringLiteral("王五|1990-02-03|Null|摄影师|摄影部|0.3|/home/x/王五.jpg|好"));

    struct Case {
        QString name, department, message, focus;
    };
    // A name is compared after trimming, so " 王五" is taken too. The employee's department does not
    // matter: 王五 is refused even for 门市部. A department of blanks counts as missing.
    const Case cases[] = {
        {QStringLiteral("王五"), QStringLiteral("门市部"), QStringLiteral("员工姓名不同重复！"), QStringLiteral("Edit1")},
        {QStringLiteral(" 王五"), QStringLiteral("门市部"), QStringLiteral("员工姓名不同重复！"), QStringLiteral("Edit1")},
        {QStringLiteral("  "), QStringLiteral("门市部"), QStringLiteral("员工姓名不能为空！"), QStringLiteral("Edit1")},
        {QStringLiteral("赵六"), QStringLiteral(" "), QStringLiteral("部门名称不能为空！"), QStringLiteral("ComboBox2")},
    };
    for (const Case& c : cases) {
        StaffEntry other;
        other.name = c.name;
        other.department = c.department;
        const Check r = SaveStaff(other, true, 0);
        ASSERT_TRUE(r) << c.message.toStdString();
        EXPECT_EQ(r->message, c.message);
        EXPECT_EQ(r->focus, c.focus);
    }
    // Still just the first employee after four refusals.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [员工信息]")), 1);

    // Editing rewrites everything but the name; empty dates store Null.
    const qint64 id = qint64(number(QStringLiteral("select [编号] from [员工信息]")));
    // Everything not set here stays at its default, to show that a change writes empty values over
    // stored ones and does not skip them.
    StaffEntry changed;
    changed.name = QStringLiteral("别人");
    changed.department = QStringLiteral("门市部");
    ASSERT_FALSE(SaveStaff(changed, false, id));
    // 别人 is ignored and the name stays 王五. The birth date has become NULL; position and photo have
    // become empty texts.
    EXPECT_EQ(text(QStringLiteral("select [员工姓名]||'|'||ifnull([出生日期],'Null')||'|'||[岗位级别]||'|'||[所在部门]||'|'||[照片] from [员工信息]")),
              QStringLiteral("王五|Null||门市部|"));
}

// Commission rows are tied to the employee by name. The quote in the name is there to show that
// both deletes match it as it stands, and the wage row to show where the delete stops.
TEST_F(CatalogueRules, DeletingAnEmployeeDeletesHisCommissionRowsOnly)
{
    StaffEntry e;
    e.department = QStringLiteral("摄影部");
    for (const QString& name : {QStringLiteral("王'五"), QStringLiteral("李四")}) {
        e.name = name;
        ASSERT_FALSE(SaveStaff(e, true, 0));
        DM().insert(QStringLiteral("员工业绩提成"), {{QStringLiteral("员工姓名"), name}, {QStringLiteral("一次业绩提成"), 0.05}});
    }
    DM().insert(QStringLiteral("员工工资"), {{QStringLiteral("员工姓名"), QStringLiteral("王'五")}});
    // Inside an SQL literal a quote is written twice, so this finds 王'五.
    const qint64 id = qint64(number(QStringLiteral("select [编号] from [员工信息] where [员工姓名]='王''五'")));

    DeleteStaff(id, QStringLiteral("王'五"));
    EXPECT_EQ(column(QStringLiteral("select [员工姓名] from [员工信息]")), QStringList({QStringLiteral("李四")}));
    EXPECT_EQ(column(QStringLiteral("select [员工姓名] from [员工业绩提成]")), QStringList({QStringLiteral("李四")}));
    // The wage row still names the employee after the delete.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [员工工资]")), 1);
}

// ---------------------------------------------------------------- departments

TEST_F(CatalogueRules, DepartmentsMayRepeatAndAreRenamedInPlace)
{
    // Receive the row numbers of the new departments. The pointer may be left out, as the refused
    // save further down does.
    qint64 first = 0, second = 0;
    ASSERT_FALSE(SaveDepartment(QStringLiteral(" 门市部 "), true, 0, &first));
    ASSERT_FALSE(SaveDepartment(QStringLiteral("门市部"), true, 0, &second));
    // Equal names are allowed, so only the row number tells the two apart; changes and deletes
    // have to go by it.
    EXPECT_NE(first, second);
    const Check empty = SaveDepartment(QStringLiteral("  "), true, 0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->message, QStringLiteral("部门名称不能为空！"));
    EXPECT_EQ(empty->focus, QStringLiteral("Edit1"));

    ASSERT_FALSE(SaveDepartment(QStringLiteral("摄影部"), false, second));
    // Only the second row was renamed, and it kept its place in the order of 编号.
    EXPECT_EQ(column(QStringLiteral("select [部门名称] from [部门名称] order by [编号]")),
              QStringList({QStringLiteral("门市部"), QStringLiteral("摄影部")}));
    DeleteDepartment(first);
    // The delete went by number and left the other department alone.
    EXPECT_EQ(column(QStringLiteral("select [部门名称] from [部门名称]")), QStringList({QStringLiteral("摄影部")}));
}

} // namespace
} // namespace pelm::test
