// Times the inventory and price-list windows from their menu button to their
// list shown, on a file of 50,000 cards: the window built (banner, lists,
// buttons, fitted to the screen), the file read into its lists, the window
// shown maximised as the menus open it and its lists painted with their rows
// (a paint before the rows are in is no list shown). Each opening is
// timed beside the same window on a one-record file (its fixed part) and
// the block read of the same file in the same run
// (bench::controLetturaFinestra): the data part must stay within twice the read.
#include "BenchData.h"
#include "articles/FinestraElenco.h"
#include "articles/core/RecordArticolo.h"
#include "platform/Resolution.h"
#include "platform/core/ProgramFolder.h"
#include "platform/SyncedLists.h"

#include <QApplication>
#include <QListView>
#include <benchmark/benchmark.h>
#include <memory>

using namespace articles;

namespace {

// From the button to the list shown; the argument is 1 for the list of one type.
void finestraMostrata(benchmark::State &state, Elenco elenco)
{
    const QString p = bench::archivioArticoli();
    // The list of one type: the first card's (about 1,300 cards).
    const std::optional<QString> tipo =
        state.range(0) == 1 ? std::optional<QString>(bench::tipoArticolo(0)) : std::nullopt;
    // As on a 1024 x 768 desktop: the window is fitted to it.
    platform::setScreenPixelsForTesting(QSize(1024, 768));
    std::unique_ptr<FinestraElenco> w;
    bench::PrimoDisegno disegno;
    qsizetype righe = 0;
    // The window on the register, and on its first card alone (of the
    // first card's type): its fixed part.
    const QString cartelle[2] = {bench::cartella(QStringLiteral("elenco"), kLayoutArticolo, p, false),
                                 bench::cartella(QStringLiteral("elenco"), kLayoutArticolo, p, true)};
    bench::controLetturaFinestra(
        state, p, bench::kArticoli,
        [&](bool uno) {
            platform::setProgramFolder(cartelle[uno]);
            // As the menu opens it (modal, maximised), up to its first paint.
            w = std::make_unique<FinestraElenco>(elenco, tipo);
            w->setWindowState(Qt::WindowMaximized);
            disegno.guarda(w->lista(0));
            w->show();
            disegno.aspetta();
            if (!uno)
                righe = w->liste->rowCount();
        },
        [&](bool) { w.reset(); });
    platform::setProgramFolder(bench::folder());
    platform::setScreenPixelsForTesting(QSize());
    if (righe != (tipo ? bench::schedeDelTipo(*tipo) : bench::kArticoli))
        qFatal("rows missing");
    state.SetLabel(std::to_string(righe) + " righe");
}

void BM_Inventario_FinestraMostrata(benchmark::State &state) { finestraMostrata(state, Elenco::Inventario); }
void BM_Listino_FinestraMostrata(benchmark::State &state) { finestraMostrata(state, Elenco::Listino); }

BENCHMARK(BM_Inventario_FinestraMostrata)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Listino_FinestraMostrata)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
