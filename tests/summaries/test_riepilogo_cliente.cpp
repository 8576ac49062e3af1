// The per-customer summary: listing, totals, wizard, printout.
#include "summaries/frmRiepClienteDif.h"
#include "summaries/frmManagerFatt.h"
#include "summaries/Servizi.h"
#include "summaries/StampaCliente.h"
#include "summaries/core/RiepilogoCliente.h"

#include "platform/RecordingSurface.h"
#include "printing/RigheAColonne.h"
#include "invoices/core/RecordFattura.h"
#include "platform/Printer.h"
#include "platform/SyncedLists.h"
#include "support/Tastiera.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace summaries;

namespace {

// The texts of one invoice as they go into the archive. The members are bare pointers, so whatever
// they point to must live until record() has copied it.
struct Cliente {
    const char *cognome, *nome, *azienda, *iva, *cf, *numero, *giorno, *mese, *netto, *imposta, *totale, *ra,
        *pagato;
};

// Four invoices of RSSMRA80A01H501U (two in April), one of another
// customer, one with a blank key.
const std::vector<Cliente> kClienti = {
    {"Bianchi", "Anna", "", "01234567890", "BNCNNA70A41F205X", "1", "10", "01", "100,00", "22,00", "122,00", "20,00", "102,00"},
    {"Rossi", "Mario", "", "", "rssmra80a01h501u  ", "2", "05", "04", "1000,00", "220,00", "1220,00", "200,00", "1020,00"},
    {"Rossi", "", "Studio Rossi", "09876543210", "RSSMRA80A01H501U", "3/A", "20", "04", "50,50", "11,11", "61,61", "0,00", "61,61"},
    {"", "", "", "", "", "4", "21", "04", "1,00", "0,22", "1,22", "0,00", "1,22"},
    {"Rossi", "", "Studio Rossi", "09876543210", "RSSMRA80A01H501U", "5", "01", "4", "10,00", "2,20", "12,20", "2,00", "10,20"},
    {"Rossi", "", "Studio Rossi", "09876543210", "RSSMRA80A01H501U", "6", "", "", "-20,00", "-4,40", "-24,40", "-4,00", "-20,40"},
};

// Builds the archive bytes of one invoice. Fields that Cliente does not carry keep the value given
// by valoriVuoti().
QByteArray record(const Cliente &c)
{
    using namespace invoices::campo;
    invoices::ValoriFattura v = invoices::valoriVuoti();
    // The year is written only when the month is not empty. The last entry of kClienti has neither
    // day nor month, so its date has three blank parts and is listed as "//".
    const std::pair<int, const char *> campi[] = {
        {CognomeCliente, c.cognome}, {NomeCliente, c.nome},   {AziendaCliente, c.azienda},
        {PartitaIvaCliente, c.iva},  {CodiceFiscaleCliente, c.cf}, {NumeroFattura, c.numero},
        {Giorno, c.giorno},          {Mese, c.mese},          {Anno, *c.mese ? "2024" : ""},
        {TotaleNetto, c.netto},      {TotaleIva, c.imposta},  {TotaleFattura, c.totale},
        {ImportoRitenuta, c.ra},     {TotalePagato, c.pagato}};
    // Field numbers start at 1 and the list of values at 0, hence the shift.
    for (const auto &[campo, testo] : campi)
        v[campo - 1] = QString::fromLatin1(testo);
    return invoices::componiRecord(v);
}

// Writes the six invoices of kClienti into 2024.iva before each test, one record directly after
// the other. The file name matters, because the windows take the year from it.
class RiepilogoClienteTest : public testenv::AppTest {
protected:
    QString archivio;
    void SetUp() override
    {
        archivio = folder.file(QStringLiteral("2024.iva"));
        // The file is closed when SetUp() returns, so a test finds the complete archive on disk.
        QFile f(archivio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const Cliente &c : kClienti)
            f.write(record(c));
    }
};

TEST_F(RiepilogoClienteTest, ListingByKeyAndPeriod)
{
    // Blanks around the key and its case make no difference, but a blank inside it does:
    // "0123456789 0" finds nothing. The month is compared as text, so "04" gives invoices 2 and
    // 3/A while "4" gives only invoice 5. The customer's name does not come from the first match:
    // invoice 2 says "Rossi Mario", yet the listing shows the company of a later one, with two
    // blanks where the first name is empty.
    const struct {
        Chiave tipo;
        const char *chiave, *mese;
        QStringList numeri;
        const char *cliente, *iva, *cf;
    } casi[] = {
        {Chiave::CodiceFiscale, " rssmra80a01h501u ", "annuale", {"2", "3/A", "5", "6"}, "Rossi  Studio Rossi",
         "09876543210", "RSSMRA80A01H501U"},
        {Chiave::CodiceFiscale, "RSSMRA80A01H501U", "04", {"2", "3/A"}, "Rossi  Studio Rossi", "09876543210",
         "RSSMRA80A01H501U"},
        {Chiave::CodiceFiscale, "RSSMRA80A01H501U", "4", {"5"}, "Rossi  Studio Rossi", "09876543210",
         "RSSMRA80A01H501U"},
        {Chiave::PartitaIva, "01234567890", "annuale", {"1"}, "Bianchi Anna", "01234567890", "BNCNNA70A41F205X"},
        {Chiave::PartitaIva, "0123456789 0", "annuale", {}, "", "", ""},
        {Chiave::CodiceFiscale, "RSSMRA80A01H501U", "12", {}, "", "", ""},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.chiave);
        const ElencoCliente e = caricaElenco(archivio, c.tipo, QString::fromLatin1(c.chiave), QString::fromLatin1(c.mese));
        // letto tells a readable archive without matches, as in the last two cases, from one that
        // could not be read at all.
        ASSERT_TRUE(e.letto);
        EXPECT_EQ(e.colonne[ColNumFatt], c.numeri);
        EXPECT_EQ(e.cliente, QString::fromLatin1(c.cliente));
        EXPECT_EQ(e.partitaIva, QString::fromLatin1(c.iva));
        EXPECT_EQ(e.codiceFiscale, QString::fromLatin1(c.cf));
    }
    // An empty month covers the whole year, just as "annuale" does in the table above.
    const ElencoCliente e = caricaElenco(archivio, Chiave::CodiceFiscale, QStringLiteral("RSSMRA80A01H501U"), {});
    // Day, month and year are joined as they stand in the record, without padding: "01" and "4"
    // give "01/4/2024".
    EXPECT_EQ(e.colonne[ColDataFatt], (QStringList{"05/04/2024", "20/04/2024", "01/4/2024", "//"}));
    EXPECT_EQ(e.colonne[ColImposta], (QStringList{"220,00", "11,11", "2,20", "-4,40"}));
    // The wording stays plural even for one invoice.
    EXPECT_EQ(testoTrovate(1), QStringLiteral("Trovate 1 fatture"));
    // A missing archive is reported through letto, and the attempt to read it must not create the
    // file.
    EXPECT_FALSE(caricaElenco(folder.file(QStringLiteral("manca.iva")), Chiave::PartitaIva, QStringLiteral("x"), {}).letto);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("manca.iva"))));
}

// Texts that come back row after row, and texts alike in their first or last
// bytes, their length or a blank: each row's cells are still its own fields.
TEST_F(RiepilogoClienteTest, RepeatedAndNearTextsStayApart)
{
    const char *const numeri[] = {"1", "10", "1/A", "1/B", "€12", "12345678901", "12345678902", "", "x"};
    const char *const giorni[] = {"1", "01", "10", "", "31"};
    const char *const mesi[] = {"1", "01", "10", "12", ""};
    // Neighbours in this list differ in a single place: the last digit, the first digit, one more
    // character, or only the sign. Any shortcut that takes two similar texts for the same one
    // would put a neighbour's value into a cell.
    const char *const importi[] = {"12345678,01", "12345678,02", "1,12345678", "2,12345678", "7", "7,0",
                                   "70",          "",            "0,00",       "-0,00",      "12345678901234567890",
                                   "1234567890123456789",         "99999999,99", "è0,5"};
    const int nImporti = int(std::size(importi));
    QFile f(archivio);
    // Truncate drops the six invoices written by SetUp(), so row i of the listing is record i of
    // this loop.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QList<QByteArray> scritti;
    // The fields change at different paces, so that equal texts follow one another in some columns
    // and not in others. The day changes at every row and the month every third row; the number
    // goes through its nine texts in steps of seven.
    for (int i = 0; i < 300; ++i) {
        using namespace invoices::campo;
        invoices::ValoriFattura v = invoices::valoriVuoti();
        // The same VAT number in each record, so that the search returns all 300 rows in file
        // order.
        v[PartitaIvaCliente - 1] = QStringLiteral("01234567890");
        v[NumeroFattura - 1] = QString::fromUtf8(numeri[(i * 7) % std::size(numeri)]);
        v[Giorno - 1] = QString::fromUtf8(giorni[i % std::size(giorni)]);
        v[Mese - 1] = QString::fromUtf8(mesi[(i / 3) % std::size(mesi)]);
        v[Anno - 1] = i % 11 ? QStringLiteral("2024") : QStringLiteral("24");
        int k = 0;
        for (int campo : {TotaleNetto, TotaleIva, TotaleFattura, ImportoRitenuta, TotalePagato}) {
            // Field k moves on every k + 1 rows and starts 3 * k places further along: the net
            // amount changes at each row, the amount paid every fifth row. In row 11 the tax takes
            // entry 11 / 2 + 3 = 8, which is "0,00".
            v[campo - 1] = QString::fromUtf8(importi[(i / (1 + k) + 3 * k) % nImporti]);
            ++k;
        }
        scritti << invoices::componiRecord(v);
        ASSERT_EQ(f.write(scritti.last()), scritti.last().size());
    }
    // Closed before the search, because data still held in the buffer would be missing from the
    // listing.
    f.close();
    const ElencoCliente e = caricaElenco(archivio, Chiave::PartitaIva, QStringLiteral("01234567890"), {});
    ASSERT_EQ(e.righe(), int(scritti.size()));
    using namespace invoices::campo;
    // The expected text is decoded from the record that was written, not taken from the arrays
    // above. Whatever a field does to a long text is then part of the expectation.
    const auto campo = [](const QByteArray &r, int n) { return invoices::kLayoutFattura.decodeField(r, n); };
    for (int i = 0; i < scritti.size(); ++i) {
        const QByteArray &r = scritti.at(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(e.colonne[ColNumFatt].at(i), campo(r, NumeroFattura));
        EXPECT_EQ(e.colonne[ColDataFatt].at(i),
                  campo(r, Giorno) + QLatin1Char('/') + campo(r, Mese) + QLatin1Char('/') + campo(r, Anno));
        EXPECT_EQ(e.colonne[ColImponibile].at(i), campo(r, TotaleNetto));
        EXPECT_EQ(e.colonne[ColImposta].at(i), campo(r, TotaleIva));
        EXPECT_EQ(e.colonne[ColTotale].at(i), campo(r, TotaleFattura));
        EXPECT_EQ(e.colonne[ColTotRA].at(i), campo(r, ImportoRitenuta));
        EXPECT_EQ(e.colonne[ColTotPagato].at(i), campo(r, TotalePagato));
    }
    // Row 7 takes entry 7 * 7 % 9 = 4 of numeri. Comparing with the literal shows that the euro
    // sign survives both writing and reading, which a comparison of two decoded texts could not.
    EXPECT_EQ(e.colonne[ColNumFatt].at(7), QStringLiteral("€12"));
}

TEST(TotaleColonna, RoundsAndStopsAtARowThatIsNoAmount)
{
    // An empty column adds up to 0,00 and succeeds, but an empty cell is no amount and makes the
    // whole column fail, wherever it stands. Results have two decimals, so "-12,5" becomes
    // "-12,50".
    const struct {
        QStringList righe;
        bool ok;
        const char *testo;
    } casi[] = {
        {{"100,50", "200,25"}, true, "300,75"}, {{"100,50", "199,50"}, true, "300,00"},
        {{"0,10", "0,20"}, true, "0,30"},       {{}, true, "0,00"},
        {{"-12,5"}, true, "-12,50"},            {{"1,00", "", "2,00"}, false, "prima"},
        {{"1,00", "abc"}, false, "prima"},
    };
    for (const auto &c : casi) {
        // Starts with a text that no sum can produce. On failure it must still be there, which
        // shows that the caller's text is left alone.
        QString t = QStringLiteral("prima");
        EXPECT_EQ(totaleColonna(c.righe, &t), c.ok) << c.righe.join('|').toStdString();
        EXPECT_EQ(t, QString::fromLatin1(c.testo));
    }
}

TEST(StampaClienteRighe, ColumnsFlowAndFooter)
{
    // The second number is the height of the page, the limit that no drawn text may pass in the
    // check further down.
    platform::RecordingSurface f(11000, 4000); // a short page: the list flows on
    StampaCliente s;
    s.titolo = QStringLiteral(" Riepilogo fatture anno solare 2024 ");
    s.cliente = QStringLiteral("Rossi  Studio Rossi");
    s.partitaIva = QStringLiteral("09876543210");
    s.codiceFiscale = QStringLiteral("RSSMRA80A01H501U");
    // The six columns are number, date and four amounts. The number of 25 digits in the second row
    // is there to run over the place where the date should begin.
    s.colonne = {QStringList{"1", QString(25, QLatin1Char('9'))}, QStringList{"01/01/2024", "02/01/2024"},
                 QStringList{"100,00", "200,00"}, QStringList{"22,00", "44,00"},
                 QStringList{"122,00", "244,00"}, QStringList{"20,00", "40,00"}};
    // Five totals for four columns of amounts: the last one, 306,00, is 366,00 less 60,00 and has
    // no column of its own on the page.
    s.totali = {QStringLiteral("300,00"), QStringLiteral("66,00"), QStringLiteral("366,00"),
                QStringLiteral("60,00"), QStringLiteral("306,00")};
    // The date and time are passed in, so the footer can be compared as a fixed text. Single
    // digits check the padding: 5 March and 9:07 must come out as 05/03 and 09:07.
    disegnaStampaCliente(f, s, QDateTime(QDate(2005, 3, 5), QTime(9, 7, 45)));
    // The average width of Times New Roman at a size, as the page measures it.
    const auto media = [](double punti) {
        platform::RecordingSurface m;
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSizeF(punti);
        m.setFont(font);
        return printing::larghezzaMedia(m);
    };
    const auto *titolo = f.findText(QStringLiteral("Riepilogo fatture anno solare 2024"));
    ASSERT_NE(titolo, nullptr);
    EXPECT_EQ(titolo->font.family(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(titolo->font.pointSizeF(), 18);
    EXPECT_DOUBLE_EQ(titolo->rect.x(), 600);
    // Column 35 at 12 points: 34 average widths after the line start.
    EXPECT_NEAR(f.findText(QStringLiteral("Rossi  Studio Rossi"))->rect.x(), 600 + 34 * media(12), 1e-6);
    // The heading starts at column 110, which is 109 average widths from the line start at 10
    // points. Headings are underlined and the rows beneath them are not, so the underline must be
    // switched off again.
    const auto *testa = f.findText(QStringLiteral("R.A."));
    EXPECT_TRUE(testa->font.underline());
    EXPECT_NEAR(testa->rect.x(), 600 + 109 * media(10), 1e-6);
    EXPECT_FALSE(f.findText(QStringLiteral("01/01/2024"))->font.underline());
    // The columns of an A4 page stay on it.
    EXPECT_LT(600 + 109 * media(10) + f.findText(QStringLiteral("40,00"))->rect.width(), 11906 - 567);
    // A number past column 20 sends the date to column 20 of the next line.
    const auto *lungo = f.findText(QString(25, QLatin1Char('9')));
    // The next line may also be the first line of a new page, where the vertical position starts
    // again from the top. The check therefore accepts either a later page or a lower position.
    const auto *data = f.findText(QStringLiteral("02/01/2024"));
    EXPECT_NEAR(data->rect.x(), 600 + 19 * media(10), 1e-6);
    EXPECT_TRUE(data->page > lungo->page || data->rect.y() > lungo->rect.y());
    const auto *piede = f.findText(QStringLiteral("Scheda stampata in data 05/03/2005 alle ore 09:07:45."));
    ASSERT_NE(piede, nullptr);
    EXPECT_GT(piede->page, 1); // the short page flowed
    // Each text must end within the page height; the small margin only absorbs rounding.
    for (const auto &v : f.items)
        EXPECT_LE(v.rect.bottom(), 4000 + 1e-6) << v.text.toStdString();
    EXPECT_EQ(f.texts().filter(QStringLiteral("TOTALE")).size(), 5);
}

TEST(StampaClienteRighe, AFailureStopsTheDrawing)
{
    platform::RecordingSurface f;
    // The fifth drawing call fails, so four items have been recorded by then. Finding exactly four
    // at the end means that nothing more was drawn after the failure.
    f.failAt = 5;
    StampaCliente s;
    s.colonne[0] = QStringList{"1"};
    disegnaStampaCliente(f, s);
    EXPECT_TRUE(f.failed());
    EXPECT_EQ(f.items.size(), 4u);
}

// Fixture for the customer wizard. It creates one window over the archive of RiepilogoClienteTest,
// sends printouts to a PDF in the test folder, and has helpers that walk to page 3 or to a long
// listing on page 4.
class WizardTest : public RiepilogoClienteTest {
protected:
    frmRiepClienteDif *w = nullptr;
    QString pdf;
    void SetUp() override
    {
        RiepilogoClienteTest::SetUp();
        w = new frmRiepClienteDif;
        // TearDown() deletes the window. If closing it deleted it as well, a test that leaves the
        // wizard would end in a second delete.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        pdf = folder.file(QStringLiteral("cliente.pdf"));
        // The redirection holds for the whole process, not for this window, so TearDown() has to
        // lift it again.
        platform::setPrintToPdfFile(pdf);
    }
    void TearDown() override
    {
        platform::setPrintToPdfFile(QString());
        delete w;
        // A menu of the summaries can be open at the end of a test, since closing a customer
        // window brings it back.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (qobject_cast<frmManagerFatt *>(t))
                delete t;
    }
    // The colour of an option's caption, by which the wizard marks the active choice: red for the
    // active one, black for the other.
    static QColor colore(QWidget *o) { return o->palette().color(QPalette::WindowText); }
    // Picks month `indice` as a user does: the key that moves to it in the list.
    void scegliMese(int indice)
    {
        // Stops one entry short and lets the Down key make the last step. Setting the index from
        // code sends no activated signal, while a key press by the user does. Index 3 is thus
        // reached from 2 and stands for April.
        w->cboMese->setCurrentIndex(indice - 1);
        w->cboMese->setFocus();
        QTest::keyClick(w->cboMese, Qt::Key_Down);
        EXPECT_EQ(w->cboMese->currentIndex(), indice);
    }
    // Page 4 on screen, active, listing the 64 invoices of one customer: the
    // archive's own and 60 more, more than the lists show at once.
    void finoAllaListaLunga()
    {
        {
            // The inner block closes the file before the wizard reads it; otherwise part of the
            // added invoices could still be in the buffer.
            QFile f(archivio);
            ASSERT_TRUE(f.open(QIODevice::Append));
            for (int n = 0; n < 60; ++n) {
                Cliente c = kClienti[2];
                // Holds the bytes that c.numero points to, so it has to live until record() has
                // run. The numbers go from 100 to 159.
                const QByteArray numero = QByteArray::number(100 + n);
                c.numero = numero.constData();
                f.write(record(c));
            }
        }
        w->show();
        w->activateWindow();
        // Keyboard focus works only in an active window. A failed ASSERT leaves this helper but
        // not the test that called it, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        finoAPagina3(true);
        QTest::keyClicks(w->txtCodice, QStringLiteral("RSSMRA80A01H501U"));
        QTest::mouseClick(w->cmdAvanti, Qt::LeftButton);
        // Four invoices from the fixture and the 60 added here.
        ASSERT_EQ(w->liste->rowCount(), 64);
    }
    // Goes from page 1 to page 3: archive, Avanti, period, Avanti. With annuale false the period
    // is the month at index 3, April. It expects the wizard to be on page 1.
    void finoAPagina3(bool annuale)
    {
        hooks.files.push_back(archivio);
        EXPECT_TRUE(testenv::clicca(w, "cmdSeleziona"));
        EXPECT_TRUE(testenv::clicca(w->cmdAvanti));
        if (annuale)
            EXPECT_TRUE(testenv::clicca(w->optAnnuale));
        else {
            scegliMese(3);
        }
        EXPECT_TRUE(testenv::clicca(w->cmdAvanti));
    }
};

TEST_F(WizardTest, WalkToTheListAndBack)
{
    EXPECT_EQ(w->pagina(), 1);
    EXPECT_FALSE(w->cmdAvanti->isEnabled());
    EXPECT_FALSE(w->cmdIndietro->isEnabled());
    hooks.files.push_back(QString()); // cancelled: nothing changes
    EXPECT_TRUE(testenv::clicca(w, "cmdSeleziona"));
    EXPECT_EQ(w->lblAnno->text(), QStringLiteral("Nessun anno solare selezionato"));
    EXPECT_FALSE(w->cmdAvanti->isEnabled());

    hooks.files.push_back(archivio);
    EXPECT_TRUE(testenv::clicca(w, "cmdSeleziona"));
    EXPECT_EQ(w->lblAnno->text(), QStringLiteral("Anno solare 2024"));
    EXPECT_TRUE(w->cmdAvanti->isEnabled());
    EXPECT_TRUE(w->lblGo01->isVisibleTo(w));
    EXPECT_FALSE(w->imgMano01->isVisibleTo(w));
    EXPECT_TRUE(testenv::clicca(w->cmdAvanti));
    EXPECT_EQ(w->pagina(), 2);
    EXPECT_EQ(w->lblFinestra02->text(),
              QStringLiteral("Indicare il tipo di riepilogo che si vuole visualizzare per le fatture emesse "
                             "nell'anno solare 2024."));
    EXPECT_FALSE(w->cmdAvanti->isEnabled());
    // The monthly option with no month keeps Avanti off; picking a month selects it.
    EXPECT_TRUE(testenv::clicca(w->optMensile));
    // Choosing the monthly option is not enough to go on, because there is no month yet.
    EXPECT_FALSE(w->cmdAvanti->isEnabled());
    EXPECT_EQ(colore(w->optMensile), QColor(255, 0, 0));
    EXPECT_EQ(colore(w->optAnnuale), QColor(Qt::black));
    scegliMese(3);
    EXPECT_TRUE(w->optMensile->isChecked());
    EXPECT_TRUE(w->cmdAvanti->isEnabled());
    EXPECT_TRUE(testenv::clicca(w->cmdAvanti));
    EXPECT_EQ(w->pagina(), 3);
    // The month is remembered as two digits, index 3 + 1 = "04". This is why the listing below has
    // invoices 2 and 3/A but not invoice 5, whose month is written "4".
    EXPECT_EQ(w->lblMemory->text(), QStringLiteral("04"));
    EXPECT_TRUE(w->optCodice->isChecked());
    EXPECT_FALSE(w->cmdAvanti->isEnabled());
    w->txtCodice->setText(QStringLiteral("RSSMRA80A01H501U"));
    EXPECT_TRUE(w->cmdAvanti->isEnabled());
    EXPECT_TRUE(testenv::clicca(w->cmdAvanti));
    EXPECT_EQ(w->pagina(), 4);
    // On the last page the same button serves to leave, so its caption changes; going back
    // restores it.
    EXPECT_EQ(w->cmdAvanti->text(), QStringLiteral("Esci"));
    EXPECT_EQ(w->lblTitolo->text(), QStringLiteral("Riepilogo fatture aprile 2024"));
    EXPECT_EQ(w->lblTrovati->text(), QStringLiteral("Trovate 2 fatture"));
    EXPECT_EQ(w->liste->column(ColNumFatt), (QStringList{"2", "3/A"}));
    // The totals stay blank until cmdCalcola is clicked.
    EXPECT_TRUE(w->sumTotNetto->text().isEmpty());

    // Each step back clears what was entered on the page being returned to: first the listing and
    // the key, then the period. The archive on page 1 is kept, so Avanti is enabled there at once.
    EXPECT_TRUE(testenv::clicca(w->cmdIndietro));
    EXPECT_EQ(w->pagina(), 3);
    EXPECT_EQ(w->liste->rowCount(), 0);
    EXPECT_TRUE(w->txtCodice->text().isEmpty());
    EXPECT_EQ(w->cmdAvanti->text(), QStringLiteral("Avanti  >>"));
    EXPECT_FALSE(w->cmdAvanti->isEnabled());
    EXPECT_TRUE(testenv::clicca(w->cmdIndietro));
    EXPECT_EQ(w->pagina(), 2);
    EXPECT_FALSE(w->optAnnuale->isChecked() || w->optMensile->isChecked());
    EXPECT_TRUE(testenv::clicca(w->cmdIndietro));
    EXPECT_EQ(w->pagina(), 1);
    EXPECT_TRUE(w->cmdAvanti->isEnabled());
}

// The archive and the period chosen are the wizard's own: what another hand
// writes into the labels that show them moves no listing and no title; a
// file name shorter than a year is named whole.
TEST_F(WizardTest, TheListingIsOfTheArchiveAndPeriodChosen)
{
    // An archive for another year with a single invoice of another customer. If the wizard read
    // the path from the label, the search for Rossi would find nothing.
    const QString altro = folder.file(QStringLiteral("1999.iva"));
    {
        QFile f(altro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(record(kClienti[0]));
    }
    // The same invoices under a name of only two characters, where four cannot be taken for the
    // year.
    const QString breve = folder.file(QStringLiteral("05"));
    ASSERT_TRUE(QFile::copy(archivio, breve));
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    struct Caso {
        QString scelto, anno;
        bool scritti; // another hand writes into lblFile, lblAnno and lblMemory
    };
    const Caso casi[] = {{archivio, QStringLiteral("2024"), true}, {breve, QStringLiteral("05"), false}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.scelto.toStdString());
        hooks.files.push_back(c.scelto);
        EXPECT_TRUE(testenv::clicca(w, "cmdSeleziona"));
        // The labels are overwritten after the choice has filled them and before the next page is
        // built, the moment at which a wizard relying on its labels would pick up the wrong
        // values.
        if (c.scritti) {
            w->lblFile->setText(altro);
            w->lblAnno->setText(QStringLiteral("Anno solare 1999"));
        }
        EXPECT_TRUE(testenv::clicca(w->cmdAvanti));
        EXPECT_EQ(w->lblFinestra02->text(),
                  QStringLiteral("Indicare il tipo di riepilogo che si vuole visualizzare per le fatture emesse "
                                 "nell'anno solare ") + c.anno + QLatin1Char('.'));
        scegliMese(3);
        EXPECT_TRUE(testenv::clicca(w->cmdAvanti));
        // If the period were read back from this label, the listing would cover the whole year and
        // show four invoices instead of two.
        if (c.scritti)
            w->lblMemory->setText(QStringLiteral("annuale"));
        w->txtCodice->setText(QStringLiteral("RSSMRA80A01H501U"));
        EXPECT_TRUE(testenv::clicca(w->cmdAvanti));
        EXPECT_EQ(w->lblTitolo->text(), QStringLiteral("Riepilogo fatture aprile ") + c.anno);
        EXPECT_EQ(w->liste->column(ColNumFatt), (QStringList{"2", "3/A"}));
        // Three steps back lead from page 4 to page 1, where the next case has to begin.
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(testenv::clicca(w->cmdIndietro));
        EXPECT_EQ(w->pagina(), 1);
    }
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(WizardTest, KeyBoxesFocusAndOnlyAClickIntoTheVatBoxSelectsItsOption)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    finoAPagina3(true);
    ASSERT_TRUE(w->txtCodice->hasFocus());
    // The box with the focus has a tinted background; it turns white again when the focus moves
    // on.
    EXPECT_EQ(w->txtCodice->palette().color(QPalette::Base), QColor(255, 255, 192));
    QTest::keyClicks(w->txtCodice, QStringLiteral("abc"));
    EXPECT_TRUE(w->cmdAvanti->isEnabled());
    // Tab into the VAT box paints its option's caption but leaves the
    // fiscal code chosen: Avanti stays enabled and the next Tabs reach it.
    for (int i = 0; i < 4 && !w->txtIva->hasFocus(); ++i)
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(w->txtIva->hasFocus());
    EXPECT_TRUE(w->optCodice->isChecked());
    EXPECT_FALSE(w->optIva->isChecked());
    EXPECT_EQ(colore(w->optIva), QColor(255, 0, 0));
    EXPECT_EQ(colore(w->optCodice), QColor(Qt::black));
    EXPECT_EQ(w->txtIva->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(w->txtCodice->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(w->cmdAvanti->isEnabled());
    QTest::keyClicks(w->txtIva, QStringLiteral("09876543210"));
    EXPECT_EQ(w->txtIva->text(), QStringLiteral("09876543210"));
    EXPECT_TRUE(w->optCodice->isChecked()); // typing chooses nothing either
    // The number of Tabs is limited, so a button that cannot be reached makes the test fail
    // instead of hanging it.
    for (int i = 0; i < 6 && !w->cmdAvanti->hasFocus(); ++i)
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    EXPECT_TRUE(w->cmdAvanti->hasFocus());
    // A click into the VAT box chooses its option. Emptying the other
    // option's box disables Avanti; a click into the selected box enables it
    // again.
    QTest::mouseClick(w->txtIva, Qt::LeftButton);
    EXPECT_TRUE(w->optIva->isChecked());
    EXPECT_FALSE(w->optCodice->isChecked());
    EXPECT_TRUE(w->cmdAvanti->isEnabled());
    w->txtCodice->clear();
    EXPECT_FALSE(w->cmdAvanti->isEnabled());
    QTest::mouseClick(w->txtIva, Qt::LeftButton);
    EXPECT_TRUE(w->cmdAvanti->isEnabled());
    // The options clicked: the code's empty box disables Avanti, the VAT's enables it.
    EXPECT_TRUE(testenv::clicca(w, "optCodice"));
    EXPECT_TRUE(w->optCodice->isChecked());
    EXPECT_FALSE(w->cmdAvanti->isEnabled());
    EXPECT_TRUE(testenv::clicca(w, "optIva"));
    EXPECT_TRUE(w->optIva->isChecked());
    EXPECT_TRUE(w->cmdAvanti->isEnabled());
    EXPECT_TRUE(testenv::clicca(w->cmdAvanti));
    // Invoices 3/A, 5 and 6 carry this VAT number. Invoice 2 belongs to the same fiscal code but
    // its VAT field is blank, so this search finds three where the fiscal code finds four.
    EXPECT_EQ(w->lblTrovati->text(), QStringLiteral("Trovate 3 fatture"));
    EXPECT_EQ(w->getCliente->text(), QStringLiteral("Rossi  Studio Rossi"));
}

// The lists scrolled down stay where they are when the keyboard brings the
// focus into them: no row is selected and none is brought into view.
TEST_F(WizardTest, ListsTakingTheFocusKeepTheirPlaceAndSelectNothing)
{
    ASSERT_NO_FATAL_FAILURE(finoAllaListaLunga());
    QCoreApplication::processEvents();
    // The bar of one column stands for all of them: the lists scroll together, so the values of
    // the other columns are compared with this one below.
    QScrollBar *barra = w->liste->list(ColTotRA)->verticalScrollBar();
    ASSERT_TRUE(barra->isVisible());
    // Clicks into the lower part of the bar, 30 pixels above its end, to scroll down as a user
    // would with the mouse.
    QTest::mouseClick(barra, Qt::LeftButton, {}, QPoint(barra->width() / 2, barra->height() - 30));
    const int cima = barra->value();
    // Without a real shift the checks on the position would prove nothing.
    ASSERT_GT(cima, 0);
    w->cmdCalcola->setFocus();
    for (int i = 0; i < 20 && !w->liste->list(ColNumFatt)->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(w->liste->list(ColNumFatt)->hasFocus());
    QCoreApplication::processEvents();
    // -1 means that no row is chosen. Had the focus chosen the first row, the lists would have
    // jumped back to the top.
    EXPECT_EQ(w->liste->currentRow(), -1);
    EXPECT_EQ(w->liste->list(ColNumFatt)->verticalScrollBar()->value(), cima);
    EXPECT_EQ(w->liste->list(ColImposta)->verticalScrollBar()->value(), cima);
    // A click selects its row in every column, where the lists are.
    const QModelIndex i = w->liste->model()->index(cima + 2, ColImposta);
    // Item views take mouse clicks on their viewport, and visualRect() is given in the viewport's
    // coordinates.
    QTest::mouseClick(w->liste->list(ColImposta)->viewport(), Qt::LeftButton, {},
                      w->liste->list(ColImposta)->visualRect(i).center());
    EXPECT_EQ(w->liste->currentRow(), cima + 2);
    EXPECT_EQ(w->liste->list(ColNumFatt)->currentIndex().row(), cima + 2);
    EXPECT_EQ(w->liste->list(ColNumFatt)->verticalScrollBar()->value(), cima);
    EXPECT_EQ(barra->value(), cima);
    EXPECT_TRUE(hooks.messages.empty());
}

// Page 4's lists show where the focus is when Tab reaches them with no row
// chosen: on the first row, or round the list when it is scrolled away from
// it; nothing is chosen, and the first Down chooses the first row.
TEST_F(WizardTest, ListsShowTheFocusBeforeARowIsChosen)
{
    ASSERT_NO_FATAL_FAILURE(finoAllaListaLunga());
    ASSERT_EQ(w->pagina(), 4);
    // Once with the first row in view and once scrolled down to 30, where the first row cannot
    // carry the focus mark.
    for (bool scorsa : {false, true}) {
        SCOPED_TRACE(scorsa ? "scrolled" : "at the top");
        w->liste->list(ColTotRA)->verticalScrollBar()->setValue(scorsa ? 30 : 0);
        w->cmdCalcola->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 20 && !w->liste->list(ColNumFatt)->hasFocus(); ++i)
            QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
        QListView *l = w->liste->list(ColNumFatt);
        ASSERT_TRUE(l->hasFocus());
        QCoreApplication::processEvents();
        EXPECT_EQ(w->liste->currentRow(), -1);
        // Counts the pixels of the focus mark that are actually drawn; the index checks around it
        // show that the mark did not come from choosing a row.
        EXPECT_GT(testenv::pixelDelFuoco(l), 20);
        EXPECT_FALSE(l->currentIndex().isValid());
    }
    // The lists are still scrolled down from the second round, and the key must nevertheless
    // choose row 0, not the first visible one.
    QTest::keyClick(w->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(w->liste->currentRow(), 0);
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// Page 4's columns, reached by Tab with no row chosen, move as a Windows list
// box from its caret on the first row: End to the last invoice, Page Down a
// page down from the first (where it goes from the first row chosen), the
// other keys to the first invoice.
TEST_F(WizardTest, TheFirstKeyInTheColumnsMovesFromTheFirstRow)
{
    ASSERT_NO_FATAL_FAILURE(finoAllaListaLunga());
    QListView *l = w->liste->list(ColNumFatt);
    // Restores the starting point before each key: no row chosen, then focus brought in by Tab
    // from cmdCalcola. Its ASSERTs leave only the lambda, so each call is wrapped in
    // ASSERT_NO_FATAL_FAILURE.
    const auto nellaLista = [&] {
        w->liste->setCurrentRow(-1);
        w->cmdCalcola->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 20 && !l->hasFocus(); ++i)
            QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
        ASSERT_TRUE(l->hasFocus());
        ASSERT_EQ(w->liste->currentRow(), -1);
        ASSERT_FALSE(l->currentIndex().isValid());
    };
    ASSERT_NO_FATAL_FAILURE(nellaLista());
    QTest::keyClick(w->windowHandle(), Qt::Key_Home);
    ASSERT_EQ(w->liste->currentRow(), 0);
    QTest::keyClick(w->windowHandle(), Qt::Key_PageDown);
    // How far Page Down goes depends on the height of the list, so the distance is measured from a
    // chosen first row and not written as a number. It must be more than 3, to be clearly
    // different from a step of one row.
    const int paginaGiu = w->liste->currentRow();
    ASSERT_GT(paginaGiu, 3);
    // With 64 invoices the last row is 63. Up, Page Up and Down all end on row 0: before any row
    // is chosen, the first key lands on the first row instead of moving on from it.
    const struct {
        Qt::Key tasto;
        int riga;
    } tasti[] = {{Qt::Key_End, 63}, {Qt::Key_PageDown, paginaGiu}, {Qt::Key_Home, 0},
                 {Qt::Key_PageUp, 0}, {Qt::Key_Up, 0},            {Qt::Key_Down, 0}};
    for (const auto &k : tasti) {
        SCOPED_TRACE(int(k.tasto));
        ASSERT_NO_FATAL_FAILURE(nellaLista());
        QTest::keyClick(w->windowHandle(), k.tasto);
        EXPECT_EQ(w->liste->currentRow(), k.riga);
        // The choice made in the number column must reach the other columns as well.
        EXPECT_EQ(w->liste->list(ColTotale)->currentIndex().row(), k.riga);
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

TEST_F(WizardTest, TotalsPrintAndFailures)
{
    finoAPagina3(true);
    // Blanks and small letters around the stored key, as a user might type it, still find the four
    // invoices.
    w->txtCodice->setText(QStringLiteral(" rssmra80a01h501u "));
    EXPECT_TRUE(testenv::clicca(w->cmdAvanti));
    EXPECT_EQ(w->lblTrovati->text(), QStringLiteral("Trovate 4 fatture"));
    EXPECT_EQ(w->lblTitolo->text(), QStringLiteral("Riepilogo fatture anno solare 2024"));
    EXPECT_TRUE(testenv::clicca(w->cmdCalcola));
    // The sum over the four rows, with the negative one subtracted: 1000,00 + 50,50 + 10,00 -
    // 20,00 = 1040,50. The other totals follow the same way, for example 200,00 + 0,00 + 2,00 -
    // 4,00 = 198,00.
    EXPECT_EQ(w->sumTotNetto->text(), QStringLiteral("1040,50"));
    EXPECT_EQ(w->sumTotIva->text(), QStringLiteral("228,91"));
    EXPECT_EQ(w->sumTotLordo->text(), QStringLiteral("1269,41"));
    EXPECT_EQ(w->sumTotRA->text(), QStringLiteral("198,00"));
    EXPECT_EQ(w->sumTotPagato->text(), QStringLiteral("1071,41"));
    // Clicking a row selects it in every column.
    w->liste->setCurrentRow(2);
    EXPECT_EQ(w->liste->list(ColImposta)->currentIndex().row(), 2);
    EXPECT_EQ(w->liste->list(ColNumFatt)->currentIndex().row(), 2);

    // The reply for the message box that accompanies printing.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w->cmdStampa));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Stampa riepilogo fatture anno solare 2024"));
    const QString t = testenv::pdfText(pdf);
    // The name is looked for with a single blank, although the window shows two between its parts.
    for (const char *atteso : {"Riepilogo fatture anno solare 2024", "Rossi Studio Rossi", "RSSMRA80A01H501U",
                               "3/A", "20/04/2024", "1071,41", "198,00", "R.A.", "TOTALE PAGATO :", "Scheda stampata in data "})
        EXPECT_TRUE(t.contains(QString::fromUtf8(atteso))) << atteso << "\n" << t.toStdString();

    // A printer that fails: nothing sent, the beep and the message.
    QFile::remove(pdf);
    // A path in a folder that does not exist, so the printout cannot be saved.
    platform::setPrintToPdfFile(folder.file(QStringLiteral("manca/cliente.pdf")));
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w->cmdStampa));
    // One message from the successful printout and two from the failed one, which is why two
    // replies were queued. The last of them names the file and the reason.
    ASSERT_EQ(hooks.messages.size(), 3u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: operazione non eseguibile"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile salvare la stampa nel file\r\n") + folder.file(QStringLiteral("manca/cliente.pdf")) +
                                               QStringLiteral("\r\n\r\nLa cartella non esiste."));
    // The first printout was removed beforehand, so a file here could only come from the failed
    // attempt.
    EXPECT_FALSE(QFile::exists(pdf));
}

// What the page's lists show, row by row, is each listed invoice's own
// fields; a second listing replaces the first entirely, and the totals and
// the printout take the same texts.
TEST_F(WizardTest, TheListsShowEachInvoicesFieldsAndANewListingReplacesTheOld)
{
    // Keeps the bytes of each added record, against which the displayed cells are compared row by
    // row.
    QList<QByteArray> scritti;
    {
        QFile f(archivio);
        ASSERT_TRUE(f.open(QIODevice::Append));
        const char *const numeri[] = {"€12", "7", "", "1234567890AB"};
        const char *const importi[] = {"12,50", "", "-0,01", "99999999,99", "1,5"};
        for (int n = 0; n < 40; ++n) {
            using namespace invoices::campo;
            invoices::ValoriFattura v = invoices::valoriVuoti();
            v[CognomeCliente - 1] = QStringLiteral("Città");
            v[PartitaIvaCliente - 1] = QStringLiteral("55555555555");
            v[NumeroFattura - 1] = QString::fromUtf8(numeri[n % 4]);
            // Every fifth invoice has no day, so its date begins with the slash.
            v[Giorno - 1] = n % 5 ? QString::number(n % 28 + 1) : QString();
            v[Mese - 1] = QStringLiteral("%1").arg(n % 12 + 1, 2, 10, QLatin1Char('0'));
            v[Anno - 1] = QStringLiteral("2024");
            int k = 0;
            for (int campo : {TotaleNetto, TotaleIva, TotaleFattura, ImportoRitenuta, TotalePagato})
                v[campo - 1] = QString::fromLatin1(importi[(n + k++) % 5]);
            scritti << invoices::componiRecord(v);
            f.write(scritti.last());
        }
    }
    finoAPagina3(true);
    EXPECT_TRUE(testenv::clicca(w->optIva));
    w->txtIva->setText(QStringLiteral("55555555555"));
    EXPECT_TRUE(testenv::clicca(w->cmdAvanti));
    ASSERT_EQ(w->liste->rowCount(), 40);
    EXPECT_EQ(w->getCliente->text(), QStringLiteral("Città"));
    using namespace invoices::campo;
    const auto campo = [](const QByteArray &r, int n) { return invoices::kLayoutFattura.decodeField(r, n); };
    // Reads the text through the list's own model and column, which is what the list paints. A row
    // past the end gives an invalid index and so an empty text, which the checks on rows 40 and 4
    // rely on.
    const auto mostrato = [&](int riga, int c) {
        QListView *l = w->liste->list(c);
        return l->model()->index(riga, l->modelColumn()).data().toString();
    };
    for (int r = 0; r < 40; ++r) {
        SCOPED_TRACE(r);
        const QByteArray &rec = scritti.at(r);
        EXPECT_EQ(mostrato(r, ColNumFatt), campo(rec, NumeroFattura));
        EXPECT_EQ(mostrato(r, ColDataFatt),
                  campo(rec, Giorno) + QLatin1Char('/') + campo(rec, Mese) + QLatin1Char('/') + campo(rec, Anno));
        const std::pair<int, int> importi[] = {{ColImponibile, TotaleNetto}, {ColImposta, TotaleIva},
                                               {ColTotale, TotaleFattura},   {ColTotRA, ImportoRitenuta},
                                               {ColTotPagato, TotalePagato}};
        for (const auto &[c, f] : importi)
            EXPECT_EQ(mostrato(r, c), campo(rec, f));
    }
    EXPECT_EQ(mostrato(40, ColNumFatt), QString());
    // A blank amount is no amount: the totals are refused, as before.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w->cmdCalcola));
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: importi non validi"));

    // Back to the key, another customer: only its four invoices are left.
    EXPECT_TRUE(testenv::clicca(w->cmdIndietro));
    EXPECT_TRUE(testenv::clicca(w->optCodice));
    w->txtCodice->setText(QStringLiteral("RSSMRA80A01H501U"));
    EXPECT_TRUE(testenv::clicca(w->cmdAvanti));
    // Four rows after forty: the list must shrink, and nothing of the first customer may remain
    // below the last row.
    ASSERT_EQ(w->liste->rowCount(), 4);
    EXPECT_EQ(mostrato(0, ColNumFatt), QStringLiteral("2"));
    EXPECT_EQ(mostrato(3, ColDataFatt), QStringLiteral("//"));
    EXPECT_EQ(mostrato(4, ColNumFatt), QString());
    EXPECT_EQ(w->liste->column(ColTotPagato), (QStringList{"1020,00", "61,61", "10,20", "-20,40"}));
    // The same button that refused the first listing now gives a total, so the sum is taken from
    // the current rows and the earlier refusal leaves nothing behind.
    EXPECT_TRUE(testenv::clicca(w->cmdCalcola));
    EXPECT_EQ(w->sumTotPagato->text(), QStringLiteral("1071,41"));
}

TEST_F(WizardTest, AnArchiveGoneBeforeTheListingIsReported)
{
    finoAPagina3(true);
    // The archive was good when it was chosen on page 1 and disappears before Avanti on page 3,
    // the step that reads the invoices.
    QFile::remove(archivio);
    w->txtCodice->setText(QStringLiteral("RSSMRA80A01H501U"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w->cmdAvanti));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Messaggio di errore"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("L'anno solare selezionato non è un file valido."));
    EXPECT_EQ(w->liste->rowCount(), 0);
    // The count stays blank instead of reporting zero invoices, since nothing could be read.
    EXPECT_TRUE(w->lblTrovati->text().isEmpty());
    EXPECT_FALSE(QFile::exists(archivio));
    // No wait cursor may remain set when the listing ends in an error.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Nothing to print.
    hooks.answer(platform::Answer::Ok);
    // With an empty list the print button answers with a message of its own.
    EXPECT_TRUE(testenv::clicca(w->cmdStampa));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Nessuna fattura in elenco."));
}

TEST_F(WizardTest, TheMenuOpensItAndItsClosingBringsTheMenuBack)
{
    // Unlike the other tests of this fixture, this one works on the window the menu opens and not
    // on w. The customer button has to be enabled without the test connecting an action itself.
    frmManagerFatt *menu = mostraMenuRiepiloghi();
    ASSERT_TRUE(menu->cmdCliente->isEnabled());
    QWidget *aperta = menu->cmdCliente_Click();
    ASSERT_NE(qobject_cast<frmRiepClienteDif *>(aperta), nullptr);
    // This window keeps its own closing behaviour, since only w was told not to delete itself. The
    // flush that follows completes deletions still pending before the menus are counted.
    aperta->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Counts visible menus and does not use the pointer from above, because the menu that comes
    // back may be another object. Two menus would be as wrong as none.
    int menus = 0;
    for (QWidget *t : QApplication::topLevelWidgets())
        menus += qobject_cast<frmManagerFatt *>(t) && t->isVisible();
    EXPECT_EQ(menus, 1);
}

} // namespace
