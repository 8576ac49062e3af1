// What other areas' windows do with the editor: its registered toolbar
// actions, showing a stored record, writing the customer block and a line,
// emptying stale totals and the save's checks.
#include "invoices/EditorFixture.h"

#include "invoices/AzioniEditor.h"
#include "invoices/core/ArchivioAnnuale.h"

#include <QPushButton>
#include <vector>

using namespace invoices;

// Drives the editor window through the calls other windows make, rather than by typing. Each test
// works on the window w and the message recorder hooks that the EditorTest fixture supplies. The
// first three end by requiring that no message was shown, so a path that starts to open a box
// fails here.
class EntryTest : public EditorTest {};

TEST_F(EntryTest, ToolbarButtonsRunTheActionTheirAreaRegistered)
{
    // Each button clicked as a user does, on the page that shows it.
    struct Case {
        Azione azione;
        const char *button;
        // The line number the handler must receive. 0 marks a button outside the invoice lines,
        // which is clicked without turning the page first.
        int riga;
    } cases[] = {
        {Azione::ImportaCliente, "cmdImportaCliente", 0},
        {Azione::SalvaCliente, "cmdSalvaCliente", 0},
        {Azione::Stampa, "cmdStampa", 0},
        {Azione::Trova, "cmdTrova", 0},
        {Azione::Esporta, "cmdExcel", 0},
        {Azione::Elimina, "cmdElimina", 0},
        {Azione::Backup, "cmdEuro", 0},
        {Azione::Logo, "cmdLogo", 0},
        {Azione::ImportaArticolo, "cmdImp17", 17},
        {Azione::ImportaArticolo, "cmdImp01", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        auto press = [&] {
            if (c.riga)
                w->mostraPagina((c.riga - 1) / 5 + 1);
            EXPECT_TRUE(testenv::clicca(w, QString::fromLatin1(c.button)));
        };
        const GestoreAzione area = gestoreDi(c.azione); // put back at the end
        std::vector<std::pair<frmFattura *, int>> calls;
        // The handler keeps a reference to the local calls, so it must be replaced before this
        // pass of the loop ends.
        registraAzione(c.azione, [&](frmFattura &f, int riga) { calls.push_back({&f, riga}); });
        press();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].first, w.data());
        EXPECT_EQ(calls[0].second, c.riga);
        // A button without a registered action does nothing.
        registraAzione(c.azione, {});
        press();
        // The count stays at 1, which proves that the second click did not reach the earlier
        // handler. eseguiAzione reports the same state by returning false.
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_FALSE(eseguiAzione(c.azione, *w));
        registraAzione(c.azione, area);
    }
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(EntryTest, ShowRecordLoadsItOrChangesNothing)
{
    {
        ArchivioAnnuale a(archive);
        ASSERT_TRUE(a.open());
        for (int n = 1; n <= 3; ++n) {
            ValoriFattura v = valoriVuoti();
            // The campo constants count from 1 and the values from 0, hence the - 1.
            v[campo::NumeroFattura - 1] = QString::number(n);
            v[campo::CognomeCliente - 1] = QStringLiteral("Cliente %1").arg(n);
            ASSERT_TRUE(a.scrivi(n, v));
        }
    }
    // Starting from page 2 makes the later check for page 1 prove that mostraRecord itself turned
    // the page.
    w->mostraPagina(2);
    ASSERT_TRUE(w->mostraRecord(2));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));
    EXPECT_EQ(w->txtCognomeCliente->text(), QStringLiteral("Cliente 2"));
    EXPECT_EQ(paginaMostrata(*w), 1);
    // Only records 1 to 3 exist: 4 is just past the end, 0 and -1 lie before the start. A refusal
    // must leave record 2 on screen.
    for (qint64 n : {qint64(0), qint64(4), qint64(-1)}) {
        EXPECT_FALSE(w->mostraRecord(n));
        EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));
        EXPECT_EQ(w->txtCognomeCliente->text(), QStringLiteral("Cliente 2"));
    }
    w->apriArchivio(folder.file(QStringLiteral("1999.iva")));
    EXPECT_FALSE(w->mostraRecord(1));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(EntryTest, CustomerBlockAndLinesAreWrittenAsTheRecordKeepsThem)
{
    DatiCliente c;
    c.cognome = QString(45, QLatin1Char('c')); // longer than the 30 its field keeps
    c.nome = QStringLiteral("Mario");
    c.ditta = QStringLiteral("Rossi srl");
    c.indirizzo = QStringLiteral("Via Roma");
    c.civico = QStringLiteral("1");
    c.cap = QStringLiteral("00100");
    c.citta = QStringLiteral("Roma");
    c.provincia = QStringLiteral("RM");
    c.partitaIva = QStringLiteral("01234567890");
    c.codiceFiscale = QStringLiteral("RSSMRA80A01H501U");
    w->scriviCliente(c);
    EXPECT_EQ(w->txtCognomeCliente->text(), c.cognome.left(30));
    EXPECT_EQ(w->txtProvCliente->currentText(), QStringLiteral("RM"));
    // The values differ from field to field, so comparing the whole structure also catches two
    // fields that were swapped.
    DatiCliente tenuto = c;
    tenuto.cognome = c.cognome.left(30);
    EXPECT_EQ(w->leggiCliente(), tenuto);

    DatiRiga r{QStringLiteral("2"), QStringLiteral("ART-1"), QString(55, QLatin1Char('d')),
               QStringLiteral("10,5"), QStringLiteral("5"), QString(), QStringLiteral("10")};
    w->scriviRiga(12, r);
    EXPECT_EQ(w->txtDesc[12]->text(), r.desc.left(40));
    EXPECT_EQ(w->txtIva[12]->currentText(), QStringLiteral("10"));
    r.desc = r.desc.left(40);
    EXPECT_EQ(w->leggiRiga(12), r);
    // The neighbouring line must still be empty, which catches an index that is off by one.
    EXPECT_EQ(w->leggiRiga(11), DatiRiga{});
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(EntryTest, StaleTotalsAreEmptiedAsAUserEditDoes)
{
    // The levels build on each other: Ritenuta empties the withholding and amount paid, Totali
    // adds the invoice totals, and TotaliERiga adds the total of the given line.
    struct Case {
        invoices::Svuota quanto;
        bool totali, riga;
    } cases[] = {{invoices::Svuota::Niente, false, false},
                 {invoices::Svuota::Ritenuta, false, false},
                 {invoices::Svuota::Totali, true, false},
                 {invoices::Svuota::TotaliERiga, true, true}};
    for (const Case &c : cases) {
        // Filled again in each pass, because the previous one may have emptied some totals.
        fill();
        w->svuotaTotali(c.quanto, 1);
        const bool ritenuta = c.quanto != invoices::Svuota::Niente;
        EXPECT_EQ(w->lblTotRA->text().isEmpty(), ritenuta);
        EXPECT_EQ(w->lblTotPagato->text().isEmpty(), ritenuta);
        EXPECT_EQ(w->lblTotFattura->text().isEmpty(), c.totali);
        EXPECT_EQ(w->lblTot20->text().isEmpty(), c.totali);
        EXPECT_EQ(w->txtTot[1]->text().isEmpty(), c.riga);
    }
}

TEST_F(EntryTest, SaveChecksNameTheFirstMissingFieldAndItsBox)
{
    fill();
    EXPECT_EQ(w->campoMancante(), CampoMancante::Nessuno);
    // Month and total are now both missing, and the answer Mese shows that the month is checked
    // first.
    w->txtMese->setEditText(QString());
    w->lblTotFattura->clear();
    EXPECT_EQ(w->campoMancante(), CampoMancante::Mese);
    EXPECT_EQ(w->casellaMancante(CampoMancante::Mese), static_cast<QWidget *>(w->txtMese));
    // A missing total leads to the button that calculates it, not to the label that shows it.
    EXPECT_EQ(w->casellaMancante(CampoMancante::Totale), static_cast<QWidget *>(w->cmdCalcola));
    EXPECT_EQ(w->casellaMancante(CampoMancante::Cliente), static_cast<QWidget *>(w->txtCognomeCliente));
}
