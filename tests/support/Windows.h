#pragma once
// Finding and closing the program's top-level windows in tests.
#include <QApplication>
#include <QWidget>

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

} // namespace testenv
