/*
 * Checks a shoot staff entry and stores it. CheckShootStaff returns the first problem it finds,
 * and SaveShootStaff relies on it having passed, because by itself it would store an unreadable
 * count as 0. The save writes the staff row, the order and the pickup date of its goods lines in
 * one transaction.
 */
#include "ShootStaff.h"

#include "OrderContext.h"
#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

namespace {

// Empty text passes, which lets the pickup date stay open; the shoot and selection dates have been
// refused as empty before they get here.
bool isDateText(const QString& text)
{
    return text.trimmed().isEmpty() || parseDateText(text).isValid();
}

QVariant dateOrNull(const QString& text)
{
    return dateValue(parseDateText(text));
}

} // namespace

// Text that is not a whole number gives 0: " 36 " is 36, "12a" is 0. A negative number comes back
// as it is, and CheckShootStaff refuses it along with 0.
int ShootPhotoCount(const QString& count)
{
    bool ok = false;
    const int n = count.trimmed().toInt(&ok);
    return ok ? n : 0;
}

Check CheckShootStaff(const ShootStaffEntry& e)
{
    const auto refusal = [](const QString& message, const char* focus) {
        return Refusal{message, Icon::Error, QString::fromLatin1(focus), {}};
    };
    // Missing values are looked for before malformed dates, so an entry with a bad shoot date and
    // no photographer is refused for the photographer first.
    if (ShootPhotoCount(e.count) <= 0)
        return refusal(ShootStaffText::CountEmpty, "Edit1");
    if (e.shootDate.trimmed().isEmpty())
        return refusal(ShootStaffText::ShootDateEmpty, "DateEdit1");
    if (e.selectionDate.trimmed().isEmpty())
        return refusal(ShootStaffText::SelectionDateEmpty, "DateEdit2");
    if (e.photographer.isEmpty())
        return refusal(ShootStaffText::PhotographerEmpty, "ComboBox1");
    if (e.makeupArtist.isEmpty())
        return refusal(ShootStaffText::MakeupArtistEmpty, "ComboBox3");
    if (!isDateText(e.shootDate))
        return refusal(ShootStaffText::ShootDateInvalid, "DateEdit1");
    if (!isDateText(e.selectionDate))
        return refusal(ShootStaffText::SelectionDateInvalid, "DateEdit2");
    if (!isDateText(e.pickupDate))
        return refusal(ShootStaffText::PickupDateInvalid, "DateEdit3");
    return std::nullopt;
}

qint64 SaveShootStaff(const QString& customerNo, const QString& card, const ShootStaffEntry& e, qint64 editRowId)
{
    const Params staff{{QStringLiteral("拍照日期"), dateOrNull(e.shootDate)},
                       {QStringLiteral("摄影师"), e.photographer},
                       {QStringLiteral("摄影助理"), e.photoAssistant},
                       {QStringLiteral("化妆师"), e.makeupArtist},
                       {QStringLiteral("化妆助理"), e.makeupAssistant},
                       {QStringLiteral("数码美工"), e.retoucher},
                       {QStringLiteral("美工助理"), e.retouchAssistant}};
    // An emptied pickup date becomes Null and is written as such, clearing a date stored earlier
    // on the order and its goods lines.
    const QVariant pickup = dateOrNull(e.pickupDate);
    const Params ofOrder{{QStringLiteral("客户编号"), customerNo}};

    Transaction tx(DM().mainADOC);
    RequireOrder(customerNo);
    // An edit returns the id it was given; an insert replaces this with the new row's.
    qint64 rowId = editRowId;
    if (editRowId > 0) {
        DM().updateOne(QStringLiteral("拍照服务人员"), staff, {{QStringLiteral("编号"), editRowId}});
    } else {
        // Card and customer number are written just for a new row; an edit leaves those of the
        // existing row alone.
        Params row{{QStringLiteral("会员卡号"), card.trimmed()}, {QStringLiteral("客户编号"), customerNo}};
        row.insert(row.end(), staff.begin(), staff.end());
        rowId = DM().insert(QStringLiteral("拍照服务人员"), row);
    }
    // Runs for edits and further rows alike, so with several staff rows the order holds the count
    // and dates of the last save.
    DM().updateOne(QStringLiteral("摄影流程"),
                   {{QStringLiteral("拍照"), true},
                    {QStringLiteral("拍照张数"), ShootPhotoCount(e.count)},
                    {QStringLiteral("拍照时间"), dateOrNull(e.shootDate)},
                    {QStringLiteral("选片时间"), dateOrNull(e.selectionDate)},
                    {QStringLiteral("取件时间"), pickup}},
                   ofOrder);
    // Every line of the order gets the agreed pickup date, issued lines included; replaced lines have none.
    DM().update(QStringLiteral("摄影套系商品"), {{QStringLiteral("取件日期"), pickup}}, ofOrder);
    DM().update(QStringLiteral("摄影增加商品"), {{QStringLiteral("取件日期"), pickup}}, ofOrder);
    tx.commit();
    return rowId;
}

} // namespace pelm
