#pragma once

#include "Refusal.h"

#include <QString>
#include <optional>

namespace pelm {

// A position as the positions window saves it.
struct PositionEntry {
    QString name;          // 职位, trimmed
    double discountRight;  // 打折权限, 0 to 1
    bool freeGifts;        // 赠送商品
};

// Reads the typed position: the name must not be empty and the discount right (empty reads 1)
// must be a number from 0 to 1. Fills `out` when it passes.
Check ReadPositionEntry(const QString& typedName, const QString& typedDiscount, bool freeGifts, PositionEntry* out);

// Adds the position (no `row`) or overwrites the row of that 编号; returns the row's 编号.
qint64 SavePosition(const PositionEntry& entry, std::optional<qint64> row);

// Deletes the row of that 编号; the staff who hold the position keep it.
void DeletePosition(qint64 row);

} // namespace pelm
