#pragma once

#include "Money.h"

#include <QString>

namespace pelm {

// The two kinds of AmountToCapitals.
enum CapitalsKind : int {
    kCapitalsMoney = 0,  // yuan, jiao and fen: 壹仟零壹元整, 壹元零伍分
    kCapitalsPlain = 1,  // a plain number: 叁点壹肆
};

// Writes an amount in Chinese capital numerals, as receipts print it so that it cannot be altered.
// Kind 0 rounds to fen (a half away from zero) and ends in "元整" when no fraction is left; kind 1
// keeps every digit and reads the fraction with "点". The amount is taken in its shortest form with
// 15 significant digits. A kind other than 0 and 1 throws a UserError with the message the staff are
// shown; a non-finite amount gives an empty text.
QString AmountToCapitals(int kind, double amount);

// An amount of money in capitals, as kind 0 writes it, from its whole fen.
QString AmountToCapitals(Money amount);

} // namespace pelm
