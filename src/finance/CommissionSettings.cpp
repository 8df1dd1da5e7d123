/*
 * Stores and reads back the commission mode, the amount brackets and the personal rates through
 * the data module. Typed rates take two steps: a Check function returns a refusal or nothing, then
 * an Add or Update function converts the same text without testing it again, so the check has to
 * come first. StoredRate applies the same decimal rule to text found in the database.
 */
#include "CommissionSettings.h"

#include "DbError.h"
#include "PelmarDM.h"

#include <QRegularExpression>

namespace pelm {

namespace {

const QString kBrackets = QStringLiteral("金额业绩提成");
const QString kPersonal = QStringLiteral("员工业绩提成");
const QString kKey = QStringLiteral("编号");
const QString kThreshold = QStringLiteral("满以下金额");
const QString kRate1 = QStringLiteral("一次业绩提成");
const QString kRate2 = QStringLiteral("二次业绩提成");
const QString kName = QStringLiteral("员工姓名");

// Digits with at most one decimal point, at least one digit: "0.01", ".5", "1.".
bool isDecimal(const QString& text)
{
    // The anchors make the whole text count, so a sign, an exponent or a second point is refused:
    // "-0.01", "1e-2" and "0..1" all fail.
    static const QRegularExpression decimal(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    return decimal.match(text).hasMatch();
}

// Rates are bound as numbers, not as typed text, so an empty field is saved as 0 rather than Null.
Params rates(const QString& r1, const QString& r2)
{
    return {{kRate1, RateFromText(r1)}, {kRate2, RateFromText(r2)}};
}

} // namespace

int StoredCommissionMode()
{
    const auto row = DM().ADODS_gbtj.first({});
    return row ? static_cast<int>(row->integer(QStringLiteral("提成方式"))) : 0;
}

void SaveCommissionMode(bool byEmployee)
{
    // Without where pairs the update covers every row, so a count of 0 means that the table is
    // empty.
    if (DM().update(QStringLiteral("贵宾条件"), {{QStringLiteral("提成方式"), byEmployee ? 1 : 0}}, {}) == 0)
        throw UserError(QStringLiteral("数据库中没有贵宾条件记录，提成方式无法保存！"));
}

Check CheckRateText(const QString& text, const QString& focus)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || isDecimal(t))
        return std::nullopt;
    return Refusal{QStringLiteral("提成比例必须是小数，如1%请输入0.01！"), Icon::Error, focus, {}};
}

double RateFromText(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? 0.0 : t.toDouble();
}

std::optional<double> StoredRate(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return 0.0;
    // Numbers pass as they are; other types are judged by their text, so " 0.05 " gives 0.05 and
    // "5%" gives nullopt.
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        break;
    }
    const QString t = value.toString().trimmed();
    if (t.isEmpty())
        return 0.0;
    if (!isDecimal(t))
        return std::nullopt;
    return t.toDouble();
}

QString RateText(const QVariant& stored)
{
    if (!stored.isValid() || stored.isNull())
        return QStringLiteral("0");
    // Fifteen significant digits hide binary rounding noise: 0.30000000000000004 shows as "0.3".
    if (stored.typeId() == QMetaType::Double || stored.typeId() == QMetaType::Float)
        return QString::number(stored.toDouble(), 'g', 15);
    return stored.toString();
}

Check CheckBracket(const Bracket& b)
{
    // The first refusal wins, so with both rates wrong the focus goes to Edit1.
    if (auto r = CheckRateText(b.rate1Text, QStringLiteral("Edit1")))
        return r;
    return CheckRateText(b.rate2Text, QStringLiteral("Edit2"));
}

qint64 AddBracket(const Bracket& b)
{
    Params values{{kThreshold, b.threshold}};
    for (auto& v : rates(b.rate1Text, b.rate2Text))
        values.push_back(v);
    return DM().insert(kBrackets, values);
}

void UpdateBracket(qint64 key, const Bracket& b)
{
    Params values{{kThreshold, b.threshold}};
    for (auto& v : rates(b.rate1Text, b.rate2Text))
        values.push_back(v);
    DM().updateOne(kBrackets, values, {{kKey, key}});
}

void DeleteBracket(qint64 key)
{
    // The row count is ignored, so deleting a bracket that is already gone passes silently, unlike
    // UpdateBracket.
    DM().remove(kBrackets, {{kKey, key}});
}

Check CheckPersonalRate(const PersonalRate& r)
{
    // The trim serves this test only; the name is stored with its spaces.
    if (r.name.trimmed().isEmpty())
        return Refusal{QStringLiteral("员工姓名不能为空！"), Icon::Error, QStringLiteral("ComboBox1"), {}};
    if (auto refusal = CheckRateText(r.rate1Text, QStringLiteral("Edit3")))
        return refusal;
    return CheckRateText(r.rate2Text, QStringLiteral("Edit4"));
}

qint64 AddPersonalRate(const PersonalRate& r)
{
    Params values{{kName, r.name}};
    for (auto& v : rates(r.rate1Text, r.rate2Text))
        values.push_back(v);
    return DM().insert(kPersonal, values);
}

void UpdatePersonalRate(qint64 key, const PersonalRate& r)
{
    Params values{{kName, r.name}};
    for (auto& v : rates(r.rate1Text, r.rate2Text))
        values.push_back(v);
    DM().updateOne(kPersonal, values, {{kKey, key}});
}

void DeletePersonalRate(qint64 key)
{
    DM().remove(kPersonal, {{kKey, key}});
}

} // namespace pelm
