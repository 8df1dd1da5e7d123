#pragma once

#include "Money.h"
#include "Refusal.h"

#include <QDate>
#include <QString>

namespace pelm {

// Petty-cash expenses (现金支出): money taken from the till for a day-to-day need.
struct CashExpense {
    QString reason;    // 支出原因
    Money amount;      // 支出金额, as entered (0 and negative amounts are kept)
    QString payee;     // 支款人
    QString dateText;  // 支出日期 as the date edit holds it
};

// "支出原因不能为空！" (Edit1), then "支款人不能为空！" (Edit2), then the date (DateEdit1).
Check CheckCashExpense(const CashExpense& e);
// Inserts one row: reason and payee trimmed, the amount to the cent, the date of the date edit.
void SaveCashExpense(const CashExpense& e);

// Fixed and operating expenses (固定费用支出), entered against an item name.
struct FixedExpense {
    QString item;      // 项目: a catalogue item's name or a name of the user's own
    Money amount;      // 金额, as entered
    QString dateText;  // 日期 as the date edit holds it
};

// "项目名称不能为空！" (Edit1), then the date (DateEdit1).
Check CheckFixedExpense(const FixedExpense& e);
void SaveFixedExpense(const FixedExpense& e);

// The expense-item catalogue 费用项目 (编号 given by the database, 项目名称). Names need not be unique.
// "项目名称不能为空！" (Edit1) for a name that is blank once trimmed.
Check CheckExpenseItemName(const QString& name);
// A new item; returns its 编号.
qint64 AddExpenseItem(const QString& name);
// Renames the item with this 编号 (the name trimmed).
void RenameExpenseItem(qint64 key, const QString& name);
void DeleteExpenseItem(qint64 key);

} // namespace pelm
