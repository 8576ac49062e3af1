// Times every search window and the export as the user waits for them: from
// the handler that opens or fills the window to the first paint of its list
// (the window built, the file read, the list made and sorted, the page
// turned and painted), on the register and on a one-record file of the
// same kind, beside the block read of the register
// (bench::controLetturaFinestra). The one-record window is the fixed part
// (building, page turn, first paint); the register's time less it is the
// data part, at most twice the block read, and per record at ten times the
// size at most 1.3 times that at the base size.
#include "BenchData.h"

#include "articles/RicercaArticoli.h"
#include "articles/core/ArchivioMagazzino.h"
#include "articles/core/RecordArticolo.h"
#include "articles/frmImpArt.h"
#include "articles/frmMag.h"
#include "customers/RicercaClienti.h"
#include "customers/core/RecordCliente.h"
#include "customers/frmScheda.h"
#include "invoices/frmFattura.h"
#include "platform/core/ProgramFolder.h"
#include "queries/EsportaFatture.h"
#include "queries/frmFindFatt.h"
#include "queries/frmToExcel01.h"
#include "shared/FinestraRicerca.h"
#include "storage/RecordArchive.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A search window of the shared design opened, searched by its first
// criterion for `chiave` and its list painted; `apri` makes the window.
void ricerca(benchmark::State &state, const QString &nome, const storage::RecordLayout &layout,
             const QString &registro, qint64 records, const QString &chiave,
             const std::function<std::unique_ptr<shared::FinestraRicerca>()> &apri)
{
    const QString cartelle[2] = {bench::cartella(nome, layout, registro, false), bench::cartella(nome, layout, registro, true)};
    std::unique_ptr<shared::FinestraRicerca> w;
    bench::PrimoDisegno disegno;
    qsizetype righe = 0;
    bench::controLetturaFinestra(
        state, registro, records,
        [&](bool uno) {
            platform::setProgramFolder(cartelle[uno]);
            w = apri();
            w->show();
            w->caselle.at(0)->setText(chiave);
            w->cerca(0);
            disegno.guarda(w->lstTrovati);
            disegno.aspetta();
            if (!uno)
                righe = w->lstTrovati->model()->rowCount();
        },
        [&](bool) { w.reset(); });
    platform::setProgramFolder(bench::folder());
    state.counters["righe"] = double(righe);
}

// The article search, key "a" (every card); the arguments are the file's
// number of cards and its data's shape.
void BM_Finestra_RicercaArticoli(benchmark::State &state)
{
    const int schede = int(state.range(0));
    const bench::Dati dati = bench::datiDi(state, 1);
    articles::frmMag scheda;
    ricerca(state, QStringLiteral("articoli%1_%2").arg(schede).arg(int(dati)), articles::kLayoutArticolo,
            bench::archivioArticoli(schede, dati), schede, QStringLiteral("a"), [&] {
                return std::make_unique<shared::FinestraRicerca>(articles::parametriTrovaArticolo(&scheda));
            });
}

// The article import, key "a" (every card).
void BM_Finestra_ImportaArticoli(benchmark::State &state)
{
    const bench::Dati dati = bench::datiDi(state, 0);
    frmFattura editor;
    ricerca(state, QStringLiteral("importa_%1").arg(int(dati)), articles::kLayoutArticolo,
            bench::archivioArticoli(bench::kArticoli, dati), bench::kArticoli, QStringLiteral("a"),
            [&] { return std::make_unique<articles::frmImpArt>(&editor, &editor); });
}

// The customer search, key "c" on the code (every card); the arguments are
// the file's number of cards and its data's shape.
void BM_Finestra_RicercaClienti(benchmark::State &state)
{
    const int clienti = int(state.range(0));
    const bench::Dati dati = bench::datiDi(state, 1);
    const QString registro = bench::registroClienti(clienti, dati);
    customers::frmScheda scheda;
    ricerca(state, QStringLiteral("clienti%1_%2").arg(clienti).arg(int(dati)), customers::kLayoutCliente, registro,
            clienti, QStringLiteral("c"), [&] {
                return std::make_unique<shared::FinestraRicerca>(customers::parametriTrovaCliente(&scheda));
            });
}

// A working year of invoices and its first invoice alone, each open in an
// editor, as the invoice search and the export read them.
struct Registri {
    QString registro, uno;
    frmFattura editor[2];
    explicit Registri(int fatture)
        : registro(bench::registroFatture(fatture)),
          uno(bench::folder() + QStringLiteral("/2026_uno_%1.iva").arg(fatture))
    {
        QFile f(registro);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(registro));
        bench::scriviInUnPezzo(uno, f.read(invoices::kRecordFatturaLength));
        editor[0].apriArchivio(registro);
        editor[1].apriArchivio(uno);
    }
};

// The invoice search opened (its surname list built at its loading) and
// painted; with the second argument 1, the button of the number list
// pressed in the open window and the list painted again. The first argument
// is the year's number of invoices.
void BM_Finestra_RicercaFatture(benchmark::State &state)
{
    const int fatture = int(state.range(0));
    const bool numero = state.range(1) == 1;
    state.SetLabel(numero ? "Numero, dal pulsante" : "Cognome, dall'apertura");
    Registri r(fatture);
    std::unique_ptr<queries::frmFindFatt> w[2];
    bench::PrimoDisegno disegno;
    const auto apri = [&](bool uno) {
        w[uno] = std::make_unique<queries::frmFindFatt>(&r.editor[uno]);
        disegno.guarda(w[uno]->List1);
        w[uno]->show();
        disegno.aspetta();
    };
    if (numero)
        for (bool uno : {false, true})
            apri(uno);
    bench::controLetturaFinestra(
        state, r.registro, fatture,
        [&](bool uno) {
            if (!numero) {
                apri(uno);
                return;
            }
            disegno.guarda(w[uno]->List1);
            w[uno]->cmdCliente_Click();
            disegno.aspetta();
        },
        [&](bool uno) {
            if (!numero)
                w[uno].reset();
        });
}

// The export window opened, every invoice's row read with its counter kept,
// and the counter painted (the workbook's writing is BM_Esportazione_Scrittura's).
void BM_Finestra_Esportazione(benchmark::State &state)
{
    const int fatture = int(state.range(0));
    Registri r(fatture);
    std::unique_ptr<queries::frmToExcel01> w;
    bench::PrimoDisegno disegno;
    bench::controLetturaFinestra(
        state, r.registro, fatture,
        [&](bool uno) {
            w = std::make_unique<queries::frmToExcel01>(&r.editor[uno]);
            w->show();
            const queries::RigheEsportazione righe = w->leggiRighe();
            if (!righe.letto || righe.righe.size() != (uno ? 1 : fatture))
                qFatal("rows missing");
            disegno.guarda(w->txtEsportati);
            w->txtEsportati->update();
            disegno.aspetta();
        },
        [&](bool) { w.reset(); });
}

constexpr int kReali = int(bench::Dati::Reali);
BENCHMARK(BM_Finestra_RicercaArticoli)
    ->ArgsProduct({{bench::kArticoli}, bench::tuttiIDati()})
    ->Args({10 * bench::kArticoli, kReali})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Finestra_ImportaArticoli)->ArgsProduct({bench::tuttiIDati()})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Finestra_RicercaClienti)
    ->ArgsProduct({{20000}, bench::tuttiIDati()})
    ->Args({200000, kReali})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Finestra_RicercaFatture)
    ->ArgsProduct({{bench::kInvoices, 10 * bench::kInvoices}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Finestra_Esportazione)
    ->Args({bench::kInvoices})
    ->Args({10 * bench::kInvoices})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
