#pragma once

#include "Record.h"
#include "Refusal.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace pelm {

// The eight production steps of an order (客户状态), top to bottom as the step log shows them: the
// label, the employee column and the date column. A step is written once its employee column holds
// text; it is never written again.
struct ProductionStep {
    const char* label;
    const char* employeeColumn;
    const char* dateColumn;
};
inline constexpr std::array<ProductionStep, 8> kProductionSteps{{
    {"导入片", "导入片", "导入片时间"},
    {"粗  选", "粗选", "粗选时间"},
    {"调  色", "调色", "调色时间"},
    {"核  对", "核对", "核对时间"},
    {"选  片", "选片", "选片时间"},
    {"美  工", "美工", "美工时间"},
    {"装  裱", "装裱", "装裱时间"},
    {"验  收", "验收", "验收时间"},
}};

namespace StepText {
inline const QString EmployeeEmpty = QStringLiteral("员工不能为空！");
inline const QString DateEmpty = QStringLiteral("时间不能为空！");
inline const QString ConfirmSave = QStringLiteral("提交后不能修改，您检查过了吗？");
inline const QString NoStepRow = QStringLiteral("找不到该客户的流程状态记录，不能保存！");
inline const QString NoteSaved = QStringLiteral("流程备注信息保存成功！");
} // namespace StepText

// One step as the order's step row holds it.
struct StepState {
    bool written = false;  // the employee column holds text
    QString employee;
    QDate date;
};

// The order's step row (客户状态 by 客户编号, trimmed), or nothing when the order has none.
std::optional<Record> StepRowOf(const QString& customerNo);
// The steps of a step row, in table order.
std::array<StepState, 8> StepsOf(const Record& stepRow);

// The refusals of a step save before the question (error icon): no employee chosen (focus on the
// step's combo), no date (focus on its date field). `step` counts from 0.
Check CheckStepSave(int step, const QString& employee, const QDate& date);

// Writes one step of the order: its employee and date. An order without a step row is refused
// (StepText::NoStepRow) and nothing is written.
void SaveProductionStep(const QString& customerNo, int step, const QString& employee, const QDate& date);

// Writes the order's progress note (摄影流程.备注信息), trimmed; an order missing from the file is
// refused and nothing is written.
void SaveOrderNote(const QString& customerNo, const QString& note);

} // namespace pelm
