#pragma once

#include "Money.h"
#include "Refusal.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace pelm {

// The commission settings the monthly wage sheet applies: the mode (贵宾条件.提成方式), the brackets by
// completed amount (金额业绩提成) and the personal rates (员工业绩提成). Rates are decimal fractions:
// 0.01 is one per cent.

// The stored mode: 0 is "按完成金额提成" (the brackets apply to everybody); any other value is
// "按员工姓名提成" (each employee's own rates). No settings row, or Null, reads 0.
int StoredCommissionMode();
inline bool IsModeByEmployee(int storedMode) { return storedMode != 0; }
// Writes 0 (by amount) or 1 (by employee) into the settings row. A file without the row is refused
// with a message (it has no VIP conditions either) and nothing is written.
void SaveCommissionMode(bool byEmployee);

// A rate field's text: empty reads as "0"; anything else must be a decimal number ("0.01", ".5",
// "1."), else "提成比例必须是小数，如1%请输入0.01！" with the focus on the field. The key filter lets
// "0..1" or "." through; stored, they would stop every later wage computation.
Check CheckRateText(const QString& text, const QString& focus);
// The number a checked rate text holds (empty reads 0).
double RateFromText(const QString& text);

// A rate as the wage computation reads it back: a stored number, or a text holding a decimal number
// (files written by older programs stored the typed text); Null and '' read 0; anything else is no rate.
std::optional<double> StoredRate(const QVariant& value);

// Brackets: 满以下金额 (the threshold reached by first plus second performance) and the two rates.
struct Bracket {
    Money threshold;
    QString rate1Text;  // 一次业绩提成 as typed
    QString rate2Text;  // 二次业绩提成 as typed
};
// The two rates in order (Edit1, Edit2). No other value is checked: a threshold of 0 and two brackets
// with the same threshold are taken.
Check CheckBracket(const Bracket& b);
// A new bracket; returns its 编号.
qint64 AddBracket(const Bracket& b);
// The bracket with this 编号 (a bracket deleted meanwhile is refused).
void UpdateBracket(qint64 key, const Bracket& b);
void DeleteBracket(qint64 key);

// Personal rates: one row per employee (nothing keeps a name unique; the computation takes the first).
struct PersonalRate {
    QString name;       // the name chosen in the staff list
    QString rate1Text;
    QString rate2Text;
};
// "员工姓名不能为空！" (ComboBox1) first, then the rates (Edit3, Edit4).
Check CheckPersonalRate(const PersonalRate& r);
qint64 AddPersonalRate(const PersonalRate& r);
void UpdatePersonalRate(qint64 key, const PersonalRate& r);
void DeletePersonalRate(qint64 key);

// A stored rate as the settings fields show it ("0.01"; Null shows "0").
QString RateText(const QVariant& stored);

} // namespace pelm
