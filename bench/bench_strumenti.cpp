// Deleting one invoice of a 10,000-invoice archive beside one plain copy of
// the same file, in the same run: the deletion may take at most twice the copy.
#include "invoices/core/RecordFattura.h"
#include "storage/RecordFile.h"
#include "tools/core/Eliminazione.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kInvoices = 10000;

struct Cartella {
    QTemporaryDir dir;
    QString modello = dir.filePath(QStringLiteral("modello.iva"));
    QString archivio = dir.filePath(QStringLiteral("2024.iva"));
    QString copia = dir.filePath(QStringLiteral("copia.iva"));
    Cartella()
    {
        invoices::ValoriFattura v = invoices::valoriVuoti();
        v[invoices::campo::CognomeCliente - 1] = QStringLiteral("Rossi");
        QByteArray all;
        for (int n = 1; n <= kInvoices; ++n) {
            v[invoices::campo::NumeroFattura - 1] = QString::number(n);
            all += invoices::componiRecord(v);
        }
        QFile f(modello);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(all);
    }
};

Cartella &cartella()
{
    static Cartella c;
    return c;
}

void rinnova(const QString &path)
{
    QFile::remove(path);
    QFile::copy(cartella().modello, path);
}

void BM_DeleteOneOf10000(benchmark::State &state)
{
    Cartella &c = cartella();
    for (auto _ : state) {
        state.PauseTiming();
        rinnova(c.archivio);
        state.ResumeTiming();
        if (tools::eliminaRecord(c.archivio, kInvoices / 2) != tools::EsitoEliminazione::Fatto)
            state.SkipWithError("deletion failed");
    }
}

// The plain copy: bytes read and written once, no sync.
void BM_PlainCopyOf10000(benchmark::State &state)
{
    Cartella &c = cartella();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(c.copia);
        state.ResumeTiming();
        QFile::copy(c.modello, c.copia);
    }
}

// The same copy through the replace routine (synced, renamed in one step),
// as a backup makes it.
void BM_SafeCopyOf10000(benchmark::State &state)
{
    Cartella &c = cartella();
    for (auto _ : state) {
        if (!storage::copyFile(c.modello, c.copia)) {
            state.SkipWithError("the copy failed");
            break;
        }
    }
}

BENCHMARK(BM_PlainCopyOf10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SafeCopyOf10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteOneOf10000)->Unit(benchmark::kMillisecond);

} // namespace
