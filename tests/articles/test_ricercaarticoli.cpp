/*
 * Searches the article file through the search window opened over an article card, then uses what
 * was found. The fixture stores ten cards whose order of adding fixes the record numbers that the
 * tests expect. Each test builds the window from the card's parameters, fills the box of one
 * criterion and calls cerca with that criterion's number, from 0 to 3. The results are then read
 * as rows and captions, recalled into the card, or printed to a PDF and read back. Between two
 * searches that show results, cmdIndietro must bring the criteria back.
 */
#include "ArticoliFixture.h"
#include "articles/RicercaArticoli.h"
#include "articles/frmMag.h"
#include "platform/Printer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace articles;
using namespace articoli_test;
namespace c = articles::campo;

class TrovaArticoloTest : public testenv::AppTest {
protected:
    void SetUp() override
    {
        // Record 1. Its type differs from that of record 2 only in case, so the key VITI has to
        // find both.
        aggiungi(scheda({{c::CodiceArticolo, "A12"}, {c::CodiceBarre, "8001"}, {c::Tipologia, "Viti"},
                         {c::Descrizione, "Vite"}, {c::Prezzo, "1,50"}, {c::Fornitore, "Rossi Srl"}}));
        // Record 2. The supplier has 25 letters, longer than the search caption shows, and record
        // 10 has the same one.
        aggiungi(scheda({{c::CodiceArticolo, "ab7"}, {c::CodiceBarre, "8002"}, {c::Tipologia, "viti"},
                         {c::Descrizione, "Bullone"}, {c::Prezzo, "2,00"},
                         {c::Fornitore, "ABCDEFGHIJKLMNOPQRSTUVWXY"}}));
        // Record 3 contains AB but does not begin with it, so a search for "ab" that matched
        // inside the code would list it by mistake.
        aggiungi(scheda({{c::CodiceArticolo, "xAB"}, {c::Descrizione, "Dado"}, {c::Prezzo, "0,10"}}));
        // Records 4 to 9 share one code and have no other field, which tests the order of equal
        // rows and how a row looks with its fields empty.
        for (int i = 4; i <= 9; ++i)
            aggiungi(scheda({{c::CodiceArticolo, "Z"}}));
        // Record 10, added last, yet listed before ab7 in a search for "ab": rows go by their
        // text, not by record number. The note's CR LF is there for the recall test.
        aggiungi(scheda({{c::CodiceArticolo, "Ab"}, {c::Descrizione, "Rondella"},
                         {c::Prezzo, "0,05"}, {c::Note, "n1\r\nn2"}, {c::FileFoto, "/f/r.jpg"},
                         {c::UnitaMisura, "Pezzo"}, {c::Fornitore, "ABCDEFGHIJKLMNOPQRSTUVWXY"}}));
    }
    // Gives null when no child has that object name, and the callers use the result unchecked, so
    // the name must match exactly.
    static QLineEdit *box(QWidget *w, const char *name)
    {
        return w->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
};

TEST_F(TrovaArticoloTest, LinesCaptionsAndRefusals)
{
    // Declared before the window, which is given its address, so the card is destroyed after it.
    frmMag scheda;
    shared::FinestraRicerca w(parametriTrovaArticolo(&scheda), &scheda);
    EXPECT_EQ(w.objectName(), QStringLiteral("frmFindArticolo"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Trova articolo"));
    struct Rifiuto {
        const char *box;
        int criterio;
        const char *text, *title;
    };
    // The titles are compared exactly: the supplier's has no colon, unlike the other three.
    const Rifiuto rifiuti[] = {
        {"txtFindQual", 0, "Inserire le prime lettere del codice articolo prima di premere il pulsante Trova.", "Attenzione:"},
        {"txtFindCog", 1, "Inserire le prime cifre del codice a barre prima di premere il pulsante Trova.", "Attenzione:"},
        {"txtFindAzi", 2, "Inserire le prime lettere della tipologia prima di premere il pulsante Trova.", "Attenzione:"},
        {"txtFindCit", 3, "Inserire le prime lettere del fornitore prima di premere il pulsante Trova.", "Attenzione"},
    };
    for (const Rifiuto &r : rifiuti) {
        // Blanks alone count as an empty key: the search is refused and the result list stays
        // hidden.
        box(&w, r.box)->setText(QStringLiteral("  "));
        hooks.answer(platform::Answer::Ok);
        w.cerca(r.criterio);
        EXPECT_EQ(hooks.lastText(), QString::fromUtf8(r.text));
        EXPECT_EQ(hooks.lastTitle(), QString::fromUtf8(r.title));
        EXPECT_TRUE(w.picLista->isHidden());
    }

    struct Caso {
        const char *box;
        int criterio;
        QString key;
        const char *caption, *hint;
        QStringList lines;
    };
    // Keys match the start of a field, ignoring case. The supplier key has 19 letters and its
    // caption keeps 18, A to R, followed by dots, while the 17 characters of the last code key are
    // shown whole. Equal suppliers put record 10 before record 2, because Ab comes before ab7; the
    // identical Z rows fall back on record order, 4 to 9.
    const Caso casi[] = {
        {"txtFindQual", 0, "ab", "Codice articolo: ab",
         "Inserire le prime lettere del codice articolo nel riquadro sottostante:",
         {"Ab  Rondella  Prezzo: 0,05  (Rec. 10)", "ab7  Bullone  Prezzo: 2,00  (Rec. 2)"}},
        {"txtFindCog", 1, "80", "Codice a barre: 80",
         "Inserire le prime lettere del codice a barre nel riquadro sottostante:",
         {"8001  Vite  A12  Prezzo: 1,50  (Rec. 1)", "8002  Bullone  ab7  Prezzo: 2,00  (Rec. 2)"}},
        {"txtFindAzi", 2, "VITI", "Tipologia: VITI",
         "Inserire le prime lettere della tipologia nel riquadro sottostante:",
         {"Viti  A12  Vite  Prezzo: 1,50  (Rec. 1)", "viti  ab7  Bullone  Prezzo: 2,00  (Rec. 2)"}},
        {"txtFindCit", 3, "ABCDEFGHIJKLMNOPQRS", "Fornitore: ABCDEFGHIJKLMNOPQR...",
         "Inserire le prime lettere del fornitore nel riquadro sottostante:",
         {"ABCDEFGHIJKLMNOPQRSTUVWXY  Ab  Rondella  Prezzo: 0,05  (Rec. 10)",
          "ABCDEFGHIJKLMNOPQRSTUVWXY  ab7  Bullone  Prezzo: 2,00  (Rec. 2)"}},
        {"txtFindQual", 0, "Z", "Codice articolo: Z",
         "Inserire le prime lettere del codice articolo nel riquadro sottostante:",
         {"Z    Prezzo:   (Rec. 4)", "Z    Prezzo:   (Rec. 5)", "Z    Prezzo:   (Rec. 6)",
          "Z    Prezzo:   (Rec. 7)", "Z    Prezzo:   (Rec. 8)", "Z    Prezzo:   (Rec. 9)"}},
        // A code key longer than the code field finds nothing.
        {"txtFindQual", 0, "A1234567890123456", "Codice articolo: A1234567890123456",
         "Inserire le prime lettere del codice articolo nel riquadro sottostante:", {}},
    };
    for (const Caso &k : casi) {
        box(&w, k.box)->setText(k.key);
        w.cerca(k.criterio);
        EXPECT_EQ(w.righe(), k.lines) << k.caption;
        EXPECT_EQ(w.lblCriterio->text(), QString::fromUtf8(k.caption));
        EXPECT_EQ(w.lblCerca->text(), QString::fromUtf8(k.hint));
        // The count has two spaces after it and is shown for an empty result too, as "0  RECORD
        // TROVATI".
        EXPECT_EQ(w.lblTrovati->text(), QString::number(k.lines.size()) + QStringLiteral("  RECORD TROVATI"));
        EXPECT_TRUE(testenv::clicca(&w, "cmdIndietro")); // back to the criteria
    }
}

TEST_F(TrovaArticoloTest, RecallBySupplierFillsTheCard)
{
    frmMag scheda;
    // A price typed beforehand, which the recall has to replace with the stored 0,05.
    scheda.txtPrezzo->setText(QStringLiteral("3"));
    shared::FinestraRicerca w(parametriTrovaArticolo(&scheda), &scheda);
    // A first search by code, whose top row would be A12, record 1. If the recall used rows or a
    // criterion left from it, the card would not show record 10.
    box(&w, "txtFindQual")->setText(QStringLiteral("a"));
    w.cerca(0);
    EXPECT_TRUE(testenv::clicca(&w, "cmdIndietro"));
    // A long supplier key: its caption is cut, its recall still finds the card.
    box(&w, "txtFindCit")->setText(QStringLiteral("abcdefghijklmnopqrs"));
    w.cerca(3);
    // Typing here moves the selection to the first row beginning with the text. Ignoring case, the
    // ab7 row begins with it too, so row 0 also shows that the earlier match wins.
    w.txtCerca->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY  Ab"));
    ASSERT_EQ(w.rigaSelezionata(), 0);
    w.richiama();
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_EQ(scheda.lblPosizione->text(), QStringLiteral(" 10"));
    EXPECT_EQ(scheda.txtCodArt->text(), QStringLiteral("Ab"));
    EXPECT_EQ(scheda.txtMisura->currentText(), QStringLiteral("Pezzo"));
    // The stored CR LF comes back as a single line feed, the only line break toPlainText gives.
    EXPECT_EQ(scheda.txtNote->toPlainText(), QStringLiteral("n1\nn2"));
    EXPECT_EQ(scheda.lblFileFoto->text(), QStringLiteral("/f/r.jpg"));
    EXPECT_TRUE(scheda.txtPrezzo->text() == QStringLiteral("0,05"));
    EXPECT_FALSE(scheda.cmdScorpora->isEnabled());
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(TrovaArticoloTest, ListPrintReadsBack)
{
    // The folder is deleted with this object at the end of the test, so the PDF must be read
    // before then.
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("elenco.pdf"));
    platform::setPrintToPdfFile(pdf);
    frmMag scheda;
    shared::FinestraRicerca w(parametriTrovaArticolo(&scheda), &scheda);
    box(&w, "txtFindQual")->setText(QStringLiteral("ab"));
    w.cerca(0);
    // Answers the message titled with the search caption that cmdStampa shows; it has to be queued
    // before the click.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Stampa Codice articolo: ab"));
    const QString text = testenv::pdfText(pdf);
    // Resets the process-wide PDF target before the checks, so later tests do not print into a
    // deleted folder.
    platform::setPrintToPdfFile(QString());
    EXPECT_TRUE(text.contains(QStringLiteral("Codice articolo: ab")));
    EXPECT_TRUE(text.contains(QStringLiteral("Rondella")));
    // Two is the number of rows for "ab", Ab and ab7; xAB is not among them.
    EXPECT_TRUE(text.contains(QStringLiteral("Totale voci in elenco: 2")));
}
