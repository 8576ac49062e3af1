// Times the inventory and price lists on a file of 50,000 cards (and 500,000
// for the growth), each data part timed beside the block read of the same
// file in the same run (bench::controLettura): the data part of a list (its
// rows, every card listed) must stay within twice the read; the window shows
// its lists, and a click on a row aligns them and totals, within 100 ms.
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

// The list's data part as the window loads it: the rows read, handed to the
// lists' model and counted (the view then paints only what it shows).
RigheElenco datiFinestra(const QString &p, const CampiElenco &campi, const std::optional<QString> &tipo)
{
    platform::ColumnsModel modello;
    RigheElenco r = LetturaRighe(p, campi, tipo).righe();
    modello.setCells(r.celle, kColonneElenco);
    benchmark::DoNotOptimize(testoConteggio(r.righe()));
    return r;
}

// Every card's row; the arguments are the file's number of cards and its
// data's shape.
void elenco(benchmark::State &state, const CampiElenco &campi)
{
    const int schede = int(state.range(0));
    const QString p = bench::archivioArticoli(schede, bench::datiDi(state, 1));
    bench::controLettura(state, p, schede, [&] {
        const RigheElenco r = datiFinestra(p, campi, std::nullopt);
        if (r.righe() != schede)
            qFatal("rows missing");
        benchmark::DoNotOptimize(r.righe());
    });
}

void BM_Inventario_DatiCompleto(benchmark::State &state) { elenco(state, campiInventario()); }
void BM_Listino_DatiCompleto(benchmark::State &state) { elenco(state, campiListino()); }

// The inventory of one type: in the plain shape 1,250 of the 50,000 cards
// ("Tipo 7"), in a working register the commonest type's (about 3,500).
void BM_Inventario_DatiTipo(benchmark::State &state)
{
    const bench::Dati dati = bench::datiDi(state, 0);
    const QString p = bench::archivioArticoli(bench::kArticoli, dati);
    const QString tipo = dati == bench::Dati::Reali ? bench::tipoArticolo(0) : QStringLiteral("Tipo 7");
    const int attese = dati == bench::Dati::Reali ? bench::schedeDelTipo(tipo) : bench::kArticoli / 40;
    bench::controLettura(state, p, bench::kArticoli, [&] {
        const RigheElenco r = datiFinestra(p, campiInventario(), QLatin1Char(' ') + tipo.toLower() + QLatin1Char(' '));
        if (r.righe() != attese)
            qFatal("wrong rows");
    });
}

// The inventory's total of every card's value (the total button).
void BM_Inventario_Totale(benchmark::State &state)
{
    const QStringList valori = LetturaRighe(bench::archivioArticoli(), campiInventario(), std::nullopt).righe().colonne[4];
    for (auto _ : state) {
        QString totale;
        benchmark::DoNotOptimize(totaleValori(valori, &totale));
    }
}

// The window's part once the rows are read: the five lists filled (as the
// window fills them, with the cells) and painted.
void BM_Inventario_ListeMostrate(benchmark::State &state)
{
    const QString p = bench::archivioArticoli();
    FinestraElenco w(Elenco::Inventario, std::nullopt);
    w.resize(1024, 768);
    w.show();
    QApplication::processEvents();
    const RigheElenco r = LetturaRighe(p, campiInventario(), std::nullopt).righe();
    for (auto _ : state) {
        w.liste->clear();
        w.liste->setCells(r.celle);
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

BENCHMARK(BM_Inventario_DatiCompleto)
    ->ArgsProduct({{bench::kArticoli}, bench::tuttiIDati()})
    ->Args({10 * bench::kArticoli, int(bench::Dati::Reali)})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inventario_DatiTipo)->ArgsProduct({bench::tuttiIDati()})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Listino_DatiCompleto)
    ->ArgsProduct({{bench::kArticoli}, bench::tuttiIDati()})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inventario_Totale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inventario_ListeMostrate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inventario_ClicRiga)->Unit(benchmark::kMillisecond);

} // namespace
