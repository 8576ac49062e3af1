// The cost of the rollback journal: one customer card saved over card 3 of a
// 1,000-card file, as the card window saves it (open, journal written and
// synced, card written and synced, journal removed, close), beside the same
// save written and synced in place without a journal, and beside the plain
// read of the same file in the same run. Syncs wait for the disk: the figures
// are wall-clock times.
#include "BenchData.h"

#include "customers/core/ArchivioClienti.h"
#include "shared/core/Schede.h"
#include "storage/RecordArchive.h"
#include "storage/SafeWrite.h"

#include <QFile>
#include <benchmark/benchmark.h>

using namespace customers;

namespace {

constexpr int kSchede = 1000;

const QString &fileSchede()
{
    static const QString path = [] {
        const QString p = storage::programFilePath(kLayoutCliente);
        ValoriCliente v = valoriVuoti();
        v[campo::Cognome - 1] = QStringLiteral("Rossi");
        v[campo::Nome - 1] = QStringLiteral("Mario");
        bench::scriviArticoli(p, kSchede, [&](int) { return componiRecord(v); });
        return p;
    }();
    return path;
}

ValoriCliente scheda(int giro)
{
    ValoriCliente v = valoriVuoti();
    v[campo::Cognome - 1] = QStringLiteral("Bianchi");
    v[campo::Nome - 1] = QStringLiteral("Giulia %1").arg(giro);
    return v;
}

void BM_Salvataggio_LetturaSemplice(benchmark::State &state)
{
    fileSchede();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::letturaSemplice(fileSchede()));
}

void BM_Salvataggio_ConDiario(benchmark::State &state)
{
    fileSchede();
    int giro = 0;
    for (auto _ : state) {
        if (shared::scriviScheda(kLayoutCliente, 3, scheda(++giro)) != shared::Esito::Fatto)
            state.SkipWithError("salvataggio non riuscito");
    }
}

// The same save written in place and synced, with no journal.
void BM_Salvataggio_SenzaDiario(benchmark::State &state)
{
    fileSchede();
    int giro = 0;
    for (auto _ : state) {
        const QByteArray record = componiRecord(scheda(++giro));
        QFile f(fileSchede());
        const bool ok = f.open(QIODevice::ReadWrite | QIODevice::Unbuffered) &&
                        f.seek(2 * kRecordClienteLength) && storage::writeAll(f, record) &&
                        storage::flushAndSync(f);
        if (!ok)
            state.SkipWithError("salvataggio non riuscito");
    }
}

BENCHMARK(BM_Salvataggio_LetturaSemplice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Salvataggio_ConDiario)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Salvataggio_SenzaDiario)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
