// Field decoding and encoding on a 10,000-invoice archive. Every scan is
// timed beside the plain read of the same file, alternating in the same run:
// the counter x_read is the scan's time over the read's, read_ms the read.
#include "BenchData.h"

#include "invoices/core/ArchivioAnnuale.h"
#include "invoices/frmFattura.h"
#include "queries/core/ElencoFatture.h"
#include "shared/core/ArchivioRicerca.h"
#include "storage/RecordScan.h"

#include <QFile>
#include <QLabel>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace invoices;

namespace {

using Clock = std::chrono::steady_clock;

// The plain read: the whole file in blocks of a megabyte, nothing decoded.
qint64 plainRead(const QString &path)
{
    static QByteArray block(1 << 20, Qt::Uninitialized);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return -1;
    qint64 total = 0;
    for (qint64 r; (r = f.read(block.data(), block.size())) > 0;)
        total += r;
    return total;
}

// Runs scan once per iteration, each beside one plain read of the file.
template <typename Scan>
void besideTheRead(benchmark::State &state, Scan scan)
{
    const QString path = bench::realisticArchive();
    double readSeconds = 0, scanSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto r0 = Clock::now();
        benchmark::DoNotOptimize(plainRead(path));
        readSeconds += std::chrono::duration<double>(Clock::now() - r0).count();
        state.ResumeTiming();
        const auto s0 = Clock::now();
        scan(path);
        scanSeconds += std::chrono::duration<double>(Clock::now() - s0).count();
    }
    state.counters["read_ms"] = 1000 * readSeconds / double(state.iterations());
    state.counters["x_read"] = scanSeconds / readSeconds;
}

void BM_PlainRead(benchmark::State &state)
{
    const QString path = bench::realisticArchive();
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRead(path));
}

// Every field of every record, decoded into strings a list could keep.
void BM_ScanEveryField(benchmark::State &state)
{
    besideTheRead(state, [](const QString &path) {
        QStringList values;
        storage::scanRecords(path, kLayoutFattura, [&](const storage::RecordView &r) {
            kLayoutFattura.decode(r.bytes(), values);
            benchmark::DoNotOptimize(values.constData());
            return true;
        });
    });
}

// Every field, a new list of new strings per record (what leggiRecord gives).
void BM_ScanEveryFieldNewStrings(benchmark::State &state)
{
    besideTheRead(state, [](const QString &path) {
        storage::scanRecords(path, kLayoutFattura, [&](const storage::RecordView &r) {
            ValoriFattura v = leggiRecord(r.bytes());
            benchmark::DoNotOptimize(v.constData());
            return true;
        });
    });
}

// The five keys of the invoice search list: surname, first name, company,
// number, fiscal code.
void BM_ScanSearchKeys(benchmark::State &state)
{
    besideTheRead(state, [](const QString &path) {
        QStringList keys;
        storage::scanRecords(path, kLayoutFattura, [&](const storage::RecordView &r) {
            r.fields({campo::CognomeCliente, campo::NomeCliente, campo::AziendaCliente, campo::NumeroFattura,
                      campo::CodiceFiscaleCliente},
                     keys);
            benchmark::DoNotOptimize(keys.constData());
            return true;
        });
    });
}

// A search by surname through the search windows' own scan: the typed key
// compared on the bytes, the surname list's line of each match built, kept and sorted.
void BM_ScanKeyMatch(benchmark::State &state)
{
    shared::ChiaveRicerca cognome = queries::criterioModo(queries::Modo::Cognome);
    cognome.tutti = false;
    besideTheRead(state, [&](const QString &path) {
        const shared::ElencoRighe r = shared::righeRicerca(path, kLayoutFattura, cognome, QStringLiteral("ro"));
        benchmark::DoNotOptimize(r.righe.size());
    });
}

// One record of Arg lines: 6 is the archive's typical invoice (it averages
// 6.5 lines), 20 the fullest record there can be.
void BM_EncodeRecord(benchmark::State &state)
{
    const ValoriFattura v = bench::invoiceWithLines(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(componiRecord(v));
}

void BM_DecodeRecord(benchmark::State &state)
{
    const QByteArray rec = componiRecord(bench::invoiceWithLines(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(leggiRecord(rec));
}

// The same into the strings of the previous record, as a scan does.
void BM_DecodeRecordReused(benchmark::State &state)
{
    const QByteArray rec = componiRecord(bench::invoiceWithLines(int(state.range(0))));
    QStringList out;
    for (auto _ : state) {
        kLayoutFattura.decode(rec, out);
        benchmark::DoNotOptimize(out.constData());
    }
}

// One stored invoice into the editor (record 5,000), as browsing, the search
// recall and the refresh after a deletion show it.
void BM_LoadIntoEditor(benchmark::State &state)
{
    frmFattura editor;
    editor.apriArchivio(bench::realisticArchive());
    for (auto _ : state)
        benchmark::DoNotOptimize(editor.mostraRecord(bench::kInvoices / 2));
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanEveryField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanEveryFieldNewStrings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanSearchKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanKeyMatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeRecord)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeRecord)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeRecordReused)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadIntoEditor)->Unit(benchmark::kMicrosecond);

} // namespace
