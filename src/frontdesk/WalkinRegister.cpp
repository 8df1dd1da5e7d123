/*
 * Checks a walk-in entry and adds it to the register, and builds the texts and counts that go with
 * it. SaveWalkin runs CheckWalkin first and writes only when that returns nothing, so a caller
 * tells a refusal from a saved row by the result. VisitorsOn counts by the visit day that
 * SaveWalkin stores. ComparedStudiosText matches captions and ticks by position.
 */
#include "WalkinRegister.h"

#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

QStringList SigningChances()
{
    return {QStringLiteral("极高"), QStringLiteral("高"), QStringLiteral("中"), QStringLiteral("低"), QStringLiteral("歇脚")};
}

QStringList ComparedStudioCaptions()
{
    QStringList captions;
    for (const Record& row : DM().ADODS_bjyl.all()) {
        // Tested before adding, so a thirteenth row ends the loop with twelve captions.
        if (captions.size() == kComparedStudioBoxes)
            break;
        captions << row.text(QStringLiteral("比较过的影楼"));
    }
    return captions;
}

QString ComparedStudiosText(const QStringList& captions, const QList<bool>& ticked)
{
    QStringList chosen;
    // Stops at the shorter list; captions A, B, C with ticks on, off, on give "A、C".
    for (int i = 0; i < captions.size() && i < ticked.size(); ++i)
        if (ticked[i])
            chosen << captions[i];
    return chosen.join(QStringLiteral("、"));
}

Check CheckWalkin(const WalkinEntry& e)
{
    if (e.groom.trimmed().isEmpty())
        return Refusal{WalkinText::GroomEmpty, Icon::Error, QStringLiteral("Edit1"), {}};
    if (e.bride.trimmed().isEmpty())
        return Refusal{WalkinText::BrideEmpty, Icon::Error, QStringLiteral("Edit2"), {}};
    if (e.phone.trimmed().isEmpty())
        return Refusal{WalkinText::PhoneEmpty, Icon::Error, QStringLiteral("Edit3"), {}};
    // The clerk is tested and stored untrimmed, unlike the names and the phone.
    if (e.clerk.isEmpty())
        return Refusal{WalkinText::ClerkEmpty, Icon::Error, QStringLiteral("ComboBox2"), {}};
    // Tests the flag rather than the date, since an invalid QDate can also mean an empty field,
    // which is allowed.
    if (!e.weddingReadable)
        return Refusal{WalkinText::WeddingUnreadable, Icon::Error, QStringLiteral("DateEdit1"), {}};
    return std::nullopt;
}

Check SaveWalkin(const WalkinEntry& e, const QDate& day)
{
    if (Check refused = CheckWalkin(e))
        return refused;
    // Opened after the checks, so a refusal touches no data.
    Transaction tx(DM().mainADOC);
    DM().insert(QStringLiteral("值柜"), {
        {QStringLiteral("男宾姓名"), e.groom.trimmed()},
        {QStringLiteral("女宾姓名"), e.bride.trimmed()},
        {QStringLiteral("联系电话"), e.phone.trimmed()},
        {QStringLiteral("结婚日期"), dateValue(e.wedding)},
        {QStringLiteral("工作单位"), e.employer.trimmed()},
        {QStringLiteral("联系地址"), e.address.trimmed()},
        {QStringLiteral("洽谈成功率"), e.chance},
        {QStringLiteral("进店时间"), dateValue(day)},
        {QStringLiteral("是否跟单"), e.followUp ? WalkinText::FollowUp : WalkinText::NoFollowUp},
        {QStringLiteral("比较影楼"), e.compared.trimmed()},
        {QStringLiteral("交谈内容"), e.talk.trimmed()},
        {QStringLiteral("值柜门市"), e.clerk},
    });
    tx.commit();
    return std::nullopt;
}

int VisitorsOn(const QDate& day)
{
    // The day is bound through dateValue, just as SaveWalkin stores it, so both sides of the
    // equality have the same form.
    return static_cast<int>(DM().sum(QStringLiteral("select count([男宾姓名]) from [值柜] where [进店时间]=:jdsj"),
                                     {{QStringLiteral("jdsj"), dateValue(day)}}));
}

QString WelcomeLine(const QString& studioName)
{
    return QStringLiteral("欢迎光临") + studioName;
}

QString VisitorsLine(int count)
{
    return QStringLiteral("今天有%1个客人光临本店").arg(count);
}

} // namespace pelm
