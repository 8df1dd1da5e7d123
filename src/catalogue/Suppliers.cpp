/*
 * Saves, deletes and searches suppliers. Saving and deleting write to the supplier table at once,
 * while SupplierFilter only builds a condition for the caller to apply.
 */
#include "Suppliers.h"

#include "PelmarDM.h"

namespace pelm {

Check SaveSupplier(bool adding, qint64 editedId, const Supplier& typed)
{
    const QString name = typed.name.trimmed();
    if (name.isEmpty())
        return Refusal{SupplierText::NameEmpty, Icon::Error, QStringLiteral("Edit1"), {}};
    // The name is kept out of the shared values, so the update below cannot change it; the insert
    // adds it as the first column.
    const Params values{{"联系人", typed.contact.trimmed()},
                        {"联系电话", typed.phone.trimmed()},
                        {"联系地址", typed.address.trimmed()},
                        {"备注", typed.remark.trimmed()}};
    if (adding) {
        // The lookup uses the trimmed name, the same form that is stored, so added spaces do not
        // get a duplicate through.
        if (DM().firstOf(QStringLiteral("select [编号] from [供货商] where [供货商名称]=:ghsmc"), {{"ghsmc", name}}))
            return Refusal{SupplierText::NameTaken, Icon::Error, QStringLiteral("Edit1"), {}};
        Params row{{"供货商名称", name}};
        row.insert(row.end(), values.begin(), values.end());
        DM().insert(QStringLiteral("供货商"), row);
    } else {
        DM().updateOne(QStringLiteral("供货商"), values, {{"编号", editedId}});
    }
    return std::nullopt;
}

void DeleteSupplier(qint64 id)
{
    DM().remove(QStringLiteral("供货商"), {{"编号", id}});
}

// The conditions are joined with &=, so a supplier must meet each one. The remark is not searched,
// even if typed.remark is filled.
Filter SupplierFilter(const Supplier& typed)
{
    Filter f;
    const std::pair<QString, QString> fields[] = {{QStringLiteral("供货商名称"), typed.name},
                                                  {QStringLiteral("联系人"), typed.contact},
                                                  {QStringLiteral("联系电话"), typed.phone},
                                                  {QStringLiteral("联系地址"), typed.address}};
    for (const auto& [column, text] : fields)
        if (!text.trimmed().isEmpty())
            f &= Filter::contains(column, text.trimmed());
    return f;
}

} // namespace pelm
