/*
 * Checks the customer search from the bottom up: first the functions that build a result line from
 * a record, match a typed key against a stored field, shorten the caption and order the list, then
 * the window that joins them. The window tests share three records added before each test, and the
 * order of adding gives the record number at the end of each line. The same window class recalls a
 * customer into the card or imports one into an invoice, depending on the parameters it is built
 * with. Replies to messages are queued before the call that raises them.
 */
#include "ClientiFixture.h"
#include "customers/RicercaClienti.h"
#include "customers/frmScheda.h"
#include "invoices/frmFattura.h"
#include "platform/Printer.h"
#include "shared/FinestraRicerca.h"
#include "shared/core/Ricerca.h"
#include "storage/RecordScan.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace customers;
using namespace clienti_test;
namespace c = customers::campo;

// The first argument of rigaCliente is the search criterion: 0 code, 1 surname, 2 company, 3 city.
// Each one puts its own key at the start of the line, so that the list can be ordered and searched
// by its first letters.
TEST(RicercaClienti, LinesOfEachCriterion)
{
    const ValoriCliente v = scheda({{c::CodiceCliente, "C01"}, {c::Cognome, "Rossi"},
                                    {c::Nome, "Mario"}, {c::TelUfficio, "02 123"},
                                    {c::Cellulare, "333"}, {c::Azienda, "Acme"}, {c::Fax, "02 9"},
                                    {c::Citta, "Milano"}, {c::TelCasa, "02 5"}});
    const QByteArray rec = componiRecord(v);
    // The last argument is the record number, which comes back in the line as "(Rec. 7)".
    const storage::RecordView r(rec, kLayoutCliente, 7);
    EXPECT_EQ(rigaCliente(0, r), QStringLiteral("C01 Rossi Mario - Tel. uff. 02 123  (Rec. 7)"));
    EXPECT_EQ(rigaCliente(1, r), QStringLiteral("Rossi Mario C01 - Tel. cell. 333  (Rec. 7)"));
    EXPECT_EQ(rigaCliente(2, r), QStringLiteral("Acme - Rossi Mario - Fax 02 9  (Rec. 7)"));
    EXPECT_EQ(rigaCliente(3, r), QStringLiteral("Milano - Rossi Mario - Tel. casa 02 5  (Rec. 7)"));
    // A company card keeps every separator.
    const QByteArray azienda = componiRecord(scheda({{c::Azienda, "Beta srl"}}));
    // Empty surname and first name still leave the blank that joins them, so three blanks stand
    // between the two dashes. Code that compares lines must expect these gaps.
    EXPECT_EQ(rigaCliente(2, storage::RecordView(azienda, kLayoutCliente, 12)),
              QStringLiteral("Beta srl -   - Fax   (Rec. 12)"));
}

// A key matches when the field begins with it, whatever the case, accented letters included.
// Blanks around the typed key are dropped, so "  ro  " finds Rossi; the typed "Rossi" does not
// match a stored "Ro", because the key must be found in full.
TEST(RicercaClienti, KeyMatch)
{
    struct Case {
        const char *stored;
        const char *typed;
        bool match;
    };
    const Case cases[] = {
        {"Rossi", "ro", true},       {"ROSSI", "rOs", true},       {"rossi", "Rossi", true},
        {"Città", "CITTÀ", true},    {"Rossi", "Rossa", false},    {"Rossi", "  ro  ", true},
        {"Ro", "Rossi", false},
    };
    for (const Case &k : cases) {
        // The value goes through the archive's own encoding into a 30-byte field, since the match
        // works on stored bytes and not on a QString.
        const QByteArray field = storage::encodeField(QString::fromUtf8(k.stored), 30);
        EXPECT_EQ(storage::KeyMatch(QString::fromUtf8(k.typed)).matches(field), k.match)
            << k.stored << " / " << k.typed;
    }
    // A stored value beginning with a blank does not match its own letters;
    // a key longer than the field never matches.
    EXPECT_FALSE(storage::KeyMatch(QStringLiteral("Ro")).matches(QByteArray(" Rossi") + QByteArray(24, ' ')));
    EXPECT_FALSE(storage::KeyMatch(QString(31, QLatin1Char('A'))).matches(QByteArray(30, 'A')));
}

TEST(RicercaClienti, CaptionAndCount)
{
    // Exactly 18 characters, the longest key shown whole; one more letter brings the cut and the
    // dots. In the last caption the key has 3 blanks, 18 letters and "st", 23 in all: the first 18
    // are 3 blanks and 15 letters, so after trimming the text ends at "o".
    const QString k18 = QStringLiteral("abcdefghijklmnopqr");
    EXPECT_EQ(shared::didascaliaCriterio(QStringLiteral("Cognome: "), k18), QStringLiteral("Cognome: ") + k18);
    EXPECT_EQ(shared::didascaliaCriterio(QStringLiteral("Cognome: "), k18 + QStringLiteral("s")),
              QStringLiteral("Cognome: ") + k18 + QStringLiteral("..."));
    // Leading blanks are counted in the 18 characters, then trimmed away.
    EXPECT_EQ(shared::didascaliaCriterio(QStringLiteral("Città: "), QStringLiteral("   ") + k18 + QStringLiteral("st")),
              QStringLiteral("Città: abcdefghijklmno..."));
    EXPECT_EQ(shared::testoConteggio(0), QStringLiteral("0  RECORD TROVATI"));
}

// Capitals get no precedence, as bianchi comes before Rossi, and the accented Àlberti is placed
// under A instead of after Z. Record numbers have no numeric order: "(Rec. 10)" comes before
// "(Rec. 9)".
TEST(RicercaClienti, ListOrder)
{
    QStringList lines = {QStringLiteral("rossi a  (Rec. 9)"), QStringLiteral("Rossi a  (Rec. 10)"),
                         QStringLiteral("bianchi  (Rec. 3)"), QStringLiteral("Àlberti  (Rec. 4)"),
                         QStringLiteral("Zeta  (Rec. 1)")};
    shared::ordinaRighe(lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Àlberti  (Rec. 4)"), QStringLiteral("bianchi  (Rec. 3)"),
                                  QStringLiteral("Rossi a  (Rec. 10)"), QStringLiteral("rossi a  (Rec. 9)"),
                                  QStringLiteral("Zeta  (Rec. 1)")}));
    EXPECT_EQ(shared::primaRigaCheIniziaCon(lines, QStringLiteral("ROSSI")), 2);
    EXPECT_EQ(shared::primaRigaCheIniziaCon(lines, QString()), -1);
    EXPECT_EQ(shared::primaRigaCheIniziaCon(lines, QStringLiteral("x")), -1);
}

// Gives every window test the same three customers. Expected lines, counts and positions below are
// all worked out from them, so a change to one card touches many tests.
class FinestraClientiTest : public testenv::AppTest {
protected:
    // Rossi becomes record 1, Bianchi 2 and rossini 3. Keep this order and append new cards at the
    // end, or the "(Rec. n)" texts no longer hold.
    void SetUp() override
    {
        aggiungi(scheda({{c::CodiceCliente, "C1"}, {c::Cognome, "Rossi"}, {c::Nome, "Mario"},
                         {c::Citta, "Milano"}, {c::Cellulare, "333"}}));
        // Has no payment terms, bank or tax code, which the second import relies on to tell fields
        // that are kept from fields that are emptied.
        aggiungi(scheda({{c::CodiceCliente, "C2"}, {c::Cognome, "Bianchi"}, {c::Nome, "Anna"},
                         {c::Azienda, "Acme"}}));
        // The surname is in lower case to exercise matching and ordering. Bank, street number and
        // city, with 120, 12 and 45 characters, are longer than the invoice accepts, so the import
        // has something to cut.
        aggiungi(scheda({{c::CodiceCliente, "C3"}, {c::Cognome, "rossini"}, {c::Nome, "Luca"},
                         {c::ModalitaPagamento, "Bonifico"}, {c::Banca, QString(120, 'B')},
                         {c::Civico, "123456789012"}, {c::Citta, QString(45, 'T')},
                         {c::Provincia, "TO"}, {c::Cap, "10100"}, {c::PartitaIva, "12345678901"},
                         {c::CodiceFiscale, "RSSLCU80A01L219X"}, {c::Indirizzo, "Via Po"}}));
    }
    // Looks a box up by its object name, so the names given in the tests must follow those set in
    // the window.
    static QLineEdit *box(QWidget *w, const char *name)
    {
        return w->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
};

TEST_F(FinestraClientiTest, SearchBySurnameAndRecallIntoTheCard)
{
    frmScheda scheda;
    shared::FinestraRicerca w(parametriTrovaCliente(&scheda), &scheda);
    EXPECT_EQ(w.objectName(), QStringLiteral("frmFindInviata"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Trova cliente"));

    // An empty box is refused.
    box(&w, "txtFindCog")->setText(QStringLiteral("   "));
    // Three blanks count as an empty box: the search stops with one message and the list stays
    // hidden.
    hooks.answer(platform::Answer::Ok);
    w.cerca(1);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastText(),
              QStringLiteral("Inserire le prime lettere del cognome prima di premere il pulsante Trova."));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione"));
    EXPECT_TRUE(w.picLista->isHidden());

    box(&w, "txtFindCog")->setText(QStringLiteral("ROSS"));
    // The number is the same criterion index that rigaCliente takes, so 1 searches by surname and
    // gives lines that begin with it.
    w.cerca(1);
    // Rossi comes before rossini because the blank after "Rossi" sorts before the "n". Rossini has
    // no mobile number, hence the gap after "Tel. cell.".
    EXPECT_EQ(w.righe(), (QStringList{QStringLiteral("Rossi Mario C1 - Tel. cell. 333  (Rec. 1)"),
                                      QStringLiteral("rossini Luca C3 - Tel. cell.   (Rec. 3)")}));
    EXPECT_EQ(w.lblCriterio->text(), QStringLiteral("Cognome: ROSS"));
    EXPECT_EQ(w.lblTrovati->text(), QStringLiteral("2  RECORD TROVATI"));
    EXPECT_EQ(w.lblCerca->text(), QStringLiteral("Inserire le prime lettere del cognome:"));
    EXPECT_FALSE(w.picLista->isHidden());
    EXPECT_TRUE(w.picOpzioni->isHidden());

    // Recall with nothing selected does nothing.
    w.richiama();
    EXPECT_EQ(w.result(), 0);
    w.txtCerca->setText(QStringLiteral("rossin"));
    EXPECT_EQ(w.rigaSelezionata(), 1);
    EXPECT_FALSE(w.lblFaiClic->isHidden());
    w.richiama();
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    // The card goes to record 3, the number in the selected line, and not to the line's place in
    // the list, which is 1. The label text has a leading blank.
    EXPECT_EQ(scheda.lblPosizione->text(), QStringLiteral(" 3"));
    EXPECT_EQ(scheda.txtCog->text(), QStringLiteral("rossini"));
    EXPECT_EQ(scheda.txtPrv->currentText(), QStringLiteral("TO"));
    // The card keeps all 12 characters; the import into an invoice cuts the same value to 10.
    EXPECT_EQ(scheda.txtNum->text(), QStringLiteral("123456789012"));
    EXPECT_TRUE(scheda.cmdCheckIva->isEnabled());
    EXPECT_FALSE(scheda.cmdCasa->isEnabled());
}

// Guards against a criterion left over from the first search. The window is used twice without
// being rebuilt, first by code and then by company, and the recall has to work with the lines of
// the second search.
TEST_F(FinestraClientiTest, BackAndAnotherCriterionRecallsByTheNewOne)
{
    frmScheda scheda;
    shared::FinestraRicerca w(parametriTrovaCliente(&scheda), &scheda);
    box(&w, "txtFindQual")->setText(QStringLiteral("c"));
    EXPECT_TRUE(testenv::clicca(&w, "cmdMittente"));
    // The codes C1, C2 and C3 all begin with "c", so the first search lists the whole archive.
    EXPECT_EQ(w.righe().size(), 3);
    EXPECT_TRUE(testenv::clicca(&w, "cmdIndietro"));
    EXPECT_TRUE(w.lblTrovati->isHidden());
    box(&w, "txtFindAzi")->setText(QStringLiteral("ac"));
    EXPECT_TRUE(testenv::clicca(&w, "cmdData"));
    ASSERT_EQ(w.righe(), QStringList{QStringLiteral("Acme - Bianchi Anna - Fax   (Rec. 2)")});
    w.selezionaRiga(0);
    w.richiama();
    EXPECT_EQ(scheda.lblPosizione->text(), QStringLiteral(" 2"));
    EXPECT_EQ(scheda.txtAzi->text(), QStringLiteral("Acme"));
}

// The list is a snapshot taken by the search, while the recall checks the selected line against
// the file as it is now. If the line is no longer found, the user gets a message and the card is
// left untouched, so no other customer is loaded by mistake.
TEST_F(FinestraClientiTest, RecallOfALineNoLongerInTheFileSaysSoAndStays)
{
    frmScheda scheda;
    shared::FinestraRicerca w(parametriTrovaCliente(&scheda), &scheda);
    box(&w, "txtFindCog")->setText(QStringLiteral("bian"));
    w.cerca(1);
    ASSERT_EQ(w.righe().size(), 1);
    w.selezionaRiga(0);
    // The file changes behind the window's back.
    ValoriCliente v;
    ASSERT_TRUE(leggiScheda(2, &v));
    // Field numbers start from 1 and ValoriCliente is indexed from 0, hence the subtraction. With
    // the new surname record 2 no longer yields the line that is selected in the window.
    v[c::Cognome - 1] = QStringLiteral("Neri");
    ASSERT_EQ(scriviScheda(2, v), Esito::Fatto);
    hooks.answer(platform::Answer::Ok);
    w.richiama();
    EXPECT_EQ(w.result(), 0);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_TRUE(hooks.lastText().startsWith(QStringLiteral("La voce selezionata")));
    EXPECT_TRUE(scheda.txtCog->text().isEmpty());
    EXPECT_TRUE(scheda.lblPosizione->text().isEmpty());
}

// A missing archive is not an error for the search: it is created, the count is zero and no
// message appears. No reply is queued for that reason.
TEST_F(FinestraClientiTest, MissingFileIsCreatedEmpty)
{
    QFile::remove(percorsoArchivio());
    frmScheda scheda;
    shared::FinestraRicerca w(parametriTrovaCliente(&scheda), &scheda);
    box(&w, "txtFindCit")->setText(QStringLiteral("M"));
    w.cerca(3);
    EXPECT_TRUE(QFile::exists(percorsoArchivio()));
    EXPECT_EQ(w.lblTrovati->text(), QStringLiteral("0  RECORD TROVATI"));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(FinestraClientiTest, ListPrintReadsBack)
{
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("elenco.pdf"));
    // Set before the refused and cancelled prints as well, so that the absence of the file proves
    // they wrote nothing.
    platform::setPrintToPdfFile(pdf);
    frmScheda scheda;
    shared::FinestraRicerca w(parametriTrovaCliente(&scheda), &scheda);
    box(&w, "txtFindCog")->setText(QStringLiteral("zz"));
    w.cerca(1);
    // This reply is for the refusal: with no lines to print, the window does not get as far as
    // asking for confirmation.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastText(), QStringLiteral("La lista non contiene nessuna voce."));
    EXPECT_FALSE(QFile::exists(pdf));

    EXPECT_TRUE(testenv::clicca(&w, "cmdIndietro"));
    box(&w, "txtFindCog")->setText(QStringLiteral("r"));
    w.cerca(1);
    // Cancel at the confirmation must leave no file; the same click answered with Ok then prints
    // the list still on screen.
    hooks.answer(platform::Answer::Cancel);
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Stampa Cognome: r"));
    EXPECT_FALSE(QFile::exists(pdf));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    const QString text = testenv::pdfText(pdf);
    platform::setPrintToPdfFile(QString());
    EXPECT_TRUE(text.contains(QStringLiteral("Cognome: r")));
    // Text read back from a PDF may fold the two blanks before "(Rec. 1)" into one, so both forms
    // are accepted.
    EXPECT_TRUE(text.contains(QStringLiteral("Rossi Mario C1 - Tel. cell. 333 (Rec. 1)")) ||
                text.contains(QStringLiteral("Rossi Mario C1 - Tel. cell. 333  (Rec. 1)")));
    EXPECT_TRUE(text.contains(QStringLiteral("Totale voci in elenco: 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Scheda stampata in data ")));
}

TEST_F(FinestraClientiTest, FailedListPrintSaysSoAndTooltipShowsTheLine)
{
    frmScheda scheda;
    shared::FinestraRicerca w(parametriTrovaCliente(&scheda), &scheda);
    box(&w, "txtFindCog")->setText(QStringLiteral("r"));
    w.cerca(1);
    platform::setPrintToPdfFile(QStringLiteral("/cartella/che/non/esiste/elenco.pdf"));
    // Two replies are needed: the first confirms the print, the second closes the message about
    // the missing folder. The last message checked below is therefore the second.
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    platform::setPrintToPdfFile(QString());
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: Operazione non eseguibile"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile salvare la stampa nel file\r\n") + QStringLiteral("/cartella/che/non/esiste/elenco.pdf") +
                                    QStringLiteral("\r\n\r\nLa cartella non esiste."));

    // The window must be shown before rows have a place on screen and mouse moves can be aimed at
    // them.
    w.show();
    const QRect first = w.lstTrovati->visualRect(w.lstTrovati->model()->index(0, 0));
    QTest::mouseMove(w.lstTrovati->viewport(), first.center());
    EXPECT_EQ(w.lstTrovati->toolTip(), QStringLiteral(" ") + w.righe().at(0) + QStringLiteral(" "));
    // Two pixels above the bottom edge, below the two listed rows: over empty space the tooltip
    // has to be cleared, not left with the last line.
    QTest::mouseMove(w.lstTrovati->viewport(), QPoint(5, w.lstTrovati->viewport()->height() - 2));
    EXPECT_TRUE(w.lstTrovati->toolTip().isEmpty());
}

TEST_F(FinestraClientiTest, ImportCopiesTheCustomerBlock)
{
    frmFattura f;
    // The invoice starts with old values to show what the import does to each: the company is
    // emptied because card 3 has none, payment terms and bank are replaced, and the invoice
    // number, which is not customer data, stays.
    f.txtDittaCliente->setText(QStringLiteral("Vecchia ditta"));
    f.txtPaga->setEditText(QStringLiteral("Contanti"));
    f.txtBanca->setText(QStringLiteral("Banca vecchia"));
    f.txtNumFatt->setText(QStringLiteral("7"));
    shared::FinestraRicerca w(parametriImportaCliente(&f), &f);
    EXPECT_EQ(w.objectName(), QStringLiteral("frmImpClienti02"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Importa dati cliente"));
    box(&w, "txtFindCog")->setText(QStringLiteral("rossi"));
    w.cerca(1);
    // "rossi" lists both Rossi and rossini, so the full surname is typed to select the second
    // line.
    w.txtCerca->setText(QStringLiteral("rossini"));
    w.richiama();
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    struct Case {
        QString actual, expected;
    };
    // Values too long for the invoice are cut, not refused: the street number from 12 characters
    // to 10, the city from 45 to 40, the bank from 120 to 80.
    const Case cases[] = {
        {f.txtCognomeCliente->text(), QStringLiteral("rossini")},
        {f.txtNomeCliente->text(), QStringLiteral("Luca")},
        {f.txtDittaCliente->text(), QString()},
        {f.txtViaCliente->text(), QStringLiteral("Via Po")},
        {f.txtCivicoCliente->text(), QStringLiteral("1234567890")},
        {f.txtCapCliente->text(), QStringLiteral("10100")},
        {f.txtCittaCliente->text(), QString(40, QLatin1Char('T'))},
        {f.txtProvCliente->currentText(), QStringLiteral("TO")},
        {f.txtIvaCliente->text(), QStringLiteral("12345678901")},
        {f.txtCodiceCliente->text(), QStringLiteral("RSSLCU80A01L219X")},
        {f.txtPaga->currentText(), QStringLiteral("Bonifico")},
        {f.txtBanca->text(), QString(80, QLatin1Char('B'))},
        {f.txtNumFatt->text(), QStringLiteral("7")},
    };
    for (const Case &k : cases)
        EXPECT_EQ(k.actual, k.expected);

    // A card without payment terms and bank keeps the invoice's.
    shared::FinestraRicerca w2(parametriImportaCliente(&f), &f);
    box(&w2, "txtFindCog")->setText(QStringLiteral("bianchi"));
    w2.cerca(1);
    w2.selezionaRiga(0);
    w2.richiama();
    EXPECT_EQ(f.txtDittaCliente->text(), QStringLiteral("Acme"));
    EXPECT_EQ(f.txtPaga->currentText(), QStringLiteral("Bonifico"));
    EXPECT_EQ(f.txtBanca->text(), QString(80, QLatin1Char('B')));
    // Only empty payment terms and bank are skipped. The tax code is overwritten even with
    // nothing, so that the previous customer's code does not stay beside the new name.
    EXPECT_TRUE(f.txtCodiceCliente->text().isEmpty());
}
