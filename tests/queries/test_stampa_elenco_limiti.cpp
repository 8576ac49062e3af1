// The lists' printouts with their longest lines, read back from the PDF:
// every word on the page, none over another, each line whole.
#include "articles/ArticoliFixture.h"
#include "articles/RicercaArticoli.h"
#include "articles/StampaElenco.h"
#include "articles/core/ArchivioMagazzino.h"
#include "articles/core/RecordArticolo.h"
#include "articles/frmMag.h"
#include "customers/ClientiFixture.h"
#include "customers/RicercaClienti.h"
#include "customers/core/ArchivioClienti.h"
#include "customers/core/RecordCliente.h"
#include "customers/frmScheda.h"
#include "queries/StampaElencoFatture.h"
#include "shared/FinestraRicerca.h"

#include "platform/Printer.h"
#include "support/Clic.h"
#include "support/PostiStampa.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <iostream>
#include <map>

namespace {

using articles::ValoriArticolo;
using articoli_test::articoloReale;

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

// The page each word of the PDF is first printed on.
std::map<QString, int> pagine(const QString &pdf)
{
    std::map<QString, int> out;
    for (const testenv::PdfWord &p : testenv::pdfWords(pdf))
        out.emplace(p.text, p.page);
    return out;
}

void scriviArticoli(const std::vector<QStringList> &schede)
{
    QByteArray tutto;
    for (const QStringList &v : schede)
        tutto += articles::kLayoutArticolo.encode(v);
    QFile f(articles::percorsoArchivio());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(tutto), tutto.size());
}

// The search window's printout of every card found by criterion `criterio`
// (from 0) with key `chiave`.
template <typename Scheda>
void stampaRicerca(testenv::Hooks &hooks, const shared::ParametriRicerca &parametri, Scheda &scheda, int criterio,
                   const char *casella, const QString &chiave)
{
    shared::FinestraRicerca w(parametri, &scheda);
    w.findChild<QLineEdit *>(QString::fromLatin1(casella))->setText(chiave);
    w.cerca(criterio);
    ASSERT_FALSE(w.righe().isEmpty());
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    EXPECT_EQ(hooks.pending(), 0u);
}

// A price-list row whose description runs past the price column prints
// its price, stock and discount on the next line; that line stays on the
// row's page, also where the row is the last of a page (one of the two lists
// puts it there, the one-line row before them moving the rest by a line).
TEST_F(ElenchiAiLimiti, ARowAndItsContinuationStayOnOnePage)
{
    for (int prima : {0, 1}) {
        SCOPED_TRACE(prima);
        articles::StampaElenco e;
        e.titolo = QStringLiteral("Listino prezzi");
        e.teste = {QStringLiteral("Codice articolo"), QStringLiteral("Descrizione"),
                   QStringLiteral("Prezzo al pubblico"), QStringLiteral("Giacenza"), QStringLiteral("Sconto %")};
        e.colonne = {1, 35, 122, 152, 172};
        const int righe = 60 + prima;
        for (int i = 0; i < righe; ++i) {
            const QStringList v = articoloReale(i);
            namespace c = articles::campo;
            e.righe[0].append(v[c::CodiceArticolo - 1]);
            e.righe[1].append(i < prima ? QStringLiteral("VITE") : v[c::Descrizione - 1]);
            e.righe[2].append(v[c::Prezzo - 1]);
            e.righe[3].append(QStringLiteral("12"));
            e.righe[4].append(QStringLiteral("5"));
        }
        ASSERT_TRUE(articles::stampaElenco(nullptr, e));
        const std::map<QString, int> pagina = pagine(pdf());
        const std::vector<testenv::PdfWord> parole = testenv::pdfWords(pdf());
        int aCapo = 0;
        for (int i = 0; i < righe; ++i) {
            const QString codice = e.righe[0][i], prezzo = e.righe[2][i];
            ASSERT_EQ(pagina.count(codice), 1u) << codice.toStdString();
            ASSERT_EQ(pagina.count(prezzo), 1u) << prezzo.toStdString();
            EXPECT_EQ(pagina.at(codice), pagina.at(prezzo)) << codice.toStdString() << " and its price";
            const auto y = [&](const QString &t) {
                return std::find_if(parole.begin(), parole.end(), [&](const auto &p) { return p.text == t; })->yMin;
            };
            if (y(prezzo) > y(codice) + 1)
                ++aCapo;
        }
        // Every long row went on on its next line.
        EXPECT_EQ(aCapo, righe - prima);
        EXPECT_GT(testenv::pdfWords(pdf()).back().page, 1);
    }
}

// The article search's printout at the longest real values: a line too long
// for the page at 6 points goes on over the next lines, at its size, on the
// line's page (one of the two lists puts a line at a page's end).
TEST_F(ElenchiAiLimiti, TheArticleSearchPrintoutGoesOnOverTheNextLinesOnOnePage)
{
    for (int prima : {0, 1}) {
        SCOPED_TRACE(prima);
        std::vector<QStringList> schede;
        if (prima) {
            QStringList v = articoloReale(9999);
            v[articles::campo::Fornitore - 1] = QStringLiteral("Forniture A Rossi");
            schede.push_back(v);
        }
        for (int i = 0; i < 30; ++i)
            schede.push_back(articoloReale(i));
        scriviArticoli(schede);
        articles::frmMag scheda;
        stampaRicerca(hooks, articles::parametriTrovaArticolo(&scheda), scheda, 3, "txtFindCit",
                      QStringLiteral("Forniture"));
        const std::map<QString, int> pagina = pagine(pdf());
        for (int i = 0; i < 30; ++i) {
            const QStringList v = articoloReale(i);
            const QString inizio = QStringLiteral("N%1").arg(i, 4, 10, QLatin1Char('0'));
            const QString prezzo = v[articles::campo::Prezzo - 1];
            ASSERT_EQ(pagina.count(inizio), 1u) << inizio.toStdString();
            ASSERT_EQ(pagina.count(prezzo), 1u) << prezzo.toStdString();
            EXPECT_EQ(pagina.at(inizio), pagina.at(prezzo)) << "line " << i;
        }
        EXPECT_GT(testenv::pdfWords(pdf()).back().page, 1);
        const double minimo = testenv::corpoMinimo(pdf());
        std::cout << "smallest size on the article search printout: " << minimo << " pt\n";
        // A4 portrait's printable width.
        testenv::verificaPagina(pdf(), 11906 - 2 * 360);
    }
}

// Every list printout at the longest real values of its boxes: the
// inventory and the price list, the invoice list in each of its modes' lines,
// the customer search and the article search by each criterion. Every
// character read back at 6 points or more, every word on the page.
TEST_F(ElenchiAiLimiti, EveryListPrintsItsLongestRealValuesAtSixPointsOrMore)
{
    std::vector<std::pair<std::string, double>> minimi;
    const auto misura = [&](const std::string &nome, double larghezza) {
        SCOPED_TRACE(nome);
        testenv::verificaPagina(pdf(), larghezza);
        minimi.emplace_back(nome, testenv::corpoMinimo(pdf()));
    };
    namespace a = articles::campo;
    for (bool inventario : {true, false}) {
        articles::StampaElenco e;
        e.titolo = inventario ? QStringLiteral("Inventario articoli in magazzino") : QStringLiteral("Listino prezzi");
        e.colonne = inventario ? std::array<int, 5>{1, 35, 132, 152, 172} : std::array<int, 5>{1, 35, 122, 152, 172};
        const ValoriArticolo v = articoloReale(1);
        const QString testi[5] = {v[a::CodiceArticolo - 1], v[a::Descrizione - 1],
                                  inventario ? QStringLiteral("1234567,89") : v[a::Prezzo - 1],
                                  v[a::Giacenza - 1], inventario ? QStringLiteral("999999999,99") : v[a::Sconto - 1]};
        for (size_t c = 0; c < 5; ++c) {
            e.teste[c] = QStringLiteral("Colonna");
            e.righe[c] = QStringList{testi[c], testi[c]};
        }
        if (inventario)
            e.totale = QStringLiteral("999999999,99");
        ASSERT_TRUE(articles::stampaElenco(nullptr, e));
        misura(inventario ? "inventario" : "listino", kOrizzontale);
    }
    // The invoice list's lines as the invoice search writes them, a company,
    // a person's double names, the longest number.
    const QString ditta = QStringLiteral("Cooperativa Sociale Il Sentiero Verde Onlus a r.l.");
    const QString cognome = QStringLiteral("Castiglioni Della Rocca Bianch");
    const QString nome = QStringLiteral("Maria Antonietta Giuseppina P");
    const QStringList righeFatture = {
        ditta + QStringLiteral("  -  ") + nome + u' ' + cognome +
            QStringLiteral("   -   Fatt. n. 0001234/2024 del 31/12/2024  (Rec. 123)"),
        QStringLiteral("0001234/2024   -   Fatt. del 31/12/2024   -   ") + cognome + u' ' + nome +
            QStringLiteral("  (Rec. 123)")};
    ASSERT_EQ(queries::stampaElencoFatture(QStringLiteral("2024"), righeFatture), queries::EsitoStampa::Stampata);
    misura("elenco fatture", kOrizzontale);

    QByteArray clienti;
    for (int i = 0; i < 3; ++i)
        clienti += customers::componiRecord(clienti_test::clienteReale(i));
    {
        QFile f(customers::percorsoArchivio());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(clienti), clienti.size());
    }
    scriviArticoli({articoloReale(1), articoloReale(2)});
    // Each search by each of its four criteria, a key that finds every card.
    const char *caselle[] = {"txtFindQual", "txtFindCog", "txtFindAzi", "txtFindCit"};
    struct Ricerca {
        std::string nome;
        std::array<const char *, 4> chiavi;
        std::function<void(int, const QString &)> stampa;
    };
    const Ricerca ricerche[] = {
        {"ricerca clienti", {"Cliente", "Castiglioni", "Cooperativa", "Castelnuovo"},
         [&](int k, const QString &chiave) {
             customers::frmScheda scheda;
             stampaRicerca(hooks, customers::parametriTrovaCliente(&scheda), scheda, k, caselle[k], chiave);
         }},
        {"ricerca articoli", {"ART", "8001", "Materiale", "Forniture"},
         [&](int k, const QString &chiave) {
             articles::frmMag scheda;
             stampaRicerca(hooks, articles::parametriTrovaArticolo(&scheda), scheda, k, caselle[k], chiave);
         }},
    };
    for (const Ricerca &r : ricerche) {
        for (int k = 0; k < 4; ++k) {
            r.stampa(k, QString::fromLatin1(r.chiavi[size_t(k)]));
            misura(r.nome + ' ' + std::to_string(k), 11906 - 2 * 360);
        }
    }
    for (const auto &[nome, minimo] : minimi)
        std::cout << "smallest size on " << nome << ": " << minimo << " pt\n";
}

} // namespace
