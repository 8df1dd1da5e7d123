/*
 * Checks the rules for operators, their passwords and their rights against a test database. The
 * rule functions return an empty Check on success, or a refusal that holds the message, the icon,
 * the field to focus and the fields to clear; the rights checks return a bool and show their
 * message themselves. The tests therefore look at three things: the answer, the messages recorded
 * by the fixture, and the rows left in the tables. CurrentOperator is shared state that decides
 * who is acting, and the fixture starts with the super user.
 */
#include "AppFixture.h"
#include "OperatorPasswords.h"
#include "DbError.h"
#include "PelmarDM.h"

namespace pelm::test {
namespace {

TEST(OperatorPasswords, PlainValuesCompareExactlyAndHashesVerify)
{
    const QString hash = HashOperatorPassword(QStringLiteral("春天 2026"));
    ASSERT_TRUE(hash.startsWith(QLatin1String("$argon2id$")));
    // The salt is random, so two hashes of one password differ, and a stored hash can only be
    // verified, never compared with a fresh one.
    EXPECT_NE(hash, HashOperatorPassword(QStringLiteral("春天 2026"))) << "each hash has its own salt";

    struct Case { QString stored, typed; bool ok; };
    // A plain value must match to the letter, with spaces and case counted. With a hash, typing
    // the hash itself must fail, or a copied table row would serve as a password. A value that has
    // the hash prefix but is malformed must not fall back to plain comparison, even when both
    // sides are equal.
    const Case cases[] = {
        {QStringLiteral("8888"), QStringLiteral("8888"), true},
        {QStringLiteral("8888"), QStringLiteral(" 8888"), false},
        {QStringLiteral("8888"), QStringLiteral("8888 "), false},
        {QStringLiteral("Abc"), QStringLiteral("abc"), false},
        {QStringLiteral("8888"), QString(), false},
        {hash, QStringLiteral("春天 2026"), true},
        {hash, QStringLiteral("春天2026"), false},
        {hash, hash, false},
        {QStringLiteral("$argon2id$not-a-hash"), QStringLiteral("$argon2id$not-a-hash"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VerifyOperatorPassword(c.stored, c.typed), c.ok) << c.stored.toStdString() << " / " << c.typed.toStdString();
}

class OperatorRules : public AppTest {};

TEST_F(OperatorRules, NewOperatorGetsOneFalseRightPerCatalogueRowInOrder)
{
    // Name and password are trimmed before use: " pw1 " agrees with the repeat "pw1", and the
    // lookups below find the operator as 小王.
    ASSERT_EQ(refusalText(AddOperator(QStringLiteral("  小王 "), QStringLiteral(" pw1 "), QStringLiteral("pw1"))), QString());
    EXPECT_TRUE(VerifyOperatorPassword(storedPassword(QStringLiteral("小王")), QStringLiteral("pw1")));
    EXPECT_TRUE(IsHashedOperatorPassword(storedPassword(QStringLiteral("小王"))));

    // Ordering both queries by rowid gives the order of insertion, which lets the two sets be
    // compared row against row.
    DataSet rights(&db.conn(), QStringLiteral("r"),
                   QStringLiteral("select [系统功能类别],[系统功能名称],[操作权限] from [工作人员操作权限] where [操作人员]='小王' order by rowid"));
    DataSet catalogue(&db.conn(), QStringLiteral("c"), QStringLiteral("select * from [操作权限集合表] order by rowid"));
    rights.open();
    catalogue.open();
    // Equal counts are required before the loop, since it steps both sets but tests only the
    // catalogue for its end.
    ASSERT_EQ(rights.recordCount(), catalogue.recordCount());
    for (; !catalogue.eof(); catalogue.next(), rights.next()) {
        EXPECT_EQ(rights.field(0).asString(), catalogue.field(QStringLiteral("系统功能类别")).asString());
        EXPECT_EQ(rights.field(1).asString(), catalogue.field(QStringLiteral("系统功能名称")).asString());
        // Tested apart from the value: a new row must hold a real false, not a Null that merely
        // counts as one.
        EXPECT_FALSE(rights.field(2).isNull());
        EXPECT_FALSE(rights.field(2).asBoolean());
    }
}

TEST_F(OperatorRules, AddRefusesBadInputWithoutWriting)
{
    addOperator(QStringLiteral("小李"), QStringLiteral("x"));
    addOperator(QStringLiteral("Amy"), QStringLiteral("x"));
    const QStringList all = {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3")};
    const QStringList passwords = {QStringLiteral("Edit2"), QStringLiteral("Edit3")};
    struct Case { QString name, password, repeat, message, focus; QStringList clear; };
    // An empty field clears nothing, a taken name clears all three fields, and differing passwords
    // clear only the two password fields. A name counts as taken after trimming, so " 小李 " meets
    // 小李, and without regard to case, so AMY meets Amy. A password of spaces counts as empty.
    const Case cases[] = {
        {QStringLiteral("  "), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("操作人员不能为空！"), QStringLiteral("Edit1"), {}},
        {QStringLiteral("小张"), QStringLiteral("  "), QStringLiteral("  "), QStringLiteral("操作密码不能为空！"), QStringLiteral("Edit2"), {}},
        {QStringLiteral(" 小李 "), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("请输入不同的操作人员！"), QStringLiteral("Edit1"), all},
        {QStringLiteral("超级用户"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("请输入不同的操作人员！"), QStringLiteral("Edit1"), all},
        {QStringLiteral("AMY"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("请输入不同的操作人员！"), QStringLiteral("Edit1"), all},
        {QStringLiteral("小张"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("两次密码不同,请重新输入！"), QStringLiteral("Edit2"), passwords},
    };
    // Counted before the refused attempts and compared afterwards, so a row written ahead of a
    // refusal would show.
    const double operators = count(QStringLiteral("select count(*) from [操作人员]"));
    const double rights = count(QStringLiteral("select count(*) from [工作人员操作权限]"));
    for (const Case& c : cases) {
        const Check refused = AddOperator(c.name, c.password, c.repeat);
        ASSERT_TRUE(refused) << c.name.toStdString();
        EXPECT_EQ(refused->message, c.message) << c.name.toStdString();
        EXPECT_EQ(refused->icon, Icon::Error);
        EXPECT_EQ(refused->focus, c.focus) << c.name.toStdString();
        EXPECT_EQ(refused->clear, c.clear) << c.name.toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from [操作人员]")), operators);
    EXPECT_EQ(count(QStringLiteral("select count(*) from [工作人员操作权限]")), rights);
}

TEST_F(OperatorRules, AddFailingHalfWayLeavesNoOperator)
{
    // Without the rights table the operator's rights cannot be written, so adding fails part of
    // the way through.
    db.exec(QStringLiteral("drop table [工作人员操作权限]"));
    EXPECT_THROW(AddOperator(QStringLiteral("小王"), QStringLiteral("pw"), QStringLiteral("pw")), DbError);
    // The failed call must also close its transaction; one left open would swallow later writes.
    // The count below then shows that the operator's row was rolled back.
    EXPECT_EQ(db.conn().transactionDepth(), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from [操作人员] where [操作人员]='小王'")), 0);
}

TEST_F(OperatorRules, RightsCheckPassesOnlyTickedRows)
{
    addOperator(QStringLiteral("小王"), QStringLiteral("pw"));
    // The new operator starts with false in each row. Three rows are changed to give the other
    // states: ticked, Null and missing.
    setRight(QStringLiteral("小王"), QStringLiteral("预约"), true);
    setRight(QStringLiteral("小王"), QStringLiteral("拍照"), QVariant());
    db.exec(QStringLiteral("delete from [工作人员操作权限] where [操作人员]='小王' and [系统功能名称]='选片'"));

    struct Case { QString who, function; bool passes; };
    // The super user passes even for a function without a right, so no row is consulted for that
    // name. For anyone else only a row holding true passes.
    const Case cases[] = {
        {kSuperUser, QStringLiteral("选片"), true},
        {kSuperUser, QStringLiteral("不在目录里的功能"), true},
        {QStringLiteral("小王"), QStringLiteral("预约"), true},
        {QStringLiteral("小王"), QStringLiteral("后期"), false},  // row holds false
        {QStringLiteral("小王"), QStringLiteral("拍照"), false},  // row holds Null
        {QStringLiteral("小王"), QStringLiteral("选片"), false},  // no row: fail closed
        {QStringLiteral("不存在的人"), QStringLiteral("预约"), false},
    };
    for (const Case& c : cases) {
        CurrentOperator = c.who;
        ui.messages.clear();
        // The caller supplies the text, and it must be shown unchanged.
        const QString refusal = QStringLiteral("对不起，您无权进行%1操作！").arg(c.function);
        EXPECT_EQ(CheckFunctionRight(c.function, refusal), c.passes) << c.who.toStdString() << " " << c.function.toStdString();
        if (c.passes) {
            EXPECT_TRUE(ui.messages.empty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, refusal);
            EXPECT_EQ(ui.messages[0].title, QStringLiteral("提示信息"));
            EXPECT_EQ(ui.messages[0].icon, ui::Icon::Error);
        }
    }
}

TEST_F(OperatorRules, CancellationsAndRefundsAreForTheSuperUserAlone)
{
    // The fixture's operator is still the super user here, so this passes silently.
    EXPECT_TRUE(RequireSuperUser(kRefuseCancellation));
    EXPECT_TRUE(ui.messages.empty());
    CurrentOperator = QStringLiteral("小王");
    EXPECT_FALSE(RequireSuperUser(kRefuseRefund));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("报歉，只有超级用户才可以进行退款！"));
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Exclamation);
}

TEST_F(OperatorRules, LogInReplacesAPlainPasswordWithItsHash)
{
    const Check wrong = LogInOperator(kSuperUser, QStringLiteral("8888 "));
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->message, QStringLiteral("您输入的密码不对，不能登陆！"));
    EXPECT_EQ(wrong->focus, QStringLiteral("Edit1"));
    EXPECT_EQ(wrong->clear, QStringList{QStringLiteral("Edit1")}) << "only the password is emptied";
    // A failed login must leave the stored value alone; the plain password is replaced only after
    // it has been verified.
    EXPECT_EQ(storedPassword(kSuperUser), QStringLiteral("8888"));
    const Check nobody = LogInOperator(QStringLiteral("无名氏"), QStringLiteral("8888"));
    ASSERT_TRUE(nobody);
    EXPECT_EQ(nobody->message, QStringLiteral("查无此人！"));
    EXPECT_EQ(nobody->focus, QStringLiteral("ComboBox1"));
    EXPECT_EQ(nobody->clear, QStringList{QStringLiteral("ComboBox1")});
    // A change of shift refuses a wrong password in words of its own, different from those at
    // login.
    EXPECT_EQ(refusalText(ChangeShiftOperator(kSuperUser, QStringLiteral("x"))), QStringLiteral("输入的密码不正确不能登陆！"));

    EXPECT_EQ(refusalText(LogInOperator(kSuperUser, QStringLiteral("8888"))), QString());
    const QString hash = storedPassword(kSuperUser);
    EXPECT_TRUE(IsHashedOperatorPassword(hash));
    EXPECT_TRUE(VerifyOperatorPassword(hash, QStringLiteral("8888")));

    EXPECT_EQ(refusalText(LogInOperator(kSuperUser, QStringLiteral("8888"))), QString());
    // Hashing again would use a new salt and give another string, so equality proves that the
    // second login wrote nothing.
    EXPECT_EQ(storedPassword(kSuperUser), hash) << "a stored hash is kept as it is";
}

TEST_F(OperatorRules, PasswordChangeTrimsTheNewAndTakesTheOldAsTyped)
{
    const QString newEmpty = QStringLiteral("操作密码不能为空！");
    const QString oldWrong = QStringLiteral("原密码不正确无法更改！");
    struct Case { QString oldTyped, newTyped, refusal, focus; QStringList clear; };
    // The cases run in order against one stored password. The third succeeds and replaces 8888,
    // which is why the fourth is refused with the very password the third accepted.
    const Case cases[] = {
        {QStringLiteral("8888"), QStringLiteral("   "), newEmpty, QStringLiteral("Edit2"), {}},
        {QStringLiteral(" 8888"), QStringLiteral("abc"), oldWrong, QStringLiteral("Edit1"), {QStringLiteral("Edit1")}},
        {QStringLiteral("8888"), QStringLiteral("  新密码1 "), {}, {}, {}},
        {QStringLiteral("8888"), QStringLiteral("x"), oldWrong, QStringLiteral("Edit1"), {QStringLiteral("Edit1")}},  // it has changed
    };
    for (const Case& c : cases) {
        const Check r = ChangeOperatorPassword(kSuperUser, c.oldTyped, c.newTyped);
        EXPECT_EQ(refusalText(r), c.refusal) << c.oldTyped.toStdString();
        if (r) {
            EXPECT_EQ(r->focus, c.focus) << c.oldTyped.toStdString();
            EXPECT_EQ(r->clear, c.clear) << c.oldTyped.toStdString();
        }
    }
    const QString stored = storedPassword(kSuperUser);
    EXPECT_TRUE(stored.startsWith(QLatin1String("$argon2id$")));
    EXPECT_TRUE(VerifyOperatorPassword(stored, QStringLiteral("新密码1")));
    // An unknown operator is told that the old password is wrong, whereas login says 查无此人.
    EXPECT_EQ(refusalText(ChangeOperatorPassword(QStringLiteral("无名氏"), QStringLiteral(""), QStringLiteral("x"))), oldWrong);
}

TEST_F(OperatorRules, DeleteRemovesOperatorAndRightsButNotTheOneAtTheCounter)
{
    // Two operators, so that deleting the first can be shown to leave the second and its rights in
    // place.
    addOperator(QStringLiteral("甲"), QStringLiteral("1"));
    addOperator(QStringLiteral("乙"), QStringLiteral("2"));

    CurrentOperator = QStringLiteral("甲");
    const Check self = DeleteOperator(QStringLiteral("甲"));
    ASSERT_TRUE(self);
    EXPECT_EQ(self->message, QStringLiteral("不能删除当前登陆的操作人员！"));
    EXPECT_EQ(self->icon, Icon::Error);
    EXPECT_EQ(refusalText(CheckOperatorDeletable(kSuperUser)), QStringLiteral("不能删除超级用户！"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from [操作人员] where [操作人员]='甲'")), 1);

    // Nobody can delete the operator who is logged in, so the super user takes over before the
    // same deletion is tried again.
    CurrentOperator = kSuperUser;
    EXPECT_EQ(refusalText(DeleteOperator(QStringLiteral("甲"))), QString());
    EXPECT_EQ(count(QStringLiteral("select count(*) from [操作人员] where [操作人员]='甲'")), 0);
    // The rights rows must go with the operator, or a later operator of the same name would find
    // them waiting.
    EXPECT_EQ(count(QStringLiteral("select count(*) from [工作人员操作权限] where [操作人员]='甲'")), 0);
    EXPECT_GT(count(QStringLiteral("select count(*) from [工作人员操作权限] where [操作人员]='乙'")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from [操作人员] where [操作人员]='乙'")), 1);
}

} // namespace
} // namespace pelm::test
