// The inventory and price-list windows on a small article file: rows, count,
// caption and total of each window, synchronisation, removal from the view
// only, the tooltip, the printout read back from PDF, and the opening through
// the menus' entry point.
#include "ElenchiFixture.h"
#include "articles/ElenchiArticoli.h"
#include "articles/FinestraElenco.h"
#include "articles/MenuElenchi.h"
#include "articles/frmMag.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "platform/RecordingSurface.h"
#include "platform/SyncedLists.h"
#include "printing/RigheAColonne.h"
#include "shared/core/Ricerca.h"
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"
#include "support/Scorrimento.h"
#include "support/Tastiera.h"
#include "support/Windows.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace articles;
using namespace articoli_test;

namespace {

class ElenchiTest : public testenv::AppTest {
protected:
    void SetUp() override { scriviMagazzinoElenchi(); }
    // Shown and active as a user opens it, its first events processed.
    static bool apriComeUnUtente(QWidget &w)
    {
        w.show();
        w.activateWindow();
        const bool attiva = QTest::qWaitForWindowActive(&w);
        QCoreApplication::processEvents();
        return attiva;
    }
    // From `da`, Tab until `a` has the focus.
    static bool tabulaFino(QWidget *da, QWidget *a)
    {
        da->setFocus();
        for (int i = 0; i < 12 && !a->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return a->hasFocus();
    }
    static int messaggiTotale(const testenv::Hooks &h)
    {
        int n = 0;
        for (const auto &m : h.messages)
            n += m.text == QStringLiteral("Impossibile effettuare il totale.") &&
                 m.title == QStringLiteral("Attenzione: Importi non validi") &&
                 m.icon == platform::Icon::Information;
        return n;
    }
};

TEST_F(ElenchiTest, EachWindowRowsCountCaptionAndTotal)
{
    struct Caso {
        Elenco elenco;
        std::optional<QString> tipo;
        const char *nome, *didascalia;
        QStringList codici;
        const char *totale; // nullptr: the total fails; "-": none in this window
    };
    const QStringList tutti{"A01", "A02", "A03", "A04", "A05", "A06", "A07", "A08", "A09"};
    const Caso casi[] = {
        {Elenco::Inventario, std::nullopt, "frmInventa", "Inventario completo", tutti, nullptr},
        {Elenco::Inventario, QStringLiteral("vini"), "frmParziale",
         "Inventario parziale - Tipologia selezionata: vini", {"A01", "A02", "A03"}, "38,25"},
        {Elenco::Inventario, QStringLiteral("Birre"), "frmParziale",
         "Inventario parziale - Tipologia selezionata: Birre", {"A08", "A09"}, "1,00"},
        {Elenco::Inventario, QStringLiteral("Liquori"), "frmParziale",
         "Inventario parziale - Tipologia selezionata: Liquori", {"A06"}, nullptr},
        {Elenco::Inventario, QString(), "frmParziale", "Inventario parziale - Tipologia selezionata: ",
         {"A05"}, nullptr},
        {Elenco::Inventario, QStringLiteral("Nessuno"), "frmParziale",
         "Inventario parziale - Tipologia selezionata: Nessuno", {}, "0,00"},
        {Elenco::Listino, std::nullopt, "frmListinoCompleto", "Listino prezzi completo", tutti, "-"},
        {Elenco::Listino, QStringLiteral("VINI"), "frmListinoParziale",
         "Listino prezzi parziale - Tipologia selezionata: VINI", {"A01", "A02", "A03"}, "-"},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.didascalia);
        hooks.messages.clear();
        FinestraElenco w(k.elenco, k.tipo);
        // Opened as a user sees it: the focus lands in a list, which selects nothing.
        ASSERT_TRUE(apriComeUnUtente(w));
        EXPECT_TRUE(hooks.messages.empty());
        EXPECT_EQ(w.liste->currentRow(), -1);
        if (w.lblTotVal) {
            EXPECT_TRUE(w.lblTotVal->text().isEmpty());
        }
        EXPECT_EQ(w.objectName(), QString::fromLatin1(k.nome));
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(k.didascalia));
        EXPECT_EQ(w.liste->column(0), k.codici);
        EXPECT_EQ(w.lblTrovati->text(), testoConteggio(int(k.codici.size())));
        EXPECT_FALSE(w.lblTrovati->isHidden());
        EXPECT_FALSE(w.cmdElimina->isEnabled());
        EXPECT_TRUE(w.cmdStampa->isEnabled());
        if (k.totale && QByteArray(k.totale) == "-") {
            EXPECT_EQ(w.cmdTotale, nullptr);
            EXPECT_EQ(w.lblTotVal, nullptr);
            continue;
        }
        ASSERT_NE(w.cmdTotale, nullptr);
        hooks.answer(platform::Answer::Ok, k.totale ? 0 : 1);
        EXPECT_TRUE(testenv::clicca(&w, QStringLiteral("cmdTotale")));
        EXPECT_EQ(hooks.pending(), 0u);
        EXPECT_EQ(w.lblTotVal->text(), k.totale ? QString::fromLatin1(k.totale) : QString());
        EXPECT_EQ(messaggiTotale(hooks), k.totale ? 0 : 1);
    }
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(ElenchiTest, AClickAlignsTheListsAndTotalsOncePerList)
{
    FinestraElenco w(Elenco::Inventario, std::nullopt);
    w.show();
    // Clicking row 4 of the stock list selects it in all five.
    const QRect r = w.lista(3)->visualRect(w.liste->model()->index(3, 3));
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    QTest::mouseClick(w.lista(3)->viewport(), Qt::LeftButton, {}, r.center());
    for (int c = 0; c < kColonneElenco; ++c)
        EXPECT_EQ(w.lista(c)->currentIndex().row(), 3) << c;
    EXPECT_TRUE(w.cmdElimina->isEnabled());
    // A value that is no number: the total's message for each list's click
    // handling, and a message box does not start the chain again.
    EXPECT_EQ(messaggiTotale(hooks), 5);
    const platform::MessageHook prima = platform::messageHook();
    int visti = 0;
    platform::setMessageHook([&](const platform::MessageRecord &m) {
        ++visti;
        w.liste->setCurrentRow(visti); // the lists move while the box is up
        return prima(m);
    });
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    w.liste->setCurrentRow(6);
    platform::setMessageHook(prima);
    EXPECT_EQ(visti, 5);
}

// A list that takes the focus from the keyboard selects nothing and runs no
// click handling; the arrow keys select, and the handling runs for each.
TEST_F(ElenchiTest, TheKeyboardActsOnlyOnARowItSelects)
{
    FinestraElenco w(Elenco::Inventario, QStringLiteral("vini"));
    ASSERT_TRUE(apriComeUnUtente(w));
    ASSERT_TRUE(tabulaFino(w.cmdStampa, w.lista(1)));
    EXPECT_EQ(w.liste->currentRow(), -1);
    EXPECT_FALSE(w.cmdElimina->isEnabled());
    EXPECT_TRUE(w.lblTotVal->text().isEmpty());
    // The first Down selects the first row in all five lists.
    QTest::keyClick(w.lista(1), Qt::Key_Down);
    EXPECT_EQ(w.liste->currentRow(), 0);
    EXPECT_EQ(w.lista(4)->currentIndex().row(), 0);
    EXPECT_TRUE(w.cmdElimina->isEnabled());
    EXPECT_EQ(w.lblTotVal->text(), QStringLiteral("38,25"));
    QTest::keyClick(w.lista(1), Qt::Key_Down);
    EXPECT_EQ(w.liste->currentRow(), 1);
    EXPECT_TRUE(hooks.messages.empty());
}

// A column list that Tab reaches with no row chosen moves as a Windows list
// box from its caret on the first row: End to the last row, Page Down a page
// down from the first, the other keys to the first row; in the whole price
// list and in one type's inventory.
TEST_F(ElenchiTest, TheFirstKeyMovesFromTheFirstRow)
{
    const struct {
        Elenco elenco;
        std::optional<QString> tipo;
        int righe;
    } finestre[] = {{Elenco::Listino, std::nullopt, int(std::size(kCarteElenco))},
                    {Elenco::Inventario, QStringLiteral("vini"), 3}};
    for (const auto &f : finestre) {
        const int ultima = f.righe - 1;
        const struct {
            Qt::Key tasto;
            int riga;
        } tasti[] = {{Qt::Key_End, ultima}, {Qt::Key_PageDown, ultima}, {Qt::Key_Home, 0},
                     {Qt::Key_PageUp, 0},   {Qt::Key_Up, 0},             {Qt::Key_Down, 0}};
        for (const auto &k : tasti) {
            SCOPED_TRACE(std::to_string(int(f.elenco)) + " key " + std::to_string(int(k.tasto)));
            FinestraElenco w(f.elenco, f.tipo);
            ASSERT_TRUE(apriComeUnUtente(w));
            ASSERT_TRUE(tabulaFino(w.cmdStampa, w.lista(1)));
            ASSERT_EQ(w.liste->currentRow(), -1);
            QTest::keyClick(w.windowHandle(), k.tasto);
            EXPECT_EQ(w.liste->currentRow(), k.riga);
            EXPECT_EQ(w.lista(4)->currentIndex().row(), k.riga);
        }
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// Right and Left in a column list choose no row, with none chosen and with
// one (a column cuts its texts and never scrolls them sideways); the other
// keys go on choosing rows. The price list and one type's inventory.
TEST_F(ElenchiTest, RightAndLeftChooseNoRow)
{
    for (const auto &[elenco, tipo] : {std::pair{Elenco::Listino, std::optional<QString>()},
                                       std::pair{Elenco::Inventario, std::optional<QString>(QStringLiteral("vini"))}}) {
        SCOPED_TRACE(int(elenco));
        FinestraElenco w(elenco, tipo);
        ASSERT_TRUE(apriComeUnUtente(w));
        ASSERT_TRUE(tabulaFino(w.cmdStampa, w.lista(1)));
        const int ultima = w.liste->rowCount() - 1;
        const struct {
            Qt::Key tasto;
            int riga;
        } passi[] = {{Qt::Key_Right, -1}, {Qt::Key_Left, -1}, {Qt::Key_Down, 0},       {Qt::Key_Right, 0},
                     {Qt::Key_End, ultima}, {Qt::Key_Left, ultima}, {Qt::Key_Home, 0}, {Qt::Key_Down, 1}};
        for (const auto &p : passi) {
            QTest::keyClick(w.windowHandle(), p.tasto);
            EXPECT_EQ(w.liste->currentRow(), p.riga) << "key " << int(p.tasto);
            EXPECT_EQ(w.lista(4)->currentIndex().row(), p.riga) << "key " << int(p.tasto);
            EXPECT_EQ(w.cmdElimina->isEnabled(), p.riga >= 0) << "key " << int(p.tasto);
            EXPECT_TRUE(w.lista(1)->hasFocus());
            EXPECT_EQ(w.lista(1)->horizontalScrollBar()->value(), 0);
        }
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// A column list with the focus and no row chosen, scrolled by each gesture
// from its first row: the screen shows it as painted whole.
TEST_F(ElenchiTest, TheFocusStaysWholeAsTheListsScroll)
{
    for (int n = 0; n < 80; ++n)
        aggiungi(scheda({{campo::CodiceArticolo, QStringLiteral("Z%1").arg(n)},
                         {campo::Descrizione, QStringLiteral("Articolo %1").arg(n)}}));
    FinestraElenco w(Elenco::Listino, std::nullopt);
    ASSERT_TRUE(apriComeUnUtente(w));
    // The value list, which carries the lists' scroll bar.
    QListView *l = w.lista(kColonneElenco - 1);
    ASSERT_TRUE(tabulaFino(w.cmdStampa, l));
    for (const testenv::Gesto g :
         {testenv::Gesto::Freccia, testenv::Gesto::Pagina, testenv::Gesto::Trascina, testenv::Gesto::Rotella}) {
        SCOPED_TRACE(::testing::PrintToString(g));
        l->verticalScrollBar()->setValue(0);
        EXPECT_EQ(testenv::restiDelloScorrimento(l, Qt::Vertical, g), 0);
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// A column list that Tab reaches with no row chosen shows where the focus is,
// on the first row, without choosing it; the first Down chooses the first row.
// The four windows: inventory and price list, whole and of one type.
TEST_F(ElenchiTest, ListsShowTheFocusBeforeARowIsChosen)
{
    for (Elenco e : {Elenco::Inventario, Elenco::Listino})
        for (const std::optional<QString> &tipo : {std::optional<QString>(), std::optional<QString>(QStringLiteral("vini"))}) {
            SCOPED_TRACE(std::to_string(int(e)) + " " + tipo.value_or(QStringLiteral("tutti")).toStdString());
            FinestraElenco w(e, tipo);
            ASSERT_TRUE(apriComeUnUtente(w));
            w.cmdStampa->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < 12 && !qobject_cast<QListView *>(QApplication::focusWidget()); ++i)
                QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
            auto *l = qobject_cast<QListView *>(QApplication::focusWidget());
            ASSERT_NE(l, nullptr);
            QCoreApplication::processEvents();
            EXPECT_EQ(w.liste->currentRow(), -1);
            EXPECT_FALSE(l->currentIndex().isValid());
            EXPECT_GT(testenv::pixelDelFuoco(l), 20);
            EXPECT_FALSE(l->currentIndex().isValid());
            EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
            // The whole inventory holds a value that is no number: a row
            // chosen there says, for each list, that it cannot total.
            const bool senzaTotale = e == Elenco::Inventario && !tipo;
            if (senzaTotale)
                hooks.answer(platform::Answer::Ok, kColonneElenco);
            QTest::keyClick(w.windowHandle(), Qt::Key_Down);
            EXPECT_EQ(w.liste->currentRow(), 0);
            EXPECT_EQ(hooks.pending(), 0u);
            EXPECT_EQ(hooks.messages.size(), senzaTotale ? size_t(kColonneElenco) : 0u);
            hooks.messages.clear();
        }
}

// After a removal nothing is selected: tabbing back into the lists leaves the
// removal button off and the total empty, and a click on a row turns them on.
TEST_F(ElenchiTest, AfterARemovalTabbingBackSelectsNothing)
{
    FinestraElenco w(Elenco::Inventario, QStringLiteral("vini"));
    ASSERT_TRUE(apriComeUnUtente(w));
    const QRect r = w.lista(0)->visualRect(w.liste->model()->index(1, 0));
    QTest::mouseClick(w.lista(0)->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_TRUE(w.cmdElimina->isEnabled());
    QTest::mouseClick(w.cmdElimina, Qt::LeftButton);
    ASSERT_EQ(w.liste->column(0), (QStringList{"A01", "A03"}));
    ASSERT_FALSE(w.cmdElimina->isEnabled());
    ASSERT_TRUE(tabulaFino(w.cmdStampa, w.lista(0)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.cmdElimina->isEnabled());
    EXPECT_TRUE(w.lblTotVal->text().isEmpty());
    EXPECT_EQ(w.liste->currentRow(), -1);
    // Pressing the removal button now could not happen; a click on the first
    // row is a choice (the row focus would have made current before).
    const QRect primo = w.lista(0)->visualRect(w.liste->model()->index(0, 0));
    QTest::mouseClick(w.lista(0)->viewport(), Qt::LeftButton, {}, primo.center());
    EXPECT_EQ(w.liste->currentRow(), 0);
    EXPECT_TRUE(w.cmdElimina->isEnabled());
    EXPECT_EQ(w.lblTotVal->text(), QStringLiteral("51,00"));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(ElenchiTest, ThePriceListNeverTotals)
{
    FinestraElenco w(Elenco::Listino, std::nullopt);
    w.show();
    w.liste->setCurrentRow(5);
    EXPECT_TRUE(testenv::clicca(w.cmdElimina));
    EXPECT_TRUE(hooks.messages.empty());
}

// Holding the scroll bar's arrow steps again and again; a total that fails
// shows its message, which takes the arrow's release: the stepping stops
// there, instead of bringing the message back behind every answer.
TEST_F(ElenchiTest, AFailedTotalWhileScrollingStopsTheHeldArrow)
{
    for (int n = 0; n < 80; ++n)
        aggiungi(scheda({{campo::CodiceArticolo, QStringLiteral("Z%1").arg(n)}}));
    FinestraElenco w(Elenco::Inventario, std::nullopt);
    w.show();
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    w.liste->setCurrentRow(0);
    QTest::qWait(20);
    hooks.messages.clear();
    QScrollBar *barra = w.lista(4)->verticalScrollBar();
    ASSERT_TRUE(barra->isVisible());
    hooks.answer(platform::Answer::Ok);
    QTest::mousePress(barra, Qt::LeftButton, {}, QPoint(barra->width() / 2, barra->height() - 3));
    const int valore = barra->value();
    QTest::qWait(900); // past the held arrow's first repeat
    EXPECT_EQ(messaggiTotale(hooks), 1);
    EXPECT_EQ(barra->value(), valore);
    QTest::mouseRelease(barra, Qt::LeftButton, {}, QPoint(barra->width() / 2, barra->height() - 3));
}

TEST_F(ElenchiTest, ScrollingTheValueListEnablesRemovalThatRemovesNothing)
{
    FinestraElenco w(Elenco::Inventario, QStringLiteral("vini"));
    w.show();
    w.lista(4)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_TRUE(w.cmdElimina->isEnabled());
    EXPECT_EQ(w.lblTotVal->text(), QStringLiteral("38,25"));
    EXPECT_TRUE(testenv::clicca(w.cmdElimina));
    EXPECT_EQ(w.liste->rowCount(), 3);
    EXPECT_TRUE(w.cmdElimina->isEnabled());
}

TEST_F(ElenchiTest, RemovalChangesTheViewOnlyUntilTheNextOpening)
{
    const QByteArray prima = bytesOf(percorsoArchivio());
    {
        FinestraElenco w(Elenco::Inventario, QStringLiteral("vini"));
        w.show();
        w.liste->setCurrentRow(0);
        EXPECT_EQ(w.lblTotVal->text(), QStringLiteral("38,25"));
        // A double click on a row of the stock list removes it from all five.
        const QRect r = w.lista(3)->visualRect(w.liste->model()->index(2, 3));
        QTest::mouseClick(w.lista(3)->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(w.lista(3)->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_EQ(w.liste->column(0), (QStringList{"A01", "A02"}));
        EXPECT_EQ(w.liste->column(4), (QStringList{"21", "-12,75"}));
        EXPECT_EQ(w.liste->currentRow(), -1);
        EXPECT_FALSE(w.cmdElimina->isEnabled());
        EXPECT_TRUE(w.lblTotVal->text().isEmpty());
        EXPECT_TRUE(w.lblTrovati->isHidden());
        EXPECT_TRUE(testenv::clicca(w.cmdTotale));
        EXPECT_EQ(w.lblTotVal->text(), QStringLiteral("8,25"));
        // Emptied: the three buttons off, the empty-list text shown.
        for (int i = 0; i < 2; ++i) {
            w.liste->setCurrentRow(0);
            EXPECT_TRUE(testenv::clicca(w.cmdElimina));
        }
        EXPECT_EQ(w.liste->rowCount(), 0);
        EXPECT_FALSE(w.cmdElimina->isEnabled());
        EXPECT_FALSE(w.cmdStampa->isEnabled());
        EXPECT_FALSE(w.cmdTotale->isEnabled());
        EXPECT_FALSE(w.lblTrovati->isHidden());
        EXPECT_EQ(w.lblTrovati->text(), QStringLiteral("La lista non contiene nessun articolo"));
    }
    EXPECT_EQ(bytesOf(percorsoArchivio()), prima);
    FinestraElenco di_nuovo(Elenco::Inventario, QStringLiteral("vini"));
    EXPECT_EQ(di_nuovo.liste->rowCount(), 3);
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(ElenchiTest, ADoubleClickOnAListEmptyFromTheStartEmptiesTheWindow)
{
    FinestraElenco w(Elenco::Listino, QStringLiteral("Nessuno"));
    w.show();
    QTest::mouseDClick(w.lista(1)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(w.cmdStampa->isEnabled());
    EXPECT_EQ(w.lblTrovati->text(), QStringLiteral("La lista non contiene nessun articolo"));
}

TEST_F(ElenchiTest, RowTooltipOnCodeAndDescriptionOnly)
{
    FinestraElenco w(Elenco::Inventario, std::nullopt);
    w.show();
    const QPoint riga2(5, w.lista(1)->visualRect(w.liste->model()->index(1, 1)).center().y());
    EXPECT_EQ(w.suggerimento(1, riga2), QStringLiteral(" Chianti "));
    EXPECT_EQ(w.suggerimento(0, riga2), QStringLiteral(" A02 "));
    EXPECT_EQ(w.suggerimento(2, riga2), QString());
    EXPECT_EQ(w.suggerimento(1, QPoint(5, w.lista(1)->viewport()->height() - 2)), QString());
}

TEST_F(ElenchiTest, EmptyListRefusesToPrintWithEachPartsTitle)
{
    for (Elenco e : {Elenco::Inventario, Elenco::Listino}) {
        hooks.messages.clear();
        FinestraElenco w(e, QStringLiteral("Nessuno"));
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(w.cmdStampa));
        ASSERT_FALSE(hooks.messages.empty());
        EXPECT_EQ(hooks.lastText(), QStringLiteral("La lista non contiene nessun articolo."));
        EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Exclamation);
        EXPECT_EQ(hooks.lastTitle(), e == Elenco::Inventario ? QStringLiteral("Attenzione: Stampa non applicabile")
                                                             : QStringLiteral("Attenzione: stampa non applicabile"));
    }
}

// ------------------------------------------------------------------ printouts

class StampaElenchiTest : public ElenchiTest {
protected:
    QString pdf;
    void SetUp() override
    {
        ElenchiTest::SetUp();
        pdf = folder.file(QStringLiteral("elenco.pdf"));
        platform::setPrintToPdfFile(pdf);
    }
    void TearDown() override { platform::setPrintToPdfFile(QString()); }
    static QString info(const QString &file)
    {
        QProcess p;
        testenv::avvia(p, QStringLiteral("pdfinfo"), {file});
        testenv::attendiFine(p);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static bool orizzontale(const QString &file)
    {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info(file));
        return m.hasMatch() && m.captured(1).toDouble() > m.captured(2).toDouble();
    }
    // The x of the first word `testo` on the first page, in points.
    static double x(const std::vector<testenv::PdfWord> &parole, const QString &testo)
    {
        for (const auto &p : parole)
            if (p.text == testo)
                return p.xMin;
        return -1;
    }
};

TEST_F(StampaElenchiTest, InventoryOfOneTypePrintsLandscapeInColumns)
{
    FinestraElenco w(Elenco::Inventario, QStringLiteral("vini"));
    w.liste->setCurrentRow(1);
    EXPECT_TRUE(testenv::clicca(w.cmdElimina)); // Chianti leaves the printout too
    hooks.answer(platform::Answer::Cancel);
    EXPECT_TRUE(testenv::clicca(w.cmdStampa));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Stampa inventario articoli"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Premere OK per dare inizio alla stampa."));
    EXPECT_EQ(hooks.messages.back().icon, platform::Icon::None);
    EXPECT_FALSE(QFile::exists(pdf));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w.cmdStampa));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(orizzontale(pdf)) << info(pdf).toStdString();
    const QString t = testenv::pdfText(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Inventario articoli in magazzino")));
    EXPECT_FALSE(t.contains(QStringLiteral("vini")));
    EXPECT_TRUE(t.contains(QRegularExpression(
        QStringLiteral("Codice articolo\\s+Descrizione\\s+Costo unitario\\s+Giacenza\\s+Valore"))));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("A01\\s+Barolo\\s+10,5\\s+2\\s+21\\n"))));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("A03\\s+Lambrusco\\s+3\\s+10\\s+30\\n"))));
    EXPECT_FALSE(t.contains(QStringLiteral("Chianti")));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("VALORE TOTALE :\\s+51,00"))));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("NUMERO ARTICOLI IN ELENCO :\\s+2\\n"))));
    EXPECT_TRUE(t.contains(QRegularExpression(
        QStringLiteral("Scheda stampata in data \\d\\d/\\d\\d/\\d{4} alle ore \\d\\d:\\d\\d:\\d\\d\\."))));
    // Column 1 starts 600 twips (30 points) right of the printable area.
    const auto parole = testenv::pdfWords(pdf);
    const double codice = x(parole, QStringLiteral("A01"));
    EXPECT_NEAR(codice - x(parole, QStringLiteral("Inventario")), 0, 0.5);
    EXPECT_LT(codice, x(parole, QStringLiteral("Barolo")));
    EXPECT_LT(x(parole, QStringLiteral("Barolo")), x(parole, QStringLiteral("10,5")));
    EXPECT_LT(x(parole, QStringLiteral("10,5")), x(parole, QStringLiteral("21")));
    EXPECT_NEAR(x(parole, QStringLiteral("Valore")), x(parole, QStringLiteral("51,00")), 0.5);
}

TEST_F(StampaElenchiTest, PriceListPrintsItsOwnColumnsAndNoTotal)
{
    FinestraElenco w(Elenco::Listino, std::nullopt);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w.cmdStampa));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Stampa listino prezzi"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(orizzontale(pdf));
    const QString t = testenv::pdfText(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Listino prezzi")));
    EXPECT_TRUE(t.contains(QRegularExpression(
        QStringLiteral("Codice articolo\\s+Descrizione\\s+Prezzo al pubblico\\s+Giacenza\\s+Sconto %"))));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("A09\\s+Weizen\\s+1,80\\s+1\\s+3\\n"))));
    EXPECT_FALSE(t.contains(QStringLiteral("VALORE TOTALE")));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("NUMERO ARTICOLI IN ELENCO :\\s+9\\n"))));
    EXPECT_EQ(hooks.messages.size(), 1u);
}

TEST_F(StampaElenchiTest, AFailingPrinterIsReportedAndLeavesNothing)
{
    platform::setPrintToPdfFile(QStringLiteral("/nonexistent-folder/x/elenco.pdf"));
    FinestraElenco w(Elenco::Listino, std::nullopt);
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w.cmdStampa));
    // The file that could not be written is named with the cause.
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile salvare la stampa nel file\r\n") + QStringLiteral("/nonexistent-folder/x/elenco.pdf") +
                                               QStringLiteral("\r\n\r\nLa cartella non esiste."));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: Operazione non eseguibile"));
    EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Critical);
}

TEST(StampaElencoRighe, ALongDescriptionPushesTheRestToItsColumnsOnTheNextLine)
{
    platform::RecordingSurface s(16838 - 567, 3000); // landscape width, a short page
    StampaElenco e;
    e.titolo = QStringLiteral("Listino prezzi");
    e.teste = {QStringLiteral("Codice articolo"), QStringLiteral("Descrizione"),
               QStringLiteral("Prezzo al pubblico"), QStringLiteral("Giacenza"), QStringLiteral("Sconto %")};
    e.colonne = {1, 35, 122, 152, 172};
    e.righe = {QStringList{"A1", "A2"}, QStringList{QString(80, QLatin1Char('W')), "Corta"},
               QStringList{"1,00", "2,00"}, QStringList{"1", "2"}, QStringList{"5", ""}};
    disegnaStampaElenco(s, e, QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7)));
    platform::RecordingSurface m;
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(10);
    m.setFont(f);
    const double media = printing::larghezzaMedia(m);
    const auto *lunga = s.findText(QString(80, QLatin1Char('W')));
    const auto *prezzo = s.findText(QStringLiteral("1,00"));
    ASSERT_TRUE(lunga && prezzo);
    EXPECT_NEAR(prezzo->rect.x(), 600 + 121 * media, 1e-6);
    EXPECT_TRUE(prezzo->page > lunga->page || prezzo->rect.y() > lunga->rect.y());
    EXPECT_NEAR(s.findText(QStringLiteral("Corta"))->rect.x(), 600 + 34 * media, 1e-6);
    EXPECT_TRUE(s.findText(QStringLiteral("Sconto %"))->font.underline());
    EXPECT_FALSE(s.findText(QStringLiteral("A1"))->font.underline());
    // The rule, wider than the landscape page at 18 points, prints whole a
    // little smaller, inside the page.
    const auto *regola = s.findText(QString(90, QLatin1Char('_')));
    EXPECT_LT(regola->font.pointSizeF(), 18);
    EXPECT_GT(regola->font.pointSizeF(), 17);
    EXPECT_LE(regola->rect.right(), 16838 - 567 + 1e-6);
    EXPECT_GT(s.page, 1); // the short page flowed
    EXPECT_NE(s.findText(QStringLiteral("Scheda stampata in data 12/12/2026 alle ore 09:05:07.")), nullptr);
}

// ------------------------------------------------------------------ opening

TEST_F(ElenchiTest, TheMenusOpenEachListModallyOverThemselves)
{
    QWidget menu;
    struct Visto {
        QString nome, didascalia;
        int righe;
        bool modale;
    };
    std::vector<Visto> visti;
    hooks.onModal = [&](QDialog *d) {
        auto *w = qobject_cast<FinestraElenco *>(d);
        visti.push_back({d->objectName(), d->windowTitle(), w ? w->liste->rowCount() : -1,
                         d->parentWidget() == &menu});
        return int(QDialog::Rejected);
    };
    apriElenco(Elenco::Inventario, &menu, std::nullopt);
    apriElenco(Elenco::Inventario, &menu, QStringLiteral("Birre"));
    apriElenco(Elenco::Listino, &menu, std::nullopt);
    apriElenco(Elenco::Listino, &menu, QString());
    ASSERT_EQ(visti.size(), 4u);
    EXPECT_EQ(visti[0].nome, QStringLiteral("frmInventa"));
    EXPECT_EQ(visti[0].righe, 9);
    EXPECT_EQ(visti[1].didascalia, QStringLiteral("Inventario parziale - Tipologia selezionata: Birre"));
    EXPECT_EQ(visti[1].righe, 2);
    EXPECT_EQ(visti[2].nome, QStringLiteral("frmListinoCompleto"));
    EXPECT_EQ(visti[3].didascalia, QStringLiteral("Listino prezzi parziale - Tipologia selezionata: "));
    EXPECT_EQ(visti[3].righe, 1);
    for (const Visto &v : visti)
        EXPECT_TRUE(v.modale) << v.nome.toStdString();
}

// The user's walk: from the article card to a menu, its two lists over it,
// and back to the card.
TEST_F(ElenchiTest, FromTheCardThroughEachMenuToItsListsAndBack)
{
    struct Caso {
        void (frmMag::*pulsante)();
        bool inventario;
        const char *completo, *parziale;
    };
    const Caso casi[] = {
        {&frmMag::cmdInventario_Click, true, "frmInventa",
         "Inventario parziale - Tipologia selezionata: Birre"},
        {&frmMag::cmdListino_Click, false, "frmListinoCompleto",
         "Listino prezzi parziale - Tipologia selezionata: Birre"},
    };
    for (const Caso &k : casi) {
        QPointer<frmMag> scheda = qobject_cast<frmMag *>(apriDaMenu());
        ASSERT_NE(scheda, nullptr);
        (scheda->*k.pulsante)();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPointer<MenuElenchi> m = k.inventario
                                      ? static_cast<MenuElenchi *>(testenv::visibleWindow<frmInventari>())
                                      : testenv::visibleWindow<frmListini>();
        ASSERT_NE(m, nullptr);
        std::vector<std::pair<QString, int>> visti;
        hooks.onModal = [&](QDialog *d) {
            auto *w = qobject_cast<FinestraElenco *>(d);
            EXPECT_EQ(d->parentWidget(), m.data());
            visti.emplace_back(d->objectName() + u'|' + d->windowTitle(), w ? w->liste->rowCount() : -1);
            return int(QDialog::Rejected);
        };
        m->picCompleto_MouseUp();
        const QList<QListWidgetItem *> birre =
            m->lstTipologia->findItems(QStringLiteral("Birre"), Qt::MatchExactly);
        ASSERT_EQ(birre.size(), 1);
        m->lstTipologia->setCurrentItem(birre.first());
        m->picParziale_MouseUp();
        ASSERT_EQ(visti.size(), 2u);
        EXPECT_TRUE(visti[0].first.startsWith(QString::fromLatin1(k.completo) + u'|'));
        EXPECT_EQ(visti[0].second, 9);
        EXPECT_TRUE(visti[1].first.endsWith(QString::fromUtf8(k.parziale))) << visti[1].first.toStdString();
        EXPECT_EQ(visti[1].second, 2);
        hooks.onModal = nullptr;

        QTest::mouseClick(m->cmdChiudi, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(m.isNull());
        frmMag *nuova = testenv::visibleWindow<frmMag>();
        ASSERT_NE(nuova, nullptr);
        delete nuova;
    }
}

// A file that cannot be read is no empty one: the menu and the list say so.
TEST_F(ElenchiTest, AnUnreadableFileSaysSoInTheMenuAndTheList)
{
    ASSERT_TRUE(QFile::remove(percorsoArchivio()));
    ASSERT_TRUE(QDir().mkdir(percorsoArchivio()));
    hooks.answer(platform::Answer::Ok);
    frmInventari menu;
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(menu.lstTipologia->count(), 0);
    hooks.answer(platform::Answer::Ok);
    FinestraElenco w(Elenco::Inventario, std::nullopt);
    ASSERT_EQ(hooks.messages.size(), 2u);
    for (const auto &m : hooks.messages) {
        EXPECT_EQ(m.text, shared::testoLetturaFallita());
        EXPECT_EQ(m.icon, platform::Icon::Exclamation);
    }
    EXPECT_EQ(w.liste->rowCount(), 0);
}

TEST_F(ElenchiTest, HelpShowsTheListsTopic)
{
    for (Elenco e : {Elenco::Inventario, Elenco::Listino}) {
        hooks.modalTitles.clear();
        FinestraElenco w(e, std::nullopt);
        hooks.expectModal(QStringLiteral("frmHelpForm"));
        EXPECT_TRUE(testenv::clicca(&w, "cmdGuida"));
        ASSERT_EQ(hooks.modalTitles.size(), 1u);
    }
}

} // namespace
