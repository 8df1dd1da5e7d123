#include "Navigation.h"
#include "TestDb.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace pelm::test {
namespace {

// Every function name the program checks must be a row of the delivered catalogue, or no
// operator could ever be granted it: the literal checks in the code and the rights of the
// main window's and the hub's commands (the navigation table runs the one call that takes its
// name from a row).
TEST(Catalogue, HoldsEveryFunctionNameTheProgramChecks)
{
    const QRegularExpression literalCall(QStringLiteral(R"re(CheckFunctionRight\(\s*QStringLiteral\(\s*"([^"]+)"\s*\))re"));
    const QRegularExpression anyCall(QStringLiteral(R"re(\bCheckFunctionRight\s*\()re"));
    QSet<QString> checked;
    QDirIterator it(QStringLiteral(PELM_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.endsWith(QLatin1String("/FunctionRights.h")) || file.endsWith(QLatin1String("/FunctionRights.cpp"))
            || file.endsWith(QLatin1String("/app/Navigation.cpp")))
            continue;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        int literal = 0;
        for (auto m = literalCall.globalMatch(text); m.hasNext(); ++literal)
            checked.insert(m.next().captured(1));
        int calls = 0;
        for (auto m = anyCall.globalMatch(text); m.hasNext(); m.next())
            ++calls;
        EXPECT_EQ(calls, literal) << file.toStdString() << ": call CheckFunctionRight(QStringLiteral(\"…\"), …)";
    }
    for (const NavItem& item : NavigationTable())
        if (!item.right.isEmpty())
            checked.insert(item.right);
    ASSERT_FALSE(checked.isEmpty());

    TestDb db;
    DataSet catalogue(&db.conn(), QStringLiteral("c"), QStringLiteral("select [系统功能名称] from [操作权限集合表]"));
    catalogue.open();
    QSet<QString> names;
    for (; !catalogue.eof(); catalogue.next())
        names.insert(catalogue.field(0).asString());
    EXPECT_EQ(catalogue.recordCount(), 74);
    EXPECT_EQ(names.size(), 74) << "no name twice";
    for (const QString& name : checked)
        EXPECT_TRUE(names.contains(name)) << name.toStdString() << " is checked but not in 操作权限集合表";
}

} // namespace
} // namespace pelm::test
