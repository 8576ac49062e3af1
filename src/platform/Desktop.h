#pragma once
// What every run of the program sets up once, right after the application
// object exists and before the first window: the program's name for the
// desktop (its window class and its launcher's name) and the icon every window
// carries, Qt's own dialogs and menus in Italian (texts, dates and numbers),
// a style that marks the focused button visibly, the program's own light
// palette, and Enter pressing the focused button in every window.
//
// No display name is set: Qt would append it to every window title, and each
// title is the window's caption exactly.
#include <QIcon>
#include <QPalette>
#include <QString>

namespace platform {

// The window class of every window and the name of the launcher's file
// (kDesktopFileName + ".desktop").
inline constexpr const char *kWindowClass = "Bolmeris";
inline constexpr const char *kDesktopFileName = "bolmeris";

void prepareDesktop(const QIcon &programIcon);

// The program's own light palette, whatever the desktop's: the windows paint
// the white, yellow and grey backgrounds of their design and the text colours
// beside them, and every colour they leave to the palette must read on those
// backgrounds (a dark desktop palette gave white text on white). Texts of
// disabled controls are a grey that still reads on the design's greys (a
// contrast ratio above 3:1 on &HC0C0C0).
QPalette programPalette();

} // namespace platform
