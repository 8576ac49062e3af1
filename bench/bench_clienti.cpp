// The customer search on a file of 20,000 cards (and 200,000 for the growth),
// each data part timed beside the block read of the same file in the same run
// (bench::controLettura): the search's (scan, match, lines, sort) and the
// recall's; then the list shown (one sort, then the list filled in one go).
#include "BenchData.h"
#include "customers/core/ArchivioClienti.h"
#include "customers/RicercaClienti.h"
#include "customers/frmScheda.h"
#include "platform/core/ProgramFolder.h"
#include "shared/FinestraRicerca.h"
#include "shared/ListaRicerca.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <benchmark/benchmark.h>

using namespace customers;

namespace {

constexpr int kClienti = 20000;

// `clienti` cards of the given shape (bench::registroClienti), written once
// per size and shape.
QString fileClienti(int clienti = kClienti, bench::Dati dati = bench::Dati::Reali)
{
    return bench::registroClienti(clienti, dati);
}

const shared::CriterioRicerca &criterio(int i)
{
    static const QList<shared::CriterioRicerca> c = criteriClienti();
    return c.at(i);
}

// Key "C": every card matches; the arguments are the file's number of cards
// and its data's shape.
void BM_Clienti_RicercaCodiceTutti(benchmark::State &state)
{
    const int clienti = int(state.range(0));
    const QString p = fileClienti(clienti, bench::datiDi(state, 1));
    shared::ModelloRighe lista; // the window's list, handed the lines as the window does
    bench::controLettura(state, p, clienti, [&] {
        lista.setRighe(shared::righeRicerca(p, kLayoutCliente, criterio(0), QStringLiteral("c")).righe);
        if (lista.rowCount() != clienti)
            qFatal("lines missing");
        benchmark::DoNotOptimize(shared::testoConteggio(lista.rowCount()));
    });
}

// Key "R": in the plain shape 4 surnames of 10 match (8,000 lines), in a
// working register about one card in eight.
void BM_Clienti_RicercaCognome(benchmark::State &state)
{
    const QString p = fileClienti(kClienti, bench::datiDi(state, 0));
    bench::controLettura(state, p, kClienti, [&] {
        benchmark::DoNotOptimize(shared::righeRicerca(p, kLayoutCliente, criterio(1), QStringLiteral("r")).righe.size());
    });
}

// The recall of the last card: every line rebuilt once.
void BM_Clienti_RichiamoUltima(benchmark::State &state)
{
    QByteArray rec;
    QFile f(fileClienti());
    f.open(QIODevice::ReadOnly);
    f.seek(qint64(kClienti - 1) * kRecordClienteLength);
    rec = f.read(kRecordClienteLength);
    const QString line = rigaCliente(0, storage::RecordView(rec, kLayoutCliente, kClienti));
    bench::controLettura(state, fileClienti(), kClienti, [&] {
        QByteArray found;
        benchmark::DoNotOptimize(shared::recordDellaRiga(fileClienti(), kLayoutCliente, criterio(0), kClienti, line, &found));
    });
}

// 20,000 lines sorted and shown in the list of a visible window.
void BM_Clienti_ListaMostrata(benchmark::State &state)
{
    // The window's memory counts the window and the lines it shows.
    const double prima = bench::memoriaInUso();
    const shared::RigheRicerca r = shared::righeRicerca(fileClienti(), kLayoutCliente, criterio(0), QStringLiteral("c")).righe;
    frmScheda scheda;
    shared::FinestraRicerca w(parametriTrovaCliente(&scheda));
    w.picLista->show();
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        static_cast<shared::ModelloRighe *>(w.lstTrovati->model())->setRighe(r);
        w.lstTrovati->repaint();
        QApplication::processEvents();
        bench::contaMemoriaLista(state, prima);
    }
    state.counters["righe"] = double(w.righe().size());
}

} // namespace

BENCHMARK(BM_Clienti_RicercaCodiceTutti)
    ->ArgsProduct({{kClienti}, bench::tuttiIDati()})
    ->Args({10 * kClienti, int(bench::Dati::Reali)})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clienti_RicercaCognome)->ArgsProduct({bench::tuttiIDati()})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clienti_RichiamoUltima)->Iterations(bench::kRichiami)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clienti_ListaMostrata)->Unit(benchmark::kMillisecond);
