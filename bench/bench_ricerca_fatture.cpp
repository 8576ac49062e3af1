// The invoice search and the spreadsheet export on a 10,000-invoice archive
// (and 100,000 for the growth), each window's whole data part timed beside
// the block read of the same archive in the same run (bench::controLettura),
// every invoice matching: every mode's list (read, lines, sort, numeric
// re-order), the export's rows with the window's counter; then a built list
// shown and the workbook written.
#include "BenchData.h"
#include "invoices/core/RecordFattura.h"
#include "invoices/frmFattura.h"
#include "platform/core/Processori.h"
#include "queries/core/ElencoFatture.h"
#include "queries/EsportaFatture.h"
#include "queries/frmFindFatt.h"
#include "queries/frmToExcel01.h"
#include "shared/ListaRicerca.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

using namespace invoices;

namespace {

constexpr int kFatture = 10000;

// An archive of `fatture` invoices, written once per size and shape, in
// one piece (bench::scriviInUnPezzo). A working year's invoices are bench::fatturaDelRegistro's (half of
// them to private persons, with no company: not in the list by company);
// the plain shape's, every key of every mode filled, have almost each its
// own customer and twenty lines alike.
const QString &archivioFatture(int fatture = kFatture, bench::Dati dati = bench::Dati::Reali)
{
    static QTemporaryDir dir;
    static std::map<std::pair<int, bench::Dati>, QString> archivi;
    if (auto it = archivi.find({fatture, dati}); it != archivi.end())
        return it->second;
    if (dati == bench::Dati::Reali)
        return archivi[{fatture, dati}] = bench::registroFatture(fatture);
    const QString p = dir.filePath(QStringLiteral("%1_%2.iva").arg(fatture).arg(int(dati)));
    static const char *cognomi[] = {"Rossi", "Bianchi", "Verdi", "Russo", "Romano", "Colombo",
                                    "Ricci", "Marino", "Greco", "Bruno"};
    QByteArray tutto;
    tutto.reserve(qsizetype(fatture) * kRecordFatturaLength);
    for (int n = 1; n <= fatture; ++n) {
        ValoriFattura v = valoriVuoti();
        v[campo::NomeDitta - 1] = QStringLiteral("Studio Bianchi");
        v[campo::CognomeCliente - 1] = QString::fromLatin1(cognomi[n % 10]) + QString::number(n % 97);
        v[campo::NomeCliente - 1] = QStringLiteral("Nome%1").arg(n % 331);
        v[campo::AziendaCliente - 1] = QStringLiteral("Ditta %1 S.r.l.").arg(n % 211);
        v[campo::CodiceFiscaleCliente - 1] = QStringLiteral("RSSMRA%1A01F205X").arg(n % 100, 2, 10, QLatin1Char('0'));
        v[campo::NumeroFattura - 1] = QString::number(n);
        v[campo::Giorno - 1] = QString::number(1 + n % 28);
        v[campo::Mese - 1] = QStringLiteral("%1").arg(1 + n % 12, 2, 10, QLatin1Char('0'));
        v[campo::Anno - 1] = QStringLiteral("2024");
        bench::ventiRigheUguali(v);
        v[campo::Imponibile22 - 1] = QStringLiteral("2000,00");
        v[campo::Iva22 - 1] = QStringLiteral("440,00");
        v[campo::TotaleNetto - 1] = QStringLiteral("2000,00");
        v[campo::TotaleIva - 1] = QStringLiteral("440,00");
        v[campo::TotaleFattura - 1] = QStringLiteral("2440,00");
        v[campo::PercentualeRitenuta - 1] = QStringLiteral("20");
        v[campo::ImportoRitenuta - 1] = QStringLiteral("400,00");
        v[campo::TotalePagato - 1] = QStringLiteral("2040,00");
        tutto.append(componiRecord(v));
    }
    bench::scriviInUnPezzo(p, tutto);
    return archivi[{fatture, dati}] = p;
}

// A mode's list, every invoice whose key of the mode is filled listed; the
// second argument is the archive's size, the third its data's shape.
void BM_Fatture_Elenco(benchmark::State &state)
{
    const auto modo = static_cast<queries::Modo>(state.range(0));
    const int fatture = int(state.range(1));
    const bench::Dati dati = bench::datiDi(state, 2);
    const QString &p = archivioFatture(fatture, dati);
    state.SetLabel(queries::parolaModo(modo).toStdString() + ", " + bench::nomeDati(dati));
    shared::ModelloRighe lista; // the window's list, handed the lines as the window does
    const qsizetype attese = bench::fattureNelModo(p, modo);
    bench::controLettura(state, p, fatture, [&] {
        queries::ElencoFatture e = queries::elencoFatture(p, modo);
        lista.setRighe(std::move(e.righe));
        if (lista.rowCount() != attese)
            qFatal("lines missing");
        benchmark::DoNotOptimize(lista.rowCount());
    });
}

// A mode's list of a working year on a busy desktop: spinning threads keep
// the other processors the process may use busy (first argument 1), or
// twice as many as it may use (2), while the list and the block read are
// timed; the second argument is the mode.
void BM_Fatture_ElencoOccupato(benchmark::State &state)
{
    const int processori = platform::usableProcessors();
    const int fili = state.range(0) == 1 ? processori - 1 : 2 * processori;
    const auto modo = static_cast<queries::Modo>(state.range(1));
    state.SetLabel(queries::parolaModo(modo).toStdString() + ", " + std::to_string(fili) + " fili occupati su " +
                   std::to_string(processori) + " processori");
    const QString &p = archivioFatture(kFatture, bench::Dati::Reali);
    shared::ModelloRighe lista;
    const qsizetype attese = bench::fattureNelModo(p, modo);
    bench::ProcessoriOccupati occupati(fili);
    bench::controLettura(state, p, kFatture, [&] {
        queries::ElencoFatture e = queries::elencoFatture(p, modo);
        lista.setRighe(std::move(e.righe));
        if (lista.rowCount() != attese)
            qFatal("lines missing");
    });
}

// The export's rows as the window reads them, its counter of exported
// invoices kept up to date.
void BM_Fatture_Esportazione_Dati(benchmark::State &state)
{
    const int fatture = int(state.range(0));
    const QString &p = archivioFatture(fatture, bench::datiDi(state, 1));
    frmFattura editor;
    editor.apriArchivio(p); // the export reads the editor's open archive
    queries::frmToExcel01 w(&editor);
    w.show();
    QApplication::processEvents();
    bench::controLettura(state, p, fatture, [&] {
        const queries::RigheEsportazione r = w.leggiRighe();
        if (r.righe.size() != fatture)
            qFatal("rows missing");
        benchmark::DoNotOptimize(r.righe.size());
    });
}

void BM_Fatture_Esportazione_Cartella(benchmark::State &state)
{
    const queries::RigheEsportazione r = queries::righeEsportazione(archivioFatture());
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Fatture_2024.xlsx"));
    for (auto _ : state)
        benchmark::DoNotOptimize(queries::scriviCartella(target, r.righe));
}

// A built list of 10,000 lines put into the window's list and painted.
void BM_Fatture_ListaMostrata(benchmark::State &state)
{
    frmFattura editor;
    editor.apriArchivio(archivioFatture());
    // The window's memory counts the window and the lines it shows.
    const double prima = bench::memoriaInUso();
    queries::frmFindFatt w(&editor);
    w.show();
    QApplication::processEvents();
    const shared::RigheRicerca righe = queries::elencoFatture(archivioFatture(), queries::Modo::Numero).righe;
    auto *model = static_cast<shared::ModelloRighe *>(w.List1->model());
    for (auto _ : state) {
        model->setRighe(shared::RigheRicerca());
        model->setRighe(righe);
        // The list as the user sees it: laid out and painted.
        benchmark::DoNotOptimize(w.List1->grab());
        bench::contaMemoriaLista(state, prima);
    }
    state.SetLabel(std::to_string(righe.size()) + " righe");
}

constexpr int kReali = int(bench::Dati::Reali);
BENCHMARK(BM_Fatture_Elenco)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 4, 1), {kFatture}, bench::tuttiIDati()})
    ->Args({int(queries::Modo::Numero), 10 * kFatture, kReali})
    ->Args({int(queries::Modo::Cognome), 10 * kFatture, kReali})
    ->Args({int(queries::Modo::Ditta), 10 * kFatture, kReali})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fatture_ElencoOccupato)
    ->ArgsProduct({{1, 2}, {int(queries::Modo::Cognome), int(queries::Modo::Numero)}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fatture_Esportazione_Dati)
    ->ArgsProduct({{kFatture}, bench::tuttiIDati()})
    ->Args({10 * kFatture, kReali})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fatture_Esportazione_Cartella)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fatture_ListaMostrata)->Unit(benchmark::kMillisecond);

} // namespace
