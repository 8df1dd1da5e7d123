/*
 * Logs operators in and changes, adds and deletes them in the database. Each operation returns a
 * Check: nullopt on success, or a Refusal with the message and the controls it concerns. Stored
 * passwords are read through storedPassword, whose null result means that the operator does not
 * exist, and both ways of writing one hash it first. Adding and deleting touch the operator and
 * the rights table inside one transaction.
 */
#include "Operators.h"

#include "OperatorPasswords.h"
#include "PelmarDM.h"
#include "Session.h"

namespace pelm {

namespace {

// The stored password of the operator, or a null string when there is no such operator.
QString storedPassword(const QString& name)
{
    DataSet& q = DM().ADOQ_findsamery;
    q.close();
    q.setParam(QStringLiteral("czry"), name);
    q.open();
    QString stored;
    if (!q.eof())
        stored = q.field(QStringLiteral("操作密码")).asString();
    const bool found = !q.eof();
    q.close();
    // A null password field becomes an empty, non-null string, so an existing operator without a
    // password is not mistaken for a missing one.
    return found ? (stored.isNull() ? QStringLiteral("") : stored) : QString();
}

void storePassword(const QString& name, const QString& password)
{
    DM().exec(QStringLiteral("update [操作人员] set [操作密码]=:czmm where [操作人员]=:czry"),
              {{"czmm", HashOperatorPassword(password)}, {"czry", name}});
}

// Shared by log-in and shift change, which differ only in the text for a wrong password.
Check logIn(const QString& name, const QString& typedPassword, const QString& wrongPassword)
{
    const QString stored = storedPassword(name);
    if (stored.isNull())
        return Refusal{OperatorText::NoSuchOperator, Icon::Error, QStringLiteral("ComboBox1"), {QStringLiteral("ComboBox1")}};
    if (!VerifyOperatorPassword(stored, typedPassword))
        return Refusal{wrongPassword, Icon::Error, QStringLiteral("Edit1"), {QStringLiteral("Edit1")}};
    // Replaces a plain stored password by its hash. This must follow the verification, which has
    // just proved that the typed text is the password; the next log-in then takes the hash path.
    if (!IsHashedOperatorPassword(stored))
        storePassword(name, typedPassword);
    return std::nullopt;
}

} // namespace

Check LogInOperator(const QString& name, const QString& typedPassword)
{
    return logIn(name, typedPassword, OperatorText::LoginWrongPassword);
}

Check ChangeShiftOperator(const QString& name, const QString& typedPassword)
{
    return logIn(name, typedPassword, OperatorText::ShiftWrongPassword);
}

bool SuperUserHasInitialPassword(const QString& initialPassword)
{
    // The first log-in stores the delivered password as a hash: it is still the initial one until changed.
    const QString stored = storedPassword(kSuperUser);
    // An empty initial password never counts as a match, even if the stored one is empty too.
    return !stored.isNull() && !initialPassword.isEmpty() && VerifyOperatorPassword(stored, initialPassword);
}

Check ChangeOperatorPassword(const QString& targetOperator, const QString& oldTyped, const QString& newTyped)
{
    // The trimmed text is what gets hashed, so " 12 " is stored as "12" and blanks alone are
    // refused as empty.
    const QString newPassword = newTyped.trimmed();
    if (newPassword.isEmpty())
        return Refusal{OperatorText::NewPasswordEmpty, Icon::Error, QStringLiteral("Edit2"), {}};
    const QString stored = storedPassword(targetOperator);
    // A missing operator gets the same refusal as a wrong old password.
    if (stored.isNull() || !VerifyOperatorPassword(stored, oldTyped))
        return Refusal{OperatorText::OldPasswordWrong, Icon::Error, QStringLiteral("Edit1"), {QStringLiteral("Edit1")}};
    storePassword(targetOperator, newPassword);
    return std::nullopt;
}

Check AddOperator(const QString& nameTyped, const QString& passwordTyped, const QString& repeatedTyped)
{
    const QString name = nameTyped.trimmed();
    if (name.isEmpty())
        return Refusal{OperatorText::NameEmpty, Icon::Error, QStringLiteral("Edit1"), {}};
    const QString password = passwordTyped.trimmed();
    if (password.isEmpty())
        return Refusal{OperatorText::PasswordEmpty, Icon::Error, QStringLiteral("Edit2"), {}};
    if (!storedPassword(name).isNull())
        return Refusal{OperatorText::NameTaken, Icon::Error, QStringLiteral("Edit1"),
                       {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3")}};
    if (password != repeatedTyped.trimmed())
        return Refusal{OperatorText::PasswordsDiffer, Icon::Error, QStringLiteral("Edit2"),
                       {QStringLiteral("Edit2"), QStringLiteral("Edit3")}};

    // Hashing is deliberately slow and can throw, so it is done before the transaction opens.
    const QString hash = HashOperatorPassword(password);
    TpelmarDMForm& dm = DM();
    Transaction t(dm.mainADOC);
    dm.exec(QStringLiteral("insert into [操作人员] ([操作人员],[操作密码]) values(:zyxm,:czmm)"),
            {{"zyxm", name}, {"czmm", hash}});
    DataSet& catalogue = dm.ADODS_gzqx;
    catalogue.close();
    catalogue.open();
    // Writes one rights row per catalogue entry, each set to false, so a new operator starts with
    // nothing granted. Three entries give four inserts, counting the operator's own.
    for (catalogue.first(); !catalogue.eof(); catalogue.next()) {
        dm.exec(QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能类别],[系统功能名称],[操作权限]) "
                               "values(:czry,:gnlb,:gnmc,:czqx)"),
                {{"czry", name},
                 {"gnlb", catalogue.field(QStringLiteral("系统功能类别")).asString()},
                 {"gnmc", catalogue.field(QStringLiteral("系统功能名称")).asString()},
                 {"czqx", false}});
    }
    catalogue.close();
    t.commit();
    return std::nullopt;
}

Check CheckOperatorDeletable(const QString& name)
{
    if (name == CurrentOperator)
        return Refusal{OperatorText::CannotDeleteSelf, Icon::Error, {}, {}};
    if (name == kSuperUser)
        return Refusal{OperatorText::CannotDeleteSuperUser, Icon::Error, {}, {}};
    return std::nullopt;
}

Check DeleteOperator(const QString& name)
{
    // A Check that holds a value is a refusal, so a true condition means stop. Testing here again
    // protects the rule even if the caller skipped CheckOperatorDeletable.
    if (Check refused = CheckOperatorDeletable(name))
        return refused;
    TpelmarDMForm& dm = DM();
    Transaction t(dm.mainADOC);
    // The rights rows go first, while the operator they name still exists.
    dm.exec(QStringLiteral("delete from [工作人员操作权限] where [操作人员]=:czry"), {{"czry", name}});
    dm.exec(QStringLiteral("delete from [操作人员] where [操作人员]=:czry"), {{"czry", name}});
    t.commit();
    return std::nullopt;
}

} // namespace pelm
