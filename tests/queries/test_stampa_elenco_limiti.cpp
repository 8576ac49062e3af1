// The lists' printouts with their longest lines, read back from the PDF:
// every word on the page, none over another, each line whole.
#include "articles/StampaElenco.h"
#include "queries/StampaElencoFatture.h"

#include "platform/Printer.h"
#include "support/PostiStampa.h"
#include "support/TestEnv.h"

#include <QTemporaryDir>

namespace {

class ElenchiAiLimiti : public testenv::AppTest {
protected:
    QTemporaryDir out;
    QString pdf() const { return out.filePath(QStringLiteral("elenco.pdf")); }
    void SetUp() override { platform::setPrintToPdfFile(pdf()); }
    void TearDown() override { platform::setPrintToPdfFile(QString()); }
};

// A4 landscape's printable width: 6.35 mm margins.
constexpr double kOrizzontale = 16838 - 2 * 360;

TEST_F(ElenchiAiLimiti, TheInvoiceListKeepsItsLongestLinesOnThePage)
{
    // Number, date, a company of 50 wide letters with surname and name, the
    // total: longer than a landscape line.
    const QString riga = QString(12, QLatin1Char('W')) + QStringLiteral("  31/12/2024  ") +
                         QString(50, QLatin1Char('W')) + QStringLiteral(" di ") + QString(30, QLatin1Char('M')) +
                         QLatin1Char(' ') + QString(30, QLatin1Char('W')) + QStringLiteral("  99999999999999999,99");
    ASSERT_EQ(queries::stampaElencoFatture(QStringLiteral("2024"), {riga, riga}), queries::EsitoStampa::Stampata);
    EXPECT_GT(testenv::verificaPagina(pdf(), kOrizzontale, {riga}), 10);
}

TEST_F(ElenchiAiLimiti, TheArticleListsKeepTheirLongestTextsOnThePage)
{
    articles::StampaElenco e;
    e.titolo = QStringLiteral("Inventario articoli in magazzino");
    e.teste = {QStringLiteral("Codice articolo"), QStringLiteral("Descrizione"), QStringLiteral("Costo unitario"),
               QStringLiteral("Giacenza"), QStringLiteral("Valore")};
    e.colonne = {1, 35, 122, 152, 172};
    const QStringList testi = {QString(16, QLatin1Char('W')), QString(80, QLatin1Char('W')),
                               QString(10, QLatin1Char('9')), QString(10, QLatin1Char('9')),
                               QStringLiteral("9999999999,99")};
    for (size_t c = 0; c < 5; ++c)
        e.righe[c] = QStringList{testi[int(c)], testi[int(c)]};
    e.totale = QStringLiteral("409999999999999999590,00");
    ASSERT_TRUE(articles::stampaElenco(nullptr, e));
    EXPECT_GT(testenv::verificaPagina(pdf(), kOrizzontale, testi + QStringList{*e.totale}), 10);
}

} // namespace
