/*
 * Turns an amount into Chinese capital numerals by working on strings of decimal digits, not on
 * binary fractions. A double is split by decimalText(), rounded by roundToFen() for money, and
 * worded by moneyWords(); the plain kind skips the rounding and reads its fraction digit by digit.
 * A Money value enters moneyWords() directly from its whole fen. Integers are worded by
 * integerWords() in groups of four digits, and the sign is kept apart throughout.
 */
#include "AmountToCapitals.h"

#include "DbError.h"

#include <cmath>

namespace pelm {

namespace {

// The position of each character is the digit it stands for, so the order must not change.
const QString kDigits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");

QString digitWord(QChar d)
{
    return kDigits.mid(d.digitValue(), 1);
}

// The shortest decimal form with 15 significant digits, always without an exponent.
void decimalText(double v, QString& integerDigits, QString& fractionDigits)
{
    integerDigits = QStringLiteral("0");
    fractionDigits.clear();
    if (v == 0)
        return;
    // One digit before the point and 14 after it make 15. 1234.5 gives exponent 3, so four digits
    // go to the integer part, "1234", and the fraction is trimmed to "5".
    const QString e = QString::number(v, 'e', 14);  // d.dddddddddddddde±x, correctly rounded
    const qsizetype at = e.indexOf(QLatin1Char('e'));
    const QString digits = e.left(at).remove(QLatin1Char('.'));
    const int exponent = e.mid(at + 1).toInt();
    if (exponent >= 0) {
        const int intLength = exponent + 1;
        // Pads with zeros when the number is longer than its 15 digits: 1e16 needs 17.
        integerDigits = digits.left(intLength).leftJustified(intLength, QLatin1Char('0'));
        fractionDigits = digits.mid(intLength);
    } else {
        // Restores the zeros after the point: 0.05 has exponent -2, so one zero precedes the 5.
        fractionDigits = QString(-exponent - 1, QLatin1Char('0')) + digits;
    }
    while (fractionDigits.endsWith(QLatin1Char('0')))
        fractionDigits.chop(1);
}

// Two decimals, a half away from zero, on the decimal digits themselves (0.125 gives 0.13).
void roundToFen(QString& integerDigits, QString& fractionDigits)
{
    if (fractionDigits.size() <= 2)
        return;
    const bool up = fractionDigits.at(2).digitValue() >= 5;
    // Integer and fraction are joined so that a carry can run across the point. 9.996 gives "999",
    // which turns into "000" and then "1000", split again into "10" and "00".
    QString all = integerDigits + fractionDigits.left(2);
    if (up) {
        qsizetype i = all.size() - 1;
        while (i >= 0 && all.at(i) == QLatin1Char('9'))
            all[i--] = QLatin1Char('0');
        if (i >= 0)
            all[i] = QChar(QLatin1Char('1').unicode() + all.at(i).digitValue());
        else
            all.prepend(QLatin1Char('1'));
    }
    integerDigits = all.left(all.size() - 2);
    fractionDigits = all.right(2);
}

// The words of one group of 1 to 9999.
QString groupWords(int n)
{
    // A zero inside the group is spoken once: 1005 gives 壹仟零伍 and 1205 gives 壹仟贰佰零伍. Ten without
    // higher digits is 拾, so 15 is 拾伍 but 115 is 壹佰壹拾伍.
    const int d1 = n / 1000, d2 = n / 100 % 10, d3 = n / 10 % 10, d4 = n % 10;
    auto word = [](int d) { return kDigits.mid(d, 1); };
    QString thousands, hundreds, tens, units;
    if (d1 != 0)
        thousands = word(d1) + QStringLiteral("仟");
    if (d2 != 0)
        hundreds = word(d2) + QStringLiteral("佰");
    else if (d1 != 0)
        hundreds = QStringLiteral("零");
    if (d3 != 0)
        tens = (d1 == 0 && d2 == 0 && d3 == 1) ? QStringLiteral("拾") : word(d3) + QStringLiteral("拾");
    else if (d2 != 0)
        tens = QStringLiteral("零");
    if (d4 != 0)
        units = word(d4);
    // Drops a 零 that nothing follows: 1000 is 壹仟 and 1200 is 壹仟贰佰.
    if (d2 == 0 && d3 == 0 && d4 == 0)
        hundreds.clear(), tens.clear(), units.clear();
    else if (d3 == 0 && d4 == 0)
        tens.clear(), units.clear();
    return thousands + hundreds + tens + units;
}

// "零" before a lower group that is not 0 and below 1000, followed by its words.
QString lowerGroup(int n)
{
    if (n == 0)
        return {};
    return (n < 1000 ? QStringLiteral("零") : QString()) + groupWords(n);
}

QString integerWords(const QString& digits)
{
    // Expects digits without leading zeros; only a lone "0" is worded as 零.
    const qsizetype length = digits.size();
    if (digits == QLatin1String("0"))
        return QStringLiteral("零");
    if (length <= 4)
        return groupWords(digits.toInt());
    if (length <= 8) {
        // 100005 splits into 10 and 5 and gives 拾万零伍.
        const int high = digits.left(length - 4).toInt();
        return groupWords(high) + QStringLiteral("万") + lowerGroup(digits.right(4).toInt());
    }
    const QString top = digits.left(length - 8);
    const int mid = digits.mid(length - 8, 4).toInt();
    const int low = digits.right(4).toInt();
    // Everything above the last eight digits is worded by recursion, so the length has no fixed
    // limit.
    QString w = integerWords(top) + QStringLiteral("亿");
    // With an empty middle group 万 is left out. A low group of 1000 or more then needs its 零 here,
    // as in 壹亿零伍仟; a smaller one gets it from lowerGroup().
    if (mid != 0)
        w += lowerGroup(mid) + QStringLiteral("万");
    else if (low >= 1000)
        w += QStringLiteral("零");
    return w + lowerGroup(low);
}

// Yuan, jiao and fen of an amount already to the fen: its integer digits and up to two decimals.
QString moneyWords(QString sign, const QString& integerDigits, QString fractionDigits)
{
    if (fractionDigits.count(QLatin1Char('0')) == fractionDigits.size())
        fractionDigits.clear();
    const QString w = integerWords(integerDigits);
    if (fractionDigits.isEmpty()) {
        // An amount that rounds to nothing is no debt: "负零元整" would be read as a refund.
        if (w == QStringLiteral("零"))
            sign.clear();
        return sign + w + QStringLiteral("元整");
    }
    // A single decimal is jiao, so "5" becomes "50".
    if (fractionDigits.size() == 1)
        fractionDigits += QLatin1Char('0');
    // Without yuan no 零 stands in for missing jiao: 0.05 is 伍分, while 1.05 is 壹元零伍分.
    const bool noYuan = (w == QStringLiteral("零"));
    QString jiao;
    if (fractionDigits.at(0) != QLatin1Char('0'))
        jiao = digitWord(fractionDigits.at(0)) + QStringLiteral("角");
    else if (!noYuan)
        jiao = QStringLiteral("零");
    QString fen;
    if (fractionDigits.at(1) != QLatin1Char('0'))
        fen = digitWord(fractionDigits.at(1)) + QStringLiteral("分");
    if (noYuan)
        return sign + jiao + fen;
    return sign + w + QStringLiteral("元") + jiao + fen;
}

} // namespace

QString AmountToCapitals(int kind, double amount)
{
    // Checked before the amount, so a wrong kind throws even for a non-finite one.
    if (kind != kCapitalsMoney && kind != kCapitalsPlain)
        throw UserError(QStringLiteral("参数错误：选择转换类型参数值错误！"));
    if (!std::isfinite(amount))
        return {};

    QString sign;
    if (amount < 0) {
        sign = QStringLiteral("负");
        amount = -amount;
    }
    QString integerDigits, fractionDigits;
    decimalText(amount, integerDigits, fractionDigits);
    if (kind == kCapitalsMoney) {
        roundToFen(integerDigits, fractionDigits);
        return moneyWords(sign, integerDigits, fractionDigits);
    }
    if (fractionDigits.count(QLatin1Char('0')) == fractionDigits.size())
        fractionDigits.clear();
    const QString w = integerWords(integerDigits);
    if (fractionDigits.isEmpty())
        return sign + w;
    QString fraction;
    // Zeros are read too: 3.05 becomes 叁点零伍.
    for (QChar d : fractionDigits)
        fraction += digitWord(d);
    return sign + w + QStringLiteral("点") + fraction;
}

QString AmountToCapitals(Money amount)
{
    // The sign is taken off first, so division and remainder work on a non-negative number. The
    // fen are padded on the left: 105 fen give "1" and "05", where a bare "5" would be read as
    // five jiao.
    const qint64 fen = amount.abs().fen();
    return moneyWords(amount.isNegative() ? QStringLiteral("负") : QString(), QString::number(fen / 100),
                      QString::number(fen % 100).rightJustified(2, QLatin1Char('0')));
}

} // namespace pelm
