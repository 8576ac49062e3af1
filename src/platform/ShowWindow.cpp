#include "platform/ShowWindow.h"

#include <QWidget>
#include <utility>

namespace platform {

namespace {
QWidget *g_shown = nullptr;
} // namespace

void showWindow(QWidget *window, WindowSize size)
{
    // A window whose showing shows another gets its own mark back after.
    QWidget *const outer = std::exchange(g_shown, window);
    if (size == WindowSize::Maximized)
        window->showMaximized();
    else
        window->show();
    g_shown = outer;
}

QWidget *windowBeingShown() { return g_shown; }

} // namespace platform
