#pragma once
// What every run of the program sets up once, right after the application
// object exists and before the first window: the program's name for the
// desktop (its window class and its launcher's name) and the icon every window
// carries, Qt's own dialogs and menus in Italian (texts, dates and numbers),
// a style that marks the focused button, scroll bar and list row visibly, the
// program's own light palette, Enter pressing the focused button in every
// window, and the arrows of drop-down lists and option buttons as on the
// desktop the program was designed for.
//
// No display name is set: Qt would append it to every window title, and each
// title is the window's caption exactly.
#include <QIcon>
#include <QString>

#include <thread>

namespace platform {

// The window class of every window and the name of the launcher's file
// (kDesktopFileName + ".desktop").
inline constexpr const char *kWindowClass = "Bolmeris";
inline constexpr const char *kDesktopFileName = "bolmeris";

void prepareDesktop(const QIcon &programIcon);

// Made right after the application object, before the program's own start-up
// work: the desktop's font configuration (fontconfig's files and its list of
// installed fonts, which the first text of any window needs) is read on a
// helper thread, while Qt reaches the desktop's accessibility service here, a
// wait on the session bus it would otherwise make inside the first window.
// finish() before the first window; the destructor waits as well, so a
// start-up that ends early leaves no thread running.
class StartAhead {
public:
    StartAhead();
    ~StartAhead();
    StartAhead(const StartAhead &) = delete;
    StartAhead &operator=(const StartAhead &) = delete;
    void finish();

private:
    std::thread m_fonts;
};

} // namespace platform
