// Times the writing of the workbook of 10,000 invoices as the export window
// does it, on a thread of its own with the window drawn and its counter kept
// up to date, beside the same workbook written on the calling thread with
// nothing else going on: the window's way must not be slower.
#include "BenchData.h"
#include "invoices/frmFattura.h"
#include "queries/EsportaFatture.h"
#include "queries/frmToExcel01.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 0: on the calling thread alone; 1: through the window.
void BM_Esportazione_Scrittura(benchmark::State &state)
{
    const QString p = bench::realisticArchive();
    const queries::RigheEsportazione r = queries::righeEsportazione(p);
    if (r.righe.size() != bench::kInvoices)
        qFatal("rows missing");
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Fatture.xlsx"));
    frmFattura editor;
    editor.apriArchivio(p);
    queries::frmToExcel01 w(&editor);
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        const bool ok = state.range(0) == 0 ? queries::scriviCartella(target, r.righe) : w.scriviRighe(target, r);
        if (!ok)
            qFatal("workbook not written");
    }
    state.SetLabel(state.range(0) == 0 ? "sul thread chiamante" : "dalla finestra");
}

BENCHMARK(BM_Esportazione_Scrittura)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
