#pragma once

#include "Refusal.h"

#include <QDate>
#include <QString>

namespace pelm {

namespace ShootStaffText {
inline const QString CountEmpty = QStringLiteral("拍照张数不能为空！");
inline const QString ShootDateEmpty = QStringLiteral("拍照时间不能为空！");
inline const QString SelectionDateEmpty = QStringLiteral("选片时间不能为空！");
inline const QString PhotographerEmpty = QStringLiteral("摄影师不能为空！");
inline const QString MakeupArtistEmpty = QStringLiteral("化妆师不能为空！");
inline const QString ShootDateInvalid = QStringLiteral("拍照时间不是有效的日期！");
inline const QString SelectionDateInvalid = QStringLiteral("选片时间不是有效的日期！");
inline const QString PickupDateInvalid = QStringLiteral("取件时间不是有效的日期！");
inline const QString Saved = QStringLiteral("保存成功！拍照流程结束，但是请不要忘记录入摄影师卖片数量！");
} // namespace ShootStaffText

// The shoot as the staff dialog holds it: the count and the dates as typed, the six roles as chosen
// ('' for a list without a choice).
struct ShootStaffEntry {
    QString count;          // 拍照张数 (Edit1)
    QString shootDate;      // 拍照时间 (DateEdit1)
    QString selectionDate;  // 选片时间 (DateEdit2)
    QString pickupDate;     // 取件时间 (DateEdit3), may stay empty
    QString photographer;   // 摄影师 (ComboBox1)
    QString photoAssistant; // 摄影助理 (ComboBox2)
    QString makeupArtist;   // 化妆师 (ComboBox3)
    QString makeupAssistant;   // 化妆助理 (ComboBox4)
    QString retoucher;         // 数码美工 (ComboBox5)
    QString retouchAssistant;  // 美工助理 (ComboBox6)
};

// The save's refusals, before anything is written (error icon, focus on the field): the count (empty
// or 0), the shoot and selection dates, the photographer and the make-up artist; then every date
// typed is checked to be one, the pickup date included, so that a bad date never leaves half a save.
Check CheckShootStaff(const ShootStaffEntry& entry);

// The count as stored ("007" is 7).
int ShootPhotoCount(const QString& count);

// Records the shoot in one transaction: the staff row (a new one when editRowId is 0, else the row of
// that 编号, refused when it is gone) with the card and the shoot date; the order marked shot with the
// count and its shoot, selection and pickup dates (Null when empty); and the pickup date stamped on
// every package and extra line of the order, issued lines included. The order must be there
// (OrderText::NotFound otherwise, nothing written); the entry must have passed CheckShootStaff.
// Returns the staff row's 编号.
qint64 SaveShootStaff(const QString& customerNo, const QString& card, const ShootStaffEntry& entry, qint64 editRowId);

} // namespace pelm
