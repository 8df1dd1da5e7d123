/*
 * Checks that a new test database has the tables, starting rows and triggers the program's SQL
 * relies on. The program's named statements are prepared without being run, which is enough to
 * expose a wrong table or column name. Other tests compare column order, starting row counts,
 * column kinds and reading order with fixed lists. The last one takes its table list from SQLite's
 * own catalogue, so a new money table is covered without editing the test.
 */
#include "DbError.h"
#include "SchemaUpgrade.h"
#include "TestDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace pelm;
using pelm::test::TestDb;

namespace {

// Prepares without running, so a wrong table or column name fails here.
QString prepareError(Connection& c, const QString& sql)
{
    // Prepare leaves this null when it fails, and finalizing a null statement does nothing, so
    // both outcomes share one path.
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(c.handle(), text.constData(), text.size(), &st, nullptr);
    sqlite3_finalize(st);
    return rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(c.handle()));
}

QStringList columns(TestDb& db, const QString& table)
{
    // A table name cannot be bound as a parameter, so it is placed in the SQL text inside
    // brackets.
    DataSet q(&db.conn(), "cols", QStringLiteral("select * from [%1]").arg(table));
    q.open();
    return q.fieldNames();
}

} // namespace

// Walks through the data module's objects and the list statements; an empty error text means that
// SQLite accepted the statement.
TEST(Schema, EveryNamedSqlTextPreparesAgainstTheDeliveredSchema)
{
    TestDb db;
    int checked = 0;
    for (DataSet* d : db.dm().objects()) {
        // An object without SQL has nothing to prepare and is left out of the count.
        if (d->sql().isEmpty())
            continue;
        EXPECT_EQ(prepareError(db.conn(), d->sql()), QString()) << d->name().toStdString();
        ++checked;
    }
    // Without a lower bound the test would also pass if the object list came back nearly empty.
    EXPECT_GT(checked, 190);
    for (const QString& sql : {ListSql::StaffNames, ListSql::DepartmentNames, ListSql::PositionNames, ListSql::PackageNames,
                               ListSql::GoodsCategories, ListSql::PhysicalGoodsCategories, ListSql::ServiceGoodsCategories,
                               ListSql::CustomerOrigins, ListSql::RequirementQuestions, ListSql::CancellationReasons,
                               ListSql::ShootingTypes, ListSql::MakeupTypes, ListSql::OperatorNames, ListSql::StudioRecord})
        EXPECT_EQ(prepareError(db.conn(), sql), QString()) << sql.toStdString();
}

TEST(Schema, RowsThatMustExistAtFirstStart)
{
    TestDb db;
    struct Case { const char* sql; double count; };
    // Some tables are counted twice. 74 rows together with 74 distinct function names rule out
    // duplicates, and one 贵宾条件 row in all plus one with points other than 0 means that the single
    // row has points set.
    const Case cases[] = {
        {"select count(*) from [操作人员] where [操作人员]='超级用户'", 1},
        {"select count(*) from [操作权限集合表]", 74},
        {"select count(distinct [系统功能名称]) from [操作权限集合表]", 74},
        {"select count(*) from [操作权限集合表] where [系统功能类别]=''", 0},
        {"select count(*) from [用户信息]", 1},
        {"select count(*) from [贵宾条件] where [消费积分]<>0", 1},
        {"select count(*) from [贵宾条件]", 1},
        {"select count(*) from [满意度]", 5},
        {"select count(*) from [入店原因]", 6},
        {"select count(*) from [比较影楼]", 12},
        {"select count(*) from [选择本店]", 5},
        {"select count(*) from [本店感觉]", 5},
        {"select count(*) from [工作人员操作权限]", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db.number(QString::fromUtf8(c.sql)), c.count) << c.sql;
    // The delivered password of the super user is a plain four-digit value.
    DataSet q(&db.conn(), "p", "select [操作密码] from [操作人员] where [操作人员]='超级用户'");
    q.open();
    EXPECT_EQ(q.field(0).asString().size(), 4);
    // A database created from scratch must already carry the current schema version.
    EXPECT_EQ(db.number("pragma user_version"), kSchemaVersion);
}

TEST(Schema, WorkAndResultTablesKeepTheirColumnOrder)
{
    TestDb db;
    // The lists are compared as a whole, so a moved, renamed or extra column fails. The order
    // matters to an insert without a column list, such as those in the reading order test below.
    struct Case { const char* table; QStringList cols; };
    const Case cases[] = {
        {"临时销售套系商品", {"当前时间", "商品名称", "数量", "商品编号", "出库"}},
        {"临时替换商品", {"当前时间", "商品名称", "单价", "数量", "商品编号"}},
        {"临时增加商品", {"当前时间", "商品名称", "单价", "数量", "服务人员", "商品编号", "出库"}},
        {"临时后期套系商品", {"编号", "商品名称", "数量", "已完成", "完成日期", "负责人", "商品编号", "出库"}},
        {"临时取件增加商品", {"编号", "商品名称", "数量", "取件日期", "制作完成", "取件"}},
        {"临时会员返利", {"当前时间", "编号", "商品名称", "单价", "数量", "服务人员"}},
        {"门市日历", {"日期项目", "拍照客户", "选片客户", "取件客户", "新娘化妆", "试穿婚纱"}},
        {"收入支出分析", {"分析项目", "统计金额"}},
        {"部门名称", {"编号", "部门名称"}},
        {"职位信息", {"编号", "职位", "打折权限", "赠送商品"}},
        {"操作人员", {"操作人员", "操作密码"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(columns(db, QString::fromUtf8(c.table)), c.cols) << c.table;
    EXPECT_EQ(columns(db, "员工工资").size(), 16);
    EXPECT_EQ(columns(db, "摄影流程").first(), "编号");
}

TEST(Schema, CheckCatalogueMarksYesNoAndMoneyColumns)
{
    TestDb db;
    // The kinds are checked by position, so the order of this select must match the four
    // expectations.
    DataSet q(&db.conn(), "k", "select [出库],[单价],[完成日期],[商品名称] from [摄影增加商品]");
    q.open();
    EXPECT_EQ(q.columnKind(0), ColumnKind::Boolean);
    EXPECT_EQ(q.columnKind(1), ColumnKind::Money);
    EXPECT_EQ(q.columnKind(2), ColumnKind::Date);
    EXPECT_EQ(q.columnKind(3), ColumnKind::Text);
}

TEST(Schema, TableOrderReadsComeInInsertionOrder)
{
    TestDb db;
    db.exec("insert into [操作人员] values ('张三','x'); insert into [操作人员] values ('李四','y');"
            "insert into [员工信息] ([员工姓名]) values ('王五'); insert into [员工信息] ([员工姓名]) values ('艾丽');");
    // 超级用户 is there from the start and therefore comes first. Sorting by character code would put
    // it last, so this result shows that the rows are not sorted.
    EXPECT_EQ(db.dm().readList(ListSql::OperatorNames), (QStringList{"超级用户", "张三", "李四"}));
    EXPECT_EQ(db.dm().readList(ListSql::StaffNames), (QStringList{"王五", "艾丽"}));
}

// For each table, compares the columns declared as money with the SQL text of its insert and
// update triggers. A money column added without extending the triggers fails here by name.
TEST(Schema, EveryMoneyColumnIsCoveredByItsTablesTriggers)
{
    TestDb db;
    // SQLite's internal tables are skipped by their name prefix.
    DataSet tables(&db.conn(), "t", "select name from sqlite_master where type='table' and name not like 'sqlite%' order by name");
    tables.open();
    int moneyTables = 0;
    for (const Record& t : tables.rows()) {
        const QString name = t.text("name");
        DataSet info(&db.conn(), "i", QStringLiteral("pragma table_info([%1])").arg(name));
        info.open();
        QStringList money;
        for (const Record& c : info.rows())
            if (c.text("type") == "MONEY_REAL")
                money << c.text("name");
        // Returns the trigger's SQL for the given event, or an empty text when the table has none.
        const auto trigger = [&](const char* event) {
            const auto r = db.dm().firstOf("select sql from sqlite_master where type='trigger' and tbl_name=:t and name like :n",
                                           {{"t", name}, {"n", QStringLiteral("money_cents_%1%").arg(event)}});
            return r ? r->text("sql") : QString();
        };
        const QString onInsert = trigger("insert"), onUpdate = trigger("update");
        // Works in both directions: a table with money columns needs the trigger, and a table
        // without them must not have one.
        EXPECT_EQ(onInsert.isEmpty(), money.isEmpty()) << name.toStdString();
        EXPECT_EQ(onUpdate.isEmpty(), money.isEmpty()) << name.toStdString();
        for (const QString& m : money) {
            // The insert trigger must look at the new value of the column; the update trigger must
            // assign the column through a CASE. These are text checks and do not run the triggers.
            EXPECT_TRUE(onInsert.contains("NEW.[" + m + "]")) << name.toStdString() << " " << m.toStdString();
            EXPECT_TRUE(onUpdate.contains("[" + m + "]=CASE")) << name.toStdString() << " " << m.toStdString();
        }
        moneyTables += money.isEmpty() ? 0 : 1;
    }
    // Keeps the test from passing when no money columns are recognised, for instance after the
    // declared type name changes.
    EXPECT_GT(moneyTables, 30);
}
