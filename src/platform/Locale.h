#pragma once
#include <QString>

namespace platform {
// The system's decimal and thousands separators, as the desktop shows numbers.
QString systemDecimalSeparator();
QString systemGroupSeparator();
// Changes the separators for the whole desktop. Not possible on this system:
// always false.
bool setSystemSeparators(const QString &decimal, const QString &group);
} // namespace platform
