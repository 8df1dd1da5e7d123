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
    return found ? (stored.isNull() ? QStringLiteral("") : stored) : QString();
}

void storePassword(const QString& name, const QString& password)
{
    DM().exec(QStringLiteral("update [操作人员] set [操作密码]=:czmm where [操作人员]=:czry"),
              {{"czmm", HashOperatorPassword(password)}, {"czry", name}});
}

} // namespace

LoginResult LogInOperator(const QString& name, const QString& typedPassword)
{
    const QString stored = storedPassword(name);
    if (stored.isNull())
        return LoginResult::NoSuchOperator;
    if (!VerifyOperatorPassword(stored, typedPassword))
        return LoginResult::WrongPassword;
    if (!IsHashedOperatorPassword(stored))
        storePassword(name, typedPassword);
    return LoginResult::LoggedIn;
}

PasswordChangeResult ChangeOperatorPassword(const QString& targetOperator, const QString& oldTyped,
                                            const QString& newTyped)
{
    const QString newPassword = newTyped.trimmed();
    if (newPassword.isEmpty())
        return PasswordChangeResult::NewPasswordEmpty;
    const QString stored = storedPassword(targetOperator);
    if (stored.isNull() || !VerifyOperatorPassword(stored, oldTyped))
        return PasswordChangeResult::OldPasswordWrong;
    storePassword(targetOperator, newPassword);
    return PasswordChangeResult::Changed;
}

AddOperatorResult AddOperator(const QString& nameTyped, const QString& passwordTyped, const QString& repeatedTyped)
{
    const QString name = nameTyped.trimmed();
    if (name.isEmpty())
        return AddOperatorResult::NameEmpty;
    const QString password = passwordTyped.trimmed();
    if (password.isEmpty())
        return AddOperatorResult::PasswordEmpty;
    if (!storedPassword(name).isNull())
        return AddOperatorResult::NameTaken;
    if (password != repeatedTyped.trimmed())
        return AddOperatorResult::PasswordsDiffer;

    const QString hash = HashOperatorPassword(password);
    TpelmarDMForm& dm = DM();
    Transaction t(dm.mainADOC);
    dm.exec(QStringLiteral("insert into [操作人员] ([操作人员],[操作密码]) values(:zyxm,:czmm)"),
            {{"zyxm", name}, {"czmm", hash}});
    DataSet& catalogue = dm.ADODS_gzqx;
    catalogue.close();
    catalogue.open();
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
    return AddOperatorResult::Added;
}

QString AddOperatorMessage(AddOperatorResult r)
{
    switch (r) {
    case AddOperatorResult::Added: return {};
    case AddOperatorResult::NameEmpty: return OperatorText::NameEmpty;
    case AddOperatorResult::PasswordEmpty: return OperatorText::PasswordEmpty;
    case AddOperatorResult::NameTaken: return OperatorText::NameTaken;
    case AddOperatorResult::PasswordsDiffer: return OperatorText::PasswordsDiffer;
    }
    return {};
}

DeleteOperatorResult CheckListedOperatorDeletable()
{
    const QString name = DM().ADODS_gzry.field(QStringLiteral("操作人员")).asString();
    if (name == CurrentOperator)
        return DeleteOperatorResult::IsLoggedIn;
    if (name == kSuperUser)
        return DeleteOperatorResult::IsSuperUser;
    return DeleteOperatorResult::Ok;
}

DeleteOperatorResult DeleteListedOperator()
{
    const DeleteOperatorResult check = CheckListedOperatorDeletable();
    if (check != DeleteOperatorResult::Ok)
        return check;
    TpelmarDMForm& dm = DM();
    DataSet& list = dm.ADODS_gzry;
    const QString name = list.field(QStringLiteral("操作人员")).asString();
    Transaction t(dm.mainADOC);
    dm.exec(QStringLiteral("delete from [工作人员操作权限] where [操作人员]=:czry"), {{"czry", name}});
    list.deleteRow();
    t.commit();
    return DeleteOperatorResult::Ok;
}

QString DeleteOperatorMessage(DeleteOperatorResult r)
{
    switch (r) {
    case DeleteOperatorResult::Ok: return {};
    case DeleteOperatorResult::IsLoggedIn: return OperatorText::CannotDeleteSelf;
    case DeleteOperatorResult::IsSuperUser: return OperatorText::CannotDeleteSuperUser;
    }
    return {};
}

} // namespace pelm
