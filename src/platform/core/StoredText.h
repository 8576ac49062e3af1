#pragma once
// Multi-line texts as the data files store them: a line break (held as "\n"
// while it is typed) is written as CR LF, two characters.
#include <QString>

namespace platform {

// The length of `plain` once each line break is stored as CR LF.
qsizetype storedLength(const QString &plain);
// How many characters at the start of `plain` fit in `limit` characters as
// stored: the longest beginning whose stored length is at most `limit` (a line
// break that would pass it is left out whole). `plain` itself when it fits.
qsizetype fittingLength(const QString &plain, qsizetype limit);

} // namespace platform
