// Times the inventory and price-list windows from their menu button to their
// list shown, on a file of 50,000 cards: the window built (banner, lists,
// buttons, fitted to the screen), the file read into its lists, the window
// shown maximised as the menus open it and its lists painted with their rows
// (a paint before the rows are in is no list shown). Each opening is
// timed beside the block read of the same file in the same run
// (bench::controLettura), and must stay within twice the read.
#include "BenchData.h"
#include "articles/FinestraElenco.h"
#include "platform/Resolution.h"
#include "platform/SyncedLists.h"

#include <QApplication>
#include <QListView>
#include <benchmark/benchmark.h>
#include <memory>

using namespace articles;

namespace {

// Notes the first paint of a list that shows its rows: a paint before the
// rows are in is empty, and that is no list shown.
class PrimoDisegno : public QObject {
public:
    QListView *lista = nullptr;
    bool disegnato = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && lista && lista->indexAt(QPoint(3, 3)).isValid())
            disegnato = true;
        return false;
    }
};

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
    PrimoDisegno disegno;
    qsizetype righe = 0;
    bench::controLettura(
        state, p, bench::kArticoli,
        [&] {
            // As the menu opens it (modal, maximised), up to its first paint.
            w = std::make_unique<FinestraElenco>(elenco, tipo);
            w->setWindowState(Qt::WindowMaximized);
            disegno.disegnato = false;
            disegno.lista = w->lista(0);
            w->lista(0)->viewport()->installEventFilter(&disegno);
            w->show();
            for (int i = 0; i < 100000 && !disegno.disegnato; ++i)
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (!disegno.disegnato)
                qFatal("list never painted");
            righe = w->liste->rowCount();
        },
        [&] { w.reset(); });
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
