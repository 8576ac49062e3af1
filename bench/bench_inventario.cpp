// Times the inventory and price lists on a file of 50,000 cards, each figure
// beside the plain read of the same file in the same run: the data part of a
// list (rows, and the inventory's total) must stay within twice the read; the
// window shows its lists, and a click on a row aligns them and totals, within
// 100 ms.
#include "BenchData.h"
#include "articles/FinestraElenco.h"
#include "articles/core/ArchivioMagazzino.h"
#include "articles/core/ElencoArticoli.h"
#include "platform/SyncedLists.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <benchmark/benchmark.h>

using namespace articles;

namespace {

// The plain read: the whole file once, record by record.
void BM_Inventario_Lettura(benchmark::State &state)
{
    const QString p = bench::archivioArticoli();
    QByteArray rec(kRecordArticoloLength, Qt::Uninitialized);
    for (auto _ : state) {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        qint64 letti = 0;
        while (f.read(rec.data(), kRecordArticoloLength) == kRecordArticoloLength)
            ++letti;
        if (letti != bench::kArticoli)
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(letti);
    }
}

// The full inventory's data part: every row and the total value.
void BM_Inventario_DatiCompleto(benchmark::State &state)
{
    const QString p = bench::archivioArticoli();
    for (auto _ : state) {
        const RigheElenco r = caricaRighe(p, campiInventario(), std::nullopt);
        QString totale;
        benchmark::DoNotOptimize(totaleValori(r.colonne[4], &totale));
        if (r.righe() != bench::kArticoli)
            state.SkipWithError("rows missing");
    }
}

// The inventory of one type: 1,250 of the 50,000 cards, and their total.
void BM_Inventario_DatiTipo(benchmark::State &state)
{
    const QString p = bench::archivioArticoli();
    for (auto _ : state) {
        const RigheElenco r = caricaRighe(p, campiInventario(), QStringLiteral(" tipo 7 "));
        QString totale;
        benchmark::DoNotOptimize(totaleValori(r.colonne[4], &totale));
        if (r.righe() != bench::kArticoli / 40)
            state.SkipWithError("wrong rows");
    }
}

// The price list's data part: every row, no total.
void BM_Listino_DatiCompleto(benchmark::State &state)
{
    const QString p = bench::archivioArticoli();
    for (auto _ : state)
        benchmark::DoNotOptimize(caricaRighe(p, campiListino(), std::nullopt).righe());
}

// The window's part once the rows are read: the five lists filled and
// painted.
void BM_Inventario_ListeMostrate(benchmark::State &state)
{
    const QString p = bench::archivioArticoli();
    FinestraElenco w(Elenco::Inventario, std::nullopt);
    w.resize(1024, 768);
    w.show();
    QApplication::processEvents();
    const RigheElenco r = caricaRighe(p, campiInventario(), std::nullopt);
    const std::vector<QStringList> colonne(r.colonne.begin(), r.colonne.end());
    for (auto _ : state) {
        w.liste->clear();
        w.liste->setColumns(colonne);
        benchmark::DoNotOptimize(w.grab());
    }
    state.SetLabel(std::to_string(w.liste->rowCount()) + " righe");
}

// A click on a row: five click handlings (each with the total of 50,000
// values), the lists aligned and painted.
void BM_Inventario_ClicRiga(benchmark::State &state)
{
    bench::archivioArticoli();
    FinestraElenco w(Elenco::Inventario, std::nullopt);
    w.resize(1024, 768);
    w.show();
    QApplication::processEvents();
    int riga = 0;
    for (auto _ : state) {
        riga = (riga + 7919) % bench::kArticoli;
        w.liste->setCurrentRow(riga);
        benchmark::DoNotOptimize(w.grab());
    }
}

BENCHMARK(BM_Inventario_Lettura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inventario_DatiCompleto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inventario_DatiTipo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Listino_DatiCompleto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inventario_ListeMostrate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inventario_ClicRiga)->Unit(benchmark::kMillisecond);

} // namespace
