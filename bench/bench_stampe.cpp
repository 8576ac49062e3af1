// Times the search windows' list printouts of 20,000 lines, the customer
// search's and the article search's, from the print button (its question
// answered) to the document written: a PDF file in a temporary folder, as a
// user without a printer gets it. The figure to read is the processor time
// ("CPU"): the lines are set, measured and drawn on the calling thread, and
// the file's write waits on the disk. The customers' lines fit the page at
// their size in both shapes of data, as do the plain shape's articles; the
// working register's articles fill most of their description, and about
// half their lines print smaller.
#include "BenchData.h"
#include "articles/RicercaArticoli.h"
#include "articles/core/RecordArticolo.h"
#include "articles/frmMag.h"
#include "customers/RicercaClienti.h"
#include "customers/core/RecordCliente.h"
#include "customers/frmScheda.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/core/ProgramFolder.h"
#include "shared/FinestraRicerca.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

constexpr int kRighe = 20000;

// 20,000 customer cards of the given shape, written once per shape.
QString registroClienti(bench::Dati dati)
{
    static QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("clienti_%1.edb").arg(int(dati)));
    if (!QFileInfo::exists(p))
        bench::scriviRegistroClienti(p, kRighe, dati);
    return p;
}

// The search window on `registro`, its list filled by the first criterion
// with `chiave` (every card), printed in each iteration.
void stampaRicerca(benchmark::State &state, const QString &nome, const storage::RecordLayout &layout,
                   const QString &registro, const QString &chiave,
                   const std::function<std::unique_ptr<shared::FinestraRicerca>()> &apri)
{
    const QString cartella = nome + QStringLiteral("_%1").arg(int(bench::datiDi(state, 0)));
    platform::setProgramFolder(bench::cartella(cartella, layout, registro, false));
    QTemporaryDir out;
    platform::setPrintToPdfFile(out.filePath(QStringLiteral("elenco.pdf")));
    const platform::MessageHook prima = platform::messageHook();
    platform::setMessageHook([](const platform::MessageRecord &) { return platform::Answer::Ok; });
    {
        const std::unique_ptr<shared::FinestraRicerca> w = apri();
        w->caselle.at(0)->setText(chiave);
        w->cerca(0);
        if (w->righe().size() != kRighe)
            qFatal("%lld lines listed, not %d", qlonglong(w->righe().size()), kRighe);
        for (auto _ : state)
            w->cmdStampa_Click();
        state.counters["righe"] = double(kRighe);
    }
    platform::setMessageHook(prima);
    platform::setPrintToPdfFile(QString());
    platform::setProgramFolder(bench::folder());
}

void BM_Stampa_RicercaClienti(benchmark::State &state)
{
    const bench::Dati dati = bench::datiDi(state, 0);
    customers::frmScheda scheda;
    stampaRicerca(state, QStringLiteral("stampa_clienti"), customers::kLayoutCliente, registroClienti(dati),
                  QStringLiteral("C"), [&] {
                      return std::make_unique<shared::FinestraRicerca>(customers::parametriTrovaCliente(&scheda));
                  });
}

void BM_Stampa_RicercaArticoli(benchmark::State &state)
{
    const bench::Dati dati = bench::datiDi(state, 0);
    articles::frmMag scheda;
    stampaRicerca(state, QStringLiteral("stampa_articoli"), articles::kLayoutArticolo,
                  bench::archivioArticoli(kRighe, dati), QStringLiteral("a"), [&] {
                      return std::make_unique<shared::FinestraRicerca>(articles::parametriTrovaArticolo(&scheda));
                  });
}

BENCHMARK(BM_Stampa_RicercaClienti)->ArgsProduct({bench::tuttiIDati()})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stampa_RicercaArticoli)->ArgsProduct({bench::tuttiIDati()})->Unit(benchmark::kMillisecond);

} // namespace
