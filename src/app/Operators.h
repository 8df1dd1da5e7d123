#pragma once

#include <QString>

namespace pelm {

// The operator rules of the log-in, shift change, password change and the rights editor,
// on the data module's shared queries. Windows show the message and move the focus.

enum class LoginResult { LoggedIn, NoSuchOperator, WrongPassword };

// Checks the typed password (exactly as typed) against the operator's row. A successful log-in
// with a password still stored plain replaces it with its hash.
LoginResult LogInOperator(const QString& name, const QString& typedPassword);

enum class PasswordChangeResult { Changed, NewPasswordEmpty, OldPasswordWrong };

// Stores the hash of the trimmed new password when the old one, as typed, matches.
PasswordChangeResult ChangeOperatorPassword(const QString& targetOperator, const QString& oldTyped,
                                            const QString& newTyped);

enum class AddOperatorResult { Added, NameEmpty, PasswordEmpty, NameTaken, PasswordsDiffer };

// Adds an operator (name and password trimmed) with one false rights row per catalogue row, in
// catalogue order, all in one transaction: a failure leaves neither the operator nor his rights.
AddOperatorResult AddOperator(const QString& name, const QString& password, const QString& repeatedPassword);
QString AddOperatorMessage(AddOperatorResult r);

enum class DeleteOperatorResult { Ok, IsLoggedIn, IsSuperUser };

// Whether the operator current in ADODS_gzry may be deleted: not the one at the counter.
DeleteOperatorResult CheckListedOperatorDeletable();
// Deletes the operator current in ADODS_gzry and his rights rows in one transaction, through the
// data set so that its cursor moves on to the next operator. Refuses as the check above does.
DeleteOperatorResult DeleteListedOperator();
QString DeleteOperatorMessage(DeleteOperatorResult r);

namespace OperatorText {
inline const QString NoSuchOperator = QStringLiteral("查无此人！");
inline const QString LoginWrongPassword = QStringLiteral("您输入的密码不对，不能登陆！");
inline const QString ShiftWrongPassword = QStringLiteral("输入的密码不正确不能登陆！");
inline const QString NewPasswordEmpty = QStringLiteral("操作密码不能为空！");
inline const QString OldPasswordWrong = QStringLiteral("原密码不正确无法更改！");
inline const QString NameEmpty = QStringLiteral("操作人员不能为空！");
inline const QString PasswordEmpty = QStringLiteral("操作密码不能为空！");
inline const QString NameTaken = QStringLiteral("请输入不同的操作人员！");
inline const QString PasswordsDiffer = QStringLiteral("两次密码不同,请重新输入！");
inline const QString ConfirmDelete = QStringLiteral("您确定删除本记录吗？");
inline const QString CannotDeleteSelf = QStringLiteral("不能删除当前登陆的操作人员！");
inline const QString CannotDeleteSuperUser = QStringLiteral("不能删除超级用户！");
} // namespace OperatorText

} // namespace pelm
