#pragma once

#include <QString>

namespace pelm {

// What the position of the person at the counter allows: the lowest share of the list price he
// may charge (0.80 allows up to 20 % off, 1.00 no discount, 0 no limit) and whether he may give
// goods away free.
struct PositionRights {
    double discountRight = 1.0;
    bool freeGifts = true;
};

// The position an operator without a staff row counts as in booking and the free-gift checks.
inline const QString kOrdinaryStaff = QStringLiteral("普通员工");

// How the rule treats an operator who has no 员工信息 row of his name.
enum class WithoutStaffRow {
    AsOrdinaryStaff,  // booking, shoot, selection: the rights of the position "普通员工"
    Defaults,         // the goods-entry dialog: discount right 1.00, free gifts allowed
};

// The rights of the operator's position: his 员工信息 row (by name) gives the position
// (岗位级别), the first 职位信息 row of that position its rights. A position without a row gets
// the defaults, and so does a row without a discount right. 超级用户 is never limited.
PositionRights PositionRightsOf(const QString& operatorName, WithoutStaffRow without = WithoutStaffRow::AsOrdinaryStaff);

} // namespace pelm
