#pragma once
// The one way the program shows a window of its own that stays beside the
// others (not modal): the log-in, the main menu, an area's window, a menu of
// lists. A modal window goes through platform::execModal (Dialogs.h). The
// tests tell a window shown here from any other window shown, which nobody
// meant to open.
class QWidget;

namespace platform {

enum class WindowSize { AsDesigned, Maximized };

// Shows `window` (a top-level window) at its design's size or maximized.
void showWindow(QWidget *window, WindowSize size = WindowSize::AsDesigned);

// The window showWindow is showing at this instant, nullptr outside it: the
// tests' watch over the windows shown asks it.
QWidget *windowBeingShown();

} // namespace platform
