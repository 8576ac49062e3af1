/*
 * Tests the window that searches the article archive and copies a chosen card into a line of an
 * invoice, taking the quantity off the stock if asked. A test fills the archive with cards, opens
 * the window over an invoice editor, searches by one of four criteria, chooses a line and presses
 * the import button. It then compares the invoice fields, the messages recorded by the hooks and
 * the bytes of the archive with what is expected. Answers to message boxes are queued before the
 * action that raises them, and a leftover answer shows that a message did not come.
 */
#include "ArticoliFixture.h"
#include "articles/frmImpArt.h"
#include "invoices/frmFattura.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "storage/SafeWrite.h"
#include "support/Tastiera.h"
#include "support/WriteFaults.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace articles;
using namespace articoli_test;
namespace c = articles::campo;

namespace {

// One card of the fixture: code, bar code, type, description, supplier,
// price, stock, cost, value, discount, rate, price without VAT.
ValoriArticolo carta(const char *cod, const char *barre, const char *tipo, const char *desc,
                     const char *forn, const char *prezzo, const char *giac, const char *costo,
                     const char *valore)
{
    // Discount, rate, price without VAT and note are the same on every card, whatever the price.
    // 1,2295 is 1,50 / 1,22, so it fits a card at 1,50 but not the one at 3,00; a test that
    // imports the latter and still finds 1,2295 proves that the stored figure is copied and not
    // worked out again from the price.
    return scheda({{c::CodiceArticolo, cod},  {c::CodiceBarre, barre}, {c::Tipologia, tipo},
                   {c::Descrizione, desc},    {c::Fornitore, forn},    {c::Prezzo, prezzo},
                   {c::Giacenza, giac},       {c::CostoUnitario, costo}, {c::Valore, valore},
                   {c::Sconto, "5"},          {c::AliquotaIva, "22"},  {c::Imponibile, "1,2295"},
                   {c::Note, "note"}});
}

} // namespace

// Shared ground of most tests here: an archive of eleven cards whose order fixes their record
// numbers, the archive's bytes as they stood at the start, and helpers that drive the window
// through its own widgets and handlers. The helpers with an ASSERT in them return void, and a
// failure there ends the helper but not the test that called it.
class ImportaArticoloTest : public testenv::AppTest {
protected:
    // The order of the calls matters: the record number shown in a list line is the card's place
    // in the archive, counted from 1, and the tests name records 1, 2, 9 and 10. A card put in
    // between would shift them; further cards belong at the end, as the refusals test does with
    // its own.
    void SetUp() override
    {
        // Record 1, with stock 10 at cost 2,5, worth 25,00. It is the card whose code begins with
        // A1, so the search "a1" gives one line and row 0 is surely this card.
        aggiungi(carta("A12", "8001", "Viti", "Vite", "Rossi Srl", "1,50", "10", "2,5", "25,00"));
        // Small letters in code and type, against "Viti" on the card before, let the searches show
        // that case does not count. The supplier has 25 letters, so a key of 19 letters can still
        // match it and be long enough to have its caption cut.
        aggiungi(carta("ab7", "8002", "viti", "Bullone", "ABCDEFGHIJKLMNOPQRSTUVWXY", "2,00",
                       "12,5", "", "0,00"));
        // This code holds AB after its first letter, beside ab7 and AB, which begin with it.
        aggiungi(carta("xAB", "", "", "Dado", "", "0,10", "1", "1", "1,00"));
        // Five fillers, records 4 to 8, which push the two T9 cards to records 9 and 10. One
        // number then has a single digit and the other two, which is what makes the order of their
        // lines worth checking.
        for (int i = 4; i <= 8; ++i)
            aggiungi(carta("Z", "", "", "", "", "", "0", "", "0,00"));
        // The two T9 cards have the same code, description and price, so their list lines differ
        // in the record number alone. The stocks, 5 here and 4 on the next, tell which of the two
        // was really loaded.
        aggiungi(carta("T9", "", "", "Tassello", "", "0,30", "5", "0,2", "1,00"));
        aggiungi(carta("T9", "", "", "Tassello", "", "0,30", "4", "0,2", "0,80"));
        // The temporary string lives until the end of the whole statement, so its pointer is still
        // good while the card is built and added. The 80 letters are more than the invoice's
        // description field keeps, which is 40.
        aggiungi(carta("AB", "", "", std::string(80, 'D').c_str(), "", "3,00", "4", "", "0,00"));
        // Taken after the last card is added, or the comparisons that expect an untouched archive
        // would fail.
        prima = bytesOf(percorsoArchivio());
    }
    // A window over the editor after a search.
    void cerca(frmImpArt &w, int criterio, const QString &chiave)
    {
        // Writes the key into the box of the criterion and calls the search directly, without a
        // key press or a click. The criteria are 0 code, 1 bar code, 2 type, 3 supplier.
        w.caselle[criterio]->setText(chiave);
        w.cerca(criterio);
    }
    // The window on screen and active, the first line found by `chiave`
    // chosen and `quantita` in the quantity box.
    void mostraScelta(frmImpArt &w, const QString &chiave, const QString &quantita)
    {
        // The line is chosen before the window is shown, because the quantity box and the option
        // buttons are disabled until then and could not take the focus. The ASSERT at the end
        // leaves this helper only, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        cerca(w, 0, chiave);
        w.selezionaRiga(0);
        w.txtDecurta->setText(quantita);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Chooses a line by typing its beginning into the find box, whose change of text moves the
    // selection by itself. Case does not count and the first line that fits is taken, so `inizio`
    // must be long enough to tell twins apart: "T9" alone would stop at record 10.
    void scegli(frmImpArt &w, const QString &inizio)
    {
        w.txtCerca->setText(inizio);
        ASSERT_GE(w.rigaSelezionata(), 0) << inizio.toStdString();
    }
    // Bytes of the archive before the test acts, compared with the file afterwards to show that
    // nothing was written. A test that adds cards of its own must take them again. Some tests have
    // a local `prima` that hides this one and counts messages.
    QByteArray prima;
};

// Goes through the four criteria twice, first with a blank key, which is refused, then with keys
// that find two lines, one or none, and ends with the help text.
TEST_F(ImportaArticoloTest, FourSearches)
{
    // Declared before the window that is given its address, so it is destroyed after it; the other
    // tests keep the same order.
    frmFattura f;
    frmImpArt w(&f, &f);
    EXPECT_EQ(w.objectName(), QStringLiteral("frmImpArt"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Importa dati articolo"));
    // Texts and titles are compared whole, and the fourth title has no colon.
    const char *const rifiuti[][2] = {
        {"Inserire le prime lettere del codice articolo prima di premere il pulsante Trova.", "Attenzione:"},
        {"Inserire le prime cifre del codice a barre prima di premere il pulsante Trova.", "Attenzione:"},
        {"Inserire le prime lettere della tipologia prima di premere il pulsante Trova.", "Attenzione:"},
        {"Inserire le prime lettere del fornitore prima di premere il pulsante Trova.", "Attenzione"},
    };
    // Three blanks count as an empty key: the search is refused and the list panel stays hidden.
    // The answer is queued first because the message comes up inside the search.
    for (int i = 0; i < 4; ++i) {
        hooks.answer(platform::Answer::Ok);
        cerca(w, i, QStringLiteral("   "));
        EXPECT_EQ(hooks.lastText(), QString::fromUtf8(rifiuti[i][0]));
        EXPECT_EQ(hooks.lastTitle(), QString::fromUtf8(rifiuti[i][1]));
        EXPECT_TRUE(w.picLista->isHidden());
    }
    struct Caso {
        int criterio;
        QString chiave;
        const char *didascalia, *suggerimento;
        QStringList righe;
    };
    // The key " t9 " loses its blanks and finds both T9 cards. Lines are sorted as text and not by
    // record number: the two are equal up to "(Rec. ", then "1" comes before "9", so record 10
    // stands above record 9. The supplier key of 19 letters shows in the caption as its first 18
    // and three dots, though the hint and the lines are not cut.
    const Caso casi[] = {
        {0, " t9 ", "Codice articolo: t9", "Inserire le prime lettere del codice articolo:",
         {"T9  Tassello  Prezzo: 0,30  (Rec. 10)", "T9  Tassello  Prezzo: 0,30  (Rec. 9)"}},
        {1, "800", "Codice a barre: 800", "Inserire le prime lettere del codice a barre:",
         {"8001  Vite  A12  Prezzo: 1,50  (Rec. 1)", "8002  Bullone  ab7  Prezzo: 2,00  (Rec. 2)"}},
        {2, "VITI", "Tipologia: VITI", "Inserire le prime lettere della tipologia:",
         {"Viti  A12  Vite  Prezzo: 1,50  (Rec. 1)", "viti  ab7  Bullone  Prezzo: 2,00  (Rec. 2)"}},
        {3, "abcdefghijklmnopqrs", "Fornitore: abcdefghijklmnopqr...",
         "Inserire le prime lettere del fornitore:",
         {"ABCDEFGHIJKLMNOPQRSTUVWXY  ab7  Bullone  Prezzo: 2,00  (Rec. 2)"}},
        {0, "Q", "Codice articolo: Q", "Inserire le prime lettere del codice articolo:", {}},
    };
    for (const Caso &k : casi) {
        cerca(w, k.criterio, k.chiave);
        EXPECT_EQ(w.righe(), k.righe) << k.didascalia;
        EXPECT_EQ(w.lblCriterio->text(), QString::fromUtf8(k.didascalia));
        EXPECT_EQ(w.lblCerca->text(), QString::fromUtf8(k.suggerimento));
        EXPECT_EQ(w.lblTrovati->text(), QString::number(k.righe.size()) + QStringLiteral("  RECORD TROVATI"));
        // Finding lines is not enough to import: the button waits until one is chosen, even when
        // the list has a single line.
        EXPECT_FALSE(w.cmdImporta->isEnabled());
        EXPECT_TRUE(testenv::clicca(&w, "cmdIndietro")); // back to the criteria
    }
    // Still the four refusals of the blank keys: a search without matches, like "Q", gives an
    // empty list and a count of 0 but no message.
    EXPECT_EQ(hooks.messages.size(), 4u);

    QString titolo, testo;
    // The texts are copied out while the help window is open, since its labels cannot be counted
    // on once the click has returned.
    hooks.onModal = [&](QDialog *d) {
        titolo = d->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text();
        testo = d->findChild<QPlainTextEdit *>(QStringLiteral("txtTesto"))->toPlainText();
        return 0;
    };
    hooks.expectModal(QStringLiteral("frmHelpForm"));
    EXPECT_TRUE(testenv::clicca(&w, "cmdGuida"));
    EXPECT_EQ(titolo, QStringLiteral("Importazione articoli dal magazzino con aggiornamento giacenza"));
    // Paragraphs are divided by an empty line, so the count of seven fails if one is lost or two
    // are joined.
    const QStringList paragrafi = testo.split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragrafi.size(), 7);
    EXPECT_TRUE(paragrafi.first().startsWith(QStringLiteral("L'applicativo per l'emissione")));
    EXPECT_TRUE(paragrafi.last().startsWith(QStringLiteral("Importante: il riquadro della lista")));
}

// Uses no fixture, because it needs a program folder in which no card has been written; the hooks
// and the folder are therefore set up by hand.
TEST(ImportaArticoloFile, MissingFileIsCreatedAndAnUnreadableOneSaysSo)
{
    testenv::Hooks hooks;
    testenv::ProgramFolder folder;
    frmFattura f;
    {
        // In a block of its own, so that this window is gone before its archive is replaced by a
        // folder and the second window starts afresh.
        frmImpArt w(&f, &f);
        w.caselle[0]->setText(QStringLiteral("a"));
        w.cerca(0);
        EXPECT_TRUE(QFileInfo::exists(percorsoArchivio()));
        EXPECT_EQ(w.lblTrovati->text(), QStringLiteral("0  RECORD TROVATI"));
        EXPECT_TRUE(hooks.messages.empty());
    }
    // The file made by the first search must go first: a folder cannot be created under a name
    // already taken.
    QFile::remove(percorsoArchivio());
    ASSERT_TRUE(QDir().mkdir(percorsoArchivio())); // a folder cannot be read as the file
    frmImpArt w(&f, &f);
    w.caselle[0]->setText(QStringLiteral("a"));
    hooks.answer(platform::Answer::Ok);
    w.cerca(0);
    EXPECT_TRUE(hooks.lastText().startsWith(QStringLiteral("Impossibile leggere il file di archivio.")));
    EXPECT_TRUE(w.picLista->isHidden());
    // No count is shown after a failed read, so that an archive that cannot be read does not look
    // like one without matches.
    EXPECT_TRUE(w.lblTrovati->isHidden());
}

// Follows the selection through its states: none, chosen by the find box, moved, lost for want of
// a match, and chosen on a card that has gone from the archive. The stock labels and the import
// frame must agree with it at each step.
TEST_F(ImportaArticoloTest, SelectionLoadsTheStock)
{
    frmFattura f;
    frmImpArt w(&f, &f);
    cerca(w, 0, QStringLiteral("t"));
    EXPECT_FALSE(w.cmdImporta->isEnabled());
    // Record 10 is first in the list, so the text has to run as far as the 9 to reach the second
    // line. It is in small letters and lacks the closing bracket, which shows that a beginning is
    // enough.
    scegli(w, QStringLiteral("t9  tassello  prezzo: 0,30  (rec. 9"));
    EXPECT_EQ(w.lblGiacenza->text(), QStringLiteral("5"));
    EXPECT_EQ(w.lblCosto->text(), QStringLiteral("0,2"));
    EXPECT_EQ(w.lblValore->text(), QStringLiteral("1,00"));
    EXPECT_EQ(w.lblRecord->text(), QStringLiteral(" 9"));
    for (QWidget *x : std::initializer_list<QWidget *>{w.cmdImporta, w.lblAttuale, w.lblGiacenza,
                                                        w.lblQuanto, w.txtDecurta, w.optSi, w.optNo})
        EXPECT_TRUE(x->isEnabled()) << x->objectName().toStdString();
    // The keyboard moves the selection and the stock follows.
    w.selezionaRiga(0);
    // Row 0 is record 10, whose stock is 4; had the labels kept the line before, they would still
    // show 5.
    EXPECT_EQ(w.lblGiacenza->text(), QStringLiteral("4"));
    EXPECT_EQ(w.lblRecord->text(), QStringLiteral(" 10"));
    // The double click only shows the hand.
    w.richiama();
    // Asked relative to the window, because this one is not shown in the test and isVisible would
    // be false whatever the state of the hand.
    EXPECT_TRUE(w.imgMano->isVisibleTo(&w));
    // A result of 0 means that the window was neither accepted nor closed by the double click.
    EXPECT_EQ(w.result(), 0);
    // A find with no match clears the stock and disables the frame.
    w.txtCerca->setText(QStringLiteral("q"));
    EXPECT_EQ(w.rigaSelezionata(), -1);
    EXPECT_TRUE(w.lblGiacenza->text().isEmpty());
    EXPECT_FALSE(w.imgMano->isVisibleTo(&w));
    EXPECT_FALSE(w.cmdImporta->isEnabled());
    EXPECT_FALSE(w.txtDecurta->isEnabled());
    // A card changed since the search: nothing is loaded, and the user is told.
    scegli(w, QStringLiteral("T9  Tassello  Prezzo: 0,30  (Rec. 9)"));
    // Keeps the first nine records and drops 10 and 11. The list on screen still has the line of
    // record 10, so choosing it makes the window read a card that is no longer there.
    testenv::put(percorsoArchivio(), prima.left(9 * kRecordArticoloLength));
    hooks.answer(platform::Answer::Ok);
    w.selezionaRiga(0); // record 10, gone
    EXPECT_TRUE(hooks.lastText().startsWith(QStringLiteral("La voce selezionata non corrisponde più")));
    EXPECT_FALSE(w.cmdImporta->isEnabled());
    EXPECT_TRUE(w.lblGiacenza->text().isEmpty());
    EXPECT_TRUE(w.lblRecord->text().isEmpty());
    w.richiama();
    EXPECT_FALSE(w.imgMano->isVisibleTo(&w)); // nothing to point at
    // After the back button and a new search nothing is selected.
    EXPECT_TRUE(testenv::clicca(&w, "cmdIndietro"));
    cerca(w, 0, QStringLiteral("a"));
    EXPECT_EQ(w.rigaSelezionata(), -1);
    EXPECT_FALSE(w.cmdImporta->isEnabled());
}

// Runs the import for lines at both ends of the range and outside it. A number outside 1 to 20
// gives an empty word and fills no line, yet the window still closes as accepted.
TEST_F(ImportaArticoloTest, TheLineChosenIsFilledAndShownAsItsWord)
{
    struct Caso {
        int scelta;        // the line the import is opened for
        const char *parola; // lblMemory
        int riga;          // the line filled, 0 for none
    };
    const Caso casi[] = {
        {1, "Uno", 1},   {7, "Sette", 7}, {14, "Quattordici", 14}, {20, "Venti", 20},
        {0, "", 0},      {21, "", 0},     {-1, "", 0},
    };
    for (const auto &[scelta, parola, riga] : casi) {
        frmFattura f;
        f.txtTot[riga ? riga : 1]->setText(QStringLiteral("99"));
        f.txtSconto[riga ? riga : 1]->setText(QStringLiteral("50"));
        frmImpArt w(&f, &f);
        w.impostaRiga(scelta);
        EXPECT_EQ(w.lblMemory->text(), QString::fromUtf8(parola));
        // The blanks around the quantity are dropped on import: the line receives "2,5".
        w.txtDecurta->setText(QStringLiteral(" 2,5 "));
        cerca(w, 0, QStringLiteral("ab"));
        // The two blanks that follow the code in a list line matter here: "AB" alone would also
        // fit the line of ab7, since case does not count.
        scegli(w, QStringLiteral("AB  "));
        EXPECT_TRUE(testenv::clicca(&w, "cmdImporta"));
        EXPECT_EQ(w.result(), int(QDialog::Accepted)) << parola;
        // Looks at all twenty lines and not just the one expected, so a card written one line too
        // far would be seen.
        for (int n = 1; n <= 20; ++n) {
            if (n != riga) {
                EXPECT_EQ(f.leggiRiga(n).art, QString()) << parola << " " << n;
                continue;
            }
            const invoices::DatiRiga r = f.leggiRiga(n);
            EXPECT_EQ(r.quanto, QStringLiteral("2,5"));
            EXPECT_EQ(r.art, QStringLiteral("AB"));
            EXPECT_EQ(r.desc, QString(40, QLatin1Char('D'))); // as the invoice's field keeps it
            EXPECT_EQ(r.unit, QStringLiteral("1,2295"));      // without VAT, as stored
            EXPECT_EQ(r.sconto, QStringLiteral("5"));
            EXPECT_EQ(r.iva, QStringLiteral("22"));
            EXPECT_EQ(r.tot, QString()); // stale until "Calcola"
        }
    }
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_EQ(bytesOf(percorsoArchivio()), prima); // optNo: the stock stays
}

// The line the editor's button opened the import for is the one filled,
// whatever another hand writes into the hidden label that shows its word.
TEST_F(ImportaArticoloTest, TheLineOpenedForIsFilledWhateverTheLabelSays)
{
    frmFattura f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.mostraPagina(2); // lines 6 to 10
    for (const char *parola : {"Due", "", "nessuna"}) {
        hooks.expectModal(QStringLiteral("frmImpArt"), [&](QDialog *d) {
            auto *w = static_cast<frmImpArt *>(d);
            EXPECT_EQ(w->lblMemory->text(), QStringLiteral("Sette"));
            w->lblMemory->setText(QString::fromUtf8(parola));
            cerca(*w, 0, QStringLiteral("a1"));
            w->selezionaRiga(0);
            EXPECT_TRUE(testenv::clicca(w, "cmdImporta"));
            return w->result();
        });
        ASSERT_TRUE(testenv::clicca(f.cmdImp[7]));
        EXPECT_EQ(f.leggiRiga(7).art, QStringLiteral("A12")) << parola;
        EXPECT_EQ(f.leggiRiga(2).art, QString()) << parola;
        f.scriviRiga(7, {});
    }
    EXPECT_EQ(hooks.modalsPending(), 0u);
}

// Line 7, quantity 3, article found by code, stock updated: the line is
// filled, the totals emptied, only the card's stock fields change.
TEST_F(ImportaArticoloTest, ImportFromTheEditorDecreasesTheStock)
{
    frmFattura f;
    f.txtQuanto[7]->setText(QStringLiteral("3"));
    f.lblTotFattura->setText(QStringLiteral("122,00"));
    f.lblTotImponibile->setText(QStringLiteral("100,00"));
    f.txtTot[2]->setText(QStringLiteral("100"));
    int aperture = 0;
    // Runs while the window is open, opened by the editor itself. It checks what the editor handed
    // over, the word of the line and the quantity already in it, and that leaving the stock alone
    // is the choice at the start. The value returned stands for the result of the window.
    hooks.onModal = [&](QDialog *d) {
        auto *w = qobject_cast<frmImpArt *>(d);
        EXPECT_NE(w, nullptr);
        if (!w)
            return 0;
        ++aperture;
        EXPECT_EQ(w->lblMemory->text(), QStringLiteral("Sette"));
        EXPECT_EQ(w->txtDecurta->text(), QStringLiteral("3"));
        EXPECT_TRUE(w->optNo->isChecked());
        cerca(*w, 0, QStringLiteral("a1"));
        w->selezionaRiga(0);
        w->optSi->setChecked(true);
        EXPECT_TRUE(testenv::clicca(w, "cmdImporta"));
        return w->result();
    };
    hooks.expectModal(QStringLiteral("frmImpArt"));
    f.cmdImp_Click(7);
    // Without this check, a window that did not open would leave the expectations in the handler
    // unrun and unnoticed.
    ASSERT_EQ(aperture, 1);
    const invoices::DatiRiga r = f.leggiRiga(7);
    EXPECT_EQ(r.quanto, QStringLiteral("3"));
    EXPECT_EQ(r.art, QStringLiteral("A12"));
    EXPECT_EQ(r.desc, QStringLiteral("Vite"));
    EXPECT_EQ(r.unit, QStringLiteral("1,2295"));
    EXPECT_EQ(r.sconto, QStringLiteral("5"));
    EXPECT_EQ(r.iva, QStringLiteral("22"));
    EXPECT_TRUE(f.lblTotFattura->text().isEmpty());
    EXPECT_TRUE(f.lblTotImponibile->text().isEmpty());
    EXPECT_EQ(f.txtTot[2]->text(), QStringLiteral("100"));
    const QByteArray dopo = bytesOf(percorsoArchivio());
    // The size is checked first: the card is rewritten in place, so the archive must neither grow
    // nor shrink.
    ASSERT_EQ(dopo.size(), prima.size());
    EXPECT_EQ(dopo.left(208), prima.left(208));
    EXPECT_EQ(dopo.mid(240), prima.mid(240));
    // Cost, stock and value sit side by side in the first card, padded with blanks. The stock goes
    // from 10 to 10 - 3 = 7 and the value to 7 x 2,5 = 17,50. The cost keeps its amount but is
    // written again with two decimals, 2,50, so its bytes change too.
    EXPECT_EQ(dopo.mid(208, 32), QByteArray("2,50      7         17,50       "));

    // Again, with more than the stock left: refused, nothing changes.
    f.txtQuanto[7]->setText(QStringLiteral("8"));
    f.txtArt[7]->setText(QStringLiteral("altro"));
    // The stock is now 7, as the first import left it, and 8 is asked for. The refusal must leave
    // alone the archive and also the line, where "altro" would be overwritten by a card that got
    // through.
    hooks.onModal = [&](QDialog *d) {
        auto *w = qobject_cast<frmImpArt *>(d);
        cerca(*w, 0, QStringLiteral("a1"));
        w->selezionaRiga(0);
        EXPECT_EQ(w->lblGiacenza->text(), QStringLiteral("7"));
        w->optSi->setChecked(true);
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(w, "cmdImporta"));
        EXPECT_EQ(hooks.lastText(), QStringLiteral("Attenzione: la quantità da decurtare non può "
                                                   "essere superiore al valore della giacenza."));
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Aggiornamento non applicabile"));
        return w->result();
    };
    hooks.expectModal(QStringLiteral("frmImpArt"));
    f.cmdImp_Click(7);
    EXPECT_EQ(bytesOf(percorsoArchivio()), dopo);
    EXPECT_EQ(f.txtArt[7]->text(), QStringLiteral("altro"));
    EXPECT_EQ(f.txtQuanto[7]->text(), QStringLiteral("8"));
}

TEST_F(ImportaArticoloTest, RefusalsWriteNothingAndKeepTheWindowOpen)
{
    // A card whose stock is no number, one whose cost is none, one too big.
    aggiungi(carta("S1", "", "", "", "", "1", "", "1", "0,00"));
    aggiungi(carta("S2", "", "", "", "", "1", "10", "2 euro", "0,00"));
    aggiungi(carta("S3", "", "", "", "", "1", "9999999999", "99999", "0,00"));
    // Taken again because three cards were added after the set-up; the loop puts these bytes back
    // before each case.
    prima = bytesOf(percorsoArchivio());
    struct Caso {
        const char *codice, *quantita;
        // An empty function means that there is nothing to change between the selection and the
        // import; the loop tests for it before calling.
        std::function<void()> prepara;
        const char *messaggio;
    };
    const QString path = percorsoArchivio();
    // 6000000 is also more than the stock of 10, yet the message is about the limit of 5 million:
    // that check comes before the one on the stock. S3 takes away 0, so its stock remains
    // 9999999999 and the refusal comes from the card's own figures, not from the quantity.
    const Caso casi[] = {
        {"A12", "2.5", {}, "Attenzione: la quantità da decurtare non è un numero valido."},
        {"A12", "11", {}, "Attenzione: la quantità da decurtare non può essere superiore"},
        {"A12", "6000000", {}, "Attenzione: il valore della quantità non può essere superiore a 5 milioni."},
        {"S1", "1", {}, "Attenzione: la giacenza dell'articolo non è un numero valido."},
        {"S2", "1", {}, "Attenzione: il costo unitario dell'articolo non è un numero valido."},
        {"S3", "0", {}, "Attenzione: la nuova giacenza, il costo unitario o il valore"},
        // The card changed between the selection and the import.
        {"A12", "1",
         [&] {
             // Changes one byte inside the first card and leaves the size alone, so the card has
             // to be compared by content with the one chosen, not merely found.
             QByteArray altro = prima;
             altro[116] = 'X';
             testenv::put(path, altro);
         },
         "La voce selezionata non corrisponde più"},
        {"A12", "1", [] { storage::failNth(storage::IoStep::Write, 1); },
         "Impossibile aggiornare la giacenza nel file di archivio."},
        {"A12", "1", [&] { testenv::put(path, prima + QByteArray(700, ' ')); },
         "Impossibile aggiornare la giacenza nel file di archivio."},
    };
    for (const Caso &k : casi) {
        // Some cases alter the archive, so each starts from the same bytes.
        testenv::put(path, prima);
        frmFattura f;
        frmImpArt w(&f, &f);
        w.impostaRiga(2);
        w.txtDecurta->setText(QString::fromUtf8(k.quantita));
        cerca(w, 0, QString::fromUtf8(k.codice));
        w.selezionaRiga(0);
        w.optSi->setChecked(true);
        // Prepares the case and only then takes the bytes to expect. It must run after the line is
        // chosen, or the change would already be in the list, and the comparison has to be with
        // the altered file and not with `prima`.
        const QByteArray atteso = [&] {
            if (k.prepara)
                k.prepara();
            return bytesOf(path);
        }();
        const size_t messaggi = hooks.messages.size();
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&w, "cmdImporta"));
        // Disarms the write fault before the checks, so that it cannot strike the next case, whose
        // first step writes the archive.
        storage::clearFault();
        ASSERT_EQ(hooks.messages.size(), messaggi + 1) << k.messaggio;
        EXPECT_TRUE(hooks.lastText().startsWith(QString::fromUtf8(k.messaggio))) << k.messaggio;
        EXPECT_EQ(bytesOf(path), atteso) << k.messaggio;
        EXPECT_EQ(w.result(), 0) << k.messaggio;
        EXPECT_EQ(f.leggiRiga(2), invoices::DatiRiga{}) << k.messaggio;
    }
}

// Takes the quantity box through three stages: single keys, texts met on leaving it, and real
// typing. The first two call the handlers directly, so they need no window on screen.
TEST_F(ImportaArticoloTest, QuantityBoxKeysAndLeaving)
{
    frmFattura f;
    frmImpArt w(&f, &f);
    struct Tasto {
        const char *testo;
        int tasto;
        const char *messaggio; // nullptr: taken
    };
    // Each key is tried against the text already in the box, since a comma is taken in "12" but
    // refused in "1,2". Backspace, 8, must pass or nothing could be corrected, while Enter, 13, is
    // refused like a letter.
    const Tasto tasti[] = {
        {"1", '.', "Utilizzare la virgola (e NON il punto) per esprimere valori frazionari."},
        {"1,2", ',', "La virgola è già stata utilizzata."},
        {"12", ',', nullptr},
        {"12", '7', nullptr},
        {"12", 8, nullptr},
        {"12", 13, "Digitare solo caratteri numerici."},
        {"12", '-', "Digitare solo caratteri numerici."},
        {"12", 'a', "Digitare solo caratteri numerici."},
        {"12", ' ', "Digitare solo caratteri numerici."},
    };
    for (const Tasto &k : tasti) {
        w.txtDecurta->setText(QString::fromUtf8(k.testo));
        const size_t prima = hooks.messages.size();
        // Queues an answer only for a key that is to be refused. The handler returns true when it
        // swallows the key, and the empty queue afterwards shows that the message was really
        // asked.
        hooks.answer(platform::Answer::Ok, k.messaggio ? 1 : 0);
        EXPECT_EQ(w.txtDecurta_KeyPress(k.tasto), k.messaggio != nullptr) << k.testo << k.tasto;
        EXPECT_EQ(hooks.pending(), 0u);
        if (k.messaggio) {
            ASSERT_EQ(hooks.messages.size(), prima + 1);
            EXPECT_EQ(hooks.lastText(), QString::fromUtf8(k.messaggio));
            EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione!"));
        } else {
            EXPECT_EQ(hooks.messages.size(), prima);
        }
    }
    // Leaving the box rounds to four decimals and drops idle zeros: 0,12345 becomes 0,1235 and
    // 2,50000 becomes 2,5. A missing whole part is filled with 0. A negative number and a box that
    // is empty or blank pass without a message.
    const char *const uscite[][2] = {
        {"2,50000", "2,5"}, {"0,12345", "0,1235"}, {"007", "7"}, {",5", "0,5"},
        {"5,", "5"},        {"-3", "-3"},          {"", ""},     {"  ", "  "},
    };
    for (const auto &u : uscite) {
        w.txtDecurta->setText(QString::fromUtf8(u[0]));
        const size_t prima = hooks.messages.size();
        w.txtDecurta_LostFocus();
        EXPECT_EQ(w.txtDecurta->text(), QString::fromUtf8(u[1])) << u[0];
        EXPECT_EQ(hooks.messages.size(), prima) << u[0];
    }
    // Texts that are no quantity are refused with a message and emptied.
    const char *const rifiuti[][2] = {
        {",", "Attenzione: è stata digitata solo una virgola."},
        {"1a2", "Attenzione: il valore digitato non è un numero valido."},
        {"1,,5", "Attenzione: il valore digitato non è un numero valido."},
        {"1.5", "Attenzione: il valore digitato non è un numero valido."},
    };
    for (const auto &r : rifiuti) {
        w.txtDecurta->setText(QString::fromUtf8(r[0]));
        const size_t prima = hooks.messages.size();
        hooks.answer(platform::Answer::Ok);
        w.txtDecurta_LostFocus();
        ASSERT_EQ(hooks.messages.size(), prima + 1) << r[0];
        EXPECT_EQ(hooks.lastText(), QString::fromUtf8(r[1]));
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Quantità non valida"));
        EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Exclamation);
        EXPECT_TRUE(w.txtDecurta->text().isEmpty()) << r[0];
    }

    // Typed for real: the dot is refused, the digits arrive; leaving rounds.
    cerca(w, 0, QStringLiteral("a12"));
    // A line has to be chosen first: until then the quantity box is disabled and takes neither
    // focus nor keys.
    w.selezionaRiga(0);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtDecurta->setFocus();
    hooks.answer(platform::Answer::Ok); // the dot
    // The refused dot leaves "1" and "5" side by side, hence 15 and not 1,5.
    QTest::keyClicks(w.txtDecurta, QStringLiteral("1.5"));
    EXPECT_EQ(hooks.pending(), 0u);
    EXPECT_EQ(w.txtDecurta->text(), QStringLiteral("15"));
    QTest::keyClicks(w.txtDecurta, QStringLiteral(",50"));
    // Moving the focus sets off the rounding: 15,50 becomes 15,5 with no direct call to the
    // handler.
    w.optSi->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w.txtDecurta->text(), QStringLiteral("15,5"));
}

// Enter on the result list or on an option button imports nothing: the
// line stays as it was, the stock too, and the window stays open. Only
// "Importa dati articolo" imports.
TEST_F(ImportaArticoloTest, EnterOnTheListOrAnOptionImportsNothing)
{
    frmFattura f;
    frmImpArt w(&f, &f);
    // Stock update is on, so an import started by mistake would show in the archive as well as in
    // the line.
    w.optSi->setChecked(true);
    ASSERT_NO_FATAL_FAILURE(mostraScelta(w, QStringLiteral("a1"), QStringLiteral("3")));
    for (QWidget *c : std::initializer_list<QWidget *>{w.lstTrovati, w.optSi, w.optNo}) {
        // Qt has two codes, Return for the main key and Enter for the one on the number pad, and
        // both would press the default button of a dialog.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            c->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), c);
            // Sent to the window and not to the widget, so that the key takes the usual road: the
            // widget with the focus first, then the dialog if it is not used there.
            QTest::keyClick(w.windowHandle(), key);
            EXPECT_TRUE(w.isVisible()) << c->objectName().toStdString() << " key " << key;
            EXPECT_EQ(w.result(), 0);
        }
    }
    EXPECT_EQ(bytesOf(percorsoArchivio()), prima);
    for (int i = 1; i <= frmFattura::kLines; ++i)
        EXPECT_TRUE(f.txtArt[i]->text().isEmpty()) << i;
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// The list that Tab reaches with no line chosen shows where the focus is, on
// its first line, choosing nothing; the first Down chooses the first line.
TEST_F(ImportaArticoloTest, ListShowsTheFocusBeforeALineIsChosen)
{
    frmFattura f;
    frmImpArt w(&f, &f);
    cerca(w, 0, QStringLiteral("a"));
    // With more than one line, a Down that skipped to the second would be told apart from one that
    // chose the first.
    ASSERT_GT(w.righe().size(), 1);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtCerca->setFocus(Qt::TabFocusReason);
    // The number of Tabs is not fixed, so a change in the tab order does not break the test; the
    // bound of 12 keeps it from going on for ever if the list is out of reach.
    for (int i = 0; i < 12 && !w.lstTrovati->hasFocus(); ++i)
        QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(w.lstTrovati->hasFocus());
    // Lets the pending paint events run before the pixels are looked at.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.rigaSelezionata(), -1);
    EXPECT_GT(testenv::pixelDelFuoco(w.lstTrovati), 20);
    // The mark must be drawn without giving the list a current line. If the first line were
    // already current, Down would move on to the second.
    EXPECT_FALSE(w.lstTrovati->currentIndex().isValid());
    QTest::keyClick(w.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(w.rigaSelezionata(), 0);
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// Esc in the quantity box is one of the keys it refuses: the message, the
// focus back in the box, the window open and the quantity as it was.
TEST_F(ImportaArticoloTest, EscInTheQuantityBoxIsRefused)
{
    frmFattura f;
    frmImpArt w(&f, &f);
    ASSERT_NO_FATAL_FAILURE(mostraScelta(w, QStringLiteral("a12"), QStringLiteral("2")));
    w.txtDecurta->setFocus(Qt::TabFocusReason);
    hooks.answer(platform::Answer::Ok);
    // A QDialog closes on Esc when no child takes the key, so the box has to take it itself for
    // the window to stay open. The key goes through the window to make that path a real one.
    QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(hooks.pending(), 0u);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Digitare solo caratteri numerici."));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione!"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w.txtDecurta);
    EXPECT_EQ(w.txtDecurta->text(), QStringLiteral("2"));
}

// A text pasted into the quantity box that is no number is refused when the
// box is left, by Tab or by pressing the import button: the box is emptied
// and keeps the focus, and that press imports nothing. A quantity that is
// read is rounded on leaving and imported.
TEST_F(ImportaArticoloTest, APastedQuantityThatIsNoNumberIsRefusedOnLeaving)
{
    frmFattura f;
    f.txtQuanto[1]->setText(QStringLiteral("3"));
    frmImpArt w(&f, &f);
    w.impostaRiga(1);
    w.txtDecurta->setText(QStringLiteral("3"));
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::mouseClick(w.caselle[0], Qt::LeftButton);
    QTest::keyClicks(w.caselle[0], QStringLiteral("a12"));
    QTest::keyClick(w.caselle[0], Qt::Key_Return);
    ASSERT_EQ(w.righe().size(), 1);
    // The click goes to the viewport, which is the part of a list view that receives the mouse and
    // whose coordinates visualRect gives.
    QTest::mouseClick(w.lstTrovati->viewport(), Qt::LeftButton, {},
                      w.lstTrovati->visualRect(w.lstTrovati->model()->index(0, 0)).center());
    ASSERT_TRUE(w.cmdImporta->isEnabled());

    // Selects the whole text before pasting, so the new one replaces the old instead of joining
    // it. The last check shows that the paste itself is not filtered and the text does reach the
    // box.
    auto incolla = [&](const QString &testo) {
        QTest::mouseClick(w.txtDecurta, Qt::LeftButton);
        ASSERT_TRUE(w.txtDecurta->hasFocus());
        QTest::keyClick(w.txtDecurta, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(testo);
        QTest::keyClick(w.txtDecurta, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(w.txtDecurta->text(), testo);
    };
    // `prima` is here the number of messages before the refusal: exactly one more must have come.
    // That is why the calls below pass 0 and then 1.
    auto rifiutato = [&](size_t prima) {
        ASSERT_EQ(hooks.messages.size(), prima + 1);
        EXPECT_EQ(hooks.lastText(), QStringLiteral("Attenzione: il valore digitato non è un numero valido."));
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Quantità non valida"));
        EXPECT_TRUE(w.txtDecurta->text().isEmpty());
        EXPECT_TRUE(w.txtDecurta->hasFocus());
    };

    // Left by Tab.
    incolla(QStringLiteral("abc"));
    hooks.answer(platform::Answer::Ok);
    QTest::keyClick(w.txtDecurta, Qt::Key_Tab);
    rifiutato(0);

    // Left by pressing the import button: refused, nothing imported.
    incolla(QStringLiteral("abc"));
    hooks.answer(platform::Answer::Ok);
    // The press moves the focus, the box refuses its text and takes the focus back, and the click
    // ends without an import.
    QTest::mouseClick(w.cmdImporta, Qt::LeftButton);
    rifiutato(1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.result(), 0);
    EXPECT_EQ(f.leggiRiga(1).art, QString());
    EXPECT_EQ(f.txtQuanto[1]->text(), QStringLiteral("3"));

    // A quantity that is read: rounded on leaving, then imported.
    incolla(QStringLiteral("2,50000"));
    QTest::mouseClick(w.cmdImporta, Qt::LeftButton);
    EXPECT_EQ(w.txtDecurta->text(), QStringLiteral("2,5"));
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_EQ(f.leggiRiga(1).quanto, QStringLiteral("2,5"));
    EXPECT_EQ(f.leggiRiga(1).art, QStringLiteral("A12"));
    // Still the two refusals: the third paste went through without a message.
    EXPECT_EQ(hooks.messages.size(), 2u);
    EXPECT_EQ(bytesOf(percorsoArchivio()), prima); // optNo: the stock stays
}

// Prints the list to a PDF and reads its text back, with an empty list before and a path that
// cannot be written after.
TEST_F(ImportaArticoloTest, ListPrintReadsBack)
{
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("elenco.pdf"));
    frmFattura f;
    frmImpArt w(&f, &f);
    // Before a search the button is hidden; its handler refuses an empty list on its own too.
    hooks.answer(platform::Answer::Ok);
    w.cmdStampa_Click();
    EXPECT_EQ(hooks.lastText(), QStringLiteral("La lista non contiene nessuna voce."));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: Stampa non applicabile"));
    cerca(w, 0, QStringLiteral("t9"));
    platform::setPrintToPdfFile(pdf);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    platform::setPrintToPdfFile(QString());
    // The caption of the search goes into the title of the question, which is answered Ok before
    // the printing starts.
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Stampa Codice articolo: t9"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Premere OK per dare inizio alla stampa."));
    const QStringList righe = testenv::pdfText(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Empty lines are dropped and the rest trimmed, so the positions below count printed lines and
    // do not depend on the spacing of the page.
    QStringList testo;
    for (const QString &r : righe)
        if (!r.trimmed().isEmpty())
            testo << r.trimmed();
    ASSERT_GE(testo.size(), 8);
    EXPECT_EQ(testo.at(0), QStringLiteral("Codice articolo: t9"));
    EXPECT_EQ(testo.at(1), QString(30, QLatin1Char('_')));
    EXPECT_TRUE(testo.at(2).contains(QStringLiteral("(Rec. 10)")));
    EXPECT_TRUE(testo.at(3).contains(QStringLiteral("(Rec. 9)")));
    EXPECT_EQ(testo.at(5), QStringLiteral("Totale voci in elenco: 2"));
    EXPECT_TRUE(testo.last().startsWith(QStringLiteral("Scheda stampata in data ")));

    // A printer that cannot start: the failure message, nothing else.
    platform::setPrintToPdfFile(out.filePath(QStringLiteral("manca/elenco.pdf")));
    // Two answers are needed: one for the question before printing, one for the failure message
    // that follows it.
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    platform::setPrintToPdfFile(QString());
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: Operazione non eseguibile"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile salvare la stampa nel file\r\n") + out.filePath(QStringLiteral("manca/elenco.pdf")) +
                                               QStringLiteral("\r\n\r\nLa cartella non esiste."));
}

// Three imports that are accepted and leave the archive as it was: a blank quantity with the
// update on, which takes nothing away, and two with the update off.
TEST_F(ImportaArticoloTest, ImportWithoutDecreaseLeavesTheStock)
{
    struct Caso {
        bool si;
        const char *quantita, *quanto, *messaggio;
    };
    const Caso casi[] = {
        {true, "  ", "", nullptr},
        {false, "3", "3", nullptr},
        // The line refuses the quantity and says so; the rest is filled.
        {false, "6000000", "", "Attenzione: il valore della quantità non può essere superiore a 5 milioni."},
    };
    for (const Caso &k : casi) {
        frmFattura f;
        frmImpArt w(&f, &f);
        w.impostaRiga(3);
        w.txtDecurta->setText(QString::fromUtf8(k.quantita));
        cerca(w, 2, QStringLiteral("viti"));
        // Both lines of this search fit "viti" when case is ignored; the first is that of A12,
        // which the check on the article below expects.
        scegli(w, QStringLiteral("viti"));
        (k.si ? w.optSi : w.optNo)->setChecked(true);
        const size_t messaggi = hooks.messages.size();
        hooks.answer(platform::Answer::Ok, k.messaggio ? 1 : 0);
        EXPECT_TRUE(testenv::clicca(&w, "cmdImporta"));
        EXPECT_EQ(hooks.pending(), 0u);
        EXPECT_EQ(w.result(), int(QDialog::Accepted)) << k.quantita;
        EXPECT_EQ(f.txtQuanto[3]->text(), QString::fromUtf8(k.quanto)) << k.quantita;
        EXPECT_EQ(f.txtArt[3]->text(), QStringLiteral("A12"));
        EXPECT_EQ(hooks.messages.size(), messaggi + (k.messaggio ? 1 : 0));
        if (k.messaggio) {
            EXPECT_EQ(hooks.lastText(), QString::fromUtf8(k.messaggio));
        }
        EXPECT_EQ(bytesOf(percorsoArchivio()), prima);
    }
}
