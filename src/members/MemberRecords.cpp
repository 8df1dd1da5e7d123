/*
 * Reads and writes the membership settings and the member records through DM(). The settings live
 * in a single row without a key, while a member record is addressed by its 编号.
 */
#include "MemberRecords.h"

#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

VipConditions ReadVipConditions()
{
    VipConditions c;
    if (const auto row = DM().ADODS_gbtj.first({})) {
        c.threshold = row->money(QStringLiteral("消费金额"));
        c.rate = row->money(QStringLiteral("消费积分"));
    }
    return c;
}

Check SaveVipConditions(Money threshold, Money rate)
{
    // Refused before the transaction starts, so the stored settings stay untouched; the refusal
    // names CurrencyEdit2 as the field concerned.
    if (rate.isZero())
        return Refusal{MemberText::RateZero, Icon::Exclamation, QStringLiteral("CurrencyEdit2"), {}};
    const Params values{{QStringLiteral("消费金额"), threshold}, {QStringLiteral("消费积分"), rate}};
    Transaction tx(DM().mainADOC);
    // The empty condition addresses the one settings row. When it changes no row there is none
    // yet, and the same values are inserted instead.
    if (DM().update(QStringLiteral("贵宾条件"), values, {}) == 0)
        DM().insert(QStringLiteral("贵宾条件"), values);
    tx.commit();
    return std::nullopt;
}

void SaveMemberRecord(qint64 id, const QString& idNumber, const QString& phone, const QString& photoPath)
{
    DM().updateOne(QStringLiteral("贵宾信息"),
                   {{QStringLiteral("身份证号"), idNumber.trimmed()},
                    {QStringLiteral("联系电话"), phone.trimmed()},
                    {QStringLiteral("照片"), photoPath}},
                   {{QStringLiteral("编号"), id}});
}

void DeleteMemberRecord(qint64 id)
{
    DM().remove(QStringLiteral("贵宾信息"), {{QStringLiteral("编号"), id}});
}

} // namespace pelm
