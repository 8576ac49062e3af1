#include "platform/Locale.h"

#include <QLocale>

namespace platform {

QString systemDecimalSeparator() { return QLocale::system().decimalPoint(); }
QString systemGroupSeparator() { return QLocale::system().groupSeparator(); }

bool setSystemSeparators(const QString &, const QString &)
{
    // The desktop has no per-user setting that changes the separators of every
    // program at once.
    return false;
}

} // namespace platform
