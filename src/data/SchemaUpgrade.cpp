#include "SchemaUpgrade.h"

#include "Connection.h"
#include "DbError.h"

#include <sqlite3.h>

namespace pelm {

namespace {

void run(sqlite3* db, const QString& sql)
{
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw databaseError(db, rc, sql);
}

// The first column of every row of a statement without parameters.
QStringList column0(sqlite3* db, const QString& sql, int column = 0)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db, text.constData(), text.size(), &st, nullptr);
    if (rc != SQLITE_OK)
        throw databaseError(db, rc, sql);
    QStringList out;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)));
    if (rc != SQLITE_DONE) {
        const DbError e = databaseError(db, rc, sql);
        sqlite3_finalize(st);
        throw e;
    }
    sqlite3_finalize(st);
    return out;
}

// roundMoney in SQL: half away from zero on the decimal value, with the same nudge against binary noise
// (round(X) rounds half away from zero).
QString rounded(const QString& x)
{
    return QStringLiteral("round(%1*100+(CASE WHEN %1>=0 THEN 1e-7 ELSE -1e-7 END))/100.0").arg(x);
}

// True when an amount is not a whole number of cents (Null is not). Made of arithmetic only, no function
// call, since every insert of a row with amounts evaluates it: x is in cents exactly when it equals some
// j/100.0, and the j nearest to x*100 is the only candidate.
QString notInCents(const QString& x)
{
    return QStringLiteral("%1<>CAST(%1*100+(%1>=0)-0.5 AS INTEGER)/100.0").arg(x);
}

QString triggerSql(const QString& table, const QStringList& money, bool onUpdate)
{
    QStringList needs, sets, cols;
    for (const QString& c : money) {
        const QString q = QLatin1Char('[') + c + QLatin1Char(']');
        const QString n = QStringLiteral("NEW.") + q;
        needs << notInCents(n);
        sets << QStringLiteral("%1=CASE WHEN typeof(%1)='real' THEN %2 ELSE %1 END").arg(q, rounded(q));
        cols << q;
    }
    const QString name = QStringLiteral("[money_cents_%1_%2]").arg(onUpdate ? "update" : "insert", table);
    const QString event = onUpdate ? QStringLiteral("UPDATE OF %1").arg(cols.join(QLatin1Char(','))) : QStringLiteral("INSERT");
    return QStringLiteral("DROP TRIGGER IF EXISTS %1;\n"
                          "CREATE TRIGGER %1 AFTER %2 ON [%3]\nWHEN %4\nBEGIN\n"
                          "  UPDATE [%3] SET %5 WHERE rowid=NEW.rowid;\nEND;\n")
        .arg(name, event, table, needs.join(QStringLiteral("\n  OR ")), sets.join(QStringLiteral(",\n    ")));
}

// Version 1 to 2: amounts are stored in cents whatever writes them.
void toVersion2(sqlite3* db)
{
    installMoneyTriggers(db);
}

// Version 2 to 3: a position stored without a discount right may not discount (1), where the
// old default 0 meant no limit at all. SQLite cannot change a default, so the table is made anew
// with its rows, their 编号, its autonumber and its index.
void toVersion3(sqlite3* db)
{
    const QStringList seq = column0(db, QStringLiteral("select seq from sqlite_sequence where name='职位信息'"));
    run(db, QStringLiteral(
                "CREATE TABLE [职位信息_新] ([编号] INTEGER PRIMARY KEY AUTOINCREMENT, [职位] TEXT DEFAULT '', "
                "[打折权限] REAL DEFAULT 1, [赠送商品] BOOL_INT DEFAULT 0);\n"
                "INSERT INTO [职位信息_新] ([编号],[职位],[打折权限],[赠送商品]) "
                "SELECT [编号],[职位],coalesce([打折权限],1),[赠送商品] FROM [职位信息] ORDER BY [编号];\n"
                "DROP TABLE [职位信息];\n"
                "ALTER TABLE [职位信息_新] RENAME TO [职位信息];\n"
                "CREATE INDEX [ix_职位信息_职位] ON [职位信息] ([职位]);\n"));
    if (!seq.isEmpty())
        run(db, QStringLiteral("UPDATE sqlite_sequence SET seq=max(seq,%1) WHERE name='职位信息'").arg(seq.first().toLongLong()));
}

// Version 3 to 4: the indexes that the lists and sums of a ten-year file need (the same statements as in
// schema.sql), without the single-column ones they replace, and fresh planner statistics.
void toVersion4(sqlite3* db)
{
    run(db, QStringLiteral(
                "CREATE INDEX IF NOT EXISTS [ix_摄影流程_取件_会员编号] ON [摄影流程] ([取件],[会员编号]);\n"
                "CREATE INDEX IF NOT EXISTS [ix_摄影流程_取件_取件时间] ON [摄影流程] ([取件],[取件时间]);\n"
                "CREATE INDEX IF NOT EXISTS [ix_摄影套系商品_制作完成] ON [摄影套系商品] ([制作完成]) WHERE [制作完成]=0;\n"
                "CREATE INDEX IF NOT EXISTS [ix_摄影增加商品_制作完成] ON [摄影增加商品] ([制作完成]) WHERE [制作完成]=0;\n"
                "CREATE INDEX IF NOT EXISTS [ix_交款明细_门市人员_业绩项目_交款时间] ON [交款明细] ([门市人员],[业绩项目],[交款时间]);\n"
                "DROP INDEX IF EXISTS [ix_交款明细_门市人员];\n"
                "CREATE INDEX IF NOT EXISTS [ix_销售单明细_商品名称_销售日期] ON [销售单明细] ([商品名称],[销售日期]);\n"
                "CREATE INDEX IF NOT EXISTS [ix_销售单明细_商品名称_门市人员_销售日期] ON [销售单明细] ([商品名称],[门市人员],[销售日期]);\n"
                "CREATE INDEX IF NOT EXISTS [ix_销售单明细_门市人员_销售日期] ON [销售单明细] ([门市人员],[销售日期]);\n"
                "DROP INDEX IF EXISTS [ix_销售单明细_商品名称];\n"));
}

// Version 4 to 5: the month totals of the income chart, a year's payments summed from the index
// alone, by day and amount, in place of the index on the day only (whose searches the new one serves
// as well).
void addChartIndexes(sqlite3* db)
{
    run(db, QStringLiteral(
                "CREATE INDEX IF NOT EXISTS [ix_交款明细_交款时间_金额] ON [交款明细] ([交款时间],[金额]);\n"
                "DROP INDEX IF EXISTS [ix_交款明细_交款时间];\n"));
}

// Version 5 to 6: the open single-item orders and the owing photo orders are read through partial
// indexes holding only those rows, instead of every row of their table (the lists test
// [是否已经取走]=0 and [欠款]<>0 as the indexes are written).
void addOpenRowIndexes(sqlite3* db)
{
    run(db, QStringLiteral(
                "CREATE INDEX IF NOT EXISTS [ix_单项收入_是否已经取走] ON [单项收入] ([是否已经取走]) WHERE [是否已经取走]=0;\n"
                "CREATE INDEX IF NOT EXISTS [ix_摄影流程_会员编号_欠款] ON [摄影流程] ([会员编号]) WHERE [欠款]<>0;\n"));
}

struct UpgradeStep {
    int from;
    void (*run)(sqlite3*);
};

// In order; each step takes a file of version `from` to `from + 1`.
const UpgradeStep kSteps[] = {
    {1, &toVersion2},
    {2, &toVersion3},
    {3, &toVersion4},
    {4, &addChartIndexes},
    {5, &addOpenRowIndexes},
};
static_assert(sizeof(kSteps) / sizeof(kSteps[0]) == kSchemaVersion - 1, "one upgrade step per version");

} // namespace

void analyse(sqlite3* db)
{
    run(db, QStringLiteral("ANALYZE"));
}

const QStringList& systemTables()
{
    static const QStringList tables{QStringLiteral("操作人员"), QStringLiteral("工作人员操作权限"),
                                    QStringLiteral("操作权限集合表"), QStringLiteral("用户信息"),
                                    QStringLiteral("摄影流程")};
    return tables;
}

void installMoneyTriggers(sqlite3* db)
{
    const QStringList tables = column0(
        db, QStringLiteral("select name from sqlite_master where type='table' and name not like 'sqlite\\_%' escape '\\' "
                           "order by rowid"));
    QString script;
    for (const QString& t : tables) {
        if (t.contains(QLatin1Char(']')))
            continue;
        // pragma table_info: cid, name, type, notnull, dflt_value, pk
        const QStringList names = column0(db, QStringLiteral("pragma table_info([%1])").arg(t), 1);
        const QStringList types = column0(db, QStringLiteral("pragma table_info([%1])").arg(t), 2);
        QStringList money;
        for (int i = 0; i < names.size(); ++i)
            if (types.value(i).compare(QLatin1String("MONEY_REAL"), Qt::CaseInsensitive) == 0)
                money << names[i];
        if (money.isEmpty())
            continue;
        script += triggerSql(t, money, false);
        script += triggerSql(t, money, true);
    }
    if (!script.isEmpty())
        run(db, script);
}

void upgradeSchema(sqlite3* db, int version)
{
    if (version >= kSchemaVersion)
        return;
    run(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        for (const UpgradeStep& s : kSteps) {
            if (s.from < version)
                continue;
            s.run(db);
            run(db, QStringLiteral("PRAGMA user_version = %1").arg(s.from + 1));
        }
        // The planner's statistics describe the file as it is now, with the indexes just made.
        analyse(db);
        run(db, QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace pelm
