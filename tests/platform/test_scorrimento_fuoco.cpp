// A focused list with no row chosen marks the focus on its first row, or
// round its inside once that row is out of view. Scrolled by its scroll bar
// (an arrow, a click on the groove, the slider dragged) or the wheel, down and
// sideways, from its top and from further down, the screen shows it as the
// list painted again whole: no mark is left where the scroll took it. A long
// list that scrolls sideways (a search's), Qt's list beside it and a table's
// column (an article list's) alike.
#include "platform/LongList.h"
#include "platform/SyncedLists.h"
#include "support/Scorrimento.h"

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
    static const char *const tipi[] = {"long list", "Qt's list", "table column"};
    *os << tipi[int(c.tipo)] << ", " << (c.verso == Qt::Vertical ? "down" : "sideways") << " by ";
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

} // namespace
