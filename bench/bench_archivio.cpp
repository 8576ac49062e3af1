// Times the year archive's single-record operations on a 10,000-invoice
// archive: none of them may depend on the archive's size.
#include "BenchData.h"

#include "invoices/core/ArchivioAnnuale.h"
#include "invoices/frmFattura.h"
#include "platform/Desktop.h"
#include "platform/core/ProgramFolder.h"
#include "platform/Pictures.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace invoices;

namespace {

// Filled by main from the temporary folder before makeArchive runs; archiveOf builds its paths on
// it.
QString g_folder;
constexpr int kInvoices = bench::kInvoices;

// The archive of `records` invoices (built once per size).
QString archiveOf(int records)
{
    return g_folder + QStringLiteral("/%1.iva").arg(records);
}

ValoriFattura sample(int n)
{
    // Field numbers count from 1 and the list from 0, hence the - 1 on each index.
    ValoriFattura v = valoriVuoti();
    v[campo::NomeDitta - 1] = QStringLiteral("Studio Bianchi");
    v[campo::CognomeCliente - 1] = QStringLiteral("Rossi");
    v[campo::NumeroFattura - 1] = QString::number(n);
    bench::ventiRigheUguali(v);
    // Agrees with the lines: 20 x 100,00 = 2000,00, plus 22 % (440,00) gives 2440,00.
    v[campo::TotaleFattura - 1] = QStringLiteral("2440,00");
    return v;
}

void makeArchive(int records)
{
    // Encoded once and repeated, so every record is the same invoice number 1: only the file's
    // size differs between archives.
    const QByteArray rec = componiRecord(sample(1));
    QByteArray all;
    all.reserve(qsizetype(rec.size()) * records);
    for (int n = 0; n < records; ++n)
        all.append(rec);
    bench::scriviInUnPezzo(archiveOf(records), all);
}

void BM_Count(benchmark::State &state)
{
    for (auto _ : state) {
        ArchivioAnnuale a(archiveOf(int(state.range(0))));
        a.open();
        benchmark::DoNotOptimize(a.count());
        a.close();
    }
}

void BM_LastIntoEditor(benchmark::State &state)
{
    // Editor and open archive are made outside the loop, so only the move to the last record is
    // timed.
    frmFattura editor;
    editor.apriArchivio(archiveOf(int(state.range(0))));
    for (auto _ : state)
        editor.cmdUltimo_Click();
}

void BM_Append(benchmark::State &state)
{
    const ValoriFattura v = sample(kInvoices + 1);
    for (auto _ : state) {
        ArchivioAnnuale a(archiveOf(int(state.range(0))));
        a.open();
        // One past the last record, so the file grows by one at each iteration and is not
        // restored. BM_Count and BM_LastIntoEditor are registered earlier, so by default they run
        // on the original sizes.
        a.scrivi(a.count() + 1, v);
        a.close();
    }
}

void BM_Rewrite5000(benchmark::State &state)
{
    const ValoriFattura v = sample(5000);
    for (auto _ : state) {
        ArchivioAnnuale a(archiveOf(int(state.range(0))));
        a.open();
        // Record 5000 exists in both archives, so this replaces a record and the length stays the
        // same.
        a.scrivi(5000, v);
        a.close();
    }
}

BENCHMARK(BM_Count)->Arg(5000)->Arg(kInvoices);
BENCHMARK(BM_LastIntoEditor)->Arg(5000)->Arg(kInvoices);
BENCHMARK(BM_Append)->Arg(5000)->Arg(kInvoices);
BENCHMARK(BM_Rewrite5000)->Arg(5000)->Arg(kInvoices);

} // namespace

int main(int argc, char **argv)
{
    bench::comeIlProgramma();
    // Takes its own option out of argv before benchmark::Initialize parses what is left.
    bench::soloChiamante(argc, argv);
    QApplication app(argc, argv);
    platform::limitStyleCache();
    // The desktop as the program sets it up: its style paints the windows.
    platform::prepareDesktop(QIcon());
    // Lives until main returns, then removes the folder with every file generated in it.
    QTemporaryDir dir;
    platform::setProgramFolder(dir.path());
    g_folder = dir.path();
    bench::folder() = dir.path();
    makeArchive(5000);
    makeArchive(kInvoices);
    // The baseline of every ratio, on the two files most lists read.
    bench::riportaLettura(bench::archivioArticoli());
    bench::riportaLettura(bench::realisticArchive());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
