#pragma once
// Choosing a row of a list as a user does (a key given to its window, a click
// on a row in view), and what the screen then shows of the list beside the
// list painted again whole. A change of the current row paints again only the
// rows that changed: a focus mark drawn elsewhere (round the list's inside,
// on its first row) must not stay behind, nor be missing when it comes back.
#include "support/Scorrimento.h"

#include <QAbstractItemView>
#include <QModelIndex>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace testenv {

// The kinds of a first choice: the keys that choose a row, a click on the
// first or on the second row in view.
enum class Scelta { Giu, Su, ClicPrima, ClicSeconda, Inizio, Fine, PaginaSu, PaginaGiu };

inline constexpr Scelta kOgniScelta[] = {Scelta::Giu,    Scelta::Su,   Scelta::ClicPrima, Scelta::ClicSeconda,
                                         Scelta::Inizio, Scelta::Fine, Scelta::PaginaSu,  Scelta::PaginaGiu};

inline void PrintTo(Scelta s, std::ostream *os)
{
    static const char *const nomi[] = {"Down",  "Up",  "a click on the first row", "a click on the second row",
                                       "Home", "End", "Page Up",                  "Page Down"};
    *os << nomi[int(s)];
}

// What the user did with a list before its first choice: nothing, an arrow
// of its bar clicked (down, or sideways), Right, or Right then Left.
enum class Prima { Niente, Barra, BarraDiLato, Destra, DestraSinistra };

inline constexpr Prima kOgniPrima[] = {Prima::Niente, Prima::Barra, Prima::BarraDiLato, Prima::Destra,
                                       Prima::DestraSinistra};

inline void PrintTo(Prima p, std::ostream *os)
{
    static const char *const nomi[] = {"from its top", "after its bar's arrow", "after its sideways bar's arrow",
                                       "after Right", "after Right and Left"};
    *os << nomi[int(p)];
}

// Does `prima` to `lista`, which has the focus, as a user does: whether it
// was done (a bar must move; the test fails when it did not).
inline bool fai(QAbstractItemView *lista, Prima prima)
{
    QWindow *finestra = lista->window()->windowHandle();
    switch (prima) {
    case Prima::Niente:
        return true;
    case Prima::Barra:
    case Prima::BarraDiLato:
        return scorri(lista, prima == Prima::Barra ? Qt::Vertical : Qt::Horizontal, Gesto::Freccia);
    case Prima::Destra:
    case Prima::DestraSinistra:
        QTest::keyClick(finestra, Qt::Key_Right);
        if (prima == Prima::DestraSinistra)
            QTest::keyClick(finestra, Qt::Key_Left);
        dipintoTutto();
        return true;
    }
    return false;
}

// Row `n` (0 the first) of those `lista` shows from its top; invalid when
// it shows fewer.
inline QModelIndex rigaInVista(const QAbstractItemView *lista, int n)
{
    QModelIndex riga = lista->indexAt(QPoint(1, 1));
    for (int i = 0; i < n && riga.isValid(); ++i)
        riga = lista->indexAt(QPoint(1, lista->visualRect(riga).bottom() + 2));
    return riga;
}

// Chooses a row of `lista` by `scelta`, as a user does, and waits for what it
// asked to paint: whether a row is then current (the test fails when not).
inline bool scegli(QAbstractItemView *lista, Scelta scelta)
{
    QWindow *finestra = lista->window()->windowHandle();
    if (scelta == Scelta::ClicPrima || scelta == Scelta::ClicSeconda) {
        const QModelIndex riga = rigaInVista(lista, scelta == Scelta::ClicPrima ? 0 : 1);
        if (!riga.isValid()) {
            ADD_FAILURE() << "no such row in view";
            return false;
        }
        // In the middle of what the list shows of the row.
        QWidget *vista = lista->viewport();
        const QRect mostrata = lista->visualRect(riga) & vista->rect();
        QTest::mouseClick(finestra, Qt::LeftButton, {}, vista->mapTo(lista->window(), mostrata.center()));
    } else {
        static const Qt::Key tasti[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_unknown, Qt::Key_unknown,
                                        Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
        QTest::keyClick(finestra, tasti[int(scelta)]);
    }
    dipintoTutto();
    if (!lista->currentIndex().isValid()) {
        ADD_FAILURE() << "no row chosen";
        return false;
    }
    return true;
}

// From `lista`, which has the focus and no current row, painted whole as it
// stands, the first choice made by `scelta`: how many pixels of its inside
// the screen then shows otherwise than the list painted again whole (-1, and
// the test fails, when the list had no focus or a current row, or no row was
// chosen).
inline int restiDellaScelta(QAbstractItemView *lista, Scelta scelta)
{
    if (!lista->hasFocus() || lista->currentIndex().isValid()) {
        ADD_FAILURE() << "the list has no focus, or has a current row";
        return -1;
    }
    return restiDi(lista, [&] { return scegli(lista, scelta); });
}

// From `lista`, which has the focus and a current row, painted whole as it
// stands, `togli` done (the selection cleared, the list filled anew): how
// many pixels of its inside the screen then shows otherwise than the list
// painted again whole (-1, and the test fails, when the list had no focus or
// no current row before, or still a current row or no focus after).
inline int restiDelTogliere(QAbstractItemView *lista, const std::function<void()> &togli)
{
    if (!lista->hasFocus() || !lista->currentIndex().isValid()) {
        ADD_FAILURE() << "the list has no focus, or no current row";
        return -1;
    }
    return restiDi(lista, [&] {
        togli();
        dipintoTutto();
        if (!lista->hasFocus() || lista->currentIndex().isValid()) {
            ADD_FAILURE() << "the list lost its focus, or kept a current row";
            return false;
        }
        return true;
    });
}

} // namespace testenv
