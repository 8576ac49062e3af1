#pragma once
// Finding, showing and closing the program's top-level windows in tests.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace testenv {

template <typename T>
T *visibleWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Closes every top-level window and deletes the ones that asked for it.
inline void closeAllWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows w and waits until it is the active window, as a window the user
// works in is: only then do focus and typing reach it.
template <typename W>
void showActive(W &w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Deletes every top-level window of class T (the main menus that closing a
// window opened); returns how many there were.
template <typename T>
int deleteWindows()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<T *>(w)) {
            delete w;
            ++n;
        }
    return n;
}

} // namespace testenv
