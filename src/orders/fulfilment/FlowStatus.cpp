/*
 * Reads and saves the flow flags, dates and note of one order. Both directions walk the column
 * arrays by index, so the position in FlowStatus ties a flag, its date, its column and its edit
 * field together. Saving goes through its checks first and reaches the single update only when
 * none has refused.
 */
#include "FlowStatus.h"

#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

QString FlowText::DateInvalid(const QString& caption)
{
    return caption + QStringLiteral("不是有效的日期！");
}

QString FlowText::AnotherOpenOrder(const QString& other)
{
    return QStringLiteral("该卡号已有未完成流程的定单") + other + QStringLiteral("，不能再将本定单改为未完成状态！");
}

std::optional<FlowStatus> ReadFlowStatus(const QString& customerNo)
{
    const auto order = DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), customerNo}});
    if (!order)
        return std::nullopt;
    FlowStatus s;
    for (size_t i = 0; i < 4; ++i) {
        s.flags[i] = order->boolean(kFlowFlagColumns[i]);
        s.dates[i] = dateText(order->date(kFlowDateColumns[i]));
    }
    s.note = order->text(QStringLiteral("备注信息"));
    return s;
}

Check SaveFlowStatus(const QString& customerNo, const FlowStatus& status)
{
    const QString no = customerNo.trimmed();
    if (no.isEmpty())
        return Refusal{FlowText::NumberEmpty, Icon::Error, QStringLiteral("ComboBox1"), {}};
    // Days start out invalid, and an empty text leaves its day so; dateValue later turns that into
    // Null.
    std::array<QDate, 4> days;
    for (size_t i = 0; i < 4; ++i) {
        if (status.dates[i].trimmed().isEmpty())
            continue;
        days[i] = parseDateText(status.dates[i]);
        // The index picks both caption and field: a bad dates[2] names 选片时间 and puts the focus on
        // DateEdit3.
        if (!days[i].isValid())
            return Refusal{FlowText::DateInvalid(kFlowDateColumns[i]), Icon::Error,
                           QStringLiteral("DateEdit%1").arg(i + 1), {}};
    }
    const auto order = DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), no}});
    if (!order)
        return Refusal{FlowText::OrderGone, Icon::Error, QStringLiteral("ComboBox1"), {}};

    // Judged from the stored row, not the new status. With 预约 and 取件 both stored as set, wasOpen
    // is false, so clearing 取件 counts as reopening and the card is searched; an order stored as
    // open skips the search.
    const bool wasOpen = order->boolean(QStringLiteral("预约")) && !order->boolean(QStringLiteral("取件"));
    if (status.flags[0] && !status.flags[3] && !wasOpen) {
        // Every lookup by card takes the card's first open order; a second one would go unseen.
        const QString card = order->text(QStringLiteral("会员编号"));
        for (const Record& other : DM().ADOQ_hybhwqjxx.all({{QStringLiteral("hybh"), card}})) {
            const QString otherNo = other.text(QStringLiteral("客户编号"));
            // The order being saved is no conflict with itself, so its own number is passed over.
            if (otherNo != no)
                return Refusal{FlowText::AnotherOpenOrder(otherNo), Icon::Exclamation, QStringLiteral("CheckBox4"), {}};
        }
    }

    Params values;
    for (size_t i = 0; i < 4; ++i)
        values.push_back({kFlowFlagColumns[i], status.flags[i]});
    for (size_t i = 0; i < 4; ++i)
        values.push_back({kFlowDateColumns[i], dateValue(days[i])});
    values.push_back({QStringLiteral("备注信息"), status.note.trimmed()});
    DM().update(QStringLiteral("摄影流程"), values, {{QStringLiteral("客户编号"), no}});
    return std::nullopt;
}

} // namespace pelm
