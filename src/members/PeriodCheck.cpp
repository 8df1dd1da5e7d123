/*
 * Tests two typed dates in order and returns the first refusal, or nullopt when both can be read.
 */
#include "PeriodCheck.h"

#include "Values.h"

namespace pelm {

Check CheckStatisticsPeriod(const QString& firstText, const QString& lastText, const QString& firstEdit,
                            const QString& lastEdit)
{
    const std::pair<const QString&, const QString&> fields[2] = {{firstText, firstEdit}, {lastText, lastEdit}};
    for (const auto& [text, edit] : fields) {
        // Tested before parsing so that a blank field gets its own message; with both fields
        // blank, the first one is named.
        if (text.trimmed().isEmpty())
            return Refusal{QStringLiteral("统计日期不能为空！"), Icon::Error, edit, {}};
        if (!parseDateText(text).isValid())
            return Refusal{QStringLiteral("统计日期不是有效的日期！"), Icon::Error, edit, {}};
    }
    return std::nullopt;
}

} // namespace pelm
