// The scan windows' read alone: a year's file read in runs by the calling
// thread and the helpers as a search reads it (storage::PartsScan, raced,
// as many runs as storage::scanParts gives on the processors the process
// may use), each block only looked at, beside the block read of the same
// file on one thread (1 MB pieces into one reused buffer). x_read is what
// the read takes of a window's budget on those processors; what the window
// has beyond it goes to its lines, their order, the merge and the page.
#include "BenchData.h"

#include "articles/core/RecordArticolo.h"
#include "customers/core/RecordCliente.h"
#include "invoices/core/RecordFattura.h"
#include "storage/RecordScan.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

// The register of argument 0: 0 the customers' (20,000 cards), 1 the
// articles' (50,000), 2 a year of invoices (10,000).
struct Registro {
    QString path;
    const storage::RecordLayout *layout;
    qint64 records;
};

Registro registro(int quale)
{
    switch (quale) {
    case 0:
        return {bench::registroClienti(20000, bench::Dati::Reali), &customers::kLayoutCliente, 20000};
    case 1:
        return {bench::archivioArticoli(bench::kArticoli, bench::Dati::Reali), &articles::kLayoutArticolo,
                bench::kArticoli};
    default:
        return {bench::registroFatture(10000), &invoices::kLayoutFattura, 10000};
    }
}

void BM_LetturaInCorse(benchmark::State &state)
{
    const Registro r = registro(int(state.range(0)));
    state.SetLabel(QFileInfo(r.path).fileName().toStdString());
    const int corse = storage::scanParts(QFileInfo(r.path).size());
    // One byte of each block taken, each run's copy in its own place, so
    // that the blocks are read and nothing else is done with them.
    struct alignas(64) Visto {
        qint64 byte = 0;
    };
    const storage::RunOutputs<Visto> visti(corse);
    bench::controLettura(state, r.path, r.records, [&] {
        storage::PartsScan scan(
            r.path, *r.layout, corse,
            [visti](const storage::ScanPart &p, QByteArrayView blocco, qint64) {
                visti.of(p).byte += blocco.isEmpty() ? 0 : blocco.front();
            },
            storage::PartsScan::Raced{});
        if (!scan.finish())
            state.SkipWithError("scan failed");
    });
    state.counters["corse"] = corse;
}

} // namespace

BENCHMARK(BM_LetturaInCorse)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);
