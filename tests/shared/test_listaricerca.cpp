// The list part every search window shares: find as you type selects the
// first line that begins with the text, without regard to case (or none,
// leaving no current line),
// and the tooltip shows the line under the pointer, none below the last
// line, and keeps its text while a button is held.
#include "shared/ListaRicerca.h"

#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <QStringListModel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QStringList kRighe = {QStringLiteral("Bianchi Anna  (Rec. 3)"), QStringLiteral("ROSSI Mario  (Rec. 1)"),
                            QStringLiteral("Rossini Gino  (Rec. 2)"), QStringLiteral("Àlvaro Zé  (Rec. 4)")};

struct Lista {
    QListView view;
    QStringListModel model{kRighe};
    Lista()
    {
        view.setModel(&model);
        view.resize(300, 200);
        view.show();
        view.activateWindow();
    }
};

void muovi(QListView &v, QPoint p, Qt::MouseButtons pulsanti)
{
    QMouseEvent e(QEvent::MouseMove, p, v.viewport()->mapToGlobal(p), Qt::NoButton, pulsanti,
                  Qt::NoModifier);
    shared::suggerimentoRiga(&v, &e);
}

} // namespace

TEST(ListaRicerca, FindAsYouTypeSelectsTheFirstLineOrNone)
{
    Lista l;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&l.view));
    const std::pair<const char *, int> casi[] = {
        {"ros", 1}, {"ROSSIN", 2}, {"b", 0}, {"àl", 3}, {"verdi", -1}, {"Rossi  Mario", -1}, {"", -1},
    };
    for (const auto &[testo, atteso] : casi) {
        EXPECT_EQ(shared::trovaMentreScrivi(&l.view, kRighe, QString::fromUtf8(testo)), atteso) << testo;
        EXPECT_EQ(shared::rigaSelezionata(&l.view), atteso) << testo;
        if (atteso < 0) { // nothing looks chosen
            EXPECT_FALSE(l.view.currentIndex().isValid()) << testo;
        }
    }
}

TEST(ListaRicerca, TooltipIsTheLineUnderThePointer)
{
    Lista l;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&l.view));
    const QPoint seconda = l.view.visualRect(l.model.index(1)).center();
    const QPoint ultima = l.view.visualRect(l.model.index(3)).center();
    const QPoint sotto(ultima.x(), l.view.viewport()->height() - 2);
    muovi(l.view, seconda, Qt::NoButton);
    EXPECT_EQ(l.view.toolTip(), QStringLiteral(" ROSSI Mario  (Rec. 1) "));
    muovi(l.view, ultima, Qt::LeftButton); // a button held: the tooltip stays
    EXPECT_EQ(l.view.toolTip(), QStringLiteral(" ROSSI Mario  (Rec. 1) "));
    muovi(l.view, ultima, Qt::NoButton);
    EXPECT_EQ(l.view.toolTip(), QStringLiteral(" Àlvaro Zé  (Rec. 4) "));
    muovi(l.view, sotto, Qt::NoButton);
    EXPECT_EQ(l.view.toolTip(), QString());
}
