#pragma once

#include "Printout.h"
#include "Record.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace pelm {

// The four finance list printouts, each a form with its columns and its summary line. The forms
// are shared by the period report, the daily report and the detail lists, each caller handing in
// its own rows, bindings, title and period line; nothing of one print stays for the next.
enum class FinanceList {
    IncomeSummary,     // TsrbbreportForm "收入报表": 收款项目, 收款金额汇总
    IncomeList,        // TsrrbbreportForm "收入日报表": the payment rows
    CashExpenseList,   // TxjzcrbbreportForm "现金支出日报表": 支出原因, 支出金额, 支出日期, 支款人
    FixedExpenseList,  // TgdfyzcrbbreportForm "固定费用支出日报表": 支出项目, 支出金额, 支出时间
};

struct FinanceListData {
    FinanceList form = FinanceList::IncomeSummary;
    std::vector<Record> rows;
    // The field each column box prints, in the form's column order; an empty entry (or a list that
    // ends early) leaves that column empty. The default binding is FinanceListFields(form).
    QStringList fields;
    QString title;       // printed as given: the caller puts StudioName in front
    QString periodLine;  // "统计时间：..." as the caller forms it
};

// The fields of the form's columns, as its design binds them.
QStringList FinanceListFields(FinanceList form);

// Names a test reads the printouts by: the title, the period line, the summary's caption and sum
// (the calendar's sums are kPrintSum + the field); the columns are the list kit's "ColumnHeader1"..
// and "QRDBText1"...
inline const QString kPrintTitle = QStringLiteral("QRLabelTitle");
inline const QString kPrintPeriod = QStringLiteral("QRLabelPeriod");
inline const QString kPrintSumCaption = QStringLiteral("QRLabelSum");
inline const QString kPrintSum = QStringLiteral("QRExprSum");

Printout FinanceListPrintout(const FinanceListData& data);

// TcwrlreportForm "财务日历": the calendar's rows with their sums; fixed title, no period line.
Printout FinancialCalendarPrintout(const std::vector<Record>& rows);

} // namespace pelm
