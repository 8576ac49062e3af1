#pragma once
// Scrolling a list as a user does (an arrow of its scroll bar clicked, a click
// on the bar's groove, its slider dragged, the wheel turned over the list),
// the events given to the window as the system hands them on; and what the
// screen then shows of the list, beside the list painted again whole.
//
// The screen's pixels are the window's as they stand: a scroll moves pixels
// already painted and paints only what comes into view, and that is what a
// user sees. A widget's own grab() paints it again whole and would hide
// whatever the scroll left behind.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace testenv {

// Where the part `parte` of `bar` lies, in the bar's pixels.
inline QRect parteDellaBarra(const QScrollBar *bar, QStyle::SubControl parte)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, parte, bar);
}

// The events given and the paints they asked for, done: a widget asks to be
// painted by an event posted to its window.
inline void dipintoTutto()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

enum class Gesto { Freccia, Pagina, Trascina, Rotella };

inline void PrintTo(Gesto g, std::ostream *os)
{
    static const char *const nomi[] = {"the bar's arrow", "a click on the groove", "the slider dragged",
                                       "the wheel"};
    *os << nomi[int(g)];
}

// Scrolls `area` on (down, or right) by `gesto` on its bar of orientation
// `o`: the mouse's events given to the window at the screen's places. The
// bar must move: false, and the test fails, when it did not.
inline bool scorri(QAbstractScrollArea *area, Qt::Orientation o, Gesto gesto)
{
    QScrollBar *barra = o == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
    QWindow *finestra = area->window()->windowHandle();
    const int prima = barra->value();
    const auto nellaFinestra = [&](const QWidget *w, QPoint p) { return w->mapTo(w->window(), p); };
    switch (gesto) {
    case Gesto::Freccia:
    case Gesto::Pagina: {
        const QRect r = parteDellaBarra(
            barra, gesto == Gesto::Freccia ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarAddPage);
        if (r.isEmpty() || !barra->isVisible()) {
            ADD_FAILURE() << "no place to click on the bar";
            return false;
        }
        const QPoint p = nellaFinestra(barra, r.center());
        QTest::mousePress(finestra, Qt::LeftButton, {}, p);
        QTest::mouseRelease(finestra, Qt::LeftButton, {}, p);
        break;
    }
    case Gesto::Trascina: {
        const QRect r = parteDellaBarra(barra, QStyle::SC_ScrollBarSlider);
        if (r.isEmpty() || !barra->isVisible()) {
            ADD_FAILURE() << "no slider to drag";
            return false;
        }
        const QPoint da = nellaFinestra(barra, r.center());
        // A few pixels a move: the rows move by less than a page, which a
        // list paints whole.
        const QPoint passo = o == Qt::Horizontal ? QPoint(3, 0) : QPoint(0, 3);
        QTest::mousePress(finestra, Qt::LeftButton, {}, da);
        for (int i = 1; i <= 3; ++i) {
            QTest::mouseMove(finestra, da + i * passo);
            dipintoTutto();
        }
        QTest::mouseRelease(finestra, Qt::LeftButton, {}, da + 3 * passo);
        break;
    }
    case Gesto::Rotella: {
        const QWidget *vista = area->viewport();
        const QPoint p = nellaFinestra(vista, vista->rect().center());
        const QPoint angolo = o == Qt::Horizontal ? QPoint(-120, 0) : QPoint(0, -120);
        // To the window, which hands it to the widget under the mouse.
        QWheelEvent rotella(p, finestra->mapToGlobal(p), QPoint(), angolo, Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(finestra, &rotella);
        break;
    }
    }
    dipintoTutto();
    if (barra->value() == prima) {
        ADD_FAILURE() << "the list did not scroll";
        return false;
    }
    return true;
}

// What the screen shows of `w` now, as it stands.
inline QImage sulloSchermo(QWidget *w)
{
    const QPoint g = w->mapToGlobal(QPoint(0, 0));
    return w->screen()->grabWindow(0, g.x(), g.y(), w->width(), w->height()).toImage();
}

// What the screen shows of `w` once `w` is painted again whole.
inline QImage dipintoIntero(QWidget *w)
{
    w->repaint();
    dipintoTutto();
    return sulloSchermo(w);
}

// How many pixels of `a` and `b`, of one size, differ (all of them when their
// sizes differ).
inline int pixelDiversi(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c)
            n += x.pixel(c, r) != y.pixel(c, r);
    return n;
}

// From `lista` painted whole as it stands, `azione` done and what it asked
// for painted: how many pixels of the list's inside the screen then shows
// otherwise than the list painted again whole (-1, and the test fails, when
// the action says it failed or nothing of the list is on the screen).
inline int restiDi(QAbstractItemView *lista, const std::function<bool()> &azione)
{
    QWidget *vista = lista->viewport();
    dipintoIntero(vista);
    if (!azione())
        return -1;
    dipintoTutto();
    const QImage schermo = sulloSchermo(vista);
    const QImage intero = dipintoIntero(vista);
    if (intero.isNull()) {
        ADD_FAILURE() << "nothing of the list on the screen";
        return -1;
    }
    return pixelDiversi(schermo, intero);
}

// Scrolls `lista`, which has the focus and no current row, by `gesto` as
// scorri() does (a click on a list's scroll bar gives the list the focus), from where it stands painted whole: how many of its pixels
// the screen then shows otherwise than the list painted again whole (-1, and
// the test fails, when it did not scroll, or the scroll took its focus or
// made a row current).
inline int restiDelloScorrimento(QAbstractItemView *lista, Qt::Orientation o, Gesto gesto)
{
    if (!lista->hasFocus() || lista->currentIndex().isValid()) {
        ADD_FAILURE() << "the list has no focus, or has a current row";
        return -1;
    }
    return restiDi(lista, [&] {
        if (!scorri(lista, o, gesto))
            return false;
        if (!lista->hasFocus() || lista->currentIndex().isValid()) {
            ADD_FAILURE() << "the scroll took the focus or made a row current";
            return false;
        }
        return true;
    });
}

} // namespace testenv
