/*
 * Turns typed text into an int after trimming, giving nothing when toInt fails, and words the
 * refusal for such text.
 */
#include "WholeNumber.h"

namespace pelm {

std::optional<int> parseWholeNumber(const QString& typed)
{
    bool ok = false;
    const int n = typed.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

Refusal notAWholeNumber(const QString& typed, const QString& focus)
{
    return Refusal{QStringLiteral("“%1”不是有效的整数！").arg(typed.trimmed()), Icon::Error, focus, {}};
}

} // namespace pelm
