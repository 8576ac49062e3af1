#pragma once
#include <QString>

namespace platform {
// The system's decimal and thousands separators, as the desktop shows numbers.
QString systemDecimalSeparator();
QString systemGroupSeparator();

// Makes Qt's own dialogs and menus (file chooser, text boxes' context menu,
// print dialog) speak Italian whatever the desktop's language: installs Qt's
// Italian translation, once. False when the translation is not installed.
bool installItalianTranslation();
} // namespace platform
