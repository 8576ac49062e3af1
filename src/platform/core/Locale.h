#pragma once
#include <QLocale>
#include <QString>

namespace platform {
// The system's decimal and thousands separators, as the desktop shows numbers.
QString systemDecimalSeparator();
QString systemGroupSeparator();

// Makes Qt's own dialogs and menus (file chooser, text boxes' context menu,
// print dialog) speak Italian whatever the desktop's language: installs Qt's
// Italian translation, once, and the program's own Italian for the few texts
// Qt's lacks (the file chooser's "Folder"). False when Qt's translation is not
// installed.
bool installItalianTranslation();

// Run before the application object exists. Qt reads the desktop's locale
// from the environment once, and the file chooser writes its dates in that
// locale, not in the program's default one: this makes that one reading take
// Italian dates, while numbers, messages and the C library keep the
// desktop's own settings.
void readItalianSystemDates();
// The desktop's own date settings, as they were before that reading (the
// window that lets the user check them shows them).
QLocale desktopDates();
} // namespace platform
