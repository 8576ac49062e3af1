#pragma once
#include <QLocale>
#include <QString>

namespace platform {
// The desktop's own decimal separator, as the desktop shows
// numbers (the program's own texts are Italian whatever they are).
QString systemDecimalSeparator();

// Makes Qt's own dialogs and menus (file chooser, text boxes' context menu,
// print dialog) speak Italian whatever the desktop's language: installs Qt's
// Italian translation, once, and the program's own Italian for the few texts
// Qt's lacks (the file chooser's "Folder"). False when Qt's translation is not
// installed.
bool installItalianTranslation();

// Run before the application object exists. Qt reads the desktop's locale
// from the environment once, and the file chooser writes its dates and sizes
// in that locale, not in the program's default one: this makes that one
// reading Italian (dates, numbers, units), while messages, the C library and
// the programs started later keep the desktop's own settings.
void readItalianSystemLocale();
// The desktop's own date and number settings, as they were before that
// reading (the windows that let the user check them show them).
QLocale desktopDates();
QLocale desktopNumbers();
} // namespace platform
