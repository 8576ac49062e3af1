// Times the article import window on a file of 50,000 cards, each data part
// timed beside the block read of the same file in the same run
// (bench::controLettura): the data part of each search (scan, match, lines,
// sort) and of the selection's rescan must stay within twice the read, the
// window's list within 100 ms.
#include "BenchData.h"
#include "articles/core/ArchivioMagazzino.h"
#include "articles/frmImpArt.h"
#include "invoices/frmFattura.h"
#include "shared/ListaRicerca.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

using namespace articles;

namespace {

// Two keys per criterion (code, bar code, type, supplier) for each shape of
// data: one finding many cards, then one finding fewer. The plain shape's:
// "a" 50,000, "800" 50,000, "tipo 1" 13,750, "fornitore" 50,000, then
// "a4999" 10, "8000000049" 1,000, "tipo 39" 1,250, "fornitore 9" 5,000. A
// working register's: "a" and "80" every card, "ferr" and "f" the types and
// suppliers of the commonest trade (several thousand cards, long names
// alike), then "a4999" 10, "801" a tenth, "idraulica", "colorificio".
const char *const kChiavi[2][8] = {
    {"a", "80", "ferr", "f", "a4999", "801", "idraulica", "colorificio"},
    {"a", "800", "tipo 1", "fornitore", "a4999", "8000000049", "tipo 39", "fornitore 9"}};

void BM_Importa_RicercaDati(benchmark::State &state)
{
    const bench::Dati dati = bench::datiDi(state, 1);
    const QString p = bench::archivioArticoli(bench::kArticoli, dati);
    const int i = int(state.range(0));
    const shared::CriterioRicerca c = criteriImportazione().at(i % 4);
    const QString chiave = QString::fromLatin1(kChiavi[int(dati)][i]);
    qsizetype righe = 0;
    shared::ModelloRighe lista; // the window's list, handed the lines as the window does
    bench::controLettura(state, p, bench::kArticoli, [&] {
        lista.setRighe(shared::righeRicerca(p, kLayoutArticolo, c, chiave).righe);
        righe = lista.rowCount();
        benchmark::DoNotOptimize(shared::testoConteggio(righe));
    });
    state.counters["righe"] = double(righe);
}

// The selection's read: the line of the last card, read again by its number
// (found), and the line of a card that has changed since the search (the
// card no longer gives it).
void BM_Importa_SelezioneDati(benchmark::State &state)
{
    const QString p = bench::archivioArticoli();
    const shared::CriterioRicerca c = criteriImportazione().at(0);
    QString riga;
    const shared::RigheRicerca righe = shared::righeRicerca(p, kLayoutArticolo, c, QStringLiteral("a")).righe;
    for (qsizetype i = 0; i < righe.size(); ++i)
        if (righe.record(i) == bench::kArticoli)
            riga = righe.riga(i);
    if (state.range(0) == 1)
        riga.replace(QStringLiteral("Prezzo:"), QStringLiteral("Prezzo: 1"));
    bench::controLettura(state, p, bench::kArticoli, [&] {
        QByteArray rec;
        const qint64 n = shared::recordDellaRiga(p, kLayoutArticolo, c, bench::kArticoli, riga, &rec);
        if ((n > 0) != (state.range(0) == 0))
            qFatal("unexpected result");
        benchmark::DoNotOptimize(n);
    });
}

// The whole search in the window, list shown (sort included): 50,000 and
// 10,000 lines.
void BM_Importa_FinestraLista(benchmark::State &state)
{
    bench::archivioArticoli();
    frmFattura editor;
    frmImpArt w(&editor, &editor);
    w.show();
    w.caselle.at(0)->setText(state.range(0) == 0 ? QStringLiteral("a") : QStringLiteral("a0"));
    for (auto _ : state) {
        const double prima = bench::memoriaInUso();
        w.cerca(0);
        QCoreApplication::processEvents();
        bench::contaMemoriaLista(state, prima);
        w.cmdIndietro_Click();
    }
}

BENCHMARK(BM_Importa_RicercaDati)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), bench::tuttiIDati()})
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Importa_SelezioneDati)->Arg(0)->Arg(1)->Iterations(bench::kRichiami)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Importa_FinestraLista)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
