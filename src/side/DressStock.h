#pragma once

#include "PelmarDM.h"
#include "Refusal.h"

#include <QString>
#include <vector>

namespace pelm {


// One dress of the stock (婚纱库) as the dress editor holds it.
struct DressEntry {
    QString code;    // 婚纱编号
    QString name;    // 婚纱名称
    QString colour;  // 颜色
    QString unit;    // 单位
    Money cost;      // 进价
    Money rent;      // 租价, never 0
    Money sale;      // 售价
    QString size;    // 腰围胸围
    QString remark;  // 备注
    QString photo;   // 照片: the picture file's path, empty for none
};

namespace DressText {
inline const QString NoStockRight = QStringLiteral("对不起，您无权进行婚纱库设置！");
inline const QString CodeEmpty = QStringLiteral("婚纱编号不能为空！");
inline const QString NameEmpty = QStringLiteral("婚纱名称不能为空！");
inline const QString RentZero = QStringLiteral("出租价格不能为零！");
inline const QString CodeTaken = QStringLiteral("重复的婚纱编号！");
inline const QString ConfirmDelete = QStringLiteral("确定删除该婚纱信息吗？");
inline const QString NoPhoto = QStringLiteral("婚纱照片不存在！");
} // namespace DressText

// The editor's checks, in the order the counter meets them; the code must be new only when adding.
Check CheckDressEntry(const DressEntry& entry, bool addMode);

// Adds the dress (not sold) or rewrites the dress with this 编号, texts trimmed. An edit never
// touches 已售: a sold dress stays sold.
void SaveDress(const DressEntry& entry, bool addMode, qint64 editedId);

// Deletes the dress with this 编号. Orders naming it keep their code.
void DeleteDress(qint64 id);

// The dress of that code (trimmed), if the stock has it.
std::optional<Record> FindDress(const QString& code);

// Writes the dresses, as listed, to a CSV file that spreadsheet programs open: UTF-8 with a byte
// order mark, a heading line, one line per dress. The file is replaced only once it is complete.
void ExportDressesCsv(const std::vector<Record>& dresses, const QString& path);

} // namespace pelm
