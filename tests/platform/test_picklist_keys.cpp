// A pick list that Tab reaches with no row chosen moves as a Windows list box
// from its caret on the first row: End to the last row, Page Down a page down
// from the first, Home, Page Up, Up and Down (the first Down) to the first
// row. So do a long list, a table's column and a list that stands in for
// Qt's own.
#include "platform/LongList.h"
#include "platform/SyncedLists.h"

#include <QApplication>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList righe(int quante)
{
    QStringList r;
    for (int i = 0; i < quante; ++i)
        r << QStringLiteral("Riga %1").arg(i);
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

    Finestra(const char *tipo, int quante)
    {
        finestra.resize(300, 200);
        prima = new QPushButton(QStringLiteral("Prima"), &finestra);
        prima->setGeometry(0, 0, 80, 24);
        modello.setStringList(righe(quante));
        const QString t = QString::fromLatin1(tipo);
        if (t == QStringLiteral("table")) {
            tabella = std::make_unique<platform::SyncedLists>(
                &finestra, std::vector<platform::SyncedLists::Column>{{QStringLiteral("a"), QString(), 100},
                                                                      {QStringLiteral("b"), QString(), 100}});
            tabella->setGeometry(0, 30, 200, 150);
            tabella->setColumns({righe(quante), righe(quante)});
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

} // namespace
