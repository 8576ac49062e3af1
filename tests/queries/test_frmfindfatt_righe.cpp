// The invoice search's list as a user reads and walks it: long rows read to
// their end with the horizontal scroll bar in every mode, and with the keys, the fiscal-code
// mode too, whose last row is short; a list of another mode starting at its
// left edge and its first row; the first key with no row chosen moving from
// the first row as in a Windows list box.
#include "invoices/EditorFixture.h"
#include "queries/FattureFixture.h"
#include "queries/frmFindFatt.h"
#include "support/Clic.h"
#include "support/RigheLunghe.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>

using namespace queries;

namespace {

class RigheFattureTest : public EditorTest {
protected:
    void mostra(frmFindFatt &f)
    {
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
};

// Invoices whose rows are long in every mode, the longest near the top of
// each list, the last row of each a short one.
QList<QByteArray> fattureLunghe()
{
    QList<QByteArray> r;
    r << fatture::fattura("Bianchi", "Anna", "Alfa S.r.l.", "7", "BNCNNA75B41F205X", "100,00");
    r << fatture::fattura("Dell'Acqua Bevilacqua", "Annamaria Immacolata Concetta",
                          "Cooperativa Agricola Società del Mugello a r.l.", "12", "MRAMMC60D41L219K", "123456,78");
    r << fatture::fattura("Rossi", "Mario", "Beta S.n.c.", "3", "RSSMRA80A01H501U", "1234,56");
    r << fatture::fattura("Zo", "Li", "Zeta", "9", "ZOXLII90C41Z404Z", "5,00");
    for (int i = 0; i < 30; ++i)
        r << fatture::fattura(QByteArray("Verdi").append(QByteArray::number(i)).constData(), "Gino", "Delta",
                              QByteArray::number(20 + i).constData(), QByteArray("VRDGNI70A01H")
                                                                           .append(QByteArray::number(100 + i))
                                                                           .append("X")
                                                                           .constData(),
                              "10,00");
    return r;
}

// In each mode the horizontal bar reaches the end of the widest row: its arrow
// moves the rows by about a character, scrolled to its end it shows the
// widest row's last characters, whole; the next mode's list starts at its
// left edge and its first row.
TEST_F(RigheFattureTest, LongRowsAreReadToTheirEndInEveryMode)
{
    ASSERT_TRUE(fatture::scriviArchivio(archive, fattureLunghe()));
    frmFindFatt f(w);
    ASSERT_NO_FATAL_FAILURE(mostra(f));
    QScrollBar *barra = f.List1->horizontalScrollBar();
    const int carattere = f.List1->fontMetrics().averageCharWidth();
    for (const char *modo : {"cmdData", "cmdTotale", "cmdArticolo", "cmdCliente", "cmdData"}) {
        SCOPED_TRACE(modo);
        ASSERT_TRUE(testenv::clicca(&f, modo));
        QCoreApplication::processEvents();
        EXPECT_EQ(barra->value(), 0);
        EXPECT_EQ(f.List1->verticalScrollBar()->value(), 0);
        const auto [riga, larghezza] = testenv::rigaPiuLarga(f.List1);
        ASSERT_GT(riga, 0);
        ASSERT_LT(riga, f.List1->model()->rowCount() - 1);
        ASSERT_GT(larghezza, f.List1->viewport()->width());
        ASSERT_TRUE(barra->isVisible());
        EXPECT_EQ(barra->maximum(), larghezza - f.List1->viewport()->width());
        ASSERT_TRUE(testenv::cliccaFrecciaAvanti(barra));
        EXPECT_EQ(barra->value(), std::min(carattere, barra->maximum()));
        EXPECT_GE(carattere, 4);
        ASSERT_TRUE(testenv::scorriFinoInFondo(barra));
        ASSERT_TRUE(f.List1->viewport()->rect().contains(f.List1->visualRect(f.List1->model()->index(riga, 0)).center()));
        // The find box takes the focus back: the list shows no focus mark.
        f.Text1->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        const testenv::FineRiga fine = testenv::fineRiga(f.List1, riga, 12 * carattere);
        EXPECT_EQ(fine.mostrata, fine.intera);
        // Scrolled, down and sideways, for the next mode.
        f.List1->verticalScrollBar()->setValue(f.List1->verticalScrollBar()->maximum());
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// In a list of each of two modes, reached by Tab with no invoice chosen, the
// end of the widest row is read with the keys.
TEST_F(RigheFattureTest, TheEndOfALongRowIsReachedByKeyboard)
{
    ASSERT_TRUE(fatture::scriviArchivio(archive, fattureLunghe()));
    frmFindFatt f(w);
    ASSERT_NO_FATAL_FAILURE(mostra(f));
    for (const char *modo : {"cmdCliente", "cmdTotale"}) {
        SCOPED_TRACE(modo);
        ASSERT_TRUE(testenv::clicca(&f, modo));
        QCoreApplication::processEvents();
        const auto [riga, larghezza] = testenv::rigaPiuLarga(f.List1);
        ASSERT_GT(larghezza, f.List1->viewport()->width());
        // The focus as Tab gives it (under a window manager the editor
        // below may come forward after the click on the mode).
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.List1->setFocus(Qt::TabFocusReason);
        ASSERT_NO_FATAL_FAILURE(testenv::leggiConITasti(f.List1, riga, f.Text1));
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// The list reached by Tab as the window opens, no invoice chosen: the first
// key moves as in a Windows list box from its caret on the first row.
TEST_F(RigheFattureTest, TheFirstKeyMovesFromTheFirstRow)
{
    ASSERT_TRUE(fatture::scriviArchivio(archive, fattureLunghe()));
    const int ultima = int(fattureLunghe().size()) - 1;
    // Where Page Down goes from the first row chosen.
    int paginaGiu = -1;
    const auto nellaLista = [this](frmFindFatt &f) {
        ASSERT_NO_FATAL_FAILURE(mostra(f));
        f.Text1->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 8 && !f.List1->hasFocus(); ++i)
            QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
        ASSERT_TRUE(f.List1->hasFocus());
        ASSERT_FALSE(f.List1->currentIndex().isValid());
    };
    const auto scelta = [](frmFindFatt &f) {
        const QModelIndexList s = f.List1->selectionModel()->selectedIndexes();
        return s.isEmpty() ? -1 : s.first().row();
    };
    {
        frmFindFatt f(w);
        ASSERT_NO_FATAL_FAILURE(nellaLista(f));
        QTest::keyClick(f.windowHandle(), Qt::Key_Home);
        ASSERT_EQ(scelta(f), 0);
        QTest::keyClick(f.windowHandle(), Qt::Key_PageDown);
        paginaGiu = scelta(f);
        ASSERT_GT(paginaGiu, 3);
    }
    const struct {
        Qt::Key tasto;
        int riga;
    } tasti[] = {{Qt::Key_End, ultima}, {Qt::Key_PageDown, paginaGiu}, {Qt::Key_Home, 0},
                 {Qt::Key_PageUp, 0},   {Qt::Key_Up, 0},               {Qt::Key_Down, 0}};
    for (const auto &k : tasti) {
        SCOPED_TRACE(int(k.tasto));
        frmFindFatt f(w);
        ASSERT_NO_FATAL_FAILURE(nellaLista(f));
        QTest::keyClick(f.windowHandle(), k.tasto);
        EXPECT_EQ(scelta(f), k.riga);
        EXPECT_TRUE(f.lblClick->isVisible());
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

} // namespace
