/*
 * Finds an operator's rights in two steps, from name to position and from position to rights,
 * taking the first matching row in each.
 */
#include "PositionRights.h"

#include "PelmarDM.h"
#include "Session.h"

namespace pelm {

PositionRights PositionRightsOf(const QString& operatorName, WithoutStaffRow without)
{
    if (operatorName == kSuperUser)
        return {0.0, true};
    // Starts with the struct's defaults, which are returned unchanged when the second lookup finds
    // no row.
    PositionRights rights;
    QString position;
    if (const auto staff = DM().ADOQ_ygxmxx.first({{QStringLiteral("ygxm"), operatorName}}))
        position = staff->text(QStringLiteral("岗位级别"));
    else if (without == WithoutStaffRow::AsOrdinaryStaff)
        position = kOrdinaryStaff;
    else
        return rights;
    if (const auto row = DM().ADOQ_dzqx.first({{QStringLiteral("zw"), position}})) {
        if (!row->isNull(QStringLiteral("打折权限")))
            rights.discountRight = row->real(QStringLiteral("打折权限"));
        rights.freeGifts = row->boolean(QStringLiteral("赠送商品"));
    }
    return rights;
}

} // namespace pelm
