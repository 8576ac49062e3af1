#pragma once
// What every run of the program sets up once, right after the application
// object exists and before the first window: the program's name for the
// desktop (its window class and its launcher's name) and the icon every window
// carries, Qt's own dialogs and menus in Italian (texts, dates and numbers),
// a style that marks the focused button visibly, and Enter pressing the
// focused button in every window.
//
// No display name is set: Qt would append it to every window title, and each
// title is the window's caption exactly.
#include <QIcon>
#include <QString>

namespace platform {

// The window class of every window and the name of the launcher's file
// (kDesktopFileName + ".desktop").
inline constexpr const char *kWindowClass = "Bolmeris";
inline constexpr const char *kDesktopFileName = "bolmeris";

void prepareDesktop(const QIcon &programIcon);

} // namespace platform
