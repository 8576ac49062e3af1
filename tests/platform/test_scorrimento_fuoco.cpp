// A focused list with no row chosen marks the focus on its first row, or
// round its inside once that row is out of view. Scrolled by its scroll bar
// (an arrow, a click on the groove, the slider dragged) or the wheel, down and
// sideways, from its top and from further down, the screen shows it as the
// list painted again whole: no mark is left where the scroll took it. A long
// list that scrolls sideways (a search's), Qt's list beside it and a table's
// column (an article list's) alike.
//
// Its first row then chosen by any key or a click, from its top, after a
// scroll by its bars or after Right and Left, the screen shows it as painted
// whole too: the mark does not stay beside the chosen row. Nor does a chosen
// row's mark stay once the selection is cleared or the list filled anew, the
// focus mark back. At scale factors 1 and 2.
#include "platform/LongList.h"
#include "platform/SyncedLists.h"
#include "support/RapportoDue.h"
#include "support/Scelta.h"

#include <QApplication>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using testenv::Gesto;

QStringList righe(int quante)
{
    QStringList r;
    for (int i = 0; i < quante; ++i)
        // Every third row wider than the list: the list scrolls sideways.
        // The last row long too: Qt's list takes its rows' width from it.
        r << (i % 3 == 1 || i == quante - 1 ? QStringLiteral("Riga %1 con un testo lungo, più largo della lista stessa").arg(i)
                         : QStringLiteral("Riga %1").arg(i));
    return r;
}

enum class Tipo { Lunga, Qt, Colonna };

const char *nome(Tipo t)
{
    static const char *const nomi[] = {"long list", "Qt's list", "table column"};
    return nomi[int(t)];
}

// A window with a button and a list of 300 rows in the light yellow of the
// searches, shown and active, the focus taken by Tab from the button (a
// table's last column reached by Tab twice).
struct Banco {
    QWidget finestra;
    QStringListModel modello;
    std::unique_ptr<platform::SyncedLists> tabella;
    QListView *lista = nullptr;

    explicit Banco(Tipo tipo)
    {
        finestra.resize(320, 240);
        auto *prima = new QPushButton(QStringLiteral("Prima"), &finestra);
        prima->setGeometry(0, 0, 80, 24);
        if (tipo == Tipo::Colonna) {
            tabella = std::make_unique<platform::SyncedLists>(
                &finestra, std::vector<platform::SyncedLists::Column>{{QStringLiteral("a"), QString(), 120},
                                                                      {QStringLiteral("b"), QString(), 120}});
            tabella->setGeometry(10, 30, 260, 190);
            tabella->setColumns({righe(300), righe(300)});
            // The last column, which carries the table's scroll bar: a click
            // on the bar gives it the focus.
            lista = tabella->list(1);
        } else {
            modello.setStringList(righe(300));
            lista = tipo == Tipo::Lunga ? new platform::LongList(&finestra) : new platform::PickList(&finestra);
            lista->setModel(&modello);
            lista->setUniformItemSizes(true);
            lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
            lista->setSelectionMode(QAbstractItemView::SingleSelection);
            lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            lista->setGeometry(10, 30, 260, 190);
        }
        QPalette p = lista->palette();
        p.setColor(QPalette::Base, QColor(255, 255, 192));
        lista->setPalette(p);
        finestra.show();
        finestra.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
        prima->setFocus();
        for (int i = 0; i < 3 && !lista->hasFocus(); ++i)
            QTest::keyClick(finestra.windowHandle(), Qt::Key_Tab);
    }
};

struct Caso {
    Tipo tipo;
    Qt::Orientation verso;
    Gesto gesto;
    int daRiga; // the row at the top before the scroll
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << nome(c.tipo) << ", " << (c.verso == Qt::Vertical ? "down" : "sideways") << " by ";
    testenv::PrintTo(c.gesto, os);
    *os << " from row " << c.daRiga;
}

class FocoScorrendo : public ::testing::TestWithParam<Caso> {};

TEST_P(FocoScorrendo, TheScreenShowsTheListAsPaintedWhole)
{
    const Caso &c = GetParam();
    Banco b(c.tipo);
    QListView *l = b.lista;
    ASSERT_TRUE(l->hasFocus());
    ASSERT_FALSE(l->currentIndex().isValid());
    l->verticalScrollBar()->setValue(c.daRiga);
    EXPECT_EQ(testenv::restiDelloScorrimento(l, c.verso, c.gesto), 0);
}

std::vector<Caso> casi()
{
    std::vector<Caso> v;
    for (const Tipo t : {Tipo::Lunga, Tipo::Qt, Tipo::Colonna})
        for (const Qt::Orientation o : {Qt::Vertical, Qt::Horizontal}) {
            if (t == Tipo::Colonna && o == Qt::Horizontal)
                continue; // a table's column cuts its texts, never scrolls them
            for (const Gesto g : {Gesto::Freccia, Gesto::Pagina, Gesto::Trascina, Gesto::Rotella})
                for (const int da : {0, 40})
                    v.push_back({t, o, g, da});
        }
    return v;
}

INSTANTIATE_TEST_SUITE_P(Liste, FocoScorrendo, ::testing::ValuesIn(casi()));

// ------------------------------------------------------------ the first choice

using testenv::Prima;
using testenv::Scelta;

struct CasoScelta {
    Tipo tipo;
    Prima prima;
    Scelta scelta;
};

void PrintTo(const CasoScelta &c, std::ostream *os)
{
    *os << nome(c.tipo) << ", ";
    testenv::PrintTo(c.prima, os);
    *os << ", ";
    testenv::PrintTo(c.scelta, os);
}

// The list of a new window, `prima` done, then its first row chosen as
// `c.scelta` says: the screen shows it as painted whole.
void primaScelta(const CasoScelta &c)
{
    Banco b(c.tipo);
    ASSERT_TRUE(b.lista->hasFocus());
    ASSERT_TRUE(testenv::fai(b.lista, c.prima));
    ASSERT_FALSE(b.lista->currentIndex().isValid());
    EXPECT_EQ(testenv::restiDellaScelta(b.lista, c.scelta), 0);
}

std::vector<CasoScelta> casiScelta()
{
    std::vector<CasoScelta> v;
    for (const Tipo t : {Tipo::Lunga, Tipo::Qt, Tipo::Colonna})
        for (const Prima p : testenv::kOgniPrima) {
            // A table's column never scrolls sideways.
            if (t == Tipo::Colonna && p != Prima::Niente && p != Prima::Barra)
                continue;
            for (const Scelta s : testenv::kOgniScelta)
                v.push_back({t, p, s});
        }
    return v;
}

class FocoPrimaScelta : public ::testing::TestWithParam<CasoScelta> {};

TEST_P(FocoPrimaScelta, TheScreenShowsTheListAsPaintedWhole) { primaScelta(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Liste, FocoPrimaScelta, ::testing::ValuesIn(casiScelta()));

// How the current row goes away.
enum class Via { Svuotata, Riempita };

struct CasoTolto {
    Tipo tipo;
    bool scorsa; // the list scrolled by its bar's arrow first: the focus mark comes back as a frame
    Via via;
};

void PrintTo(const CasoTolto &c, std::ostream *os)
{
    *os << nome(c.tipo) << (c.scorsa ? ", scrolled" : ", at its top")
        << (c.via == Via::Svuotata ? ", the selection cleared" : ", filled anew");
}

// A row chosen by a click on the second row in view, then the selection
// cleared or the list filled anew with the list's focus kept: the screen
// shows the list as painted whole, the chosen row's mark gone, the focus
// mark back.
void rigaTolta(const CasoTolto &c)
{
    Banco b(c.tipo);
    ASSERT_TRUE(b.lista->hasFocus());
    if (c.scorsa) {
        ASSERT_TRUE(testenv::fai(b.lista, Prima::Barra));
    }
    ASSERT_TRUE(testenv::scegli(b.lista, Scelta::ClicSeconda));
    const auto togli = [&] {
        if (c.via == Via::Svuotata && b.tabella)
            b.tabella->setCurrentRow(-1);
        else if (c.via == Via::Svuotata)
            b.lista->selectionModel()->clear();
        else if (b.tabella)
            b.tabella->setColumns({righe(300), righe(300)});
        else
            b.modello.setStringList(righe(300));
    };
    EXPECT_EQ(testenv::restiDelTogliere(b.lista, togli), 0);
}

std::vector<CasoTolto> casiTolti()
{
    std::vector<CasoTolto> v;
    for (const Tipo t : {Tipo::Lunga, Tipo::Qt, Tipo::Colonna})
        for (const bool scorsa : {false, true})
            for (const Via via : {Via::Svuotata, Via::Riempita})
                v.push_back({t, scorsa, via});
    return v;
}

class FocoRigaTolta : public ::testing::TestWithParam<CasoTolto> {};

TEST_P(FocoRigaTolta, TheScreenShowsTheListAsPaintedWhole) { rigaTolta(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Liste, FocoRigaTolta, ::testing::ValuesIn(casiTolti()));

// Run by the test below in a process of its own, at scale factor 2.
TEST(FocoARapportoDue, DISABLED_EveryFirstChoiceAndEveryRowTakenAway)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    for (const CasoScelta &c : casiScelta()) {
        SCOPED_TRACE(::testing::PrintToString(c));
        primaScelta(c);
    }
    for (const CasoTolto &c : casiTolti()) {
        SCOPED_TRACE(::testing::PrintToString(c));
        rigaTolta(c);
    }
}

TEST(FocoARapportoDue, TheScreenShowsEachListAsPaintedWhole)
{
    testenv::eseguiARapportoDue(QStringLiteral("FocoARapportoDue.DISABLED_EveryFirstChoiceAndEveryRowTakenAway"));
}

} // namespace
