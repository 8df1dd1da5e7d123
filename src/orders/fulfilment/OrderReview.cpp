/*
 * Selects orders for review by booking period or by card, and stores a reviewer's opinion on one
 * order. ReadReviewPeriod turns the two date texts into the period that OrdersBookedIn expects, so
 * it must have succeeded first. Both queries give back customer numbers, the key SaveReview needs.
 */
#include "OrderReview.h"

#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

namespace {

// Keeps the row order and any duplicates of the query result.
QStringList numbersOf(const std::vector<Record>& orders)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(orders.size()));
    for (const Record& order : orders)
        out << order.text(QStringLiteral("客户编号"));
    return out;
}

// Empty and unreadable texts get different messages. The day is assigned before it is tested, so
// after a refusal it can be invalid.
Check readBound(const QString& text, const QString& field, QDate& day)
{
    if (text.trimmed().isEmpty())
        return Refusal{ReviewText::PeriodEmpty, Icon::Error, field, {}};
    day = parseDateText(text);
    if (!day.isValid())
        return Refusal{ReviewText::PeriodInvalid, Icon::Error, field, {}};
    return std::nullopt;
}

} // namespace

// The first bound is read first and its refusal ends the check, so one message appears at a time.
// Use the period only when no refusal comes back, since it may be half filled otherwise.
Check ReadReviewPeriod(const QString& firstText, const QString& lastText, ReviewPeriod& period)
{
    if (auto r = readBound(firstText, QStringLiteral("DateEdit1"), period.first))
        return r;
    return readBound(lastText, QStringLiteral("DateEdit2"), period.last);
}

QStringList OrdersBookedIn(const ReviewPeriod& period)
{
    // Booking dates are stored as "yyyy-mm-dd", so the day texts take both bound days whole.
    return numbersOf(DM().ADOQ_sylcyysjxx.all(
        {{QStringLiteral("time1"), dateText(period.first)}, {QStringLiteral("time2"), dateText(period.last)}}));
}

QStringList OrdersOfCard(const QString& card)
{
    return numbersOf(DM().ADOQ_hybhxx.all({{QStringLiteral("hybh"), card.trimmed()}}));
}

// Number and reviewer are required, but an empty opinion is accepted and replaces the stored one.
Check SaveReview(const QString& customerNo, const QString& opinion, const QString& reviewer)
{
    const QString no = customerNo.trimmed();
    if (no.isEmpty())
        return Refusal{ReviewText::NumberEmpty, Icon::Error, QStringLiteral("ComboBox1"), {}};
    if (reviewer.trimmed().isEmpty())
        return Refusal{ReviewText::ReviewerEmpty, Icon::Error, QStringLiteral("ComboBox2"), {}};
    // One statement: it writes the order's two review columns or, for a number no order has, nothing.
    const int written = DM().update(QStringLiteral("摄影流程"),
                                    {{QStringLiteral("审核意见"), opinion.trimmed()}, {QStringLiteral("审核人"), reviewer.trimmed()}},
                                    {{QStringLiteral("客户编号"), no}});
    // The row count doubles as the existence check, which saves a separate lookup: zero rows means
    // no order has this number.
    if (written == 0)
        return Refusal{ReviewText::NumberUnknown, Icon::Error, QStringLiteral("ComboBox1"), {}};
    return std::nullopt;
}

} // namespace pelm
