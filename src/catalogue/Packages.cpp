/*
 * Validates and stores package entries, and deletes a package along with its goods lines. Adding
 * and editing share one function: both need a non-empty name, but only adding checks it for
 * duplicates and writes it.
 */
#include "Packages.h"

#include "PelmarDM.h"

namespace pelm {

Check SavePackage(const PackageEntry& entry, bool adding, qint64 editedRowId)
{
    const QString name = entry.name.trimmed();
    if (name.isEmpty())
        return Refusal{PackageText::NameEmpty, Icon::Error, QStringLiteral("Edit1"), {}};
    if (adding && DM().ADOQ_txmcxx.exists({{QStringLiteral("txmc"), name}}))
        return Refusal{PackageText::NameTaken, Icon::Error, QStringLiteral("Edit1"), {}};

    // QString::toLongLong gives 0 for empty or non-numeric text, so " 12 " stores 12 and "" stores
    // 0.
    const Params values{{QStringLiteral("套系价格"), entry.price},
                        {QStringLiteral("赠送张数"), entry.freePhotos.trimmed().toLongLong()}};
    if (adding) {
        Params row{{QStringLiteral("套系名称"), name}};
        row.insert(row.end(), values.begin(), values.end());
        row.push_back({QStringLiteral("套系成本"), 0.0});
        DM().insert(QStringLiteral("套系名称"), row);
    } else {
        DM().updateOne(QStringLiteral("套系名称"), values, {{QStringLiteral("编号"), editedRowId}});
    }
    return std::nullopt;
}

void DeletePackage(qint64 rowId, const QString& storedName)
{
    Transaction tx(DM().mainADOC);
    // Goods lines are tied to the package by name, the package row by its id, so the caller must
    // pass the name as stored, not as typed.
    DM().remove(QStringLiteral("套系商品"), {{QStringLiteral("套系名称"), storedName}});
    DM().remove(QStringLiteral("套系名称"), {{QStringLiteral("编号"), rowId}});
    tx.commit();
}

} // namespace pelm
