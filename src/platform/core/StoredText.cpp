/*
 * Measures text as stored without building the stored form: each "\n" counts as two.
 */
#include "platform/core/StoredText.h"

namespace platform {

qsizetype storedLength(const QString &plain) { return plain.size() + plain.count(QLatin1Char('\n')); }

qsizetype fittingLength(const QString &plain, qsizetype limit)
{
    qsizetype used = 0, keep = 0;
    for (; keep < plain.size(); ++keep) {
        const qsizetype cost = plain.at(keep) == QLatin1Char('\n') ? 2 : 1;
        // "ab\nc" with limit 3: two used, the break would make 4, so 2 is returned.
        if (used + cost > limit)
            break;
        used += cost;
    }
    return keep;
}

} // namespace platform
