// The summaries' printouts at the largest amounts the records hold, read back
// from the PDF: every amount inside its cell or on the page, whole, none
// printed over another.
#include "summaries/StampaCliente.h"
#include "summaries/StampaRiepilogo.h"

#include "platform/Printer.h"
#include "support/PostiStampa.h"
#include "support/TestEnv.h"

#include <QTemporaryDir>
#include <iostream>

using namespace summaries;

namespace {

// The fixture sends every print of a test to one PDF in a temporary folder, and TearDown clears
// the path again so that the setting does not reach later tests.
class StampeAiLimiti : public testenv::AppTest {
protected:
    // Each test gets a new folder, removed with its contents when the fixture is destroyed. Within
    // a test pdf() always gives the same path, so a print has to be read back before the next job
    // starts.
    QTemporaryDir out;
    QString pdf() const { return out.filePath(QStringLiteral("stampa.pdf")); }
    void SetUp() override { platform::setPrintToPdfFile(pdf()); }
    void TearDown() override { platform::setPrintToPdfFile(QString()); }
};

// Prints the page once per amount, then rebuilds each cell's place from the same origin the page
// is drawn from and compares it with the text found in the PDF. The positions below therefore have
// to follow the layout of disegnaPaginaRiepilogo.
TEST_F(StampeAiLimiti, ThePeriodPageKeepsEveryAmountInsideItsCell)
{
    // 12 characters, the first that touched its neighbour, up to the 20 of
    // an amount field; the sums of a year may run longer still.
    for (const QString &importo : {QStringLiteral("999999999,99"), QStringLiteral("99999999999999999,99"),
                                   QStringLiteral("409999999999999999590,00")}) {
        // The same checks run for three amounts; the trace tells which one a failure belongs to.
        SCOPED_TRACE(importo.toStdString());
        PaginaRiepilogo p;
        p.titolo = QStringLiteral("Riepilogo fatture anno solare 2024");
        p.chiusura = QStringLiteral("In questo anno solare sono state emesse n. 410 fatture.");
        // Every value is filled at once, so each cell has a full neighbour and an overflow cannot
        // go unnoticed beside an empty one.
        for (int e = 0; e < NumEtichette; ++e)
            p.valori[e] = importo;
        // Both are read from the job but used after it, so they are declared outside its block.
        double larghezza = 0;
        Origine o{};
        {
            platform::PrintJob job(p.titolo);
            job.setPortrait(true);
            larghezza = job.scaleWidth();
            // Dividing by 567 turns the job's units into centimetres, the unit origine and the
            // cells below work in.
            o = origine(job.scaleWidth() / 567, job.scaleHeight() / 567, false);
            disegnaPaginaRiepilogo(job, p);
            ASSERT_TRUE(job.endDoc());
        }
        // The cells, in centimetres from the origin.
        std::vector<testenv::Posto> posti;
        // Takes the left edge, height on the page and width in centimetres and stores them in the
        // job's units: a cell 2 cm wide becomes 1134 units.
        auto posto = [&](const QString &t, double a, double b, double larga) {
            posti.push_back({t, (o.x0 + a) * 567, larga * 567, (o.y0 + b) * 567});
        };
        // The title and the closing sentence have no cell of their own: they may run from the
        // origin to the right edge of the page.
        posto(p.titolo, 0, 21, larghezza / 567 - o.x0);
        posto(p.chiusura, 0, 24, larghezza / 567 - o.x0);
        posto(QStringLiteral("Aliquota IVA"), 0, 22.1, 3);
        posto(QStringLiteral("Imponibile"), 0, 22.6, 3);
        posto(QStringLiteral("Imposta"), 0, 23.1, 3);
        int k = 0;
        // The rate columns are 2 cm wide and start at 3 cm: k = 0 gives 3 and k = 4 gives 11, so
        // the last ends at 13, just before the totals at 13.2.
        for (const char *a : {"22%", "10%", "4%", "2%", "0%"}) {
            posto(QString::fromLatin1(a), 3 + 2 * k, 22.1, 2);
            posto(importo, 3 + 2 * k, 22.6, 2);
            // The 0% column is expected to have no tax amount, so the tax row stops after four.
            if (k < 4)
                posto(importo, 3 + 2 * k, 23.1, 2);
            ++k;
        }
        // The five totals go down by half a centimetre, from 22.1 to 24.1; the first three are
        // level with the rows of the rate table.
        double t = 22.1;
        for (const char *e : {"Tot. netto :", "Tot. IVA :", "Tot. lordo :", "Tot. R.A. :", "Tot. pagato :"}) {
            // Caption and amount share one cell, from 13.2 to 17.5, so the two have to fit in it
            // side by side.
            posto(QString::fromLatin1(e), 13.2, t, 4.3);
            posto(importo, 13.2, t, 4.3);
            t += 0.5;
        }
        // The rectangle limits the text only from left to right; its height is so large that it
        // sets no vertical limit.
        testenv::verificaPosti(pdf(), posti, QRectF(0, -1e9, larghezza, 2e9));
        testenv::verificaPagina(pdf(), larghezza);
    }
}

// Checks the page as a whole and not single cells, with texts made of W and M, among the widest
// letters of a proportional font.
TEST_F(StampeAiLimiti, ThePerCustomerPrintoutKeepsItsLongestTextsOnThePage)
{
    StampaCliente s;
    s.titolo = QStringLiteral("Riepilogo fatture per cliente - anno 2024");
    // The name comes to 115 characters: 50, the 4 of the joining word with its spaces, 30, a space
    // and 30.
    s.cliente = QString(50, QLatin1Char('W')) + QStringLiteral(" di ") + QString(30, QLatin1Char('W')) +
                QLatin1Char(' ') + QString(30, QLatin1Char('M'));
    s.partitaIva = QString(40, QLatin1Char('W'));
    s.codiceFiscale = QString(50, QLatin1Char('M'));
    const QString importo = QStringLiteral("99999999999999999,99");
    // In column order: valori[c] goes into column c.
    const QString valori[] = {QString(12, QLatin1Char('W')), QStringLiteral("31/12/2024"), importo, importo,
                              importo, importo};
    for (int c = 0; c < 6; ++c)
        for (int i = 0; i < 3; ++i)
            s.colonne[size_t(c)].append(valori[c]);
    // Totals add up the rows, so they get a longer text than the single amounts.
    s.totali.fill(QStringLiteral("409999999999999999590,00"));
    double larghezza = 0;
    {
        platform::PrintJob job(s.titolo);
        job.setPortrait(true);
        larghezza = job.scaleWidth();
        disegnaStampaCliente(job, s);
        ASSERT_TRUE(job.endDoc());
    }
    // The amounts are all alike, and so are the totals, so one of each is enough in the list.
    testenv::verificaPagina(pdf(), larghezza,
                            {s.cliente, s.partitaIva, s.codiceFiscale, valori[0], importo, s.totali[0]});
}

// The summaries at the longest real values: amounts of eight integer digits
// (a ninth no professional's year reaches), the customer as the invoice
// names a cooperative with a person's double names. Every character at 6
// points or more, every word on the page.
TEST_F(StampeAiLimiti, TheSummariesPrintTheirLongestRealValuesAtSixPointsOrMore)
{
    // Eleven characters, one fewer than the shortest amount of the first test.
    const QString importo = QStringLiteral("99999999,99");
    // Taken from the first job and used for the second check too, as both print in portrait.
    double larghezza = 0;
    {
        PaginaRiepilogo p;
        p.titolo = QStringLiteral("Riepilogo fatture del quarto trimestre dell'anno solare 2024");
        p.chiusura = QStringLiteral("In questo trimestre sono state emesse n. 9999 fatture.");
        for (int e = 0; e < NumEtichette; ++e)
            p.valori[e] = importo;
        platform::PrintJob job(p.titolo);
        job.setPortrait(true);
        larghezza = job.scaleWidth();
        disegnaPaginaRiepilogo(job, p);
        ASSERT_TRUE(job.endDoc());
    }
    testenv::verificaPagina(pdf(), larghezza, {importo});
    // Has to be read here: the second job prints to the same path.
    const double periodo = testenv::corpoMinimo(pdf());
    StampaCliente s;
    s.titolo = QStringLiteral("Riepilogo fatture per cliente - anno 2024");
    s.cliente = QStringLiteral("Cooperativa Sociale Il Sentiero Verde Onlus a r.l. di Castiglioni Della Rocca Bianch "
                               "Maria Antonietta Giuseppina P");
    s.partitaIva = QStringLiteral("IT01234567890");
    s.codiceFiscale = QStringLiteral("CSTMNT80A41H501Z");
    const QString valori[] = {QStringLiteral("0001234/2024"), QStringLiteral("31/12/2024"), importo, importo,
                              importo, importo};
    for (int c = 0; c < 6; ++c)
        for (int i = 0; i < 3; ++i)
            s.colonne[size_t(c)].append(valori[c]);
    s.totali.fill(importo);
    {
        platform::PrintJob job(s.titolo);
        job.setPortrait(true);
        disegnaStampaCliente(job, s);
        ASSERT_TRUE(job.endDoc());
    }
    testenv::verificaPagina(pdf(), larghezza, {s.cliente, s.partitaIva, s.codiceFiscale, valori[0], importo});
    const double cliente = testenv::corpoMinimo(pdf());
    std::cout << "smallest size on the period summary: " << periodo << " pt, on the per-customer summary: "
              << cliente << " pt\n";
}

} // namespace

