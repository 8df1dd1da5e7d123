/*
 * Keeps the dress stock: checks an editor entry, adds, rewrites or deletes a row, looks a dress up
 * by its code and exports a list to CSV. CheckDressEntry comes before SaveDress, which does not
 * repeat its tests. Edits and deletes go by 编号, while FindDress goes by the trimmed code that
 * orders store.
 */
#include "DressStock.h"

#include "CsvExport.h"

#include <QDir>
#include <QSaveFile>
#include <QStringConverter>
#include <QTextStream>

namespace pelm {


namespace {
const QString kStock = QStringLiteral("婚纱库");

Params entryValues(const DressEntry& e)
{
    return {{QStringLiteral("婚纱编号"), e.code.trimmed()},
            {QStringLiteral("婚纱名称"), e.name.trimmed()},
            {QStringLiteral("颜色"), e.colour.trimmed()},
            {QStringLiteral("单位"), e.unit.trimmed()},
            {QStringLiteral("进价"), e.cost},
            {QStringLiteral("租价"), e.rent},
            {QStringLiteral("售价"), e.sale},
            {QStringLiteral("腰围胸围"), e.size.trimmed()},
            {QStringLiteral("备注"), e.remark.trimmed()},
            {QStringLiteral("照片"), e.photo}};
}

} // namespace

Check CheckDressEntry(const DressEntry& e, bool addMode)
{
    if (e.code.trimmed().isEmpty())
        return Refusal{DressText::CodeEmpty, Icon::Error, QStringLiteral("Edit1"), {}};
    if (e.name.trimmed().isEmpty())
        return Refusal{DressText::NameEmpty, Icon::Error, QStringLiteral("Edit2"), {}};
    if (e.rent.isZero())
        return Refusal{DressText::RentZero, Icon::Error, QStringLiteral("CurrencyEdit2"), {}};
    // The lookup is skipped on an edit, where an unchanged code would find the dress itself.
    if (addMode && FindDress(e.code))
        return Refusal{DressText::CodeTaken, Icon::Error, QStringLiteral("Edit1"), {}};
    return std::nullopt;
}

void SaveDress(const DressEntry& e, bool addMode, qint64 editedId)
{
    Transaction tx(DM().mainADOC);
    Params values = entryValues(e);
    if (addMode) {
        // entryValues has no 已售, so the flag is written here for a new dress and stays out of the
        // update below; sales and cancellations of orders change it.
        values.emplace_back(QStringLiteral("已售"), false);
        DM().insert(kStock, values);
    } else {
        DM().updateOne(kStock, values, {{QStringLiteral("编号"), editedId}});
    }
    tx.commit();
}

void DeleteDress(qint64 id)
{
    Transaction tx(DM().mainADOC);
    DM().remove(kStock, {{QStringLiteral("编号"), id}});
    tx.commit();
}

std::optional<Record> FindDress(const QString& code)
{
    return DM().ADOQ_hskhsbhxx.first({{QStringLiteral("hsbh"), code.trimmed()}});
}

void ExportDressesCsv(const std::vector<Record>& dresses, const QString& path)
{
    static const QStringList columns = {QStringLiteral("婚纱编号"), QStringLiteral("婚纱名称"), QStringLiteral("颜色"),
                                        QStringLiteral("单位"),     QStringLiteral("进价"),     QStringLiteral("租价"),
                                        QStringLiteral("售价"),     QStringLiteral("腰围胸围"), QStringLiteral("已售"),
                                        QStringLiteral("备注")};
    static const QStringList money = {QStringLiteral("进价"), QStringLiteral("租价"), QStringLiteral("售价")};
    // QSaveFile writes to a temporary file, so an error thrown below leaves an earlier file at
    // this path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw UserError(QStringLiteral("无法写入文件：%1").arg(QDir::toNativeSeparators(path)));
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    // The mark must be requested before the first output; spreadsheet programs tell UTF-8 by it.
    out.setGenerateByteOrderMark(true);
    out << columns.join(QLatin1Char(',')) << "\r\n";
    for (const Record& d : dresses) {
        QStringList line;
        for (const QString& c : columns) {
            if (c == QStringLiteral("已售"))
                line << (d.boolean(c) ? QStringLiteral("是") : QStringLiteral("否"));
            else if (money.contains(c))
                line << d.money(c).text();
            else
                line << CsvCell(d.text(c));
        }
        out << line.join(QLatin1Char(',')) << "\r\n";
    }
    // Pushes the buffered text into the file first, so that a failed write shows in the status and
    // commit does not put a file without its tail in place.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit())
        throw UserError(QStringLiteral("无法写入文件：%1").arg(QDir::toNativeSeparators(path)));
}

} // namespace pelm
