// Every scan window's data with the helper threads held up (a busy desktop
// that never schedules them again once they have taken a part): the calling
// thread waits for none of them, and gives the same data, to the last line,
// cell, counter and total, as with every helper free and as the calling
// thread alone.
#include "articles/core/ElencoArticoli.h"
#include "articles/core/RecordArticolo.h"
#include "articles/core/RigheArticoli.h"
#include "invoices/core/RecordFattura.h"
#include "platform/core/Ansi.h"
#include "platform/core/Processori.h"
#include "platform/core/RunInParts.h"
#include "queries/EsportaFatture.h"
#include "queries/core/ElencoFatture.h"
#include "shared/core/ArchivioRicerca.h"
#include "summaries/core/RiepilogoCliente.h"
#include "summaries/core/TotaliPeriodo.h"
#include "support/Cancello.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

// Files large enough to be read in runs at once (several megabytes a run).
constexpr int kFatture = 5000;
constexpr int kSchede = 12000;

const char *const kCognomi[] = {"Rossi", "bianchi", "Èrcole", "Rossini", "D'Angelo", "Verdi", "rossi"};

QByteArray fattura(QRandomGenerator &g, int n)
{
    using namespace invoices::campo;
    invoices::ValoriFattura v = invoices::valoriVuoti();
    v[CognomeCliente - 1] = QString::fromUtf8(kCognomi[g.bounded(int(std::size(kCognomi)))]);
    v[NomeCliente - 1] = QStringLiteral("Nome%1").arg(g.bounded(50));
    if (g.bounded(3) == 0)
        v[AziendaCliente - 1] = QStringLiteral("Ditta %1 S.r.l.").arg(g.bounded(40));
    v[PartitaIvaCliente - 1] = g.bounded(4) == 0 ? QStringLiteral("01234567890") : QString::number(g.bounded(900));
    v[CodiceFiscaleCliente - 1] = QStringLiteral("RSSMRA80A01H5%1U").arg(g.bounded(30));
    v[NumeroFattura - 1] = QString::number(n);
    v[Giorno - 1] = QString::number(1 + g.bounded(28));
    v[Mese - 1] = QStringLiteral("%1").arg(1 + g.bounded(12), 2, 10, QLatin1Char('0'));
    v[Anno - 1] = QStringLiteral("2024");
    v[Imponibile22 - 1] = QStringLiteral("%1,%2").arg(g.bounded(5000)).arg(g.bounded(100));
    v[TotaleFattura - 1] = QStringLiteral("%1,00").arg(g.bounded(9000));
    v[TotalePagato - 1] = QStringLiteral("%1,50").arg(g.bounded(9000));
    return invoices::componiRecord(v);
}

QByteArray scheda(QRandomGenerator &g, int n)
{
    QStringList v(articles::kLayoutArticolo.fields.size());
    using namespace articles::campo;
    v[CodiceArticolo - 1] = QStringLiteral("A%1").arg(g.bounded(100000));
    v[CodiceBarre - 1] = QStringLiteral("80%1").arg(n);
    v[Tipologia - 1] = QStringLiteral("Tipo %1").arg(g.bounded(12));
    v[Descrizione - 1] = QStringLiteral("Articolo %1 città").arg(g.bounded(3000));
    v[Prezzo - 1] = QStringLiteral("%1,%2").arg(g.bounded(500)).arg(g.bounded(100));
    v[Giacenza - 1] = QString::number(g.bounded(90));
    v[Fornitore - 1] = QStringLiteral("Fornitore %1").arg(g.bounded(9));
    return articles::kLayoutArticolo.encode(v);
}

void scrivi(const QString &path, int quanti, const std::function<QByteArray(QRandomGenerator &, int)> &record)
{
    QRandomGenerator g(20260701);
    QByteArray tutto;
    for (int n = 1; n <= quanti; ++n)
        tutto += record(g, n);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(tutto), tutto.size());
}

// Every text of a search list in its order, each beside its record.
QStringList testi(const shared::RigheRicerca &r)
{
    QStringList out;
    for (qsizetype i = 0; i < r.size(); ++i)
        out << r.riga(i) + QLatin1Char('#') + QString::number(r.record(i));
    return out;
}

QStringList celle(const platform::CellSource &c, int colonne)
{
    QStringList out;
    for (int r = 0; r < c.rows(); ++r)
        for (int k = 0; k < colonne; ++k)
            out << c.cell(r, k);
    return out;
}

// The scans on the calling thread alone while it lives.
struct SoloChiamante {
    SoloChiamante() { platform::setUsableProcessorsForTesting(1); }
    ~SoloChiamante() { platform::setUsableProcessorsForTesting(0); }
};

// `dati` on the calling thread alone, then in runs with the helpers free,
// then with each helper held at a gate right after it takes a part (again
// until one was held, when the process may use more than one processor):
// it must end while they are held, and give the same data each time.
void comeSenzaAiutanti(const char *nome, const std::function<QStringList()> &dati)
{
    SCOPED_TRACE(nome);
    QStringList attesi;
    {
        const SoloChiamante solo;
        attesi = dati();
    }
    ASSERT_FALSE(attesi.isEmpty());
    EXPECT_EQ(dati(), attesi) << "in runs, as on the calling thread alone";
    int trattenuti = 0;
    for (int volta = 0; volta < 50 && trattenuti == 0; ++volta) {
        auto cancello = std::make_shared<testenv::Cancello>();
        platform::setRacedHelperHookForTesting([cancello](int) { cancello->attendi(); });
        QStringList letti;
        EXPECT_TRUE(testenv::finisceACancelloChiuso(*cancello, [&] { letti = dati(); }));
        platform::setRacedHelperHookForTesting({});
        EXPECT_EQ(letti, attesi);
        trattenuti = cancello->arrivati();
    }
    if (platform::usableProcessors() > 1) {
        EXPECT_GT(trattenuti, 0) << "no helper ever took a part";
    }
}

class AiutantiTrattenuti : public ::testing::Test {
protected:
    testenv::ProgramFolder folder;
    QString fatture = folder.file(QStringLiteral("2024.iva"));
    QString magazzino = folder.file(QStringLiteral("Magazzino.edb"));
};

} // namespace

TEST_F(AiutantiTrattenuti, TheInvoiceListsOfEveryMode)
{
    scrivi(fatture, kFatture, fattura);
    for (int m = 0; m < 5; ++m) {
        const auto modo = queries::Modo(m);
        comeSenzaAiutanti(queries::parolaModo(modo).toUtf8().constData(), [&] {
            const queries::ElencoFatture e = queries::elencoFatture(fatture, modo);
            return testi(e.righe) << QString::number(e.letto) << QString::number(e.ordinato);
        });
    }
}

TEST_F(AiutantiTrattenuti, TheArticleSearchAndTheArticleLists)
{
    scrivi(magazzino, kSchede, scheda);
    for (int criterio = 0; criterio < 4; ++criterio) {
        shared::ChiaveRicerca c;
        c.campoChiave = std::array{articles::campo::CodiceArticolo, articles::campo::CodiceBarre,
                                   articles::campo::Tipologia, articles::campo::Fornitore}[size_t(criterio)];
        shared::rigaDaByte(c, [criterio](const storage::RecordView &r, QByteArray &riga) {
            articles::rigaArticolo(criterio, r, riga);
        });
        for (const char *chiave : {"", "a", "8", "T", "Fornitore 3"})
            comeSenzaAiutanti(chiave, [&] {
                const shared::ElencoRighe e =
                    shared::righeRicerca(magazzino, articles::kLayoutArticolo, c, QString::fromUtf8(chiave));
                return testi(e.righe) << QString::number(e.letto);
            });
    }
    for (const auto &campi : {articles::campiInventario(), articles::campiListino()})
        for (const std::optional<QString> &tipo : {std::optional<QString>(), std::optional<QString>("tipo 3")})
            comeSenzaAiutanti("elenco", [&] {
                const articles::RigheElenco e = articles::LetturaRighe(magazzino, campi, tipo).righe();
                return celle(*e.celle, articles::kColonneElenco) << QString::number(e.letto);
            });
}

TEST_F(AiutantiTrattenuti, TheSummariesTheCustomerListingAndTheExport)
{
    scrivi(fatture, kFatture, fattura);
    for (const summaries::Periodo &periodo :
         {summaries::Periodo::anno(), summaries::Periodo::trimestre(2), summaries::Periodo::mese(7)})
        comeSenzaAiutanti("riepilogo", [&] {
            const summaries::Riepilogo r = summaries::calcolaRiepilogo(fatture, periodo);
            QStringList out{QString::number(int(r.esito)), QString::number(r.emesse)};
            for (const QString &t : r.testi)
                out << t;
            return out;
        });
    for (const char *mese : {"annuale", "07"})
        comeSenzaAiutanti(mese, [&] {
            const summaries::ElencoCliente e = summaries::caricaElenco(
                fatture, summaries::Chiave::PartitaIva, QStringLiteral("01234567890"), QString::fromUtf8(mese));
            return celle(*e.colonne.celle, summaries::NumColonne)
                   << e.cliente << e.partitaIva << e.codiceFiscale << QString::number(e.letto);
        });
    comeSenzaAiutanti("esportazione", [&] {
        std::vector<qint64> contate;
        const queries::RigheEsportazione r = queries::righeEsportazione(fatture, [&](qint64 n) { contate.push_back(n); });
        QStringList out{QString::number(r.letto), QString::number(contate.back())};
        for (qsizetype i = 0; i < r.righe.size(); ++i)
            for (int k = 0; k < queries::kColonneEsportate; ++k)
                out << platform::fromAnsi(r.righe.cella(i, k));
        out << QString::number(std::is_sorted(contate.begin(), contate.end()));
        return out;
    });
}

// A helper held up in the middle of a run (inside a line it is writing,
// never scheduled again) holds up no search: the calling thread reads that
// run again and gives the list, every line once, in the list's order, as
// the file read on the calling thread alone gives it; let go, the helper
// writes only in its own copy, which nobody reads.
TEST_F(AiutantiTrattenuti, ASearchWaitsForNoHelperHeldInALine)
{
    scrivi(magazzino, kSchede, scheda);
    shared::ChiaveRicerca c;
    c.campoChiave = articles::campo::CodiceArticolo;
    shared::rigaDaByte(c, [](const storage::RecordView &r, QByteArray &riga) { articles::rigaArticolo(0, r, riga); });
    for (bool nellOrdine : {true, false}) {
        SCOPED_TRACE(nellOrdine);
        c.nellOrdine = nellOrdine;
        const QStringList attese = testi(shared::righeRicerca(magazzino, articles::kLayoutArticolo, c, "a", 1).righe);
        ASSERT_EQ(attese.size(), kSchede);
        // Each line written on a thread other than the search's waits at
        // the gate: a helper held up in its run. The search's own first line
        // waits until a helper is held so.
        auto cancello = std::make_shared<testenv::Cancello>();
        auto chiamante = std::make_shared<std::atomic<std::thread::id>>();
        auto atteso = std::make_shared<bool>(false);
        shared::ChiaveRicerca trattenuto = c;
        shared::rigaDaByte(trattenuto, [cancello, chiamante, atteso](const storage::RecordView &r, QByteArray &riga) {
            if (std::this_thread::get_id() != chiamante->load())
                cancello->attendi();
            else if (!*atteso)
                *atteso = cancello->attendiArrivati(1);
            articles::rigaArticolo(0, r, riga);
        });
        QStringList lette;
        EXPECT_TRUE(testenv::finisceACancelloChiuso(*cancello, [&] {
            chiamante->store(std::this_thread::get_id());
            lette = testi(shared::righeRicerca(magazzino, articles::kLayoutArticolo, trattenuto, "a", 4).righe);
        }));
        EXPECT_GT(cancello->arrivati(), 0) << "no helper took a run";
        EXPECT_EQ(lette, attese);
    }
}
