// The customer search on a file of 20,000 cards, each figure beside the plain
// read of the same file in the same run: the search's and the recall's data
// part, and the list shown (one sort, then the list filled in one go).
#include "customers/core/ArchivioClienti.h"
#include "customers/RicercaClienti.h"
#include "customers/frmScheda.h"
#include "platform/core/ProgramFolder.h"
#include "shared/FinestraRicerca.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace customers;

namespace {

constexpr int kClienti = 20000;

const QString &fileClienti()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QString::fromLatin1(kNomeArchivio));
        static const char *cognomi[] = {"Rossi", "Bianchi", "Verdi", "Russo", "Romano", "Colombo",
                                        "Ricci", "Marino", "Greco", "Bruno"};
        QByteArray all;
        all.reserve(qsizetype(kClienti) * kRecordClienteLength);
        for (int n = 1; n <= kClienti; ++n) {
            ValoriCliente v = valoriVuoti();
            v[campo::CodiceCliente - 1] = QStringLiteral("C%1").arg(n, 5, 10, QLatin1Char('0'));
            v[campo::Cognome - 1] = QString::fromLatin1(cognomi[n % 10]) + QString::number(n % 97);
            v[campo::Nome - 1] = QStringLiteral("Nome%1").arg(n);
            v[campo::Citta - 1] = QStringLiteral("Città %1").arg(n % 50);
            v[campo::Cellulare - 1] = QStringLiteral("333 %1").arg(n);
            v[campo::Annotazioni - 1] = QStringLiteral("Note del cliente %1").arg(n);
            all.append(componiRecord(v));
        }
        QFile f(p);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(all);
        return p;
    }();
    return path;
}

const shared::CriterioRicerca &criterio(int i)
{
    static const QList<shared::CriterioRicerca> c = criteriClienti();
    return c.at(i);
}

void BM_Clienti_LetturaSemplice(benchmark::State &state)
{
    fileClienti();
    for (auto _ : state) {
        QFile f(fileClienti());
        f.open(QIODevice::ReadOnly);
        QByteArray block(1 << 20, Qt::Uninitialized);
        qint64 total = 0;
        while (qint64 r = f.read(block.data(), block.size()))
            total += r;
        benchmark::DoNotOptimize(total);
        state.counters["MB"] = double(total) / 1e6;
    }
}

// Key "R": 4 surnames of 10 match (8,000 lines).
void BM_Clienti_RicercaCognome(benchmark::State &state)
{
    fileClienti();
    for (auto _ : state) {
        auto r = shared::cercaRighe(fileClienti(), kLayoutCliente, criterio(1),
                                    QStringLiteral("r"));
        benchmark::DoNotOptimize(r.righe.size());
    }
}

// Key "C": every card matches (20,000 lines).
void BM_Clienti_RicercaCodiceTutti(benchmark::State &state)
{
    fileClienti();
    for (auto _ : state) {
        auto r = shared::cercaRighe(fileClienti(), kLayoutCliente, criterio(0),
                                    QStringLiteral("c"));
        benchmark::DoNotOptimize(r.righe.size());
    }
}

// The recall of the last card: every line rebuilt once.
void BM_Clienti_RichiamoUltima(benchmark::State &state)
{
    QByteArray rec;
    QFile f(fileClienti());
    f.open(QIODevice::ReadOnly);
    f.seek(qint64(kClienti - 1) * kRecordClienteLength);
    rec = f.read(kRecordClienteLength);
    const QString line = rigaCliente(0, storage::RecordView(rec, kLayoutCliente, kClienti));
    for (auto _ : state) {
        QByteArray found;
        benchmark::DoNotOptimize(shared::trovaRecord(fileClienti(), kLayoutCliente, criterio(0), line, &found));
    }
}

// 20,000 lines sorted and shown in the list of a visible window.
void BM_Clienti_ListaMostrata(benchmark::State &state)
{
    const auto r = shared::cercaRighe(fileClienti(), kLayoutCliente, criterio(0), QStringLiteral("c"));
    frmScheda scheda;
    shared::FinestraRicerca w(parametriTrovaCliente(&scheda));
    w.picLista->show();
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        w.mostraRighe(r.righe);
        w.lstTrovati->repaint();
        QApplication::processEvents();
    }
    state.counters["righe"] = double(w.righe().size());
}

} // namespace

BENCHMARK(BM_Clienti_LetturaSemplice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clienti_RicercaCognome)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clienti_RicercaCodiceTutti)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clienti_RichiamoUltima)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clienti_ListaMostrata)->Unit(benchmark::kMillisecond);
