#pragma once
// Ends the application right after a window is first exposed (shown on the
// screen and painted): the start-up benchmarks stop there.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace bench {

class PrimaEsposizione : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // Quit is queued: the window paints what the exposure asks for first.
        if (e->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        return false;
    }
};

// `window` must be shown.
inline void fermaAllaPrimaEsposizione(QWidget *window)
{
    window->windowHandle()->installEventFilter(new PrimaEsposizione(window));
}

} // namespace bench
