// A pick list that Tab reaches with no row chosen moves as a Windows list box
// from its caret on the first row: End to the last row, Page Down a page down
// from the first, Home, Page Up, Up and Down (the first Down) to the first
// row. So do a long list, a table's column and a list that stands in for
// Qt's own. Right and Left choose no row: they move the rows sideways by a
// character, where the list scrolls sideways.
#include "platform/LongList.h"
#include "platform/SyncedLists.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList righe(int quante, bool lunghe = false)
{
    QStringList r;
    for (int i = 0; i < quante; ++i)
        // The last row long too: Qt's list takes its rows' width from it.
        r << (lunghe && (i % 3 == 1 || i == quante - 1) ? QStringLiteral("Riga %1 con un testo lungo, più largo della lista stessa").arg(i)
                                   : QStringLiteral("Riga %1").arg(i));
    return r;
}

// A window with a button, then a list of `quante` rows, 150 pixels high,
// shown and active, the focus on the button.
struct Finestra {
    QWidget finestra;
    QPushButton *prima = nullptr;
    QListView *lista = nullptr;
    QStringListModel modello;
    std::unique_ptr<platform::SyncedLists> tabella;

    Finestra(const char *tipo, int quante, bool lunghe = false)
    {
        finestra.resize(300, 200);
        prima = new QPushButton(QStringLiteral("Prima"), &finestra);
        prima->setGeometry(0, 0, 80, 24);
        modello.setStringList(righe(quante, lunghe));
        const QString t = QString::fromLatin1(tipo);
        if (t == QStringLiteral("table")) {
            tabella = std::make_unique<platform::SyncedLists>(
                &finestra, std::vector<platform::SyncedLists::Column>{{QStringLiteral("a"), QString(), 100},
                                                                      {QStringLiteral("b"), QString(), 100}});
            tabella->setGeometry(0, 30, 200, 150);
            tabella->setColumns({righe(quante, lunghe), righe(quante, lunghe)});
            lista = tabella->list(0);
        } else {
            lista = t == QStringLiteral("long") ? new platform::LongList(&finestra) : new platform::PickList(&finestra);
            lista->setModel(&modello);
            lista->setUniformItemSizes(true);
            lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
            lista->setSelectionMode(QAbstractItemView::SingleSelection);
            lista->setGeometry(0, 30, 200, 150);
        }
        finestra.show();
        finestra.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
        prima->setFocus();
    }

    // Tab from the button into the list: no row is chosen.
    void nellaLista()
    {
        QTest::keyClick(finestra.windowHandle(), Qt::Key_Tab);
        ASSERT_TRUE(lista->hasFocus());
        ASSERT_FALSE(lista->currentIndex().isValid());
        ASSERT_TRUE(lista->selectionModel()->selectedIndexes().isEmpty());
    }

    int scelta() const
    {
        const QModelIndexList s = lista->selectionModel()->selectedIndexes();
        return s.isEmpty() ? -1 : s.first().row();
    }
};

TEST(PickList, TheFirstKeyMovesFromTheFirstRowAsInAWindowsListBox)
{
    for (const char *tipo : {"long", "pick", "table"}) {
        for (const int quante : {40, 3}) {
            // Where Page Down goes from the first row, chosen: a page down.
            int paginaGiu = -1;
            {
                Finestra f(tipo, quante);
                ASSERT_NO_FATAL_FAILURE(f.nellaLista());
                QTest::keyClick(f.finestra.windowHandle(), Qt::Key_Home);
                ASSERT_EQ(f.scelta(), 0);
                QTest::keyClick(f.finestra.windowHandle(), Qt::Key_PageDown);
                paginaGiu = f.scelta();
            }
            if (quante == 40) {
                EXPECT_GT(paginaGiu, 3) << tipo;
            } else {
                EXPECT_EQ(paginaGiu, quante - 1) << tipo;
            }
            const struct {
                const char *nome;
                Qt::Key tasto;
                int riga;
            } tasti[] = {
                {"End", Qt::Key_End, quante - 1}, {"Page Down", Qt::Key_PageDown, paginaGiu},
                {"Home", Qt::Key_Home, 0},        {"Page Up", Qt::Key_PageUp, 0},
                {"Down", Qt::Key_Down, 0},        {"Up", Qt::Key_Up, 0},
            };
            for (const auto &k : tasti) {
                SCOPED_TRACE(std::string(tipo) + ", " + std::to_string(quante) + " rows, " + k.nome);
                Finestra f(tipo, quante);
                ASSERT_NO_FATAL_FAILURE(f.nellaLista());
                QTest::keyClick(f.finestra.windowHandle(), k.tasto);
                EXPECT_EQ(f.scelta(), k.riga);
                EXPECT_EQ(f.lista->currentIndex().row(), k.riga);
            }
        }
    }
}

// Right and Left, with no row chosen and with one, move the rows sideways by
// a character where the list scrolls sideways, and nowhere else; they choose
// no row. The other keys go on choosing rows and leave the rows where they
// are sideways.
TEST(PickList, RightAndLeftMoveTheRowsSidewaysAndChooseNoRow)
{
    for (const char *tipo : {"long", "pick", "table"}) {
        SCOPED_TRACE(tipo);
        Finestra f(tipo, 40, true);
        ASSERT_NO_FATAL_FAILURE(f.nellaLista());
        QScrollBar *barra = f.lista->horizontalScrollBar();
        const bool diLato = std::string(tipo) != "table";
        ASSERT_EQ(barra->maximum() > 0, diLato);
        const int carattere = f.lista->fontMetrics().averageCharWidth();
        ASSERT_GE(carattere, 4);
        QWindow *w = f.finestra.windowHandle();
        const struct {
            const char *nome;
            Qt::Key tasto;
            int valore; // where the bar then stands, in characters
            int riga;   // the row chosen
        } passi[] = {
            {"Right", Qt::Key_Right, 1, -1},    {"Right again", Qt::Key_Right, 2, -1},
            {"Left", Qt::Key_Left, 1, -1},      {"Down", Qt::Key_Down, 1, 0},
            {"Right on a row", Qt::Key_Right, 2, 0}, {"Page Down", Qt::Key_PageDown, 2, -2},
            {"End", Qt::Key_End, 2, 39},        {"Left on the last row", Qt::Key_Left, 1, 39},
            {"Home", Qt::Key_Home, 1, 0},       {"Left to the edge", Qt::Key_Left, 0, 0},
            {"Left at the edge", Qt::Key_Left, 0, 0},
        };
        // Qt's list brings the start of the row it chooses into view: only
        // the steps before a row is chosen.
        const size_t fatti = std::string(tipo) == "pick" ? 3 : std::size(passi);
        int riga = -1;
        for (size_t i = 0; i < fatti; ++i) {
            const auto &p = passi[i];
            SCOPED_TRACE(p.nome);
            QTest::keyClick(w, p.tasto);
            EXPECT_TRUE(f.lista->hasFocus());
            EXPECT_EQ(barra->value(), diLato ? p.valore * carattere : 0);
            if (p.riga == -2) {
                EXPECT_GT(f.scelta(), riga);
            } else {
                EXPECT_EQ(f.scelta(), p.riga);
                EXPECT_EQ(f.lista->currentIndex().row(), p.riga);
            }
            riga = f.scelta();
        }
        // To the end of the widest row, and back.
        for (int i = 0; i < 1000 && barra->value() < barra->maximum(); ++i)
            QTest::keyClick(w, Qt::Key_Right);
        EXPECT_EQ(barra->value(), barra->maximum());
        QTest::keyClick(w, Qt::Key_Right);
        EXPECT_EQ(barra->value(), barra->maximum());
        EXPECT_EQ(f.scelta(), riga);
    }
}

} // namespace
