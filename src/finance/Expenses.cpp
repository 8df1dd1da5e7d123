/*
 * Checks and stores cash expenses, fixed expenses and the catalogue of expense items. A check
 * returns the first refusal it finds, or nothing, and the writes go straight to DM(). The writes
 * do not repeat the checks, so a caller must run the matching check first. Both sides trim the
 * text, so the text tested is the text stored.
 */
#include "Expenses.h"

#include "FinanceDates.h"
#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

namespace {
const QString kItemRequired = QStringLiteral("项目名称不能为空！");
}

Check CheckCashExpense(const CashExpense& e)
{
    if (e.reason.trimmed().isEmpty())
        return Refusal{QStringLiteral("支出原因不能为空！"), Icon::Error, QStringLiteral("Edit1"), {}};
    if (e.payee.trimmed().isEmpty())
        return Refusal{QStringLiteral("支款人不能为空！"), Icon::Error, QStringLiteral("Edit2"), {}};
    return CheckDateText(e.dateText, QStringLiteral("支出日期"), QStringLiteral("DateEdit1"));
}

void SaveCashExpense(const CashExpense& e)
{
    DM().insert(QStringLiteral("现金支出"), {{QStringLiteral("支出原因"), e.reason.trimmed()},
                                             {QStringLiteral("支出金额"), e.amount},
                                             {QStringLiteral("支款人"), e.payee.trimmed()},
                                             {QStringLiteral("支出日期"), DateFromText(e.dateText)}});
}

Check CheckFixedExpense(const FixedExpense& e)
{
    if (e.item.trimmed().isEmpty())
        return Refusal{kItemRequired, Icon::Error, QStringLiteral("Edit1"), {}};
    return CheckDateText(e.dateText, QStringLiteral("日期"), QStringLiteral("DateEdit1"));
}

// The row keeps the item's name and not its 编号, so a later RenameExpenseItem or DeleteExpenseItem
// does not reach it through a key.
void SaveFixedExpense(const FixedExpense& e)
{
    DM().insert(QStringLiteral("固定费用支出"), {{QStringLiteral("项目"), e.item.trimmed()},
                                                 {QStringLiteral("金额"), e.amount},
                                                 {QStringLiteral("日期"), DateFromText(e.dateText)}});
}

Check CheckExpenseItemName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return Refusal{kItemRequired, Icon::Error, QStringLiteral("Edit1"), {}};
    return std::nullopt;
}

qint64 AddExpenseItem(const QString& name)
{
    return DM().insert(QStringLiteral("费用项目"), {{QStringLiteral("项目名称"), name.trimmed()}});
}

// The key alone selects the row; matching on the old name could hit several items, since names may
// repeat.
void RenameExpenseItem(qint64 key, const QString& name)
{
    DM().updateOne(QStringLiteral("费用项目"), {{QStringLiteral("项目名称"), name.trimmed()}},
                   {{QStringLiteral("编号"), key}});
}

void DeleteExpenseItem(qint64 key)
{
    DM().remove(QStringLiteral("费用项目"), {{QStringLiteral("编号"), key}});
}

} // namespace pelm
