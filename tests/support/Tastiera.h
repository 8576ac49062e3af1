#pragma once
// Walking a window with the keyboard in tests, and leaving the screen clear.
#include <QApplication>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>

#include "support/Windows.h"

namespace testenv {

// Closes and deletes every top-level window a test left (closing a summary
// brings its menu back, for one), so the next test starts on a clear screen.
class SchermoPulito {
public:
    SchermoPulito()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            m_prima.append(w);
    }
    ~SchermoPulito()
    {
        for (int giro = 0; giro < 3; ++giro)
            testenv::closeAllWindows();
        QList<QPointer<QWidget>> nuove;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!m_prima.contains(w))
                nuove.append(w);
        for (const QPointer<QWidget> &w : nuove)
            delete w.data(); // a window deleted with its owner is null by now
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    QList<QPointer<QWidget>> m_prima;
};

// The controls Tab visits from the one with the focus, once round the window.
// `aOgniPasso`, when given, sees each step: the control left, the one reached.
inline QList<QWidget *> giroTab(QWidget *window,
                                const std::function<void(QWidget *, QWidget *)> &aOgniPasso = {})
{
    QList<QWidget *> visti;
    QWidget *start = QApplication::focusWidget();
    if (!start)
        return visti;
    visti.append(start);
    for (int n = 0; n < 400; ++n) {
        QWidget *prima = QApplication::focusWidget();
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        if (QApplication::focusWidget() == prima) // a multi-line box keeps Tab
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
        QWidget *ora = QApplication::focusWidget();
        if (aOgniPasso && ora != prima)
            aOgniPasso(prima, ora);
        if (!ora || ora == prima || ora == start)
            break;
        visti.append(ora);
    }
    return visti;
}

// How many pixels of `lista`, which has the focus, are drawn otherwise than
// without it (its focus mark). The focus goes back to it as Tab gives it.
inline int pixelDelFuoco(QWidget *lista)
{
    const QImage con = lista->grab().toImage();
    lista->clearFocus();
    const QImage senza = lista->grab().toImage();
    lista->setFocus(Qt::TabFocusReason);
    if (con.size() != senza.size())
        return con.width() * con.height();
    int diversi = 0;
    for (int y = 0; y < con.height(); ++y)
        for (int x = 0; x < con.width(); ++x)
            diversi += con.pixel(x, y) != senza.pixel(x, y);
    return diversi;
}

// The object names of `ws`, in order.
inline QStringList nomi(const QList<QWidget *> &ws)
{
    QStringList out;
    for (QWidget *w : ws)
        out << w->objectName();
    return out;
}

} // namespace testenv
