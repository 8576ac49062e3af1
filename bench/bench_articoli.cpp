// Times the article search on a file of 50,000 cards (and 500,000 for the
// growth), each data part timed beside the block read of the same file in the
// same run (bench::controLettura): the data part of a search (scan, match,
// lines, sort) and of a recall must stay within twice the read, the window's
// list within 100 ms.
#include "BenchData.h"
#include "articles/RicercaArticoli.h"
#include "articles/core/ArchivioMagazzino.h"
#include "articles/frmMag.h"
#include "platform/core/ProgramFolder.h"
#include "shared/ListaRicerca.h"
#include "shared/core/Ricerca.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <benchmark/benchmark.h>

using namespace articles;

namespace {

using bench::kArticoli;

const QString &archivio()
{
    static const QString path = bench::archivioArticoli();
    return path;
}

// The code keys of the runs and the lines they find.
const char *const kChiavi[] = {"a", "a0", "a4999", "b"}; // 50,000, 10,000, 11, 0 lines

// The data part of a search by code: scan, match, lines, sort, the lines
// handed to the list and counted; the second argument is the file's number
// of cards, the third its data's shape.
void BM_Articoli_RicercaDati(benchmark::State &state)
{
    const int schede = int(state.range(1));
    const QString p = bench::archivioArticoli(schede, bench::datiDi(state, 2));
    const shared::CriterioRicerca c = criteriArticoli().at(0);
    const QString chiave = QString::fromLatin1(kChiavi[state.range(0)]);
    qsizetype righe = 0;
    shared::ModelloRighe lista; // the window's list, handed the lines as the window does
    bench::controLettura(state, p, schede, [&] {
        lista.setRighe(shared::righeRicerca(p, kLayoutArticolo, c, chiave).righe);
        righe = lista.rowCount();
        benchmark::DoNotOptimize(shared::testoConteggio(righe));
    });
    state.counters["righe"] = double(righe);
}

// The one sort of the lists, on the lines a search found.
void BM_Articoli_Ordinamento(benchmark::State &state)
{
    const QString &p = archivio();
    const shared::CriterioRicerca c = criteriArticoli().at(0);
    const QStringList righe =
        shared::righeRicerca(p, kLayoutArticolo, c, QString::fromLatin1(kChiavi[state.range(0)])).righe.testi();
    for (auto _ : state) {
        QStringList r = righe;
        shared::ordinaRighe(r);
        benchmark::DoNotOptimize(r.size());
    }
}

// The data part of a recall: the chosen line is the last card's.
void BM_Articoli_RichiamoDati(benchmark::State &state)
{
    const QString &p = archivio();
    const shared::CriterioRicerca c = criteriArticoli().at(0);
    const shared::RigheRicerca r = shared::righeRicerca(p, kLayoutArticolo, c, QStringLiteral("a")).righe;
    const QString riga = [&] {
        for (qsizetype i = 0; i < r.size(); ++i)
            if (r.record(i) == kArticoli)
                return r.riga(i);
        return QString();
    }();
    bench::controLettura(state, p, kArticoli, [&] {
        QByteArray rec;
        benchmark::DoNotOptimize(shared::recordDellaRiga(p, kLayoutArticolo, c, kArticoli, riga, &rec));
    });
}

// The whole search in the window, list shown.
void BM_Articoli_FinestraLista(benchmark::State &state)
{
    archivio();
    frmMag scheda;
    shared::FinestraRicerca w(parametriTrovaArticolo(&scheda), &scheda);
    w.show();
    w.caselle.at(0)->setText(QString::fromLatin1(kChiavi[state.range(0)]));
    for (auto _ : state) {
        const double prima = bench::memoriaInUso();
        w.cerca(0);
        QCoreApplication::processEvents();
        bench::contaMemoriaLista(state, prima);
        w.cmdIndietro_Click();
    }
}

BENCHMARK(BM_Articoli_RicercaDati)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 3, 1), {kArticoli}, bench::tuttiIDati()})
    ->Args({0, 10 * kArticoli, int(bench::Dati::Reali)})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Articoli_Ordinamento)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Articoli_RichiamoDati)->Iterations(bench::kRichiami)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Articoli_FinestraLista)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
