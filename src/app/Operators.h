#pragma once

#include "Refusal.h"

#include <QString>

namespace pelm {

// The operator rules of the log-in, shift change, password change and the rights editor.
// Each check gives the refusal as the window shows it (message, focus, what it empties), or nothing.
// The log-in, shift-change, password and add-operator windows name their controls alike:
// ComboBox1 the operator list, Edit1 .. Edit3 the edits from the top.

// Checks the typed password (exactly as typed) against the operator's row. A successful log-in
// with a password still stored plain replaces it with its hash.
Check LogInOperator(const QString& name, const QString& typedPassword);
// The same for the shift change, which says a wrong password in its own words.
Check ChangeShiftOperator(const QString& name, const QString& typedPassword);

// Whether 超级用户 still has the installation's initial password (the log-in window's hint).
bool SuperUserHasInitialPassword(const QString& initialPassword);

// Stores the hash of the trimmed new password (Edit2) when the old one (Edit1), as typed, matches.
Check ChangeOperatorPassword(const QString& targetOperator, const QString& oldTyped, const QString& newTyped);

// Adds an operator (name and password trimmed) with one false rights row per catalogue row, in
// catalogue order, all in one transaction: a failure leaves neither the operator nor his rights.
Check AddOperator(const QString& name, const QString& password, const QString& repeatedPassword);

// Whether the operator the rights editor shows may be deleted: not the one at the counter.
Check CheckOperatorDeletable(const QString& name);
// Deletes the operator and his rights rows in one transaction; refuses as the check above does.
Check DeleteOperator(const QString& name);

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
