// The customer search's list as a user reads it: its long rows read to
// their end with the horizontal scroll bar and with the keys, the list of the
// next search starting at its left edge, and the focus on a list scrolled
// from its first row framed without tinting the list's yellow, and left
// whole on the screen by every way of scrolling.
#include "customers/ClientiFixture.h"
#include "customers/RicercaClienti.h"
#include "customers/frmScheda.h"
#include "shared/FinestraRicerca.h"
#include "support/Clic.h"
#include "support/RapportoDue.h"
#include "support/RigheLunghe.h"
#include "support/Scelta.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace cc = customers::campo;

class RigheRicercaTest : public testenv::AppTest {
protected:
    customers::frmScheda scheda;
    std::unique_ptr<shared::FinestraRicerca> w;

    void SetUp() override
    {
        for (int i = 0; i < 40; ++i)
            clienti_test::aggiungi(clienti_test::scheda(
                {{cc::Cognome, QStringLiteral("Rossi%1").arg(i, 2, 10, QLatin1Char('0'))},
                 {cc::Nome, QStringLiteral("Gino")},
                 {cc::CodiceCliente, QStringLiteral("C%1").arg(i)},
                 {cc::Cellulare, QStringLiteral("333 1234567")}}));
        // The longest row comes first or second in the surname list; the
        // last is short.
        clienti_test::aggiungi(clienti_test::scheda({{cc::Cognome, QStringLiteral("Rossi00a")},
                                                     {cc::Nome, QStringLiteral("Bartolomeo Maria Giuseppe Antonio")},
                                                     {cc::CodiceCliente, QStringLiteral("C1000")},
                                                     {cc::Cellulare, QStringLiteral("+39 333 1234567 / 0543 123456")}}));
        clienti_test::aggiungi(clienti_test::scheda({{cc::Cognome, QStringLiteral("Rossi99")}}));
        w = std::make_unique<shared::FinestraRicerca>(customers::parametriTrovaCliente(&scheda));
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override { w.reset(); }

    // A search by surname for `chiave`, typed and entered as a user does.
    void cerca(const QString &chiave)
    {
        auto *casella = w->findChild<QLineEdit *>(QStringLiteral("txtFindCog"));
        if (!w->picLista->isHidden()) {
            ASSERT_TRUE(testenv::clicca(w.get(), "cmdIndietro"));
        }
        QTest::mouseClick(casella, Qt::LeftButton);
        casella->selectAll();
        QTest::keyClicks(casella, chiave);
        QTest::keyClick(casella, Qt::Key_Return);
        ASSERT_FALSE(w->picLista->isHidden());
        QCoreApplication::processEvents();
    }
    void primeScelte();
};

TEST_F(RigheRicercaTest, LongRowsAreReadToTheirEndAndANewListStartsAtItsLeftEdge)
{
    QListView *l = w->lstTrovati;
    QScrollBar *barra = l->horizontalScrollBar();
    ASSERT_NO_FATAL_FAILURE(cerca(QStringLiteral("ross")));
    ASSERT_EQ(w->righe().size(), 42);
    const auto [riga, larghezza] = testenv::rigaPiuLarga(l);
    ASSERT_LE(riga, 1);
    ASSERT_TRUE(barra->isVisible());
    EXPECT_EQ(barra->maximum(), larghezza - l->viewport()->width());
    ASSERT_TRUE(testenv::cliccaFrecciaAvanti(barra));
    EXPECT_EQ(barra->value(), l->fontMetrics().averageCharWidth());
    ASSERT_TRUE(testenv::scorriFinoInFondo(barra));
    // The find box takes the focus back: the list shows no focus mark.
    w->txtCerca->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    const int carattere = l->fontMetrics().averageCharWidth();
    const testenv::FineRiga fine = testenv::fineRiga(l, riga, 12 * carattere);
    EXPECT_EQ(fine.mostrata, fine.intera);

    // Another search: its list starts at its left edge and its first row.
    l->verticalScrollBar()->setValue(l->verticalScrollBar()->maximum());
    ASSERT_GT(l->verticalScrollBar()->value(), 0);
    ASSERT_NO_FATAL_FAILURE(cerca(QStringLiteral("rossi")));
    EXPECT_EQ(barra->value(), 0);
    EXPECT_EQ(l->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// The end of the longest row read with the keys: Tab into the list, Right to
// the end of the row, no customer chosen until Down chooses one.
TEST_F(RigheRicercaTest, TheEndOfALongRowIsReachedByKeyboard)
{
    QListView *l = w->lstTrovati;
    ASSERT_NO_FATAL_FAILURE(cerca(QStringLiteral("ross")));
    const auto [riga, larghezza] = testenv::rigaPiuLarga(l);
    ASSERT_LE(riga, 1);
    ASSERT_GT(larghezza, l->viewport()->width());
    for (int i = 0; i < 12 && !l->hasFocus(); ++i)
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(testenv::leggiConITasti(l, riga, w->txtCerca));
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// Scrolled down and sideways by each gesture, with the focus and no row
// chosen, from its first row: the screen shows the list as painted whole.
TEST_F(RigheRicercaTest, TheFocusStaysWholeAsTheListScrolls)
{
    QListView *l = w->lstTrovati;
    ASSERT_NO_FATAL_FAILURE(cerca(QStringLiteral("ross")));
    for (int i = 0; i < 12 && !l->hasFocus(); ++i)
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    for (const Qt::Orientation o : {Qt::Vertical, Qt::Horizontal})
        for (const testenv::Gesto g :
             {testenv::Gesto::Freccia, testenv::Gesto::Pagina, testenv::Gesto::Trascina, testenv::Gesto::Rotella}) {
            SCOPED_TRACE(::testing::PrintToString(g) + (o == Qt::Vertical ? ", down" : ", sideways"));
            l->verticalScrollBar()->setValue(0);
            l->horizontalScrollBar()->setValue(0);
            EXPECT_EQ(testenv::restiDelloScorrimento(l, o, g), 0);
        }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// Tab into the list with no row chosen, the list scrolled from its first row
// by its scroll bar: the focus is a frame, the list stays light yellow.
TEST_F(RigheRicercaTest, TheFocusOnAScrolledListKeepsItsYellow)
{
    QListView *l = w->lstTrovati;
    ASSERT_NO_FATAL_FAILURE(cerca(QStringLiteral("ross")));
    for (int i = 0; i < 12 && !l->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(l->hasFocus());
    ASSERT_TRUE(testenv::cliccaFrecciaAvanti(l->verticalScrollBar()));
    ASSERT_GT(l->verticalScrollBar()->value(), 0);
    ASSERT_TRUE(l->hasFocus());
    ASSERT_FALSE(l->currentIndex().isValid());
    QCoreApplication::processEvents();
    const QImage con = l->viewport()->grab().toImage();
    l->clearFocus();
    QCoreApplication::processEvents();
    const QImage senza = l->viewport()->grab().toImage();
    ASSERT_EQ(con.size(), senza.size());
    const QColor giallo(255, 255, 192);
    // The right half of the rows is empty: the list's own yellow.
    EXPECT_EQ(QColor(con.pixel(con.width() - 10, con.height() / 2)), giallo);
    EXPECT_EQ(QColor(con.pixel(con.width() * 3 / 4, con.height() - 10)), giallo);
    int dentro = 0, bordo = 0;
    for (int y = 0; y < con.height(); ++y)
        for (int x = 0; x < con.width(); ++x)
            if (con.pixel(x, y) != senza.pixel(x, y))
                ++((x < 4 || y < 4 || x >= con.width() - 4 || y >= con.height() - 4) ? bordo : dentro);
    EXPECT_EQ(dentro, 0);
    EXPECT_GT(bordo, con.width());
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// A search's list reached by Tab with no row chosen, from its top, scrolled by
// its bar's arrow (the focus then a frame round its inside) or after Right,
// then a first row chosen by any key or a click: the screen shows the list as
// painted whole, no frame or first row's mark left beside the chosen row.
void RigheRicercaTest::primeScelte()
{
    QListView *l = w->lstTrovati;
    for (const testenv::Prima p : {testenv::Prima::Niente, testenv::Prima::Barra, testenv::Prima::Destra})
        for (const testenv::Scelta s : testenv::kOgniScelta) {
            SCOPED_TRACE(::testing::PrintToString(p) + ", " + ::testing::PrintToString(s));
            ASSERT_NO_FATAL_FAILURE(cerca(QStringLiteral("ross")));
            for (int i = 0; i < 12 && !l->hasFocus(); ++i)
                QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
            ASSERT_TRUE(l->hasFocus());
            ASSERT_FALSE(l->currentIndex().isValid());
            ASSERT_TRUE(testenv::fai(l, p));
            EXPECT_EQ(testenv::restiDellaScelta(l, s), 0);
        }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

TEST_F(RigheRicercaTest, TheFirstChoiceLeavesNoFocusMark) { primeScelte(); }

// Run by the test below in a process of its own, at scale factor 2.
TEST_F(RigheRicercaTest, DISABLED_TheFirstChoiceLeavesNoFocusMarkAtScaleFactorTwo)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    primeScelte();
}

TEST(RigheRicercaARapportoDue, TheFirstChoiceLeavesNoFocusMark)
{
    testenv::eseguiARapportoDue(
        QStringLiteral("RigheRicercaTest.DISABLED_TheFirstChoiceLeavesNoFocusMarkAtScaleFactorTwo"));
}

} // namespace
