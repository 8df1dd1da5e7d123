/*
 * Reads and writes the studio's details and the background picture's path, which share one table.
 * Reads take the first row and give empty texts when there is none; writes pass no condition, so
 * they add no row.
 */
#include "StudioRecord.h"

#include "PelmarDM.h"

namespace pelm {

namespace {
const QString kTable = QStringLiteral("用户信息");
const QString kSelect = QStringLiteral("select * from [用户信息]");
}

StudioDetails ReadStudioDetails()
{
    const auto row = DM().firstOf(kSelect);
    if (!row)
        return {};
    // The order must match the members of StudioDetails, since the values are assigned by
    // position.
    return {row->text(QStringLiteral("用户名称")), row->text(QStringLiteral("联系地址")), row->text(QStringLiteral("联系电话")),
            row->text(QStringLiteral("邮政编码")), row->text(QStringLiteral("Email"))};
}

StudioDetails SaveStudioDetails(const StudioDetails& typed)
{
    const StudioDetails d{typed.name.trimmed(), typed.address.trimmed(), typed.phone.trimmed(), typed.postcode.trimmed(),
                          typed.email.trimmed()};
    DM().update(kTable,
                {{QStringLiteral("用户名称"), d.name},
                 {QStringLiteral("联系地址"), d.address},
                 {QStringLiteral("联系电话"), d.phone},
                 {QStringLiteral("邮政编码"), d.postcode},
                 {QStringLiteral("Email"), d.email}},
                {});
    // The caller gets the trimmed texts and can show them without reading the table again.
    return d;
}

QString ReadBackgroundPicturePath()
{
    const auto row = DM().firstOf(kSelect);
    return row ? row->text(QStringLiteral("图片路径")) : QString();
}

void SaveBackgroundPicturePath(const QString& path)
{
    DM().update(kTable, {{QStringLiteral("图片路径"), path}}, {});
}

} // namespace pelm
