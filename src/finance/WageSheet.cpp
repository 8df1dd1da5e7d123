/*
 * Works out the staff wage sheet for a period and stores it, one row per staff record.
 * ComputeWageRows first gives each person the commission on payments taken as counter staff, then
 * adds the credit for shoots done as photographer or make-up artist. ComputeWageSheet replaces the
 * stored sheet with these rows, and AdjustWage later changes the hand-entered amounts of one
 * person and refreshes the stored gross wage. Money is summed in whole fen, and people are matched
 * across the tables by their exact name.
 */
#include "WageSheet.h"

#include "CommissionSettings.h"
#include "Connection.h"
#include "DbError.h"
#include "PelmarDM.h"
#include "Values.h"

#include <QHash>

namespace pelm {

namespace {

const QString kSheet = QStringLiteral("员工工资");
// The two values of 业绩项目 that count as performance. They are bound into the queries and also
// compared with the results, so both uses must keep the same text.
const QString kFirstClass = QStringLiteral("一次业绩");
const QString kSecondClass = QStringLiteral("二次业绩");

Params window(const QDate& first, const QDate& last)
{
    return {{QStringLiteral("time1"), dateValue(first)}, {QStringLiteral("time2"), dateValue(last)}};
}

// Sums per name of a date window, in whole fen: each amount is already a whole number of fen, so the
// integer sum is exact where a sum of doubles is not (3051.95 + 1501.36 + 446.69 < 5000 in doubles).
QHash<QString, Money> sumsByName(const QString& table, const QString& amount, const QString& day,
                                  const QDate& first, const QDate& last)
{
    // Table and column names cannot be bound as parameters, so they are put into the text and must
    // come from constants in the code; the dates are bound. Both ends of the window are included.
    const QString sql = QStringLiteral("select [员工姓名] as [姓名],sum(cast(round([%2]*100) as integer)) as [分] from [%1] "
                                       "where [%3]>=:time1 and [%3]<=:time2 group by [员工姓名]")
                            .arg(table, amount, day);
    QHash<QString, Money> out;
    for (const Record& r : DM().allOf(sql, window(first, last)))
        out.insert(r.text(QStringLiteral("姓名")), Money::fromFen(r.integer(QStringLiteral("分"))));
    return out;
}

struct Performance {
    Money first;
    Money second;
};

// First and second performance per counter staff member over the window (refunds lower them).
QHash<QString, Performance> performanceByStaff(const QDate& first, const QDate& last)
{
    Params p = window(first, last);
    p.push_back({QStringLiteral("yc"), kFirstClass});
    p.push_back({QStringLiteral("ec"), kSecondClass});
    const QString sql = QStringLiteral(
        "select [门市人员],[业绩项目],sum(cast(round([金额]*100) as integer)) as [分] from [交款明细] "
        "where [交款时间]>=:time1 and [交款时间]<=:time2 and ([业绩项目]=:yc or [业绩项目]=:ec) "
        "group by [门市人员],[业绩项目]");
    QHash<QString, Performance> out;
    for (const Record& r : DM().allOf(sql, p)) {
        // A person has up to two result rows, one per 业绩项目, and both land in the same entry, which
        // the first of them creates. The query lets only the two classes through, so whatever is
        // not the first class is the second.
        Performance& perf = out[r.text(QStringLiteral("门市人员"))];
        (r.text(QStringLiteral("业绩项目")) == kFirstClass ? perf.first : perf.second) += Money::fromFen(r.integer(QStringLiteral("分")));
    }
    return out;
}

// Rates left at zero give no commission. This is how a person without personal rates, or a total
// below the lowest bracket, is expressed.
struct Rates {
    double r1 = 0;
    double r2 = 0;
};

double rateOf(const Record& row, const QString& column, const QString& owner)
{
    const QVariant stored = row.value(column);
    if (const std::optional<double> r = StoredRate(stored))
        return *r;
    // A rate that cannot be read stops the whole calculation instead of counting as zero, and the
    // message names the owner and the stored text so that the user can find the entry.
    throw UserError(QStringLiteral("%1的提成比例“%2”不是数字，请在工资提成设置里改正后再统计！").arg(owner, stored.toString()));
}

Rates ratesOf(const Record& row, const QString& owner)
{
    return {rateOf(row, QStringLiteral("一次业绩提成"), owner), rateOf(row, QStringLiteral("二次业绩提成"), owner)};
}

// The personal rates: the first row the table returns for each name.
class PersonalRates {
public:
    PersonalRates()
    {
        for (const Record& r : DM().ADODS_ygyjtc.all({})) {
            const QString name = r.text(QStringLiteral("员工姓名"));
            if (!rows_.contains(name))
                rows_.insert(name, r);
        }
    }
    Rates of(const QString& name) const
    {
        const auto it = rows_.constFind(name);
        if (it == rows_.constEnd())
            return {};
        // Rates are converted only when somebody asks for them, so an unreadable rate of a person
        // who is never looked up does not stop the sheet.
        return ratesOf(*it, QStringLiteral("员工业绩提成中“%1”").arg(name));
    }

private:
    QHash<QString, Record> rows_;
};

// The brackets, highest threshold first (as ADODS_jeyjtc orders them).
class Brackets {
public:
    Brackets() : rows_(DM().ADODS_jeyjtc.all({})) {}
    Rates reached(Money total) const
    {
        // The first threshold not above the total wins, which is right only while the rows come in
        // descending order. With thresholds 10000 and 5000, a total of 7000 passes over 10000 and
        // takes the rates of 5000. A total equal to the threshold reaches it, which is why the
        // sums have to be exact to the fen.
        for (const Record& r : rows_) {
            const Money threshold = r.money(QStringLiteral("满以下金额"));
            if (threshold <= total)
                return ratesOf(r, QStringLiteral("满以下金额%1的提成").arg(threshold.text()));
        }
        return {};
    }

private:
    std::vector<Record> rows_;
};

// Fills a row from the staff record and the counter performance. Overtime and absence are not
// known here and keep their defaults until AdjustWage enters them.
WageRow firstPass(const Record& staff, const Performance& perf, const Rates& rates, Money reward, Money penalty)
{
    WageRow w;
    w.name = staff.text(QStringLiteral("员工姓名"));
    w.department = staff.text(QStringLiteral("所在部门"));
    w.first = perf.first;
    w.second = perf.second;
    w.firstCommission = perf.first.timesExtended(rates.r1);
    w.secondCommission = perf.second.timesExtended(rates.r2);
    w.basic = staff.money(QStringLiteral("基本工资"));
    w.seniority = staff.money(QStringLiteral("工龄工资"));
    w.position = staff.money(QStringLiteral("岗位工资"));
    w.reward = reward;
    w.penalty = penalty;
    w.pension = staff.money(QStringLiteral("养老保险"));
    w.medical = staff.money(QStringLiteral("医疗保险"));
    return w;
}

// The shoot credit of one person: u added to first and v to second performance, the commissions at
// his personal rates.
void credit(WageRow& w, Money u, Money v, const Rates& rates)
{
    // Only u and v are multiplied by these rates; the commission already earned goes in as the
    // amount to add to, so what the first pass worked out at bracket rates is not recalculated.
    w.firstCommission = u.timesExtendedPlus(rates.r1, w.firstCommission);
    w.secondCommission = v.timesExtendedPlus(rates.r2, w.secondCommission);
    w.first += u;
    w.second += v;
}

// One joined read of the window's shoots with each order's u and v, in the order the shoot-date
// index gives them.
std::vector<Record> shootsWithCredit(const QDate& first, const QDate& last)
{
    Params p = window(first, last);
    p.push_back({QStringLiteral("yc"), kFirstClass});
    // The window limits the shoot date only. u adds up all first-class payments of the order,
    // whatever their date, and v is the 选片收款 of the order's first 摄影流程 row. An order without such
    // payments or without that row still comes back, with 0 in its place.
    const QString sql = QStringLiteral(
        "select s.[摄影师] as [摄影师],s.[化妆师] as [化妆师],"
        "coalesce((select sum(cast(round(j.[金额]*100) as integer)) from [交款明细] j "
        "where j.[客户编号]=s.[客户编号] and j.[业绩项目]=:yc),0) as [u],"
        "coalesce((select cast(round(o.[选片收款]*100) as integer) from [摄影流程] o "
        "where o.[客户编号]=s.[客户编号] order by o.rowid limit 1),0) as [v] "
        "from [拍照服务人员] s where s.[拍照日期]>=:time1 and s.[拍照日期]<=:time2 order by s.[拍照日期],s.rowid");
    return DM().allOf(sql, p);
}

Params rowValues(const WageRow& w)
{
    // The gross wage is stored along with its parts, so code that changes a part in the table has
    // to write 应发工资 again, as AdjustWage does.
    return {{QStringLiteral("员工姓名"), w.name},
            {QStringLiteral("部门"), w.department},
            {QStringLiteral("一次业绩"), w.first},
            {QStringLiteral("一次提成"), w.firstCommission},
            {QStringLiteral("二次业绩"), w.second},
            {QStringLiteral("二次提成"), w.secondCommission},
            {QStringLiteral("基本工资"), w.basic},
            {QStringLiteral("工龄工资"), w.seniority},
            {QStringLiteral("岗位工资"), w.position},
            {QStringLiteral("加班费"), w.overtime},
            {QStringLiteral("奖励"), w.reward},
            {QStringLiteral("处罚"), w.penalty},
            {QStringLiteral("养老保险"), w.pension},
            {QStringLiteral("医疗保险"), w.medical},
            {QStringLiteral("考勤(旷工)"), w.absence},
            {QStringLiteral("应发工资"), w.gross()}};
}

// Reads back what rowValues wrote, except 应发工资, which gross() works out from the other amounts.
WageRow fromSheet(const Record& r)
{
    WageRow w;
    w.name = r.text(QStringLiteral("员工姓名"));
    w.department = r.text(QStringLiteral("部门"));
    w.first = r.money(QStringLiteral("一次业绩"));
    w.firstCommission = r.money(QStringLiteral("一次提成"));
    w.second = r.money(QStringLiteral("二次业绩"));
    w.secondCommission = r.money(QStringLiteral("二次提成"));
    w.basic = r.money(QStringLiteral("基本工资"));
    w.seniority = r.money(QStringLiteral("工龄工资"));
    w.position = r.money(QStringLiteral("岗位工资"));
    w.overtime = r.money(QStringLiteral("加班费"));
    w.reward = r.money(QStringLiteral("奖励"));
    w.penalty = r.money(QStringLiteral("处罚"));
    w.pension = r.money(QStringLiteral("养老保险"));
    w.medical = r.money(QStringLiteral("医疗保险"));
    w.absence = r.money(QStringLiteral("考勤(旷工)"));
    return w;
}

} // namespace

Money WageRow::gross() const
{
    // Penalty, insurance and absence are held as positive amounts and subtracted here. Commissions
    // of 500 and 200, a basic wage of 2000, a penalty of 50 and a pension contribution of 100 give
    // 2550.
    return firstCommission + secondCommission + basic + seniority + position + overtime + reward - penalty - pension
           - medical - absence;
}

std::vector<WageRow> ComputeWageRows(const QDate& first, const QDate& last)
{
    const bool byEmployee = IsModeByEmployee(StoredCommissionMode());
    // Personal rates are loaded in both modes, because shoot credit is paid at them even when
    // counter commission follows the brackets.
    const PersonalRates personal;
    const Brackets brackets;
    const QHash<QString, Performance> performance = performanceByStaff(first, last);
    const QHash<QString, Money> rewards = sumsByName(QStringLiteral("员工奖励"), QStringLiteral("奖励金额"),
                                                      QStringLiteral("奖励日期"), first, last);
    const QHash<QString, Money> penalties = sumsByName(QStringLiteral("员工处罚"), QStringLiteral("处罚金额"),
                                                        QStringLiteral("处罚日期"), first, last);

    std::vector<WageRow> rows;
    QHash<QString, QVector<int>> rowsOf;  // a name's rows; the first one is the one read
    for (const Record& staff : DM().ADODS_ygxx.all({})) {
        const QString name = staff.text(QStringLiteral("员工姓名"));
        const Performance perf = performance.value(name);
        // The bracket is chosen by the counter performance alone; shoot credit added later does
        // not lift anyone into a higher one. A person without payments has zero performance here.
        const Rates rates = byEmployee ? personal.of(name) : brackets.reached(perf.first + perf.second);
        // The index is taken before the row is appended, so it is the position the new row will
        // get.
        rowsOf[name].push_back(static_cast<int>(rows.size()));
        rows.push_back(firstPass(staff, perf, rates, rewards.value(name), penalties.value(name)));
    }

    // Runs after all staff rows exist, because a shoot may name anybody in the list and adds to
    // the values of the first pass.
    for (const Record& shoot : shootsWithCredit(first, last)) {
        const Money u = Money::fromFen(shoot.integer(QStringLiteral("u")));
        const Money v = Money::fromFen(shoot.integer(QStringLiteral("v")));
        for (const QString& role : {QStringLiteral("摄影师"), QStringLiteral("化妆师")}) {
            const QString person = shoot.text(role);
            const auto it = rowsOf.constFind(person);
            // A name that no staff record carries, such as that of someone removed from the list,
            // earns no credit and gets no row.
            if (it == rowsOf.constEnd())
                continue;
            WageRow credited = rows[size_t(it->first())];
            credit(credited, u, v, personal.of(person));
            // Every row of the name takes the values worked out from its first.
            for (int i : *it) {
                // Written back before the next role is handled, so credits build up. Someone who
                // is both photographer and make-up artist of a shoot with u = 1000 goes from 3000
                // to 4000 and then to 5000. Wages, rewards and deductions remain each row's own.
                WageRow& w = rows[size_t(i)];
                w.first = credited.first;
                w.firstCommission = credited.firstCommission;
                w.second = credited.second;
                w.secondCommission = credited.secondCommission;
            }
        }
    }
    return rows;
}

void ComputeWageSheet(const QDate& first, const QDate& last)
{
    // The rows are complete before the old sheet is touched, so an unreadable rate leaves the
    // stored sheet as it was. Deleting and inserting then share one transaction, committed after
    // the last row.
    const std::vector<WageRow> rows = ComputeWageRows(first, last);
    Transaction tx(DM().mainADOC);
    DM().remove(kSheet, {});
    for (const WageRow& w : rows)
        DM().insert(kSheet, rowValues(w));
    tx.commit();
}

void ClearWageSheet()
{
    // The empty condition selects the whole table.
    DM().remove(kSheet, {});
}

Money AdjustWage(const QString& name, const WageAdjustment& a)
{
    const auto stored = DM().ADOQ_yggzxx.first({{QStringLiteral("ygxm"), name}});
    if (!stored)
        throw UserError(QStringLiteral("没有找到要修改的记录，它可能已经被删除了。"));
    // The stored row supplies the amounts that are not being adjusted, since the new gross wage
    // needs them all. The entered commissions replace the calculated ones, while the performance
    // figures stay unchanged.
    WageRow w = fromSheet(*stored);
    w.firstCommission = a.firstCommission;
    w.secondCommission = a.secondCommission;
    w.overtime = a.overtime;
    w.absence = a.absence;
    Transaction tx(DM().mainADOC);
    // The condition is the name alone, so several rows of one name all take the same values. The
    // gross wage is written in the same statement as its parts, which keeps them in step.
    DM().update(kSheet,
                {{QStringLiteral("一次提成"), w.firstCommission},
                 {QStringLiteral("二次提成"), w.secondCommission},
                 {QStringLiteral("加班费"), w.overtime},
                 {QStringLiteral("考勤(旷工)"), w.absence},
                 {QStringLiteral("应发工资"), w.gross()}},
                {{QStringLiteral("员工姓名"), name}});
    tx.commit();
    return w.gross();
}

} // namespace pelm
